// The drawing of a record's uncertainty region on the trade-off chart.
#pragma once

#include <ChartScale.h>
#include <mdTlvMain.h>

namespace platform {
class Canvas;
}

namespace tlvdea {

// Clears the chart and draws the region between the record's corners (ALX, ALY) and (AUX, AUY) as one
// dash-dot line in pure blue; a collapsed region is a line of length 0.
void Draw_UncertaintyRegion(platform::Canvas& chart, const ChartScale& scale, const ABPointRec& points);

} // namespace tlvdea
