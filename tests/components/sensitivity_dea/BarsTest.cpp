// The weight-ratio bars: how a mark's place reads back (on the side the bar was drawn), the selection,
// ties and the reference; SENS6 drawn on a recording canvas; and the bars form through the class on SENS6 and SENS6V, driven with mouse events on its marks,
// with the events the host receives.
#include "FormDriving.h"

#include <AccessKeys.h>

#include <ConeModel.h>
#include <RatioBarsDrawing.h>
#include <dlgEnvelopChart.h>
#include <frmBars.h>

#include <widgets/dlgSimploSettings.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/testing/RecordingCanvas.h>
#include <platform/ui/MsgBox.h>

#include <QTest>

namespace snddea::test {
namespace {

using platform::CanvasCall;

// Both ends belong to the interval, so a mark may sit on the opposite mark's place and close the
// interval to a single ratio. The drag of Design's lower mark to its bar's `X2` further down
// relies on this.
TEST(Bars, AMarkMayStandBetweenTheIntervalsEndsBothIncluded)
{
    const BarRect r{20, 0, 44, 4};
    EXPECT_TRUE(CheckMarkPosition(r, 20));
    EXPECT_TRUE(CheckMarkPosition(r, 44));
    EXPECT_FALSE(CheckMarkPosition(r, 19.999f));
    EXPECT_FALSE(CheckMarkPosition(r, 44.001f));
}

// On the linear side a place x reads as 1 + (x - 60) / 20; on the reciprocal side it reads as 20 /
// (60 - x). The side must come from the bar as drawn, since the point value is recomputed with
// each reading and may cross 1 during a drag.
TEST(Bars, AMarksPlaceReadsOnTheSideItsBarWasDrawnEvenWhenThePointValueCrossesOne)
{
    // The first list holds lower bound, point value and upper bound for each ratio, and the second
    // holds the weights that decide which ratios share a rank.
    mdMain d = BenefitGroup({{1, 1, 1}, {0.8f, 1.0f, 1.25f}}, {1, 1.1});
    const RatioScale s = RatioScale::ofRange(0.5f, 1.5f); // reference 60, step 20
    std::vector<BarRect> current{BarOf(s, d.ValuePrefRegion[0], 1, 2, 0), BarOf(s, d.ValuePrefRegion[1], 2, 2, 0)};
    // A point value of exactly 1 still gives a linear bar: 0.8 lands on 60 - 4 = 56 and 1.25 on 60
    // + 5 = 65.
    EXPECT_EQ(current[1].Side, RatioSide::Linear);
    EXPECT_NEAR(current[1].X1, 56, 1e-5);
    EXPECT_NEAR(current[1].X2, 65, 1e-5);
    // 61 reads as 1 + 1 / 20 = 1.05, and the point value becomes the middle of the bounds, (0.8 +
    // 1.05) / 2 = 0.925.
    current[1].X2 = 61;
    UpdateRatioFromMarks(d, 0, 1, s, current);
    EXPECT_NEAR(d.ValuePrefRegion[1].Lower, 0.8, 1e-6);
    EXPECT_NEAR(d.ValuePrefRegion[1].Value, 0.925, 1e-6);
    EXPECT_NEAR(d.ValuePrefRegion[1].Upper, 1.05, 1e-6);
    // 60.9 gives 1 + 0.9 / 20 = 1.045. Had the side been chosen again from the point value 0.925,
    // the reciprocal reading 20 / (60 - 60.9) would come out negative.
    current[1].X2 = 60.9f; // the point value is below 1 now; the bar still lies on the linear side
    UpdateRatioFromMarks(d, 0, 1, s, current);
    EXPECT_NEAR(d.ValuePrefRegion[1].Lower, 0.8, 1e-6);
    EXPECT_NEAR(d.ValuePrefRegion[1].Value, 0.9225, 1e-6);
    EXPECT_NEAR(d.ValuePrefRegion[1].Upper, 1.045, 1e-6);
}

// A moved ratio passes its whole region on to the ratios with the same weight, and the returned
// positions name those that changed. Position 0 stays at 1 whatever shares its rank, because the
// other ratios are measured against it.
TEST(Bars, RatiosOfTheSameRankFollowButTheReferenceNever)
{
    // Positions 1 and 2 share a rank; position 3 shares the reference's.
    mdMain d = BenefitGroup({{1, 1, 1}, {1.2f, 1.3f, 1.5f}, {1, 1.3f, 1.4f}, {0.6f, 1, 1.5f}}, {1, 1.3, 1.3, 1});
    const RatioScale s = RatioScale::ofRange(0.5f, 1.5f);
    std::vector<BarRect> current;
    for (int k = 0; k < 4; ++k)
        current.push_back(BarOf(s, d.ValuePrefRegion[k], k + 1, 4, 0));
    const float ownTop = current[2].YTop;
    current[1].X1 = 66; // 1.3
    // Position 2 started as [1, 1.4] and takes over [1.3, 1.5] entirely, not just the bound that
    // was moved.
    EXPECT_EQ(UpdateRatioFromMarks(d, 0, 1, s, current), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.ValuePrefRegion[2], d.ValuePrefRegion[1]);
    EXPECT_NEAR(d.ValuePrefRegion[2].Lower, 1.3, 1e-6);
    EXPECT_EQ(current[2].X1, current[1].X1);
    EXPECT_EQ(current[2].YTop, ownTop); // its row stays

    // 1 + (64 - 60) / 20 = 1.2, so the middle of [0.6, 1.2] is 0.9. Position 3 has the reference's
    // weight 1, yet the result lists 3 alone.
    current[3].X2 = 64; // 1.2
    EXPECT_EQ(UpdateRatioFromMarks(d, 0, 3, s, current), (std::vector<int>{3}));
    EXPECT_EQ(d.ValuePrefRegion[0], (ValuePrefRegion{1, 1, 1}));
    EXPECT_EQ(current[0].X1, 60.0f);
    EXPECT_NEAR(d.ValuePrefRegion[3].Value, 0.9, 1e-6);
}

// Breadth is upper minus lower bound in ratio terms, not the drawn length, and the earlier of two
// equal breadths wins. The result is a position within the group.
TEST(Bars, TheSelectedRatioIsTheBroadestStartingAfterTheReference)
{
    const ValuePrefRegion ref{1, 1, 1};
    // The breadths after the reference are 0.4, 1 and 1, so position 2 wins over the equally broad
    // position 3.
    EXPECT_EQ(SelectedRatio(BenefitGroup({ref, {0.5f, 0.7f, 0.9f}, {0.5f, 1, 1.5f}, {1, 1.5f, 2}}, {1, 0.7, 1, 1.5}), 0), 2);
    EXPECT_EQ(SelectedRatio(BenefitGroup({ref, {1, 1.2f, 1.5f}, {0.6f, 0.8f, 1.1f}}, {1, 1.2, 0.8}), 0), 1); // a tie
    // With no breadth anywhere the answer is still 1 and not the reference, because the search
    // starts at the first position after it.
    EXPECT_EQ(SelectedRatio(BenefitGroup({ref, {0.8f, 0.8f, 0.8f}, {1.2f, 1.2f, 1.2f}}, {1, 0.8, 1.2}), 0), 1);
    // A group holding nothing but its reference has no later position to start from and yields 0.
    EXPECT_EQ(SelectedRatio(BenefitGroup({ref}, {1}), 0), 0);
    // The reference takes part once the start is set.
    EXPECT_EQ(SelectedRatio(BenefitGroup({{0.5f, 1, 2}, {1, 1.2f, 1.5f}}, {1, 1.2}), 0), 0);
}

// SENS6 as a form's load prepares it.
mdMain Sens6Data(const DecisionRecords& r = Sens6())
{
    mdMain d;
    // The records are copied into a temporary, so the caller's set stays as it was and can be
    // changed and prepared again. They have to be in place before the groups are built from them.
    TakeRecords(d, DecisionRecords(r));
    PrepareGroups(d);
    return d;
}

// Draws both groups and checks the returned bars against the calls recorded on the canvas, so that
// geometry and painting cannot drift apart unnoticed.
TEST(Bars, Sens6OnARecordingCanvas)
{
    const mdMain d = Sens6Data();
    // One range spans both groups: 0.5 comes from Design and Upkeep, 1.5 from Service. Both charts
    // therefore share one scale and a place means the same ratio on either tab.
    const RatioRange range = BarsRange(d);
    EXPECT_EQ(range.MinLower, 0.5f);
    EXPECT_EQ(range.MaxUpper, 1.5f);
    const RatioScale s = RatioScale::ofRange(range.MinLower, range.MaxUpper);
    EXPECT_EQ(s.step(), 20.0f);
    EXPECT_EQ(s.oneX(), 60.0f);

    struct Expected {
        float x1, x2;
        RatioSide side;
    };
    // Service [0.8, 1.5] is linear: 60 - 4 = 56 and 60 + 10 = 70. Design [0.5, 0.75] is
    // reciprocal: 60 - 20 / 0.5 = 20 and 60 - 20 / 0.75 = 33.33. Upkeep [0.5, 1.25] is reciprocal
    // as well, ending at 60 - 20 / 1.25 = 44.
    const std::vector<std::vector<Expected>> expected{
        {{60, 60, RatioSide::Linear}, {56, 70, RatioSide::Linear}, {20, 60 - 20 / 0.75f, RatioSide::Reciprocal}},
        {{60, 60, RatioSide::Linear}, {20, 44, RatioSide::Reciprocal}}};
    const platform::OleColor teal = platform::RGB(0, 128, 128);
    const platform::OleColor olive = platform::RGB(128, 128, 0);
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        // 324 pixels over the 108 units of the scale make 3 pixels a unit, which is where the
        // third of a unit allowed for mark positions comes from.
        platform::RecordingCanvas pic(QSize(324, 296));
        const std::vector<BarRect> bars = DrawRatioBarsOn(pic, d, g, s);
        // Must hold before the loops below, which index the expected values by the bar's position.
        ASSERT_EQ(bars.size(), expected[g].size());
        std::vector<platform::OleColor> fills;
        std::vector<double> ticks;
        int signs = 0;
        for (const CanvasCall& c : pic.calls()) {
            // A bar is told from other filled boxes by lying below y = 0 and being 4 units high. A
            // change of bar height has to be made here too, or no fills are collected.
            if (c.kind == CanvasCall::Kind::FilledBox && c.from.y() > 0 && std::abs(c.to.y() - c.from.y() - 4) < 1e-4)
                fills.push_back(c.color);
            // Ticks are the vertical lines that end at y = -0.5; where they start tells the long
            // ones (-2.5) from the short ones (-1.5).
            if (c.kind == CanvasCall::Kind::Line && c.to.y() == -0.5 && c.from.x() == c.to.x()) {
                ticks.push_back(c.from.x());
                // The cost group's ticks right of the reference are the short ones.
                EXPECT_EQ(c.from.y(), g == 1 && c.from.x() > 60 ? -1.5 : -2.5) << c.from.x();
            }
            if (c.kind == CanvasCall::Kind::Print && c.text == QStringLiteral("\u00A4")) {
                ++signs;
                EXPECT_EQ(c.color, platform::RGB(255, 0, 0));
                EXPECT_NEAR(c.from.y(), -4, 1e-9);
            }
            // `Cls` is left out of the scale check; the other calls must already be recorded in
            // the chart's own units.
            if (c.kind != CanvasCall::Kind::Cls) {
                EXPECT_EQ(c.scale, QRectF(-6, -9, 108, 110));
            }
        }
        for (std::size_t k = 0; k < bars.size(); ++k) {
            EXPECT_FLOAT_EQ(bars[k].X1, expected[g][k].x1) << k;
            EXPECT_FLOAT_EQ(bars[k].X2, expected[g][k].x2) << k;
            EXPECT_EQ(bars[k].Side, expected[g][k].side) << k;
            EXPECT_NEAR(bars[k].YBottom - bars[k].YTop, 4, 1e-5);
            // The fills are matched to the bars by order of drawing, and `at` throws if fewer bars
            // were painted than returned.
            EXPECT_EQ(fills.at(k), expected[g][k].side == RatioSide::Linear ? teal : olive) << k;
        }
        // The reference tick stands twice: in the left-hand loop's place and as the reference.
        EXPECT_EQ(ticks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
        EXPECT_EQ(signs, 1);
        EXPECT_EQ(SelectedRatio(d, g), 1);
    }
}

// The bound is judged after rounding to four decimals: 0.00004 becomes 0.0000 and is refused,
// while 0.00006 becomes 0.0001 and passes. Such bounds cannot be drawn on the reciprocal side,
// which divides by the ratio.
TEST(Bars, NonPositiveBoundsAtFourDecimalsAreFound)
{
    for (auto [lower, refused] : {std::pair{0.0, true}, {0.00004, true}, {-0.5, true}, {0.00006, false}, {0.5, false}}) {
        DecisionRecords r = Sens6();
        r.DocWeights.WeightsL[3] = lower;
        EXPECT_EQ(HasNonPositiveBound(Sens6Data(r)), refused) << lower;
    }
    DecisionRecords upper = Sens6();
    // Upkeep, in the cost group, gets [-2, -1], so the check has to reach beyond the benefits.
    upper.DocWeights.WeightsL[4] = -2;
    upper.DocWeights.WeightsH[4] = -1;
    EXPECT_TRUE(HasNonPositiveBound(Sens6Data(upper)));
}

// --- the form through the class ----------------------------------------------------------------------

const std::vector<double> DraggedCrs{1, 1, 0.831325, 0.515746, 0.557039, 0.418070};

// Each test launches an object, queues its steps on the driver and then calls `show(0)`, during
// which the steps run. The last step has to close the form, and what the host received is checked
// after `show` returns. Group 0 is the benefits, group 1 the costs.
class BarForm : public ::testing::Test, public FormHarness {
protected:
    frmBars& f() const { return form<frmBars>(clsSnd_DEAObject::mBars); }
    // Gives the driver a lookup instead of a widget, because steps are queued before the form is
    // shown.
    std::function<QWidget*()> bars() { return window(clsSnd_DEAObject::mBars); }
    // `index` is the position within the group, with 0 for the reference. The document's arrays
    // count differently: Design is mark 2 of group 0 but region 3, and Upkeep is mark 1 of group 1
    // but region 4.
    platform::PictureBox& markOf(int group, frmBars::MarkEnd end, int index) const
    {
        return *(*f().picMark[group][end])[index];
    }
    // Drags a mark with the mouse onto each target in turn.
    void drag(int group, frmBars::MarkEnd end, int index, std::vector<double> targets,
              Qt::MouseButton button = Qt::LeftButton)
    {
        // Targets are in the chart's units, the same as `BarRects`, and are converted with the
        // group's own factor. An empty list presses the mark without moving it.
        DragMark(*f().picVPR[group], markOf(group, end, index), f().TwipsPerUnit[group], std::move(targets), button);
    }
    // Upkeep's upper mark to 40 on the costs tab: [0.5, 1.0].
    void dragUpkeep()
    {
        // The tabs count from 1 while the groups count from 0, so tab 2 shows group 1.
        f().tsVPRs->setSelectedItem(2);
        // On the reciprocal side 40 reads as 20 / (60 - 40) = 1.0.
        drag(1, frmBars::Upper, 1, {40});
    }
    // Centre of a mark in the units of its chart, so it compares directly with a bar's `X1` or
    // `X2`.
    double markCentre(int group, frmBars::MarkEnd end, int index) const
    {
        const platform::PictureBox& pic = *f().picVPR[group];
        const platform::PictureBox& m = markOf(group, end, index);
        return pic.childPosition(m).x() + pic.childSize(m).width() / 2;
    }
    std::vector<double> scores() const
    {
        std::vector<double> s;
        // Fixed to the six alternatives of SENS6. A score not yet set reads as 0 here, so a test
        // that must tell the two apart has to compare the `Variant` itself.
        for (int k = 0; k < 6; ++k)
            s.push_back(wizard()->data().DocResults.AltPriorityVal[k].numberOrZero());
        return s;
    }
};

TEST_F(BarForm, TheLoadDrawsTheRegionPlacesTheMarksAndShowsTheWidestRatios)
{
    launch(Sens6());
    driver.add("bars: look at the load, Cancel", bars(), [&] {
        frmBars& b = f();
        EXPECT_EQ(b.windowTitle(), QStringLiteral("Sensitivity Analysis Wizard: DEA"));
        // Stays disabled until an evaluation has run; the tests that open the chart drag a mark
        // first.
        EXPECT_FALSE(b.cmdEnvelopChart->isEnabled());
        // Service is 1.5 - 0.8 = 0.7 broad against Design's 0.25, so it is selected at load.
        EXPECT_EQ(wizard()->data().SelBRatio, 1);
        EXPECT_EQ(wizard()->data().SelCRatio, 1);
        EXPECT_EQ(b.lblChartTarAtt[0]->caption(), QStringLiteral("Service (Wb2)"));
        EXPECT_EQ(b.lblChartRefAtt[0]->caption(), QStringLiteral("Quality (Wb1)"));
        EXPECT_EQ(b.frameWR->title(), QStringLiteral("Relative importance (weight ratio Wb2/Wb1)"));
        EXPECT_EQ(b.lblWRLower->caption(), QStringLiteral("0.80/1"));
        EXPECT_EQ(b.lblWRUpper->caption(), QStringLiteral("1.50/1"));
        // Every mark centred under its bar's end, to the pixel (a third of a unit).
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < static_cast<int>(b.BarRects[g].size()); ++k) {
                EXPECT_NEAR(markCentre(g, frmBars::Lower, k), b.BarRects[g][k].X1, 0.34) << g << k;
                EXPECT_NEAR(markCentre(g, frmBars::Upper, k), b.BarRects[g][k].X2, 0.34) << g << k;
                EXPECT_TRUE(markOf(g, frmBars::Lower, k).isVisible());
            }
        EXPECT_EQ(b.picMark[0][0]->count(), 3);
        EXPECT_EQ(b.picMark[1][1]->count(), 2);
        b.tsVPRs->setSelectedItem(2);
        EXPECT_EQ(b.lblChartTarAtt[1]->caption(), QStringLiteral("Upkeep (Wc2)"));
        // Upkeep's point value lies below 1, so the panel turns the ratio round and the bounds
        // swap places: 1 / 1.25 = 0.80 is the lower and 1 / 0.5 = 2.00 the upper.
        EXPECT_EQ(b.frameWR->title(), QStringLiteral("Relative importance (weight ratio Wc1/Wc2)"));
        EXPECT_EQ(b.lblWRLower->caption(), QStringLiteral("0.80/1"));
        EXPECT_EQ(b.lblWRUpper->caption(), QStringLiteral("2.00/1"));
        b.cmdCancel->click();
    });
    show(0);
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("Loading the Sensitivity Analysis Wizard ..."),
                                          QStringLiteral("Move one of the arrow marks to change the relevant weight "
                                                         "ratio.")}));
    EXPECT_EQ(host.events.back(), "UnloadSndDEA(0)");
    // No owner may be left once the form has closed; a reference still held somewhere would keep
    // the object alive.
    EXPECT_TRUE(object.expired());
}

