// Single-attribute values: Akima through the sample points (values from scipy's Akima1DInterpolator with
// extrapolation, which the program's interpolation matches), clamped to 0..1, four decimals halves to even.
#include <SingleAttValue.h>

#include <gtest/gtest.h>

#include <vector>

using namespace tolvane;

namespace {

// Puts the points on attribute 1 and leaves attribute 0 without any, so a value taken from the
// wrong attribute would not match.
TlvMainData withPoints(const std::vector<double>& x, const std::vector<double>& y, int smpSize)
{
    TlvMainData d;
    d.records.DecisionFileHeader.AttNum = 2;
    common::DocValueFunctions& vf = d.records.DocValueFunctions;
    // The size is passed apart from the vectors, so a case can store two points and still declare
    // none.
    vf.SmpSize[1] = static_cast<std::int16_t>(smpSize);
    for (std::size_t k = 0; k < x.size(); ++k) {
        vf.SmpX(1, static_cast<int>(k)) = Variant(x[k]);
        vf.SmpY(1, static_cast<int>(k)) = Variant(y[k]);
    }
    return d;
}

} // namespace

TEST(SingleAttValue, InterpolatesClampsAndRoundsHalvesToEven)
{
    struct Case {
        const char* name;
        std::vector<double> x, y;
        int smpSize;
        double score;
        double expected;
    };
    // With two points the curve is a straight line: 0.03125 lies halfway between 0.0312 and 0.0313
    // and goes to the even 0.0312, while 0.09375 goes up to 0.0938. A single point gives its own
    // value at any score, still clamped, so 1.2 becomes 1. With a size of 0 the result is 0,
    // whatever points are stored.
    const std::vector<Case> cases{
        {"inside", {0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 5, 35, 0.55},
        {"inside, rounded", {0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 5, 30, 0.5502},
        {"beyond the last point", {0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 5, 110, 0.9556},
        {"below the first point: -0.18763 clamped", {0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 5, -5, 0},
        {"overshoot 1.000868 clamped", {0, 20, 50, 70, 100}, {0, 0.5, 0.6, 0.9, 1}, 5, 87.5, 1},
        {"two points, 0.03125 to even", {0, 1}, {0, 1}, 2, 0.03125, 0.0312},
        {"two points, 0.09375 to even", {0, 1}, {0, 1}, 2, 0.09375, 0.0938},
        {"one point", {40}, {0.3}, 1, 95, 0.3},
        {"one point above 1", {40}, {1.2}, 1, 5, 1},
        {"no points", {0, 1}, {0, 1}, 0, 0.5, 0},
    };
    for (const Case& c : cases) {
        const TlvMainData d = withPoints(c.x, c.y, c.smpSize);
        const platform::Currency v = SingleAttValue(d, 1, c.score);
        // The raw values are compared, so the four decimals have to agree exactly and no tolerance
        // is involved.
        EXPECT_EQ(v.raw(), platform::Currency::fromDouble(c.expected).raw()) << c.name << ": " << v.toDouble();
    }
    EXPECT_EQ(SingleAttValue(withPoints({0, 1}, {0, 1}, 2), 31, 0.5).raw(), 0) << "index outside the records";
}
