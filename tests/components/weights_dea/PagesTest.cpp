// The method page and the rank and reference form as a user meets them: the real pages through the real
// wizard object, buttons clicked with the mouse and by access keys, lists chosen with keys, the close box.
#include "DeaFixture.h"
#include "DeaHost.h"

#include <Tlv_DEAObject.h>
#include <frmDirectB.h>
#include <frmIniImpOrder.h>
#include <frmTlvSelMethod.h>
#include <frmTradeOffsB.h>

#include <ModalDriver.h>
#include <MouseDrag.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace tlvdea;
using deatest::Host;
using orvex::test::WizardDriver;
using orvex::test::dragTo;
using platform::Variant;

namespace {

// Deferred deletions are sent explicitly because processEvents alone does not deliver them when
// called outside a running event loop. Several rounds are needed, as one object's end can post
// further events or deletions.
void flush()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Hidden windows are passed over, so a form that is kept alive under another page reads as
// nullptr. A window with the right name but another class gives nullptr as well.
template <class T>
T* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return dynamic_cast<T*>(w);
    return nullptr;
}
// These lookups serve both as the driver's wait conditions and as the steps' access to the page.
// Each call searches again, so no step holds a pointer to a window that has since gone.
frmTlvSelMethod* methodPage() { return topLevel<frmTlvSelMethod>("frmTlvSelMethod"); }
frmIniImpOrder* rankForm() { return topLevel<frmIniImpOrder>("frmIniImpOrder"); }
frmDirectB* directPage() { return topLevel<frmDirectB>("frmDirectB"); }
frmTradeOffsB* tradeOffPage() { return topLevel<frmTradeOffsB>("frmTradeOffsB"); }

// An access key clicks its button a moment later, as a button pressed by the mouse shows itself down.
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
// Alt and the key on the window in front, as the user presses them.
void accessKey(QWidget* window, Qt::Key key)
{
    // Qt matches an access key against the active window, so the window must be in front before
    // the key is sent.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, key, Qt::AltModifier);
}

// Each test writes a decision file and launches the wizard object on it. It then either works on
// the method page directly or queues the steps of a WizardDriver and lets run pump events until
// all of them are done.
class DeaPages : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::ScriptedUi ui;
    // Refers to ui, so it must be declared after it. Members are destroyed in reverse order, which
    // lets the host go while the scripted services are still in place.
    platform::ScopedUiServices scope{ui};
    Host host;
    // Watches the wizard object without keeping it alive, which is how the tests can tell that the
    // end of a run has released it.
    std::weak_ptr<Tlv_DEAObject> object;

    // Hands the object to the host before reading the file. The file index 4 comes back in the
    // host's UnloadTolvane events.
    void launch(const common::DecisionRecords& records, std::int16_t fileIndex = 4)
    {
        auto created = std::make_shared<Tlv_DEAObject>();
        object = created;
        host.mTolvaneDEA.set(created, host);
        Variant folder("/opt/orvex");
        created->GetCurFileData(folder, fileIndex, deatest::writeDecision(dir, "branches.orx", records));
    }
    // Valid only while the wizard object lives: after the run lock() yields null, so steps read
    // the data before the click that ends the wizard.
    TlvMainData& data() { return object.lock()->data(); }

    // The steps must be queued beforehand, since the loop ends as soon as none is pending.
    // Deletions are flushed before the last check, as the object may still be held by windows
    // waiting for theirs.
    void run(WizardDriver& driver)
    {
        host.mTolvaneDEA->ShowTolvane();
        while (!driver.pending().empty())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        flush();
        EXPECT_TRUE(driver.finished());
        EXPECT_TRUE(object.expired()) << "the run ended and the object went";
    }
};

} // namespace

