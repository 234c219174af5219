// The direct judgement page as a user meets it: targets picked in the opened list, handles dragged with
// the mouse through the controls layer's drag, ratios typed and confirmed with Tab or the Enter key,
// the lamps watched blinking by their timer, the result grids and the events of Finish and Cancel.
// Refusals go to a scripted responder. D6: benefit 0, 2, 5 on levels 1, 2, 3 against the reference 2;
// cost 1, 3, 4 on levels 1, 2, 2 against the reference 4.
#include "DeaFixture.h"

#include <ImportanceOrders.h>
#include <frmDirectB.h>

#include <MouseDrag.h>
#include <RatioBoxFocus.h>

#include <widgets/AttributeFaces.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/Line.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace tlvdea;
using orvex::test::centre;
using orvex::test::Drag;
using platform::Variant;

namespace {

// Drives frmDirectB over the shared data that d6() prepares and checks what comes back in three
// places: the page's own controls and handle centres, the TlvMainData that the Enter button writes
// to, and the events caught by this sink. Page ties these together with the scripted message
// boxes, and the small helpers below turn a test's steps into mouse and key input. An answer to a
// message box has to be queued before the input that opens it. Attributes count from 0 in the
// data, while list items and tabs count from 1.
struct Sink : TlvPageEvents {
    std::vector<std::string> events;
    QStringList messages;
    std::vector<double> weights, weightsH, weightsL;
    Variant refAttWR;
    void UnloadTolvane(std::int16_t fIndex, bool done) override
    {
        events.push_back("UnloadTolvane(" + std::to_string(fIndex) + (done ? ", True)" : ", False)"));
    }
    void UnloadDirectB() override { events.push_back("UnloadDirectB"); }
    void ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID, Variant& RefAttWR,
                        VariantArray& Weights, VariantArray& WeightsH, VariantArray& WeightsL) override
    {
        events.push_back("ExportDirectBW(" + VJType.toStdString() + ", " + std::to_string(BRefAttID) + ", " +
                         std::to_string(CRefAttID) + ")");
        refAttWR = RefAttWR;
        // Cleared first, so a second export replaces the first instead of adding to it. The loop
        // takes its bounds from Weights alone and reads the other two arrays at the same indices.
        weights.clear();
        weightsH.clear();
        weightsL.clear();
        for (int i = Weights.lbound(); i <= Weights.ubound(); ++i) {
            weights.push_back(Weights(i).numberOrZero());
            weightsH.push_back(WeightsH(i).numberOrZero());
            weightsL.push_back(WeightsL(i).numberOrZero());
        }
    }
    void SendMasseges(const QString& Msg) override { messages << Msg; }
};

// D6 as the rank page leaves it: the starting ratios, or a stored judgement resumed.
std::shared_ptr<TlvMainData> d6(const deatest::Stored& stored = {}, std::int16_t control = 1)
{
    // The order of these steps matters: the records and the ranking have to be in place before
    // SetStartingRatios, which works from them. With the default Stored, attribute 0 then starts
    // at 1.2, attribute 5 at 0.8 and the references' own ratio at 1.
    auto d = std::make_shared<TlvMainData>();
    d->OrvexDir = QStringLiteral("/opt/orvex");
    // Comes back as the first argument of the page's UnloadTolvane events, which is the 7 in the
    // expected texts.
    d->FileIndex = 7;
    d->records = deatest::d6Decision(stored);
    d->DecisionRead = true;
    ResetJudgements(*d);
    deatest::d6Ranking(*d);
    d->InconsistencyControl = control;
    SetStartingRatios(*d);
    return d;
}

// Members are built in the order of their declaration. The scripted services therefore stand
// before the page that opens message boxes, and d copies the pointer before the page's initializer
// moves it away. Destruction runs the other way, so the page goes before the sink and the services
// it uses.
struct Page {
    explicit Page(std::shared_ptr<TlvMainData> data) : scope(ui), d(data), page(std::move(data)), connection(page.Advise(sink))
    {
        page.showModeless();
        // Key input and the hasFocus checks need an active window. The sink is connected before
        // the page is shown, so a message raised on showing is caught too.
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    ~Page() { connection.disconnect(); }
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope;
    Sink sink;
    std::shared_ptr<TlvMainData> d;
    frmDirectB page;
    platform::EventConnection connection;
};

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(w)); }

// Tab `index` (1-based) clicked with the mouse.
void clickTab(platform::TabStrip* strip, int index)
{
    // The bar counts its tabs from 0 and selectedItem counts from 1. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    QTabBar* bar = strip->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    ASSERT_EQ(strip->selectedItem(), index);
}

