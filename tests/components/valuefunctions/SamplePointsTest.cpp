// Sample-point builders. Expected values: float32 roundings worked by hand, scipy's
// Akima1DInterpolator for the old curve, brentq for the crossings of steep curves, and the closed form
// of the exponential function.
#include "CvnFixture.h"

#include <SamplePoints.h>
#include <ValueArithmetic.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace curvana;
using namespace curvana::test;
using platform::VarType;

namespace {

const std::vector<double> P1x{0, 20, 50, 70, 100};
const std::vector<double> P1y{0, 0.5, 0.6, 0.9, 1};

// Points 0 .. n - 1 of the attribute in one go, for messages.
std::vector<double> xs(const CvnMainData& d, int n)
{
    return workingNodesX(d, 0, n);
}

void expectIncreasing(const CvnMainData& d, int n)
{
    for (int k = 1; k < n; ++k)
        EXPECT_LT(x(d, k - 1), x(d, k)) << "scores " << k - 1 << " and " << k;
}

// Interior values are Singles, the literal ends Integers, every score a Double.
void expectLinearTypes(const CvnMainData& d, int n)
{
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(d.working.SmpX(0, k).type(), VarType::Double) << k;
        EXPECT_EQ(d.working.SmpY(0, k).type(), (k == 0 || k == n - 1) ? VarType::Integer : VarType::Single) << k;
    }
}

} // namespace

TEST(InitLinearSmpPoints, EqualStepsInSinglePrecision)
{
    const float sixth = 1.0f / 6; // 0.1666666716337204
    struct Case {
        const char* property;
        double lo, hi;
        int n;
        std::vector<double> x, y;
        double middle;
    };
    const Case cases[] = {
        {"0", 10, 50, 5, {10, 20, 30, 40, 50}, {0, 0.25, 0.5, 0.75, 1}, 30},
        {"1", 10, 50, 5, {10, 20, 30, 40, 50}, {1, 0.75, 0.5, 0.25, 0}, 30},
        {"0", 0, 1, 7,
         {0, 0.1666666716337204, 0.3333333432674408, 0.5, 0.6666666865348816, 0.8333333730697632, 1},
         {0, sixth, 2 * sixth, 3 * sixth, 4 * sixth, static_cast<float>(5 * sixth), 1}, 0.5},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(P1x, P1y, c.lo, c.hi, c.property, 0);
        InitLinearSmpPoints(d, 0, c.n);
        for (int k = 0; k < c.n; ++k) {
            EXPECT_EQ(x(d, k), c.x[k]) << c.n << " points, score " << k;
            EXPECT_EQ(y(d, k), c.y[k]) << c.n << " points, value " << k;
        }
        EXPECT_EQ(CDbl(d.working.ScoreMiddle(0)), c.middle);
        expectLinearTypes(d, c.n);
    }
}

TEST(ResampleByScore, ConcaveCurveOnNineEqualScoreSteps)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    d.working.SmpSize(0) = integer(9); // the page stores the new size first
    ResampleByScore(d, 0, 9, 5);
    // float32 of the old curve's values; at 87.5 the curve (1153/1152) is limited to 1.
    const double expected[] = {0, 0.372802734375, 0.5377314686775208, 0.5491175055503845, 0.6000000238418579,
                               0.797412097454071, 0.9409722089767456, 1, 1};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(x(d, k), 12.5 * k) << k;
        EXPECT_EQ(y(d, k), expected[k]) << k;
    }
    expectLinearTypes(d, 9);
    EXPECT_EQ(d.working.ScoreMiddle(0).type(), VarType::Single);
    EXPECT_EQ(d.working.ScoreMiddle(0).singleValue(), 19.4f);
}

TEST(ResampleByScore, CostAttributeEndsAreOneAndZero)
{
    CvnMainData d = oneAttribute(P1x, {1, 0.5, 0.4, 0.1, 0}, 0, 100, "1");
    ResampleByScore(d, 0, 5, 5);
    EXPECT_EQ(d.working.SmpY(0, 0), integer(1));
    EXPECT_EQ(d.working.SmpY(0, 4), integer(0));
}