TEST_F(DeaPages, TheMethodPagePreselectsByTheStoredKeyAndPassesItsChoices)
{
    struct Case {
        const char* key;
        int item;
    };
    // Only the stored trade-off key preselects the second item. The MAVT key with the same ending
    // falls back to the first, as does a decision without a judgement.
    for (const Case k : {Case{"DEA_TRADEOFFS", 1}, Case{"DEA_DIRECT", 0}, Case{"No approach used", 0},
                         Case{"MAVT_TRADEOFFS", 0}}) {
        SCOPED_TRACE(k.key);
        deatest::Stored stored = deatest::storedDirect(QString::fromLatin1(k.key));
        launch(deatest::decision(deatest::fiveAttributes(), stored));
        host.mTolvaneDEA->ShowTolvane();
        frmTlvSelMethod* page = methodPage();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isShownModally());
        EXPECT_EQ(page->caption(), "Value Judgment Wizard: Select an approach to elicit attribute weights");
        EXPECT_EQ(page->lstMethods->listIndex(), k.item);
        EXPECT_EQ(page->lblDescription->caption(),
                  k.item == 0 ? QStringLiteral("Give attribute weights by directly presenting ranges of the weight ratios ")
                              : QStringLiteral("Elict attribute weights by numerical trade-off between two random "
                                               "alternatives. The weight will be infered by ratio value judgments."));
        // Compared as images because pixmaps have no comparison of their pixels.
        EXPECT_EQ(page->picPicture->picture().toImage(), page->imgPicture[k.item].toImage());
        EXPECT_EQ(page->chkIncnsistCtrl->value(), 1);
        EXPECT_FALSE(page->cmdBack->isEnabled());
        EXPECT_FALSE(page->cmdFinish->isEnabled());
        EXPECT_EQ(host.messages.back(), "Select a method to make value judgments between the attributes.");

        // Items by the arrow keys and the mouse; an index out of the list changes nothing.
        page->lstMethods->setFocus();
        // The list has two items, so Down from the first or Up from the second reaches the other
        // one, index 1 - k.item.
        QTest::keyClick(page->lstMethods, k.item == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(page->lstMethods->listIndex(), 1 - k.item);
        EXPECT_EQ(page->picPicture->picture().toImage(), page->imgPicture[1 - k.item].toImage());
        const QString description = page->lblDescription->caption();
        page->DisplaySelMethodDescrip(2);
        EXPECT_EQ(page->lblDescription->caption(), description);
        // Each round must end its run before the next launch, because all of them share the
        // fixture's host and object pointer.
        page->cmdCancel_Click();
        flush();
        EXPECT_TRUE(object.expired());
        host.events.clear();
    }
}

TEST_F(DeaPages, UncheckedControlAndTheChosenMethodReachTheRankPageAndBackKeepsThem)
{
    launch(deatest::decision(deatest::fiveAttributes()));
    WizardDriver driver;
    driver.addModeless("method: trade-offs, control off, Alt+H, Alt+N", [] { return methodPage(); }, [this] {
        frmTlvSelMethod* page = methodPage();
        const QListWidgetItem* second = page->lstMethods->item(1);
        // Mouse events of an item view go to its viewport, and the item's rectangle is in viewport
        // coordinates as well.
        QTest::mouseClick(page->lstMethods->viewport(), Qt::LeftButton, {},
                          page->lstMethods->visualItemRect(second).center());
        page->chkIncnsistCtrl->setFocus();
        QTest::keyClick(page->chkIncnsistCtrl, Qt::Key_Space);
        EXPECT_EQ(page->chkIncnsistCtrl->value(), 0);
        // The answer is queued before the key is pressed, so that it is ready when Help opens its
        // message.
        ui.answerMessage(platform::vbOK);
        accessKey(page, Qt::Key_H);
        // The click follows the key after a delay. Waiting for the message keeps Alt+N from being
        // sent while Help is still outstanding.
        EXPECT_TRUE(waitFor([this] { return ui.messages().size() == 1; })) << "Help";
        accessKey(page, Qt::Key_N);
    });
    driver.add("rank page: Alt+B", [] { return rankForm(); }, [this] {
        EXPECT_EQ(data().InconsistencyControl, 0);
        EXPECT_EQ(data().SelectedMethod, 1);
        ui.answerMessage(platform::vbOK);
        accessKey(rankForm(), Qt::Key_H);
        // The message count runs on across the pages: one from the method page, the second from
        // here and a third from the method page's next showing.
        EXPECT_TRUE(waitFor([this] { return ui.messages().size() == 2; })) << "Help of the rank page";
        accessKey(rankForm(), Qt::Key_B);
    });
    driver.addModeless("method page again: Help, then the close box", [] { return methodPage(); }, [this] {
        frmTlvSelMethod* page = methodPage();
        EXPECT_EQ(page->lstMethods->listIndex(), 1);
        EXPECT_EQ(page->chkIncnsistCtrl->value(), 0) << "no second Load";
        EXPECT_FALSE(page->cmdBack->isEnabled());
        EXPECT_FALSE(page->cmdFinish->isEnabled());
        ui.answerMessage(platform::vbOK);
        click(page->cmdHelp);
        EXPECT_EQ(ui.messages().size(), 3u);
        // The help path starts with the folder given at launch. The emptiness test comes first
        // because back() on an empty list is undefined.
        EXPECT_TRUE(!ui.messages().empty() && ui.messages().back().text.contains(QStringLiteral("/opt/orvex/Orvex.HLP")) &&
                    ui.messages().back().text.contains(QStringLiteral("4005025")));
        page->close();
    });
    run(driver);
    // Leaving by the close box reports False, as Cancel does, while Finish reports True.
    EXPECT_EQ(host.count("UnloadTolvane(4, False)"), 1);
}

