// The wizard object's page flow and relays: fake pages that press their buttons as a person would, and a
// host that answers the events as the main program's handlers do (releasing the object inside
// UnloadTolvane).
#include "DeaFixture.h"
#include "DeaHost.h"

#include <ABPoints.h>
#include <ImportanceOrders.h>
#include <Tlv_DEAObject.h>

#include <ModalDriver.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace tlvdea;
using deatest::Host;
using orvex::test::WizardDriver;

namespace {

// The values index Made::pages and KindNames and match the order of the factories in table(), so a
// new kind has to be placed alike in all of them.
enum Kind { Sel, Rank, Direct, TradeOffs };
const char* const KindNames[] = {"method", "rank", "direct", "trade-offs"};

// Each page created adds an entry that stays after the page is deleted and only turns null. The
// size of a list therefore counts creations, and a non-null entry is a page still alive.
struct Made {
    std::array<std::vector<QPointer<TlvPage>>, 4> pages;
    std::vector<std::string> log;
};

class FakePage : public TlvPage {
public:
    FakePage(std::shared_ptr<TlvMainData> data, Kind kind, Made& made) : TlvPage(std::move(data)), kind(kind), made_(made)
    {
        resize(320, 200);
    }
    // Writes to the shared log on deletion, so the Made must outlive every FakePage.
    ~FakePage() override { made_.log.push_back(std::string("delete ") + KindNames[kind]); }

    const Kind kind;

    // On the method page the argument is ignored and the rank page is asked for. On the rank page
    // 0 leads to the direct page and any other value to the trade-off page.
    void next(int method = 0)
    {
        if (kind == Sel) {
            raise([](TlvPageEvents& e) { e.ShowTlvIniImpOrder(); });
            return;
        }
        // The rank page leaves what the judgement page reads: the references and the starting ratios.
        data().SelectedMethod = static_cast<std::int16_t>(method);
        // The shared data must be complete before the raise below, because the judgement page made
        // there exports these values at its Finish.
        data().BRefAttID = 2;
        data().CRefAttID = 4;
        SetStartingRatios(data());
        raise([method](TlvPageEvents& e) {
            if (method == 0)
                e.ShowTlvDirectB();
            else
                e.ShowTlvTradeOffsB();
        });
    }
    // The method page is shown first and the rank page gives itself up last, so no event is raised
    // by a page the wizard has already let go.
    void back()
    {
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        raise([](TlvPageEvents& e) { e.UnloadIniImpOrder(); });
    }

protected:
    // Each load sends one message, so the SendMasseges entries at the host count loaded fake
    // pages. A page that is merely shown again adds none. Only a newly loaded rank page resets the
    // judgements.
    void onLoad() override
    {
        made_.log.push_back(std::string("load ") + KindNames[kind]);
        if (kind == Rank)
            ResetJudgements(data());
        raise([this](TlvPageEvents& e) { e.SendMasseges(QString::fromLatin1(KindNames[kind])); });
    }

private:
    Made& made_;
};

// A judgement page: Back and Finish raise what the direct and the trade-off page raise, Finish exporting
// the starting or stored ratios as they are.
class FakeJudgement : public TlvPage {
public:
    // Unlike FakePage, this page neither logs nor sends a message, so its creation and release
    // show only in Made::pages.
    FakeJudgement(std::shared_ptr<TlvMainData> data, Kind kind) : TlvPage(std::move(data)), kind(kind)
    {
        resize(320, 120);
    }

    const Kind kind;

    void cmdBack_Click()
    {
        if (kind == Direct)
            raise([](TlvPageEvents& e) { e.UnloadDirectB(); });
        else
            raise([](TlvPageEvents& e) { e.UnloadTlvTradeOffsB(); });
    }
    // Raises the weights, then for trade-offs the nine point arrays, and the unload last, since
    // the host releases the wizard in answer to it. The lambdas capture by reference, which relies
    // on raise() running them before it returns.
    void cmdFinish_Click()
    {
        TlvMainData& d = data();
        if (kind == Direct) {
            raise([&d](TlvPageEvents& e) {
                e.ExportDirectBW(QStringLiteral("DEA_DIRECT"), d.BRefAttID, d.CRefAttID, d.RefAttWR, d.Weights,
                                 d.WeightsH, d.WeightsL);
            });
        } else {
            raise([&d](TlvPageEvents& e) {
                e.ExportTradeOffsBW(QStringLiteral("DEA_TRADEOFFS"), d.BRefAttID, d.CRefAttID, d.RefAttWR,
                                    d.Weights, d.WeightsH, d.WeightsL);
            });
            ABArrays p = ExportABPoints(d);
            raise([&p](TlvPageEvents& e) { e.ExportABScores(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]); });
        }
        // Copied out so that the last event reads nothing from the shared data while the wizard is
        // being released.
        const std::int16_t fIndex = d.FileIndex;
        raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
    }
};

