// The trade-off chart's mapping between positions and scores: a square placed inside its picture (the
// MAVT graph) and a plotting area at its own origin (the DEA chart), the scale of a side held as a Single,
// scores read back to four decimals, and a range of no width.
#include <analysis/weightratios/GraphSquare.h>

#include <gtest/gtest.h>

#include <array>

using namespace weightratios;

TEST(GraphSquare, PlacedSquareCentresControlsOnScores)
{
    // A square of 3600 twips at (240, 180); scores 0..60, so a unit of 10.
    const GraphSquare sq{240, 180, 3600, 3600};
    EXPECT_DOUBLE_EQ(CoordinateX(sq, 135, 60, 0, 10), 3772.5);
    EXPECT_DOUBLE_EQ(CoordinateY(sq, 135, 60, 60, 10), 112.5);
    EXPECT_DOUBLE_EQ(CoordinateX(sq, 135, 0, 0, 10), 172.5);
    EXPECT_DOUBLE_EQ(CoordinateY(sq, 135, 0, 60, 10), 3712.5);
    EXPECT_DOUBLE_EQ(CoordinateX(sq, 315, 30, 0, 10), 1882.5);
    EXPECT_DOUBLE_EQ(CoordinateY(sq, 300, 30, 60, 10), 1830);
    EXPECT_DOUBLE_EQ(XtoScore(sq, 2040, 0, 10), 30);
    EXPECT_DOUBLE_EQ(YtoScore(sq, 1980, 60, 10), 30);
    EXPECT_DOUBLE_EQ(XtoScore(sq, 240 + 1, 0, 10), 0.0167) << "four decimals";
    // An attribute whose ends are equal: every position is that score.
    EXPECT_DOUBLE_EQ(XtoScore(sq, 2000, 5, 0), 5);
    EXPECT_DOUBLE_EQ(CoordinateX(sq, 135, 5, 5, 0), 240 - 67.5);
}

TEST(GraphSquare, PlottingAreaAtItsOwnOrigin)
{
    // W = H = 3600; the horizontal attribute on 0..10, the vertical one on 0..100, units a sixth of each.
    const GraphSquare area{0, 0, 3600, 3600};
    const float xUnit = 10.0f / 6;
    const float yUnit = 100.0f / 6;
    struct Case {
        double position;
        double x, y; // XtoScore, YtoScore
    };
    for (const Case& c : {Case{1500, 4.1667, 58.3333}, Case{0, 0, 100}, Case{3600, 10, 0}, Case{1800, 5, 50}})
    {
        EXPECT_DOUBLE_EQ(XtoScore(area, c.position, 0, xUnit), c.x) << c.position;
        EXPECT_DOUBLE_EQ(YtoScore(area, c.position, 100, yUnit), c.y) << c.position;
    }
    EXPECT_NEAR(CoordinateX(area, 240, 5, 0, xUnit), 1680, 1e-3) << "a 240-wide image centred on 5";
    EXPECT_NEAR(CoordinateY(area, 240, 50, 100, yUnit), 1680, 1e-3);
    // A score outside the range lies outside the area; nothing is clamped here.
    EXPECT_NEAR(CoordinateX(area, 0, 12, 0, xUnit), 4320, 1e-2);
}

TEST(GraphSquare, TickValuesAreIntegerPartsOfSinglePrecisionSums)
{
    struct Case {
        float low, high;
        std::array<long long, 7> ticks;
    };
    const Case cases[] = {
        {0, 10, {0, 1, 3, 5, 6, 8, 10}},
        {0, 100, {0, 16, 33, 50, 66, 83, 100}}, // not 4 and 49 from a double sum
        {2.5f, 3.9f, {2, 2, 2, 3, 3, 3, 3}},
        {-5, 100, {0, 12, 30, 47, 65, 82, 100}}, // a first tick below 0 reads 0
        {-50, -40, {0, -49, -47, -45, -44, -42, -40}},
    };
    for (const Case& c : cases) {
        const float unit = (c.high - c.low) / 6;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(TickValue(c.low, unit, c.high, k), c.ticks[static_cast<std::size_t>(k)]) << c.low << " " << k;
    }
}
