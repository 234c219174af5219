// The classic line and fill styles as Qt's pen and brush styles: one mapping for the canvas, the line
// and shape controls and the shape-label control.
#pragma once

#include "Canvas.h"

#include <Qt>

namespace platform {

// A control's BorderStyle: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside
// solid. The classic controls draw the broken styles only with a one-pixel border; wider borders are
// solid. A transparent border has no pen whatever its width.
Qt::PenStyle borderPenStyle(int borderStyle, int borderWidth);

// A fill style as a brush: solid, none for transparent, or the hatching.
Qt::BrushStyle brushStyleOf(FillStyle style);

} // namespace platform
