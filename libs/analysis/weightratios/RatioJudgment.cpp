/*
 * Turns handle positions on a square chart into weight ratios, holds an interval against those
 * already judged on the neighbouring importance levels, and carries a recorded interval over to
 * the rest of the group. A check runs from CheckJudgment through PositionToRatio to CheckInterval,
 * which asks LimitsOf for the bounds and changes nothing. RecordJudgment writes into the caller's
 * RatioIntervals, from which the next check takes its limits. Everything is indexed by attribute,
 * so groups and the interval vectors must be as long as levels.
 */
#include "RatioJudgment.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace weightratios {

ChartPoint RatioToPosition(double ratio, float chartSize)
{
    const double s = chartSize;
    // The two lines below meet at (0.7 S, 0.3 S), so without this case ratio 1 would sit at that
    // corner and not at the centre.
    if (ratio == 1)
        return {static_cast<float>(s / 2), static_cast<float>(s / 2)};
    if (ratio > 1)
        return {static_cast<float>(0.7 * s / ratio), static_cast<float>(s - 0.7 * s)};
    return {static_cast<float>(0.7 * s), static_cast<float>(s - 0.7 * s * ratio)};
}

double PositionToRatio(ChartPoint p, float chartSize)
{
    const double rise = static_cast<double>(chartSize) - static_cast<double>(p.y);
    if (p.x == 0)
        return rise >= 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return rise / static_cast<double>(p.x);
}

std::array<std::array<int, 2>, 3> ConeVertices(ChartPoint lower, ChartPoint upper, float chartHeight)
{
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
    // Equal ratios, two infinite ones included, reach the last return and so name the second
    // handle as the lower one.
    if (r0 < r1)
        return {r0, r1, true};
    return {r1, r0, false};
}

namespace {

bool inside(ChartPoint p, const ChartFrame& f)
{
    // The default frame admits x from 6 to 252 and y from 0 to 246. A positive handleWidth also
    // keeps x off 0, so PositionToRatio stays finite for points that pass.
    const float rise = f.chartSize - p.y;
    return f.handleWidth <= p.x && p.x <= f.chartWidth && f.handleWidth <= rise && rise <= f.chartWidth;
}

// The first judged attribute of the target's group, scanning the levels from `first` to `last` one `step`
// at a time and each level in index order; -1 when there is none.
int nearestJudged(int target, int first, int last, int step, std::span<const std::int16_t> levels,
                  std::span<const double> groups, const RatioIntervals& v)
{
    const int n = static_cast<int>(levels.size());
    // The sign of step picks the loop test. For a target on level 1 the search upwards starts at 0
    // with last 1, so the body never runs and the result is -1.
    for (int l = first; step > 0 ? l <= last : l >= last; l += step)
        for (int j = 0; j < n; ++j)
            if (levels[j] == l && groups[j] == groups[target] && v.Judged[j])
                return j;
    return -1;
}

} // namespace

JudgmentDisplay DisplayOf(JudgmentState state)
{
    switch (state) {
    case Invalid:
        return JudgmentDisplay::Invalid;
    case Inconsistent:
        return JudgmentDisplay::Inconsistent;
    default:
        return JudgmentDisplay::Accepted;
    }
}

QString ShownRatio(double ratio) { return platform::Format(platform::Variant(ratio), QStringLiteral("0.00")); }

RatioLimits LimitsOf(int target, std::span<const std::int16_t> levels, std::span<const double> groups,
                     std::int16_t levelCount, const RatioIntervals& v)
{
    RatioLimits limits;
    const int t = levels[target];
    // Only the nearest judged attribute counts: when its lower bound is 0 the limit stays at 100,
    // and the search does not go on to higher levels.
    const int above = nearestJudged(target, t - 1, 1, -1, levels, groups, v);
    // A judged attribute above whose lower bound is 0 bounds nothing.
    if (above >= 0 && v.WeightsL[above] != 0)
        limits.upper = v.WeightsL[above];
    const int below = nearestJudged(target, t + 1, levelCount, 1, levels, groups, v);
    if (below >= 0)
        limits.lower = v.WeightsH[below];
    return limits;
}