TEST_F(DeaPages, RankPageToReferencePageAndBackWithAStoredJudgement)
{
    launch(deatest::decision(deatest::fiveAttributes(), deatest::storedDirect()));
    WizardDriver driver;
    driver.addModeless("method: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("rank page, rebuilt: Next", [] { return rankForm(); }, [this] {
        frmIniImpOrder* form = rankForm();
        EXPECT_EQ(form->caption(), "Value Judgment Wizard: Give rank orders of the attirbutes");
        EXPECT_EQ(form->CurPage, 0);
        EXPECT_EQ(host.messages.back(), "Rank the attributes according to their relative importance.");
        EXPECT_TRUE(form->cmdNext->isEnabled()) << "a stored ranking is complete";
        EXPECT_FALSE(form->cmdFinish->isEnabled());
        // On the rank page the arrays have their size but no values. The stored ratios enter on
        // the way to the judgement page, where every attribute then reads as judged.
        EXPECT_EQ(data().Weights.ubound(), 4);
        EXPECT_TRUE(data().Weights(0).isEmpty());
        EXPECT_EQ(data().Judged, std::vector<bool>(5, false));
        // Stored 1.5, 1, 0.8 and 1, 0.6: one attribute per rank in each group.
        EXPECT_EQ(form->B->ranks->AttOrderPos, (std::vector<std::int16_t>{1, 2, 3}));
        EXPECT_EQ(form->C->ranks->AttOrderPos, (std::vector<std::int16_t>{1, 2}));
        // Three rows for three attributes, and two for two, are the most a group can have, so
        // adding and inserting are off.
        EXPECT_FALSE(form->B->cmdAdd->isEnabled());
        EXPECT_FALSE(form->C->cmdInsert->isEnabled());
        // Ranking and reference designation are two pages of one form: this click changes CurPage,
        // and the second one leaves the form.
        click(form->cmdNext);
        EXPECT_EQ(form->CurPage, 1);
        EXPECT_EQ(form->caption(), "Value Judgment Wizard: Designate reference attributes");
        EXPECT_EQ(form->Timer1->interval(), 300);
        // The indicators blink together by the timer.
        const platform::OleColor shown = form->B->picIndicator->backColor();
        // Waits for a real timer tick, remembering the colour by value so that a change can be
        // seen.
        EXPECT_TRUE(waitFor([form, shown] { return form->B->picIndicator->backColor() != shown; }));
        EXPECT_EQ(form->C->picIndicator->backColor(), form->B->picIndicator->backColor());
        // Captions count document attributes from 1, so the stored references 1 and 3 read
        // "Attribute 2" and "Attribute 4".
        EXPECT_EQ(form->B->lblRefAtt->caption(), "Attribute 2");
        EXPECT_EQ(form->C->lblRefAtt->caption(), "Attribute 4");
        EXPECT_TRUE(form->cmdNext->isEnabled());
        // The flag has to stay false up to the judgement page, or the starting ratios would be
        // computed and the stored intervals ignored.
        EXPECT_FALSE(data().OrdersChanged);
        EXPECT_EQ(data().ImportanceOrder, (std::vector<std::int16_t>{1, 2, 3, 1, 2}));
        EXPECT_EQ(data().BFinalOrder, (std::vector<std::int16_t>{0, 1, 1, 1}));

        click(form->cmdBack);
        EXPECT_EQ(form->CurPage, 0);
        EXPECT_EQ(form->caption(), "Value Judgment Wizard: Give rank orders of the attirbutes");
        // An interval of 0 stops the blinking on the rank page. The caption is cleared too, but
        // the designated references stay in the data and Next can show them again.
        EXPECT_EQ(form->Timer1->interval(), 0);
        EXPECT_TRUE(form->B->lblRefAtt->caption().isEmpty());
        EXPECT_FALSE(form->B->picIndicator->isVisible());
        EXPECT_FALSE(form->C->picIndicator->isVisible());
        EXPECT_EQ(data().BRefAttID, 1);
        EXPECT_EQ(data().CRefAttID, 3);
        EXPECT_TRUE(form->cmdNext->isEnabled());
        EXPECT_EQ(form->B->LevelRowNum, 3);
        // The first click returns to the reference page, the second goes on to the direct page
        // with both references still designated.
        click(form->cmdNext);
        click(form->cmdNext);
    });
    driver.add("direct page: Finish", [] { return directPage(); }, [this] {
        // The lookup sees visible windows only, so nullptr here means hidden and does not tell
        // whether the form still exists.
        EXPECT_FALSE(rankForm()) << "hidden under the judgement page";
        EXPECT_EQ(data().Judged, std::vector<bool>(5, true)) << "the stored intervals";
        click(directPage()->cmdFinish);
    });
    run(driver);
    ASSERT_EQ(host.exports.size(), 1u);
    const Host::Export& e = host.exports[0];
    EXPECT_EQ(e.VJType, "DEA_DIRECT");
    EXPECT_EQ(e.BRefAttID, 1);
    EXPECT_EQ(e.CRefAttID, 3);
    EXPECT_EQ(e.RefAttWR, Variant(2.0));
    // Exported in document order, benefit 0 to 2 and then cost 3 and 4. The references at 1 and 3
    // are 1.0 in all three lists.
    EXPECT_EQ(e.Weights, (std::vector<Variant>{Variant(1.5), Variant(1.0), Variant(0.8), Variant(1.0), Variant(0.6)}));
    EXPECT_EQ(e.WeightsH, (std::vector<Variant>{Variant(1.8), Variant(1.0), Variant(0.9), Variant(1.0), Variant(0.7)}));
    EXPECT_EQ(e.WeightsL, (std::vector<Variant>{Variant(1.2), Variant(1.0), Variant(0.5), Variant(1.0), Variant(0.5)}));
    EXPECT_EQ(host.events.back(), "UnloadTolvane(4, True)");
}

