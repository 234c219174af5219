/*
 * Checks and records trade-off judgements by translating the wizard's state into plain vectors,
 * handing them to the shared ratio rules and copying the results back. viewOf takes a snapshot, so
 * what the rules change reaches the wizard's data only through the copy loop in RecordTradeOff.
 * That method then rebuilds the partners' points from the new intervals.
 */
#include "TradeOffJudgement.h"

#include "TradeOffArithmetic.h"
#include "TradeOffSetup.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace tlvdea {

namespace {

// The shared rules' view of the wizard's state.
struct OrderView {
    // The vectors here and in intervals hold one entry per attribute, indexed by attribute number.
    std::vector<std::int16_t> levels;
    std::vector<double> groups;
    weightratios::RatioIntervals intervals;
    std::int16_t levelCount = 0;
};

OrderView viewOf(const TlvMainData& d, int t)
{
    OrderView v;
    const int n = d.AttNum();
    v.levels.assign(d.ImportanceOrder.begin(), d.ImportanceOrder.begin() + std::min<int>(n, static_cast<int>(d.ImportanceOrder.size())));
    // Attributes beyond the end of ImportanceOrder count as level 0, so levels has exactly n
    // entries.
    v.levels.resize(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        // Same group: equal orientation numbers.
        v.groups.push_back(platform::Val(d.AttProperty(i)));
        v.intervals.WeightsL.push_back(platform::CDbl(d.WeightsL(i)));
        v.intervals.Weights.push_back(platform::CDbl(d.Weights(i)));
        v.intervals.WeightsH.push_back(platform::CDbl(d.WeightsH(i)));
        v.intervals.Judged.push_back(i < static_cast<int>(d.Judged.size()) && d.Judged[static_cast<std::size_t>(i)]);
    }
    // Only the level count of t's own group is passed on: orientation 0 takes the benefit count,
    // any other the cost count.
    v.levelCount = v.groups.at(static_cast<std::size_t>(t)) == 0 ? d.BLevelNum : d.CLevelNum;
    return v;
}

// Orientation by the corners: collapsed, vertical, horizontal, or as it was.
void orientByCorners(ABPointRec& p)
{
    // The double match has to be tested first, since a collapsed region also satisfies both tests
    // below.
    if (p.ALX == p.AUX && p.ALY == p.AUY)
        p.AOrientation = 0;
    else if (p.ALX == p.AUX)
        p.AOrientation = 2;
    else if (p.ALY == p.AUY)
        p.AOrientation = 1;
}

} // namespace

weightratios::JudgmentCheck CheckTradeOff(const TlvMainData& d, int t, const QString& lower, const QString& upper)
{
    if (IsInvalidRatio(lower) || IsInvalidRatio(upper))
        return {weightratios::Invalid};
    const OrderView v = viewOf(d, t);
    return weightratios::CheckInterval(RatioValue(lower), RatioValue(upper), weightratios::Compared::FourDecimals, t,
                                       v.levels, v.groups, v.levelCount, v.intervals, d.InconsistencyControl != 0);
}

QString TradeOffCaption(const QString& lower, const QString& upper)
{
    const bool lowerUnbounded = lower == InfinityText;
    const bool upperUnbounded = upper == InfinityText;
    if (lowerUnbounded && upperUnbounded)
        return InfinityText;
    const auto shown = [](const QString& ratio) {
        return ratio == InfinityText ? QStringLiteral("Infinity") : weightratios::ShownRatio(RatioValue(ratio)) + QStringLiteral("/1");
    };
    // "Infinity!" reads back as 0 and would sort first as a number, so unbounded corners are
    // recognised by their text. With lower 2 and upper 0.5 the two are swapped and 0.50/1 comes
    // first.
    const bool swap = lowerUnbounded || (!upperUnbounded && RatioValue(upper) < RatioValue(lower));
    return shown(swap ? upper : lower) + QStringLiteral(",    ") + shown(swap ? lower : upper);
}

std::vector<int> RecordTradeOff(TlvMainData& d, int t, const QString& point, const QString& lower, const QString& upper)
{
    OrderView v = viewOf(d, t);
    const double p = RatioValue(point);
    const double c1 = RatioValue(lower);
    const double c2 = RatioValue(upper);
    // A collapsed region records the point ratio as both bounds.
    const weightratios::RatioTriple triple = c1 == c2 ? weightratios::RatioTriple{p, p, p}
                                                      : weightratios::RatioTriple{std::min(c1, c2), p, std::max(c1, c2)};
    const std::array<int, 2> references{d.BRefAttID, d.CRefAttID};
    std::vector<int> partners =
        weightratios::RecordJudgment(t, triple, references, v.levels, v.groups, v.levelCount, v.intervals);
    std::erase(partners, t); // the target keeps its own points
    // Every attribute is copied back, as the rules may also have changed unjudged levels of the
    // group. This has to precede the partner loop, which reads the new bounds from d.
    for (int i = 0; i < d.AttNum(); ++i) {
        d.WeightsL(i) = Variant(v.intervals.WeightsL[static_cast<std::size_t>(i)]);
        d.Weights(i) = Variant(v.intervals.Weights[static_cast<std::size_t>(i)]);
        d.WeightsH(i) = Variant(v.intervals.WeightsH[static_cast<std::size_t>(i)]);
        d.Judged.at(static_cast<std::size_t>(i)) = v.intervals.Judged[static_cast<std::size_t>(i)];
    }
    const int ref = v.groups.at(static_cast<std::size_t>(t)) == 0 ? d.BRefAttID : d.CRefAttID;
    for (const int i : partners) {
        ABPointRec& p = d.ABPoints.at(static_cast<std::size_t>(i));
        // IniABScores writes only A and B, so A serves as scratch space: it is placed for the
        // lower bound and saved as one corner, then for the upper bound as the other. The point
        // ratio comes last so that A and B end up on it.
        IniABScores(d, i, ref, platform::CDbl(d.WeightsL(i)));
        p.ALX = p.AX;
        p.ALY = p.AY;
        IniABScores(d, i, ref, platform::CDbl(d.WeightsH(i)));
        p.AUX = p.AX;
        p.AUY = p.AY;
        IniABScores(d, i, ref, platform::CDbl(d.Weights(i)));
        orientByCorners(p);
    }
    std::vector<int> judged{t};
    judged.insert(judged.end(), partners.begin(), partners.end());
    return judged;
}

} // namespace tlvdea
