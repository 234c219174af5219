// The technique pages' rules without a window: the risk attitude, the sample-size entry, the point labels,
// the score steps and where a dragged marker may go. Marker geometry is worked out by hand from the design
// sizes: the value chart 393 x 349 px over 124 x 134 units with 8 x 8 px markers (W = 2.5241730,
// H = 3.0716332 units), the rating and score scales 393 x 129 px over 120 x 112 units with 9 x 15 px
// markers (W = 2.7480916).
#include "CvnFixture.h"

#include <PointMoves.h>
#include <TechniqueRules.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

namespace {

// P1: (0, 20, 50, 70, 100; 0, 0.5, 0.6, 0.9, 1); its value 0.5 lies at 19.2 by Akima's curve.
CvnMainData p1(const char* property = "0", int model = 0)
{
    const bool benefit = property[0] == '0';
    std::vector<double> y{0, 0.5, 0.6, 0.9, 1};
    if (!benefit)
        for (double& v : y)
            v = 1 - v;
    CvnMainData d = oneAttribute({0, 20, 50, 70, 100}, y, 0, 100, property);
    d.decision.SelMCDAMethod = static_cast<std::int16_t>(model);
    d.working.ScoreBest = VariantArray(0, 0);
    d.working.ScoreWorst = VariantArray(0, 0);
    d.working.ScoreBest(0) = Variant(benefit ? 100.0 : 0.0);
    d.working.ScoreWorst(0) = Variant(benefit ? 0.0 : 100.0);
    return d;
}

constexpr double CW = 2.5241730; // value-chart marker width
constexpr double CH = 3.0716332; // value-chart marker height
constexpr double RW = 2.7480916; // rating-scale marker width

// The value-chart marker of a point at chart (x, y): centred there, Top its upper edge.
MarkerBox chartMarker(double x, double y) { return {x - CW / 2, y + CH / 2, CW, CH}; }
// A rating or score-scale marker centred at p.
MarkerBox scaleMarker(double p, double top = 84) { return {p - RW / 2, top, RW, 13.0232558}; }

} // namespace

TEST(RiskAttitude, ShownByWhereTheValueOneHalfLies)
{
    struct Case {
        const char* name;
        CvnMainData data;
        RiskAttitude expected;
        double middle;
    };
    CvnMainData flat = oneAttribute({0, 50, 100}, {0, 0.3, 0.4}, 0, 100);
    flat.working.ScoreBest = VariantArray(0, 0);
    flat.working.ScoreWorst = VariantArray(0, 0);
    flat.working.ScoreBest(0) = Variant(100.0);
    flat.working.ScoreWorst(0) = Variant(0.0);
    CvnMainData linear = p1();
    linear.working.VFunType(0) = integer(0);
    linear.working.ScoreMinimum(0) = Variant(10.0);
    linear.working.ScoreMaximum(0) = Variant(40.0);
    Case cases[] = {
        {"benefit, 0.5 below the middle", p1(), RiskAverse, 19.2},
        {"cost, 0.5 nearer the best end", p1("1"), RiskProne, 19.2},
        {"cost under DEA reads as benefit", p1("1", 5), RiskAverse, 19.2},
        {"0.5 never reached: the middle, equality", flat, RiskProne, 50},
        {"linear", linear, RiskNeutral, 25},
        {"another model code marks nothing", p1("0", 2), NoRiskAttitude, 19.2},
    };
    for (Case& c : cases) {
        EXPECT_EQ(ShowRiskAttitude(c.data, 0), c.expected) << c.name;
        // The score of value 0.5 is stored as a Single, also when nothing is marked.
        EXPECT_EQ(c.data.working.ScoreMiddle(0).type(), platform::VarType::Single) << c.name;
        EXPECT_NEAR(CDbl(c.data.working.ScoreMiddle(0)), c.middle, 0.06) << c.name;
    }
}

TEST(RiskAttitude, LinearIsNeutralUnderEveryModel)
{
    EXPECT_EQ(riskAttitudeOf(0, 2, true, 10, 100, 0), RiskNeutral);
    EXPECT_EQ(riskAttitudeOf(1, 0, true, 50, 100, 0), RiskProne);
    EXPECT_EQ(riskAttitudeOf(1, 0, false, 50.01, 0, 100), RiskAverse);
    EXPECT_EQ(riskAttitudeOf(1, 1, true, 49.99, 100, 0), RiskAverse);
}

