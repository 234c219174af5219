// The document window's three control arrays of the hierarchy area: the criterion boxes `ovslCrit` and the
// lines `HierarchyLine` on the hierarchy canvas, and the alternative boxes `ovslAlt` in the alternatives
// panel. Element 0 of each is the window's design: hidden, never a node or an alternative; every element
// loaded at run time starts as a copy of it.
#pragma once

#include <labelcontrol/Ovalis.h>
#include <platform/controls/ControlArray.h>
#include <platform/controls/Line.h>

class QWidget;

namespace document {

class HierarchyControls {
public:
    // Places the three designed elements 0 on `picHierarchyBoarder` and `picAltPanel`.
    HierarchyControls(QWidget& picHierarchyBoarder, QWidget& picAltPanel);
    HierarchyControls(const HierarchyControls&) = delete;
    HierarchyControls& operator=(const HierarchyControls&) = delete;

    platform::ControlArray<kontura::Ovalis> ovslCrit;
    platform::ControlArray<platform::Line> HierarchyLine;
    platform::ControlArray<kontura::Ovalis> ovslAlt;
};

// The designed size of the criterion and alternative boxes' elements 0, in twips.
inline constexpr double CritBoxWidth = 1455;
inline constexpr double CritBoxHeight = 380;
inline constexpr double AltBoxWidth = 435;
inline constexpr double AltBoxHeight = 315;

// The frame colour of the selected criterion box.
inline constexpr qint32 SelectedFrameColor = 255;

// VB's integer division a \ b: both operands rounded to whole numbers (halves to even), the quotient
// without its fraction.
long IntegerDivide(double a, double b);

} // namespace document
