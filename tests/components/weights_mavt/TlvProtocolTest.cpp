// The wizard object's page flow and relays, with fake pages that press their buttons as a person would
// and a host that answers the events as the main program's handlers do (releasing the object inside
// UnloadTolvane).
#include "TlvFixture.h"
#include "TlvHost.h"

#include <Tlv_MAVTObject.h>

#include <ModalDriver.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace tolvane;
using tlvtest::Host;
using orvex::test::flushEvents;
using orvex::test::runSteps;
using orvex::test::WizardDriver;

namespace {

// The values index KindNames and Made::pages, and fakeTable lists its factories in the same order,
// so a new kind or a changed order has to be carried through all three places.
enum Kind { Sel, Direct, TradeOffs };
const char* const KindNames[] = {"selection", "direct", "trade-offs"};

// Made points to pages and each page refers to its Made, so one of the two has to be declared
// ahead.
class FakePage;

// The pages an object made, by kind, in the order made, and what happened to them.
struct Made {
    // Entries stay after a page is deleted, when the QPointer turns null, so the size counts the
    // pages ever made and a null entry shows that one is gone.
    std::array<std::vector<QPointer<FakePage>>, 3> pages;
    // Page destructors write here too, so a Made has to outlive every page that was built with it.
    std::vector<std::string> log;
};

class FakePage : public TlvPage {
public:
    FakePage(std::shared_ptr<TlvMainData> data, Kind kind, Made& made)
        : TlvPage(std::move(data)), kind(kind), made_(made)
    {
        resize(320, 200);
    }
    ~FakePage() override { made_.log.push_back(std::string("delete ") + KindNames[kind]); }

    const Kind kind;

    // Anything but Direct goes to the trade-offs page. The method pages are shown modally, so this
    // call can still be on the stack while later steps run.
    void next(Kind method)
    {
        if (method == Direct)
            raise([](TlvPageEvents& e) { e.ShowTlvDirect(); });
        else
            raise([](TlvPageEvents& e) { e.ShowTlvTradeOffsA(); });
    }
    // On a direct page the first raise returns only when the selection page's modal display ends.
    // UnloadDirectA therefore comes late, and until then ShowTlvDirect can bring the same direct
    // page back. A trade-offs page raises nothing further.
    void back()
    {
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        if (kind == Direct)
            raise([](TlvPageEvents& e) { e.UnloadDirectA(); });
    }
    void finish()
    {
        // Bounds 0 to 2 give three elements, one per attribute of decision(3). The loop makes w
        // 0.25, 0.5 and 0.75, the values the host's export record is later compared with.
        VariantArray w(0, 2), wh(0, 2), wl(0, 2);
        for (int i = 0; i < 3; ++i) {
            w(i) = Variant(0.25 * (i + 1));
            wh(i) = Variant(0.3 * (i + 1));
            wl(i) = Variant(0.2 * (i + 1));
        }
        if (kind == Direct)
            raise([&](TlvPageEvents& e) { e.ExportDirectAW(QStringLiteral("MAVT_DIRECT"), 1, w, wh, wl); });
        else
            raise([&](TlvPageEvents& e) { e.ExportTradeOffsW(QStringLiteral("MAVT_TRADEOFFS"), w, wh, wl); });
        // Copied before the raise, so the handler's argument does not depend on the page while the
        // object is being released.
        const std::int16_t fIndex = data().FileIndex;
        raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
        // The page goes on after the host has released the object and every page.
        setWindowTitle(QStringLiteral("finished"));
        // This uses a member after the release, so it relies on the page being deleted only once
        // finish has returned. The Finish test counts this entry.
        made_.log.push_back(std::string("finish returns on ") + KindNames[kind]);
    }
    void status(const QString& text) { raise([&](TlvPageEvents& e) { e.SendMasseges(text); }); }

protected:
    void onLoad() override
    {
        made_.log.push_back(std::string("load ") + KindNames[kind]);
        status(QStringLiteral("%1 loaded").arg(KindNames[kind]));
    }

private:
    Made& made_;
};

// The factories keep a reference to made and record each page before handing over its ownership.
// The recorded QPointer only watches the page and never deletes it.
PageTable fakeTable(Made& made)
{
    const auto factory = [&made](Kind kind) {
        return [&made, kind](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
            auto page = std::make_unique<FakePage>(std::move(data), kind, made);
            made.pages[kind].push_back(page.get());
            return page;
        };
    };
    return {factory(Sel), factory(Direct), factory(TradeOffs)};
}

// Centred on the screen's available area. The window frame is added when the page is first shown, after
// it was centred, so a few pixels of frame are allowed for.
bool isCentred(const QWidget& w)
{
    // For example, on an area of 1920 by 1080 at the origin, a 320 by 200 frame belongs at (800,
    // 440). The pos() of a window includes its frame, which is why the frame's size is used and
    // not the widget's own.
    const QRect area = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    const QPoint centred(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    const QPoint offset = w.pos() - centred;
    return std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4;
}

// One wizard for one document: the object held by the host alone, the decision read from a file.
class Wizard {
public:
    explicit Wizard(const QString& path, std::int16_t fileIndex = 3)
    {
        // This local share ends with the constructor and leaves the host as the only owner. The
        // weak pointer then tells when the host's release has destroyed the object.
        auto created = std::make_shared<Tlv_MAVTObject>(fakeTable(made));
        object = created;
        host.mTolvaneMAVT.set(created, host);
        created->GetCurFileData(Variant("/opt/orvex"), fileIndex, path);
    }

    // Null when no page of the kind was made, and also when the newest one has been deleted, so a
    // step can poll it while waiting.
    FakePage* last(Kind kind) const { return made.pages[kind].empty() ? nullptr : made.pages[kind].back().data(); }
    // Counts deleted pages as well, which is how the tests tell a reused page from a new one.
    int count(Kind kind) const { return static_cast<int>(made.pages[kind].size()); }
    // The temporary share is dropped at once, so the pointer is good only as long as the host
    // keeps the object. It is null after that.
    Tlv_MAVTObject* live() const { return object.lock().get(); }

    // ShowTolvane, then the driver's steps until they have all run.
    void run(WizardDriver& driver)
    {
        host.mTolvaneMAVT->ShowTolvane();
        runSteps(driver);
    }

    // The object and every page it made are gone.
    void expectAllReleased() const
    {
        EXPECT_TRUE(object.expired());
        for (const auto& pages : made.pages)
            for (const auto& p : pages)
                EXPECT_FALSE(p) << "a page is left";
    }

    // Declared first and so destroyed last: a page deleted while the host lets go of the object
    // can still write to the log.
    Made made;
    Host host;
    std::weak_ptr<Tlv_MAVTObject> object;
};

class TlvProtocol : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = tlvtest::writeDecision(dir, "three.orx", tlvtest::decision(3));

    // The page is looked up afresh at each call, because a step is queued before its page exists.
    // The function refers to w, which has to outlive the driver's run.
    std::function<QWidget*()> page(Wizard& w, Kind kind) { return [&w, kind] { return w.last(kind); }; }
};

} // namespace

