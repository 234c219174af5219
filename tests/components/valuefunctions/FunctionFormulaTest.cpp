// The frmVFS window's account of a working function, one row per kind of function. The cubic
// pieces are scipy's Akima1DInterpolator coefficients through (0, 20, 50, 70, 100; 0, 0.5, 0.6, 0.9, 1).
#include "CvnFixture.h"

#include <FunctionFormula.h>
#include <MidPointFunction.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

namespace {

// The document is taken by value and returned, so both calls work on this function's own copy.
CvnMainData prepared(CvnMainData d)
{
    LoadWorkingRanges(d);
    InitVFunWorkData(d);
    return d;
}

// The five points form a straight line over 10..40, then CalMidPointVF recomputes attribute 0 from
// `middle`: 25, the centre, stays linear, while 20 bends the curve. A failed calculation is
// reported, but the document is still returned.
CvnMainData midPoint(const char* property, double middle)
{
    CvnMainData d = prepared(oneAttribute({10, 17.5, 25, 32.5, 40}, {0, 0.25, 0.5, 0.75, 1}, 10, 40, property, 0, 0));
    EXPECT_TRUE(CalMidPointVF(d, 0, middle));
    return d;
}

CvnMainData pointBased(int technique)
{
    return prepared(oneAttribute({0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 0, 100, "0", 1, technique));
}

double number(const QString& text) { return text.toDouble(); }

} // namespace

TEST(ShowFunctionFormula, LinearAndMidPointFunctions)
{
    // The line is a * x + b with a = 1/30 and b = -10/30, which gives 0 at the minimum 10 and 1 at
    // the maximum 40.
    const FunctionFormula linear = ShowFunctionFormula(midPoint("0", 25), 0);
    EXPECT_EQ(linear.type, "Linear");
    EXPECT_EQ(linear.picture, "LinearBenefit");
    EXPECT_EQ(linear.a, "0.033333");
    EXPECT_EQ(linear.b, "-0.333333");
    EXPECT_EQ(linear.c, "");
    EXPECT_EQ(linear.d, "");
    EXPECT_EQ(linear.maximum, "40");
    EXPECT_EQ(linear.middle, "25");
    EXPECT_EQ(linear.minimum, "10");

    EXPECT_EQ(ShowFunctionFormula(midPoint("1", 25), 0).picture, "LinearCost");

    // The numbers fit a * (1 - exp(b * t)), with t the share of the range from the worst end.
    // Score 20 is t = 1/3, and 1.309017 * (1 - exp(-0.481212)) = 0.5.
    const FunctionFormula benefit = ShowFunctionFormula(midPoint("0", 20), 0);
    EXPECT_EQ(benefit.type, "Non-Linear");
    EXPECT_EQ(benefit.picture, "MidPointBenefit");
    EXPECT_EQ(benefit.a, "1.309017");
    EXPECT_EQ(benefit.b, "-1.443635");

    // For a cost attribute t runs down from 40, so score 20 is t = 2/3, and -0.309017 * (1 -
    // exp(0.962423)) = 0.5 again.
    const FunctionFormula cost = ShowFunctionFormula(midPoint("1", 20), 0);
    EXPECT_EQ(cost.picture, "MidPointCost");
    EXPECT_EQ(cost.a, "-0.309017");
    EXPECT_EQ(cost.b, "1.443635");
    EXPECT_EQ(cost.c, "");
}

TEST(ShowFunctionFormula, PointBasedTechniquesShowThePieceAtTheLastMovedPoint)
{
    struct Case {
        int point;
        double coefficients[4];
    };
    // Coefficients go from constant to cubic, in the distance from the piece's left end. Point 2
    // shows the piece 50..70: it starts at 0.6, and at distance 20 the terms add up to 0.6 +
    // 0.218333 + 0.28 - 0.198333 = 0.9, the value at 70.
    const Case cases[] = {
        {2, {0.6, 0.0109166666667, 0.0007, -2.47916666667e-05}},
        {1, {0, 0.0358333333333, -0.000379166666667, -8.125e-06}}, // X(1) lies in the first piece
    };
    // Technique 3 is left out because category functions show other fields; the next test covers
    // them.
    for (int technique : {1, 2, 4, 5, 6, 7}) {
        CvnMainData d = pointBased(technique);
        for (const Case& c : cases) {
            d.run.CurSmpPointID = static_cast<std::int16_t>(c.point);
            const FunctionFormula f = ShowFunctionFormula(d, 0);
            EXPECT_EQ(f.type, "Non-Linear");
            EXPECT_EQ(f.picture, "CurveDrawing") << technique;
            const QString shown[] = {f.a, f.b, f.c, f.d};
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(number(shown[k]), c.coefficients[k], 1e-12) << "technique " << technique << " point "
                                                                         << c.point << " coefficient " << k;
        }
    }
}

TEST(ShowFunctionFormula, CategoryFunctionsBeforeTheCategoryPageOpened)
{
    for (const auto& [orientation, picture] : {std::pair{0, "CatIdnMinToMax"}, std::pair{-1, "CatIdnMaxToMin"}}) {
        CvnMainData d = pointBased(3);
        // The last slot of the value row carries the sequence orientation instead of a point's
        // value: 0 for minimum to maximum, -1 for the reverse.
        d.working.SmpY(0, MaxSmpIndex) = integer(orientation);
        const FunctionFormula f = ShowFunctionFormula(d, 0);
        EXPECT_EQ(f.picture, picture);
        EXPECT_EQ(f.a, "1");
        EXPECT_EQ(f.b, "6");
        EXPECT_EQ(f.c, "");
    }
}

TEST(ShowAttributeInfo, OrientationText)
{
    // Only "1" gives the cost wording here; an unknown text such as "x" falls back to benefit.
    for (const auto& [property, text] : {std::pair{"1", "Cost-oriented."}, std::pair{"0", "Benefit-oriented."},
                                         std::pair{"", "Benefit-oriented."}, std::pair{"x", "Benefit-oriented."}}) {
        const CvnMainData d = oneAttribute({0, 1}, {0, 1}, 0, 1, property);
        EXPECT_EQ(orientationText(d, 0), text) << property;
    }
}
