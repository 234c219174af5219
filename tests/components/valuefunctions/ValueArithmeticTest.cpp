// Values of alternatives and the score of value 0.5, against exact fractions and scipy's
// Akima1DInterpolator evaluated on the same grid of scores.
#include "CvnFixture.h"

#include <ValueArithmetic.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

namespace {

const std::vector<double> P1x{0, 20, 50, 70, 100};
const std::vector<double> P1y{0, 0.5, 0.6, 0.9, 1};

} // namespace

TEST(CalAttVData, ClampsTheValueAndScalesIt)
{
    struct Case {
        std::vector<double> x, y;
        int scale;
        double score;
        double expected;
    };
    const Case cases[] = {
        {P1x, P1y, 100, -5, 0},          // below the first point the curve is negative
        {P1x, P1y, 100, 35, 55},         // 11/20
        {P1x, P1y, 100, 87.5, 100},      // 1153/1152 limited to 1
        {P1x, P1y, 100, 110, 100.0 * 43 / 45},
        {{0, 1, 2, 3, 4}, {0, 0, 0, 1, 1}, 1, 3.5, 1}, // 9/8 limited to 1
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(c.x, c.y, c.x.front(), c.x.back());
        d.decision.AltPScore(0, 0) = Variant(c.score);
        CalAttVData(d, 0, 0, c.scale);
        ASSERT_EQ(d.decision.AttVData(0, 0).type(), platform::VarType::Double);
        EXPECT_NEAR(d.decision.AttVData(0, 0).doubleValue(), c.expected, 1e-10) << c.score;
    }
}

TEST(CalAttVData, ReadsTheScoreAsStoredAndOnlyTheUsedPoints)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    d.decision.AltPScore(0, 0) = Variant("35");
    // A point beyond the sample size must not be read.
    d.working.SmpX(0, 5) = Variant(101.0);
    d.working.SmpY(0, 5) = Variant(-50.0);
    CalAttVData(d, 0, 0, 1);
    EXPECT_NEAR(d.decision.AttVData(0, 0).doubleValue(), 0.55, 1e-12);
}

TEST(CalScoreMiddle, FirstGridScoreNearValueHalf)
{
    struct Case {
        const char* name;
        std::vector<double> x, y;
        int vfunType;
        double lo, hi;
        float expected;
    };
    const Case cases[] = {
        // The exact root is 20; the search stops at the first grid score within 0.01.
        {"increasing", P1x, P1y, 1, 0, 100, 19.2f},
        {"decreasing", {0, 30, 50, 80, 100}, {1, 0.7, 0.45, 0.1, 0}, 1, 0, 100, 45.2f},
        {"never near 0.5", {0, 50, 100}, {0, 0.3, 0.4}, 1, 0, 100, 50.0f},
        {"linear uses the working range", P1x, P1y, 0, 40, 90, 65.0f},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(c.x, c.y, c.lo, c.hi, "0", c.vfunType);
        EXPECT_EQ(CalScoreMiddle(d, 0), c.expected) << c.name;
    }
}

TEST(CalScoreMiddle, StepLostInRoundingEndsTheSearch)
{
    // A thousandth of 1000 is below the spacing of doubles near 1e17: the running score never moves.
    CvnMainData d = oneAttribute({1e17, 1e17 + 1000}, {0, 0}, 1e17, 1e17 + 1000);
    EXPECT_EQ(CalScoreMiddle(d, 0), static_cast<float>(1e17 + 500));
}

TEST(CalAttVData, SampleSizesFromADocumentAreLimitedToOneToEleven)
{
    struct Case {
        Variant size;
        double expected;
    };
    // Points on value = score / 100 except a first point at 0.3: one point gives 0.3 everywhere.
    const Case cases[] = {
        {integer(0), 0.3}, {integer(-4), 0.3}, {Variant("1"), 0.3}, {integer(40), 0.55}, {Variant(2.4), 0.3 - 0.25 * 0.2}, // two points: the line through (0, 0.3) and (10, 0.1)
    };
    std::vector<double> xs, ys;
    for (int k = 0; k <= MaxSmpIndex; ++k) {
        xs.push_back(10.0 * k);
        ys.push_back(k == 0 ? 0.3 : k / 10.0);
    }
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(xs, ys, 0, 100);
        d.working.SmpSize(0) = c.size;
        d.decision.AltPScore(0, 0) = Variant(c.size == integer(40) ? 55.0 : 2.5);
        CalAttVData(d, 0, 0, 1);
        EXPECT_NEAR(d.decision.AttVData(0, 0).doubleValue(), c.expected, 1e-12) << platform::CStr(c.size).toStdString();
    }
}
