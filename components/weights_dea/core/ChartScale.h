// The trade-off chart's scale as its plotting area holds it: the area W wide and H high (in its own drawing
// units), the target's scores from XLow rightwards and the reference's from YHigh downwards, each axis six
// units long (XUnit, YUnit: a sixth of the axis' score range, Singles). The chart's other conversions
// build on the same square.
#pragma once

#include <analysis/weightratios/GraphSquare.h>

namespace tlvdea {

struct ChartScale {
    double W = 0;
    double H = 0;
    float XLow = 0;
    float XUnit = 0;
    float YHigh = 0;
    float YUnit = 0;

    weightratios::GraphSquare square() const { return {0, 0, W, H}; }
    // (score - XLow) W / (6 XUnit) and (YHigh - score) H / (6 YUnit), without an image's offset.
    double RegionCoordinateX(double score) const { return weightratios::CoordinateX(square(), 0, score, XLow, XUnit); }
    double RegionCoordinateY(double score) const { return weightratios::CoordinateY(square(), 0, score, YHigh, YUnit); }
};

} // namespace tlvdea