// Picks item `index` (1-based) in the opened list with the mouse.
void pick(platform::ImageCombo* combo, int index)
{
    // A refused item opens its message box during the click, so the caller queues the answer
    // first. The item's rectangle is read only once the list is exposed, and the last wait keeps
    // the next input from meeting a list that is still open.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect r = view->visualRect(view->model()->index(index - 1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}

// Types into a box and confirms it with the Enter key, or with Tab.
void type(platform::TextBox* box, const QString& text, Qt::Key confirm = Qt::Key_Return)
{
    // Deleting by key first means that an empty text leaves an empty box to confirm. The
    // characters go in as key presses and not through setText, so the box's own filter sees each
    // of them.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, confirm);
}

// The handle's centre dragged to (x, y) of the chart and dropped there.
void dragHandle(frmDirectB& p, int k, QPoint to)
{
    // The drag has to pass over the chart before the drop, because the handle is placed by the
    // moves.
    Drag drag(p.picHandle[k]);
    drag.moveTo(p.picTradeOffsRange, to);
    drag.dropOn(p.picTradeOffsRange, to);
}

void expectCentres(const frmDirectB& p, ChartPoint c0, ChartPoint c1)
{
    EXPECT_FLOAT_EQ(p.HandleCentre[0].x, c0.x);
    EXPECT_FLOAT_EQ(p.HandleCentre[0].y, c0.y);
    EXPECT_FLOAT_EQ(p.HandleCentre[1].x, c1.x);
    EXPECT_FLOAT_EQ(p.HandleCentre[1].y, c1.y);
}

// Lamp and state numbers differ: AlarmState 2 goes with lamp 0 in green, state 1 with lamp 1
// blinking yellow and state 3 with lamp 2 blinking orange. Lamps 0 and 2 are grey when another one
// is lit.
constexpr platform::OleColor Green = platform::RGB(0, 255, 0);
constexpr platform::OleColor Grey = platform::RGB(128, 128, 128);

} // namespace

// No input is made here, so what is checked comes from loading alone. The keys number the
// attributes within their group: attribute 5 is the third benefit and so Benefit3. Attribute 3
// carries the mark from the start because it shares level 2 with the cost reference and needs no
// judgement.
TEST(DirectB, LoadShowsTheFirstPairAtItsStartingRatio)
{
    Page o(d6());
    frmDirectB& p = o.page;
    EXPECT_EQ(p.windowTitle(), "Value Judgment Wizard: Estimate intervals of the weight ratios");
    EXPECT_EQ(o.sink.messages, QStringList{" Indicate a value reference region on the two selected attributes."});
    const QStringList keys{"Benefit1", "Cost1", "Benefit2", "Cost2", "Cost3", "Benefit3"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.imgcmbTargetAtt->itemKey(i + 1), keys[i]);
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(4), QStringLiteral(" \u00A4 Attribute 4")) << "on the cost reference's level";
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(3), "Attribute 3") << "a reference is never marked";
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(1), "Attribute 1");
    EXPECT_EQ(p.TargetAttID, 0);
    EXPECT_EQ(p.PairRefAttID, 2);
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 1);
    expectCentres(p, {147, 75.6f}, {147, 75.6f});
    EXPECT_EQ(p.txtWRLower->text(), "1.20");
    EXPECT_EQ(p.txtWRUpper->text(), "1.20");
    EXPECT_EQ(p.AlarmState, 2);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), Green);
    // The starting ratio is itself an acceptable answer, so Enter is open at once, while Next and
    // Finish wait for recorded judgements.
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_TRUE(p.shpAlarm[0]->isVisible());
    EXPECT_EQ(p.lblChartTarAtt->caption(), "Attribute 1");
    EXPECT_EQ(p.lblChartRefAtt->caption(), "Attribute 3");
    EXPECT_EQ(p.tsTab->selectedItem(), 1);
    EXPECT_TRUE(p.B.picOrderFrame->isVisible());
    // The benefit panel in front of the cost panel.
    const QWidget* at = p.picPanel[0]->childAt(p.B.picOrderFrame->geometry().center());
    EXPECT_TRUE(at == p.B.picOrderFrame || p.B.picOrderFrame->isAncestorOf(at));

    // With the control at 0 the lamps for a consistent and an inconsistent interval are hidden
    // with their labels. Lamp 1 stays, since a handle too near the edge has nothing to do with the
    // importance order.
    Page off(d6({}, 0));
    for (const int k : {0, 2}) {
        EXPECT_FALSE(off.page.shpAlarm[k]->isVisible());
        EXPECT_FALSE(off.page.lblAlarm[k]->isVisible());
    }
    EXPECT_TRUE(off.page.shpAlarm[1]->isVisible());
}

