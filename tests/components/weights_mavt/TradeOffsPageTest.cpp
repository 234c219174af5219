// The trade-off page driven as a user drives it: scores typed into the boxes and changed with the arrows,
// points dragged onto the graph with the mouse, lists and tabs used, Enter pressed until the series is
// complete, the results read, and Finish's export. Messages go to a scripted responder.
#include "TlvFixture.h"

#include <frmTradeOffsA.h>

#include <platform/controls/Buttons.h>
#include <platform/core/Conversions.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace tolvane;
using platform::Variant;

namespace {

// The page's side of its events, recorded for the tests: events keeps the order in which they were
// raised, and exported gets three vectors per export. These messages are the texts the page sends
// to its host; message boxes go to the scripted ui instead.
struct Sink : TlvPageEvents {
    QStringList messages;
    std::vector<std::string> events;
    std::vector<std::vector<double>> exported; // W, WH, WL
    void ShowTlvDirect() override {}
    void ShowTlvTradeOffsA() override {}
    void ShowTlvSelMethod() override { events.emplace_back("ShowTlvSelMethod"); }
    void UnloadDirectA() override {}
    void UnloadTolvane(std::int16_t, bool done) override { events.push_back(done ? "Unload(True)" : "Unload(False)"); }
    void ExportDirectAW(const QString&, std::int16_t, VariantArray&, VariantArray&, VariantArray&) override {}
    void ExportTradeOffsW(const QString& type, VariantArray& W, VariantArray& WH, VariantArray& WL) override
    {
        events.push_back(type.toStdString());
        // Each array is read between its own bounds, so the recorded vectors start at 0 whatever
        // base the page's arrays have.
        for (const VariantArray* a : {&W, &WH, &WL}) {
            std::vector<double> v;
            for (int i = a->lbound(); i <= a->ubound(); ++i)
                v.push_back(a->operator()(i).numberOrZero());
            exported.push_back(v);
        }
    }
    void SendMasseges(const QString& Msg) override { messages << Msg; }
};

// One shown page with the surroundings it needs. Members are built in the order they are declared:
// the scripted services before the page that may call them, the sink before the connection that
// points at it. Changing that order would hand the page or the connection something not yet
// constructed.
struct Page {
    explicit Page(int attNum = 3, double r = 0.4, const std::function<void(TlvMainData&)>& setup = {})
        : ui(platform::ScriptedUi::Mode::Strict), scope(ui), d(std::make_shared<TlvMainData>()), page(d),
          connection(page.Advise(sink))
    {
        d->OrvexDir = QStringLiteral("/opt/orvex");
        d->records = tlvtest::decision(attNum);
        d->DecisionRead = true;
        // The setup runs after the defaults, so it can replace them, and before the page is shown,
        // so the first pair is already drawn from the changed records.
        if (setup)
            setup(*d);
        // A constant draw makes the proposed scores predictable. It has to be in place before the
        // page is shown, because the first proposal is already in the boxes by then.
        page.setRandomSource([r] { return r; });
        page.showModeless();
        page.activateWindow();
        // Typed keys need an active window with a focused box. The check is an EXPECT because the
        // ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // The body runs before the members are destroyed, so the page is already disconnected from the
    // sink when its own destruction begins.
    ~Page() { connection.disconnect(); }
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope;
    Sink sink;
    std::shared_ptr<TlvMainData> d;
    frmTradeOffsA page;
    platform::EventConnection connection;
};

QPoint centre(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(w)); }
// An option button is clicked on its round mark.
void choose(platform::OptionButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2)); }

// The selected old text is replaced by the first key, and the box then changes once per key.
// Typing "75" therefore passes through "7", which matters wherever a range is checked at each
// change.
void typeInto(platform::TextBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Scores of A and B on the pair's two criteria, typed box by box.
void scores(frmTradeOffsA& p, double a1, double a2, double b1, double b2)
{
    // The order is A on both criteria, then B on both. Whole numbers up to 100 are written without
    // a decimal point, so the keys typed are just their digits.
    typeInto(p.txtTradeOffAFirstScore, QString::number(a1));
    typeInto(p.txtTradeOffASecondScore, QString::number(a2));
    typeInto(p.txtTradeOffBFirstScore, QString::number(b1));
    typeInto(p.txtTradeOffBSecondScore, QString::number(b2));
}

void pickTab(platform::TabStrip* tabs, int index)
{
    tabs->setFocus();
    tabs->setSelectedItem(index);
}

// Pixels of the chart panel that are not its white ground.
int drawn(platform::PictureBox& panel)
{
    // The count runs over one snapshot of the panel, so 0 means that not even a single line or
    // label is left on it.
    const QImage image = panel.image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) != QColor(Qt::white) ? 1 : 0;
    return n;
}

