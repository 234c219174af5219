// The settings window's rules without its window: the ranges chart's scale and drag limits (positions
// worked by hand: score x 100 / (1.3 x upper end)) and the value scale typed or chosen.
#include <ScopeChartScale.h>
#include <ValueScale.h>

#include <gtest/gtest.h>

using namespace curvana;

TEST(ScopeChartScale, PositiveRangesStartAtZero)
{
    const ScopeChartScale stored(10, 40);
    EXPECT_EQ(stored.topScore(), 52);
    EXPECT_NEAR(stored.position(10), 19.2308, 1e-4);
    EXPECT_NEAR(stored.position(40), 76.9231, 1e-4);
    EXPECT_EQ(stored.position(0), 0);
    EXPECT_NEAR(stored.score(100), 52, 1e-12);

    const ScopeChartScale widened(10, 45);
    EXPECT_EQ(widened.topScore(), 58.5);
    EXPECT_NEAR(widened.position(10), 17.0940, 1e-4);
    EXPECT_NEAR(widened.position(45), 76.9231, 1e-4);
    EXPECT_NEAR(widened.position(40), 68.3761, 1e-4);

    for (int j = 0; j <= 20; ++j)
        EXPECT_NEAR(stored.tick(j), 5.0 * j, 1e-5) << j;
}

TEST(ScopeChartScale, RangesAtOrBelowZeroSpanTheRangeWithMargins)
{
    struct Case {
        double low, high, bottom, top;
    };
    const Case cases[] = {
        {-40, -10, -49, -1}, // 30 % of 30 on each side
        {-10, 0, -13, 3},
        {-5, -5, -6, -4}, // equal ends: one unit each side
    };
    for (const Case& c : cases) {
        const ScopeChartScale s(c.low, c.high);
        EXPECT_NEAR(s.bottomScore(), c.bottom, 1e-12) << c.low << ".." << c.high;
        EXPECT_NEAR(s.topScore(), c.top, 1e-12) << c.low << ".." << c.high;
        EXPECT_LT(s.position(c.low), s.position(c.high) + (c.low == c.high ? 1e-9 : 0)); // never mirrored
        EXPECT_NEAR(s.score(s.position(c.low)), c.low, 1e-9);
    }
    const ScopeChartScale s(-40, -10);
    EXPECT_NEAR(s.position(-40), 100.0 * 9 / 48, 1e-9);
    EXPECT_NEAR(s.position(-10), 100.0 * 39 / 48, 1e-9);
    // The minimum may go down to x = 0, the maximum up to x = 100, neither inside the stored range.
    EXPECT_TRUE(s.IsEndPointInRange(0, 0, -40, -10));
    EXPECT_TRUE(s.IsEndPointInRange(0, s.position(-40), -40, -10));
    EXPECT_FALSE(s.IsEndPointInRange(0, s.position(-39), -40, -10));
    EXPECT_TRUE(s.IsEndPointInRange(1, 100, -40, -10));
    EXPECT_FALSE(s.IsEndPointInRange(1, s.position(-11), -40, -10));
}

TEST(ScopeChartScale, DragLimits)
{
    const ScopeChartScale s(10, 40);
    struct Case {
        int index;
        double pos;
        bool allowed;
    };
    const Case cases[] = {
        {0, 0, true},   {0, -0.01, false}, {0, 19.23, true}, {0, 19.24, false}, {1, 76.93, true},
        {1, 76.92, false}, {1, 100, true}, {1, 100.01, false}, {2, 50, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.IsEndPointInRange(c.index, c.pos, 10, 40), c.allowed) << c.index << " at " << c.pos;
    // A stored minimum below 0 lies left of x = 0: the minimum's marker has nowhere to go.
    const ScopeChartScale below(-5, 40);
    for (double pos : {-1.0, 0.0, 1.0})
        EXPECT_FALSE(below.IsEndPointInRange(0, pos, -5, 40)) << pos;
}

TEST(ValueScale, TypedScalesRoundToWholeNumbersFromOneTo32767)
{
    struct Case {
        const char* text;
        std::optional<std::int16_t> scale;
    };
    const Case cases[] = {
        {"10", 10}, {"2.5", 2}, {"3.5", 4}, {" 100 points", 100}, {"1", 1}, {"32767", 32767},
        {"0.5", std::nullopt}, {"0", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"-3", std::nullopt}, {"32768", std::nullopt}, {"1e9", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typedValueScale(QString::fromLatin1(c.text)), c.scale) << c.text;
}

TEST(ValueScale, LabelsAndStartingScale)
{
    EXPECT_EQ(valueScaleLabels(0), (QStringList{"1.00", "0.75", "0.50", "0.25", "0.00"}));
    EXPECT_EQ(valueScaleLabels(1), (QStringList{"100", "75", "50", "25", "0"}));
    EXPECT_EQ(startingValueScale(100), 100);
    EXPECT_EQ(startingValueScale(10), 10);
    EXPECT_EQ(startingValueScale(0), 1);
    EXPECT_EQ(startingValueScale(-4), 1);
}