TEST_F(DeaPages, AStoredWeightThatCannotRankAnAttributeLeavesItInItsListAndNextOff)
{
    // Attribute 2 (benefit) stored with a negative ratio: it waits in its group's list, the others stand
    // in their rows.
    deatest::Stored stored = deatest::storedDirect();
    stored.Weights[1] = -0.4;
    launch(deatest::decision(deatest::fiveAttributes(), stored));
    WizardDriver driver;
    driver.addModeless("method: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("rank page: rank the attribute left", [] { return rankForm(); }, [] {
        frmIniImpOrder* form = rankForm();
        // Both references look at the form's live objects, so the checks after the drag see the
        // new state without fetching it again.
        RankGroup& b = *form->B;
        const OrderPositions& m = *b.ranks;
        EXPECT_FALSE(form->cmdNext->isEnabled()) << "one attribute is not ranked";
        // The unranked attribute takes 0 and leaves no gap: 1.5 is rank 1 and 0.8 moves up to rank
        // 2.
        EXPECT_EQ(m.AttOrderPos, (std::vector<std::int16_t>{1, 0, 2}));
        EXPECT_EQ(m.PlacedAttNum, 2);
        EXPECT_TRUE(b.cmdAttA[1]->isVisible()) << "its list button";
        EXPECT_FALSE(b.cmdAttA[0]->isVisible());
        EXPECT_FALSE(b.cmdAttA[2]->isVisible());
        // The two placed buttons show attributes 1 and 3 in their rows; none lies over another.
        EXPECT_EQ(b.cmdAttB[0]->text(), "Attribute 1");
        // Rebuilt buttons are numbered by placement and not by attribute: the second one belongs
        // to attribute 3 because attribute 2 was skipped.
        EXPECT_EQ(b.cmdAttB[1]->text(), "Attribute 3");
        EXPECT_EQ(m.buttons[0].top, 180);
        // Rank 1 is at 120 and 455 high, so with the gap of 120 rank 2 starts at 695, and its
        // button stands 60 below that.
        EXPECT_EQ(m.buttons[1].top, 755);
        EXPECT_EQ(form->C->ranks->PlacedAttNum, 2);

        // Dropping into rank 2 shares that row, so attribute 3 keeps its rank. It is the last
        // unranked attribute, which turns Next on.
        dragTo(b.cmdAttA[1], b.picOrder[1]);
        EXPECT_EQ(m.AttOrderPos, (std::vector<std::int16_t>{1, 2, 2}));
        EXPECT_TRUE(form->cmdNext->isEnabled()) << "every attribute ranked";
        click(form->cmdCancel);
    });
    run(driver);
}

TEST_F(DeaPages, DesignationsAndDropsDecideTheStartingRatios)
{
    // Stored references 1 and 3; the cost reference 3 designated again, the benefit one moved to 2.
    launch(deatest::decision(deatest::fiveAttributes(), deatest::storedDirect()));
    WizardDriver driver;
    driver.addModeless("method: trade-offs, Next", [] { return methodPage(); }, [] {
        methodPage()->lstMethods->setListIndex(1);
        click(methodPage()->cmdNext);
    });
    driver.add("reference page: another benefit reference", [] { return rankForm(); }, [this] {
        frmIniImpOrder* form = rankForm();
        click(form->cmdNext);
        platform::CommandButton* third = form->B->cmdAttButtons[2];
        click(third);
        EXPECT_EQ(data().BRefAttID, 2);
        EXPECT_EQ(form->B->lblRefAtt->caption(), "Attribute 3");
        EXPECT_TRUE(data().OrdersChanged);
        // Beside the button, centred on its height: the level-3 box's button at 1270 + 60.
        EXPECT_NEAR(platform::controlTop(*form->B->picIndicator), 1330 + 80, 15);
        EXPECT_NEAR(platform::controlLeft(*form->B->picIndicator), 3660, 15);
        // Back to the stored one: the ranking still differs from what was stored.
        click(form->B->cmdAttButtons[1]);
        EXPECT_TRUE(data().OrdersChanged) << "never set back";
        // Ends on attribute 2 as the reference; the ratios expected on the trade-off page rest on
        // this last click.
        click(form->B->cmdAttButtons[2]);
        // Both indicators blink together.
        const platform::OleColor before = form->B->picIndicator->backColor();
        // The handler is called directly and the colours are read at once, with no event
        // processing between, so a real tick cannot turn them back.
        form->Timer1_Timer();
        EXPECT_NE(form->B->picIndicator->backColor(), before);
        EXPECT_EQ(form->B->picIndicator->backColor(), form->C->picIndicator->backColor());
        click(form->cmdNext);
    });
    driver.add("trade-off page: the computed ratios, then Cancel", [] { return tradeOffPage(); }, [this] {
        // Levels 1, 2, 3 against the reference on level 3; cost 1, 2 against 3 on level 1.
        for (int i = 0; i < 5; ++i) {
            // Attributes 0 and 1 are two levels and one level above the reference, yet both get
            // 1.2: the side counts, not the distance. The stored ratios would be 1.5, 1, 0.8, 1
            // and 0.6.
            const double expected[] = {1.2, 1.2, 1.0, 1.0, 0.8};
            EXPECT_EQ(data().Weights(i), Variant(expected[i])) << i;
        }
        EXPECT_EQ(data().RefAttWR, Variant(std::int16_t{1}));
        click(tradeOffPage()->cmdCancel);
    });
    run(driver);
    EXPECT_TRUE(host.exports.empty());
}

