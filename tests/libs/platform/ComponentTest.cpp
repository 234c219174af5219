#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/ui/MsgBox.h>
#include <Pinger.h>
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

using namespace platform;
using namespace testcomponents;

namespace {

// A host window's side of the test component: what it heard, and an optional release of its own
// reference from inside an event.
class PingerHost : public PingerEvents {
public:
    WithEvents<Pinger, PingerEvents> pinger;
    std::vector<int> pinged;
    std::vector<QString> done;
    int releaseAtCount = 0;
    std::weak_ptr<Pinger> watched;
    bool aliveAfterRelease = false;

    void Pinged(int count) override
    {
        pinged.push_back(count);
        if (count == releaseAtCount) {
            pinger.reset();
            aliveAfterRelease = !watched.expired();
        }
    }
    void Done(const QString& summary) override { done.push_back(summary); }
};

} // namespace

TEST(Component, CreatedByClassIdentifierAndByClassNameRaisesEventsIntoTheHost)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);

    PingerHost host;
    host.pinger.set(CreateObject<Pinger>(PingerClassId), host);
    ASSERT_TRUE(host.pinger);
    EXPECT_EQ(host.pinger->Ping(2), 2);
    EXPECT_EQ(host.pinged, (std::vector<int>{1, 2}));
    EXPECT_EQ(host.done, (std::vector<QString>{"2 pings"}));

    // By name, in another letter case: a new object with its own state.
    const auto byName = CreateObjectByName<Pinger>("orvextest.PINGER");
    ASSERT_TRUE(byName);
    EXPECT_NE(byName.get(), host.pinger.get().get());
    EXPECT_EQ(byName->Ping(1), 1);
    // The identifier without braces and in lower case finds the class too.
    EXPECT_TRUE(CreateObject(QString(PingerClassId).mid(1, 36).toLower()));
    EXPECT_TRUE(ui.messages().empty());
}

TEST(Component, HostReleasesTheObjectInsideItsEventWhileTheMethodRuns)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);

    PingerHost host;
    host.pinger.set(CreateObject<Pinger>(PingerClassId), host);
    ASSERT_TRUE(host.pinger);
    host.watched = host.pinger.get();
    host.releaseAtCount = 2;

    // The call goes through the host's own reference, which the handler empties at the second ping.
    const int made = host.pinger->Ping(4);

    EXPECT_EQ(made, 4);
    EXPECT_FALSE(host.pinger);
    EXPECT_TRUE(host.aliveAfterRelease) << "the object died while its method was on the stack";
    EXPECT_TRUE(host.watched.expired()) << "the object outlived its method and the host's release";
    // Detached with the release: the later events of the running method reach nobody.
    EXPECT_EQ(host.pinged, (std::vector<int>{1, 2}));
    EXPECT_TRUE(host.done.empty());
}

TEST(Component, AComponentsMessageBoxesReachTheHostsResponder)
{
    // The layer's state is one for the program and its components alike, so a test of the host
    // answers the questions a component asks.
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    const auto pinger = CreateObject<Pinger>(PingerClassId);
    ASSERT_TRUE(pinger);
    ui.answerMessage(vbNo);
    EXPECT_EQ(pinger->Ask("Go on?"), vbNo);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Go on?");
    EXPECT_EQ(ui.messages()[0].icon, vbQuestion);
}

TEST(Component, SinksDetachWhenTheirConnectionEnds)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    const auto pinger = CreateObject<Pinger>(PingerClassId);
    ASSERT_TRUE(pinger);

    PingerHost first;
    PingerHost second;
    EventConnection firstConnection = pinger->Advise(first);
    {
        EventConnection secondConnection = pinger->Advise(second);
        pinger->Ping(1);
    }
    pinger->Ping(1);
    firstConnection.disconnect();
    pinger->Ping(1);

    EXPECT_EQ(first.pinged, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.pinged, (std::vector<int>{1}));
}

TEST(Component, FailuresGiveAnEmptyReferenceAndAClearMessage)
{
    struct NotAPinger : ComponentObject {
        virtual void Other() = 0;
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ComponentObject>()> create;
        QString expectedInMessage;
    };
    const Case cases[] = {
        {"unknown identifier", [] { return CreateObject("{00000000-1111-2222-3333-444444444444}"); },
         "{00000000-1111-2222-3333-444444444444} is not installed"},
        {"unknown name", [] { return CreateObjectByName("Nowhere.Class"); }, "Nowhere.Class is not installed"},
        {"factory makes nothing", [] { return CreateObject(NullFactoryClassId); },
         "OrvexTest.NullFactory"},
        {"library does not load", [] { return CreateObject(UnresolvedClassId); },
         "OrvexTest.Unresolved could not be loaded"},
        {"wrong interface", [] { return CreateObject<NotAPinger>(PingerClassId); }, "does not offer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi ui;
        ScopedUiServices scope(ui);
        ui.answerMessage(vbOK);
        EXPECT_FALSE(c.create());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].text.contains(c.expectedInMessage)) << ui.messages()[0].text.toStdString();
        EXPECT_EQ(ui.messages()[0].icon, vbCritical);
    }
}

TEST(Component, KeepAliveIsEmptyForAnObjectNotOwnedBySharedPointer)
{
    struct Local : ComponentObject {
        bool guarded() { return static_cast<bool>(keepAlive()); }
    };
    Local onStack;
    EXPECT_FALSE(onStack.guarded());
    EXPECT_TRUE(std::make_shared<Local>()->guarded());
}

namespace {

// An in-process object under a class identifier, as a test registers a fake.
class CountingPinger : public Pinger {
public:
    explicit CountingPinger(int start) : start_(start) {}
    EventConnection Advise(PingerEvents& sink) override { return events_.advise(sink); }
    int Ping(int times) override { return start_ + times; }
    int Ask(const QString&) override { return vbNo; }

private:
    int start_;
    EventSource<PingerEvents> events_;
};

} // namespace

TEST(Component, AnInProcessRegistrationComesFirstWhileItLivesAndNests)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    const QString fakeId = QStringLiteral("{5D0C7A11-0000-4000-8000-00000000F00D}");
    {
        ScopedFactoryRegistration outer(PingerClassId, [] { return std::make_shared<CountingPinger>(100); });
        EXPECT_EQ(CreateObject<Pinger>(QString(PingerClassId).toLower())->Ping(1), 101);
        {
            ScopedFactoryRegistration inner(PingerClassId, [] { return std::make_shared<CountingPinger>(200); });
            EXPECT_EQ(CreateObject<Pinger>(PingerClassId)->Ping(1), 201);
        }
        EXPECT_EQ(CreateObject<Pinger>(PingerClassId)->Ping(1), 101);
        // An identifier no library provides is served while registered.
        ScopedFactoryRegistration unknown(fakeId, [] { return std::make_shared<CountingPinger>(0); });
        EXPECT_TRUE(CreateObject<Pinger>(fakeId));
    }
    // Gone: the library in components/ again (it counts its own pings from 1), and the unknown one is
    // missing with a message.
    EXPECT_EQ(CreateObject<Pinger>(PingerClassId)->Ping(1), 1);
    ui.answerMessage(vbOK);
    EXPECT_FALSE(CreateObject(fakeId));
    EXPECT_EQ(ui.messages().size(), 1u);
}
