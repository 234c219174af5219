// The mid-point technique's arithmetic against independent values: the roots of
// e^(r c) - 0.5 e^c - 0.5 = 0 (closed forms for r = 1/3 and 2/3, scipy's brentq otherwise), functions
// worked by hand, and the sample values of e.g. (1 - e^(c t)) / (1 - e^c) at t = 0, 1/4, 1/2, 3/4, 1.
#include "CvnFixture.h"

#include <MidPointFunction.h>
#include <TechniqueRules.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace curvana;
using namespace curvana::test;

namespace {

double f(double r, double c) { return std::exp(r * c) - 0.5 * std::exp(c) - 0.5; }

// An attribute over 10..40 with five linear points and the middle 25, benefit ("0") or cost ("1"),
// prepared as leaving the ranges step prepares it.
CvnMainData range10to40(const char* property)
{
    const bool benefit = property[0] == '0';
    CvnMainData d = oneAttribute({10, 17.5, 25, 32.5, 40}, benefit ? std::vector<double>{0, 0.25, 0.5, 0.75, 1}
                                                                    : std::vector<double>{1, 0.75, 0.5, 0.25, 0},
                                 10, 40, property, 0, 0);
    d.decision.AltNum = 1;
    LoadWorkingRanges(d);
    InitVFunWorkData(d);
    return d;
}

} // namespace

TEST(SolveMidPointExp, FindsTheRootOtherThanZero)
{
    struct Case {
        int k; // middle at k of 30 steps from worst to best
        double root;
    };
    const Case cases[] = {
        {1, -20.7944153889}, {5, -4.0558481526}, {10, 3 * std::log((std::sqrt(5.0) - 1) / 2)},
        {14, -0.2674600824}, {16, 0.2674600824}, {20, 3 * std::log((1 + std::sqrt(5.0)) / 2)},
        {25, 4.0558481526},  {28, 10.3967497420},
    };
    for (const Case& c : cases) {
        const double r = c.k / 30.0;
        // Benefit (worst 0, best 30) and cost (worst 30, best 0) give the same share r.
        for (const auto& [best, worst, middle] : {std::tuple{30.0, 0.0, double(c.k)}, std::tuple{0.0, 30.0, 30.0 - c.k}}) {
            const double solved = SolveMidPointExp(best, worst, middle);
            EXPECT_NEAR(solved, c.root, 5e-6) << "k " << c.k << " best " << best;
            EXPECT_LT(std::abs(f(r, solved)), 1e-7) << "k " << c.k;
        }
    }
    EXPECT_NEAR(ExpParamA(3 * std::log((std::sqrt(5.0) - 1) / 2)), (3 + std::sqrt(5.0)) / 4, 1e-12);
    EXPECT_NEAR(ExpParamA(3 * std::log((1 + std::sqrt(5.0)) / 2)), -(std::sqrt(5.0) - 1) / 4, 1e-12);
}

TEST(SolveMidPointExp, CloseToTheBestEndTakesTheFirstStepPastTheRoot)
{
    const double root = 20.7944153889;
    for (const auto& [best, worst, middle] : {std::tuple{30.0, 0.0, 29.0}, std::tuple{0.0, 30.0, 1.0}}) {
        const double c = SolveMidPointExp(best, worst, middle);
        EXPECT_GT(c, root);
        EXPECT_LE(c, root + 0.001);
        EXPECT_NEAR(c, 20.795000100, 1e-6); // 1e-7 + 20795 steps of 0.001
    }
}

TEST(SolveMidPointExp, UnsolvableSharesGiveTheNoBracketResult)
{
    EXPECT_EQ(SolveMidPointExp(10, 10, 10), 0.5); // equal ends
    EXPECT_EQ(SolveMidPointExp(30, 0, 30), 0.5);  // r = 1: f < 0 for every c > 0, the cap ends the search
    EXPECT_EQ(SolveMidPointExp(30, 0, 0), 0.5);   // r = 0
}

TEST(LinearParameters, GiveValueZeroAtWorstAndOneAtBest)
{
    for (const auto& [best, worst] : {std::pair{40.0, 10.0}, std::pair{10.0, 40.0}}) {
        EXPECT_DOUBLE_EQ(LinParamA(best, worst) * worst + LinParamB(best, worst), 0);
        EXPECT_DOUBLE_EQ(LinParamA(best, worst) * best + LinParamB(best, worst), 1);
    }
}

TEST(CalMidPointVF, MiddleOfTheRangeGivesTheLinearFunction)
{
    CvnMainData d = range10to40("0");
    d.working.VFunType(0) = integer(1); // whatever stood before
    ASSERT_TRUE(CalMidPointVF(d, 0, 25));
    const WorkingVFunData& w = d.working;
    EXPECT_EQ(w.VFunParA(0), Variant("0.033333"));
    EXPECT_EQ(w.VFunParB(0), Variant("-0.333333"));
    EXPECT_EQ(w.VFunType(0), integer(0));
    const double xs[] = {10, 17.5, 25, 32.5, 40};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(x(d, k), xs[k]);
        EXPECT_DOUBLE_EQ(y(d, k), 0.25 * k);
    }
    EXPECT_EQ(CDbl(w.ScoreMiddle(0)), 25);
    EXPECT_EQ(riskAttitudeLabel(d, 0), 1);
}