TEST_F(DeaPages, WithoutAStoredJudgementEveryAttributeIsRankedAndBothReferencesDesignated)
{
    // The record still holds weights, but with this key they neither rebuild a ranking nor serve
    // as starting ratios.
    deatest::Stored stored = deatest::storedDirect(QStringLiteral("No approach used"));
    launch(deatest::decision(deatest::fiveAttributes(), stored));
    WizardDriver driver;
    driver.addModeless("method: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("rank page: drops", [] { return rankForm(); }, [this] {
        frmIniImpOrder* form = rankForm();
        EXPECT_FALSE(form->cmdNext->isEnabled());
        EXPECT_TRUE(form->B->cmdAdd->isEnabled());
        dragTo(form->B->cmdAttA[0], form->B->picOrder[0]);
        dragTo(form->B->cmdAttA[1], form->B->picOrder[0]);
        click(form->B->cmdAdd);
        // The row is looked up by its rank, 2, because widgets are indexed by storage order, which
        // need not follow the ranks.
        dragTo(form->B->cmdAttA[2], form->B->picOrder[form->B->ranks->rowOf(2)]);
        dragTo(form->C->cmdAttA[1], form->C->picOrder[0]);
        // Four of the five attributes are placed. Next needs both groups complete, and one missing
        // cost attribute keeps it off.
        EXPECT_FALSE(form->cmdNext->isEnabled());
        EXPECT_FALSE(form->B->cmdAttA[2]->isVisible()) << "a placed attribute leaves its list";
        dragTo(form->C->cmdAttA[0], form->C->picOrder[0]);
        EXPECT_TRUE(form->cmdNext->isEnabled()) << "the last placement";
        EXPECT_TRUE(data().OrdersChanged);
        click(form->cmdNext);
        // A complete ranking is not enough on this page: nothing was stored, so each group still
        // waits for its reference.
        EXPECT_FALSE(form->cmdNext->isEnabled());
        EXPECT_TRUE(form->B->lblRefAtt->caption().isEmpty());
        click(form->C->cmdAttButtons[1]);
        EXPECT_FALSE(form->cmdNext->isEnabled()) << "one group designated";
        click(form->B->cmdAttButtons[0]);
        EXPECT_TRUE(form->cmdNext->isEnabled());
        click(form->cmdNext);
    });
    driver.add("direct page: Back", [] { return directPage(); }, [this] {
        // Attribute 2 is on level 2, below its reference 0 on level 1, hence 0.8. The two cost
        // attributes share level 1, so attribute 3 gets 1.0.
        EXPECT_EQ(data().Weights(2), Variant(0.8));
        EXPECT_EQ(data().Weights(3), Variant(1.0));
        click(directPage()->cmdBack);
    });
    driver.addModeless("reference page as left: Back to the rank page, Back to the method page",
                       [] { return rankForm(); }, [this] {
                           frmIniImpOrder* form = rankForm();
                           EXPECT_EQ(form->CurPage, 1);
                           EXPECT_EQ(form->B->lblRefAtt->caption(), "Attribute 1");
                           // Two steps back on the one form: from the reference page to the rank
                           // page, then out to the method page.
                           click(form->cmdBack);
                           click(form->cmdBack);
                       });
    driver.addModeless("method page: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("a new rank page: empty, Cancel", [] { return rankForm(); }, [this] {
        frmIniImpOrder* form = rankForm();
        EXPECT_FALSE(data().OrdersChanged) << "a new rank page starts from no ranking";
        // Going back past the rank page gives up the ranking: with nothing stored, the new form
        // starts with no attribute placed.
        EXPECT_EQ(form->B->ranks->PlacedAttNum, 0);
        EXPECT_FALSE(form->cmdNext->isEnabled());
        click(form->cmdCancel);
    });
    run(driver);
    EXPECT_EQ(host.count("UnloadTolvane(4, False)"), 1);
}

