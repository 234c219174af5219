// Where the comparison page puts the square of element buttons and the matrix grid for a criterion of n
// elements, in twips, so that the layout is worked out and checked without a window.
//
// Buttons: the gap between neighbours and along the edges is one button size while n buttons and their
// n + 1 gaps fit the panel's shorter side; from seven elements on the gaps shrink so that the square
// always fits and every pair can be reached. Grid: one fixed row and column plus n, the column width a
// ninth of the tab (a tenth for nine elements) so that every column shows.
#pragma once

namespace tolvane_ahp {

struct ElemButtonSquare {
    double gap = 0;  // between neighbours and along the edges
    double side = 0; // of the square container (width = height)
    double left = 0; // of the container within the panel
    double top = 0;
};

// The container for n buttons of size `button` centred in a panel of panelWidth x panelHeight.
ElemButtonSquare elemButtonSquare(int n, double button, double panelWidth, double panelHeight);

// The top-left corner of the button of row j and column k (1 .. n) within the container.
struct ButtonCorner {
    double left = 0;
    double top = 0;
};
ButtonCorner elemButtonCorner(const ElemButtonSquare& square, double button, int j, int k);

// The element button of the pair (j, k) of n elements, numbered row by row from 1.
constexpr int pairButton(int n, int j, int k) { return n * (j - 1) + k; }

struct MatrixGridPlace {
    double colWidth = 0;
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
};

// The grid of n elements (n + 1 rows and columns of rowHeight) in a tab of tabWidth x tabHeight, centred
// across and standing scaleButtonHeight above the centre, leaving room for the scale buttons below.
MatrixGridPlace matrixGridPlace(int n, double tabWidth, double tabHeight, double rowHeight, double scaleButtonHeight);

} // namespace tolvane_ahp
