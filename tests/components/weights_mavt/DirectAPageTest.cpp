// The direct page's steps driven as a user drives them: attribute buttons dragged onto positions with the
// mouse through the controls layer's drag, reference buttons clicked, targets picked in the opened list,
// handles dragged on the chart, ratios typed and confirmed with the Enter key, the lamps watched blinking
// by their timer, and the numbers Finish stores. Refusals go to a scripted responder.
#include "TlvFixture.h"

#include <MouseDrag.h>
#include <RatioBoxFocus.h>
#include <widgets/OrderDrawing.h>
#include <frmDirectA.h>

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
#include <platform/core/Units.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/RecordingCanvas.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using platform::Variant;

namespace {

// Stands in for the page's owner. It keeps the messages and the arrays handed over by Finish and
// ignores the navigation events. RefAttID starts at -1, so a reference of 0 can be told from an
// export that never came.
struct Sink : TlvPageEvents {
    QStringList messages;
    std::vector<VariantArray> exported; // W, WH, WL
    QString VJType;
    std::int16_t RefAttID = -1;
    void ShowTlvDirect() override {}
    void ShowTlvTradeOffsA() override {}
    void ShowTlvSelMethod() override {}
    void UnloadDirectA() override {}
    void UnloadTolvane(std::int16_t, bool) override {}
    void ExportDirectAW(const QString& type, std::int16_t ref, VariantArray& W, VariantArray& WH, VariantArray& WL) override
    {
        VJType = type;
        RefAttID = ref;
        exported = {W, WH, WL};
    }
    void ExportTradeOffsW(const QString&, VariantArray&, VariantArray&, VariantArray&) override {}
    void SendMasseges(const QString& Msg) override { messages << Msg; }
};

// Attributes named "Attribute 1", ...; `costs` are cost-oriented.
std::shared_ptr<TlvMainData> decision(int attNum, std::vector<int> costs = {})
{
    // Attribute numbers in `costs` count from 0, so decision(3, {1}) makes the one named
    // "Attribute 2" cost-oriented.
    auto d = std::make_shared<TlvMainData>();
    d->OrvexDir = QStringLiteral("/opt/orvex");
    d->records = tlvtest::decision(attNum);
    for (const int c : costs)
        d->records.DocAttributes.AttProperty[c] = QStringLiteral("1");
    d->DecisionRead = true;
    return d;
}

// Holds one open page with all it talks to. Members are built in declaration order: the scripted
// responder is installed before the page exists, and `d` takes its share of the data before the
// pointer is moved into the page. Moving `d` below `page` would leave it null.
struct Page {
    explicit Page(std::shared_ptr<TlvMainData> data, platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : ui(mode), scope(ui), d(data), page(std::move(data)), connection(page.Advise(sink))
    {
        page.showModeless();
        page.activateWindow();
        // Key presses and focus checks need an active window. The non-fatal form is used because a
        // constructor cannot contain the fatal one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // Disconnecting in the destructor body comes before any member is destroyed, so the page
    // cannot send events while it is being torn down.
    ~Page() { connection.disconnect(); }
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope;
    Sink sink;
    std::shared_ptr<TlvMainData> d;
    frmDirectA page;
    platform::EventConnection connection;
};

using orvex::test::centre;
using orvex::test::Drag;
using orvex::test::dragTo;

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(w)); }

// Orders the attributes with the mouse: attribute i onto position positions[i], adding positions first.
void order(frmDirectA& p, const std::vector<int>& positions)
{
    // Positions count from 1 and must not exceed the number of attributes: Add is disabled once
    // there are as many positions as attributes, and the inner loop would then never end. A page
    // starts with two positions, so {1, 2, 1, 3} clicks Add once, for the last attribute.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        while (p.Order->OrderPosNum < positions[i])
            click(p.cmdAdd);
        // rowOf translates a position into the index of its row control. The two differ after an
        // insert, when a new control with a high index can show position 1.
        dragTo((*p.cmdAttA)[static_cast<int>(i)], (*p.picOrder)[p.Order->rowOf(positions[i])]);
    }
}

