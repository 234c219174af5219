// Moving a picture's print position to a point of its own scale and recording that point in pixels, for
// a polygon drawn later through the pixel corners.
#pragma once

#include <QPoint>

#include <vector>

namespace platform {
class Canvas;
}

namespace common {

// Sets the print position to (x, y) (as single-precision numbers, in the picture's current scale), then
// resizes polyPoints to indexes 0 .. k (keeping what it holds) and stores the position in pixels, rounded
// half to even, as element k. The picture's scale is unchanged afterwards; its fill style becomes solid
// and its line width 1. The list belongs to the calling window.
void PrintTextAt(platform::Canvas& pic, std::vector<QPoint>& polyPoints, int k, double x, double y);

} // namespace common
