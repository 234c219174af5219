#include "Gnspl.h"

#include <platform/core/Conversions.h>
#include <platform/core/Variant.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace common {

namespace {

// Akima's slope at a point from the four chord slopes around it. Both weights vanishing (tested as
// 1 + w == 1, not against a relative threshold) means the chords are equal in pairs: take their mean.
double akimaSlope(double m0, double m1, double m2, double m3)
{
    const double w1 = std::abs(m3 - m2);
    const double w2 = std::abs(m1 - m0);
    if (1.0 + w1 == 1.0 && 1.0 + w2 == 1.0)
        return (m1 + m2) / 2.0;
    return (w1 * m1 + w2 * m2) / (w1 + w2);
}

// Chord slope of one interval; an interval of zero width counts as flat instead of dividing by zero.
double chord(std::span<const double> x, std::span<const double> y, int k)
{
    const double h = x[k + 1] - x[k];
    return h == 0.0 ? 0.0 : (y[k + 1] - y[k]) / h;
}

int locateInterval(std::span<const double> x, int n, double xv)
{
    if (xv <= x[1])
        return 0;
    if (xv >= x[n - 1])
        return n - 2;
    // Positions counted from 1: x[mid - 1] is the mid-th point.
    int lo = 1;
    int hi = n;
    while (hi - lo != 1) {
        const int mid = (lo + hi) / 2;
        if (xv < x[mid - 1])
            hi = mid;
        else
            lo = mid;
    }
    return lo - 1;
}

} // namespace

SplineResult gnspl(std::span<const double> x, std::span<const double> y, int n, int hint, double xv)
{
    SplineResult r{};
    n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size()), MaxSplinePoints});
    if (n < 1)
        return r;
    if (n == 1) {
        r[0] = y[0];
        r[4] = y[0];
        return r;
    }
    if (n == 2) {
        r[0] = y[0];
        if (x[1] == x[0]) {
            if (hint < 0)
                r[4] = y[0];
            return r;
        }
        r[1] = (y[1] - y[0]) / (x[1] - x[0]);
        if (hint < 0)
            r[4] = (y[0] * (xv - x[1]) - y[1] * (xv - x[0])) / (x[0] - x[1]);
        return r;
    }

    int i = hint < 0 ? locateInterval(x, n, xv) : hint;
    if (i >= n - 1)
        i = n - 2;

    // Chord slopes s[k + 2] = S(k) for k = -2 .. n, continued linearly beyond both ends.
    std::vector<double> s(static_cast<std::size_t>(n + 3));
    for (int k = 0; k <= n - 2; ++k)
        s[k + 2] = chord(x, y, k);
    s[1] = 2.0 * s[2] - s[3];
    s[0] = 2.0 * s[1] - s[2];
    s[n + 1] = 2.0 * s[n] - s[n - 1];
    s[n + 2] = 2.0 * s[n + 1] - s[n];

    const double m0 = s[i];
    const double m1 = s[i + 1];
    const double m2 = s[i + 2];
    const double m3 = s[i + 3];
    const double m4 = s[i + 4];
    const double tL = akimaSlope(m0, m1, m2, m3);
    const double tR = akimaSlope(m1, m2, m3, m4);

    r[0] = y[i];
    const double h = x[i + 1] - x[i];
    if (h == 0.0) {
        if (hint < 0)
            r[4] = y[i];
        return r;
    }
    r[1] = tL;
    r[2] = (3.0 * m2 - 2.0 * tL - tR) / h;
    r[3] = (tL + tR - 2.0 * m2) / (h * h);
    if (hint < 0) {
        const double d = xv - x[i];
        r[4] = r[0] + r[1] * d + r[2] * (d * d) + r[3] * (d * d * d);
    }
    return r;
}

void gnspl(const platform::VariantArray& x, const platform::VariantArray& y, int n, int hint, double xv,
           platform::VariantArray& r)
{
    // Element k of a list is index k; only what both arrays hold, and at most eleven points, is read.
    const auto nodes = [n](const platform::VariantArray& a) {
        std::vector<double> out;
        for (int k = 0; k < std::min(n, MaxSplinePoints) && a.dims() == 1 && a.contains(k); ++k)
            out.push_back(platform::CDbl(a(k)));
        return out;
    };
    const SplineResult result = gnspl(nodes(x), nodes(y), n, hint, xv);
    if (r.dims() != 1 || !r.contains(0) || !r.contains(4))
        r.redim(0, 4);
    for (int k = 0; k < 5; ++k)
        r(k) = platform::Variant(result[k]);
}

} // namespace common