// The pair as criterion numbers counted from 0; number 2, for example, is the one captioned
// "Attribute 3".
std::pair<int, int> pair(const frmTradeOffsA& p) { return {p.FirstCriterion, p.SecondCriterion}; }

} // namespace

TEST(frmTradeOffsA, EntryCountsPairsAndTheLastEnter)
{
    Page o;
    frmTradeOffsA& p = o.page;
    EXPECT_EQ(p.labPCThisNum->caption(), "1");
    EXPECT_EQ(p.labPCNeccesaryNum->caption(), "6");
    EXPECT_EQ(pair(p), std::make_pair(0, 1));
    EXPECT_TRUE(p.optPCAutomatic->isChecked());
    EXPECT_TRUE(p.framePCNumericalC->isVisibleTo(&p));
    EXPECT_TRUE(p.cmdTradeOffEnter->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_EQ(o.sink.messages, QStringList{" Give your preference between the two selected criteria."});
    // r = 0.4 on 0..100: 0.4 x 63.5 = 25.4 for every draw; ties are left as drawn.
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "25.4");
    // A and B carry the same proposed score on the first criterion, so their difference is 25.4 -
    // 25.4 = 0.
    EXPECT_EQ(p.labTradeOffDiff1->caption(), "0");

    std::vector<std::pair<int, int>> seen;
    for (int t = 0; t < 6; ++t) {
        // The pair is noted before the click, because Enter stores it and moves on to the next
        // one. Three criteria give the cycle (0, 1), (1, 2), (2, 0), and six trade-offs run
        // through it twice.
        seen.push_back(pair(p));
        click(p.cmdTradeOffEnter);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 0}}));
    // The label shows the number of the trade-off to come, one more than the TradeOffNo already
    // stored: 7 against 6.
    EXPECT_EQ(p.labPCThisNum->caption(), "7");
    EXPECT_EQ(p.TradeOffNo, 6);
    // The answer is queued before the click, since the box opens inside the click and has to be
    // answered before the click can return. The same order holds for the other scripted answers.
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTradeOffEnter);
    // One box after seven clicks also shows that the six storing clicks raised none.
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, QStringLiteral("You have finished all tradeoffs.") + QChar(13) +
                                           " The next step is to process multiple linear regression analysis.");
    EXPECT_EQ(o.ui.messages()[0].icon, platform::vbInformation);
    EXPECT_EQ(o.ui.beeps(), 1);
    EXPECT_EQ(p.TradeOffNo, 6) << "nothing stored";
    EXPECT_FALSE(p.cmdTradeOffEnter->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());

    // Only digits and points arrive in a box; a second point is taken back; nothing is pasted.
    QApplication::clipboard()->setText(QStringLiteral("60"));
    // Traced key by key: a is dropped, 5 stays, the minus is dropped, 6 and the point stay, x is
    // dropped, 7 stays, and the last point would be the second. That leaves 56.7.
    typeInto(p.txtTradeOffBFirstScore, "a5-6.x7.");
    // Both keyboard ways of pasting are tried. With 60 on the clipboard, a paste at the end of the
    // text would have made it 56.760.
    QTest::keyClick(p.txtTradeOffBFirstScore, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(p.txtTradeOffBFirstScore, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), "56.7");
    // The label is A's first score minus B's. Writing it with 15 significant digits keeps the
    // rounding tail of the subtraction out of the text.
    EXPECT_EQ(p.labTradeOffDiff1->caption(), QString::number(platform::Val(p.txtTradeOffAFirstScore->text()) - 56.7, 'g', 15));
    // One press moves the score by a hundredth of its range: 1 on 0..100, so 56.7 becomes 57.7,
    // and 0.5 on the 50..100 of the next test.
    emit p.tbScoreChanger[2]->ButtonClick(QStringLiteral("Up"));
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), "57.7");

    // Clearing returns the page to its starting state: the count at 1, Enter usable again and Next
    // locked until a new series is complete.
    click(p.cmdTradeOffClearAll);
    EXPECT_EQ(p.labPCThisNum->caption(), "1");
    EXPECT_TRUE(p.cmdTradeOffEnter->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());
}