// Picks item `index` (1-based) in the opened list with the mouse.
void pick(platform::ImageCombo* combo, int index)
{
    // The combo counts items from 1 and its view counts rows from 0, hence the index - 1. The
    // waits before the click and after it make sure that the list can take the mouse and has
    // closed before the test reads the result.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect r = view->visualRect(view->model()->index(index - 1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}

// Types into a box and confirms it with the Enter key.
void type(platform::TextBox* box, const QString& text)
{
    // Selecting everything first makes the keys replace the old ratio instead of adding to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Positions are in twips, 15 to a pixel. The tolerance of 7.5 used with this is half a pixel, the
// most that rounding to whole pixels can shift a control.
double twipsOff(const QWidget& w, double expected) { return std::abs(platform::controlTop(w) - expected); }

// Coordinates are in the picture's own scale: the order rows are sampled in twips, the ratio chart
// in pixels.
platform::OleColor pixel(platform::PictureBox& picture, double x, double y) { return static_cast<platform::OleColor>(picture.point(x, y)); }

} // namespace

TEST(DirectAOrdering, AttributePanelAndFirstPositions)
{
    Page three(decision(3, {1}));
    frmDirectA& p = three.page;
    EXPECT_FALSE(p.vsrAtt->isVisibleTo(&p));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Rows are 345 twips apart from a first top of 60, so the third button is expected at 750.
        EXPECT_LE(twipsOff(*(*p.cmdAttA)[i], 60 + 345 * i), 7.5);
        EXPECT_EQ(platform::controlTop(*(*p.optAttInfo)[i]), platform::controlTop(*(*p.cmdAttA)[i]));
        EXPECT_EQ(platform::controlTop(*(*p.lblAttName)[i]), platform::controlTop(*(*p.cmdAttA)[i]));
        EXPECT_EQ(platform::controlTag(*(*p.cmdAttA)[i]), QStringLiteral("A%1").arg(i));
    }
    EXPECT_EQ(platform::controlBackColor(*(*p.cmdAttA)[0]), platform::RGB(255, 192, 192));
    EXPECT_EQ(platform::controlBackColor(*(*p.cmdAttA)[1]), platform::RGB(192, 192, 255));
    EXPECT_EQ((*p.lblOrderID)[0]->caption(), "1");
    EXPECT_EQ((*p.lblOrderID)[1]->caption(), "2");
    // An empty or single-button row takes 575 twips, so the second one starts at 120 + 575 = 695.
    EXPECT_LE(twipsOff(*(*p.picOrder)[1], 695), 7.5);
    EXPECT_EQ(p.Order->CurOrderPos, 1);
    EXPECT_FALSE(p.vsrOrder->isVisibleTo(&p));
    EXPECT_EQ(p.vsrOrder->max(), 5120);
    EXPECT_EQ(p.vsrAtt->max(), 9295);
    // The sample lies on the top edge of the box, which runs at y 110 from x 110 to 3995, as the
    // recorded drawing below confirms.
    EXPECT_EQ(pixel(*p.picOrderCon, 2000, 110), platform::RGB(0, 0, 255)) << "the current position's box";
    EXPECT_TRUE(p.cmdAdd->isEnabled());
    // The box itself, as drawn.
    platform::RecordingCanvas canvas;
    common::DrawCurrentPositionBox(canvas, 120, 120, 315, 3555, 455);
    // The call count is asserted before the first entry is read, since indexing an empty list
    // would be undefined. The corners fit the arguments: 120 - 10 = 110, 120 + 315 + 3555 + 5 =
    // 3995 and 120 + 455 + 5 = 580.
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].kind, platform::CanvasCall::Kind::Box);
    EXPECT_EQ(canvas.calls()[0].from, QPointF(110, 110));
    EXPECT_EQ(canvas.calls()[0].to, QPointF(3995, 580));
    EXPECT_EQ(canvas.calls()[0].drawWidth, 2);

}

TEST(DirectAOrdering, PanelAndLimitsBySizeOfTheDecision)
{
    {
        Page seven(decision(7));
        EXPECT_TRUE(seven.page.vsrAtt->isVisibleTo(&seven.page));
    }
    {
        // Two attributes already have the two positions a page starts with, so there is nothing
        // left to add or insert.
        Page two(decision(2));
        EXPECT_FALSE(two.page.cmdAdd->isEnabled());
        EXPECT_FALSE(two.page.cmdInsert->isEnabled());
    }
    {
        // Every row of many attributes can be scrolled to.
        Page many(decision(31));
        // For 31 attributes the range is 10785. The last button starts at 345 * 30 + 60 = 10410
        // and is 315 high, so the panel must reach at least 10725.
        EXPECT_EQ(many.page.vsrAtt->max(), 345 * 31 + 90);
        EXPECT_GE(platform::controlHeight(*many.page.picAttPanel), 345 * 30 + 60 + 315);
    }
}