// Follows one interval from the drag to the record. Handle 1 at (120, 60) stands for 192 / 120 =
// 1.6 and handle 0 stays at 1.2, so Enter stores 1.2 as the lower bound, 1.6 as the upper bound
// and their mean 1.4 as the weight.
TEST(DirectB, HandlesDraggedWithTheMouseAndEnterRecords)
{
    Page o(d6());
    frmDirectB& p = o.page;
    {
        Drag drag(p.picHandle[1]);
        drag.moveTo(p.picTradeOffsRange, QPoint(130, 70));
        // Whole pixels are exact as floats, so plain equality is enough. The border line is
        // measured in twips, 15 to a pixel, so 130 becomes 1950.
        EXPECT_EQ(p.HandleCentre[1], (ChartPoint{130, 70})) << "the handle follows every step";
        EXPECT_DOUBLE_EQ(p.BorderL[1]->x2(), 130 * 15.0);
        drag.moveTo(p.picTradeOffsRange, QPoint(120, 60));
        drag.moveTo(p.picPanel[0], QPoint(20, 450));
        EXPECT_EQ(platform::mousePointer(*p.picHandle[1]), 12) << "no drop beside the chart";
        EXPECT_EQ(p.HandleCentre[1], (ChartPoint{120, 60})) << "leaving the chart keeps the last place";
        drag.moveTo(p.picTradeOffsRange, QPoint(120, 60));
        drag.dropOn(p.picTradeOffsRange, QPoint(120, 60));
    }
    EXPECT_EQ(p.txtWRLower->text(), "1.20");
    EXPECT_EQ(p.txtWRUpper->text(), "1.60");
    EXPECT_EQ(p.AlarmState, 2);

    // A centre closer than a handle's width to the left edge.
    dragHandle(p, 0, QPoint(5, 100));
    // The place would stand for 152 / 5 = 30.4, but the page doesn't take it as a ratio: it warns,
    // closes Enter and leaves the last texts in the boxes.
    EXPECT_EQ(p.AlarmState, 1);
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_EQ(p.Timer1->interval(), 300);
    EXPECT_EQ(p.txtWRUpper->text(), "1.60") << "the boxes keep their texts";
    // The lamp alternates between yellow and white, and a single reading could meet either.
    // Waiting for one and then the other shows that the timer is running.
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[1]->fillColor(), platform::RGB(255, 255, 0), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[1]->fillColor(), platform::RGB(255, 255, 255), 1000);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), Grey);

    // Whole pixels can't reach y = 75.6. The drop at (147, 76) stands for 176 / 147 = 1.197, which
    // is shown as 1.20 but isn't equal to it. Typing 1.2 gives the exact value that the comparison
    // of WeightsL below asks for.
    dragHandle(p, 0, QPoint(147, 76));
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    type(p.txtWRLower, "1.2"); // the exact starting place again
    click(p.cmdEnter);
    EXPECT_EQ(o.d->WeightsL(0).numberOrZero(), 1.2);
    EXPECT_EQ(o.d->WeightsH(0).numberOrZero(), 1.6);
    EXPECT_DOUBLE_EQ(o.d->Weights(0).numberOrZero(), 1.4);
    EXPECT_TRUE(o.d->Judged[0]);
    // Enter keeps the two centres for each attribute as well as the ratios. Picking another target
    // and then this one again, further down, has to bring them back.
    const HandleCentres& h = p.HandlePos[0];
    EXPECT_FLOAT_EQ(h.X0, 147);
    EXPECT_FLOAT_EQ(h.Y0, 75.6f);
    EXPECT_FLOAT_EQ(h.X1, 120);
    EXPECT_FLOAT_EQ(h.Y1, 60);
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(1), QStringLiteral(" \u00A4 Attribute 1"));
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_TRUE(p.cmdReStart->isEnabled());

    pick(p.imgcmbTargetAtt, 6);
    pick(p.imgcmbTargetAtt, 1);
    expectCentres(p, {147, 75.6f}, {120, 60});
    EXPECT_TRUE(p.cmdEnter->isEnabled());
}