// The factories keep a reference to made and may be called long after this function returns, so
// made has to outlive the object that receives the table.
PageTable table(Made& made)
{
    const auto fake = [&made](Kind kind) {
        return [&made, kind](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
            auto page = std::make_unique<FakePage>(std::move(data), kind, made);
            // The list only watches the page; ownership passes to the caller with the returned
            // unique_ptr.
            made.pages[kind].push_back(page.get());
            return page;
        };
    };
    const auto judgement = [&made](Kind kind) {
        return [&made, kind](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
            auto page = std::make_unique<FakeJudgement>(std::move(data), kind);
            made.pages[kind].push_back(page.get());
            return page;
        };
    };
    return {fake(Sel), fake(Rank), judgement(Direct), judgement(TradeOffs)};
}

// processEvents() alone does not reliably carry out deleteLater() when no event loop is running,
// so deferred deletions are sent explicitly. The rounds repeat because deleting one object can
// post further events.
void flush()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Puts one wizard object under a host and gives the tests access to its pages. The step functions
// capture this, so a Wizard must stay where it was built.
class Wizard {
public:
    explicit Wizard(const QString& path, std::int16_t fileIndex = 3)
    {
        auto created = std::make_shared<Tlv_DEAObject>(table(made));
        // Only a weak reference is kept. Once the local shared pointer goes at the end of the
        // constructor, the host's hold keeps the object alive, and expired() can prove its
        // release.
        object = created;
        host.mTolvaneDEA.set(created, host);
        platform::Variant dir("/opt/orvex");
        created->GetCurFileData(dir, fileIndex, path);
    }

    // Gives the newest page of the kind, or null if none was made or it is already deleted. The
    // cast is unchecked: T must be FakePage for Sel and Rank, and FakeJudgement for the other two.
    template <class T = FakePage>
    T* last(Kind kind) const
    {
        return made.pages[kind].empty() ? nullptr : static_cast<T*>(made.pages[kind].back().data());
    }
    FakeJudgement* judgement(Kind kind) const { return last<FakeJudgement>(kind); }
    int count(Kind kind) const { return static_cast<int>(made.pages[kind].size()); }
    // The temporary lock ends with the call, so the pointer is good only while the host still
    // holds the object; after that the result is null.
    Tlv_DEAObject* live() const { return object.lock().get(); }
    // Returns a lookup instead of a page, because steps are registered before their pages exist.
    // Each call finds the newest page, so the same lookup also serves a page made again after
    // Back.
    std::function<QWidget*()> page(Kind kind) { return [this, kind] { return made.pages[kind].empty() ? nullptr : made.pages[kind].back().data(); }; }

    // The method page is modeless and ShowTolvane() returns at once, so events are pumped here
    // until the driver has no steps left. The flush then completes deferred deletions, which
    // expectAllReleased() depends on.
    void run(WizardDriver& driver)
    {
        host.mTolvaneDEA->ShowTolvane();
        while (!driver.pending().empty())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        flush();
        EXPECT_TRUE(driver.finished());
    }

    void expectAllReleased() const
    {
        EXPECT_TRUE(object.expired());
        for (const auto& pages : made.pages)
            for (const auto& p : pages)
                EXPECT_FALSE(p) << "a page is left";
    }

    // Declared before host and so destroyed after it: pages that go down with the host still write
    // to this log.
    Made made;
    Host host;
    std::weak_ptr<Tlv_DEAObject> object;
};

class DeaProtocol : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Must follow dir, because its initializer writes the decision file into that directory.
    QString path = deatest::writeDecision(dir, "five.orx", deatest::decision(deatest::fiveAttributes()));
};

} // namespace