TEST_F(BarForm, APressSelectsWithAnyButtonButOnlyTheLeftDragsAndEvaluates)
{
    launch(Sens6());
    driver.add("bars: Design's marks pressed with the right button, then the left", bars(), [&] {
        frmBars& b = f();
        host.messages.clear();
        // A copy, so that it still holds the old region after the drag; `narrowed` below is a
        // reference and follows the document.
        const ValuePrefRegion design = wizard()->data().ValuePrefRegion[3];
        const QImage rest = markOf(0, frmBars::Lower, 2).picture().toImage();
        // The right button selects the ratio and updates the panel, but the mark, the region and
        // the scores stay as they were.
        drag(0, frmBars::Lower, 2, {30}, Qt::RightButton);
        EXPECT_EQ(markOf(0, frmBars::Lower, 2).picture().toImage(), b.imgListMarks.image(2).toImage());
        EXPECT_NE(rest, b.imgListMarks.image(2).toImage());
        EXPECT_EQ(wizard()->data().SelBRatio, 2);
        EXPECT_TRUE(b.picScaleMark[0][0]->isVisible());
        EXPECT_EQ(b.frameWR->title(), QStringLiteral("Relative importance (weight ratio Wb1/Wb3)"));
        // 1 / 0.75 = 1.33 and 1 / 0.5 = 2.00, again with the bounds swapped.
        EXPECT_EQ(b.lblWRLower->caption(), QStringLiteral("1.33/1"));
        EXPECT_EQ(b.lblWRUpper->caption(), QStringLiteral("2.00/1"));
        EXPECT_EQ(wizard()->data().ValuePrefRegion[3], design);
        EXPECT_NEAR(markCentre(0, frmBars::Lower, 2), 20, 0.34);
        EXPECT_TRUE(host.messages.isEmpty());

        // The left button: past the upper end refused, onto the upper mark's centre accepted.
        drag(0, frmBars::Lower, 2, {34, b.BarRects[0][2].X2});
        const ValuePrefRegion& narrowed = wizard()->data().ValuePrefRegion[3];
        EXPECT_NEAR(narrowed.Lower, 0.75, 1e-6);
        // Compared exactly: the closed interval must have equal bounds, and their middle must be
        // that same number.
        EXPECT_EQ(narrowed.Lower, narrowed.Upper);
        EXPECT_EQ(narrowed.Value, narrowed.Upper);
        EXPECT_EQ(host.messages.value(0), QStringLiteral("Preparing data ..."));
        // The panel keeps what the press showed.
        EXPECT_EQ(b.lblWRLower->caption(), QStringLiteral("1.33/1"));
        b.cmdCancel->click();
    });
    show(0);
}