TEST(ResampleByValue, EqualValueSteps)
{
    struct Case {
        const char* name;
        std::vector<double> oldX, oldY;
        const char* property;
        std::vector<double> x, y;
        double tolerance;
    };
    // Grid sums of float32(0.1) where the 0.01 band is hit; brentq roots where a steep curve jumps over it.
    const Case cases[] = {
        {"benefit", P1x, P1y, "0", {0, 7.400000110268593, 19.200000286102295, 59.20000088214874, 100},
         {0, 0.25, 0.5, 0.75, 1}, 1e-9},
        {"cost", P1x, {1, 0.5, 0.4, 0.1, 0}, "1", {0, 7.400000110268593, 19.200000286102295, 59.20000088214874, 100},
         {1, 0.75, 0.5, 0.25, 0}, 1e-9},
        {"steep", {0, 1, 50, 100}, {0, 0.9, 0.95, 1}, "0", {0, 0.187449459, 0.390318261, 0.645249210, 100},
         {0, 0.25, 0.5, 0.75, 1}, 1e-6},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(c.oldX, c.oldY, 0, 100, c.property);
        ResampleByValue(d, 0, 5, static_cast<int>(c.oldX.size()));
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(x(d, k), c.x[k], c.tolerance) << c.name << " score " << k;
            EXPECT_EQ(d.working.SmpY(0, k), Variant(static_cast<float>(c.y[k]))) << c.name << " value " << k;
        }
        expectIncreasing(d, 5);
    }
}

TEST(ResampleByValue, MiddleScoreOfTheNewPoints)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    ResampleByValue(d, 0, 5, 5);
    EXPECT_EQ(d.working.ScoreMiddle(0), Variant(18.1f));
}

TEST(ResampleByValue, UnreachedValuesStayInOrder)
{
    // The old curve never rises above 0.2: every search fails. Each failed point lies halfway between
    // the one before it and the end of the range, so the scores still increase.
    CvnMainData d = oneAttribute({0, 50, 100}, {0, 0.1, 0.2}, 0, 100);
    ResampleByValue(d, 0, 5, 3);
    const std::vector<double> expected{0, 50, 75, 87.5, 100};
    EXPECT_EQ(xs(d, 5), expected);
}

TEST(ResampleByValue, StepLostInRoundingEndsTheSearch)
{
    CvnMainData d = oneAttribute({1e17, 1e17 + 1000}, {0, 1}, 1e17, 1e17 + 1000);
    ResampleByValue(d, 0, 5, 2);
    EXPECT_EQ(x(d, 1), (1e17 + (1e17 + 1000)) / 2);
}

TEST(CalExpSmpPoints, ClosedFormFromTheExponent)
{
    const auto closedForm = [](double c, double r) { return (1 - std::exp(c * r)) / (1 - std::exp(c)); };
    struct Case {
        const char* property;
        double c;
        double lo, hi;
        std::vector<double> rounded; // the values as worked out independently, to the digits given
    };
    const Case cases[] = {
        {"0", -2, 0, 100, {0, 0.4550542339, 0.7310585786, 0.8984636759, 1}},
        {"1", -2, 0, 100, {1, 0.8984636759, 0.7310585786, 0.4550542339, 0}},
        {"0", 20.795, 10, 40, {0, 1.676e-07, 3.0508e-05, 0.0055234635, 1}},
        {"1", 20.795, 10, 40, {1, 0.0055234635, 3.0508e-05, 1.676e-07, 0}},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(P1x, P1y, c.lo, c.hi, c.property);
        // The stored parameter A is a rounded text that reads as a flat function; only c counts.
        d.working.VFunParA(0) = Variant("-0.000000");
        d.working.VFunParB(0) = Variant(QString::number(c.c));
        CalExpSmpPoints(d, 0, 5);
        const bool benefit = c.property[0] == '0';
        for (int k = 0; k < 5; ++k) {
            const double r = benefit ? k / 4.0 : (4 - k) / 4.0;
            EXPECT_EQ(x(d, k), c.lo + (c.hi - c.lo) * k / 4) << k;
            EXPECT_NEAR(y(d, k), closedForm(c.c, r), 1e-15) << k;
            EXPECT_NEAR(y(d, k), c.rounded[k], std::max(1e-10, c.rounded[k] * 2e-4)) << k;
        }
        // The worst end is a plain zero, never a negative zero.
        const Variant& worst = d.working.SmpY(0, benefit ? 0 : 4);
        EXPECT_EQ(worst.doubleValue(), 0);
        EXPECT_FALSE(std::signbit(worst.doubleValue())) << c.property << " " << c.c;
        EXPECT_EQ(y(d, benefit ? 4 : 0), 1);
    }
}