TEST(frmTradeOffsA, ScoreBoxesRefuseWhatLiesOutsideTheRange)
{
    // Every criterion on 50..100; r = 0 proposes 50 everywhere.
    Page o(3, 0, [](TlvMainData& d) {
        for (int j = 0; j < 3; ++j) {
            d.records.DocValueFunctions.ScoreSpare1[j] = 50; // worst
            d.records.DocValueFunctions.ScoreSpare2[j] = 100;
        }
    });
    frmTradeOffsA& p = o.page;
    o.ui.answerMessage(platform::vbOK);
    // The refusal does not undo the key: the 7 stays in the box, the 5 is added to it, and 75 then
    // passes without a second box.
    typeInto(p.txtTradeOffAFirstScore, "75");
    ASSERT_EQ(o.ui.messages().size(), 1u) << "the 7 alone lies outside";
    EXPECT_EQ(o.ui.messages()[0].text, "The data you entered should be in the relevant score range [50, 100]!");
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "75");
    // The low end itself passes: "75" edited to "70", then to "50".
    p.txtTradeOffAFirstScore->setSelection(1, 1);
    // Replacing one selected digit takes the text from 75 straight to 70. Retyping the whole score
    // would pass through a single digit again and raise another box.
    QTest::keyClicks(p.txtTradeOffAFirstScore, "0");
    p.txtTradeOffAFirstScore->setSelection(0, 1);
    QTest::keyClicks(p.txtTradeOffAFirstScore, "5");
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "50");
    EXPECT_EQ(o.ui.messages().size(), 1u) << "an end of the range passes";

    // "Down" at the low end goes below it and is refused; Enter then stores nothing.
    o.ui.answerMessage(platform::vbOK);
    // From the proposed 50 the step of 0.5 leads to 49.5. The box keeps the refused text, which is
    // why Enter has to check the scores again.
    emit p.tbScoreChanger[2]->ButtonClick(QStringLiteral("Down"));
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), "49.5");
    ASSERT_EQ(o.ui.messages().size(), 2u);
    o.ui.answerMessage(platform::vbOK);
    // The third box comes from Enter itself. The count stays at trade-off 1, so the user can
    // correct the score and press again.
    click(p.cmdTradeOffEnter);
    EXPECT_EQ(o.ui.messages().size(), 3u) << "Enter checks the scores first";
    EXPECT_EQ(p.TradeOffNo, 0);
    EXPECT_EQ(p.labPCThisNum->caption(), "1");
}

TEST(frmTradeOffsA, ManualPairsAndTheirRefusals)
{
    Page o;
    frmTradeOffsA& p = o.page;
    // In the automatic mode the lists only show the page's pair.
    p.lstTradeOffSecondC->setListIndex(2);
    EXPECT_EQ(pair(p), std::make_pair(0, 1));
    choose(p.optPCManual);
    // Choosing the manual option clears AutomaticMode; from here on a pick in either list changes
    // the pair.
    EXPECT_EQ(p.AutomaticMode, 0);
    p.lstTradeOffSecondC->setListIndex(2);
    EXPECT_EQ(pair(p), std::make_pair(0, 2));
    EXPECT_EQ(p.labPCCriterion2->caption(), "Attribute 3");
    click(p.cmdTradeOffEnter);
    // In manual mode Enter does not choose a following pair. It locks itself instead, so the same
    // comparison cannot be entered twice in a row without a new pick.
    EXPECT_FALSE(p.cmdTradeOffEnter->isEnabled()) << "until the next pick";
    o.ui.answerMessage(platform::vbOK);
    // The second list already stands on 2, so this pick would compare a criterion with itself.
    // After the box the first list steps to 1, and the corrected pair counts as a pick that
    // unlocks Enter.
    p.lstTradeOffFirstC->setListIndex(2);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, "Please choose different criteria to make pairwise comparisons!");
    EXPECT_EQ(p.lstTradeOffFirstC->listIndex(), 1) << "next to the other list's criterion";
    EXPECT_EQ(pair(p), std::make_pair(1, 2));
    EXPECT_TRUE(p.cmdTradeOffEnter->isEnabled());
    o.ui.answerMessage(platform::vbOK);
    // The same clash from the other list, which has its own wording. First and second would both
    // be 1, so the second steps down to 0.
    p.lstTradeOffSecondC->setListIndex(1);
    EXPECT_EQ(o.ui.messages()[1].text, "Please choose different attributes to compare!");
    EXPECT_EQ(pair(p), std::make_pair(1, 0));
}