TEST_F(BarForm, UpkeepsUpperMarkTo40EvaluatesAndCloseExportsTheRegionItsScoresAndRanks)
{
    launch(Sens6());
    driver.add("bars: Upkeep's upper mark to 40, Close", bars(), [&] {
        frmBars& b = f();
        host.messages.clear();
        // Upkeep's bar ends at 44, so 45 would widen the document's interval. The refusal must not
        // end the drag, since 40 follows in the same one.
        drag(1, frmBars::Upper, 1, {45, 40}); // beyond the end first: refused
        const ValuePrefRegion& upkeep = wizard()->data().ValuePrefRegion[4];
        EXPECT_EQ(upkeep.Lower, 0.5f);
        EXPECT_EQ(upkeep.Upper, 1.0f);
        EXPECT_EQ(upkeep.Value, 0.75f);
        // `MarkRects` follows the marks while `BarRects` keeps the document's intervals; Restore
        // is checked by comparing the two.
        EXPECT_EQ(b.MarkRects[1][1].X2, 40.0f);
        // One release gives one preparation message and then one message per alternative, in
        // order. The refused place adds none.
        QStringList expected{QStringLiteral("Preparing data ...")};
        for (int k = 0; k < 6; ++k)
            expected << QStringLiteral("Operating the Value-Focused DEA model for evaluating the alternative: A%1 ...").arg(k);
        EXPECT_EQ(host.messages, expected);
        ExpectNear(scores(), DraggedCrs);
        EXPECT_TRUE(b.cmdEnvelopChart->isEnabled());
        b.cmdClose->click();
    });
    show(0);
    // The first three arrays are point values, upper bounds and lower bounds, in that order,
    // indexed by the document's positions.
    ASSERT_EQ(host.exported.size(), 5u);
    EXPECT_EQ(host.exported[0](4), Variant(0.75f));
    EXPECT_EQ(host.exported[1](4), Variant(1.0f));
    EXPECT_EQ(host.exported[2](4), Variant(0.5f));
    EXPECT_EQ(host.exported[1](1), Variant(1.5f));
    ExpectNear(exportedScores(), DraggedCrs);
    // Equal scores share a rank and the next one is skipped: two at 1, then 0.831 is third, 0.557
    // fourth and 0.516 fifth.
    EXPECT_EQ(exportedRanks(), (std::vector<int>{1, 1, 3, 5, 4, 6}));
    // The export must come before the unload, as the host gets the results while the object still
    // exists.
    EXPECT_EQ(std::vector<std::string>(host.events.end() - 2, host.events.end()),
              (std::vector<std::string>{"ExportData", "UnloadSndDEA(0)"}));
    EXPECT_TRUE(object.expired());
}

