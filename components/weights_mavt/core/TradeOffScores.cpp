#include "TradeOffScores.h"

#include <platform/core/Variant.h>

namespace tolvane {

namespace {

double fourDecimals(double v) { return platform::Currency::fromDouble(v).toDouble(); }

// The scale of one side: pixels of the side per score, held as a Single; 0 for a range of no width.
float scaleOf(double side, float unit) { return unit == 0 ? 0.0f : static_cast<float>(side / (6.0 * unit)); }

} // namespace

double RandomScore(float worst, float best, double r)
{
    const double lo = best > worst ? worst : best;
    const double hi = best > worst ? best : worst;
    double x = lo + r * ((hi - lo) / 1.6 + 1);
    if (x >= hi) {
        // The fold divides by the drawn value; when it leaves the range (or cannot be taken) the draw is
        // spread over the whole range instead.
        const double folded = x != 0 ? hi - (hi - lo) / x : lo - 1;
        x = folded >= lo && folded <= hi ? folded : lo + r * (hi - lo);
    }
    return fourDecimals(x);
}

void KeepNeitherDominant(double& a1, double& b1, double a2, double b2, bool sameOrientation)
{
    const bool swap = sameOrientation ? (b1 > a1 && b2 > a2) || (b1 < a1 && b2 < a2)
                                      : (b1 > a1 && b2 < a2) || (b1 < a1 && b2 > a2);
    if (swap)
        std::swap(a1, b1);
}

std::pair<int, int> NextAutomaticPair(int second, int attNum)
{
    return {second, second == attNum - 1 ? 0 : second + 1};
}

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

} // namespace tolvane