TEST_F(DeaPages, RankRowsFollowTheMouseAndReset)
{
    // Benefit 0, 1, 2 and cost 3, 4, nothing stored.
    launch(deatest::decision(deatest::fiveAttributes()));
    WizardDriver driver;
    driver.addModeless("method: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("rank page: drags", [] { return rankForm(); }, [this] {
        constexpr platform::OleColor Blue = platform::RGB(0, 0, 255);
        constexpr platform::OleColor Red = platform::RGB(255, 0, 0);
        frmIniImpOrder* form = rankForm();
        RankGroup& b = *form->B;
        const OrderPositions& m = *b.ranks;
        EXPECT_TRUE(b.cmdAdd->isEnabled());
        EXPECT_EQ(form->picPanel[0]->isVisible(), true);
        // Rank 1 framed from the start: the frame's left side at 230 twips.
        EXPECT_EQ(b.picOrderCon->point(230, 300), Blue);

        dragTo(b.cmdAttA[0], b.picOrder[0]);
        dragTo(b.cmdAttA[1], b.picOrder[0]);
        // Slots start 60 below the row's top and follow each other every 315: 120 + 60 = 180, then
        // 495.
        EXPECT_EQ(m.buttons[0].top, 180);
        EXPECT_EQ(m.buttons[1].top, 495);
        EXPECT_EQ(m.buttons[1].left, 740);
        // Two dropped attributes make the row 2 * 315 + 160 = 790 high, 20 more than a row rebuilt
        // from stored ranks. Dropped buttons also stand at 740 and not at the rebuilt 600.
        EXPECT_EQ(m.rows[0].height, 790);
        EXPECT_FALSE(b.cmdAttA[0]->isVisible());
        EXPECT_TRUE(b.lblAttName[0]->isVisible()) << "the name stays in the list";
        EXPECT_TRUE(data().OrdersChanged);
        click(b.cmdAdd);
        // The row above ends at 120 + 790 = 910, and the gap of 120 puts the new one at 1030. The
        // pixel tested next at 1100 lies on its frame, the one at 300 on the old row's.
        EXPECT_EQ(m.rows[1].top, 1030);
        EXPECT_EQ(b.picOrderCon->point(230, 1100), Blue) << "the new row is framed";
        EXPECT_NE(b.picOrderCon->point(230, 300), Blue) << "one frame per group";

        // The marker where a drop would land, gone when the pointer leaves the row.
        {
            // Over the row's own surface, right of its buttons.
            orvex::test::Drag drag(b.cmdAttA[2]);
            drag.moveTo(b.picOrder[0], QPoint(b.picOrder[0]->width() - 3, 4));
            // The marker stands at the first free slot, below the two buttons already in the row:
            // 2 * 315 + 60 = 690.
            EXPECT_EQ(b.picOrder[0]->point(1000, 2 * 315 + 60), Red);
            drag.moveTo(b.picOrder[1], QPoint(b.picOrder[1]->width() - 3, 4));
            EXPECT_NE(b.picOrder[0]->point(1000, 2 * 315 + 60), Red);
            EXPECT_EQ(b.picOrder[1]->point(1000, 60), Red) << "the next row's first slot";
            drag.dropOn(b.picOrder[1]);
        }
        EXPECT_EQ(m.AttOrderPos, (std::vector<std::int16_t>{1, 1, 2}));
        // A placed button moved into the other row: rank 1 loses h, rank 2 moves up by h and grows by h.
        dragTo(b.cmdAttB[1], b.picOrder[1]);
        EXPECT_EQ(m.rows[0].height, 790 - 315);
        EXPECT_EQ(m.rows[1].top, 1030 - 315);
        EXPECT_EQ(m.rows[1].height, 770);
        // Row 2 now starts at 715. The moved button takes the slot after the one already there, so
        // 60 and one step of 315 are added.
        EXPECT_EQ(m.buttons[1].top, 715 + 60 + 315);
        EXPECT_EQ(m.buttons[1].left, 740) << "a move keeps the Left";
        // Drops that change nothing: its own row, a cost row, a rank label.
        const std::vector<std::int16_t> before = m.AttOrderPos;
        dragTo(b.cmdAttB[0], b.picOrder[0]);
        dragTo(b.cmdAttB[0], form->C->picOrder[0]);
        dragTo(b.cmdAttB[2], b.lblOrderID[0]);
        EXPECT_EQ(m.AttOrderPos, before);
        EXPECT_EQ(form->C->ranks->PlacedAttNum, 0);
        // Pressed and released on itself: a click that frames its row.
        QTest::mouseClick(b.cmdAttB[0], Qt::LeftButton);
        EXPECT_EQ(m.CurOrderPos, 1);
        EXPECT_EQ(b.picOrderCon->point(230, 300), Blue);

        // Insert in front of rank 1: the new row is rank 1 at 120, every old row and button 575 lower
        // and a rank higher; clicks still find rows by their rank.
        const double button0 = m.buttons[0].top;
        click(b.cmdInsert);
        // The new row is stored last, at index 2, though its rank is 1. Index and rank part from
        // here on, so position has to be read to know a row's rank.
        EXPECT_EQ(m.rows[2].top, 120);
        EXPECT_EQ(m.rows[2].position, 1);
        EXPECT_EQ(m.rows[0].top, 695);
        EXPECT_EQ(m.rows[0].position, 2);
        EXPECT_EQ(m.rows[1].top, 715 + 575);
        EXPECT_EQ(m.buttons[0].top, button0 + 575);
        // Every attribute's rank goes up by one, and rank 1 is now the new, empty row.
        EXPECT_EQ(m.AttOrderPos, (std::vector<std::int16_t>{2, 3, 3}));
        EXPECT_EQ(m.CurOrderPos, 1);
        EXPECT_EQ(b.picOrderCon->point(230, 300), Blue) << "the new row is framed";
        EXPECT_FALSE(b.cmdAdd->isEnabled()) << "three rows for three attributes";
        EXPECT_FALSE(b.cmdInsert->isEnabled());
        // Label 1 belongs to the row stored at index 1, whose rank is 3 after the insert, so the
        // click must select 3 and not 2.
        QTest::mouseClick(b.lblOrderID[1], Qt::LeftButton);
        EXPECT_EQ(m.CurOrderPos, 3);

        dragTo(form->C->cmdAttA[0], form->C->picOrder[0]);
        EXPECT_FALSE(form->cmdNext->isEnabled());
        dragTo(form->C->cmdAttA[1], form->C->picOrder[0]);
        EXPECT_TRUE(form->cmdNext->isEnabled()) << "every attribute placed";

        click(b.cmdReset);
        // The single row that is left is the model's minimum. The reset works on the same model
        // object, so m stays valid.
        EXPECT_EQ(m.OrderPosNum, 1);
        EXPECT_EQ(m.PlacedAttNum, 0);
        EXPECT_FALSE(b.picOrder[1]) << "rows 1.. go";
        EXPECT_FALSE(b.cmdAttB[0]->isVisible());
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(b.cmdAttA[k]->isVisible()) << k;
        // Cost is still complete, but the emptied benefit group alone is enough to turn Next off
        // again.
        EXPECT_FALSE(form->cmdNext->isEnabled());
        EXPECT_FALSE(b.cmdReset->isEnabled());
        EXPECT_EQ(form->C->ranks->PlacedAttNum, 2) << "the cost group keeps its ranking";
        dragTo(b.cmdAttA[2], b.picOrder[0]);
        EXPECT_TRUE(b.cmdReset->isEnabled());
        click(form->cmdCancel);
    });
    run(driver);
}