TEST_F(BarForm, RestoreThenCloseExportsTheDocumentsRegionWithItsOwnScores)
{
    launch(Sens6());
    driver.add("bars: drag, Restore, Close", bars(), [&] {
        frmBars& b = f();
        dragUpkeep();
        host.messages.clear();
        b.cmdRestore->click();
        EXPECT_TRUE(host.messages.isEmpty()); // Restore does not evaluate
        EXPECT_TRUE(b.cmdEnvelopChart->isEnabled());
        EXPECT_EQ(b.MarkRects[1], b.BarRects[1]);
        EXPECT_NEAR(markCentre(1, frmBars::Upper, 1), 44, 0.34);
        EXPECT_EQ(b.tsVPRs->selectedItem(), 1);
        b.cmdClose->click();
    });
    show(0);
    ASSERT_EQ(host.exported.size(), 5u);
    // Region and scores have to belong together: with the upper bound back at 1.25 the export
    // carries `Sens6Crs`, not the scores of the drag, although Restore sent no evaluation
    // messages.
    EXPECT_EQ(host.exported[1](4), Variant(1.25f));
    ExpectNear(exportedScores(), Sens6Crs);
    EXPECT_EQ(exportedRanks(), (std::vector<int>{1, 1, 3, 5, 4, 6}));
}