TEST(SamplePoints, ImpossibleSizesChangeNothing)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    const CvnMainData before = d;
    ResampleByScore(d, 0, 1, 5);
    ResampleByScore(d, 0, 5, 0);
    ResampleByValue(d, 0, 1, 5);
    ResampleByValue(d, 0, 5, 0);
    ResampleByValue(d, 0, 12, 5);
    InitLinearSmpPoints(d, 0, 1);
    CalExpSmpPoints(d, 0, 0);
    EXPECT_EQ(d.working.SmpX, before.working.SmpX);
    EXPECT_EQ(d.working.SmpY, before.working.SmpY);
    EXPECT_EQ(d.working.ScoreMiddle, before.working.ScoreMiddle);
}

namespace {

enum class Rebuilt { Nothing, Linear, ByScore, ByValue };

// Which builder made the points of P1 resampled to n points: linear points and equal score steps share
// their scores, equal score steps keep the curve's values, equal value steps move the scores.
Rebuilt rebuilt(const CvnMainData& d, int n)
{
    const float inc = static_cast<float>(1.0 / (n - 1));
    const bool equalScores = x(d, 1) == static_cast<float>(100.0 / (n - 1));
    const bool equalValues = d.working.SmpY(0, 1) == Variant(inc);
    if (x(d, 1) == 20 && y(d, 1) == 0.5)
        return Rebuilt::Nothing;
    if (equalScores)
        return equalValues ? Rebuilt::Linear : Rebuilt::ByScore;
    return equalValues ? Rebuilt::ByValue : Rebuilt::Nothing;
}

const char* name(Rebuilt r)
{
    switch (r) {
    case Rebuilt::Nothing: return "nothing";
    case Rebuilt::Linear: return "linear";
    case Rebuilt::ByScore: return "by score";
    case Rebuilt::ByValue: return "by value";
    }
    return "?";
}

} // namespace

TEST(PrepareSmpPoints, DecisionTable)
{
    struct Case {
        int selTechnique;
        int builtBy;
        int vfunType;
        int newSize, oldSize;
        Rebuilt expected;
    };
    const Case cases[] = {
        // A linear function always gets linear points, whatever the technique.
        {3, 3, 0, 5, 5, Rebuilt::Linear},
        {0, 1, 0, 5, 5, Rebuilt::Linear},
        // Direct rating and curve drawing share equal score steps.
        {2, 1, 1, 5, 5, Rebuilt::Nothing},
        {1, 2, 1, 5, 5, Rebuilt::Nothing},
        {2, 5, 1, 5, 5, Rebuilt::ByScore},
        {1, 0, 1, 5, 5, Rebuilt::ByScore},
        {2, 2, 1, 9, 5, Rebuilt::ByScore},
        // Difference standard sequence and bisection share equal value steps; 6 and 7 each stand alone.
        {4, 5, 1, 5, 5, Rebuilt::Nothing},
        {5, 4, 1, 5, 5, Rebuilt::Nothing},
        {4, 6, 1, 5, 5, Rebuilt::ByValue},
        {4, 4, 1, 9, 5, Rebuilt::ByValue},
        {6, 6, 1, 5, 5, Rebuilt::Nothing},
        {6, 2, 1, 5, 5, Rebuilt::ByValue},
        {6, 7, 1, 5, 5, Rebuilt::ByValue},
        {7, 6, 1, 5, 5, Rebuilt::ByValue},
        {7, 2, 1, 5, 5, Rebuilt::ByValue},
        {7, 7, 1, 9, 5, Rebuilt::ByValue},
        // Mid-point setting and category identification build their own points.
        {0, 1, 1, 9, 5, Rebuilt::Nothing},
        {3, 1, 1, 9, 5, Rebuilt::Nothing},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute(P1x, P1y, 0, 100, "0", c.vfunType, c.builtBy);
        d.run.SelTechnique = static_cast<std::int16_t>(c.selTechnique);
        d.working.SmpSize(0) = integer(c.newSize);
        PrepareSmpPoints(d, 0, c.newSize, c.oldSize);
        const Rebuilt got = rebuilt(d, c.newSize);
        EXPECT_EQ(got, c.expected) << "technique " << c.selTechnique << ", built by " << c.builtBy << ", type "
                                   << c.vfunType << ", size " << c.oldSize << " -> " << c.newSize << ": got "
                                   << name(got);
    }
}

TEST(ResampleByValue, ReversedRangeEndsTheSearch)
{
    // A working range whose maximum lies below its minimum (a damaged document) must not scan forever.
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    d.working.ScoreMinimum(0) = Variant(100.0);
    d.working.ScoreMaximum(0) = Variant(50.0);
    ResampleByValue(d, 0, 5, 5);
    EXPECT_EQ(x(d, 0), 100);
    EXPECT_EQ(x(d, 4), 50);
}
