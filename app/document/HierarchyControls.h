// The document window's three control arrays of the hierarchy area: the criterion boxes `ovslCrit` and the
// lines `HierarchyLine` on the hierarchy canvas, and the alternative boxes `ovslAlt` in the alternatives
// panel. Element 0 of each is the window's design: hidden, never a node or an alternative; every element
// loaded at run time starts as a copy of it.
#pragma once

#include "HierarchyModel.h"
#include "Selection.h"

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

    // The criterion box last selected in this window; the program-wide selection takes it back whenever
    // the window becomes the active one, so no window acts on a box chosen in another.
    std::int16_t SelectedCrit = 0;
};

// Selects criterion box `index` in the window of `controls`: the program-wide pair and the window's own.
inline void SetSelectedCrit(HierarchyControls& controls, std::int16_t index)
{
    SetSelectedCrit(index);
    controls.SelectedCrit = index;
}

// The designed size of the criterion and alternative boxes' elements 0, in twips.
inline constexpr double CritBoxWidth = 1455;
inline constexpr double CritBoxHeight = 380;
inline constexpr double AltBoxWidth = 435;
inline constexpr double AltBoxHeight = 315;

// VB's integer division a \ b: both operands rounded to whole numbers (halves to even), the quotient
// without its fraction.
long IntegerDivide(double a, double b);

} // namespace document
