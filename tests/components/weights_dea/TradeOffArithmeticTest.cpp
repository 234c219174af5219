// The trade-off arithmetic on linear value functions whose numbers close forms give: t rises from 0 to 1
// over the scores 0 to 10, r over 0 to 100; and the region's drawing on a recording canvas.
#include "TradeOffFixture.h"

#include <TradeOffArithmetic.h>
#include <UncertaintyRegion.h>

#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

using namespace tlvdea;
using platform::Variant;

namespace {

// Two sample points, (0, 0) and (top, 1), followed by the score range. A score s inside the range
// therefore has the value s / top, which lets the expected numbers below be worked by hand.
ValueFunction linear(double top) { return {{0, top}, {0, 1}, 0, top}; }
const ValueFunction t = linear(10);
const ValueFunction r = linear(100);

// Attribute 0 is t, attribute 1 is r, with their working records and intervals.
TlvMainData pair()
{
    TlvMainData d;
    d.records = deatest::decision({QStringLiteral("0"), QStringLiteral("0")});
    deatest::setLinear(d.records, 0, deatest::tAxis);
    deatest::setLinear(d.records, 1, deatest::rAxis);
    d.ABPoints.assign(2, ABPointRec{});
    // All three arrays need the bounds 0 to 1, one element per attribute, before a test can assign
    // to element 0. The elements hold no ratio yet.
    d.Weights = d.WeightsL = d.WeightsH = platform::VariantArray(0, 1);
    return d;
}

} // namespace