// Both handles of attribute 5 start on one place, so the page has to choose which of them a typed
// bound moves. A lower ratio of 0.5 goes to handle 1, at y = 252 - 176.4 * 0.5 = 163.8, and handle
// 0 stays at 0.8 as the upper bound.
TEST(DirectB, TypedRatiosMoveOneHandleOrAreRefused)
{
    Page o(d6());
    frmDirectB& p = o.page;
    pick(p.imgcmbTargetAtt, 6); // attribute 5, both handles at P(0.8)
    expectCentres(p, {176.4f, 110.88f}, {176.4f, 110.88f});
    EXPECT_EQ(p.tsTab->selectedItem(), 1);

    // Equal ratios: handle 1 carries the lower bound.
    type(p.txtWRLower, "0.5", Qt::Key_Tab);
    expectCentres(p, {176.4f, 110.88f}, {176.4f, 163.8f});
    EXPECT_EQ(p.txtWRLower->text(), "0.50");
    EXPECT_EQ(p.txtWRUpper->text(), "0.80");

    struct Refusal {
        platform::TextBox* box;
        const char* typed;
        const char* message;
    };
    // The interval is [0.50, 0.80] in each case. Zero and the empty box fail the lower limit, 0.9
    // lies above the upper ratio and 0.4 below the lower one. The limit quoted in a message is the
    // other box's ratio, so a different starting interval would change the texts as well.
    const Refusal refusals[]{
        {p.txtWRLower, "0", "The weight ratio you entered should be greater than zero and less than or equal to 0.8!"},
        {p.txtWRLower, "", "The weight ratio you entered should be greater than zero and less than or equal to 0.8!"},
        {p.txtWRLower, "0.9", "The weight ratio you entered should be greater than zero and less than or equal to 0.8!"},
        {p.txtWRUpper, "0.4", "The weight ratio you entered should be greater than or equal to 0.5!"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        const auto before = p.HandleCentre;
        // The handles, the message count and the beeps are noted before the typing, so each case
        // is measured by its own change. The answer has to be waiting by then, because the
        // confirming key opens the message box.
        const std::size_t shown = o.ui.messages().size();
        o.ui.answerMessage(platform::vbOK);
        const int beeps = o.ui.beeps();
        type(r.box, QString::fromLatin1(r.typed));
        ASSERT_EQ(o.ui.messages().size(), shown + 1);
        EXPECT_EQ(o.ui.messages().back().text, QString::fromLatin1(r.message));
        EXPECT_EQ(o.ui.messages().back().title, "Orvex");
        EXPECT_EQ(o.ui.beeps(), beeps + 1);
        EXPECT_TRUE(r.box->hasFocus());
        // The selection may come after the key press has returned, so it is waited for and not
        // read once.
        QTRY_COMPARE(r.box->selectedText(), r.box->text());
        EXPECT_EQ(p.RatioTextOK, 0);
        EXPECT_EQ(p.HandleCentre, before) << "the handles stay";
        // The refused text is still in the box. Putting back the accepted ratio lets the next case
        // start from the same interval.
        r.box->setText(r.box == p.txtWRLower ? QStringLiteral("0.50") : QStringLiteral("0.80"));
    }

    // The same value in both boxes puts the edited handle onto the other.
    type(p.txtWRUpper, "0.5");
    EXPECT_EQ(p.HandleCentre[0], p.HandleCentre[1]);
    EXPECT_EQ(p.txtWRUpper->text(), "0.50");

    // Only digits and one point arrive; nothing is pasted.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    p.txtWRUpper->setFocus();
    p.txtWRUpper->selectAll();
    // Of the typed a0-.x6. the 0, the first point and the 6 get through and replace the selected
    // 0.50. A paste that worked would add the clipboard's 5 and leave 0.65.
    QTest::keyClicks(p.txtWRUpper, "a0-.x6.");
    QTest::keyClick(p.txtWRUpper, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(p.txtWRUpper, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(p.txtWRUpper->text(), "0.6");
    QTest::keyClick(p.txtWRUpper, Qt::Key_Return);
    EXPECT_EQ(p.txtWRUpper->text(), "0.60");
    // The handles had met at 0.5. Raising the upper ratio moves handle 0 away again, to y =
    // 146.16.
    EXPECT_FLOAT_EQ(p.HandleCentre[0].y, static_cast<float>(252 - 0.7 * 252 * 0.6));
}

// Leaving a box by Tab or Shift+Tab moves the focus into the other box; a refusal takes it back. Each box
// refused, with and without the other box typed into first: one message, and the focus stays.
TEST(DirectB, ARefusedBoxTakesTheFocusBackFromTheOtherBoxOnce)
{
    for (const orvex::test::RatioBoxCase c : orvex::test::AllRatioBoxCases) {
        // Each case gets a page of its own, so no focus, text or message count is carried over
        // from the case before.
        Page o(d6());
        pick(o.page.imgcmbTargetAtt, 6); // attribute 5 at 0.8
        ASSERT_EQ(o.page.txtWRLower->text(), "0.80");
        orvex::test::checkRefusalByFocus(*o.page.txtWRLower, *o.page.txtWRUpper, o.ui, o.page.RatioTextOK, c);
    }
}

// A refused pick has to leave the page as it was. Picking either reference, in contrast, opens
// their common pair with attribute 4 as the target against attribute 2. Its single ratio is kept
// in RefAttWR and not among the attributes' weights.
TEST(DirectB, AnEquallyImportantTargetIsRefusedAndTheReferencePairHasOneRatio)
{
    Page o(d6());
    frmDirectB& p = o.page;
    dragHandle(p, 1, QPoint(120, 60)); // unrecorded
    o.ui.answerMessage(platform::vbOK);
    pick(p.imgcmbTargetAtt, 4); // attribute 3 on the cost reference's level
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, "The selected attribute has the same importance order as the reference attribute. "
                                       "It is not necessary to make tradeoffs between them.");
    EXPECT_EQ(o.ui.messages()[0].icon, platform::vbExclamation);
    EXPECT_EQ(o.ui.beeps(), 1);
    // Handle 1 was moved away from its starting place before the pick. Had the page loaded the
    // pair again, the handle would be back at (147, 75.6).
    EXPECT_EQ(p.TargetAttID, 0);
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 1);
    EXPECT_EQ(p.HandleCentre[1], (ChartPoint{120, 60})) << "the unrecorded handle stays";

    for (const int item : {3, 5}) {
        pick(p.imgcmbTargetAtt, item);
        EXPECT_EQ(p.TargetAttID, 4);
        EXPECT_EQ(p.PairRefAttID, 2);
        expectCentres(p, {126, 126}, {126, 126});
        EXPECT_EQ(p.txtWRLower->text(), "1.00");
        EXPECT_EQ(p.txtWRUpper->text(), "1.00");
    }
    // The reference pair's captions run in the cost target's direction.
    EXPECT_EQ(p.lblTarRangeLow->caption(), "40");
    EXPECT_EQ(p.lblTarRangeHigh->caption(), "45");
    EXPECT_EQ(p.lblRefRangeLow->caption(), "25");
    EXPECT_EQ(p.lblRefRangeHigh->caption(), "20");

    {
        Drag drag(p.picHandle[0]);
        drag.moveTo(p.picTradeOffsRange, QPoint(100, 80));
        // Handle 0 is the one dragged. The pair has one ratio and no interval, so handle 1 has to
        // come along at each step.
        EXPECT_EQ(p.HandleCentre[1], (ChartPoint{100, 80})) << "both handles go together";
        drag.moveTo(p.picTradeOffsRange, QPoint(90, 72));
        drag.dropOn(p.picTradeOffsRange, QPoint(90, 72));
    }
    // The place (90, 72) stands for 180 / 90 = 2, the value that Enter then writes to RefAttWR.
    expectCentres(p, {90, 72}, {90, 72});
    EXPECT_EQ(p.txtWRLower->text(), "2.00");
    click(p.cmdEnter);
    EXPECT_EQ(o.d->RefAttWR.numberOrZero(), 2);
    EXPECT_FALSE(o.d->Judged[0]) << "nothing else is recorded";
}

// Three attributes need a judgement: 0, 1 and 5. Attributes 2 and 4 are the references and 3
// shares the level of 4, so Next opens with the third Enter and not with the second.
TEST(DirectB, ResultsGridsFinishAndCancel)
{
    Page o(d6());
    frmDirectB& p = o.page;
    dragHandle(p, 1, QPoint(120, 60));
    click(p.cmdEnter); // 0 at [1.2, 1.6]
    pick(p.imgcmbTargetAtt, 2);
    click(p.cmdEnter); // 1 at [1.2, 1.2]
    EXPECT_FALSE(p.cmdNext->isEnabled());
    pick(p.imgcmbTargetAtt, 6);
    // Only the lower bound is typed. The upper one keeps its starting value, so attribute 5 is
    // recorded as [0.5, 0.8].
    type(p.txtWRLower, "0.5");
    click(p.cmdEnter);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());

    click(p.cmdNext);
    EXPECT_EQ(p.windowTitle(), "Value Judgment Wizard: Results of the value judgments");
    EXPECT_EQ(p.CurrentPage, 1);
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.gridBVJ->isVisible());
    EXPECT_FALSE(p.gridCVJ->isVisible());
    // The weights are numbered within their group. Attribute 2 is the second benefit, so the
    // benefit ratios are taken over Wb2, and attribute 4 is the third cost attribute, so the cost
    // ratios are taken over Wc3. The row of spaces between the two bounds is part of the cell's
    // text.
    const QStringList benefitRows[]{{"ID", "Attributes", "Weights", "Weight ratios", "Ratio ranges"},
                                    {"1", "Attribute 1", "Wb1", "Wb1/Wb2", "1.20,     1.60"},
                                    {"2", "Attribute 3", "Wb2", "Wb2/Wb2", "1"},
                                    {"3", "Attribute 6", "Wb3", "Wb3/Wb2", "0.50,     0.80"}};
    ASSERT_EQ(p.gridBVJ->rows(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(p.gridBVJ->textMatrix(r, c), benefitRows[r][c]) << r << ", " << c;
    ASSERT_EQ(p.gridCVJ->rows(), 4);
    const char* costRatios[]{"Wc1/Wc3", "Wc2/Wc3", "Wc3/Wc3"};
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(p.gridCVJ->textMatrix(r, 3), costRatios[r - 1]);
    EXPECT_EQ(p.gridCVJ->textMatrix(3, 4), "1") << "the reference row as plain text";
    // The tabs clicked: the cost grid, then the benefit grid again.
    clickTab(p.tsWeightRatios, 2);
    EXPECT_TRUE(p.gridCVJ->isVisible());
    EXPECT_FALSE(p.gridBVJ->isVisible());
    clickTab(p.tsWeightRatios, 1);
    EXPECT_TRUE(p.gridBVJ->isVisible());
    EXPECT_FALSE(p.gridCVJ->isVisible());

    // Back depends on the page in view. From the results it returns to the judgements without an
    // event; from the judgements it raises UnloadDirectB, as the last check of this test shows.
    click(p.cmdBack);
    EXPECT_EQ(p.CurrentPage, 0);
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(o.sink.events.empty()) << "Back on the results stays on the page";
    click(p.cmdNext);
    click(p.cmdFinish);
    // The export has to come before the unload, because a listener may release the component as
    // soon as it is told to unload.
    EXPECT_EQ(o.sink.events, (std::vector<std::string>{"ExportDirectBW(DEA_DIRECT, 2, 4)", "UnloadTolvane(7, True)"}));
    // The array is indexed by attribute and covers both groups. The ones at 2, 3 and 4 belong to
    // the two references and the attribute on the cost reference's level.
    EXPECT_EQ(o.sink.weightsL, (std::vector<double>{1.2, 1.2, 1, 1, 1, 0.5}));
    EXPECT_EQ(o.sink.weightsH, (std::vector<double>{1.6, 1.2, 1, 1, 1, 0.8}));
    EXPECT_EQ(o.sink.refAttWR.numberOrZero(), 1);

    // The sink only logs an unload and destroys nothing, so the same page can go on to show its
    // close box and its Back button.
    Page c(d6());
    click(c.page.cmdCancel);
    EXPECT_EQ(c.sink.events, std::vector<std::string>{"UnloadTolvane(7, False)"});
    c.sink.events.clear();
    c.page.close();
    EXPECT_EQ(c.sink.events, std::vector<std::string>{"UnloadTolvane(7, False)"}) << "the close box is Cancel";
    click(c.page.cmdBack);
    EXPECT_EQ(c.sink.events.back(), "UnloadDirectB");
}

// Records the three open judgements unchanged and then takes them back. The entries 2, 3 and 4 of
// Judged stay true after the restart, since they never depended on an answer of the user.
TEST(DirectB, RestartAllReturnsToTheStartingRatios)
{
    Page o(d6());
    frmDirectB& p = o.page;
    // Written straight into the shared data, as this test never opens the references' pair. The
    // value differs from the starting ratio 1, so a restart that touched it would be noticed.
    o.d->RefAttWR = Variant(2.0);
    click(p.cmdEnter);
    pick(p.imgcmbTargetAtt, 2);
    click(p.cmdEnter);
    pick(p.imgcmbTargetAtt, 6);
    click(p.cmdEnter);
    ASSERT_TRUE(p.cmdFinish->isEnabled());
    click(p.cmdReStart);
    EXPECT_EQ(o.d->Judged, (std::vector<bool>{false, false, true, true, true, false}));
    EXPECT_EQ(o.d->Weights(0).numberOrZero(), 1.2);
    EXPECT_EQ(o.d->Weights(5).numberOrZero(), 0.8);
    EXPECT_EQ(o.d->RefAttWR.numberOrZero(), 2) << "the references' ratio stays";
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(4), QStringLiteral(" \u00A4 Attribute 4"));
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(1), "Attribute 1");
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    EXPECT_FALSE(p.cmdReStart->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled()) << "the starting ratios are no judgement to send";
    // The Enter key in a box still checks and places, the focus left in the box.
    type(p.txtWRUpper, "1.5");
    EXPECT_TRUE(p.txtWRUpper->hasFocus());
    EXPECT_EQ(p.txtWRUpper->text(), "1.50");
}

