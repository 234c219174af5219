// The height rule of the verbal scale's pointer and the columns of the scale-type table.
#include <VerbalScale.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

TEST(PointerLevel, HeightSnapsUpToTheNextLevelLineOrTakesTheLineUnderIt)
{
    struct Case {
        double y;
        double reach;
        int level;
    };
    for (const Case c : {Case{-2, 0, 0}, {2, 0, 0}, {2.0001, 0, 1}, {3, 0, 1}, {12.5, 0, 1}, {12.6, 0, 2},
                         {50, 0, 4}, {50.1, 0, 5}, {62.5, 0, 5}, {87.6, 0, 8}, {100, 0, 8},
                         // Within half a unit of a line: that line, above it as below it.
                         {12.9, 0.5, 1}, {12.1, 0.5, 1}, {13.1, 0.5, 2}, {62.9, 0.5, 5}, {63.1, 0.5, 6},
                         {25.5, 0.5, 2}, {25.6, 0.5, 3}, {100.4, 0.5, 8}, {87.9, 0.5, 7}, {88.1, 0.5, 8}})
        EXPECT_EQ(pointerLevel(1, 75, c.y, c.reach), c.level) << c.y << " reach " << c.reach;
    for (const double x : {60.0, 90.0})
        EXPECT_EQ(pointerLevel(1, x, 50, 0.5), 4) << x;
}

TEST(PointerLevel, OutsideTheBarOrOtherButtonsDoNothing)
{
    EXPECT_EQ(pointerLevel(1, 75, -2.01, 0.5), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 75, 100.01, 0), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 75, 100.51, 0.5), std::nullopt) << "beyond the top line's reach";
    EXPECT_EQ(pointerLevel(1, 59.9, 50, 0.5), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 90.1, 50, 0.5), std::nullopt);
    EXPECT_EQ(pointerLevel(2, 75, 50, 0.5), std::nullopt); // right
    EXPECT_EQ(pointerLevel(3, 75, 50, 0.5), std::nullopt); // left with right
    EXPECT_EQ(pointerLevel(0, 75, 50, 0.5), std::nullopt); // a move with no button
}

TEST(ScaleTypeAt, ColumnsAndGaps)
{
    struct Case {
        double x;
        std::optional<int> type;
    };
    for (const Case c : {Case{150, 0}, {131, 0}, {179, 0}, {200, 1}, {181, 1}, {219, 1}, {240, 2}, {221, 2},
                         {259, 2}, {280, 3}, {261, 3}, {300, 3}, {180, std::nullopt}, {220, std::nullopt},
                         {260, std::nullopt}, {130, std::nullopt}, {301, std::nullopt}, {-5, std::nullopt}})
        EXPECT_EQ(scaleTypeAt(c.x), c.type) << c.x;
}

} // namespace
} // namespace tolvane_ahp::test