TEST(SampleSizeEntry, NearestListedSizeHalvesToEven)
{
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 3, 3};
    for (int n = 0; n <= 12; ++n)
        EXPECT_EQ(smpSizeEntry(n), expected[n]) << n;
}

TEST(PointLabels, ScoreAndValueTexts)
{
    EXPECT_EQ(scorePointText(Variant(0.0)), "0.00");
    EXPECT_EQ(scorePointText(Variant(17.5)), "17.50");
    EXPECT_EQ(valuePointText(Variant(0.45f), 100), "45");
    EXPECT_EQ(valuePointText(Variant(0.45f), 1), "0.45");
    EXPECT_EQ(valuePointText(Variant(0.125f), 100), "13");
    EXPECT_EQ(valuePointText(Variant(0.125f), 1), "0.13");
    EXPECT_EQ(valuePointText(Variant(std::int16_t{1}), 100), "100");
    EXPECT_EQ(valuePointText(Variant(std::int16_t{0}), 1), "0.00");
}

TEST(PointLabels, ScoreDifferencesWithHashesAtTheEnds)
{
    const std::vector<double> even{0, 25, 50, 75, 100};
    EXPECT_EQ(scoreDifferencesText(even, 2), "[25.00] : [25.00]");
    EXPECT_EQ(scoreDifferencesText(even, 0), "[##] : [25.00]");
    EXPECT_EQ(scoreDifferencesText(even, 4), "[25.00] : [##]");
    EXPECT_EQ(scoreDifferencesText({10, 17.5, 23.2290071, 32.5, 40}, 2), "[5.73] : [9.27]");
}

TEST(CurvePointMove, BenefitInsideBelowAboveAndHeld)
{
    // Five linear points: markers 1 and 3 at (25, 25) and (75, 75); limits of marker 2: 25 + 1.5 H and
    // 75 - H / 2.
    const MarkerBox m1 = chartMarker(25, 25);
    const MarkerBox m3 = chartMarker(75, 75);
    const Variant v1(0.25f), v3(0.75f);
    struct Case {
        double pos;
        double value;
        double centre;
        bool blocked;
    };
    const Case cases[] = {
        {40, 0.4f, 40, false},
        {29.60745, static_cast<float>(0.2960745), 29.60745, false},
        {29.60744, 0.275, 27.5, true},
        {20, 0.275, 27.5, true},
        {73.46418, static_cast<float>(0.7346418), 73.46418, false},
        {80, 0.725, 72.5, true},
    };
    for (const Case& c : cases) {
        const ValueMove m = curvePointMove(c.pos, true, m1, m3, v1, v3);
        EXPECT_EQ(m.blocked, c.blocked) << c.pos;
        EXPECT_NEAR(m.centre, c.centre, 1e-6) << c.pos;
        EXPECT_NEAR(CDbl(m.value), c.value, 1e-6) << c.pos;
        // Accepted values are Singles, the values beside a neighbour Doubles.
        EXPECT_EQ(m.value.type(), c.blocked ? platform::VarType::Double : platform::VarType::Single) << c.pos;
    }
    // Marker 3 below the hidden end marker 4 at (100, 100): the centre may stand above 98, the value not.
    const ValueMove high = curvePointMove(98.3, true, chartMarker(50, 50), chartMarker(100, 100), Variant(0.5f),
                                          Variant(std::int16_t{1}));
    EXPECT_FALSE(high.blocked);
    EXPECT_DOUBLE_EQ(high.centre, 98.3);
    EXPECT_EQ(high.value, Variant(0.98f));
    const ValueMove low = curvePointMove(1.5, true, chartMarker(0, -10), chartMarker(50, 50), Variant(0), Variant(0.5f));
    EXPECT_EQ(low.value, Variant(0.02f));
}