TEST_F(TlvProtocol, ShowTolvaneShowsTheSelectionPageModelessAndOnlyOnce)
{
    Wizard w(path);
    w.host.mTolvaneMAVT->ShowTolvane();
    const QPointer<FakePage> selection = w.last(Sel);
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_FALSE(selection->isShownModally());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(isCentred(*selection));
    EXPECT_EQ(w.host.messages, QStringList{"selection loaded"});

    // A second call: the same page made visible where it is, not loaded or centred again.
    selection->hide();
    selection->move(5, 5);
    w.host.mTolvaneMAVT->ShowTolvane();
    EXPECT_EQ(w.count(Sel), 1);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(selection->pos(), QPoint(5, 5));
    EXPECT_EQ(w.made.log, std::vector<std::string>{"load selection"});

    selection->cmdCancel_Click();
    // A page is deleted later, not within the click, so the queued events have to run before the
    // pointer can be expected to be null.
    flushEvents();
    EXPECT_EQ(w.host.events.back(), "UnloadTolvane(3, False)");
    EXPECT_TRUE(w.object.expired());
    EXPECT_FALSE(selection);
}

TEST_F(TlvProtocol, DirectPageSurvivesBackUntilTheSelectionDisplayEndsAndTradeOffsPagesStartFresh)
{
    Wizard w(path);
    WizardDriver driver;
    QPointer<FakePage> first;
    QPointer<FakePage> firstTradeOffs;
    // The selection page is modeless at first and after a trade-offs page's Back, but modal after
    // a direct page's Back. The choice between addModeless and add in these steps follows that.
    driver.addModeless("selection: Direct", page(w, Sel), [&] { w.last(Sel)->next(Direct); });
    driver.add("direct: Back", page(w, Direct), [&] {
        first = w.last(Direct);
        EXPECT_FALSE(w.last(Sel)->isVisible());
        EXPECT_TRUE(isCentred(*first));
        // A position that centring would not give, so finding it again later shows that the page
        // was neither rebuilt nor centred anew.
        first->move(7, 7);
        first->back();
    });
    driver.add("selection, modal: Direct", page(w, Sel), [&] {
        EXPECT_TRUE(w.last(Sel)->isShownModally());
        EXPECT_FALSE(first->isVisible());
        w.last(Sel)->next(Direct);
    });
    driver.add("the same direct page: Back", page(w, Direct), [&] {
        EXPECT_EQ(w.count(Direct), 1);
        EXPECT_EQ(w.last(Direct), first.data());
        EXPECT_EQ(first->pos(), QPoint(7, 7)) << "centred again";
        first->back();
    });
    driver.add("selection, modal again: TradeOffs", page(w, Sel), [&] { w.last(Sel)->next(TradeOffs); });
    driver.add("trade-offs: Back", page(w, TradeOffs), [&] {
        firstTradeOffs = w.last(TradeOffs);
        EXPECT_TRUE(isCentred(*firstTradeOffs));
        firstTradeOffs->back();
    });
    driver.addModeless("selection, modeless: TradeOffs", page(w, Sel), [&] {
        // Every modal display has ended: the direct page went with the first one's end.
        EXPECT_EQ(w.live()->mDirectA(), nullptr);
        EXPECT_EQ(w.live()->mTlvTradeOffsA(), nullptr);
        EXPECT_FALSE(w.last(Sel)->isShownModally());
        // One selection page serves the modeless and the modal displays alike.
        EXPECT_EQ(w.count(Sel), 1);
        w.last(Sel)->next(TradeOffs);
    });
    driver.add("a new trade-offs page: Back", page(w, TradeOffs), [&] {
        EXPECT_EQ(w.count(TradeOffs), 2);
        // A released page is deleted once nothing of it is on the stack, which a loaded machine may reach
        // only after this step starts.
        EXPECT_TRUE(QTest::qWaitFor([&firstTradeOffs] { return !firstTradeOffs; }, 5000)) << "released at its Back";
        w.last(TradeOffs)->back();
    });
    driver.addModeless("selection: Direct", page(w, Sel), [&] { w.last(Sel)->next(Direct); });
    driver.add("a new direct page: Cancel", page(w, Direct), [&] {
        EXPECT_EQ(w.count(Direct), 2);
        EXPECT_TRUE(QTest::qWaitFor([&first] { return !first; }, 5000))
            << "released when the selection display ended";
        w.last(Direct)->cmdCancel_Click();
    });
    w.run(driver);

    // Several displays were nested during the run, yet the end has to be reported once, and with
    // False because nothing was finished.
    EXPECT_EQ(w.host.count("UnloadTolvane(3, False)"), 1);
    EXPECT_EQ(w.host.count("UnloadTolvane(3, True)"), 0);
    EXPECT_TRUE(w.host.exports.empty());
    w.expectAllReleased();
}

