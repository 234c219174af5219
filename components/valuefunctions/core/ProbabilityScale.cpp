/*
 * Maps a point's value to a slider position between its neighbours' values and back.
 * neighbourValues supplies lo and hi, probabilityRange the step and position, and probabilityAt
 * turns a position into a probability.
 */
#include "ProbabilityScale.h"

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>

namespace curvana {

namespace {
constexpr double Margin = 0.005;
}

// Reads i - 1 and i + 1, so i must not be an end point.
void neighbourValues(const CvnMainData& data, int att, int i, float& lo, float& hi)
{
    const VariantArray& y = data.working.SmpY;
    const float previous = platform::CSng(y(att, i - 1));
    const float next = platform::CSng(y(att, i + 1));
    const bool benefit = isBenefit(data, att);
    lo = benefit ? previous : next;
    hi = benefit ? next : previous;
}

ProbabilityRange probabilityRange(float lo, float hi, float value)
{
    ProbabilityRange r;
    r.lo = lo;
    r.hi = hi;
    // The margins are added in double precision and the width then kept as a Single.
    r.width = static_cast<float>((hi - Margin) - (lo + Margin));
    r.step = r.width / ProbabilityPositions;
    if (r.usable()) {
        // Between 0.25 and 0.75 the width is 0.49: value 0.3 gives about 0.92, position 1, which
        // probabilityAt reads as 0.304.
        const double quotient = ProbabilityPositions * (value - lo - Margin) / r.width;
        const double held = std::clamp(quotient, 0.0, static_cast<double>(ProbabilityPositions));
        r.position = platform::CInt(Variant(held));
    }
    return r;
}

float probabilityAt(float lo, float step, int position)
{
    return static_cast<float>(lo + Margin + position * static_cast<double>(step));
}

} // namespace curvana
