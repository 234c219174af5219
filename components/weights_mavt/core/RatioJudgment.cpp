/*
 * Maps weight ratios to chart points and back, and keeps the judged intervals in line with the
 * importance levels. CheckJudgment turns two handle positions into an ordered pair through
 * OrderedRatios and PositionToRatio, then compares it with the nearest judged neighbours in
 * RatioIntervals. RecordInterval writes to that same structure, so each recorded interval sets
 * limits for later checks. Callers own the structure, and its vectors must have an entry for each
 * attribute in levels.
 */
#include "RatioJudgment.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <cmath>
#include <limits>

namespace tolvane {

ChartPoint RatioToPosition(double ratio, float chartSize)
{
    const double s = chartSize;
    if (ratio == 1)
        return {static_cast<float>(s / 2), static_cast<float>(s / 2)};
    if (ratio > 1)
        return {static_cast<float>(0.7 * s / ratio), static_cast<float>(s - 0.7 * s)};
    return {static_cast<float>(0.7 * s), static_cast<float>(s - 0.7 * s * ratio)};
}

double PositionToRatio(ChartPoint p, float chartSize)
{
    const double rise = static_cast<double>(chartSize) - static_cast<double>(p.y);
    // Without this branch the corner itself would give 0 / 0, which is NaN and cannot be ordered.
    // OrderedRatios handles x <= 0 on its own before calling here.
    if (p.x == 0)
        return rise >= 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return rise / static_cast<double>(p.x);
}

std::array<std::array<int, 2>, 3> ConeVertices(ChartPoint lower, ChartPoint upper, float chartHeight)
{
    // The first point must be the handle with the smaller ratio; firstIsLower from OrderedRatios
    // tells which one that is. Halves go to the even pixel, so 88.5 becomes 88 and 89.5 becomes
    // 90.
    const auto whole = [](double v) { return static_cast<int>(platform::roundHalfEven(v)); };
    return {{{0, whole(chartHeight - 2.0)},
             {whole(lower.x), whole(lower.y)},
             {whole(upper.x), whole(upper.y)}}};
}

RatioPair OrderedRatios(ChartPoint first, ChartPoint second, float chartSize)
{
    // A handle on the left edge has no finite ratio: it counts as the larger one.
    const double r0 = first.x <= 0 ? std::numeric_limits<double>::infinity() : PositionToRatio(first, chartSize);
    const double r1 = second.x <= 0 ? std::numeric_limits<double>::infinity() : PositionToRatio(second, chartSize);
    // Equal ratios, two infinite ones included, fall through to the second return and report
    // firstIsLower as false.
    if (r0 < r1)
        return {r0, r1, true};
    return {r1, r0, false};
}

namespace {

// The value as a ratio box shows it ("0.00") and Enter reads it back.
double asShown(double ratio) { return platform::Val(platform::Format(platform::Variant(ratio), QStringLiteral("0.00"))); }

// The handle width is kept free only on the left and at the bottom, where slopes become extreme.
// With the default frame x may run from 6 to 252 and y from 0 to 246, limits included.
bool inside(ChartPoint p, const ChartFrame& f)
{
    const float rise = f.chartSize - p.y;
    return f.handleWidth <= p.x && p.x <= f.chartWidth && f.handleWidth <= rise && rise <= f.chartWidth;
}

} // namespace

JudgmentCheck CheckJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame, int target,
                            std::span<const std::int16_t> levels, std::int16_t levelCount,
                            const RatioIntervals& intervals)
{
    JudgmentCheck c;
    // An invalid check returns with both ratios still 0 and the limits at their defaults. With a
    // positive handle width it also keeps infinite ratios out of the comparison.
    if (!inside(first, frame) || !inside(second, frame)) {
        c.status = Invalid;
        return c;
    }
    const RatioPair r = OrderedRatios(first, second, frame.chartSize);
    c.lo = r.lo;
    c.hi = r.hi;
    const int n = static_cast<int>(levels.size());
    const int t = levels[target];
    bool found = false;
    // Searches outwards from the target, so the closest judged level sets the limit. The first
    // judged attribute found there speaks for its level, as RecordInterval gives peers the same
    // interval.
    for (int l = t - 1; l >= 1 && !found; --l) {
        for (int j = 0; j < n; ++j) {
            if (levels[j] == l && intervals.Judged[j]) {
                c.upperLimit = intervals.WeightsL[j];
                found = true;
                break;
            }
        }
    }
    // A neighbour whose lower bound is 0 counts as no limit.
    if (c.upperLimit == 0)
        c.upperLimit = 100;
    found = false;
    for (int l = t + 1; l <= levelCount && !found; ++l) {
        for (int j = 0; j < n; ++j) {
            if (levels[j] == l && intervals.Judged[j]) {
                c.lowerLimit = intervals.WeightsH[j];
                found = true;
                break;
            }
        }
    }
    // Rounding lets a handle sit on a limit despite pixel positions: against an upper limit of
    // 1.5, a ratio of 1.504 reads as 1.50 and is consistent.
    c.status = asShown(c.lo) >= c.lowerLimit && asShown(c.hi) <= c.upperLimit ? Consistent : Inconsistent;
    return c;
}

