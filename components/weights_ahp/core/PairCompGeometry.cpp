/*
 * Computes centred positions and sizes for the button square and the matrix grid from the element
 * count and the space at hand, with negative counts taken as 0.
 */
#include "PairCompGeometry.h"

#include <algorithm>
#include <cmath>

namespace tolvane_ahp {

namespace {

constexpr int MinGridColumns = 9;
constexpr double GridMargin = 100; // the grid's frame and the tab's edge

} // namespace

ElemButtonSquare elemButtonSquare(int n, double button, double panelWidth, double panelHeight)
{
    n = std::max(0, n);
    ElemButtonSquare s;
    const double shorter = std::min(panelWidth, panelHeight);
    // With buttons of 600 and a shorter side of 6000, three buttons keep gaps of 600, while seven
    // shrink them to 1800 / 8 = 225 and fill the side exactly.
    s.gap = std::min(button, (shorter - button * n) / (n + 1));
    s.side = button * n + s.gap * (n + 1);
    s.left = (panelWidth - s.side) / 2;
    s.top = (panelHeight - s.side) / 2;
    return s;
}

ButtonCorner elemButtonCorner(const ElemButtonSquare& square, double button, int j, int k)
{
    const double pitch = button + square.gap;
    return {(k - 1) * pitch + square.gap, (j - 1) * pitch + square.gap};
}

MatrixGridPlace matrixGridPlace(int n, double tabWidth, double tabHeight, double rowHeight, double scaleButtonHeight)
{
    n = std::max(0, n);
    MatrixGridPlace g;
    // Whole-number division rounds the column width down, so the columns together never exceed the
    // usable width.
    const auto usable = static_cast<long long>(std::llround(tabWidth - GridMargin));
    g.colWidth = static_cast<double>(usable / std::max(MinGridColumns, n + 1));
    g.width = (n + 1) * g.colWidth;
    g.height = (n + 1) * rowHeight + GridMargin;
    g.left = (tabWidth - g.width) / 2;
    g.top = (tabHeight - g.height) / 2 - scaleButtonHeight;
    return g;
}

} // namespace tolvane_ahp