TEST(frmTradeOffsA, PointsDraggedOntoTheGraphWriteTheirScores)
{
    Page o;
    frmTradeOffsA& p = o.page;
    // Criteria 0..100: the square of 3600 twips at (240, 180), 36 twips per score.
    QTest::mousePress(p.shpPCA, Qt::LeftButton, {}, centre(p.shpPCA));
    // The target in pixels, at 15 twips each: x = 2040 / 15 = 136 and y = 1080 / 15 = 72. Across,
    // 1800 / 36 gives a score of 50; the vertical axis runs upwards, so 900 twips below the top
    // means 100 - 25 = 75. Mouse positions are given relative to the picture, hence the mapping
    // through global coordinates.
    const QPoint at = p.shpPCA->mapFromGlobal(p.framePCGraph->mapToGlobal(QPoint((240 + 1800) / 15, (180 + 900) / 15)));
    QTest::mouseMove(p.shpPCA, at);
    QTest::mouseRelease(p.shpPCA, Qt::LeftButton, {}, at);
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "50");
    EXPECT_EQ(p.txtTradeOffASecondScore->text(), "75");
    // Outside the square: nothing moves.
    const QString before = p.txtTradeOffBFirstScore->text();
    QTest::mousePress(p.shpPCB, Qt::LeftButton, {}, centre(p.shpPCB));
    // Pixel (5, 5) is (75, 75) in twips, left of the square's 240 and above its 180. The drop is
    // answered with a beep and the old score stays.
    const QPoint outside = p.shpPCB->mapFromGlobal(p.framePCGraph->mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(p.shpPCB, outside);
    QTest::mouseRelease(p.shpPCB, Qt::LeftButton, {}, outside);
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), before);
    EXPECT_GE(o.ui.beeps(), 1);
    // A dropped onto B's picture counts where it lies on the graph.
    scores(p, 50, 50, 25, 75);
    QTest::mousePress(p.shpPCA, Qt::LeftButton, {}, centre(p.shpPCA));
    const QPoint onB = p.shpPCA->mapFromGlobal(p.shpPCB->mapToGlobal(centre(p.shpPCB)));
    QTest::mouseMove(p.shpPCA, onB);
    QTest::mouseRelease(p.shpPCA, Qt::LeftButton, {}, onB);
    // One pixel is 15 / 36, about 0.42 of a score, so a tolerance of 0.5 allows for a drop that is
    // one pixel off.
    EXPECT_NEAR(platform::Val(p.txtTradeOffAFirstScore->text()), 25, 0.5);
    EXPECT_NEAR(platform::Val(p.txtTradeOffASecondScore->text()), 75, 0.5);
    // Typed scores place the points: 50 on both criteria centres A on the square's centre.
    scores(p, 50, 50, 25, 75);
    // The picture is 315 by 300 twips, so half of that is added to reach its centre: 240 + 50 x 36
    // = 2040 across and 180 + 1800 = 1980 down. The tolerance is half a pixel.
    EXPECT_NEAR(platform::controlLeft(*p.shpPCA) + 315.0 / 2, 2040, 7.5);
    EXPECT_NEAR(platform::controlTop(*p.shpPCA) + 300.0 / 2, 1980, 7.5);
    EXPECT_NEAR(platform::controlLeft(*p.shpPCB) + 315.0 / 2, 240 + 900, 7.5);
}

