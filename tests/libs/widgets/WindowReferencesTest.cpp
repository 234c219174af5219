// A wizard object's set of window references: which window each holds, that a released window reaches
// the object's sink no more, that closing several windows hides them all before the first one unloads,
// and that the set lets go of every window it still holds when it goes.
#include <widgets/EventForm.h>
#include <widgets/WindowReferences.h>

#include <QCoreApplication>
#include <QHideEvent>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace common {
namespace {

struct ProbeEvents {
    virtual ~ProbeEvents() = default;
    virtual void Pinged(const QString& name) = 0;
};

struct ProbeSink final : ProbeEvents {
    QStringList heard;
    void Pinged(const QString& name) override { heard << name; }
};

// A window that raises Pinged on request, notes when it hides, and notes, as it unloads, which of the
// other probes are still visible.
class ProbeWindow final : public EventForm<ProbeEvents> {
public:
    ProbeWindow(QString name, QStringList& hides, QStringList& unloads, QList<QPointer<ProbeWindow>>& all)
        : name_(std::move(name)), hides_(hides), unloads_(unloads), all_(all)
    {
    }
    void ping() { raise([this](ProbeEvents& e) { e.Pinged(name_); }); }

protected:
    void hideEvent(QHideEvent* event) override
    {
        hides_ << name_;
        EventForm<ProbeEvents>::hideEvent(event);
    }
    void onUnload(bool&) override
    {
        QStringList visible;
        for (const QPointer<ProbeWindow>& other : all_)
            if (other && other != this && other->isVisible())
                visible << other->name_;
        unloads_ << name_ + QStringLiteral(" (visible: ") + visible.join(QLatin1Char(' ')) + QLatin1Char(')');
    }

private:
    QString name_;
    QStringList& hides_;
    QStringList& unloads_;
    QList<QPointer<ProbeWindow>>& all_;
};

class WindowReferencesTest : public ::testing::Test {
protected:
    // The unloaded windows are deleted at the next turn of the event loop; those never released here.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<ProbeWindow>& window : all)
            delete window.data();
    }

    std::unique_ptr<ProbeWindow> make(const QString& name)
    {
        auto window = std::make_unique<ProbeWindow>(name, hides, unloads, all);
        window->load(); // Unload runs only for a loaded form
        all << window.get();
        return window;
    }

    // Holds a shown window of each name, from reference 0.
    template <std::size_t Count>
    void holdShown(WindowReferences<ProbeWindow, Count>& references, const QStringList& names)
    {
        for (int r = 0; r < names.size(); ++r) {
            references.hold(r, make(names[r]), sink);
            references.window(r)->showModeless();
        }
    }

    QStringList hides;
    QStringList unloads;
    QList<QPointer<ProbeWindow>> all;
    ProbeSink sink;
};

TEST_F(WindowReferencesTest, HoldsOneWindowPerReferenceAndNoneOutsideTheSet)
{
    WindowReferences<ProbeWindow, 3> references;
    EXPECT_FALSE(references.hold(0, std::unique_ptr<ProbeWindow>(), sink));
    for (const int r : {-1, 0, 1, 2, 3})
        EXPECT_EQ(references.window(r), nullptr) << r;

    ASSERT_TRUE(references.hold(1, make(QStringLiteral("b")), sink));
    ASSERT_NE(references.window(1), nullptr);
    EXPECT_EQ(references.window(0), nullptr);
    references.window(1)->ping();
    EXPECT_EQ(sink.heard, QStringList{QStringLiteral("b")});
}

TEST_F(WindowReferencesTest, AReleasedWindowUnloadsAndIsHeardNoMore)
{
    WindowReferences<ProbeWindow, 2> references;
    references.hold(0, make(QStringLiteral("a")), sink);
    references.hold(1, make(QStringLiteral("b")), sink);
    const QPointer<ProbeWindow> a = references.window(0);

    references.release(0);
    EXPECT_EQ(references.window(0), nullptr);
    EXPECT_EQ(unloads, QStringList{QStringLiteral("a (visible: )")});
    // Deleted only later: until then it may still raise, and nobody listens.
    ASSERT_TRUE(a);
    a->ping();
    references.window(1)->ping();
    EXPECT_EQ(sink.heard, QStringList{QStringLiteral("b")});
    // Releasing an empty reference does nothing.
    references.release(0);
    EXPECT_EQ(unloads.size(), 1);
}

TEST_F(WindowReferencesTest, ClosingHidesEveryWindowNamedBeforeReleasingThemInOrder)
{
    WindowReferences<ProbeWindow, 3> references;
    holdShown(references, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    references.close({2, 0});
    EXPECT_EQ(unloads, (QStringList{QStringLiteral("c (visible: b)"), QStringLiteral("a (visible: b)")}));
    EXPECT_EQ(references.window(0), nullptr);
    EXPECT_EQ(references.window(2), nullptr);
    ASSERT_NE(references.window(1), nullptr);
    EXPECT_TRUE(references.window(1)->isVisible());

    references.close(1);
    EXPECT_EQ(unloads.last(), QStringLiteral("b (visible: )"));
    EXPECT_EQ(references.window(1), nullptr);
}

TEST_F(WindowReferencesTest, ClosingCanHideInOneOrderAndReleaseInAnother)
{
    WindowReferences<ProbeWindow, 4> references;
    holdShown(references, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    // Reference 3 is empty: naming it in either order changes nothing.
    references.close({2, 3, 0, 1}, {1, 2, 3, 0});
    EXPECT_EQ(hides, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(unloads, (QStringList{QStringLiteral("b (visible: )"), QStringLiteral("c (visible: )"),
                                    QStringLiteral("a (visible: )")}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(references.window(r), nullptr) << r;
}

TEST_F(WindowReferencesTest, GoingReleasesWhatIsStillHeldFromTheFirst)
{
    {
        WindowReferences<ProbeWindow, 3> references;
        references.hold(2, make(QStringLiteral("c")), sink);
        references.hold(0, make(QStringLiteral("a")), sink);
        references.window(0)->showModeless();
    }
    EXPECT_EQ(unloads, (QStringList{QStringLiteral("a (visible: )"), QStringLiteral("c (visible: )")}));
    for (const QPointer<ProbeWindow>& window : all) {
        ASSERT_TRUE(window);
        window->ping();
    }
    EXPECT_TRUE(sink.heard.isEmpty());
}

} // namespace
} // namespace common
