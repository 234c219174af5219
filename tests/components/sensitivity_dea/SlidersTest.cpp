// The weight-ratio sliders: the common scale, where a bar lies and the weight a slider's place gives
// (linear inside a bar drawn with reciprocal width, a single value for a bar of zero width); SENS6's
// panels on a recording canvas; and the sliders form through the class on SENS6 and SENS6V, driven with
// mouse events on its sliders, run by run.
#include "FormDriving.h"

#include <AccessKeys.h>

#include <ConeModel.h>
#include <EfficiencyChartDrawing.h>
#include <RatioBarsDrawing.h>
#include <frmSliders.h>

#include <platform/controls/Buttons.h>
#include <platform/testing/RecordingCanvas.h>
#include <platform/ui/MsgBox.h>

#include <widgets/dlgLegend.h>

namespace snddea::test {
namespace {

using platform::CanvasCall;

// The table agrees with HalfTicks = Whole / 2 + 1 in integer division and Unit = 50 / HalfTicks.
// For 3.2 that is Whole 3, two ticks each side of the centre and 25 units a tick, so the 100 wide
// panel spans 4 and a bar 3.2 wide still fits. A range of exactly 2 already takes the second tick.
TEST(Sliders, TheCommonScale)
{
    struct Case {
        float maxRange;
        int whole, halfTicks;
        float unit;
    };
    for (const Case& c : {Case{3.2f, 3, 2, 25}, Case{0.8f, 0, 1, 50}, Case{1.2f, 1, 1, 50}, Case{2, 2, 2, 25},
                          Case{5.99f, 5, 3, 100.0f / 6}}) {
        SCOPED_TRACE(c.maxRange);
        const SliderScale s = LayOutSliderScale(c.maxRange);
        EXPECT_EQ(s.Whole, c.whole);
        EXPECT_EQ(s.HalfTicks, c.halfTicks);
        EXPECT_FLOAT_EQ(s.Unit, c.unit);
        EXPECT_NEAR(s.CenterX, 50, 1e-5);
    }
}

// The width is 1/0.5 - 1/0.8 = 0.75, and at 50 units each half of the bar is 0.75 x 50 / 2 =
// 18.75. The weight ignores the reciprocals: the centre gives 0.5 + 0.3 / 2 = 0.65, not the
// reciprocal middle of about 0.615 and not the region's middle value 0.7.
TEST(Sliders, ABarBelowOneIsDrawnByReciprocalsButMapsLinearly)
{
    const SliderScale s = LayOutSliderScale(0.8f); // unit 50
    const ValuePrefRegion t{0.5f, 0.7f, 0.8f};
    EXPECT_NEAR(DisplayedWidth(t), 0.75, 1e-6);
    const BarRect bar = SliderBar(t, s, 1, 1, 0);
    EXPECT_NEAR(bar.X1, 50 - 18.75, 1e-5);
    EXPECT_NEAR(bar.X2, 50 + 18.75, 1e-5);
    EXPECT_EQ(bar.Side, RatioSide::Reciprocal);
    EXPECT_EQ(SliderWeight(t, bar, 50), Currency::fromDouble(0.65));
    EXPECT_EQ(SliderWeight(t, bar, bar.X1), Currency::fromDouble(0.5));
    EXPECT_EQ(SliderWeight(t, bar, bar.X2), Currency::fromDouble(0.8));

    // A single value: no width to divide by, the weight is the value.
    const ValuePrefRegion point{1.2f, 1.2f, 1.2f};
    const BarRect zero = SliderBar(point, s, 1, 1, 0);
    EXPECT_EQ(zero.X1, zero.X2);
    EXPECT_EQ(SliderWeight(point, zero, zero.X1), Currency::fromDouble(1.2f));
}

// Prepares the data in memory, without file, solver or wizard. TakeRecords consumes its argument,
// hence the copy of the const records, and PrepareGroups works on what TakeRecords has put in
// place, so the order matters.
mdMain Sens6Data(const DecisionRecords& r = Sens6())
{
    mdMain d;
    TakeRecords(d, DecisionRecords(r));
    PrepareGroups(d);
    return d;
}

TEST(Sliders, Sens6OnARecordingCanvas)
{
    mdMain d = Sens6Data();
    // The widest bar over both groups is Upkeep's, drawn by reciprocals: 1/0.5 - 1/1.25 = 1.2. One
    // scale laid out from it, 50 units a tick, serves both panels.
    EXPECT_FLOAT_EQ(MaxRange(d), 1.2f);
    const SliderScale s = LayOutSliderScale(MaxRange(d));
    SetMidpointWeights(d);
    // Ends per group at 50 units a tick. The references have no width. Service [0.8, 1.5] is drawn
    // directly, 0.7 x 50 = 35 wide; Design [0.5, 0.75] by reciprocals, 2/3 x 50 = 33.3 wide;
    // Upkeep 1.2 x 50 = 60 wide.
    const std::vector<std::vector<std::pair<double, double>>> ends{{{50, 50}, {32.5, 67.5}, {100 / 3.0, 200 / 3.0}},
                                                                   {{50, 50}, {20, 80}}};
    // These are the midpoints of the intervals, not the point weights 1.2, 0.6 and 0.9 of the
    // records: Service (0.8 + 1.5) / 2 = 1.15. Design's 0.625 prints as 0.63, so the half is
    // rounded up.
    const std::vector<QStringList> weights{{"1.00", "1.15", "0.63"}, {"1.00", "0.88"}};
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        platform::RecordingCanvas pic(QSize(312, 173));
        const std::vector<BarRect> bars = DrawSliderPanelOn(pic, d, g, s);
        PrintSliderWeights(pic, d, g, bars);
        // Fatal on a mismatch, because the loop below indexes the expected ends by the bars'
        // count.
        ASSERT_EQ(bars.size(), ends[g].size());
        for (std::size_t k = 0; k < bars.size(); ++k) {
            EXPECT_NEAR(bars[k].X1, ends[g][k].first, 1e-4) << k;
            EXPECT_NEAR(bars[k].X2, ends[g][k].second, 1e-4) << k;
        }
        QStringList printed;
        std::vector<double> ticks;
        for (const CanvasCall& c : pic.calls()) {
            // Blue picks the printed weights out of the other recorded text; they start at 102,
            // just right of the scale's end at 100.
            if (c.kind == CanvasCall::Kind::Print && c.color == platform::RGB(0, 0, 255)) {
                printed << c.text;
                EXPECT_EQ(c.from.x(), 102);
            }
            // Tick lines are recognised by their end at y = -0.5. One tick on each side of the
            // centre at 50 units gives 0, 50 and 100.
            if (c.kind == CanvasCall::Kind::Line && c.to.y() == -0.5)
                ticks.push_back(c.from.x());
        }
        EXPECT_EQ(printed, weights[g]);
        EXPECT_EQ(ticks, (std::vector<double>{0, 50, 100}));
    }
}

// Element 0 of a pair is the weighted sum of the benefits Quality, Service and Design, element 1
// that of the costs Price and Upkeep; each reference counts with weight 1. The midpoint weights
// have to be set before the call.
TEST(Sliders, AggregationAtTheSlidersWeightsRoundsEachProduct)
{
    mdMain d = Sens6Data();
    SetMidpointWeights(d);
    const auto pairs = CalAggValuesForPair(d);
    ASSERT_EQ(pairs.size(), 6u);
    // A0: 0.8 + 1.15 x 0.6 + 0.625 x 0.5 (0.3125 stays); 0.4 + 0.875 x 0.3 (0.2625).
    EXPECT_EQ(pairs[0][0], Currency::fromDouble(0.8 + 0.69 + 0.3125));
    EXPECT_EQ(pairs[0][1], Currency::fromDouble(0.4 + 0.2625));
    // A3: 0.9 + 1.15 x 0.3 + 0.625 x 0.2; 0.7 + 0.875 x 0.4.
    EXPECT_EQ(pairs[3][0], Currency::fromDouble(0.9 + 0.345 + 0.125));
    EXPECT_EQ(pairs[3][1], Currency::fromDouble(0.7 + 0.35));
}

// --- the form through the class ----------------------------------------------------------------------

const std::vector<double> Run1Crs{1, 0.955617, 0.782735, 0.479559, 0.543967, 0.350980};
// Here A2 to A5 each have less benefit than A0, so each scores A0's cost, the least, over its own:
// A3 gets 0.6625 / 1.05 = 0.630952. A1 costs more than A0 but has the most benefit, 1.885, and so
// scores 1.
const std::vector<double> Run1Vrs{1, 1, 0.981481, 0.630952, 0.706667, 0.746479};

// Steps are queued with the driver before show(), so the form is looked up when a step runs,
// through f() and sliders(), and not when the step is added. Group 0 is the benefits and group 1
// the costs; an index is a place within the group, with the reference at 0.
class SliderForm : public ::testing::Test, public FormHarness {
protected:
    frmSliders& f() const { return form<frmSliders>(clsSnd_DEAObject::mSliders); }
    std::function<QWidget*()> sliders() { return window(clsSnd_DEAObject::mSliders); }
    platform::PictureBox& sliderOf(int group, frmSliders::SliderMark which, int index) const
    {
        return *(*f().picSlider[group][which])[index];
    }
    // Targets are x positions in the panel's own units from 0 to 100, visited in turn before the
    // release. An empty list is a press and release on the spot.
    void drag(int group, frmSliders::SliderMark which, int index, std::vector<double> targets,
              Qt::MouseButton button = Qt::LeftButton)
    {
        DragMark(*f().picVPR[group], sliderOf(group, which, index), f().TwipsPerUnit[group], std::move(targets),
                 button);
    }
    // RunScores holds one row per alternative with a column per run, so this gathers a column.
    // Runs count from 1, and at() throws for a run that was not made.
    std::vector<double> run(int r) const
    {
        std::vector<double> s;
        for (const auto& scores : f().RunScores())
            s.push_back(scores.at(r));
        return s;
    }
    // Reads the wizard's data rather than the form, so a check shows that a drag reached the
    // shared weights.
    Currency weight(int group, int pos) const { return SliderWeightAt(wizard()->data(), group, pos); }
};

TEST_F(SliderForm, TheLoadDrawsBothPanelsAndRunsOnce)
{
    launch(Sens6());
    driver.add("sliders: look, Cancel", sliders(), [&] {
        frmSliders& s = f();
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Sensitivity Analysis Wizard: DEA"));
        EXPECT_EQ(s.RunCount, 1);
        ExpectNear(run(1), Run1Crs);
        EXPECT_EQ(s.Scale[0].HalfTicks, 1);
        EXPECT_EQ(s.Scale[1].Unit, 50.0f);
        // The sliders at the centre, over and under their bars.
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < static_cast<int>(s.BarRects[g].size()); ++k) {
                const platform::PictureBox& pic = *s.picVPR[g];
                const platform::PictureBox& bottom = sliderOf(g, frmSliders::Bottom, k);
                const platform::PictureBox& top = sliderOf(g, frmSliders::Top, k);
                // A child's position is its left edge, so half its width is added to get the
                // centre. Both marks are compared with the middle of the panel, where every bar is
                // centred.
                EXPECT_NEAR(pic.childPosition(bottom).x() + pic.childSize(bottom).width() / 2, 50, 0.4);
                EXPECT_EQ(pic.childPosition(top).x(), pic.childPosition(bottom).x());
                EXPECT_LT(pic.childPosition(top).y(), s.BarRects[g][k].YTop);
                EXPECT_GT(pic.childPosition(bottom).y(), s.BarRects[g][k].YBottom);
            }
        EXPECT_EQ(weight(0, 2), Currency::fromDouble(0.625));
        EXPECT_EQ(weight(1, 1), Currency::fromDouble(0.875));
        EXPECT_FALSE(s.picAttIndicator[0]->isVisible());
        // A right press and release without a move shows the interval of the ratio to the group's
        // reference: Design is the third benefit, hence Wb3/Wb1.
        drag(0, frmSliders::Bottom, 2, {}, Qt::RightButton);
        EXPECT_EQ(s.picAttIndicator[0]->toolTip(), QStringLiteral("Wb3/Wb1: [0.5, 0.75]"));
        EXPECT_TRUE(s.picAttIndicator[0]->isVisible());
        drag(1, frmSliders::Top, 1, {}, Qt::RightButton);
        EXPECT_EQ(s.picAttIndicator[1]->toolTip(), QStringLiteral("Wc2/Wc1: [0.5, 1.25]"));
        EXPECT_EQ(s.RunCount, 1); // a right release adds no run
        s.cmdCancel->click();
    });
    show(2);
    QStringList expected{QStringLiteral("Loading the Sensitivity Analysis Wizard ..."),
                         QStringLiteral("Move one of the arrow marks under a weight ratio interval ot change it.")};
    // The single run at load reports each of the six alternatives once, after the two opening
    // messages.
    for (int k = 0; k < 6; ++k)
        expected << QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A%1 ...").arg(k);
    EXPECT_EQ(host.messages, expected);
    EXPECT_EQ(host.events.back(), "UnloadSndDEA(2)");
    // The host released its hold while answering UnloadSndDEA, and nothing else may keep the
    // wizard object alive.
    EXPECT_TRUE(object.expired());
}