TEST(frmTradeOffsA, SeriesRegressedAndExported)
{
    // Equal attractiveness for six pairs of known value differences: weights 0.5, 0.3, 0.2.
    Page o;
    frmTradeOffsA& p = o.page;
    // The rows follow the automatic order of pairs. In the first, A is worth 40 x 0.5 + 10 x 0.3 =
    // 23 and B 10 x 0.5 + 60 x 0.3 = 23; in the third, on criteria 3 and 1, both are worth 60 x
    // 0.2 + 10 x 0.5 = 17. Changing a score breaks the equality and with it the exact weights
    // below.
    const std::vector<std::array<double, 4>> ex1{{40, 10, 10, 60}, {30, 10, 10, 40}, {60, 10, 10, 30},
                                                 {10, 100, 70, 0}, {10, 70, 50, 10}, {10, 35, 35, 25}};
    for (const auto& s : ex1) {
        scores(p, s[0], s[1], s[2], s[3]);
        click(p.cmdTradeOffEnter);
    }
    EXPECT_EQ(o.ui.messages().size(), 0u);
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTradeOffEnter);
    click(p.cmdNext);
    EXPECT_TRUE(p.picTabs[1]->isVisibleTo(&p));
    // Each row is one attribute; column 1 holds the estimate, column 2 the high and column 3 the
    // low one. An exact fit leaves no spread, so reading a different column in each row still
    // gives the plain weights.
    EXPECT_EQ(p.gridWeights->textMatrix(1, 1), "0.5000");
    EXPECT_EQ(p.gridWeights->textMatrix(2, 2), "0.3000");
    EXPECT_EQ(p.gridWeights->textMatrix(3, 3), "0.2000");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(1, 1), "0");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(2, 1), "0.0000");
    // The six equalities are met exactly, which gives the 1 that the comment line names as the
    // consistency index.
    EXPECT_EQ(p.gridOverallRegression->textMatrix(3, 1), "1.0000");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(4, 1), "7");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(5, 1), "3");
    EXPECT_EQ(p.txtComments->text(), "Consistency index is 1. It is extremely good!");
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    click(p.cmdFinish);
    ASSERT_EQ(o.sink.exported.size(), 3u);
    const std::vector<double> weights{0.5, 0.3, 0.2};
    // The close, high and low arrays coincide here. The narrow tolerance shows that the export
    // carries the computed numbers, not the four-decimal texts of the grid.
    for (const auto& a : o.sink.exported)
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(a[i], weights[i], 1e-9);
    // The weights are handed over before the page asks to be unloaded, so the host has them when
    // it closes the page.
    EXPECT_EQ(o.sink.events, (std::vector<std::string>{"MAVT_TRADEOFFS", "Unload(True)"}));
}

