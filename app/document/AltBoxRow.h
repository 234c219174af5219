// The arithmetic of the row of alternative boxes in a document window's alternatives panel, on plain
// numbers (twips): where the row starts after an alternative was added or deleted, and how the four
// paging buttons move it. The window applies the results to its boxes.
#pragma once

#include <vector>

namespace document {

// The gap between neighbouring boxes and the Top of every box in the row.
inline constexpr double AltBoxGap = 60;
inline constexpr double AltRowTop = 30;

// The panel's geometry that the row depends on.
struct AltPanelGeometry {
    double panelWidth = 0;   // picAltPanel
    double tbAddAltWidth = 0;
    double cmdBackLeft = 0;
    double cmdBackWidth = 0;
    double cmdGoLeft = 0;

    // Where box 1 stands when the row starts at the left end: 60 right of cmdBack.
    double home() const { return cmdBackLeft + cmdBackWidth + AltBoxGap; }
};

// Where box 1 goes and whether the paging buttons are on, after an add or a delete. The row counts 500 per
// alternative; it fits when that is strictly less than the panel's width less the add toolbar and four
// times cmdBack's width. A fitting row is centred between the toolbar's right edge and the panel's right
// edge (the sum rounded half to even, then halved in whole numbers); a row that does not fit starts at
// home with the paging buttons on.
struct AltRowStart {
    double firstLeft = 0;
    bool pagingEnabled = false;

    friend bool operator==(const AltRowStart&, const AltRowStart&) = default;
};
AltRowStart ArrangeAltRow(const AltPanelGeometry& panel, int altNum);

// One box of the row: boxes[0] is box 1.
struct AltBoxPlace {
    double left = 0;
    double top = 0;
    double width = 0;

    friend bool operator==(const AltBoxPlace&, const AltBoxPlace&) = default;
};

// Places every box after boxes[0] right of its left neighbour, AltBoxGap apart, at AltRowTop.
void FollowAltBoxes(std::vector<AltBoxPlace>& boxes);

// The four paging buttons. Each returns false, and moves nothing, when the row is already at that end:
// "<<" and "<" when home does not exceed box 1's Left, ">" and ">>" when the last box ends at least
// AltBoxGap before cmdGo. Otherwise "<<" puts box 1 at home, "<" moves it right by its width and the
// gap, ">" moves it left by the same; the others follow it. ">>" puts the last box AltBoxGap before cmdGo
// and the others follow it leftwards. The box moved first keeps its Top; every other box gets AltRowTop.
bool PageAltBoxesBackFast(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel);
bool PageAltBoxesBack(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel);
bool PageAltBoxesGo(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel);
bool PageAltBoxesGoFast(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel);

} // namespace document