TEST(DirectAOrdering, DraggingAttributesOntoPositionsWithTheMouse)
{
    Page o(decision(3, {1}));
    frmDirectA& p = o.page;
    platform::PictureBox* row1 = (*p.picOrder)[0];

    dragTo((*p.cmdAttA)[2], row1);
    // Order buttons are numbered by when they were placed, not by attribute: index 0 belongs to
    // the third attribute, and only its tag "B2" says so. Later in this test index 1 is the first
    // attribute and index 2 the second.
    platform::CommandButton* b0 = (*p.cmdAttB)[0];
    EXPECT_TRUE(b0->isVisibleTo(&p));
    EXPECT_EQ(b0->text(), "Attribute 3");
    EXPECT_EQ(platform::controlTag(*b0), "B2");
    EXPECT_LE(twipsOff(*b0, 180), 7.5);
    EXPECT_NEAR(platform::controlLeft(*b0), 620, 7.5);
    EXPECT_EQ(platform::controlBackColor(*b0), platform::RGB(255, 192, 192));
    EXPECT_FALSE((*p.cmdAttA)[2]->isVisibleTo(&p));
    EXPECT_TRUE((*p.lblAttName)[2]->isVisibleTo(&p)) << "the grey name shows in its place";
    EXPECT_FALSE(p.cmdNext->isEnabled());

    dragTo((*p.cmdAttA)[0], row1);
    EXPECT_TRUE(p.cmdAttB->isLoaded(1));
    EXPECT_NEAR(platform::controlHeight(*row1), 790, 7.5);
    // A second button makes the row 315 taller, which pushes the next row from 695 to 1010.
    EXPECT_LE(twipsOff(*(*p.picOrder)[1], 1010), 7.5);

    // Attribute 2 held over the row of two: the red marker below them; gone when the pointer leaves.
    {
        // The marker lies just under the two buttons, at 60 + 2 * 315 = 690 in the row. The
        // samples at its two ends check its length and thickness.
        Drag drag((*p.cmdAttA)[1]);
        drag.moveTo(row1, QPoint(230, 10)); // right of the buttons it holds
        EXPECT_EQ(pixel(*row1, 1500, 690), platform::RGB(255, 0, 0));
        EXPECT_EQ(pixel(*row1, 100, 675), platform::RGB(255, 0, 0));
        EXPECT_EQ(pixel(*row1, 3455, 705), platform::RGB(255, 0, 0));
        drag.moveTo(p.picAttPanel, QPoint(225, 100));
        EXPECT_NE(pixel(*row1, 1500, 690), platform::RGB(255, 0, 0));
        EXPECT_EQ(p.labAttName->caption(), "Attribute 2") << "the panel shows the dragged attribute";
        drag.dropOn(p.picAttPanel, QPoint(225, 100));
    }
    // Position 0 stands for an attribute that has not been placed.
    EXPECT_EQ(p.Order->AttOrderPos[1], 0) << "nothing dropped on the panel";
    // An order button over a button of its own position: no marker, and its drop changes nothing.
    {
        // A drop on a button of the same position must be harmless, so both the stored positions
        // and the button's top are checked afterwards.
        Drag drag(b0);
        drag.moveTo((*p.cmdAttB)[1]);
        EXPECT_NE(pixel(*row1, 1500, 690), platform::RGB(255, 0, 0));
        drag.dropOn((*p.cmdAttB)[1]);
    }
    EXPECT_EQ(p.Order->AttOrderPos, (std::vector<std::int16_t>{1, 0, 1}));
    EXPECT_LE(twipsOff(*b0, 180), 7.5);

    dragTo((*p.cmdAttA)[1], (*p.picOrder)[1]);
    EXPECT_TRUE(p.cmdNext->isEnabled()) << "the last attribute is placed";
    // Moving the order button of attribute 3 onto position 2's button: position 1 keeps attribute 1.
    dragTo(b0, (*p.cmdAttB)[2]);
    // The dragged button b0 belongs to attribute index 2, which moves from position 1 to 2. The
    // target was a button, not the row, so a drop on a button counts for the position that holds
    // it.
    EXPECT_EQ(p.Order->AttOrderPos, (std::vector<std::int16_t>{1, 2, 2}));
    EXPECT_LE(twipsOff(*(*p.cmdAttB)[1], 180), 7.5) << "restacked from the row's top";
    EXPECT_EQ(p.Order->CurOrderPos, 2);

    // A name label's click shows the attribute; the frame's caption stays.
    click((*p.lblAttName)[1]);
    // The panel follows the clicked name, while the frame title below still names the first
    // attribute.
    EXPECT_EQ(p.labAttName->caption(), "Attribute 2");
    EXPECT_EQ(p.labAttProperty->caption(), "Cost-oriented");
    EXPECT_TRUE((*p.optAttInfo)[1]->value());
    EXPECT_EQ(p.frameAttInfo->title(), "Attribute 1's information");
}

TEST(DirectAOrdering, AddInsertAndTheColumnsScrollRange)
{
    // Two positions to start with and two clicks on Add make four, and the insert makes the fifth
    // and last.
    Page five(decision(5));
    frmDirectA& p = five.page;
    click(p.cmdAdd);
    EXPECT_EQ((*p.lblOrderID)[2]->caption(), "3");
    EXPECT_LE(twipsOff(*(*p.picOrder)[2], 1270), 7.5);
    EXPECT_EQ(p.Order->CurOrderPos, 3);
    click(p.cmdAdd);
    EXPECT_TRUE(p.cmdAdd->isEnabled());
    dragTo((*p.cmdAttA)[0], (*p.picOrder)[0]);
    // Clicking the number makes position 1 the current one, and the insert puts the new position
    // in front of the current one.
    click((*p.lblOrderID)[0]);
    click(p.cmdInsert);
    EXPECT_FALSE(p.cmdAdd->isEnabled()) << "five positions for five attributes";
    EXPECT_FALSE(p.cmdInsert->isEnabled());
    // The new row gets the next free control, index 4, and takes number 1 at the top. The older
    // controls keep their index and are renumbered, so the first attribute moves to position 2 and
    // its button goes down by 575.
    EXPECT_EQ((*p.lblOrderID)[4]->caption(), "1");
    EXPECT_LE(twipsOff(*(*p.picOrder)[4], 120), 7.5);
    EXPECT_EQ((*p.lblOrderID)[0]->caption(), "2");
    EXPECT_LE(twipsOff(*(*p.picOrder)[0], 120 + 575), 7.5);
    EXPECT_EQ(p.Order->AttOrderPos[0], 2);
    EXPECT_LE(twipsOff(*(*p.cmdAttB)[0], 180 + 575), 7.5);

}

TEST(DirectAOrdering, TheColumnGrowsWithItsScrollRange)
{
    Page ten(decision(10));
    // With ten attributes the added row makes the column taller, and the bar's maximum must be the
    // new height, or the lowest rows could not be reached.
    click(ten.page.cmdAdd);
    EXPECT_NEAR(platform::controlHeight(*ten.page.picOrderCon), 7790, 7.5);
    EXPECT_EQ(ten.page.vsrOrder->max(), 7790) << "the range follows the column";
}