TEST_F(TlvProtocol, FinishExportsThenEndsAndEveryHandlerOnTheStackReturns)
{
    for (const Kind method : {Direct, TradeOffs}) {
        SCOPED_TRACE(KindNames[method]);
        // An index other than the default 3, so the 7 in the last event must have come from
        // GetCurFileData.
        Wizard w(path, 7);
        WizardDriver driver;
        driver.addModeless("selection: next", page(w, Sel), [&] { w.last(Sel)->next(method); });
        if (method == Direct) {
            // Finish from inside a second modal display of the same page, with a Back's handler below it.
            driver.add("direct: Back", page(w, Direct), [&] { w.last(Direct)->back(); });
            driver.add("selection: Direct", page(w, Sel), [&] { w.last(Sel)->next(Direct); });
        }
        driver.add("page: Finish", page(w, method), [&] { w.last(method)->finish(); });
        w.run(driver);

        const std::string exportEvent = method == Direct ? "ExportDirectAW" : "ExportTradeOffsW";
        // One SendMasseges comes from the selection page and one from the method page. Each loads
        // once, although the direct run shows both again after Back.
        const std::vector<std::string> expected{"SendMasseges", "SendMasseges", exportEvent, "UnloadTolvane(7, True)"};
        EXPECT_EQ(w.host.events, expected);
        ASSERT_EQ(w.host.exports.size(), 1u);
        EXPECT_EQ(w.host.exports[0].VJType, method == Direct ? "MAVT_DIRECT" : "MAVT_TRADEOFFS");
        // ExportTradeOffsW passes no reference attribute, and the host's record holds -1 in that
        // case.
        EXPECT_EQ(w.host.exports[0].RefAttID, method == Direct ? 1 : -1);
        EXPECT_EQ(w.host.exports[0].Weights, (std::vector<double>{0.25, 0.5, 0.75}));
        EXPECT_EQ(w.host.exports[0].lower, 0);
        EXPECT_EQ(std::count(w.made.log.begin(), w.made.log.end(), std::string("finish returns on ") + KindNames[method]), 1);
        w.expectAllReleased();
    }
}

