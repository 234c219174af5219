// The category scale without a window: the level formulas against their closed forms (levels at
// D 2^(k - 6) from the anchor), the four set-ups against hand-worked scores and scipy's Akima values with
// the grid search for the score of value one half, and the drag rule of the category markers (value
// scale 109 x 125 px over 104 x 120 units, arrow markers 15 x 7 px: H = 6.72, DragFactor 15.625).
#include "CvnFixture.h"

#include <CategoryScale.h>
#include <PointMoves.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace curvana;
using namespace curvana::test;

namespace {

CvnMainData categoryAttribute(const std::vector<double>& x, const std::vector<double>& y, double lo, double hi,
                              const char* property, int vfunType, int technique)
{
    CvnMainData d = oneAttribute(x, y, lo, hi, property, vfunType, technique);
    const bool benefit = property[0] == '0';
    d.working.ScoreBest = VariantArray(0, 0);
    d.working.ScoreWorst = VariantArray(0, 0);
    d.working.ScoreBest(0) = Variant(benefit ? hi : lo);
    d.working.ScoreWorst(0) = Variant(benefit ? lo : hi);
    d.run.SelTechnique = CategoryIdentification;
    d.run.CatSize = 7;
    d.run.CatScaleFactor = 1;
    return d;
}

constexpr double NoMiddle = -1; // no independent figure to check against

} // namespace

TEST(CategoryFormulas, LevelsAndTheirInverse)
{
    EXPECT_DOUBLE_EQ(CatScoreUp(16, 64, 0, 7, 1), 4);
    EXPECT_DOUBLE_EQ(CatScoreDown(56, 64, 0, 7, 1), 3);
    EXPECT_DOUBLE_EQ(CatScoreUp(0.5, 64, 0, 7, 1), 0);
    EXPECT_DOUBLE_EQ(CatScoreUp(64, 64, 0, 7, 1), 6);
    EXPECT_DOUBLE_EQ(CatValueDown(64, 0, 6, 6, 1), 0);
    EXPECT_DOUBLE_EQ(CatValueUp(64, 0, 6, 6, 1), 64);
    const double down[7] = {39.53125, 39.0625, 38.125, 36.25, 32.5, 25, 10};
    const double up[7] = {10.46875, 10.9375, 11.875, 13.75, 17.5, 25, 40};
    for (int k = 0; k < 7; ++k) {
        EXPECT_DOUBLE_EQ(CatValueDown(40, 10, 6, k, 1), down[k]) << k;
        EXPECT_DOUBLE_EQ(CatValueUp(40, 10, 6, k, 1), up[k]) << k;
    }
    EXPECT_NEAR(CatScoreUp(12.5, 40, 10, 7, 1), std::log2(16.0 / 3), 1e-12);
    EXPECT_DOUBLE_EQ(CatScoreDown(25, 40, 10, 7, 1), 5);
    // A step of one half: levels at 64 / 2^((6 - k) / 2), each read back as its level.
    for (int k = 0; k < 7; ++k) {
        const double score = CatValueUp(64, 0, 6, k, 0.5f);
        EXPECT_NEAR(score, 64 / std::pow(2.0, (6 - k) / 2.0), 1e-9) << k;
        EXPECT_NEAR(CatScoreUp(score, 64, 0, 7, 0.5f), k, 1e-12) << k;
    }
    // A range of zero width has no levels to count.
    EXPECT_EQ(CatScoreUp(5, 5, 5, 7, 1), 0);
    EXPECT_EQ(CatScoreDown(5, 5, 5, 7, 1), 0);
}