TEST(frmTradeOffsA, VerbalAnswersAndAFailedRegression)
{
    Page o;
    frmTradeOffsA& p = o.page;
    pickTab(p.tsComparisonApproaches, 2);
    EXPECT_FALSE(p.framePCNumericalC->isVisibleTo(&p));
    const std::vector<std::array<double, 4>> ex2{{50, 0, 0, 25}, {50, 0, 0, 50}, {75, 0, 0, 25},
                                                 {25, 0, 0, 50}, {0, 50, 25, 0}, {0, 50, 25, 0}};
    // Answers run from -2 to 2 and their buttons from index 1 to 5, hence the + 3 below: answer -1
    // is button 2, answer 2 is button 5.
    const std::vector<int> answers{2, 0, 1, -1, 0, 2};
    for (std::size_t t = 0; t < ex2.size(); ++t) {
        scores(p, ex2[t][0], ex2[t][1], ex2[t][2], ex2[t][3]);
        choose(p.optPCVerbal[answers[t] + 3]);
        click(p.cmdTradeOffEnter);
    }
    // TradeOffY is counted from 1, so entries 1 and 4 are the first and fourth answers of the
    // list, 2 and -1.
    EXPECT_EQ(p.TradeOffY[1], 2);
    EXPECT_EQ(p.TradeOffY[4], -1);
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTradeOffEnter);
    click(p.cmdNext);
    // The cells sampled are the estimate of attribute 1, the high one of attribute 2 and the low
    // one of attribute 3. The last two return in the range arrays further down.
    EXPECT_EQ(p.gridWeights->textMatrix(1, 1), "7.0222");
    EXPECT_EQ(p.gridWeights->textMatrix(2, 2), "5.7607");
    EXPECT_EQ(p.gridWeights->textMatrix(3, 3), "3.3425");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(2, 1), "0.3127");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(3, 1), "0.9733");
    // The bar chart is the one shown on arrival, so the pixels below can be read without pressing
    // a chart button.
    EXPECT_TRUE(p.tbWeightCharts->buttonValue(QStringLiteral("WeightBars")));
    // The charts at known points of their frame: slot i is centred on x = 100 (i - 1/2) / 3; a value v
    // stands at y = 100 v / top, the top 1.1 times the largest value drawn.
    const platform::PictureBox& chart = *p.picWGraphPanel;
    const auto colourAt = [&](double x, double y) { return static_cast<platform::OleColor>(chart.point(x, y)); };
    const platform::OleColor white = platform::RGB(255, 255, 255);
    const double centre[] = {50.0 / 3, 50, 250.0 / 3};
    // The close estimates 7.0222, 4.8533 and 3.9822 as light blue bars 25 wide: 90.91, 62.83 and 51.55 high.
    const double barTop[] = {100 / 1.1, 4.8533 * 100 / (7.0222 * 1.1), 3.9822 * 100 / (7.0222 * 1.1)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colourAt(centre[i], 1), platform::QBColor(9)) << "the bar stands on the axis";
        // The colour is sampled 3 units inside and 3 units beyond the end of the bar, so that
        // rounding to pixels cannot decide the result.
        EXPECT_EQ(colourAt(centre[i], barTop[i] - 3), platform::QBColor(9));
        EXPECT_EQ(colourAt(centre[i], barTop[i] + 3), white) << "and ends at its value";
    }
    // Bars 25 wide on slots of 33.3 leave gaps; the first ends at 29.17 and the second starts at
    // 37.5. Height 30 is below the three tops, so touching bars would show blue here.
    EXPECT_EQ(colourAt(100.0 / 3, 30), white) << "between two bars";

    // The ranges chart replaces it: each range from low to high filled light green 21 wide, the top
    // 1.1 times the highest estimate 8.4128.
    emit p.tbWeightCharts->ButtonClick(QStringLiteral("HLCb"));
    const double top = 8.4128 * 1.1;
    const double low[] = {5.6316, 3.9460, 3.3425};
    const double high[] = {8.4128, 5.7607, 4.6219};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double yL = low[i] * 100 / top, yH = high[i] * 100 / top;
        // The estimate lies halfway between its bounds, (5.6316 + 8.4128) / 2 = 7.0222. Sampling a
        // quarter of the way up stays clear of that middle.
        EXPECT_EQ(colourAt(centre[i], yL + (yH - yL) / 4), platform::QBColor(10));
        EXPECT_EQ(colourAt(centre[i], yH + 3), white);
        EXPECT_EQ(colourAt(centre[i], yL - 5), white) << "nothing below the low estimate";
    }

    // Back starts a new series; every answer 2 leaves the total sum of squares 0.
    click(p.cmdBack);
    EXPECT_EQ(p.labPCThisNum->caption(), "1");
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    for (std::size_t t = 0; t < ex2.size(); ++t) {
        scores(p, ex2[t][0], ex2[t][1], ex2[t][2], ex2[t][3]);
        // Button 5 is answer 2 for each pair, so the answers do not vary at all and the regression
        // has nothing to explain.
        choose(p.optPCVerbal[5]);
        click(p.cmdTradeOffEnter);
    }
    // Two boxes follow, each with its own answer: the end of the series on Enter, then the failed
    // regression on Next. With the first series' closing box that makes three, so the failure is
    // message 2.
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTradeOffEnter);
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdNext);
    ASSERT_EQ(o.ui.messages().size(), 3u);
    EXPECT_EQ(o.ui.messages()[2].text, "  mL(0,0)=0, can not calculate the whole coefficients!");
    EXPECT_EQ(o.ui.messages()[2].icon, platform::vbExclamation);
    // The attribute names stay while the numbers are emptied, so nothing from the first series can
    // be taken for the result of this one.
    EXPECT_EQ(p.gridWeights->textMatrix(1, 0), "Attribute 1");
    EXPECT_EQ(p.gridWeights->textMatrix(1, 1), "");
    EXPECT_EQ(p.gridOverallRegression->textMatrix(3, 1), "");
    EXPECT_EQ(p.txtComments->text(), "");
    EXPECT_FALSE(p.cmdFinish->isEnabled()) << "nothing to store";
    EXPECT_EQ(drawn(*p.picWGraphPanel), 0) << "a cleared chart";
}