// A ratio of 40 belongs at x = 176.4 / 40 = 4.41, even nearer to the left edge than the drag to x
// = 5 that is turned down in an earlier test. A stored ratio is accepted there all the same: the
// lamp is green, and Enter records exactly 40.
TEST(DirectB, AStoredRatioBeyondTheChartIsShownAndRecordedAsItsOwn)
{
    // The three lists follow the field order of Stored, which is Weights, WeightsH, WeightsL, so
    // the upper bounds stand before the lower ones.
    deatest::Stored stored{QStringLiteral("DEA_DIRECT"), Variant(std::int16_t{2}), Variant(std::int16_t{4}),
                           Variant(1.5), {40, 1.2, 1, 1, 1, 0.7}, {40, 1.3, 1, 1, 1, 0.8}, {40, 1.1, 1, 1, 1, 0.6}};
    Page o(d6(stored));
    frmDirectB& p = o.page;
    EXPECT_FLOAT_EQ(p.HandleCentre[0].x, 4.41f);
    EXPECT_FLOAT_EQ(p.HandleCentre[0].y, 75.6f);
    EXPECT_EQ(p.txtWRLower->text(), "40.00");
    EXPECT_EQ(p.txtWRUpper->text(), "40.00");
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), Green);
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    click(p.cmdEnter);
    EXPECT_EQ(o.d->WeightsL(0).numberOrZero(), 40);
    EXPECT_EQ(o.d->WeightsH(0).numberOrZero(), 40);

    // A stored trade-off judgement is resumed the same way.
    deatest::Stored tradeOffs = stored;
    tradeOffs.VJType = QStringLiteral("DEA_TRADEOFFS");
    Page resumed(d6(tradeOffs));
    EXPECT_FLOAT_EQ(resumed.page.HandleCentre[0].x, 4.41f);
    EXPECT_EQ(resumed.page.txtWRLower->text(), "40.00");
    EXPECT_TRUE(resumed.page.cmdNext->isEnabled());
    EXPECT_TRUE(resumed.page.cmdFinish->isEnabled());

    // Changed orders put the starting ratios back: nothing to finish with yet.
    deatest::Stored old = stored;
    auto changed = d6(old);
    // d6() has already resumed the stored judgement by now. The flag works only through another
    // SetStartingRatios, and that has to happen before the page is built on the data.
    changed->OrdersChanged = true;
    SetStartingRatios(*changed);
    Page fresh(changed);
    EXPECT_FALSE(fresh.page.cmdNext->isEnabled());
    EXPECT_FALSE(fresh.page.cmdFinish->isEnabled());
}

