// The ratio scale of the DEA pages' weight-ratio bars: its range, its ticks thinned to the pixels, the
// bars' geometry and the way back from a bar end to a ratio. Positions to 1E-4 chart units.
#include <analysis/weightratios/RatioScale.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace weightratios;

namespace {

constexpr float Tol = 1e-4f;

// The pixel column of a chart x on a picture `pixels` wide whose user scale runs from -6 to 102.
auto ColumnsOf(double pixels)
{
    return [pixels](double x) { return static_cast<std::int64_t>(std::llround((x + 6.0) * pixels / 108.0)); };
}

} // namespace

TEST(RatioScale, RangeCountsStepAndReference)
{
    struct Case {
        float lo, hi;
        double nLeft, nRight;
        float step, oneX;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1, 1, 50.0f, 50.0f},
        {0.3f, 2.5f, 4, 3, 100.0f / 7, 400.0f / 7},
        {0.5f, 2.0f, 3, 3, 16.666667f, 50.0f},
        {0.25f, 2.0f, 5, 3, 12.5f, 62.5f},
        // 1/0.2 in single precision is 5, so six units left, not five.
        {0.2f, 3.0f, 6, 4, 10.0f, 60.0f},
        {0.4f, 1.0f, 3, 1, 25.0f, 75.0f},
        {0.3f, 0.8f, 4, 1, 20.0f, 80.0f},
        {0.5f, 1.5f, 3, 2, 20.0f, 60.0f},
        {1.0f, 2.5f, 1, 3, 25.0f, 25.0f},
        // Equal to 1 to four decimals counts as 1, on either side.
        {0.3f, 1.00001f, 4, 1, 20.0f, 80.0f},
        {0.99996f, 1.00004f, 1, 1, 50.0f, 50.0f},
        {1.00002f, 3.5f, 1, 4, 20.0f, 20.0f},
        // Just below 1 but not 1 to four decimals: Int(1/0.9998) + 1 = 2.
        {0.9998f, 2.0f, 2, 3, 20.0f, 40.0f},
        // The largest range the DEA model accepts.
        {0.000001f, 1000000.0f, 1000001, 1000001, 100.0f / 2000002, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lo " << c.lo << " hi " << c.hi);
        const RatioScale s = RatioScale::ofRange(c.lo, c.hi);
        EXPECT_EQ(s.nLeft(), c.nLeft);
        EXPECT_EQ(s.nRight(), c.nRight);
        EXPECT_NEAR(s.step(), c.step, Tol);
        EXPECT_NEAR(s.oneX(), c.oneX, Tol);
    }
}

TEST(RatioScale, ValidBoundsAreAboveZeroWithAFiniteReciprocal)
{
    for (float b : {0.000001f, 0.2f, 1.0f, 1000000.0f, 1e-37f})
        EXPECT_TRUE(RatioScale::ValidBound(b)) << b;
    for (float b : {0.0f, -0.0f, -0.5f, 1e-40f, std::nanf("")})
        EXPECT_FALSE(RatioScale::ValidBound(b)) << b;
}

TEST(RatioScale, SparseTicksStandOnEveryUnit)
{
    const RatioScale s = RatioScale::ofRange(0.3f, 2.5f);
    const float step = 100.0f / 7;
    const std::vector<RatioTick> ticks = s.ticks(ColumnsOf(1000));
    using K = RatioTick::Kind;
    const std::vector<std::pair<double, K>> expected = {
        {0, K::Left}, {1, K::Left}, {2, K::Left}, {3, K::Left}, {4, K::Reference}, {5, K::Right}, {6, K::Right}, {7, K::Right}};
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].x, expected[i].first * step, Tol) << i;
        EXPECT_EQ(ticks[i].kind, expected[i].second) << i;
    }
    // The reference tick is the scale's OneX, the last right tick the end of the scale.
    EXPECT_EQ(ticks[4].x, s.oneX());
    EXPECT_NEAR(ticks.back().x, 100.0f, Tol);
}