TEST_F(BarForm, UnderVariableReturnsTheTextsAndScoresAreTheVariableModels)
{
    launch(Sens6(true));
    driver.add("bars: drag, Close", bars(), [&] {
        host.messages.clear();
        dragUpkeep();
        // Entry 0 is the preparation message. The text differs from the constant-returns one in
        // the small f of "focused", which shows which model ran.
        EXPECT_EQ(host.messages.value(1),
                  QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A0 ..."));
        f().cmdClose->click();
    });
    show(0);
    ASSERT_EQ(host.exported.size(), 5u);
    // No score lies below its constant-returns counterpart in `DraggedCrs`, as variable returns
    // only loosen the comparison: 0.515746 becomes 0.636364, for example.
    ExpectNear(exportedScores(), {1, 1, 1, 0.636364, 0.72, 0.909091});
}

TEST_F(BarForm, EvaluateAgainBeforeAnyReleaseEvaluatesTheDocumentsRegion)
{
    launch(Sens6());
    driver.add("bars: Evaluate again, Cancel", bars(), [&] {
        host.messages.clear();
        f().cmdReEval->click();
        // Six messages, one per alternative, against seven after a drag: this button skips the
        // preparation message.
        EXPECT_EQ(host.messages.size(), 6);
        ExpectNear(scores(), Sens6Crs);
        f().cmdCancel->click();
    });
    show(0);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
}

TEST_F(BarForm, ARatioBelowOneIsShownInverted)
{
    DecisionRecords r = Sens6();
    r.DocWeights.WeightsH[3] = 0.8; // Design [0.5, 0.8] at position 2
    launch(r);
    driver.add("bars: Design's mark pressed, Cancel", bars(), [&] {
        // A press without a move is enough to select the ratio, and the upper mark serves as well
        // as the lower. The bounds show as 1 / 0.8 = 1.25 and 1 / 0.5 = 2.00.
        drag(0, frmBars::Upper, 2, {}, Qt::RightButton);
        EXPECT_EQ(f().frameWR->title(), QStringLiteral("Relative importance (weight ratio Wb1/Wb3)"));
        EXPECT_EQ(f().lblWRLower->caption(), QStringLiteral("1.25/1"));
        EXPECT_EQ(f().lblWRUpper->caption(), QStringLiteral("2.00/1"));
        f().cmdCancel->click();
    });
    show(0);
}

// Design ranked as Quality, the reference: moving Design's marks leaves Quality's ratio and marks alone.
TEST_F(BarForm, TheReferenceNeverFollowsARatioOfItsRank)
{
    DecisionRecords r = Sens6();
    r.DocWeights.Weights[3] = 1;
    r.DocWeights.WeightsL[3] = 0.6;
    r.DocWeights.WeightsH[3] = 1.5;
    launch(r);
    driver.add("bars: Design's upper mark to 64, Close", bars(), [&] {
        frmBars& b = f();
        // With its point value at 1 Design is now drawn linearly, so 0.6 lies at 60 - 0.4 * 20 =
        // 52.
        EXPECT_NEAR(b.BarRects[0][2].X1, 52, 1e-5);
        // Taken before the drag and compared exactly afterwards, so even a redraw that shifts
        // Quality's marks slightly would show.
        const double qualityMarks[2] = {markCentre(0, frmBars::Lower, 0), markCentre(0, frmBars::Upper, 0)};
        drag(0, frmBars::Upper, 2, {64});
        const mdMain& d = wizard()->data();
        EXPECT_NEAR(d.ValuePrefRegion[3].Upper, 1.2, 1e-6);
        EXPECT_NEAR(d.ValuePrefRegion[3].Value, 0.9, 1e-6);
        EXPECT_EQ(d.ValuePrefRegion[0], (ValuePrefRegion{1, 1, 1}));
        EXPECT_EQ(markCentre(0, frmBars::Lower, 0), qualityMarks[0]);
        EXPECT_EQ(markCentre(0, frmBars::Upper, 0), qualityMarks[1]);
        b.cmdClose->click();
    });
    show(0);
    ASSERT_EQ(host.exported.size(), 5u);
    EXPECT_EQ(host.exported[0](0), Variant(1.0f));
    EXPECT_EQ(host.exported[1](0), Variant(1.0f));
    EXPECT_EQ(host.exported[2](0), Variant(1.0f));
}

TEST_F(BarForm, AnAlternativeWithoutOptimumScoresZeroAndIsNamedAfterTheRun)
{
    launch(Zero7());
    driver.add("bars: drag, Cancel", bars(), [&] {
        host.messages.clear();
        dragUpkeep();
        // The notice has to be the last message, or the progress texts of the run would replace
        // it.
        EXPECT_EQ(host.messages.back(),
                  QStringLiteral("The DEA model has no optimal solution for: Idle. Their scores are shown as 0."));
        // Compared as a `Variant` because `scores()` would read an empty entry as 0 too. Idle is
        // the seventh alternative, beyond the six that `scores()` covers.
        EXPECT_EQ(wizard()->data().DocResults.AltPriorityVal[6], Variant(0.0));
        EXPECT_TRUE(ui.messages().empty());
        f().cmdCancel->click();
    });
    show(0);
}

TEST_F(BarForm, TheDialogsOpenFromTheirButtons)
{
    launch(Sens6());
    driver.add("bars: drag, Envelopment Chart", bars(), [&] {
        // The chart button is disabled until an evaluation has run, so the drag has to come first.
        dragUpkeep();
        f().cmdEnvelopChart->click();
    });
    driver.add("envelopment: Close", window(clsSnd_DEAObject::mEnvelopChart), [&] {
        // The dialog is reached as the active modal widget. A failed assertion leaves just this
        // step, not the test.
        auto* dialog = dynamic_cast<dlgEnvelopChart*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_GT(dialog->drawings(), 0);
        dialog->cmdClose->click();
    });
    driver.add("bars: Model Settings", bars(), [&] { f().cmdSimploSettings->click(); });
    driver.add("settings: OK", window(clsSnd_DEAObject::mSimploSettings), [&] {
        auto* dialog = dynamic_cast<common::dlgSimploSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->cmdOK->click();
    });
    driver.add("bars: Cancel", bars(), [&] { f().cmdCancel->click(); });
    show(0);
}

TEST_F(BarForm, AccessKeysTheCloseBoxHelpAndTheMarksFocus)
{
    launch(Sens6());
    bool restored = false;
    driver.add("bars: keys", bars(), [&] {
        frmBars& b = f();
        b.activateWindow();
        // Focus changes and access keys need an active window, so the step waits for it before
        // pressing anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
        // A pressed mark takes the focus; another control taking it turns the mark back to image 1.
        platform::PictureBox& design = markOf(0, frmBars::Lower, 2);
        drag(0, frmBars::Lower, 2, {}, Qt::RightButton);
        EXPECT_EQ(QApplication::focusWidget(), &design);
        EXPECT_EQ(design.picture().toImage(), b.imgListMarks.image(2).toImage());
        b.cmdRestore->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(design.picture().toImage(), b.imgListMarks.image(1).toImage());

        // Alt+E while Envelopment Chart is disabled: Evaluate again.
        const auto key = [&](Qt::Key k) { orvex::test::pressAccessKey(&b, k); };
        host.messages.clear();
        key(Qt::Key_E);
        EXPECT_EQ(host.messages.size(), 6);
        // Once both are enabled it moves the focus between them and presses neither.
        dragUpkeep();
        host.messages.clear();
        key(Qt::Key_E);
        QWidget* first = QApplication::focusWidget();
        key(Qt::Key_E);
        QWidget* second = QApplication::focusWidget();
        EXPECT_TRUE((first == b.cmdReEval && second == b.cmdEnvelopChart)
                    || (first == b.cmdEnvelopChart && second == b.cmdReEval));
        EXPECT_TRUE(host.messages.isEmpty());
        EXPECT_EQ(wizard()->window(clsSnd_DEAObject::mEnvelopChart), nullptr);

        key(Qt::Key_R);
        // Kept in a local of the test because the form is gone by the time `show` returns.
        restored = b.MarkRects[1] == b.BarRects[1];
        // The answer has to be queued before Alt+H, which opens a message box and waits for it.
        ui.answerMessage(platform::vbOK);
        key(Qt::Key_H);
        QTest::keyClick(&b, Qt::Key_M, Qt::AltModifier);
    });
    driver.add("settings: OK", window(clsSnd_DEAObject::mSimploSettings), [&] {
        auto* dialog = dynamic_cast<common::dlgSimploSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->cmdOK->click();
    });
    driver.add("bars: the close box", bars(), [&] { f().close(); });
    show(0);
    EXPECT_TRUE(restored);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("Orvex.HLP")));
    EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("5005005")));
    EXPECT_EQ(host.events.back(), "UnloadSndDEA(0)");
    // The close box behaves like Cancel: the object is unloaded and nothing is exported.
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
    EXPECT_TRUE(object.expired());

    // Alt+L closes with the export, Alt+C cancels.
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_C}) {
        // Cleared for each key, so that the count of exports belongs to this launch alone.
        host.events.clear();
        launch(Sens6());
        driver.add("bars: Alt+L or Alt+C", bars(), [&, key] {
            f().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
            QTest::keyClick(&f(), key, Qt::AltModifier);
        });
        show(0);
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), key == Qt::Key_L ? 1 : 0);
        EXPECT_EQ(host.events.back(), "UnloadSndDEA(0)");
    }
}