TEST(frmTradeOffsA, PrintsThePageAsShownToAFileWithoutAPrinter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    Page o;
    frmTradeOffsA& p = o.page;
    // This tab hides the numerical frame, so the page is printed in a state whose layout has to be
    // the same afterwards.
    pickTab(p.tsComparisonApproaches, 2);
    o.ui.answerSave(pdf);
    click(p.cmdTolvanePrint);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the page went to the file the user named";
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_NEAR(platform::controlWidth(*p.framePCNumericalC), 3855, 7.5) << "the collapsed frame is back";
    EXPECT_NEAR(platform::controlHeight(*p.framePCNumericalC), 2700, 7.5);
    // Nothing pending means that the scripted file choice was really asked for and used up.
    EXPECT_EQ(o.ui.pending(), 0u);

    // A cancelled file choice prints nothing and says nothing; a job that cannot be written is reported.
    file.close();
    // The first print is removed, so a file under that name after the cancelled dialog could only
    // come from a second print.
    ASSERT_TRUE(QFile::remove(pdf));
    o.ui.cancelDialog(platform::ScriptedUi::DialogKind::Save);
    click(p.cmdTolvanePrint);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(o.ui.messages().empty());
    // The dialog hands over a path that cannot be opened as a file, which makes the job fail after
    // the user's choice rather than before it.
    o.ui.answerSave(dir.path()); // a folder, not a file
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTolvanePrint);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, "The file " + QDir::toNativeSeparators(dir.path()) + " cannot be saved: is a directory.");
    EXPECT_EQ(o.ui.messages()[0].icon, platform::vbExclamation);
    EXPECT_EQ(o.ui.messages()[0].title, "Orvex");
    EXPECT_EQ(o.ui.pending(), 0u);
}

TEST(frmTradeOffsA, DragIconsComeFromTheProgramFolder)
{
    QTemporaryDir dir;
    // Both pictures' icons are written to a folder of the test's own, which the setup below then
    // names as the program folder.
    for (const char* name : {"adrag.ico", "bdrag.ico"}) {
        QPixmap icon(32, 32);
        icon.fill(Qt::darkRed);
        ASSERT_TRUE(icon.save(dir.filePath(QString::fromLatin1(name)), "ICO"));
    }
    Page o(3, 0.4, [&](TlvMainData& d) { d.OrvexDir = dir.path(); });
    frmTradeOffsA& p = o.page;
    EXPECT_TRUE(platform::dragIcon(*p.shpPCA).isNull());
    QTest::mousePress(p.shpPCA, Qt::LeftButton, {}, centre(p.shpPCA));
    // The press alone loads the icon; the mouse has not moved yet.
    EXPECT_EQ(platform::dragIcon(*p.shpPCA).size(), QSize(32, 32)) << "read from adrag.ico";
    // Leaving the graph beeps and takes the icon away; coming back loads both again.
    const int beeps = o.ui.beeps();
    // The first move stays inside the graph, the second goes onto a list outside it, so the drag
    // really crosses the border once.
    QTest::mouseMove(p.shpPCA, p.shpPCA->mapFromGlobal(p.framePCGraph->mapToGlobal(QPoint(150, 150))));
    QTest::mouseMove(p.shpPCA, p.shpPCA->mapFromGlobal(p.lstTradeOffFirstC->mapToGlobal(QPoint(5, 5))));
    EXPECT_EQ(o.ui.beeps(), beeps + 1);
    EXPECT_TRUE(platform::dragIcon(*p.shpPCA).isNull());
    const QPoint back = p.shpPCA->mapFromGlobal(p.framePCGraph->mapToGlobal(QPoint(140, 140)));
    QTest::mouseMove(p.shpPCA, back);
    EXPECT_FALSE(platform::dragIcon(*p.shpPCA).isNull());
    // B's icon is back as well, although A is the picture being dragged.
    EXPECT_FALSE(platform::dragIcon(*p.shpPCB).isNull());
    QTest::mouseRelease(p.shpPCA, Qt::LeftButton, {}, back);

    // Without the files the drag goes on without an icon.
    Page bare(3, 0.4, [](TlvMainData& d) { d.OrvexDir = QStringLiteral("/nonexistent"); });
    QTest::mousePress(bare.page.shpPCB, Qt::LeftButton, {}, centre(bare.page.shpPCB));
    EXPECT_TRUE(platform::dragIcon(*bare.page.shpPCB).isNull());
    QTest::mouseRelease(bare.page.shpPCB, Qt::LeftButton, {}, centre(bare.page.shpPCB));
}