TEST(TradeOffArithmetic, ValuesOfScoresInSinglePrecision)
{
    const ValueFunction five{{0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 0, 100};
    struct Case {
        // The member is a reference, so each function used in the table is a named object that
        // outlives the loop.
        const ValueFunction& f;
        float s;
        double value;
    };
    const ValueFunction none{{}, {}, 0, 100};
    // With a single sample point the result is 1 for a score of 30, not the point's own 1.2; with
    // no point at all it is 0.
    const ValueFunction onePoint{{50}, {1.2}, 0, 100};
    // 35 lies halfway between 20 and 50, so its value is halfway between 0.5 and 0.6. The expected
    // 0.550000011920929 is 0.55 rounded to single precision; a result kept in double precision
    // would fail the comparison.
    for (const Case& k : {Case{five, 35, 0.550000011920929}, Case{five, 87.5, 1}, Case{five, -5, 0},
                          Case{t, 4, 0.4000000059604645}, Case{none, 30, 0}, Case{onePoint, 30, 1}}) {
        SCOPED_TRACE(k.s);
        EXPECT_DOUBLE_EQ(SingleAttValue(k.f, k.s), k.value);
    }
    EXPECT_EQ(ValueFunctionOf(pair(), 1).x, (std::vector<double>{0, 100}));
}

TEST(TradeOffArithmetic, RatioTextsOfPairsAndReferencePairs)
{
    struct Case {
        float ax, ay, bx, by;
        double ordinary; // read back from the text; 0 for "Infinity!"
        bool infinite;
    };
    // The ratio is r's gain from A to B over t's loss. For 6, 30, 5, 50 that is (0.5 - 0.3) / (0.6
    // - 0.5) = 2; with B at 7 and 42.5 it is 0.125 / -0.1 = -1.25. Scores 11 and 12 both lie above
    // t's range and have equal values, so the denominator is zero just as it is for two equal
    // scores.
    for (const Case& k : {Case{6, 30, 5, 50, 2, false}, Case{6, 30, 5, 42, 1.2, false}, Case{6, 30, 7, 42.5, -1.25, false},
                          Case{7, 30, 4, 40, 0.3333, false}, Case{6, 30, 6, 50, 0, true},
                          Case{11, 30, 12, 50, 0, true}}) {
        SCOPED_TRACE(k.ax);
        const QString ordinary = CalWeightRatio(t, r, k.ax, k.ay, k.bx, k.by);
        const QString reference = CalRefWeightRatio(t, r, k.ax, k.ay, k.bx, k.by);
        EXPECT_EQ(ordinary == InfinityText, k.infinite) << ordinary.toStdString();
        EXPECT_EQ(reference == InfinityText, k.infinite);
        EXPECT_DOUBLE_EQ(RatioValue(ordinary), k.ordinary);
        // In the infinite cases this compares 0 with -0.0, which count as equal.
        EXPECT_DOUBLE_EQ(RatioValue(reference), -k.ordinary) << "the reversed denominator";
        // Infinity reads back as 0, so one test of "not above zero" covers infinite and negative
        // ratios alike.
        EXPECT_EQ(IsInvalidRatio(ordinary), k.ordinary <= 0);
    }
    // The exact texts matter as well as their numbers: a positive ratio carries a leading space
    // where a negative one has its minus sign.
    EXPECT_EQ(CalWeightRatio(t, r, 6, 30, 5, 50), " 2");
    EXPECT_EQ(CalWeightRatio(t, r, 6, 30, 5, 42), " 1.2");
    EXPECT_EQ(CalWeightRatio(t, r, 6, 30, 7, 42.5f), "-1.25");
    EXPECT_EQ(CalRefWeightRatio(t, r, 6, 30, 5, 50), "-2");
    // Both scores fall from A to B, by a tenth of their ranges. The reversed denominator makes
    // this a positive 1, where the ordinary ratio would be -1.
    EXPECT_EQ(CalRefWeightRatio(t, r, 4.3333f, 43.3333f, 3.3333f, 33.3333f), " 1");
    EXPECT_EQ(RatioValue(InfinityText), 0);
}

TEST(TradeOffArithmetic, ScoresOfValuesFoundByTheStepSearch)
{
    const ValueFunction falling{{0, 10}, {1, 0}, 0, 10};
    struct Case {
        const char* name;
        const ValueFunction& f;
        float g;
        double score, tolerance;
    };
    // Three ranges or functions in which a search cannot succeed: no width, the minimum above the
    // maximum, and no sample points. Each must still end and give the middle of its range, 5, 5
    // and 50.
    const ValueFunction empty{{0, 10}, {0, 1}, 5, 5};
    const ValueFunction damaged{{0, 10}, {0, 1}, 10, 0};
    const ValueFunction pointless{{}, {}, 0, 100};
    // The search moves in steps of about a ten-thousandth of the range, so 0.00005 on r is
    // answered by the first step, 0.01, and 0.62003 by 62. No score has the value 1.2, hence the
    // middle, 50. The tolerance is 0 where no step is involved.
    for (const Case& k : {Case{"single 0.62", r, 0.62f, 62, 0.01}, Case{"0.62003", r, 0.62003f, 62, 0.01},
                          Case{"beyond 1: the middle", r, 1.2f, 50, 0}, Case{"near 0: the first step", r, 0.00005f, 0.01, 1e-6},
                          Case{"falling", falling, 0.25003f, 7.499, 0.001}, Case{"empty range", empty, 0.5f, 5, 0},
                          Case{"damaged range", damaged, 0.5f, 5, 0}, Case{"no sample point", pointless, 0.5f, 50, 0}}) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(GetScoreFromValue(k.f, k.g), k.score, k.tolerance);
    }
}