TEST(DirectAOrdering, AStoredOrderIsRebuilt)
{
    // Middles 0.3, 0.2, 0.1 on three levels, or one level for all.
    auto data = decision(3);
    data->records.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    data->records.DocWeights.RefAttID() = Variant(std::int16_t{0});
    // Equal weights leave no attribute above another, so all three belong on one level. The data
    // is filled before the page is built because the page rebuilds the order when it opens.
    for (int i = 0; i < 3; ++i) {
        data->records.DocWeights.Weights[i] = data->records.DocWeights.WeightsL[i] =
            data->records.DocWeights.WeightsH[i] = 1.0 / 3;
    }
    Page single(data);
    EXPECT_EQ(single.page.Order->OrderPosNum, 1);
    EXPECT_TRUE((*single.page.picOrder)[0]->isVisibleTo(&single.page));
    EXPECT_FALSE((*single.page.picOrder)[1]->isVisibleTo(&single.page)) << "one level shows one row";
    // Three buttons of 315 plus 140 for the margins make the row 1085 high.
    EXPECT_NEAR(platform::controlHeight(*(*single.page.picOrder)[0]), 3 * 315 + 140, 7.5);
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(twipsOff(*(*single.page.cmdAttB)[i], 180 + 315 * i), 7.5);
    EXPECT_TRUE(single.page.cmdNext->isEnabled());
}

TEST(DirectAReference, FinalOrderReferenceAndItsBlinkingMarker)
{
    auto data = decision(4);
    // The blanks around the name check that the reference label shows it untrimmed.
    data->records.DocAttributes.AttName[3] = QStringLiteral("  Noise  ");
    Page o(data);
    frmDirectA& p = o.page;
    order(p, {1, 2, 1, 3});
    click(p.cmdNext);
    EXPECT_EQ(data->ImportanceOrder, (std::vector<std::int16_t>{1, 2, 1, 3}));
    EXPECT_LE(twipsOff(*(*p.picO)[1], 1010), 7.5);
    // These buttons are indexed by attribute, unlike the order buttons. Attribute 2 is the second
    // one on level 1, at 180 + 315 = 495.
    EXPECT_LE(twipsOff(*(*p.cmdAttButtons)[2], 495), 7.5);
    EXPECT_EQ((*p.lblOID)[2]->caption(), "3");

    click((*p.cmdAttButtons)[3]);
    EXPECT_EQ(p.lblRefAtt->caption(), "  Noise  ");
    EXPECT_EQ(data->RefAttID, 3);
    EXPECT_EQ(platform::controlLeft(*p.picIndicator), 3960);
    // The chosen button sits 60 below its row's top of 1585, which gives 1645, and the marker is
    // 80 lower.
    EXPECT_LE(twipsOff(*p.picIndicator, 1645 + 80), 7.5) << "beside the button's middle";
    // The marker blinks by its timer, red and blue every 300 ms.
    EXPECT_EQ(p.Timer1->interval(), 300);
    // Waiting for one colour and then the other proves that the timer really alternates them,
    // whichever it shows first.
    QTRY_COMPARE_WITH_TIMEOUT(p.picIndicator->backColor(), platform::RGB(255, 0, 0), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(p.picIndicator->backColor(), platform::RGB(0, 0, 255), 1000);

    // Reference on the last level: everyone else 1.2.
    click(p.cmdNext);
    // The reference is alone on its level, so it is the only one judged. The others rank above it
    // and start at 1.2.
    EXPECT_EQ(data->Judged, (std::vector<bool>{false, false, false, true}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data->WeightsH(i).numberOrZero(), 1.2);
    // Back and a reference on level 1: its peer 1.0 and judged, the others 0.8.
    click(p.cmdBack);
    click((*p.cmdAttButtons)[0]);
    click(p.cmdNext);
    // The new reference replaces the earlier judgements: attribute 3 loses its flag, and attribute
    // 2 is judged because it shares level 1.
    EXPECT_EQ(data->Judged, (std::vector<bool>{true, false, true, false}));
    const std::vector<double> expected{1, 0.8, 1, 0.8};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(data->Weights(i).numberOrZero(), expected[i]);
}

TEST(DirectAReference, OrderGroupListOfTheRatioStep)
{
    Page o(decision(4));
    frmDirectA& p = o.page;
    order(p, {1, 2, 1, 3});
    click(p.cmdNext);
    click((*p.cmdAttButtons)[1]);
    click(p.cmdNext);
    // Row tops are listed by level and button tops by attribute. Level 1 holds attributes 0 and 2
    // at 180 and 495, so level 2 starts at 1010 and level 3 at 1010 + 575 = 1585.
    const std::vector<double> rowTops{120, 1010, 1585}, buttonTops{180, 1070, 495, 1645};
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(twipsOff(*(*p.picOrderGrp)[k], rowTops[k]), 7.5);
        EXPECT_EQ((*p.lblOrderGrp)[k]->caption(), QString::number(k + 1));
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(twipsOff(*(*p.cmdAttBtn)[i], buttonTops[i]), 7.5);
    EXPECT_NEAR(platform::controlHeight(*p.picOrderList), 4680, 7.5);
    EXPECT_TRUE(p.vscrbOrderList->isVisibleTo(&p));
    EXPECT_EQ(p.vscrbOrderList->max(), 4680);
    // The list is left scrolled so that the second visit can show that it returns to the top.
    p.vscrbOrderList->setValue(900);
    EXPECT_LE(twipsOff(*p.picOrderList, -900), 7.5);

    // A new order with two levels: no new buttons, the third row hidden, the list back at the top.
    click(p.cmdBack);
    click(p.cmdBack);
    // order() places the attributes in turn, so order button 3 is attribute 3 here. Moving it to
    // position 2 empties level 3.
    dragTo((*p.cmdAttB)[3], (*p.picOrder)[p.Order->rowOf(2)]);
    click(p.cmdNext);
    click(p.cmdNext);
    // The buttons of the first visit are used again. Attribute 3 now stands second on level 2, at
    // 1070 + 315 = 1385.
    EXPECT_EQ(p.cmdAttBtn->count(), 4);
    EXPECT_FALSE((*p.picOrderGrp)[2]->isVisibleTo(&p));
    EXPECT_LE(twipsOff(*(*p.cmdAttBtn)[3], 1385), 7.5);
    EXPECT_EQ(p.vscrbOrderList->value(), 0);
    EXPECT_LE(twipsOff(*p.picOrderList, 0), 7.5);
}

namespace {

// Three attributes (attribute 1 cost-oriented) ordered 2, 0, 1 on levels 1 to 3, reference attribute 0:
// the ratio step opens on target 1 at 0.8 with attribute 2 at 1.2.
struct RatioStep : Page {
    // The base opens the page first, and then the body walks through the steps with the mouse.
    // Attribute 1 ranks below the reference and starts at 0.8, attribute 2 ranks above it and
    // starts at 1.2.
    RatioStep() : Page(decision(3, {1}))
    {
        order(page, {2, 3, 1});
        click(page.cmdNext);
        click((*page.cmdAttButtons)[0]);
        click(page.cmdNext);
    }
    platform::PictureBox& chart() { return *page.picTradeOffsRange; }
    QPoint at(ChartPoint c) { return QPoint(static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))); }
};

} // namespace