// Expects lower <= upper and does not test it, so the check against the neighbours has to come
// before the call.
std::vector<int> RecordInterval(int target, double lower, double upper, int reference,
                                std::span<const std::int16_t> levels, std::int16_t levelCount,
                                RatioIntervals& v)
{
    const int n = static_cast<int>(levels.size());
    const int t = levels[target];
    v.WeightsL[target] = lower;
    v.WeightsH[target] = upper;
    v.Weights[target] = (lower + upper) / 2;
    v.Judged[target] = true;

    std::vector<int> peers;
    for (int j = 0; j < n; ++j) {
        // The target passes this test too and so appears in the returned list, unless it is the
        // reference, whose own ratio must stay as it is.
        if (levels[j] != t || j == reference)
            continue;
        v.Weights[j] = v.Weights[target];
        v.WeightsL[j] = v.WeightsL[target];
        v.WeightsH[j] = v.WeightsH[target];
        v.Judged[j] = true;
        peers.push_back(j);
    }

    const double hiT = v.WeightsH[target];
    // The lambda lets a single return leave both loops at the first judged attribute, whose
    // interval already bounds the levels beyond it.
    [&] {
        for (int l = t - 1; l >= 1; --l) {
            for (int j = 0; j < n; ++j) {
                if (levels[j] != l)
                    continue;
                if (v.Judged[j])
                    return;
                // The bound is only ever raised. An interval 0.9 .. 1.6 with weight 1.2 becomes
                // 1.4 .. 1.6 with weight 1.5 for hiT 1.4, collapses to 1.8 for hiT 1.8, and keeps
                // its weight for hiT 1.0.
                if (hiT > v.WeightsL[j]) {
                    v.WeightsL[j] = hiT;
                    if (v.WeightsL[j] > v.WeightsH[j])
                        v.Weights[j] = v.WeightsH[j] = v.WeightsL[j];
                    else if (v.WeightsL[j] > v.Weights[j])
                        v.Weights[j] = (v.WeightsL[j] + v.WeightsH[j]) / 2;
                }
            }
        }
    }();
    const double loT = v.WeightsL[target];
    [&] {
        for (int l = t + 1; l <= levelCount; ++l) {
            for (int j = 0; j < n; ++j) {
                if (levels[j] != l)
                    continue;
                if (v.Judged[j])
                    return;
                // The mirror case only lowers the upper bound: 0.5 .. 0.9 with weight 0.8 becomes
                // 0.5 .. 0.7 with weight 0.6 for loT 0.7, and collapses to 0.4 for loT 0.4.
                if (loT < v.WeightsH[j]) {
                    v.WeightsH[j] = loT;
                    if (v.WeightsH[j] < v.WeightsL[j])
                        v.Weights[j] = v.WeightsL[j] = v.WeightsH[j];
                    else if (v.WeightsH[j] < v.Weights[j])
                        v.Weights[j] = (v.WeightsL[j] + v.WeightsH[j]) / 2;
                }
            }
        }
    }();
    return peers;
}

std::vector<InitialRatio> InitialRatios(std::span<const std::int16_t> levels, int reference)
{
    std::vector<InitialRatio> r(levels.size());
    const int ref = levels[reference];
    // A higher level number means less importance. Levels {1, 2, 2, 3} with reference 1 give 1.2,
    // 1, 1 and 0.8, however many levels lie between.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] > ref)
            r[i] = {0.8, false};
        else if (levels[i] < ref)
            r[i] = {1.2, false};
        else
            r[i] = {1.0, true};
    }
    return r;
}

} // namespace tolvane
