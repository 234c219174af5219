// The trade-off chart's scale and the drawing of a record's uncertainty region on it.
#pragma once

#include <mdTlvMain.h>

namespace platform {
class Canvas;
}

namespace tlvdea {

// A chart W wide and H high (in its own drawing units): the target's scores from XLow rightwards at XUnit
// a score, the reference's from YHigh downwards at YUnit a score.
struct ChartScale {
    double W = 0;
    double H = 0;
    double XLow = 0;
    double XUnit = 1;
    double YHigh = 0;
    double YUnit = 1;

    double RegionCoordinateX(double score) const { return (score - XLow) * XUnit; }
    double RegionCoordinateY(double score) const { return (YHigh - score) * YUnit; }
};

// Clears the chart and draws the region between the record's corners (ALX, ALY) and (AUX, AUY) as one
// dash-dot line in pure blue; a collapsed region is a line of length 0.
void Draw_UncertaintyRegion(platform::Canvas& chart, const ChartScale& scale, const ABPointRec& points);

} // namespace tlvdea
