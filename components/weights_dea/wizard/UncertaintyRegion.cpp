/*
 * Converts both corners of the record through the chart's scale and joins them with a single line,
 * after wiping whatever the chart showed before.
 */
#include "UncertaintyRegion.h"

#include <platform/drawing/Canvas.h>
#include <platform/drawing/OleColor.h>

namespace tlvdea {

void Draw_UncertaintyRegion(platform::Canvas& chart, const ChartScale& scale, const ABPointRec& points)
{
    chart.cls();
    chart.setDrawStyle(platform::DrawStyle::DashDot);
    chart.line({scale.RegionCoordinateX(points.ALX), scale.RegionCoordinateY(points.ALY)},
               {scale.RegionCoordinateX(points.AUX), scale.RegionCoordinateY(points.AUY)}, platform::RGB(0, 0, 255));
}

} // namespace tlvdea