TEST(DirectARatios, TargetListAndItsRefusals)
{
    RatioStep o;
    frmDirectA& p = o.page;
    platform::ImageCombo* list = p.imgcmbTargetAtt;
    // The reference is listed as well, although it can't be a target. Keys number the benefit and
    // cost attributes separately, so attribute 2 is "Benefit2" and not the third of its kind.
    ASSERT_EQ(list->itemCount(), 3);
    EXPECT_EQ(list->itemKey(1), "Benefit1");
    EXPECT_EQ(list->itemKey(2), "Cost1");
    EXPECT_EQ(list->itemKey(3), "Benefit2");
    // Attributes count from 0 and list items from 1, so target 1 is item 2.
    EXPECT_EQ(p.TargetAttID, 1);
    EXPECT_EQ(list->selectedItem(), 2);
    EXPECT_EQ(o.sink.messages.last(), " Indicate a value reference region on the two selected attributes.");
    // A cost target: best to worst on both lines.
    EXPECT_EQ(p.lblTarRangeLow->caption(), "100");
    EXPECT_EQ(p.lblTarRangeHigh->caption(), "0");
    EXPECT_EQ(p.lblRefRangeLow->caption(), "100");
    EXPECT_EQ(p.lblChartTarAtt->caption(), "Attribute 2");
    EXPECT_EQ(p.lblChartRefAtt->caption(), "Attribute 1");

    // The answer must be queued before the pick, because the message box opens while the pick is
    // still being handled.
    o.ui.answerMessage(platform::vbOK);
    pick(list, 1);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, "Please choose different attributes to make pairwise comparisons!");
    EXPECT_EQ(o.ui.messages()[0].title, "Orvex");
    EXPECT_EQ(o.ui.messages()[0].icon, platform::vbExclamation);
    EXPECT_EQ(o.ui.beeps(), 1);
    // The target is unchanged even though the list now shows the reference, so code that reads the
    // selection must not take it for the target.
    EXPECT_EQ(p.TargetAttID, 1);
    EXPECT_EQ(list->selectedItem(), 1) << "the list stays on the reference";

    pick(list, 3);
    EXPECT_EQ(p.TargetAttID, 2);
    EXPECT_EQ(p.lblTarRangeLow->caption(), "0");
    EXPECT_EQ(p.txtWRLower->text(), "1.20");
    EXPECT_TRUE(p.cmdEnter->isEnabled());
}

TEST(DirectARatios, PeersOfTheReferenceAreRefused)
{
    Page o(decision(3));
    frmDirectA& p = o.page;
    order(p, {1, 2, 1});
    click(p.cmdNext);
    click((*p.cmdAttButtons)[0]);
    click(p.cmdNext);
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(3), QStringLiteral(" \u00A4 Attribute 3")) << "judged with the reference";
    // Attribute 2 shares the reference's level and is judged from the start, so the step opens on
    // attribute 1, the only one left.
    EXPECT_EQ(p.TargetAttID, 1);
    o.ui.answerMessage(platform::vbOK);
    pick(p.imgcmbTargetAtt, 3);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text,
              "The selected attribute is in the same group with the reference attribute for the benefit-oriened ones. "
              "It is not necessary to make tradeoffs between them.");
    // This refusal returns the list to the current target, unlike picking the reference itself,
    // which leaves the list where it was clicked.
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 2) << "the previous target selected again";
    EXPECT_EQ(p.TargetAttID, 1);
}