TEST_F(DeaPages, ListsAndLevelsScrollWhenTheyOutgrowTheirPanels)
{
    // Six benefit attributes "  Cost  ", ..., stored on eight levels with two cost attributes: the benefit
    // list needs its bar and the reference page's benefit levels theirs.
    std::vector<QString> orientations(8, QStringLiteral("0"));
    orientations.push_back(QStringLiteral("1"));
    orientations.push_back(QStringLiteral("1"));
    deatest::Stored stored = deatest::storedDirect();
    stored.BRefAttID = Variant(std::int16_t{0});
    stored.CRefAttID = Variant(std::int16_t{8});
    // Eight different weights give the benefit group eight ranks of one attribute each. The cost
    // weights 1 and 0.5 make two, which fit without a bar.
    stored.Weights = {1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1, 0.5};
    stored.WeightsH = stored.WeightsL = stored.Weights;
    common::DecisionRecords records = deatest::decision(orientations, stored);
    // Changed in the finished records before they are written, so the blanks really pass through
    // the file and are cut when the captions are made.
    records.DocAttributes.AttName[0] = QStringLiteral("  Cost  ");
    launch(records);
    WizardDriver driver;
    driver.addModeless("method: Next", [] { return methodPage(); }, [] { click(methodPage()->cmdNext); });
    driver.add("rank and reference pages", [] { return rankForm(); }, [] {
        frmIniImpOrder* form = rankForm();
        RankGroup& b = *form->B;
        EXPECT_EQ(b.cmdAttA[0]->text(), "Cost");
        EXPECT_EQ(b.lblAttName[0]->caption(), "Cost");
        EXPECT_EQ(b.cmdAttButtons[0]->text(), "Cost");
        EXPECT_TRUE(b.vsrAtt->isVisible());
        EXPECT_NEAR(platform::controlHeight(*b.picAttPLst), 8 * 415, 15);
        EXPECT_FALSE(form->C->vsrAtt->isVisible());
        // Eight one-attribute ranks end at 4600 in the rows' 2280: the bar shows.
        EXPECT_TRUE(b.vsrOrder->isVisible());
        // Dragging the list's thumb moves the list while it is dragged.
        b.vsrAtt->setSliderDown(true);
        b.vsrAtt->setSliderPosition(600);
        EXPECT_NEAR(platform::controlTop(*b.picAttPLst), -600, 15);
        b.vsrAtt->setSliderDown(false);

        click(form->cmdNext);
        // The eighth level starts at 120 + 7 * 575 = 4145 and ends 455 lower at 4600. This page
        // shows 4520, twice what the rank rows have, and still falls short by 80.
        EXPECT_TRUE(b.vsrO->isVisible()) << "eight levels end at 4600 > 4520";
        EXPECT_FALSE(form->C->vsrO->isVisible());
        EXPECT_NEAR(platform::controlTop(*b.picIndicator), 120 + 60 + 80, 15) << "beside the stored reference";
        // Leaves the bar far down on purpose: after the new ranking below, the levels must show
        // from the top again and not from this old position.
        b.vsrO->setValue(3000);
        EXPECT_NEAR(platform::controlTop(*b.picOP), -3000, 15);
        click(form->cmdBack);
        click(b.cmdReset);
        dragTo(b.cmdAttA[0], b.picOrder[0]);
        for (int k = 1; k < 8; ++k)
            dragTo(b.cmdAttA[k], b.picOrder[0]);
        click(form->cmdNext);
        EXPECT_FALSE(b.vsrO->isVisible()) << "one level fits";
        EXPECT_EQ(b.vsrO->value(), 0) << "and shows from its top";
        // Eight attributes on one level need 8 * 315 + 140 = 2660, well within the 4520 shown. The
        // boxes of the earlier levels still exist and are hidden.
        EXPECT_NEAR(platform::controlHeight(*b.picO[0]), 8 * 315 + 140, 15);
        EXPECT_FALSE(b.picO[1]->isVisible());
        click(form->cmdCancel);
    });
    run(driver);
}