TEST(RatioScale, DenseTicksKeepOnePerPixelColumn)
{
    // Every tick x the scale has, left, reference and right, filtered one by one: the thinned list
    // must be exactly this, however the filter skips.
    auto everyTickThinned = [](const RatioScale& s, auto column) {
        std::vector<float> xs;
        for (double j = s.nLeft(); j >= 1; --j)
            xs.push_back(static_cast<float>(s.nLeft() - j) * s.step());
        xs.push_back(s.oneX());
        for (double k = 1; k <= s.nRight(); ++k)
            xs.push_back(s.oneX() + static_cast<float>(k) * s.step());
        std::vector<float> kept;
        std::int64_t last = -1;
        for (float x : xs) {
            if (kept.empty() || column(x) != last) {
                kept.push_back(x);
                last = column(x);
            }
        }
        return kept;
    };
    struct Case {
        float lo, hi;
        double pixels;
    };
    for (const Case& c : {Case{0.01f, 1.0f, 108}, Case{0.003f, 40.0f, 300}, Case{0.3f, 250.0f, 640},
                          Case{0.0001f, 1.0f, 513}}) {
        SCOPED_TRACE(testing::Message() << "lo " << c.lo << " hi " << c.hi << " px " << c.pixels);
        const RatioScale s = RatioScale::ofRange(c.lo, c.hi);
        const auto column = ColumnsOf(c.pixels);
        std::vector<float> xs;
        for (const RatioTick& t : s.ticks(column))
            xs.push_back(t.x);
        EXPECT_EQ(xs, everyTickThinned(s, column));
    }
}

// How long the widest range takes to draw is measured by prilvane_bench (the region editor's set-up).
TEST(RatioScale, WidestRangeDrawsAtMostOneTickPerColumn)
{
    const RatioScale s = RatioScale::ofRange(0.000001f, 1000000.0f);
    for (double pixels : {108.0, 640.0, 1200.0}) {
        SCOPED_TRACE(pixels);
        const auto column = ColumnsOf(pixels);
        const std::vector<RatioTick> ticks = s.ticks(column);
        std::set<std::int64_t> columns;
        for (const RatioTick& t : ticks)
            EXPECT_TRUE(columns.insert(column(t.x)).second) << "two ticks on column " << column(t.x);
        // So dense that every column from x 0 to x 100 holds one.
        EXPECT_EQ(static_cast<std::int64_t>(columns.size()), column(100.0) - column(0.0) + 1);
        // The first tick of a column is the one drawn: the scale's start, and on the last column the first
        // tick there rather than the one at 100.
        EXPECT_EQ(ticks.front().x, 0.0f);
        EXPECT_EQ(column(ticks.back().x), column(100.0));
        int references = 0;
        for (const RatioTick& t : ticks)
            references += t.kind == RatioTick::Kind::Reference;
        EXPECT_LE(references, 1);
    }
}