TEST(DirectARatios, HandlesFollowTheMouseAndBoundTheCone)
{
    RatioStep o;
    frmDirectA& p = o.page;
    // Typed bounds 0.5 and 2 place the handles; the cone between them is filled.
    type(p.txtWRUpper, "2");
    type(p.txtWRLower, "0.5");
    // Both started on 0.8, so handle 1 carried the lower bound and handle 0 took the upper one.
    EXPECT_FLOAT_EQ(p.HandleCentre[1].x, 176.4f);
    // The lower bound gives (252 - 163.8) / 176.4 = 0.5 and the upper one (252 - 75.6) / 88.2 = 2.
    // The longer of the two distances is 176.4 in both cases.
    EXPECT_FLOAT_EQ(p.HandleCentre[1].y, 163.8f);
    EXPECT_FLOAT_EQ(p.HandleCentre[0].x, 88.2f);
    EXPECT_FLOAT_EQ(p.HandleCentre[0].y, 75.6f);
    // The widgets show the kept centres at the nearest pixel.
    EXPECT_EQ(o.chart().childPosition(*p.picHandle[0]), QPointF(85, 73));
    // The widget's corner is its centre less 3 pixels, rounded: 173.4 becomes 173 and 160.8
    // becomes 161. Ratios are read from the kept centre, so this rounding does not reach them.
    EXPECT_EQ(o.chart().childPosition(*p.picHandle[1]), QPointF(173, 161));
    EXPECT_EQ(pixel(o.chart(), 90, 160), platform::RGB(255, 224, 192)) << "inside the cone";
    // The ratio at this point is 192 / 200 = 0.96, which also lies between the bounds. It is
    // outside because it is farther from the corner than either handle.
    EXPECT_NE(pixel(o.chart(), 200, 60), platform::RGB(255, 224, 192)) << "outside it";
    // The border lines are placed in twips, so the chart's pixels are multiplied by 15. The line
    // starts at the bottom edge.
    EXPECT_EQ(p.BorderL[0]->x2(), 88.2f * 15.0);
    EXPECT_EQ(p.BorderL[0]->y1(), 252 * 15);

    // The lower handle dragged above the upper one: the lower box shows the smaller ratio.
    Drag drag(p.picHandle[1]);
    drag.moveTo(&o.chart(), QPoint(60, 60));
    EXPECT_EQ(p.HandleCentre[1], (ChartPoint{60, 60})) << "the handle follows the pointer during the drag";
    // The dragged handle passes over its neighbour, which must not swallow the movement.
    drag.moveTo(p.picHandle[0], QPoint(3, 3)); // over the other handle: the chart still hears the pointer
    EXPECT_NEAR(p.HandleCentre[1].x, p.HandleCentre[0].x, 1);
    drag.moveTo(&o.chart(), QPoint(50, 30));
    drag.moveTo(p.picPanel[2], QPoint(300, 20));
    EXPECT_EQ(platform::mousePointer(*p.picHandle[1]), 12) << "no drop over the step panel";
    // Returning to the chart has to clear the no-drop pointer again, and the drop must still count
    // after the excursion.
    drag.moveTo(&o.chart(), QPoint(50, 30));
    EXPECT_EQ(platform::mousePointer(*p.picHandle[1]), 0);
    drag.dropOn(&o.chart(), QPoint(50, 30));
    EXPECT_EQ(p.HandleCentre[1], (ChartPoint{50, 30}));
    // Handle 0 still reads 2 and handle 1 now 4.44. The boxes are filled by size, so the handle
    // that carried the lower bound now supplies the upper one.
    EXPECT_EQ(p.txtWRLower->text(), "2.00");
    EXPECT_EQ(p.txtWRUpper->text(), "4.44"); // (252 - 30) / 50
}

