// Akima interpolation against values computed independently: exact fractions worked by hand and
// scipy's Akima1DInterpolator with extrapolation, which agrees with them.
#include <analysis/valuefunctions/Gnspl.h>
#include <platform/core/Variant.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using common::gnspl;
using platform::Variant;
using platform::VariantArray;

namespace {

constexpr double Tol = 1e-12;

struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

const Points P1{{0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}};
const Points P2{{0, 1, 2, 3, 4}, {0, 0, 0, 1, 1}};
const Points P3{{0, 1, 2, 3, 4}, {0, 0, 0, 1, 2}};
const Points Line{{0, 1, 2, 3}, {0, 1, 2, 3}};
const Points Three{{0, 50, 100}, {0, 0.8, 1}};
const Points Two{{10, 20}, {1, 0}};

struct ValueCase {
    const char* name;
    const Points* points;
    double score;
    double value;
};

const ValueCase valueCases[] = {
    {"P1 inside", &P1, 35, 11.0 / 20},
    {"P1 last interval", &P1, 85, 159.0 / 160},
    {"P1 above the last point", &P1, 110, 43.0 / 45},
    {"P1 below the first point", &P1, -5, -1441.0 / 7680},
    {"P1 overshoot is not clamped", &P1, 87.5, 1153.0 / 1152},
    {"P1 at X(1)", &P1, 20, 0.5},
    {"P1 at the last point", &P1, 100, 1},
    {"P2 flat start", &P2, 0.5, 0},
    {"P2 flat before the step", &P2, 1.5, 0},
    {"P2 overshoot after the step", &P2, 3.5, 9.0 / 8},
    {"P3 left of the corner", &P3, 1.5, -1.0 / 16},
    {"P3 right of the corner", &P3, 2.5, 7.0 / 16},
    {"straight line inside", &Line, 1.5, 1.5},
    {"straight line beyond", &Line, 5, 5},
    {"straight line before", &Line, -1, -1},
    {"three points, first interval", &Three, 25, 0.475},
    {"three points, second interval", &Three, 75, 0.975},
    {"three points, beyond", &Three, 120, 0.912},
    {"three points, before", &Three, -10, -0.232},
    {"two points continue the line", &Two, 25, -0.5},
};

} // namespace

TEST(Gnspl, ValueAtScore)
{
    for (const ValueCase& c : valueCases) {
        const auto r = gnspl(c.points->x, c.points->y, static_cast<int>(c.points->x.size()), -1, c.score);
        EXPECT_NEAR(r[4], c.value, Tol) << c.name;
    }
}

TEST(Gnspl, CoefficientsOfTheChosenInterval)
{
    struct Case {
        double score;
        int hint;
        std::array<double, 5> r;
    };
    const Case cases[] = {
        // A score at X(1) belongs to interval 0.
        {20, -1, {0, 0.0358333333333, -0.000379166666667, -8.125e-06, 0.5}},
        {50, -1, {0.6, 0.0109166666667, 0.0007, -2.47916666667e-05, 0.6}},
        // A given interval is used as it is, and the value is left 0.
        {50, 2, {0.6, 0.0109166666667, 0.0007, -2.47916666667e-05, 0}},
        {35, 0, {0, 0.0358333333333, -0.000379166666667, -8.125e-06, 0}},
        // An interval past the last one is the last one (coefficients worked in exact fractions).
        {0, 7, {0.9, 11.0 / 1200, -7.0 / 36000, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto r = gnspl(P1.x, P1.y, 5, c.hint, c.score);
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(r[k], c.r[k], Tol) << "score " << c.score << " hint " << c.hint << " element " << k;
    }
}

TEST(Gnspl, FewPoints)
{
    const std::vector<double> x{10, 20};
    const std::vector<double> y{0.3, 0};
    for (double score : {-100.0, 15.0, 1e9}) {
        const auto one = gnspl(x, y, 1, -1, score);
        EXPECT_EQ(one, (common::SplineResult{0.3, 0, 0, 0, 0.3}));
        EXPECT_EQ(gnspl(x, y, 0, -1, score), common::SplineResult{});
    }
    const auto two = gnspl(Two.x, Two.y, 2, -1, 25);
    EXPECT_EQ(two[0], 1);
    EXPECT_NEAR(two[1], -0.1, Tol);
    EXPECT_NEAR(two[4], -0.5, Tol);
    EXPECT_EQ(gnspl(Two.x, Two.y, 2, 0, 25)[4], 0);
}

TEST(Gnspl, ReadsNoMoreThanItIsGiven)
{
    // A count above the lists' length uses the points there are.
    const auto r = gnspl(P1.x, P1.y, 40, -1, 35);
    EXPECT_NEAR(r[4], 0.55, Tol);
    // Never more than eleven points: a twelfth point far off the line changes nothing.
    std::vector<double> x, y;
    for (int k = 0; k < 12; ++k) {
        x.push_back(k);
        y.push_back(k == 11 ? 1000 : k);
    }
    EXPECT_NEAR(gnspl(x, y, 12, -1, 9.5)[4], 9.5, Tol);
}

TEST(Gnspl, EqualScoresDoNotDivideByZero)
{
    // A repeated score: the interval of zero width has the value of its left point and no slope;
    // elsewhere the repeated pair counts as a flat chord.
    const std::vector<double> x{0, 1, 1, 2, 3};
    const std::vector<double> y{0, 0.5, 0.6, 0.8, 1};
    for (double score : {-1.0, 0.5, 1.0, 1.5, 2.5, 4.0})
        EXPECT_TRUE(std::isfinite(gnspl(x, y, 5, -1, score)[4])) << score;
    const auto atPair = gnspl(x, y, 5, 1, 1.0);
    EXPECT_EQ(atPair, (common::SplineResult{0.5, 0, 0, 0, 0}));
    const std::vector<double> sameTwo{5, 5};
    EXPECT_EQ(gnspl(sameTwo, y, 2, -1, 7)[4], 0);
    EXPECT_EQ(gnspl(sameTwo, y, 2, -1, 7)[1], 0);
}

TEST(Gnspl, VariantArrays)
{
    // Numbers of any type, numeric text and Empty (read as 0) all serve as points.
    VariantArray x(0, 4), y(0, 4);
    x(0) = Variant();
    x(1) = Variant("20");
    x(2) = Variant(std::int16_t{50});
    x(3) = Variant(70.0f);
    x(4) = Variant(std::int32_t{100});
    y(0) = Variant(std::int16_t{0});
    y(1) = Variant(0.5);
    y(2) = Variant(" 0.6");
    y(3) = Variant(0.9);
    y(4) = Variant(std::int16_t{1});
    VariantArray r(0, 4);
    for (int k = 0; k < 5; ++k)
        r(k) = Variant("stale");
    gnspl(x, y, 5, -1, 110, r);
    EXPECT_NEAR(r(4).doubleValue(), 43.0 / 45, Tol);
    EXPECT_NEAR(r(0).doubleValue(), 0.9, Tol);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r(k).type(), platform::VarType::Double) << k;

    // A count beyond the arrays reads only what they hold.
    VariantArray shortX(0, 1), shortY(0, 1);
    shortX(0) = Variant(10.0);
    shortX(1) = Variant(20.0);
    shortY(0) = Variant(1.0);
    shortY(1) = Variant(0.0);
    gnspl(shortX, shortY, 5, -1, 25, r);
    EXPECT_NEAR(r(4).doubleValue(), -0.5, Tol);
    EXPECT_EQ(r(2).doubleValue(), 0);
}