// Runs a fresh wizard for each of the eight pairs of page and way out. Whatever pages were passed
// on the way, the host must see exactly one unload with False and no export.
TEST_F(DeaProtocol, CancelAndTheCloseBoxOnEveryPageEndTheWizardOnce)
{
    for (const Kind where : {Sel, Rank, Direct, TradeOffs}) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(KindNames[where]) + (closeBox ? ", close box" : ", Cancel"));
            Wizard w(path, 2);
            WizardDriver driver;
            // The page is looked up when the step runs, since at this point it has not been
            // created.
            const auto end = [&w, where, closeBox] {
                TlvPage* p = w.made.pages[where].back();
                if (closeBox)
                    p->close();
                else
                    p->cmdCancel_Click();
            };
            if (where == Sel) {
                driver.addModeless("method: end", w.page(Sel), end);
            } else {
                driver.addModeless("method: Next", w.page(Sel), [&w] { w.last(Sel)->next(); });
                if (where == Rank) {
                    driver.add("rank: end", w.page(Rank), end);
                } else {
                    // The argument has to lead to the page under test, or the next step would wait
                    // for a page that is never made.
                    driver.add("rank: Next", w.page(Rank), [&w, where] { w.last(Rank)->next(where == Direct ? 0 : 1); });
                    driver.add("judgement: end", w.page(where), end);
                }
            }
            w.run(driver);
            EXPECT_EQ(w.host.count("UnloadTolvane(2, False)"), 1);
            EXPECT_EQ(w.host.count("UnloadTolvane(2, True)"), 0);
            EXPECT_TRUE(w.host.exports.empty());
            EXPECT_EQ(w.host.count("ExportABScores"), 0);
            w.expectAllReleased();
        }
    }
}

// Goes through rank, judgement, Back and a second judgement page before Finish, so the export must
// come from data that survived the first judgement page.
TEST_F(DeaProtocol, FinishExportsTheObjectsOwnArraysThenEnds)
{
    for (const Kind method : {Direct, TradeOffs}) {
        SCOPED_TRACE(KindNames[method]);
        Wizard w(path, 7);
        WizardDriver driver;
        driver.addModeless("method: Next", w.page(Sel), [&w] { w.last(Sel)->next(); });
        driver.add("rank: Next", w.page(Rank), [&w, method] { w.last(Rank)->next(method == Direct ? 0 : 1); });
        // Back once: the reference page again, a new judgement page from its Next.
        driver.add("judgement: Back", w.page(method), [&w, method] { w.judgement(method)->cmdBack_Click(); });
        driver.addModeless("rank again: Next", w.page(Rank), [&w, method] {
            EXPECT_EQ(w.count(Rank), 1) << "the same rank page, shown as it was left";
            // The page is deleted once nothing of it is on the stack, which a loaded machine may reach only
            // after this step starts.
            EXPECT_TRUE(QTest::qWaitFor([&w, method] { return !w.made.pages[method].front(); }, 5000))
                << "the first judgement page is released at its Back";
            w.last(Rank)->next(method == Direct ? 0 : 1);
        });
        driver.add("judgement: Finish", w.page(method), [&w, method] {
            EXPECT_EQ(w.count(method), 2);
            w.judgement(method)->cmdFinish_Click();
        });
        w.run(driver);

        const std::string key = method == Direct ? "DEA_DIRECT" : "DEA_TRADEOFFS";
        // The two messages come from loading the method and rank pages; showing the rank page
        // again adds none. The trade-off page raises ExportTradeOffsBW, yet the host is expected
        // to see ExportDirectBW for both methods, told apart by the key.
        std::vector<std::string> expected{"SendMasseges", "SendMasseges", "ExportDirectBW(" + key + ")"};
        if (method == TradeOffs)
            expected.push_back("ExportABScores");
        expected.push_back("UnloadTolvane(7, True)");
        EXPECT_EQ(w.host.events, expected);
        ASSERT_EQ(w.host.exports.size(), 1u);
        const Host::Export& e = w.host.exports[0];
        // 2 and 4 are the references that FakePage::next() stored, so the export carries the
        // shared data unchanged.
        EXPECT_EQ(e.BRefAttID, 2);
        EXPECT_EQ(e.CRefAttID, 4);
        EXPECT_EQ(e.RefAttWR, platform::Variant(std::int16_t{1}));
        // Levels are all 0, so every attribute shares its reference's level.
        EXPECT_EQ(e.Weights, std::vector<platform::Variant>(5, platform::Variant(1.0)));
        EXPECT_EQ(e.WeightsL, e.Weights);
        if (method == TradeOffs) {
            ASSERT_EQ(w.host.points.size(), 9u);
            for (const auto& a : w.host.points)
                EXPECT_TRUE(a.empty()) << "no points handed over, none sent back";
        }
        w.expectAllReleased();
    }
}