TEST_F(DeaPages, AnEmptyGroupAndAListTooShortForTheDraggedIndexLeaveThePageWorking)
{
    // Three cost attributes and one benefit attribute: cost list button 2 has no option at index 2 in
    // the benefit list.
    auto d = std::make_shared<TlvMainData>();
    d->records = deatest::decision({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")});
    d->DecisionRead = true;
    {
        frmIniImpOrder form(d);
        form.showModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_FALSE(form.B->cmdAdd->isEnabled()) << "one benefit attribute";
        // Dragged over the other group, a button with index 2 meets a list holding one option, so
        // the index must not be used there. The drop changes neither group.
        dragTo(form.C->cmdAttA[2], form.B->picOrder[0]);
        EXPECT_FALSE(form.B->optAttInfo[0]->value());
        EXPECT_EQ(form.B->ranks->PlacedAttNum, 0);
        EXPECT_EQ(form.C->ranks->PlacedAttNum, 0) << "a cost attribute never lands in a benefit row";
        EXPECT_TRUE(form.C->cmdAttA[2]->isVisible());
        form.hide();
    }
    // Interleaved groups rebuilt from a stored judgement: placed buttons by group, tagged with their
    // attributes' document indices.
    {
        deatest::Stored stored = deatest::storedDirect();
        // The benefit attributes are documents 0 and 2 with 1 and 0.5, so they take ranks 1 and 2;
        // the cost attribute between them is ranked by itself.
        stored.Weights = {1, 1, 0.5};
        stored.WeightsL = stored.WeightsH = stored.Weights;
        d->records = deatest::decision({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}, stored);
        frmIniImpOrder form(d);
        form.showModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(platform::controlTag(*form.B->cmdAttB[0]), "B0");
        // The button's index 1 is its place in the group, while the tag carries the document index
        // 2.
        EXPECT_EQ(platform::controlTag(*form.B->cmdAttB[1]), "B2");
        EXPECT_EQ(platform::controlTag(*form.C->cmdAttB[0]), "D1");
        EXPECT_EQ(form.B->cmdAttB[1]->text(), "Attribute 3");
        EXPECT_FALSE(form.B->cmdAttA[0]->isVisible()) << "placed, so not in the list";
        form.hide();
    }
    // No cost attribute at all, with a stored judgement: the cost group keeps its one empty row and shows
    // no level on the reference page.
    deatest::Stored stored = deatest::storedDirect();
    stored.Weights = {1, 0.5};
    stored.WeightsL = stored.WeightsH = stored.Weights;
    d->records = deatest::decision({QStringLiteral("0"), QStringLiteral("0")}, stored);
    frmIniImpOrder form(d);
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A group of size 0 still has one row, so the page has something to show although nothing can
    // be placed in it.
    EXPECT_EQ(form.C->ranks->OrderPosNum, 1);
    EXPECT_TRUE(form.C->picOrder[0]->isVisible());
    EXPECT_FALSE(form.C->vsrOrder->isVisible());
    // Both benefit attributes are ranked from the stored weights and the empty cost group has
    // nothing left to place, so Next is open.
    click(form.cmdNext);
    EXPECT_EQ(form.CurPage, 1);
    EXPECT_EQ(d->CLevelNum, 0);
    // The first level box exists even with no level, so it has to be hidden rather than be absent.
    EXPECT_FALSE(form.C->picO[0]->isVisible());
    EXPECT_FALSE(form.C->vsrO->isVisible());
    EXPECT_TRUE(form.B->picO[1]->isVisible());
    form.hide();
}