TEST_F(SliderForm, EachLeftReleaseAddsARunAtTheSlidersWeights)
{
    launch(Sens6());
    driver.add("sliders: Service to its right end, a press without a move, Reset, Upkeep to its left end",
               sliders(), [&] {
                   frmSliders& s = f();
                   // The bar ends at 67.5, so the move to 90 must leave the weight alone and the
                   // next one must still be taken. The release then adds one run, however many
                   // moves came before it.
                   drag(0, frmSliders::Bottom, 1, {90, 67.5}); // past the end first: ignored
                   EXPECT_EQ(weight(0, 1), Currency::fromDouble(1.5));
                   EXPECT_EQ(s.RunCount, 2);
                   ExpectNear(run(1), Run1Crs);
                   // With Service at 1.5, A0 has 2.0125 / 0.6625 = 3.0377 and A1 2.2 / 0.725 =
                   // 3.0345. A0 stays the best, and A1 scores 3.0345 / 3.0377 = 0.998929.
                   ExpectNear(run(2), {1, 0.998929, 0.786404, 0.462437, 0.548654, 0.366285});
                   // The chart filled bar by bar is the chart drawn whole.
                   const QImage filled = s.picRobstDist->image();
                   // The image is copied before this call, which redraws the same picture box with
                   // both runs.
                   DrawValueEffScores(wizard()->charts(), *s.picRobstDist, wizard()->data(), s.RunScores(), 2);
                   EXPECT_EQ(s.picRobstDist->image(), filled);
                   drag(0, frmSliders::Top, 1, {});
                   EXPECT_EQ(s.RunCount, 3);
                   // Exact equality is meant: the press moved nothing, so the third run repeats
                   // the second at the same weights.
                   EXPECT_EQ(run(3), run(2));

                   // Cleared so that the count below covers the reset alone: six evaluations and
                   // two other messages, as many as at load.
                   host.messages.clear();
                   s.cmdReset->click();
                   EXPECT_EQ(s.RunCount, 1);
                   EXPECT_EQ(weight(0, 1), Currency::fromDouble(1.15));
                   // A reset must leave one mark per attribute, three benefits and two costs, and
                   // not add a second set to the first.
                   EXPECT_EQ(s.picSlider[0][frmSliders::Top]->count(), 3);
                   EXPECT_EQ(s.picSlider[1][frmSliders::Bottom]->count(), 2);
                   EXPECT_FALSE(s.picAttIndicator[0]->isVisible());
                   EXPECT_EQ(host.messages.size(), 8);
                   ExpectNear(run(1), Run1Crs);

                   drag(1, frmSliders::Top, 1, {20});
                   EXPECT_EQ(weight(1, 1), Currency::fromDouble(0.5));
                   // Upkeep at 0.5 turns the order round: A1 has 1.885 / 0.5 = 3.77 against A0's
                   // 1.8025 / 0.55 = 3.2773, so A0 drops to 0.869303. Service is back at 1.15
                   // after the reset.
                   ExpectNear(run(2), {0.869303, 1, 0.635500, 0.403772, 0.490716, 0.408729});
                   s.cmdClose->click();
               });
    show(2);
    // Close hands back the document's own results, Variants unchanged.
    const DecisionRecords doc = Sens6();
    ASSERT_EQ(host.exported.size(), 5u);
    // The export's order is W, U, L, P, R, so the upper weights come before the lower ones.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(host.exported[0](j), doc.DocResults.FinalWeights[j]);
        EXPECT_EQ(host.exported[1](j), doc.DocResults.FinalWeightsU[j]);
        EXPECT_EQ(host.exported[2](j), doc.DocResults.FinalWeightsL[j]);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(host.exported[3](i), doc.DocResults.AltPriorityVal[i]);
        EXPECT_EQ(host.exported[4](i), doc.DocResults.AltPriOrder[i]);
    }
    // The export has to come before the unload event, whose handler releases the wizard.
    EXPECT_EQ(std::vector<std::string>(host.events.end() - 2, host.events.end()),
              (std::vector<std::string>{"ExportData", "UnloadSndDEA(2)"}));
}