TEST(CategorySetUps, ScoresValuesAnchorAndMiddle)
{
    const std::vector<double> fromMax{0, 32, 48, 56, 60, 62, 64};
    const std::vector<double> fromMin{0, 2, 4, 8, 16, 32, 64};
    struct Case {
        const char* name;
        CvnMainData data;
        std::function<void(CvnMainData&)> run;
        std::vector<double> x, y;
        double tolerance;
        int flag;
        double middle;
    };
    const auto init = [](CvnMainData& d) { InitCatIdn(d, 0); };
    std::vector<Case> cases;
    cases.push_back({"A benefit", categoryAttribute({}, {}, 0, 64, "0", 0, 0), init, fromMax,
                     {0, 0.16666667, 0.33333334, 0.5, 0.66666669, 0.83333337, 1}, 1e-8, -1, 55.616});
    cases.push_back({"A cost", categoryAttribute({}, {}, 0, 64, "1", 0, 0), init, fromMin,
                     {1, 0.83333337, 0.66666669, 0.5, 0.33333334, 0.16666667, 0}, 1e-8, 0, 7.616});
    cases.push_back({"B linear", categoryAttribute({10, 17.5, 25, 32.5, 40}, {0, .25, .5, .75, 1}, 10, 40, "0", 0, 2),
                     init, {10, 10.9375, 11.875, 13.75, 17.5, 25, 40}, {0, 0.03125, 0.0625, 0.125, 0.25, 0.5, 1}, 1e-8, 0,
                     25});
    CvnMainData p1 = categoryAttribute({0, 20, 50, 70, 100}, {0, .5, .6, .9, 1}, 0, 100, "0", 1, 2);
    p1.working.ScoreMiddle(0) = Variant(19.2f);
    cases.push_back({"B from P1", p1, init, {0, 3.125, 6.25, 12.5, 25, 50, 100},
                     {0, 0.10802841, 0.20716350, 0.37280273, 0.53773147, 0.60000002, 1}, 1e-7, 0, 19.5});
    CvnMainData widened = categoryAttribute(fromMax, {0, 1 / 6., 2 / 6., 0.5, 4 / 6., 5 / 6., 1}, 0, 64, "0", 1, 3);
    widened.working.SmpY(0, OrientationIndex) = integer(-1);
    widened.working.SmpY(0, 0) = integer(0);
    widened.working.SmpY(0, 6) = integer(1);
    widened.working.ScoreMinimum(0) = Variant(-64.0);
    cases.push_back({"C on a widened range", widened, init, {-64, 0, 32, 48, 56, 60, 64},
                     {0, 0, 0.16666667, 0.33333334, 0.5, 0.66666669, 1}, 1e-6, -1, 55.68});
    for (const char* property : {"0", "1"}) {
        const bool benefit = property[0] == '0';
        CvnMainData linear = categoryAttribute({}, {}, 0, 64, property, 0, 0);
        InitCatIdn(linear, 0); // default points, anchored at the best end
        const std::vector<double> values = benefit ? std::vector<double>{0, 0.5, 0.75, 0.875, 0.9375, 0.96875, 1}
                                                   : std::vector<double>{1, 0.96875, 0.9375, 0.875, 0.75, 0.5, 0};
        cases.push_back({benefit ? "D benefit" : "D cost", linear, [](CvnMainData& d) { SetCatScaleD(d, 0, 7); },
                         benefit ? fromMax : fromMin, values, 1e-6, benefit ? -1 : 0, NoMiddle});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(c.data);
        EXPECT_EQ(c.data.working.SmpSize(0), integer(7));
        for (int k = 0; k < 7; ++k) {
            EXPECT_DOUBLE_EQ(x(c.data, k), c.x[k]) << k;
            EXPECT_NEAR(y(c.data, k), c.y[k], c.tolerance) << k;
        }
        EXPECT_EQ(c.data.working.SmpY(0, OrientationIndex), integer(c.flag));
        EXPECT_EQ(c.data.working.SmpY(0, 0).type(), platform::VarType::Integer);
        EXPECT_EQ(c.data.working.SmpY(0, 3).type(), platform::VarType::Single);
        if (c.middle != NoMiddle) {
            EXPECT_NEAR(CDbl(c.data.working.ScoreMiddle(0)), c.middle, 0.01);
        }
    }
    // A stamps type and technique; B leaves them.
    EXPECT_EQ(cases[0].data.working.VFunType(0), integer(1));
    EXPECT_EQ(platform::CInt(cases[0].data.working.techniques()(0)), CategoryIdentification);
    EXPECT_EQ(cases[2].data.working.VFunType(0), integer(0));
    EXPECT_EQ(platform::CInt(cases[2].data.working.techniques()(0)), 2);
}