TEST_F(TlvProtocol, CancelAndTheCloseBoxOnEveryPageEndTheWizardOnce)
{
    for (const Kind where : {Sel, Direct, TradeOffs}) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(KindNames[where]) + (closeBox ? ", close box" : ", Cancel"));
            Wizard w(path, 2);
            WizardDriver driver;
            const auto end = [&w, where, closeBox] {
                FakePage* p = w.last(where);
                if (closeBox)
                    p->close();
                else
                    p->cmdCancel_Click();
            };
            // The selection page can be ended straight from its modeless display. A method page
            // has to be reached through it first and is then ended inside its own modal display.
            if (where == Sel) {
                driver.addModeless("selection: end", page(w, Sel), end);
            } else {
                driver.addModeless("selection: next", page(w, Sel), [&w, where] { w.last(Sel)->next(where); });
                driver.add("page: end", page(w, where), end);
            }
            w.run(driver);
            // Exactly one report per run: taking down the remaining pages during the release must
            // not raise a second one.
            EXPECT_EQ(w.host.count("UnloadTolvane(2, False)"), 1);
            EXPECT_EQ(w.host.count("UnloadTolvane(2, True)"), 0);
            EXPECT_TRUE(w.host.exports.empty());
            w.expectAllReleased();
        }
    }
}

TEST_F(TlvProtocol, UnloadTolvaneFromTheHostReleasesWithoutRaising)
{
    Wizard w(path);
    // Called twice before any page exists: the call has to work with nothing to release, and
    // repeatedly, without making a selection page.
    w.host.mTolvaneMAVT->UnloadTolvane();
    w.host.mTolvaneMAVT->UnloadTolvane();
    EXPECT_EQ(w.count(Sel), 0);
    EXPECT_TRUE(w.host.events.empty());

    // The document closes while only the selection page is open.
    w.host.mTolvaneMAVT->ShowTolvane();
    const QPointer<FakePage> selection = w.last(Sel);
    // Loading the page sent a SendMasseges, which would hide whether the unload itself raises
    // anything.
    w.host.events.clear();
    w.host.mTolvaneMAVT->UnloadTolvane();
    // The page may be hidden and waiting for its deletion or already deleted; both pass.
    EXPECT_FALSE(selection && selection->isVisible());
    // The object itself stays alive because the host still holds it. Only its page is let go.
    EXPECT_EQ(w.live()->mSelMethod(), nullptr);
    EXPECT_TRUE(w.host.events.empty());
    w.host.mTolvaneMAVT->UnloadTolvane();
    flushEvents();
    EXPECT_FALSE(selection);
}

TEST_F(TlvProtocol, AnObjectDroppedWithoutUnloadLeavesNoPageRaisingIntoIt)
{
    Wizard w(path);
    w.host.mTolvaneMAVT->ShowTolvane();
    const QPointer<FakePage> selection = w.last(Sel);
    w.host.mTolvaneMAVT.reset();
    EXPECT_TRUE(w.object.expired());
    ASSERT_TRUE(selection) << "deleted later, not at once";
    EXPECT_FALSE(selection->isVisible());
    // The page still exists but its object is gone, so both raises have to come to nothing. An
    // answered ShowTlvDirect would show up in the count of direct pages.
    selection->next(Direct);
    selection->status(QStringLiteral("after the release"));
    EXPECT_EQ(w.count(Direct), 0);
    flushEvents();
    EXPECT_FALSE(selection);
}

TEST_F(TlvProtocol, ASecondGetCurFileDataWhilePagesAreOpenKeepsTheDecision)
{
    const QString five = tlvtest::writeDecision(dir, "five.orx", tlvtest::decision(5));
    Wizard w(path, 3);
    w.host.mTolvaneMAVT->ShowTolvane();
    w.host.mTolvaneMAVT->GetCurFileData(Variant("/usr/share/orvex"), 4, five);
    // The attribute count stays at the first file's 3, not the second file's 5, while the index,
    // folder and path take the second call's values.
    EXPECT_EQ(w.live()->data().AttNum(), 3);
    EXPECT_EQ(w.live()->data().FileIndex, 4);
    EXPECT_EQ(w.live()->data().OrvexDir, "/usr/share/orvex");
    EXPECT_EQ(w.live()->data().PathAndFileName, five);
    w.last(Sel)->cmdCancel_Click();
    flushEvents();
    // The Cancel reports the index current at that moment, 4, not the 3 the page was opened under.
    EXPECT_EQ(w.host.events.back(), "UnloadTolvane(4, False)");
}