TEST(DirectARatios, TypedRatiosAndTheirRefusals)
{
    RatioStep o;
    frmDirectA& p = o.page;
    pick(p.imgcmbTargetAtt, 3); // attribute 2 at 1.2
    ASSERT_EQ(p.txtWRUpper->text(), "1.20");
    o.ui.answerMessage(platform::vbOK);
    // The lower box accepts values above 0 up to the other box's 1.2. After the refusal the focus
    // stays in the box and RatioTextValid is 0.
    type(p.txtWRLower, "0");
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text,
              "The weight ratio you entered should be greater than zero and less than or equal to 1.2!");
    EXPECT_EQ(o.ui.beeps(), 1);
    EXPECT_TRUE(p.txtWRLower->hasFocus());
    EXPECT_EQ(p.RatioTextValid, 0);

    // A value equal to the other box is allowed. Raising the upper box to 2 parts the handles, and
    // typing 2 in the lower one brings them together again.
    type(p.txtWRLower, "1.2");
    type(p.txtWRUpper, "2");
    EXPECT_NE(p.HandleCentre[0], p.HandleCentre[1]);
    type(p.txtWRLower, "2");
    EXPECT_EQ(p.HandleCentre[0], p.HandleCentre[1]) << "the same value as the other box";
    o.ui.answerMessage(platform::vbOK);
    // The other box now holds 2, so 1.1 falls below the smallest upper bound allowed, and the
    // message names that 2.
    type(p.txtWRUpper, "1.1");
    ASSERT_EQ(o.ui.messages().size(), 2u);
    EXPECT_EQ(o.ui.messages()[1].text, "The weight ratio you entered should be greater than or equal to 2!");

    // Only digits and points arrive, a second point is taken back, nothing is pasted.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    p.txtWRUpper->setFocus();
    p.txtWRUpper->selectAll();
    // The letters and the blank are dropped and the last point would be a second one, which leaves
    // 3.4. Both paste shortcuts follow, and the 5 on the clipboard must not appear.
    QTest::keyClicks(p.txtWRUpper, "a3 .x4.");
    QTest::keyClick(p.txtWRUpper, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(p.txtWRUpper, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(p.txtWRUpper->text(), "3.4");
    p.txtWRUpper->selectAll();
    QTest::keyClicks(p.txtWRUpper, "3");
    QTest::keyClick(p.txtWRUpper, Qt::Key_Return);
    // Enter writes the ratio back with two decimals, so 3 becomes 3.00 and 1.234 becomes 1.23.
    EXPECT_EQ(p.txtWRUpper->text(), "3.00");
    type(p.txtWRLower, "1.234");
    EXPECT_EQ(p.txtWRLower->text(), "1.23");
    EXPECT_EQ(o.ui.messages().size(), 2u);
}

// Leaving a box by Tab or Shift+Tab moves the focus into the other box; a refusal takes it back. Each box
// refused, with and without the other box typed into first: one message, and the focus stays.
TEST(DirectARatios, ARefusedBoxTakesTheFocusBackFromTheOtherBoxOnce)
{
    // Every case opens its own page, because a refusal leaves messages, focus and box texts behind
    // that would spoil the next count.
    for (const orvex::test::RatioBoxCase c : orvex::test::AllRatioBoxCases) {
        RatioStep o;
        ASSERT_EQ(o.page.txtWRLower->text(), "0.80");
        ASSERT_EQ(o.page.txtWRUpper->text(), "0.80");
        orvex::test::checkRefusalByFocus(*o.page.txtWRLower, *o.page.txtWRUpper, o.ui, o.page.RatioTextValid, c);
    }
}

TEST(DirectARatios, StatusLampsBlinkAndLimitEnter)
{
    // Levels 1 to 4, reference attribute 3 on the last; attribute 0 judged [1.5, 2], attribute 2 [0.5, 0.8].
    Page o(decision(4));
    frmDirectA& p = o.page;
    order(p, {1, 2, 3, 4});
    click(p.cmdNext);
    click((*p.cmdAttButtons)[3]);
    click(p.cmdNext);
    // Writes neighbours' judgements straight into the data shared with the page. The target is
    // picked afterwards, so its checks run against these intervals.
    const auto set = [&](int i, double l, double h) {
        o.d->WeightsL(i) = Variant(l);
        o.d->Weights(i) = Variant((l + h) / 2);
        o.d->WeightsH(i) = Variant(h);
        o.d->Judged[i] = true;
    };
    set(0, 1.5, 2);
    set(2, 0.5, 0.8);
    pick(p.imgcmbTargetAtt, 2);
    // The limits of target 1 are the lower bound 1.5 of the level above and the upper bound 0.8 of
    // the level below. Touching both is still consistent, and 0.7 then crosses the lower one.
    type(p.txtWRUpper, "1.5");
    type(p.txtWRLower, "0.8");
    EXPECT_EQ(p.JudgmentStatus, Consistent) << "a bound typed equal to a neighbour's is consistent";
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), platform::RGB(0, 255, 0));

    type(p.txtWRLower, "0.7");
    EXPECT_EQ(p.JudgmentStatus, Inconsistent);
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    // The blink rate tells the states apart: 100 ms for an inconsistent interval, 300 ms for an
    // invalid one. Each state blinks its own lamp, and the "Consistent" lamp goes grey.
    EXPECT_EQ(p.Timer1->interval(), 100);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[2]->fillColor(), platform::RGB(255, 128, 0), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[2]->fillColor(), platform::RGB(255, 255, 255), 1000);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), platform::RGB(128, 128, 128));

    // A handle within 6 pixels of the bottom edge: invalid, the boxes kept.
    Drag drag(p.picHandle[0]);
    // The centre ends 252 - 248 = 4 pixels above the bottom edge. No ratio is taken from it, so
    // the lower box keeps 0.70.
    drag.moveTo(p.picTradeOffsRange, QPoint(200, 248));
    drag.dropOn(p.picTradeOffsRange, QPoint(200, 248));
    EXPECT_EQ(p.JudgmentStatus, Invalid);
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_EQ(p.txtWRLower->text(), "0.70");
    EXPECT_EQ(p.Timer1->interval(), 300);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[1]->fillColor(), platform::RGB(255, 255, 0), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(p.shpAlarm[1]->fillColor(), platform::RGB(255, 255, 255), 1000);

    // A placement lights "Consistent" and enables Enter whatever the check finds.
    pick(p.imgcmbTargetAtt, 1);
    EXPECT_TRUE(p.cmdEnter->isEnabled());
    // An interval of 0 stops the timer, so the steady green lamp is not repainted by an old blink.
    EXPECT_EQ(p.Timer1->interval(), 0);
    EXPECT_EQ(p.shpAlarm[0]->fillColor(), platform::RGB(0, 255, 0));
    // The label colour is a system colour, so both sides are resolved to real colours before they
    // are compared. The other label is plain black and can be compared directly.
    EXPECT_EQ(platform::oleToQColor(platform::controlForeColor(*p.lblAlarm[0])), platform::oleToQColor(platform::vbHighlightText));
    EXPECT_EQ(platform::controlForeColor(*p.lblAlarm[1]), platform::RGB(0, 0, 0));
}

TEST(DirectARatios, APlacementOverInvalidHandlesShowsTheTargetsOwnInterval)
{
    RatioStep o;
    frmDirectA& p = o.page;
    ASSERT_EQ(p.txtWRLower->text(), "0.80");
    // Attribute 2 carried to a ratio no handle can show validly.
    o.d->WeightsL(2) = o.d->Weights(2) = o.d->WeightsH(2) = Variant(40.0);
    pick(p.imgcmbTargetAtt, 3);
    // A ratio of 40 puts the handle at x = 176.4 / 40 = 4.41, too close to the edge to be valid.
    // The boxes therefore show the stored interval, and Enter records 40 instead of something read
    // from the handles.
    EXPECT_EQ(p.txtWRLower->text(), "40.00");
    EXPECT_EQ(p.txtWRUpper->text(), "40.00");
    click(p.cmdEnter);
    EXPECT_EQ(o.d->WeightsL(2).numberOrZero(), 40);
}

