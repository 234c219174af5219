// The comparison page's layout worked by hand: the square of element buttons and the matrix grid.
#include <PairCompGeometry.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

constexpr double Button = 240;
constexpr double PanelWidth = 3975;
constexpr double PanelHeight = 3375;

// The side is n buttons plus n + 1 gaps, because a gap also runs outside the first and the last
// button. With seven, gaps of 240 would need 3600 of the panel's 3375, so the gap becomes (3375 -
// 7 * 240) / 8 = 211.875. Zero elements still leave one gap, hence a side of 240 and not 0.
TEST(ElemButtonSquare, GapsOfOneButtonUntilTheSquareWouldOutgrowThePanel)
{
    struct Case {
        int n;
        double gap, side;
    };
    // Up to six elements (2n + 1) button sizes; from seven on the gaps shrink to fill the panel's height.
    const Case cases[] = {{0, 240, 240},      {1, 240, 720},         {2, 240, 1200},  {3, 240, 1680},
                          {6, 240, 3120},     {7, 211.875, 3375},    {8, 1455.0 / 9, 3375},  {9, 121.5, 3375}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ElemButtonSquare s = elemButtonSquare(c.n, Button, PanelWidth, PanelHeight);
        EXPECT_DOUBLE_EQ(s.gap, c.gap);
        EXPECT_DOUBLE_EQ(s.side, c.side);
        EXPECT_DOUBLE_EQ(s.left, (PanelWidth - c.side) / 2);
        EXPECT_DOUBLE_EQ(s.top, (PanelHeight - c.side) / 2);
        EXPECT_GE(s.top, 0) << "every row inside the panel";
    }
    // Literal positions back up the formulas in the loop: a side of 1680 leaves (3975 - 1680) / 2
    // = 1147.5 on the left.
    const ElemButtonSquare three = elemButtonSquare(3, Button, PanelWidth, PanelHeight);
    EXPECT_DOUBLE_EQ(three.left, 1147.5);
    EXPECT_DOUBLE_EQ(three.top, 847.5);
}

// Row j sets the top and column k the left, both measured from the square's own corner and not
// from the panel's. One step is a button plus a gap, so column 9 of nine starts at 121.5 + 8 *
// 361.5 = 3013.5.
TEST(ElemButtonSquare, ButtonCorners)
{
    struct Case {
        int n, j, k;
        double left, top;
    };
    const Case cases[] = {
        {2, 1, 1, 240, 240},   {2, 2, 1, 240, 720},   {3, 1, 1, 240, 240},        {3, 1, 2, 720, 240},
        {3, 3, 2, 720, 1200},  {6, 6, 6, 2640, 2640}, {7, 1, 1, 211.875, 211.875}, {7, 7, 7, 2923.125, 2923.125},
        {9, 1, 9, 3013.5, 121.5}, {9, 9, 1, 121.5, 3013.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << ": " << c.j << "," << c.k);
        const ElemButtonSquare s = elemButtonSquare(c.n, Button, PanelWidth, PanelHeight);
        const ButtonCorner corner = elemButtonCorner(s, Button, c.j, c.k);
        EXPECT_DOUBLE_EQ(corner.left, c.left);
        EXPECT_DOUBLE_EQ(corner.top, c.top);
        // The last button ends one gap before the container's far edge.
        if (c.j == c.n) {
            EXPECT_DOUBLE_EQ(corner.top + Button + s.gap, s.side);
        }
    }
}

// Numbers start at 1 and follow (j - 1) * n + k, so row 2, column 1 of three is 3 + 1 = 4.
TEST(ElemButtonSquare, ButtonsAreNumberedRowByRow)
{
    EXPECT_EQ(pairButton(3, 1, 2), 2);
    EXPECT_EQ(pairButton(3, 2, 1), 4);
    EXPECT_EQ(pairButton(3, 3, 1), 7);
    EXPECT_EQ(pairButton(9, 9, 9), 81);
}

// The grid has n + 1 columns, one more than the elements. Ten columns of 977 would take 9770 and
// overflow the 8895 tab, which is why nine elements get the narrower 879.
TEST(MatrixGridPlace, ColumnsOfANinthOfTheTabAndATenthForNineElements)
{
    constexpr double TabWidth = 8895, TabHeight = 3435, Row = 240, ScaleButton = 315;
    struct Case {
        int n;
        double colWidth, width;
    };
    const Case cases[] = {{0, 977, 977}, {1, 977, 1954}, {3, 977, 3908}, {8, 977, 8793}, {9, 879, 8790}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const MatrixGridPlace g = matrixGridPlace(c.n, TabWidth, TabHeight, Row, ScaleButton);
        EXPECT_DOUBLE_EQ(g.colWidth, c.colWidth);
        EXPECT_DOUBLE_EQ(g.width, c.width);
        EXPECT_LE(g.width, TabWidth);
        EXPECT_DOUBLE_EQ(g.height, (c.n + 1) * Row + 100);
        EXPECT_DOUBLE_EQ(g.left, (TabWidth - c.width) / 2);
        // The expected top builds on the returned height, so the height check above has to hold
        // for this one to mean anything. For three elements it is (3435 - 1060) / 2 - 315 = 872.5.
        EXPECT_DOUBLE_EQ(g.top, (TabHeight - g.height) / 2 - ScaleButton);
    }
    const MatrixGridPlace three = matrixGridPlace(3, TabWidth, TabHeight, Row, ScaleButton);
    EXPECT_DOUBLE_EQ(three.left, 2493.5);
    EXPECT_DOUBLE_EQ(three.height, 1060);
    EXPECT_DOUBLE_EQ(three.top, 872.5);
}

} // namespace
} // namespace tolvane_ahp::test
