// The colours the direct page gives an attribute's buttons and the order column's parts.
#pragma once

#include <platform/drawing/OleColor.h>

namespace tolvane {

inline constexpr platform::OleColor BenefitColour = 0x00C0C0FF; // light red
inline constexpr platform::OleColor CostColour = 0x00FFC0C0;    // light blue
inline constexpr platform::OleColor RowColour = 0x00C0FFFF;     // light yellow rows
inline constexpr platform::OleColor NumberColour = 0x00C0FFC0;  // light green position numbers

inline platform::OleColor AttributeColour(bool benefit) { return benefit ? BenefitColour : CostColour; }

} // namespace tolvane