TEST(DirectARatios, RecordingRestartAndResults)
{
    RatioStep o;
    frmDirectA& p = o.page;
    // The upper box keeps its starting 0.8, so the recorded interval is 0.5 to 0.8.
    type(p.txtWRLower, "0.5");
    click(p.cmdEnter);
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_TRUE(p.cmdReStart->isEnabled());
    EXPECT_TRUE(p.imgcmbTargetAtt->itemText(2).startsWith(QStringLiteral(" \u00A4 ")));
    // Finish waits for attribute 2, the last one without a judgement.
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    pick(p.imgcmbTargetAtt, 3);
    type(p.txtWRUpper, "1.5");
    click(p.cmdEnter);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());

    click(p.cmdReStart);
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled()) << "restarted intervals are no judgement to store";
    // Restart keeps just the reference's own judgement and puts the other two back to their
    // starting ratios of 0.8 and 1.2.
    EXPECT_EQ(o.d->Judged, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(o.d->WeightsL(1).numberOrZero(), 0.8);
    EXPECT_EQ(o.d->WeightsH(2).numberOrZero(), 1.2);

    // [1, 1], [0.5, 0.8], [1.2, 1.5]: the grid shows what Finish stores.
    type(p.txtWRLower, "0.5");
    click(p.cmdEnter);
    pick(p.imgcmbTargetAtt, 3);
    type(p.txtWRUpper, "1.5");
    click(p.cmdEnter);
    click(p.cmdNext);
    platform::FlexGrid& g = *p.gridVJ;
    const std::vector<QString> headers{"ID", "Attributes", "Weights", "Middle Points", "Weight ranges"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.textMatrix(0, c), headers[c]);
    // Each lower bound is divided by the sum of the upper ones, 1 + 0.8 + 1.5 = 3.3, and each
    // upper bound by the sum of the lower ones, 1 + 0.5 + 1.2 = 2.7. The first row gives 1 / 3.3 =
    // 0.3030 and 1 / 2.7 = 0.3704, and the middle point is their mean, 0.3367.
    const std::vector<std::vector<QString>> rows{
        {"1", "Attribute 1", "W1", "0.3367", "0.3030,     0.3704"},
        {"2", "Attribute 2", "W2", "0.2239", "0.1515,     0.2963"},
        {"3", "Attribute 3", "W3", "0.4596", "0.3636,     0.5556"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g.textMatrix(r + 1, c), rows[r][c]) << "row " << r + 1 << " column " << c;
    click(p.cmdFinish);
    // Finish exports the unrounded mean, not the four decimals of the grid.
    EXPECT_NEAR(o.sink.exported[0](0).numberOrZero(), (1 / 3.3 + 1 / 2.7) / 2, 1e-12);
}

TEST(DirectARatios, OneImportanceLevelHasNoTarget)
{
    Page o(decision(3));
    frmDirectA& p = o.page;
    order(p, {1, 1, 1});
    click(p.cmdNext);
    click(p.cmdNext);
    // All attributes share the reference's level and count as judged with it. With nothing to
    // compare there is no target (-1) and no selected item (0), yet Next and Finish are open.
    EXPECT_EQ(p.TargetAttID, -1);
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 0);
    EXPECT_FALSE(p.picHandle[0]->isVisibleTo(&p));
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_FALSE(p.cmdReStart->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());
}

TEST(DirectAEndToEnd, ADirectJudgementFromAFreshDocument)
{
    Page o(decision(3, {1}));
    frmDirectA& p = o.page;
    order(p, {2, 3, 1});
    click(p.cmdNext);
    click((*p.cmdAttButtons)[0]);
    click(p.cmdNext);
    ASSERT_EQ(p.TargetAttID, 1);
    type(p.txtWRLower, "0.5");
    click(p.cmdEnter);
    pick(p.imgcmbTargetAtt, 3);
    // The upper box has to go first: the target starts at 1.2 in both boxes, and a lower bound of
    // 2 would be refused while the upper one is still 1.2.
    type(p.txtWRUpper, "3");
    type(p.txtWRLower, "2");
    click(p.cmdEnter);
    click(p.cmdNext);
    // The lower ratios sum to 1 + 0.5 + 2 = 3.5 and the upper ones to 1 + 0.8 + 3 = 4.8, so the
    // first attribute runs from 1 / 4.8 = 0.2083 to 1 / 3.5 = 0.2857.
    EXPECT_EQ(p.gridVJ->textMatrix(1, 3), "0.2470");
    EXPECT_EQ(p.gridVJ->textMatrix(1, 4), "0.2083,     0.2857");
    click(p.cmdFinish);
    EXPECT_EQ(o.sink.VJType, "MAVT_DIRECT");
    EXPECT_EQ(o.sink.RefAttID, 0);
    // The rows are middle, upper and lower, in the order the sink keeps them. For attribute 1 they
    // are the mean, 0.8 / 3.5 = 8 / 35 and 0.5 / 4.8 = 5 / 48. Exact fractions allow the tight
    // tolerance.
    const std::vector<std::vector<double>> expected{{83.0 / 336, 559.0 / 3360, 107.0 / 168},
                                                    {2.0 / 7, 8.0 / 35, 6.0 / 7},
                                                    {5.0 / 24, 5.0 / 48, 5.0 / 12}};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(o.sink.exported[k](i).numberOrZero(), expected[k][i], 1e-12) << "array " << k << " attribute " << i;
}