TEST(DirectB, OrderPanelsStackTheLevels)
{
    Page o(d6());
    frmDirectB& p = o.page;
    struct Row {
        const OrderPanel* panel;
        int level;
        double top, height;
    };
    const Row rows[]{{&p.B, 0, 120, 455}, {&p.B, 1, 695, 455}, {&p.B, 2, 1270, 455}, {&p.C, 0, 120, 455}, {&p.C, 1, 695, 770}};
    for (const Row& r : rows) {
        const platform::PictureBox* row = r.panel->picO[r.level];
        ASSERT_NE(row, nullptr);
        // The widgets stand on whole pixels of 15 twips.
        EXPECT_NEAR(platform::controlTop(*row), r.top, 7.5);
        EXPECT_NEAR(platform::controlHeight(*row), r.height, 7.5);
        EXPECT_EQ(r.panel->lblOID[r.level]->caption(), QString::number(r.level + 1));
    }
    // Cost buttons in attribute order: 1, 3, 4.
    EXPECT_EQ(platform::controlTag(*p.C.cmdAttButtons[1]), "C3");
    // The first button of a level stands 60 below the top of its row, so 695 + 60 = 755, and the
    // next one on the same level stands 315 lower at 1070.
    EXPECT_NEAR(platform::controlTop(*p.C.cmdAttButtons[1]), 755, 7.5);
    EXPECT_NEAR(platform::controlTop(*p.C.cmdAttButtons[2]), 1070, 7.5);
    EXPECT_NEAR(platform::controlLeft(*p.C.cmdAttButtons[2]), 720, 7.5);
    EXPECT_NEAR(platform::controlLeft(*p.B.cmdAttButtons[2]), 770, 7.5);
    EXPECT_EQ(p.B.cmdAttButtons[2]->text(), "Attribute 6");
    EXPECT_FALSE(p.B.vsrO->isVisible());
    EXPECT_EQ(p.B.vsrO->max(), 32000);
    EXPECT_EQ(p.B.vsrO->largeChange(), 500);

    // Five levels of one attribute end at 2875, inside the 4500 frame; twelve need the bar.
    for (const int n : {5, 12}) {
        SCOPED_TRACE(n);
        // All n benefit attributes get a level of their own with attribute 0 as the reference. The
        // one cost attribute at index n is there so that the cost group has a reference too.
        std::vector<QString> orientations(static_cast<std::size_t>(n), QStringLiteral("0"));
        orientations.push_back(QStringLiteral("1"));
        auto d = std::make_shared<TlvMainData>();
        d->records = deatest::decision(orientations);
        d->DecisionRead = true;
        // ImportanceOrder is written by index below and so needs its n + 1 elements by then.
        // Nothing later in this test gives it a size.
        ResetJudgements(*d);
        for (int i = 0; i < n; ++i)
            d->ImportanceOrder[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
        d->ImportanceOrder[static_cast<std::size_t>(n)] = 1;
        d->BLevelNum = static_cast<std::int16_t>(n);
        d->CLevelNum = 1;
        d->BRefAttID = 0;
        d->CRefAttID = static_cast<std::int16_t>(n);
        CalcIniWeightRatios(*d);
        Page levels(d);
        const platform::PictureBox* last = levels.page.B.picO[n - 1];
        ASSERT_NE(last, nullptr);
        if (n == 5) {
            // Top and height are each rounded to whole pixels, so their sum may be off by twice
            // the usual 7.5.
            EXPECT_NEAR(platform::controlTop(*last) + platform::controlHeight(*last), 2875, 15);
        }
        // With twelve levels the last row would end at 120 + 11 * 575 + 455 = 6900, well past the
        // frame's 4500.
        EXPECT_EQ(levels.page.B.vsrO->isVisible(), n == 12);
    }
}


TEST(DirectB, WithNothingToJudgeThePageShowsTheReferencePair)
{
    auto d = d6();
    d->ImportanceOrder.assign(6, 1);
    d->BLevelNum = 1;
    d->CLevelNum = 1;
    // d6() worked out its ratios from the old levels, so they have to be calculated again once the
    // orders have changed.
    CalcIniWeightRatios(*d);
    Page o(d);
    frmDirectB& p = o.page;
    // With no target left to choose, the page opens on the references themselves, attribute 4
    // against attribute 2, and the list shows item 5 for attribute 4.
    EXPECT_EQ(p.TargetAttID, 4);
    EXPECT_EQ(p.PairRefAttID, 2);
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 5);
    expectCentres(p, {126, 126}, {126, 126});
    EXPECT_TRUE(p.cmdNext->isEnabled()) << "every attribute shares its reference's level";
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    EXPECT_TRUE(p.C.picOrderFrame->isVisible());
}