TEST_F(SliderForm, UnderVariableReturnsUZeroIsFree)
{
    launch(Sens6(true));
    driver.add("sliders: Upkeep to its left end, Cancel", sliders(), [&] {
        ExpectNear(run(1), Run1Vrs);
        // The costs become 0.55 for A0 and 0.5 for A1, now the least, so A0 scores 0.5 / 0.55 =
        // 0.909091 where constant returns give 0.869303.
        drag(1, frmSliders::Bottom, 1, {20});
        // A u0 held at 0 or above would give the constant-returns scores here.
        ExpectNear(run(2), {0.909091, 1, 0.833333, 0.555556, 0.666667, 0.909091});
        f().cmdCancel->click();
    });
    show(2);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
}

// Design ranked as Quality, the reference: Design's slider leaves Quality's weight and slider alone;
// Quality's own slider is a single value.
TEST_F(SliderForm, TheReferenceKeepsItsWeightAndAZeroWidthSliderItsValue)
{
    // The point weight 1 equals Quality's, which makes the tie in rank. The interval is wider than
    // a point, so Design's slider can still move.
    DecisionRecords r = Sens6();
    r.DocWeights.Weights[3] = 1;
    r.DocWeights.WeightsL[3] = 0.6;
    r.DocWeights.WeightsH[3] = 1.5;
    launch(r);
    driver.add("sliders: Design's and Quality's sliders, Cancel", sliders(), [&] {
        frmSliders& s = f();
        const platform::PictureBox& pic = *s.picVPR[0];
        // Taken before the drag, to show afterwards that Quality's slider did not follow Design's.
        const double qualityLeft = pic.childPosition(sliderOf(0, frmSliders::Bottom, 0)).x();
        drag(0, frmSliders::Bottom, 2, {s.BarRects[0][2].X2});
        EXPECT_EQ(weight(0, 2), Currency::fromDouble(1.5));
        EXPECT_EQ(weight(0, 0), Currency::fromDouble(1));
        EXPECT_EQ(pic.childPosition(sliderOf(0, frmSliders::Bottom, 0)).x(), qualityLeft);
        // Quality's bar is the single point 50, so a move to 50.5 has nowhere to go. The release
        // still counts: one run at load and two releases make three.
        drag(0, frmSliders::Bottom, 0, {50, 50.5});
        EXPECT_EQ(weight(0, 0), Currency::fromDouble(1));
        EXPECT_EQ(s.RunCount, 3);
        s.cmdCancel->click();
    });
    show(2);
}

