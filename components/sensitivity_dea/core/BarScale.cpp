/*
 * Lays out a two-sided scale from the extreme ratios and converts ratios to positions and back, so
 * a position has to be read with the scale that placed it.
 */
#include "BarScale.h"

#include <platform/core/Variant.h>

#include <cmath>

namespace snddea {

namespace {

bool CountsAsOne(float v)
{
    return platform::Currency::fromDouble(v) == platform::Currency::fromRaw(platform::Currency::Scale);
}

} // namespace

BarScale LayOutBarScale(float MinLower, float MaxUpper)
{
    BarScale s;
    if (!(CountsAsOne(MinLower) && CountsAsOne(MaxUpper))) {
        // The quotient in single precision: the single 0.2 gives 5, not 4.99999993.
        const float reciprocal = 1.0f / MinLower;
        // Adding 1 after the floor keeps the bound inside the scale: 0.2 gives a = 6 and an upper
        // bound of 2.5 gives b = 3, so Step is 100 / 9.
        s.a = MinLower < 1 ? static_cast<int>(std::floor(reciprocal)) + 1 : 1;
        s.b = MaxUpper > 1 && !CountsAsOne(MaxUpper) ? static_cast<int>(std::floor(MaxUpper)) + 1 : 1;
    }
    s.Step = static_cast<float>(100.0 / (s.a + s.b));
    s.RefX = static_cast<float>(s.a) * s.Step;
    return s;
}

float RatioPosition(const BarScale& scale, RatioSide side, float r)
{
    if (side == RatioSide::Linear)
        return static_cast<float>(scale.RefX + (static_cast<double>(r) - 1) * scale.Step);
    return static_cast<float>(scale.RefX - scale.Step / static_cast<double>(r));
}

float RatioAt(const BarScale& scale, RatioSide side, float x)
{
    if (side == RatioSide::Linear)
        return static_cast<float>(1 + (static_cast<double>(x) - scale.RefX) / scale.Step);
    // From the reference rightwards the divisor below would be zero or negative.
    if (static_cast<double>(x) - scale.RefX >= 0)
        return 1.0f;
    return static_cast<float>(scale.Step / (static_cast<double>(scale.RefX) - x));
}

} // namespace snddea