// The cases run one after another on the same page, each starting from the selection the last one
// left. The refused case expects attribute 5 only because the case before it picked that
// attribute, so the rows can't be reordered freely.
TEST(DirectB, PicturesMarksAndRangesFollowTheChosenPair)
{
    auto d = d6();
    for (int j = 0; j < 6; ++j)
        d->records.DocAttributes.AttDefinition[j] = QStringLiteral("Definition %1").arg(j + 1);
    Page o(d);
    frmDirectB& p = o.page;
    // QImage compares contents. Both sides are brought to one format first, so that two equal
    // pictures stored differently still count as the same.
    const auto same = [](const QPixmap& a, const QPixmap& b) {
        return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // As the cases use them, mark 0 is a benefit target, 1 the benefit reference, 2 a cost target
    // and 3 the cost reference. In the references' pair attribute 4 is the target but keeps mark
    // 3.
    const std::array<QPixmap, 4> marks = common::AttributeMarks();
    struct Case {
        int picked; // the item picked in the opened list, 0 for the page as loaded
        bool refused;
        std::array<const char*, 6> pictures; // of items 1 to 6
        int target, reference;
        int targetMark, referenceMark;
        std::array<const char*, 4> ranges; // target low and high, reference low and high
    };
    // A picture name without a digit is an attribute not chosen, the ending 1 is the chosen target
    // and the ending 2 a reference. The ranges come from the fixture's 10 j to 10 j + 5, so
    // attribute 5 reads 50 and 55. Only the references' pair turns one round: the benefit
    // reference then reads 25 to 20, against the cost target's 40 to 45.
    const Case cases[]{
        {0, false, {"Smiling1", "Crying", "Smiling2", "Crying", "Crying2", "Smiling"}, 0, 2, 0, 1, {"0", "5", "20", "25"}},
        {2, false, {"Smiling", "Crying1", "Smiling2", "Crying", "Crying2", "Smiling"}, 1, 4, 2, 3, {"10", "15", "40", "45"}},
        {6, false, {"Smiling", "Crying", "Smiling2", "Crying", "Crying2", "Smiling1"}, 5, 2, 0, 1, {"50", "55", "20", "25"}},
        // Attribute 3 on its reference's level: the chosen item and its picture stay.
        {4, true, {"Smiling", "Crying", "Smiling2", "Crying", "Crying2", "Smiling1"}, 5, 2, 0, 1, {"50", "55", "20", "25"}},
        // Either reference gives the references' pair; a reference's picture is the same chosen or not.
        {3, false, {"Smiling", "Crying", "Smiling2", "Crying", "Crying2", "Smiling"}, 4, 2, 3, 1, {"40", "45", "25", "20"}},
        {5, false, {"Smiling", "Crying", "Smiling2", "Crying", "Crying2", "Smiling"}, 4, 2, 3, 1, {"40", "45", "25", "20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        const std::size_t shown = o.ui.messages().size();
        if (c.refused)
            o.ui.answerMessage(platform::vbOK);
        if (c.picked > 0)
            pick(p.imgcmbTargetAtt, c.picked);
        EXPECT_EQ(o.ui.messages().size(), shown + (c.refused ? 1u : 0u));
        for (int item = 1; item <= 6; ++item)
            EXPECT_TRUE(same(p.imgcmbTargetAtt->itemIcon(item - 1).pixmap(18, 18),
                             p.ImageList1.image(QString::fromLatin1(c.pictures[static_cast<std::size_t>(item - 1)]))))
                << "item " << item << " " << c.pictures[static_cast<std::size_t>(item - 1)];
        ASSERT_EQ(p.TargetAttID, c.target);
        ASSERT_EQ(p.PairRefAttID, c.reference);
        EXPECT_TRUE(same(p.imgTargetAtt->pixmap(), marks[static_cast<std::size_t>(c.targetMark)]));
        EXPECT_TRUE(same(p.imgRefAtt->pixmap(), marks[static_cast<std::size_t>(c.referenceMark)]));
        EXPECT_EQ(p.imgTargetAtt->toolTip(), QStringLiteral("Definition %1").arg(c.target + 1));
        EXPECT_EQ(p.imgRefAtt->toolTip(), QStringLiteral("Definition %1").arg(c.reference + 1));
        EXPECT_EQ(p.lblChartTarAtt->caption(), QStringLiteral("Attribute %1").arg(c.target + 1));
        EXPECT_EQ(p.lblTargetAtt->caption(), QStringLiteral("Attribute %1").arg(c.target + 1));
        EXPECT_EQ(p.lblRefAtt->caption(), QStringLiteral("Attribute %1").arg(c.reference + 1));
        const QStringList ranges{p.lblTarRangeLow->caption(), p.lblTarRangeHigh->caption(), p.lblRefRangeLow->caption(),
                                 p.lblRefRangeHigh->caption()};
        EXPECT_EQ(ranges, (QStringList{c.ranges[0], c.ranges[1], c.ranges[2], c.ranges[3]}));
    }
}

TEST(DirectB, TheOrderAndRangeTabsAndHelp)
{
    Page o(d6());
    frmDirectB& p = o.page;
    // The frames lie on top of each other, so isVisible wouldn't tell which one the user sees.
    // childAt gives the topmost child at the point, which may be a control inside the frame, hence
    // the test for an ancestor. The centre of the benefit frame serves as the point for all three
    // frames.
    const auto inFront = [&p](QWidget* w) {
        const QWidget* at = p.picPanel[0]->childAt(p.B.picOrderFrame->geometry().center());
        return at == w || w->isAncestorOf(at);
    };
    clickTab(p.tsTab, 2);
    EXPECT_TRUE(inFront(p.framePerfRange));
    clickTab(p.tsTab, 1);
    EXPECT_TRUE(inFront(p.B.picOrderFrame)) << "the benefit target's panel";
    pick(p.imgcmbTargetAtt, 2);
    EXPECT_TRUE(inFront(p.C.picOrderFrame)) << "a cost target brings its group's panel";
    clickTab(p.tsTab, 2);
    EXPECT_TRUE(inFront(p.framePerfRange));
    pick(p.imgcmbTargetAtt, 1);
    EXPECT_EQ(p.tsTab->selectedItem(), 1) << "a new target shows the order again";
    EXPECT_TRUE(inFront(p.B.picOrderFrame));

    o.ui.answerMessage(platform::vbOK);
    click(p.cmdHelp);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    // The path begins with the OrvexDir that d6() puts into the shared data, so the two texts have
    // to be changed together.
    EXPECT_TRUE(o.ui.messages()[0].text.contains(QStringLiteral("/opt/orvex/Orvex.HLP"))) << o.ui.messages()[0].text.toStdString();
    EXPECT_TRUE(o.ui.messages()[0].text.contains(QStringLiteral("4005025")));
    EXPECT_TRUE(o.sink.events.empty()) << "the page stays";
    EXPECT_TRUE(p.isVisible());
}

TEST(DirectB, TheConeFollowsTheDragAndAnInconsistentIntervalBlinksOrange)
{
    Page o(d6());
    frmDirectB& p = o.page;
    // Inside the triangle of (0, 250), P(1.2) = (147, 75.6) and (130, 70), outside the line of P(1.2) alone.
    const QPoint inside(92, 132);
    const QColor cone(255, 224, 192);
    // At x = 92 the line from (0, 250) to P(1.2) passes y = 141 and the line to (130, 70) passes y
    // = 123. The pixel at y = 132 lies between them and is filled only once the handles have moved
    // apart.
    EXPECT_NE(QColor(p.picTradeOffsRange->image().pixel(inside)), cone);
    {
        Drag drag(p.picHandle[1]);
        drag.moveTo(p.picTradeOffsRange, QPoint(130, 70));
        EXPECT_EQ(QColor(p.picTradeOffsRange->image().pixel(inside)), cone) << "filled at the first step";
        drag.dropOn(p.picTradeOffsRange, QPoint(130, 70));
    }
    EXPECT_EQ(p.AlarmState, 2);
    EXPECT_TRUE(p.cmdEnter->isEnabled());

    // Attribute 0 is more important than its reference: a ratio below 1 is against the order.
    dragHandle(p, 0, QPoint(200, 200));
    // The place stands for 52 / 200 = 0.26. Unlike the warning at the chart's edge, this state
    // still puts the ratio into the box, and only Enter is closed. The timer runs at 100 here and
    // at 300 for the edge.
    EXPECT_EQ(p.AlarmState, 3);
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_EQ(p.Timer1->interval(), 100);
    EXPECT_EQ(p.txtWRLower->text(), "0.26");
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[2]->fillColor(), platform::RGB(255, 128, 0), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[2]->fillColor(), platform::RGB(255, 255, 255), 1000);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), Grey);
    EXPECT_EQ(p.shpAlarm[1]->fillColor(), Grey);

    // A new pair shows the green lamp with the timer stopped.
    pick(p.imgcmbTargetAtt, 2);
    // The blinking belonged to the pair left behind. An interval of 0 stops the timer, so no later
    // tick can colour the lamps of the new pair.
    EXPECT_EQ(p.Timer1->interval(), 0);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), Green);
    EXPECT_EQ(p.shpAlarm[2]->fillColor(), Grey);
}
