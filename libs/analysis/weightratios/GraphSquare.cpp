#include "GraphSquare.h"

#include <platform/core/Variant.h>

#include <cmath>

namespace weightratios {

namespace {

double fourDecimals(double v) { return platform::Currency::fromDouble(v).toDouble(); }

// The scale of one side: pixels of the side per score, held as a Single; 0 for a range of no width.
float scaleOf(double side, float unit) { return unit == 0 ? 0.0f : static_cast<float>(side / (6.0 * unit)); }

} // namespace

double CoordinateX(const GraphSquare& sq, double controlWidth, double score, float low, float unit)
{
    return sq.left + (score - low) * scaleOf(sq.width, unit) - controlWidth / 2;
}

double CoordinateY(const GraphSquare& sq, double controlHeight, double score, float high, float unit)
{
    return sq.top + (high - score) * scaleOf(sq.height, unit) - controlHeight / 2;
}

double XtoScore(const GraphSquare& sq, double x, float low, float unit)
{
    const float scale = scaleOf(sq.width, unit);
    return fourDecimals(scale == 0 ? low : low + (x - sq.left) / scale);
}

double YtoScore(const GraphSquare& sq, double y, float high, float unit)
{
    const float scale = scaleOf(sq.height, unit);
    return fourDecimals(scale == 0 ? high : high - (y - sq.top) / scale);
}

long long TickValue(float low, float unit, float high, int k)
{
    // Widened to double, a sixth of 0..100 taken three times falls just short of 50 and would read 49;
    // in single precision, as the scale holds its units, it is 50.
    const float v = k == 6 ? high : low + static_cast<float>(k) * unit;
    const auto whole = static_cast<long long>(std::floor(v));
    return k == 0 && whole <= 0 ? 0 : whole;
}

} // namespace weightratios
