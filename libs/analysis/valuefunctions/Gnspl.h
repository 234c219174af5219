// Akima's local piecewise-cubic interpolation through a value function's sample points.
//
// Every library that turns a score into a value goes through this one routine, so the chart, the
// sample-point builders and the weights and sensitivity wizards all agree to the last bit.
#pragma once

#include <array>
#include <span>

namespace platform {
class VariantArray;
}

namespace common {

// The five elements of an interpolation: the cubic of the chosen interval in powers of
// d = score - X(i) (elements 0 to 3) and the value at the queried score (element 4).
using SplineResult = std::array<double, 5>;

// The most sample points a value function has; more are never read.
inline constexpr int MaxSplinePoints = 11;

// Interpolates through the first n points (x(k), y(k)), scores strictly increasing, at score xv.
// hint < 0 locates the interval and fills element 4; hint >= 0 is taken as the interval index and
// leaves element 4 at 0. Outside the points the end cubics are continued; values are not clamped.
// Reads at most the spans' lengths and MaxSplinePoints points.
SplineResult gnspl(std::span<const double> x, std::span<const double> y, int n, int hint, double xv);

// The same over arrays of Variants indexed from 0 (Empty reads 0, numeric text as its number);
// all five elements of r (indexes 0 to 4) are overwritten with Doubles.
void gnspl(const platform::VariantArray& x, const platform::VariantArray& y, int n, int hint, double xv,
           platform::VariantArray& r);

} // namespace common