JudgmentCheck CheckInterval(double a, double b, Compared compared, int target, std::span<const std::int16_t> levels,
                            std::span<const double> groups, std::int16_t levelCount, const RatioIntervals& intervals,
                            bool control)
{
    JudgmentCheck c;
    c.lo = std::min(a, b);
    c.hi = std::max(a, b);
    if (!control)
        return c;
    const RatioLimits limits = LimitsOf(target, levels, groups, levelCount, intervals);
    c.upperLimit = limits.upper;
    c.lowerLimit = limits.lower;
    // The direct pages compare what the boxes show and Enter records: a Single handle centre puts a typed
    // 2 at 2.0000000865, which a limit of 2 would otherwise refuse. The trade-off page carries four
    // decimals.
    const auto held = [compared](double r) {
        // Against an upper limit of 2, a ratio of 2.004 passes as shown because the box reads
        // 2.00, but fails with four decimals. The limits themselves are not rounded.
        return compared == Compared::AsShown ? platform::Val(ShownRatio(r))
                                             : platform::Currency::fromDouble(r).toDouble();
    };
    c.status = held(c.lo) >= c.lowerLimit && held(c.hi) <= c.upperLimit ? Consistent : Inconsistent;
    return c;
}

JudgmentCheck CheckJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame, int target,
                            std::span<const std::int16_t> levels, std::span<const double> groups,
                            std::int16_t levelCount, const RatioIntervals& intervals, bool control)
{
    // The position test comes first, so PositionToRatio is never handed a misplaced point here,
    // and the ratios of a refused judgement stay 0.
    if (!inside(first, frame) || !inside(second, frame))
        return {Invalid};
    return CheckInterval(PositionToRatio(first, frame.chartSize), PositionToRatio(second, frame.chartSize),
                         Compared::AsShown, target, levels, groups, levelCount, intervals, control);
}

JudgmentCheck CheckRefJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame)
{
    if (!inside(first, frame) || !inside(second, frame))
        return {Invalid};
    JudgmentCheck c;
    c.status = Consistent;
    c.lo = PositionToRatio(second, frame.chartSize);
    c.hi = PositionToRatio(first, frame.chartSize);
    return c;
}

std::vector<int> RecordJudgment(int target, RatioTriple ratios, std::span<const int> references,
                                std::span<const std::int16_t> levels, std::span<const double> groups,
                                std::int16_t levelCount, RatioIntervals& v)
{
    const int n = static_cast<int>(levels.size());
    const int t = levels[target];
    const auto inGroup = [&](int j) { return groups[j] == groups[target]; };
    // The target is written before the loop that copies from it. It takes the triple even when it
    // is listed in references, but is then absent from the returned list.
    v.WeightsL[target] = ratios.lower;
    v.Weights[target] = ratios.point;
    v.WeightsH[target] = ratios.upper;
    v.Judged[target] = true;

    std::vector<int> peers;
    // Peers are overwritten even if they were judged before, so a level within a group shares one
    // interval apart from the references.
    for (int j = 0; j < n; ++j) {
        if (levels[j] != t || !inGroup(j) || std::ranges::find(references, j) != references.end())
            continue;
        v.Weights[j] = v.Weights[target];
        v.WeightsL[j] = v.WeightsL[target];
        v.WeightsH[j] = v.WeightsH[target];
        v.Judged[j] = true;
        peers.push_back(j);
    }

    const double hiT = v.WeightsH[target];
    // The lambda lets one return leave both loops. With hiT = 2, an unjudged attribute at 0.5, 1,
    // 1.5 collapses to 2, 2, 2, and one at 0, 1.2, 4 becomes 2, 3, 4. The point moves only when
    // the new bound passes it, which keeps it between the two bounds.
    [&] {
        for (int l = t - 1; l >= 1; --l) {
            for (int j = 0; j < n; ++j) {
                if (levels[j] != l || !inGroup(j))
                    continue;
                if (v.Judged[j])
                    return;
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
    // The mirror image downwards: with loT = 1, an unjudged attribute at 0.5, 2, 3 gets the upper
    // bound 1 and the point (0.5 + 1) / 2 = 0.75.
    [&] {
        for (int l = t + 1; l <= levelCount; ++l) {
            for (int j = 0; j < n; ++j) {
                if (levels[j] != l || !inGroup(j))
                    continue;
                if (v.Judged[j])
                    return;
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

std::vector<int> RecordInterval(int target, double lower, double upper, std::span<const int> references,
                                std::span<const std::int16_t> levels, std::span<const double> groups,
                                std::int16_t levelCount, RatioIntervals& intervals)
{
    return RecordJudgment(target, {lower, (lower + upper) / 2, upper}, references, levels, groups, levelCount,
                          intervals);
}

std::vector<InitialRatio> InitialRatios(std::span<const std::int16_t> levels, int reference)
{
    std::vector<InitialRatio> r(levels.size());
    const int ref = levels[reference];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A higher level number means less important: with the reference on level 2, level 3
        // starts at 0.8 and level 1 at 1.2. Groups play no part here.
        if (levels[i] > ref)
            r[i] = {0.8, false};
        else if (levels[i] < ref)
            r[i] = {1.2, false};
        else
            r[i] = {1.0, true};
    }
    return r;
}

} // namespace weightratios
