/*
 * Turns what a judgement page holds, either ratio texts or handle positions, into numbers for the
 * shared weightratios rules, and turns their answer back into states, captions and box texts. The
 * checks read the shared data as const and hand the rules a plain copy of its intervals, so a
 * check can run after every change without altering a judgement. Recording is where data is
 * written: the copy goes through the rules, is stored back whole, and the attributes the rules
 * return then have their page-specific positions rebuilt. AllJudged is asked last, because it has
 * to see the flags just stored.
 */
#include "WeightRatioJudgement.h"

#include "TradeOffSetup.h"

#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>

#include <algorithm>

namespace tlvdea {

namespace {

using weightratios::Compared;
using weightratios::JudgmentCheck;
using weightratios::ShownRatio;

// Carries the "/1" of the first bound, so a caption adds just the closing one: 0.8 and 1.3 become
// "0.80/1,    1.30/1".
const QString Separator = QStringLiteral("/1,    ");

bool isBenefit(const TlvMainData& d, int att) { return common::IsBenefitAtt(d.AttProperty(att)); }

// The number of a ratio text, "0.00".
QString shown(const QString& ratio) { return ShownRatio(RatioValue(ratio)); }

JudgmentOutcome outcomeOf(const JudgmentCheck& c)
{
    return {c.status, weightratios::DisplayOf(c.status)};
}

JudgmentOutcome invalid() { return {weightratios::Invalid, JudgmentDisplay::Invalid}; }

// Expects one entry per attribute in each array of v, which IntervalsOf provides; the judged flags
// are replaced as a whole.
void store(TlvMainData& d, const weightratios::RatioIntervals& v)
{
    for (int i = 0; i < d.AttNum(); ++i) {
        d.WeightsL(i) = Variant(v.WeightsL[i]);
        d.Weights(i) = Variant(v.Weights[i]);
        d.WeightsH(i) = Variant(v.WeightsH[i]);
    }
    d.Judged = v.Judged;
}

// Steps shared by both pages: the triple of t, its spread to t's level and group (the references
// excepted) and the propagation; the spread's attributes in index order.
std::vector<int> record(TlvMainData& d, int t, weightratios::RatioTriple triple)
{
    // The rules work on this copy, and d changes only in store(), once they have finished.
    weightratios::RatioIntervals v = IntervalsOf(d);
    const std::array<int, 2> references{d.BRefAttID, d.CRefAttID};
    const std::vector<int> spread = weightratios::RecordJudgment(t, triple, references, d.ImportanceOrder, AttGroups(d),
                                                                 GroupLevelCount(d, t), v);
    store(d, v);
    return spread;
}

} // namespace

std::vector<double> AttGroups(const TlvMainData& d)
{
    std::vector<double> groups(static_cast<std::size_t>(d.AttNum()));
    for (int i = 0; i < d.AttNum(); ++i)
        groups[static_cast<std::size_t>(i)] = platform::Val(d.AttProperty(i));
    return groups;
}

std::int16_t GroupLevelCount(const TlvMainData& d, int att) { return isBenefit(d, att) ? d.BLevelNum : d.CLevelNum; }

int GroupReference(const TlvMainData& d, int att) { return isBenefit(d, att) ? d.BRefAttID : d.CRefAttID; }

weightratios::RatioIntervals IntervalsOf(const TlvMainData& d)
{
    const int n = d.AttNum();
    weightratios::RatioIntervals v;
    for (int i = 0; i < n; ++i) {
        v.WeightsL.push_back(d.WeightsL(i).numberOrZero());
        v.Weights.push_back(d.Weights(i).numberOrZero());
        v.WeightsH.push_back(d.WeightsH(i).numberOrZero());
    }
    v.Judged = d.Judged;
    // d.Judged may be shorter than the attribute list. Padding with false keeps the flags already
    // there and gives each attribute one: three flags for five attributes leave the last two
    // unjudged.
    v.Judged.resize(static_cast<std::size_t>(n), false);
    return v;
}

JudgmentOutcome Check_Judgment_Status(const TlvMainData& d, int t, const QString& LowRatio, const QString& HighRatio)
{
    const bool lowUnbounded = LowRatio == InfinityText;
    const bool highUnbounded = HighRatio == InfinityText;
    // Returns before the interval check, so an invalid corner is reported whatever the
    // inconsistency control says. The finite bound is written first whichever corner is unbounded:
    // a low "Infinity!" with a high of 1.3 reads "1.30/1,    Infinity".
    if (IsInvalidRatio(LowRatio) || IsInvalidRatio(HighRatio)) {
        JudgmentOutcome o = invalid();
        if (lowUnbounded && highUnbounded)
            o.caption = InfinityText;
        else if (lowUnbounded)
            o.caption = shown(HighRatio) + Separator + QStringLiteral("Infinity");
        else if (highUnbounded)
            o.caption = shown(LowRatio) + Separator + QStringLiteral("Infinity");
        else
            o.caption = ShownRatio(std::min(RatioValue(LowRatio), RatioValue(HighRatio))) + Separator +
                        ShownRatio(std::max(RatioValue(LowRatio), RatioValue(HighRatio))) + QStringLiteral("/1");
        return o;
    }
    const JudgmentCheck c =
        weightratios::CheckInterval(RatioValue(LowRatio), RatioValue(HighRatio), Compared::FourDecimals, t, d.ImportanceOrder,
                                    AttGroups(d), GroupLevelCount(d, t), IntervalsOf(d), d.InconsistencyControl == 1);
    JudgmentOutcome o = outcomeOf(c);
    // Taken from the check's result and not from the arguments, because the two corners can arrive
    // in either order.
    o.caption = ShownRatio(c.lo) + Separator + ShownRatio(c.hi) + QStringLiteral("/1");
    return o;
}

JudgmentOutcome DisplayRatioStatus(const QString& RatioText)
{
    JudgmentOutcome o = IsInvalidRatio(RatioText) ? invalid() : JudgmentOutcome{};
    // The infinity text has no number to format, so it is shown as it is and without "/1"; a ratio
    // of 0 still reads "0.00/1" beside the Invalid display.
    o.caption = RatioText == InfinityText ? InfinityText : shown(RatioText) + QStringLiteral("/1");
    return o;
}

namespace {

// Both corners are measured against the same B. The AL corner comes first even when its ratio is
// the larger, so callers sort before comparing with recorded bounds.
std::array<QString, 2> cornerRatios(const ABPointRec& p, const ValueFunction& target, const ValueFunction& reference)
{
    return {CalWeightRatio(target, reference, p.ALX, p.ALY, p.BX, p.BY),
            CalWeightRatio(target, reference, p.AUX, p.AUY, p.BX, p.BY)};
}

bool showsRecorded(const TlvMainData& d, int t, const ABPointRec& current, const std::array<QString, 2>& corners)
{
    const auto at = static_cast<std::size_t>(t);
    // The range tests must precede the indexing, as either vector may have no entry for t. The
    // record comparison is exact, so a change to any one member, the orientation included, makes
    // this a new judgement.
    if (t < 0 || at >= d.Judged.size() || !d.Judged[at] || at >= d.ABPoints.size() || !(d.ABPoints[at] == current))
        return false;
    if (IsInvalidRatio(corners[0]) || IsInvalidRatio(corners[1]))
        return false;
    const double a = RatioValue(corners[0]);
    const double b = RatioValue(corners[1]);
    // Compares the two-decimal texts: a corner at 0.8012 matches a recorded 0.80, while one at
    // 0.82 does not.
    return ShownRatio(std::min(a, b)) == ShownRatio(d.WeightsL(t).numberOrZero()) &&
           ShownRatio(std::max(a, b)) == ShownRatio(d.WeightsH(t).numberOrZero());
}

} // namespace

bool ShowsRecordedJudgement(const TlvMainData& d, int t, const ABPointRec& current, const ValueFunction& target,
                            const ValueFunction& reference)
{
    return showsRecorded(d, t, current, cornerRatios(current, target, reference));
}

std::array<QString, 2> JudgedRatios(const TlvMainData& d, int t, const ABPointRec& current, const ValueFunction& target,
                                    const ValueFunction& reference)
{
    const std::array<QString, 2> corners = cornerRatios(current, target, reference);
    if (showsRecorded(d, t, current, corners))
        return {RatioText(d.WeightsL(t).numberOrZero()), RatioText(d.WeightsH(t).numberOrZero())};
    // Still in corner order, unsorted; the check that takes these texts accepts either order.
    return corners;
}

JudgmentOutcome Check_Judgment_Status(const TlvMainData& d, int t, ChartPoint handle0, ChartPoint handle1,
                                      const ChartFrame& frame)
{
    const JudgmentCheck c = weightratios::CheckJudgment(handle0, handle1, frame, t, d.ImportanceOrder, AttGroups(d),
                                                        GroupLevelCount(d, t), IntervalsOf(d), d.InconsistencyControl == 1);
    JudgmentOutcome o = outcomeOf(c);
    // With Invalid the boxes stay empty and the page keeps its texts; any other state, even one
    // that raises an alarm, shows the judged ratios.
    if (c.status != weightratios::Invalid)
        o.boxes = std::array{ShownRatio(c.lo), ShownRatio(c.hi)};
    return o;
}

JudgmentOutcome Check_RefJudgment_Status(ChartPoint handle0, ChartPoint handle1, const ChartFrame& frame)
{
    const JudgmentCheck c = weightratios::CheckRefJudgment(handle0, handle1, frame);
    JudgmentOutcome o = outcomeOf(c);
    if (c.status != weightratios::Invalid)
        o.boxes = std::array{ShownRatio(c.lo), ShownRatio(c.hi)};
    return o;
}

RecordOutcome RecordWeightRatios(TlvMainData& d, int t, const DirectJudgement& judgement)
{
    const double lower = platform::Val(judgement.lowerText);
    const double upper = platform::Val(judgement.upperText);
    // Records the numbers as the boxes show them, with their middle as the point: 0.80 and 1.30
    // give 1.05.
    RecordOutcome o{true, record(d, t, {lower, (lower + upper) / 2, upper})};
    // The target's entry is read here and not set, so it must already hold the handles of this
    // judgement. HandlePos is a span, so the copies below land in the caller's own array.
    const HandleCentres own = judgement.HandlePos[static_cast<std::size_t>(t)];
    for (const int i : o.marked)
        judgement.HandlePos[static_cast<std::size_t>(i)] = own;
    o.allJudged = AllJudged(d);
    return o;
}

RecordOutcome RecordWeightRatios(TlvMainData& d, int t, const TradeOffJudgement& judgement)
{
    const int ref = GroupReference(d, t);
    const ValueFunction target = ValueFunctionOf(d, t);
    const ValueFunction reference = ValueFunctionOf(d, ref);
    const ABPointRec& p = judgement.CurrentABPoints;
    // A and B without a positive ratio ("Infinity!" has no number at all) give no point to record, whatever
    // the corners say: the point would lie outside its own interval.
    const QString point = CalWeightRatio(target, reference, p.AX, p.AY, p.BX, p.BY);
    if (IsInvalidRatio(point))
        return {};
    const double P = RatioValue(point);
    // Equal corners mean a region without extent, and the triple collapses to P. Otherwise the
    // corners are sorted around it: corners 1.30 and 0.80 with P = 1.00 give 0.80, 1.00, 1.30.
    const double c1 = RatioValue(CalWeightRatio(target, reference, p.ALX, p.ALY, p.BX, p.BY));
    const double c2 = RatioValue(CalWeightRatio(target, reference, p.AUX, p.AUY, p.BX, p.BY));
    // An unchanged recorded judgement entered again keeps its numbers.
    const weightratios::RatioTriple triple =
        judgement.asRecorded ? weightratios::RatioTriple{d.WeightsL(t).numberOrZero(), d.Weights(t).numberOrZero(),
                                                         d.WeightsH(t).numberOrZero()}
        : c1 == c2           ? weightratios::RatioTriple{P, P, P}
                             : weightratios::RatioTriple{std::min(c1, c2), P, std::max(c1, c2)};
    // The triple has to be complete by now, since with asRecorded it is read from the same weights
    // this call overwrites.
    RecordOutcome o{true, record(d, t, triple)};
    for (const int i : o.marked) {
        // The target's own record is left as it stands; the loop rebuilds those of its level
        // partners.
        if (i == t)
            continue;
        // This reference stays in use across the IniABScores calls, which must write into this
        // same record and must not resize ABPoints.
        ABPointRec& r = d.ABPoints.at(static_cast<std::size_t>(i));
        // Each call overwrites AX and AY, so a corner is copied out before the next call. The
        // point ratio goes last, which leaves A and B standing for the point and not for a bound.
        judgement.IniABScores(i, ref, d.WeightsL(i).numberOrZero());
        r.ALX = r.AX;
        r.ALY = r.AY;
        judgement.IniABScores(i, ref, d.WeightsH(i).numberOrZero());
        r.AUX = r.AX;
        r.AUY = r.AY;
        judgement.IniABScores(i, ref, d.Weights(i).numberOrZero());
        // The code follows from where the corners differ: 0 for no extent, 2 for Y alone, 1 for X
        // alone. Corners (40, 20) and (40, 30) give 2; if both coordinates differ, the earlier
        // code stays.
        if (r.ALX == r.AUX && r.ALY == r.AUY)
            r.AOrientation = 0;
        else if (r.ALX == r.AUX)
            r.AOrientation = 2;
        else if (r.ALY == r.AUY)
            r.AOrientation = 1;
    }
    o.allJudged = AllJudged(d);
    return o;
}

} // namespace tlvdea