TEST(CalMidPointVF, MiddleOffCentreGivesTheExponentialFunction)
{
    struct Case {
        const char* property;
        const char* a;
        const char* b;
        double values[5];
    };
    // c taken from its six-decimal text: (1 - e^(c t)) / (1 - e^c) for c = -1.443635 at t = 0, 1/4, .., 1
    // (the cost attribute's t runs from its worst end at 40).
    const Case cases[] = {
        {"0", "1.309017", "-1.443635", {0, 0.396576442, 0.673007117, 0.865691074, 1}},
        {"1", "-0.309017", "1.443635", {1, 0.603423558, 0.326992883, 0.134308926, 0}},
    };
    for (const Case& c : cases) {
        CvnMainData d = range10to40(c.property);
        ASSERT_TRUE(CalMidPointVF(d, 0, 20)) << c.property;
        const WorkingVFunData& w = d.working;
        EXPECT_EQ(w.VFunParA(0), Variant(c.a)) << c.property;
        EXPECT_EQ(w.VFunParB(0), Variant(c.b)) << c.property;
        EXPECT_EQ(w.VFunType(0), integer(1));
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(y(d, k), c.values[k], 1e-9) << c.property << " point " << k;
        // The score of value 0.5 on the new points, by the thousandth-of-the-range scan: 19.75.
        EXPECT_NEAR(CDbl(w.ScoreMiddle(0)), 19.75, 1e-4) << c.property;
        // Value 0.5 at 19.75, below the centre 25: nearer the worst score of the benefit attribute (risk
        // averse), nearer the best score of the cost attribute (risk prone), as every technique page says.
        const int label = c.property[0] == '0' ? RiskAverse : RiskProne;
        EXPECT_EQ(riskAttitudeLabel(d, 0), label) << c.property;
        EXPECT_EQ(ShowRiskAttitude(d, 0), label) << c.property << ": the other pages' display";
    }
}

TEST(CalMidPointVF, KeepsTheTextsOfTheSteppedRoot)
{
    CvnMainData d = range10to40("0");
    ASSERT_TRUE(CalMidPointVF(d, 0, 24)); // position 14
    EXPECT_EQ(d.working.VFunParA(0), Variant("4.261124"));
    EXPECT_EQ(d.working.VFunParB(0), Variant("-0.267461"));

    ASSERT_TRUE(CalMidPointVF(d, 0, 39)); // position 29: no halving
    EXPECT_EQ(d.working.VFunParB(0), Variant("20.795000"));
    EXPECT_EQ(riskAttitudeLabel(d, 0), 0); // above the centre
}

TEST(CalMidPointVF, RefusesMiddlesAtTheEndsAndEqualEnds)
{
    for (double middle : {10.0, 40.0, 10.02, 39.9}) { // r = 0, 1 and just inside each end
        CvnMainData d = range10to40("0");
        const WorkingVFunData before = d.working;
        EXPECT_FALSE(CalMidPointVF(d, 0, middle)) << middle;
        EXPECT_EQ(d.working.SmpY, before.SmpY);
        EXPECT_EQ(d.working.ScoreMiddle, before.ScoreMiddle);
        EXPECT_EQ(d.working.VFunType, before.VFunType);
        EXPECT_EQ(acceptedMiddle(d, 0), 25);
    }
    CvnMainData flat = range10to40("0");
    flat.working.ScoreMaximum(0) = Variant(10.0);
    flat.working.ScoreBest(0) = Variant(10.0);
    EXPECT_EQ(midPointScoreStep(flat, 0), 0);
    EXPECT_FALSE(CalMidPointVF(flat, 0, 10));
}

TEST(RiskAttitude, FollowsTheModel)
{
    CvnMainData d = range10to40("0");
    ASSERT_TRUE(CalMidPointVF(d, 0, 30));
    const int expected[] = {0, 0, -1, -1, -1, 0}; // models 0 MAVT, 1 AHP, 5 DEA mark; others leave it
    for (int method = 0; method <= 5; ++method) {
        d.decision.SelMCDAMethod = static_cast<std::int16_t>(method);
        EXPECT_EQ(riskAttitudeLabel(d, 0), expected[method]) << method;
    }
}

TEST(MidPointSlider, PositionsAndTooltips)
{
    CvnMainData d = range10to40("1");
    EXPECT_EQ(midPointScoreStep(d, 0), 1);
    EXPECT_EQ(midPointPosition(25, 10, 1), 15);
    EXPECT_EQ(midPointPosition(25.5, 10, 1), 16); // 15.5 and 16.5 both go to the even 16
    EXPECT_EQ(midPointPosition(26.5, 10, 1), 16);
    EXPECT_EQ(draggedTooltip(0, 7, 1.0 / 30), QStringLiteral("0.2333"));
    EXPECT_EQ(draggedTooltip(10, 7, 1), QStringLiteral("17"));
    EXPECT_EQ(pressedTooltip(0 + 20 * (1.0 / 30)), QStringLiteral("0.6667"));
}