TEST(TradeOffArithmetic, RegionCornersGiveTheIntervalBack)
{
    struct Case {
        float ax, ay, bx, by;
        double lower, upper;
        double alx, aux;
        const char* lowerText;
        const char* upperText;
    };
    // For the first row r gains about 0.2 from A to B. Dividing by the lower bound 1.5 gives
    // 0.1333, which added to B's value 0.3333 makes 0.4666, so ALX is 4.666; the upper bound 2.5
    // gives 0.08 and AUX 4.133. The lower bound thus has the larger score.
    for (const Case& k : {Case{4.3333f, 33.3333f, 3.3333f, 53.33f, 1.5, 2.5, 4.666, 4.133, " 1.5005", " 2.5005"},
                          Case{4.3333f, 33.3333f, 3.3333f, 43.3333f, 0.8, 1.2, 4.583, 4.166, " 0.8002", " 1.2009"}}) {
        SCOPED_TRACE(k.lower);
        TlvMainData d = pair();
        // The orientation 1 makes the region horizontal: the corners differ in their target score
        // and both keep A's reference score.
        d.ABPoints[0] = {k.ax, k.ay, k.bx, k.by, 1, 0, 0, 0, 0};
        d.WeightsL(0) = Variant(k.lower);
        d.WeightsH(0) = Variant(k.upper);
        CalRatioRange(d, 0, 1);
        const ABPointRec& p = d.ABPoints[0];
        EXPECT_NEAR(p.ALX, k.alx, 0.001);
        EXPECT_NEAR(p.AUX, k.aux, 0.001);
        EXPECT_EQ(p.ALY, k.ay);
        EXPECT_EQ(p.AUY, k.ay);
        EXPECT_EQ(p.AX, k.ax) << "A and B stay";
        EXPECT_EQ(p.BY, k.by);
        // The corners were found by a step search, so the ratios read back miss the bounds
        // slightly: 1.5 returns as 1.5005.
        EXPECT_DOUBLE_EQ(RatioValue(CalWeightRatio(t, r, p.ALX, p.ALY, p.BX, p.BY)), RatioValue(k.lowerText));
        EXPECT_DOUBLE_EQ(RatioValue(CalWeightRatio(t, r, p.AUX, p.AUY, p.BX, p.BY)), RatioValue(k.upperText));
    }
    // Equal bounds collapse the region; a bound of 0 (a ratio under 0.005 stored with two decimals) puts its
    // corner in the middle of the target's range without dividing.
    TlvMainData d = pair();
    d.ABPoints[0] = {4.3333f, 33.3333f, 3.3333f, 53.33f, 1, 0, 0, 0, 0};
    d.WeightsL(0) = Variant(2.0);
    d.WeightsH(0) = Variant(2.0);
    CalRatioRange(d, 0, 1);
    EXPECT_EQ(d.ABPoints[0].ALX, d.ABPoints[0].AUX);
    d.WeightsL(0) = Variant(0.0);
    CalRatioRange(d, 0, 1);
    EXPECT_EQ(d.ABPoints[0].ALX, 5.0f);
}

TEST(TradeOffArithmetic, TheRegionIsOneBlueDashDotLine)
{
    platform::RecordingCanvas chart;
    // The numbers are the chart's width and height, then the origin and the sixth part of each
    // axis. The vertical axis is counted down from 100.
    const ChartScale scale{3600, 3600, 0, 10.0f / 6, 100, 100.0f / 6};
    ABPointRec p{};
    p.ALX = 4.666f;
    p.AUX = 4.133f;
    p.ALY = p.AUY = 33.3333f;
    Draw_UncertaintyRegion(chart, scale, p);
    // Checked with an assertion because the two calls are indexed below. The clearing has to come
    // first, or it would wipe out the new line.
    ASSERT_EQ(chart.calls().size(), 2u);
    EXPECT_EQ(chart.calls()[0].kind, platform::CanvasCall::Kind::Cls);
    const platform::CanvasCall& line = chart.calls()[1];
    EXPECT_EQ(line.kind, platform::CanvasCall::Kind::Line);
    EXPECT_EQ(line.drawStyle, platform::DrawStyle::DashDot);
    EXPECT_EQ(line.color, platform::RGB(0, 0, 255));
    // 4.666 of 10 across 3600 units is 1679.76, and 4.133 gives 1487.88. Vertically, (100 -
    // 33.3333) / 100 * 3600 is 2400.
    EXPECT_NEAR(line.from.x(), 1679.76, 0.01);
    EXPECT_NEAR(line.from.y(), 2400, 0.01);
    EXPECT_NEAR(line.to.x(), 1487.88, 0.01);
    EXPECT_NEAR(line.to.y(), 2400, 0.01);
    // With both corners in one place a line is still drawn, starting and ending at the same point.
    p.AUX = p.ALX;
    Draw_UncertaintyRegion(chart, scale, p);
    EXPECT_EQ(chart.calls().back().from, chart.calls().back().to) << "a collapsed region";
}