TEST(CurvePointMove, CostNeighboursSwapSides)
{
    // Values 1, .75, .5, .25, 0: marker 1 stands at y 75, marker 3 at y 25.
    const MarkerBox m1 = chartMarker(25, 75);
    const MarkerBox m3 = chartMarker(75, 25);
    const Variant v1(0.75f), v3(0.25f);
    EXPECT_EQ(curvePointMove(40, false, m1, m3, v1, v3).value, Variant(0.4f));
    const ValueMove above = curvePointMove(80, false, m1, m3, v1, v3);
    EXPECT_TRUE(above.blocked);
    EXPECT_NEAR(CDbl(above.value), 0.725, 1e-12);
    EXPECT_NEAR(above.centre, 72.5, 1e-9);
    const ValueMove below = curvePointMove(20, false, m1, m3, v1, v3);
    EXPECT_NEAR(CDbl(below.value), 0.275, 1e-12);
    EXPECT_NEAR(below.centre, 27.5, 1e-9);
}

TEST(RatingPointMove, ByOrientation)
{
    struct Case {
        bool benefit;
        double pos;
        double value;
        double centre;
        bool blocked;
    };
    // Marker 2 between markers at 25 and 75; limits 25 + W / 2 = 26.3740458 and 75 - 1.5 W = 70.8778626.
    const Case cases[] = {
        {true, 60, 0.6f, 60, false},
        {true, 26.37405, static_cast<float>(0.2637405), 26.37405, false},
        {true, 20, 0.275, 27.5, true},
        {true, 75, 0.725, 72.5, true},
        {false, 60, 0.4f, 60, false},
        {false, 70.87786, static_cast<float>(0.2912214), 70.87786, false},
        {false, 20, 0.725, 27.5, true},
        {false, 75, 0.275, 72.5, true},
    };
    for (const Case& c : cases) {
        const Variant left(c.benefit ? 0.25f : 0.75f), right(c.benefit ? 0.75f : 0.25f);
        const ValueMove m = ratingPointMove(c.pos, c.benefit, scaleMarker(25), scaleMarker(75), left, right);
        EXPECT_EQ(m.blocked, c.blocked) << c.benefit << " " << c.pos;
        EXPECT_NEAR(CDbl(m.value), c.value, 1e-6) << c.benefit << " " << c.pos;
        EXPECT_NEAR(m.centre, c.centre, 1e-6) << c.benefit << " " << c.pos;
    }
    // Marker 1 just right of the end marker 0: the centre stays at 1.5, the value is held at 0.02.
    const ValueMove low = ratingPointMove(1.5, true, scaleMarker(0), scaleMarker(50), Variant(0), Variant(0.5f));
    EXPECT_FALSE(low.blocked);
    EXPECT_DOUBLE_EQ(low.centre, 1.5);
    EXPECT_EQ(low.value, Variant(0.02f));
    EXPECT_TRUE(ratingPointMove(1.37, true, scaleMarker(0), scaleMarker(50), Variant(0), Variant(0.5f)).blocked);
}

TEST(ScorePointMove, InsideTheLimitsOrDropped)
{
    const MarkerBox left = scaleMarker(25, 71);
    const MarkerBox right = scaleMarker(75, 71);
    const ScoreMove inside = scorePointMove(60, left, right, 0, 100);
    ASSERT_TRUE(inside.accepted);
    EXPECT_NEAR(inside.score, 60.0000024, 1e-7); // the share taken in single precision
    EXPECT_FALSE(scorePointMove(72, left, right, 0, 100).accepted);
    EXPECT_FALSE(scorePointMove(26.37, left, right, 0, 100).accepted);
    EXPECT_TRUE(scorePointMove(70.87786, left, right, 0, 100).accepted);
    const ScoreMove ranged = scorePointMove(44.09669, left, right, 10, 40);
    ASSERT_TRUE(ranged.accepted);
    EXPECT_NEAR(ranged.score, 23.2290071, 1e-7);
    // The position itself is a Single: 44.096692112 (a drag of 300 twips over the DragFactor 5895 / 116)
    // is taken as 44.0966911, whose share gives 23.2290071; kept in double it would give 23.2290080.
    EXPECT_NEAR(scorePointMove(50 - 300 / (5895 / 116.0), left, right, 10, 40).score, 23.2290071, 1e-7);
    // A range of zero width: one score, and every score at chart x 0.
    EXPECT_EQ(scorePointMove(50, left, right, 5, 5).score, 5);
    EXPECT_EQ(scoreToChartX(5, 5, 5), 0);
    EXPECT_EQ(scoreToChartX(17.5, 10, 40), 25);
}
