/*
 * Stores the print position as a pixel corner of a polygon; a negative k returns before anything
 * is touched.
 */
#include "PrintTextAt.h"

#include "ChartHelpers.h"
#include "SavedCanvas.h"

#include <platform/drawing/Canvas.h>

namespace common {

void PrintTextAt(platform::Canvas& pic, std::vector<QPoint>& polyPoints, int k, double x, double y)
{
    if (k < 0)
        return;
    pic.setCurrentX(static_cast<float>(x));
    pic.setCurrentY(static_cast<float>(y));

    // The position is set before the switch to pixels, so reading it back below converts it from
    // the caller's scale.
    const SavedScale saved(pic);
    pic.setScaleMode(platform::ScaleMode::Pixels);
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setDrawWidth(1);

    polyPoints.resize(static_cast<std::size_t>(k) + 1);
    polyPoints[k] = QPoint(chart::pixelOf(pic.currentX()), chart::pixelOf(pic.currentY()));
}

} // namespace common