TEST_F(DeaProtocol, BackFromTheRankPageShowsTheMethodPageAndNextMakesANewRankPage)
{
    Wizard w(path);
    WizardDriver driver;
    // Watches the first rank page by itself, because last(Rank) would move on to the second one.
    QPointer<TlvPage> firstRank;
    driver.addModeless("method: Next", w.page(Sel), [&w] { w.last(Sel)->next(); });
    driver.add("rank: Back", w.page(Rank), [&] {
        firstRank = w.last(Rank);
        EXPECT_FALSE(w.last(Sel)->isVisible());
        w.last(Rank)->back();
        // The object drops its pointer during back(), while the page's own code is still on the
        // stack; the deletion itself comes later and is awaited in the next step.
        EXPECT_EQ(w.live()->mIniImpOrder(), nullptr);
        EXPECT_TRUE(w.last(Sel)->isVisible());
    });
    driver.addModeless("method, modeless: Next", w.page(Sel), [&] {
        // The rank page is deleted once nothing of it is on the stack, which a loaded machine may reach only
        // after this step starts.
        EXPECT_TRUE(QTest::qWaitFor([&firstRank] { return !firstRank; }, 5000))
            << "the rank page is released at its Back";
        EXPECT_EQ(w.count(Sel), 1);
        w.last(Sel)->next();
    });
    driver.add("a new rank page: Cancel", w.page(Rank), [&] {
        EXPECT_EQ(w.count(Rank), 2);
        w.last(Rank)->cmdCancel_Click();
    });
    w.run(driver);
    // One message each from the method page and the two rank pages; the method page shown again is
    // not loaded again. The 3 is the default file index of Wizard.
    EXPECT_EQ(w.host.events, (std::vector<std::string>{"SendMasseges", "SendMasseges", "SendMasseges",
                                                       "UnloadTolvane(3, False)"}));
    w.expectAllReleased();
}

TEST_F(DeaProtocol, ShowTolvaneTwiceAndTheHostsUnloadUnderTheMethodPage)
{
    Wizard w(path);
    // An unload before the first ShowTolvane() must do nothing.
    w.host.mTolvaneDEA->UnloadTolvane();
    EXPECT_TRUE(w.host.events.empty()) << "nothing to release, nothing raised";

    w.host.mTolvaneDEA->ShowTolvane();
    const QPointer<TlvPage> method = w.made.pages[Sel].back();
    ASSERT_TRUE(method);
    EXPECT_TRUE(method->isVisible());
    EXPECT_FALSE(method->isShownModally());
    // Hiding and showing again must reuse the same page: the count stays at 1 and the log keeps a
    // single load.
    method->hide();
    w.host.mTolvaneDEA->ShowTolvane();
    EXPECT_EQ(w.count(Sel), 1);
    EXPECT_TRUE(method->isVisible());
    EXPECT_EQ(w.made.log, std::vector<std::string>{"load method"});

    // The document closes under the method page.
    w.host.events.clear();
    w.host.mTolvaneDEA->UnloadTolvane();
    // The page may be gone already or merely hidden while its deletion is pending; both pass.
    EXPECT_FALSE(method && method->isVisible());
    EXPECT_EQ(w.live()->mSelMethod(), nullptr);
    EXPECT_TRUE(w.host.events.empty());
    // UnloadTolvane() called by the host releases the pages but leaves the object alive; it
    // expires only when the host lets go here.
    w.host.mTolvaneDEA.reset();
    flush();
    EXPECT_FALSE(method);
    EXPECT_TRUE(w.object.expired());
}