TEST(RatioScale, BarsBySideOfThePointValue)
{
    const RatioScale s = RatioScale::ofRange(0.3f, 2.5f);
    const float one = s.oneX();
    const float step = s.step();
    struct Case {
        float lower, value, upper;
        RatioSide side;
        float x1, x2, width;
    };
    const Case cases[] = {
        {1.5f, 2.0f, 2.5f, RatioSide::Linear, one + 0.5f * step, one + 1.5f * step, 1.0f},
        {0.3f, 0.4f, 0.5f, RatioSide::Reciprocal, one - step * 10 / 3, one - 2 * step, 4.0f / 3},
        // Below 1 by its point value, so the upper bound 1.25 stands left of the reference too.
        {0.5f, 0.8f, 1.25f, RatioSide::Reciprocal, one - 2 * step, one - 0.8f * step, 1.2f},
        // A point value of 1 or more with a lower bound below 1 starts less than a step left of it.
        {0.5f, 1.0f, 2.0f, RatioSide::Linear, one - 0.5f * step, one + step, 1.5f},
        {1.0f, 1.0f, 1.0f, RatioSide::Linear, one, one, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " " << c.value << " " << c.upper);
        EXPECT_EQ(SideOf(c.value), c.side);
        const RatioBar b = s.bar(c.lower, c.upper, c.side, 1, 1, 0);
        EXPECT_NEAR(b.X1, c.x1, Tol);
        EXPECT_NEAR(b.X2, c.x2, Tol);
        EXPECT_NEAR(RatioScale::width(c.lower, c.upper, c.side), c.width, Tol);
    }
    // Rows: row k of n holds its bar 4 high, centred with its label's height below the row's middle.
    struct Row {
        int k, n;
        double textHeight;
        float y1;
    };
    for (const Row& r : {Row{1, 1, 0, 50}, Row{1, 2, 3, 23.5f}, Row{2, 2, 3, 73.5f}, Row{3, 7, 4.4, 33.514286f}}) {
        const RatioBar b = s.bar(1, 1, RatioSide::Linear, r.k, r.n, r.textHeight);
        EXPECT_NEAR(b.Y1, r.y1, Tol) << r.k << "/" << r.n;
        EXPECT_FLOAT_EQ(b.Y2, b.Y1 + 4);
    }
}

TEST(RatioScale, BarEndsReadBackAsRatios)
{
    const RatioScale wide = RatioScale::ofRange(0.3f, 2.5f); // Step 100/7, OneX 4 Step
    const RatioScale a = RatioScale::ofRange(0.5f, 2.0f);    // Step 16.6667, OneX 50
    const float step = wide.step();
    struct Case {
        const RatioScale* scale;
        float x;
        RatioSide side;
        float ratio;
    };
    const Case cases[] = {
        {&wide, wide.oneX() + step, RatioSide::Linear, 2.0f},
        {&wide, wide.oneX() - 2.5f * step, RatioSide::Reciprocal, 0.4f},
        {&wide, wide.oneX() - 2 * step, RatioSide::Reciprocal, 0.5f},
        // On the reciprocal side the reference and everything right of it read as 1.
        {&wide, wide.oneX(), RatioSide::Reciprocal, 1.0f},
        {&wide, wide.oneX() + 3, RatioSide::Reciprocal, 1.0f},
        {&wide, wide.oneX(), RatioSide::Linear, 1.0f},
        {&a, 50.0f, RatioSide::Linear, 1.0f},
        {&a, 41.666667f, RatioSide::Linear, 0.5f},
        {&a, 45.0f, RatioSide::Linear, 0.7f},
        {&a, 0.0f, RatioSide::Linear, -2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.scale->ratioAt(c.x, c.side), c.ratio, Tol) << c.x;
    // And there and back on both sides.
    for (float r : {0.3f, 0.45f, 0.8f, 1.0f, 1.25f, 2.4f})
        for (RatioSide side : {RatioSide::Linear, RatioSide::Reciprocal})
            EXPECT_NEAR(wide.ratioAt(wide.position(r, side), side), r, Tol) << r;
}

TEST(RatioScale, DefaultTargetIsTheFirstWidestWithTheReferenceSkippedAtStart)
{
    struct Case {
        std::vector<float> widths;
        int reference;
        int target;
    };
    const Case cases[] = {
        {{0, 1.5f}, 0, 1},
        {{0, 0, 0}, 0, 1}, // all zero: the first that is not the reference
        {{0, 0, 0}, 1, 0},
        {{0}, 0, 0}, // the reference alone
        {{}, -1, 0},
        {{0.5f, 0, 1.5f, 1.5f}, 1, 2}, // ties keep the earlier
        {{2, 1, 1}, 0, 0}, // a strictly wider reference wins
        {{1, 1, 0}, 0, 1}, // an equally wide one does not
        {{0.3f, 0.8f}, -1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultTargetPosition(c.widths, c.reference), c.target) << c.widths.size() << " ref " << c.reference;
}
