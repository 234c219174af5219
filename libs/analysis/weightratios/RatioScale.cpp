#include "RatioScale.h"

#include <platform/core/Variant.h>

#include <cmath>
#include <limits>

namespace weightratios {

namespace {

bool EqualsOne(float value)
{
    return platform::Currency::fromDouble(static_cast<double>(value)).raw() == platform::Currency::Scale;
}

// Int(1/bound) + 1, the division in single precision.
double UnitsBelowOne(float bound)
{
    const float reciprocal = 1.0f / bound;
    return static_cast<double>(std::floor(reciprocal)) + 1.0;
}

double UnitsAboveOne(float bound)
{
    return static_cast<double>(std::floor(bound)) + 1.0;
}

} // namespace

bool RatioScale::ValidBound(float bound)
{
    return bound > 0.0f && std::isfinite(1.0f / bound);
}

RatioScale RatioScale::ofRange(float lo, float hi)
{
    // The first case that applies.
    if (EqualsOne(lo) && EqualsOne(hi))
        return {1, 1};
    if (EqualsOne(hi) && lo < 1.0f)
        return {UnitsBelowOne(lo), 1};
    if (hi > 1.0f && lo >= 1.0f)
        return {1, UnitsAboveOne(hi)};
    if (hi > 1.0f && lo <= 1.0f)
        return {UnitsBelowOne(lo), UnitsAboveOne(hi)};
    return {UnitsBelowOne(lo), 1};
}

RatioScale::RatioScale(double nLeft, double nRight)
    : nLeft_(nLeft)
    , nRight_(nRight)
    , step_(static_cast<float>(100.0 / (nLeft + nRight)))
    , oneX_(static_cast<float>(nLeft) * step_)
{
}

float RatioScale::position(float r, RatioSide side) const
{
    if (side == RatioSide::Reciprocal)
        return oneX_ - step_ / r;
    return oneX_ + (r - 1.0f) * step_;
}

float RatioScale::ratioAt(float x, RatioSide side) const
{
    if (side == RatioSide::Reciprocal)
        return x - oneX_ >= 0.0f ? 1.0f : step_ / (oneX_ - x);
    return 1.0f + (x - oneX_) / step_;
}

float RatioScale::width(float lower, float upper, RatioSide side)
{
    if (side == RatioSide::Reciprocal)
        return 1.0f / lower - 1.0f / upper;
    return upper - lower;
}

RatioBar RatioScale::bar(float lower, float upper, RatioSide side, int k, int n, double textHeight) const
{
    RatioBar b;
    b.X1 = position(lower, side);
    b.X2 = position(upper, side);
    b.Y1 = static_cast<float>(100.0 * k / n - (100.0 / n + textHeight) / 2.0);
    b.Y2 = b.Y1 + BarHeight;
    return b;
}

std::vector<RatioTick> RatioScale::ticks(const std::function<std::int64_t(double x)>& column) const
{
    std::vector<RatioTick> out;
    std::int64_t lastColumn = std::numeric_limits<std::int64_t>::min();
    auto keep = [&](float x, RatioTick::Kind kind) {
        const std::int64_t c = column(x);
        if (!out.empty() && c == lastColumn)
            return false;
        out.push_back({x, kind});
        lastColumn = c;
        return true;
    };
    // Ticks i = first .. last at x(i), x and so the column never falling as i grows. After each tick the
    // rest of its pixel column is passed over by halving the remaining indices, so a dense scale costs a
    // few dozen looks per column instead of one per tick.
    auto run = [&](double first, double last, RatioTick::Kind kind, auto x) {
        for (double i = first; i <= last;) {
            const float xi = x(i);
            keep(xi, kind);
            const std::int64_t c = column(xi);
            double same = i;         // the last index known on column c
            double other = last + 1; // an index known past it (or past the end)
            if (i + 1 <= last && column(x(i + 1)) == c) {
                same = i + 1;
                while (other - same > 1) {
                    const double mid = std::floor((same + other) / 2);
                    (column(x(mid)) == c ? same : other) = mid;
                }
            }
            i = same + 1;
        }
    };
    const float step = step_;
    const float oneX = oneX_;
    // Left of the reference: j = nLeft down to 1 at (nLeft - j) Step, that is i = 0 .. nLeft - 1 at i Step.
    run(0, nLeft_ - 1, RatioTick::Kind::Left, [step](double i) { return static_cast<float>(i) * step; });
    keep(oneX, RatioTick::Kind::Reference);
    run(1, nRight_, RatioTick::Kind::Right,
        [step, oneX](double k) { return oneX + static_cast<float>(k) * step; });
    return out;
}

int DefaultTargetPosition(std::span<const float> widths, int reference)
{
    const int n = static_cast<int>(widths.size());
    int p = 0;
    float w = 0;
    for (int q = 0; q < n; ++q) {
        if (q != reference) {
            p = q;
            w = widths[static_cast<std::size_t>(q)];
            break;
        }
    }
    for (int q = 0; q < n; ++q) {
        if (widths[static_cast<std::size_t>(q)] > w) {
            p = q;
            w = widths[static_cast<std::size_t>(q)];
        }
    }
    return p;
}

} // namespace weightratios