TEST_F(BarForm, BoundsOfZeroOrLessRefuseTheBarsAndSlidersButNotTheCones)
{
    DecisionRecords r = Sens6();
    r.DocWeights.WeightsL[3] = 0.00004; // 0 at four decimals
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{2}}) {
        SCOPED_TRACE(n);
        // A fresh responder for each pass keeps the message count at one per launch; the scoped
        // services direct the message boxes to it.
        platform::ScriptedUi responder;
        platform::ScopedUiServices local{responder};
        responder.answerMessage(platform::vbOK);
        host.events.clear();
        launch(r);
        show(n);
        // The unload is the sole event, carrying the number passed to `show`, so a refused
        // analysis still lets go of its object.
        EXPECT_EQ(host.events, std::vector<std::string>{"UnloadSndDEA(" + std::to_string(n) + ")"});
        EXPECT_TRUE(object.expired());
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("The bars and sliders analyses need weight-ratio bounds greater than 0."));
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("Orvex"));
        EXPECT_EQ(responder.messages()[0].icon, platform::vbExclamation);
    }
    // The same records are accepted for analysis 1, so the refusal depends on the analysis and not
    // on the document alone.
    launch(r);
    driver.add("cones: Cancel", window(clsSnd_DEAObject::mCones),
               [&] { static_cast<platform::Form*>(wizard()->window(clsSnd_DEAObject::mCones))->close(); });
    show(1);
    EXPECT_EQ(host.events.back(), "UnloadSndDEA(1)");
}

} // namespace
} // namespace snddea::test
