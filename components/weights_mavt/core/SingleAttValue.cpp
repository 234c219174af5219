/*
 * Copies an attribute's sample points into arrays for the gnspl interpolation and turns its result
 * into a bounded value.
 */
#include "SingleAttValue.h"

#include <analysis/valuefunctions/Gnspl.h>

#include <algorithm>
#include <cmath>

namespace tolvane {

platform::Currency SingleAttValue(const TlvMainData& data, int att, double score)
{
    const common::DocValueFunctions& vf = data.records.DocValueFunctions;
    if (att < 0 || att >= common::MaxAttributes)
        return {};
    const int n = std::min<int>(vf.SmpSize[att], common::MaxSamplePoints);
    if (n <= 0)
        return {};
    // The array bounds are inclusive, so r has five entries; the interpolated value is read from
    // the last, r(4).
    platform::VariantArray x(0, n - 1), y(0, n - 1), r(0, 4);
    for (int k = 0; k < n; ++k) {
        x(k) = vf.SmpX(att, k);
        y(k) = vf.SmpY(att, k);
    }
    common::gnspl(x, y, n, -1, score, r);
    // Clamped only after the interpolation: the end pieces may overshoot.
    const double raw = r(4).numberOrZero();
    // NaN would pass through clamp unchanged, so it is replaced by 0 first.
    const double v = std::isfinite(raw) ? std::clamp(raw, 0.0, 1.0) : 0.0;
    return platform::Currency::fromDouble(v);
}

} // namespace tolvane