TEST_F(SliderForm, AnAlternativeWithoutOptimumScoresZeroAndIsNamedAfterTheRun)
{
    launch(Zero7());
    driver.add("sliders: Cancel", sliders(), [&] {
        EXPECT_EQ(f().RunScores().at(6).at(1), 0.0);
        f().cmdCancel->click();
    });
    show(2);
    // Two opening messages, one for each of the seven alternatives, and the closing one that names
    // Idle. It reaches the host as an event, so no message box may appear.
    ASSERT_EQ(host.messages.size(), 2 + 7 + 1);
    EXPECT_EQ(host.messages.back(),
              QStringLiteral("The DEA model has no optimal solution for: Idle. Their scores are shown as 0."));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SliderForm, TheLegendHelpTheCloseBoxAndTheAccessKeys)
{
    launch(Sens6());
    // The click opens the legend, which the next queued step closes; the step after that goes on
    // with the sliders.
    driver.add("sliders: View Legends", sliders(), [&] { f().cmdViewLegend->click(); });
    driver.add("legend: OK", window(clsSnd_DEAObject::mLegend), [&] {
        auto* legend = dynamic_cast<common::dlgLegend*>(wizard()->window(clsSnd_DEAObject::mLegend));
        ASSERT_NE(legend, nullptr);
        legend->OKButton->click();
    });
    driver.add("sliders: Alt+H, Alt+R, the close box", sliders(), [&] {
        frmSliders& s = f();
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        // The answer is queued before Alt+H because the key brings up a message box, which needs
        // its reply ready.
        ui.answerMessage(platform::vbOK);
        orvex::test::pressAccessKey(&s, Qt::Key_H);
        drag(0, frmSliders::Bottom, 1, {60});
        EXPECT_EQ(s.RunCount, 2);
        orvex::test::pressAccessKey(&s, Qt::Key_R);
        EXPECT_EQ(s.RunCount, 1);
        // The close box acts as Cancel: the wizard unloads and nothing is exported.
        s.close();
    });
    show(2);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("5005005")));
    EXPECT_EQ(host.events.back(), "UnloadSndDEA(2)");
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);

    // Each key gets a wizard of its own, with the event log cleared so that the counts belong to
    // that launch. Alt+L closes with an export and Alt+C cancels without one.
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_L, Qt::Key_C}) {
        host.events.clear();
        launch(Sens6());
        driver.add("sliders: the key", sliders(), [&, key] {
            f().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
            QTest::keyClick(&f(), key, Qt::AltModifier);
        });
        // Alt+V only opens the legend and leaves the sliders up, so two more steps are needed to
        // end this launch.
        if (key == Qt::Key_V) {
            driver.add("legend: OK", window(clsSnd_DEAObject::mLegend), [&] {
                dynamic_cast<common::dlgLegend*>(wizard()->window(clsSnd_DEAObject::mLegend))->OKButton->click();
            });
            driver.add("sliders: Cancel", sliders(), [&] { f().cmdCancel->click(); });
        }
        show(2);
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), key == Qt::Key_L ? 1 : 0);
        EXPECT_EQ(host.events.back(), "UnloadSndDEA(2)");
    }
}

} // namespace
} // namespace snddea::test