TEST(CategorySetUps, OtherSizesAreReadOffTheirCurve)
{
    // An eleven-point curve: seven points remain, elements 7 to 9 keep their numbers, element 10 the anchor.
    std::vector<double> x11, y11;
    for (int k = 0; k <= 10; ++k) {
        x11.push_back(10 + 3 * k);
        y11.push_back(k / 10.0);
    }
    CvnMainData d = categoryAttribute(x11, y11, 10, 40, "0", 0, 1);
    InitCatIdn(d, 0);
    EXPECT_EQ(d.working.SmpSize(0), integer(7));
    for (int k = 7; k <= 9; ++k)
        EXPECT_EQ(x(d, k), 10 + 3 * k) << k;
    EXPECT_EQ(d.working.SmpY(0, OrientationIndex), integer(0));

    // This technique's own function of another size (another program's file): read off its curve too.
    CvnMainData five = categoryAttribute({10, 17.5, 25, 32.5, 40}, {0, .25, .5, .75, 1}, 10, 40, "0", 0, 3);
    InitCatIdn(five, 0);
    EXPECT_EQ(five.working.SmpSize(0), integer(7));
    EXPECT_DOUBLE_EQ(x(five, 1), 10.9375);
    EXPECT_NEAR(y(five, 1), 0.03125, 1e-8);
}

TEST(CategoryPointMove, InsideBelowAboveCrossedAndCapped)
{
    constexpr double H = 6.72, W = 14.3119266, DF = 15.625;
    const auto at = [&](double tip) { return MarkerBox{71, tip + H / 2, W, H}; };
    // Marker 4 of the linear points of 10 to 40: the neighbours' tips at 12.5 and 50; limits 16.07504 and 50.
    struct Case {
        double pos;
        double value;
        double tip;
        bool blocked;
    };
    const Case cases[] = {{34.6, 0.34599999, 34.6, false}, {16.07505, 0.1607505, 16.07505, false},
                          {10, 0.15, 15, true},           {52, 0.475, 47.5, true},
                          {50, 0.5, 50, false},            {50.01, 0.475, 47.5, true}};
    for (const Case& c : cases) {
        const ValueMove m = categoryPointMove(c.pos, true, at(12.5), at(50), Variant(0.125f), Variant(0.5f), DF);
        EXPECT_EQ(m.blocked, c.blocked) << c.pos;
        EXPECT_NEAR(CDbl(m.value), c.value, 1e-7) << c.pos;
        EXPECT_NEAR(m.centre, c.tip, 1e-6) << c.pos;
    }
    // Neighbours at 0.300 and 0.302: the limits cross; the lower neighbour's rule for a benefit attribute,
    // the upper one's for a cost attribute.
    const ValueMove benefit = categoryPointMove(33.4, true, at(30), at(30.2), Variant(0.3f), Variant(0.302f), DF);
    EXPECT_NEAR(CDbl(benefit.value), 0.325, 1e-7);
    const ValueMove cost = categoryPointMove(33.4, false, at(30), at(30.2), Variant(0.3f), Variant(0.302f), DF);
    EXPECT_NEAR(CDbl(cost.value), 0.277, 1e-7);
    // Held to 2 .. 100.
    EXPECT_EQ(categoryPointMove(1, true, at(-10), at(50), Variant(-0.1), Variant(0.5f), DF).value, Variant(0.02f));
}
