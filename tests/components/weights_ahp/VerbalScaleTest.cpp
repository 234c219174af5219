// The height rule of the verbal scale's pointer and the columns of the scale-type table.
#include <VerbalScale.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

TEST(PointerLevel, HeightSnapsUpToTheNextLevelLine)
{
    struct Case {
        double y;
        int level;
    };
    for (const Case c : {Case{-2, 0}, {2, 0}, {2.0001, 1}, {3, 1}, {12.5, 1}, {12.6, 2}, {50, 4}, {50.1, 5},
                         {62.5, 5}, {87.6, 8}, {100, 8}})
        EXPECT_EQ(pointerLevel(1, 75, c.y), c.level) << c.y;
    for (const double x : {60.0, 90.0})
        EXPECT_EQ(pointerLevel(1, x, 50), 4) << x;
}

TEST(PointerLevel, OutsideTheBarOrOtherButtonsDoNothing)
{
    EXPECT_EQ(pointerLevel(1, 75, -2.01), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 75, 100.01), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 59.9, 50), std::nullopt);
    EXPECT_EQ(pointerLevel(1, 90.1, 50), std::nullopt);
    EXPECT_EQ(pointerLevel(2, 75, 50), std::nullopt); // right
    EXPECT_EQ(pointerLevel(3, 75, 50), std::nullopt); // left with right
    EXPECT_EQ(pointerLevel(0, 75, 50), std::nullopt); // a move with no button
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