TEST(frmTradeOffsA, GraphAxesMarkersAndClampedPoints)
{
    // Places are left and top positions in twips. The square runs from (240, 180) to (3840, 3780),
    // and each marker starts 67.5 before the corner it marks: 3840 - 67.5 = 3772.5 and 180 - 67.5
    // = 112.5.
    struct Case {
        const char* name;
        double worst, best; // of both criteria
        const char* cost;   // orientation text
        QPointF bestAt, worstAt, bestCaption, worstCaption;
    };
    const std::vector<Case> cases{
        {"benefit 0..60", 0, 60, "0", {3772.5, 112.5}, {172.5, 3712.5}, {3522.5, 232.5}, {122.5, 3512.5}},
        {"cost, worst 60 and best 0", 60, 0, "1", {172.5, 3712.5}, {3772.5, 112.5}, {122.5, 3512.5}, {3552.5, 232.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page o(3, 0.4, [&](TlvMainData& d) {
            // The three criteria are set alike, so both axes of the first pair have the same range
            // and orientation.
            for (int j = 0; j < 3; ++j) {
                d.records.DocValueFunctions.ScoreSpare1[j] = c.worst;
                d.records.DocValueFunctions.ScoreSpare2[j] = c.best;
                d.records.DocAttributes.AttProperty[j] = QString::fromLatin1(c.cost);
            }
        });
        frmTradeOffsA& p = o.page;
        // Seven labels divide the range into six steps of 60 / 6 = 10. They rise from 0 in the
        // cost case too; there the best and worst markers change corners, not the axis.
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(p.labPCX[k]->caption(), QString::number(10 * k));
            EXPECT_EQ(p.labPCY[k]->caption(), QString::number(10 * k));
        }
        // The markers are compared exactly, while the captions below are allowed half a pixel.
        EXPECT_EQ(QPointF(p.shpPCBest->left(), p.shpPCBest->top()), c.bestAt);
        EXPECT_EQ(QPointF(p.shpPCWorst->left(), p.shpPCWorst->top()), c.worstAt);
        EXPECT_NEAR(platform::controlLeft(*p.labPCBestT), c.bestCaption.x(), 7.5);
        EXPECT_NEAR(platform::controlTop(*p.labPCBestT), c.bestCaption.y(), 7.5);
        EXPECT_NEAR(platform::controlLeft(*p.labPCWorstT), c.worstCaption.x(), 7.5);
        EXPECT_NEAR(platform::controlTop(*p.labPCWorstT), c.worstCaption.y(), 7.5);
    }

    // A worst score of -5 labels the axis's start 0.
    {
        Page o(3, 0.4, [](TlvMainData& d) {
            for (int j = 0; j < 3; ++j)
                d.records.DocValueFunctions.ScoreSpare1[j] = -5;
        });
        EXPECT_EQ(o.page.labPCX[0]->caption(), "0");
        // The label drops the fraction and shows 12, not 13.
        EXPECT_EQ(o.page.labPCX[1]->caption(), "12"); // -5 + 105 / 6 = 12.5
    }
    // A score whose picture would reach beyond the left edge (1 on 0..100) is drawn centred on it.
    Page o;
    scores(o.page, 1, 50, 50, 50);
    // By its score the centre would be 240 + 36 = 276. The tolerance of 7.5 tells that apart from
    // the edge at 240, and the vertical position still follows the score of 50.
    EXPECT_NEAR(platform::controlLeft(*o.page.shpPCA) + 315.0 / 2, 240, 7.5);
    EXPECT_NEAR(platform::controlTop(*o.page.shpPCA) + 300.0 / 2, 180 + 1800, 7.5);
}
