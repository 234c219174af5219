/*
 * Keeps the bars of the benefit and cost weight ratios in step with the intervals held by
 * DeaPageCore. Range gives the span over both groups; LayOutScale must run for a group before its
 * marks can be tested, moved or read. SetBarEnd then moves a mark, and UpdateVPRFromMarks converts
 * the marks back into ratios and stores them in the core. SelectTargetAtt and DisplayTargetAttInfo
 * use the interval widths these steps leave behind. Positions count from 0 within a group, and
 * attribute() maps them to the document's attribute index.
 */
#include "RegionEditor.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <algorithm>
#include <cmath>

namespace prilvane {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

QString Ratio(float value)
{
    return platform::Format(platform::Variant(value), QStringLiteral("0.00")) + QStringLiteral("/1");
}

} // namespace

const QString ZeroBoundText = QStringLiteral(
    "The value preference regions cannot be narrowed down here: every weight-ratio bound must be above 0.");

RegionEditor::RegionEditor(DeaPageCore& core, const common::DocAttributes& attributes,
                           const common::DocWeights& weights)
    : core_(core), attributes_(attributes), weights_(weights)
{
}

// Gives a null pointer for an unknown group, which callers that accept any group number must test
// before use.
VPRScale* RegionEditor::scaleOf(int group)
{
    return group == BenefitGroup ? &b_ : group == CostGroup ? &c_ : nullptr;
}

// Any group other than cost yields the benefit scale, so the public methods that use it check the
// group number first.
const VPRScale& RegionEditor::scale(int group) const
{
    return group == CostGroup ? c_ : b_;
}

const std::vector<int>* RegionEditor::listOf(int group) const
{
    const DeaPageState& s = core_.state();
    return group == BenefitGroup ? &s.BAttIdx : group == CostGroup ? &s.CAttIdx : nullptr;
}

int RegionEditor::count(int group) const
{
    const DeaPageState& s = core_.state();
    return group == BenefitGroup ? s.NumB : group == CostGroup ? s.NumC : 0;
}

// Does no checking: the group must be benefit or cost and pos below count(group), because listOf
// gives null for any other group.
int RegionEditor::attribute(int group, int pos) const
{
    return (*listOf(group))[at(pos)];
}

int RegionEditor::referencePos(int group) const
{
    return group == CostGroup ? core_.state().CRefPos : core_.state().BRefPos;
}

std::optional<std::pair<float, float>> RegionEditor::Range() const
{
    const DeaPageState& s = core_.state();
    std::optional<std::pair<float, float>> range;
    for (int group : {BenefitGroup, CostGroup}) {
        for (int pos = 0; pos < count(group); ++pos) {
            const ValuePrefRegion& r = s.VPRIntervals[at(attribute(group, pos))];
            // A single bound the ratio scale cannot take voids the whole range. An empty result
            // therefore means either such a bound or no attributes in both groups.
            if (!weightratios::RatioScale::ValidBound(r.Lower) || !weightratios::RatioScale::ValidBound(r.Upper))
                return std::nullopt;
            // The first region seeds the range, so no artificial start value can end up in the
            // minimum or maximum.
            if (!range)
                range.emplace(r.Lower, r.Upper);
            range->first = std::min(range->first, r.Lower);
            range->second = std::max(range->second, r.Upper);
        }
    }
    return range;
}

const weightratios::RatioScale& RegionEditor::LayOutScale(int group, float lo, float hi, double unitWidth,
                                                          const std::vector<double>& textHeight)
{
    // The group must be benefit or cost here, since the pointer is used without a test.
    VPRScale& g = *scaleOf(group);
    const int n = count(group);
    g.scale = weightratios::RatioScale::ofRange(lo, hi);
    g.UnitWidth = unitWidth;
    g.UnitStep = g.scale->step();
    g.OneX = g.scale->oneX();
    // All per-bar arrays are resized to the group's current count, which drops any marks moved
    // since the last layout.
    g.BarsDrawn.assign(at(n), {});
    g.IntervalWidth.assign(at(n), 0.0f);
    g.DrawnSide.assign(at(n), RatioSide::Linear);
    std::vector<float> spans(at(n), 0.0f);
    // The default target goes by the plain spans, skipping the reference attribute as the weights name it.
    int reference = -1;
    // An identifier that is not a number leaves the reference at -1, so no attribute is skipped as
    // the reference.
    const auto refId = platform::tryCDbl(group == CostGroup ? weights_.CRefAttID : weights_.BRefAttID);
    for (int k = 1; k <= n; ++k) {
        const int j = attribute(group, k - 1);
        const ValuePrefRegion& r = core_.state().VPRIntervals[at(j)];
        const RatioSide side = weightratios::SideOf(r.Value);
        g.DrawnSide[at(k - 1)] = side;
        // The bar takes k counted from 1 while the arrays count from 0. textHeight needs an entry
        // for each attribute of the group, or at() throws.
        g.BarsDrawn[at(k - 1)] = g.scale->bar(r.Lower, r.Upper, side, k, n, textHeight.at(at(k - 1)));
        g.IntervalWidth[at(k - 1)] = weightratios::RatioScale::width(r.Lower, r.Upper, side);
        spans[at(k - 1)] = r.Upper - r.Lower;
        if (reference < 0 && refId && *refId == j)
            reference = k - 1;
    }
    // Bars and Side are the working copies that dragging changes; BarsDrawn and DrawnSide keep the
    // state as laid out.
    g.Bars = g.BarsDrawn;
    g.Side = g.DrawnSide;
    g.TargetPos = weightratios::DefaultTargetPosition(spans, reference);
    // The returned reference points into this editor, and the next layout of the same group
    // overwrites the scale behind it.
    return *g.scale;
}

bool RegionEditor::CheckMarkPosition(int pos, int group, float markX) const
{
    if (group != BenefitGroup && group != CostGroup)
        return false;
    const VPRScale& g = scale(group);
    if (pos < 0 || at(pos) >= g.Bars.size())
        return false;
    const VPRBar& bar = g.Bars[at(pos)];
    // Only the horizontal position counts, and both ends belong to the bar.
    return bar.X1 <= markX && markX <= bar.X2;
}

// Moves the mark only. The interval in the core and the stored width stay as they were until
// UpdateVPRFromMarks runs, and an unknown group or position is ignored.
void RegionEditor::SetBarEnd(int pos, int group, MarkEnd end, float x)
{
    VPRScale* g = scaleOf(group);
    if (!g || pos < 0 || at(pos) >= g->Bars.size())
        return;
    (end == MarkEnd::Lower ? g->Bars[at(pos)].X1 : g->Bars[at(pos)].X2) = x;
}

// Reads the ratios at the two marks, stores them for the bar and for the bars linked to it, and
// returns the positions changed. The result is empty when the group is unknown, not yet laid out,
// or has no such position.
std::vector<int> RegionEditor::UpdateVPRFromMarks(int pos, int group)
{
    VPRScale* g = scaleOf(group);
    if (!g || !g->scale || pos < 0 || pos >= count(group))
        return {};
    const int a = attribute(group, pos);
    // The marks are converted with the side the bar already has, so a drag does not switch the bar
    // to another side of the scale.
    const RatioSide side = g->Side[at(pos)];
    const VPRBar dragged = g->Bars[at(pos)];
    ValuePrefRegion triple;
    triple.Lower = g->scale->ratioAt(dragged.X1, side);
    triple.Upper = g->scale->ratioAt(dragged.X2, side);
    // The point value becomes the middle of the new interval: marks at 1 and 3 give 2.
    triple.Value = (triple.Lower + triple.Upper) / 2.0f;

    const std::vector<int>& rank = core_.state().AttImportanceRank;
    const int reference = referencePos(group);
    std::vector<int> linked;
    for (int j = 0; j < count(group); ++j) {
        // Attributes of equal importance rank share one interval, but the reference neither passes
        // its interval on nor receives one. With ranks 1, 2, 2 and the reference at 0, dragging
        // position 1 changes positions 1 and 2.
        const bool same = j == pos
            || (pos != reference && j != reference && rank.at(at(attribute(group, j))) == rank.at(at(a)));
        if (!same)
            continue;
        core_.setVPRInterval(attribute(group, j), triple);
        // Only the horizontal ends are copied, so each linked bar keeps its own height on the
        // chart.
        g->Bars[at(j)].X1 = dragged.X1;
        g->Bars[at(j)].X2 = dragged.X2;
        g->Side[at(j)] = side;
        g->IntervalWidth[at(j)] = weightratios::RatioScale::width(triple.Lower, triple.Upper, side);
        linked.push_back(j);
    }
    return linked;
}

// An unknown group or one without bars gives 0.
float RegionEditor::GetMaxWidth(int group) const
{
    float w = 0;
    if (group == BenefitGroup || group == CostGroup)
        for (float width : scale(group).IntervalWidth)
            w = std::max(w, width);
    return w;
}

// Makes the attribute with the widest interval the group's target, then suggests which of its ends
// to highlight from the corner the efficient solutions use most. Each early return still delivers
// the target, just without a suggestion.
TargetChoice RegionEditor::SelectTargetAtt(int group)
{
    VPRScale* g = scaleOf(group);
    if (!g)
        return {};
    TargetChoice choice;
    const float widest = GetMaxWidth(group);
    // The exact float comparison is sound because widest was taken from these same elements; among
    // equal widths the first wins.
    for (std::size_t t = 0; t < g->IntervalWidth.size(); ++t)
        if (g->IntervalWidth[t] == widest) {
            choice.pos = static_cast<int>(t);
            break;
        }
    // The target is stored before the solutions are looked at, so it is set even when there are
    // none.
    g->TargetPos = choice.pos;

    const DeaPageState& s = core_.state();
    const int solutions = s.EffSolCount;
    if (solutions <= 0 || choice.pos >= count(group))
        return choice;
    const auto& multipliers = group == BenefitGroup ? s.EffBMultipliers : s.EffCMultipliers;
    const dea::VertexTable& corners = group == BenefitGroup ? s.BVertexTable : s.CVertexTable;
    // The corner most used by the efficient alternatives' solutions: the first largest average above 0.
    int used = -1;
    double usedAverage = 0;
    for (int p = 0; p < corners.count() && at(p) < multipliers.size(); ++p) {
        double sum = 0;
        for (int k = 0; k < solutions && at(k) < multipliers[at(p)].size(); ++k)
            sum += multipliers[at(p)][at(k)];
        const double average = sum / solutions;
        // Starting from 0 with a strict comparison, a corner no solution uses is never picked and
        // a tie keeps the earlier one: averages 0, 0.2, 0.2 select corner 1.
        if (average > usedAverage) {
            used = p;
            usedAverage = average;
        }
    }
    const int reference = referencePos(group);
    if (used < 0 || reference >= corners.attributes() || choice.pos >= corners.attributes())
        return choice;
    const double refWeight = corners(reference, used).toDouble();
    // Without weight on the reference the corner has no ratio, and the division below would fail
    // to give a usable number.
    if (refWeight == 0)
        return choice;
    const double ratio = corners(choice.pos, used).toDouble() / refWeight;
    const ValuePrefRegion& r = s.VPRIntervals[at(attribute(group, choice.pos))];
    // A point region has no two ends to choose between.
    if (r.Lower == r.Upper)
        return choice;
    const double toLower = std::fabs(ratio - r.Lower);
    const double toUpper = std::fabs(ratio - r.Upper);
    // A ratio of 1.2 in the interval 1 to 3 lies 0.2 from the lower end and 1.8 from the upper, so
    // Lower is highlighted. At equal distance neither is.
    if (toLower < toUpper)
        choice.highlight = MarkEnd::Lower;
    else if (toUpper < toLower)
        choice.highlight = MarkEnd::Upper;
    return choice;
}

// Builds the captions for one target from the core's current interval, so it should follow
// UpdateVPRFromMarks after a drag. An unknown group or position gives default captions.
TargetCaptions RegionEditor::DisplayTargetAttInfo(int pos, int group) const
{
    if ((group != BenefitGroup && group != CostGroup) || pos < 0 || pos >= count(group))
        return {};
    const QString letters = group == BenefitGroup ? QStringLiteral("Wb") : QStringLiteral("Wc");
    const int reference = referencePos(group);
    const int j = attribute(group, pos);
    const int r = attribute(group, reference);
    const QString target = letters + QString::number(pos + 1);
    const QString ref = letters + QString::number(reference + 1);
    const ValuePrefRegion& v = core_.state().VPRIntervals[at(j)];

    TargetCaptions c;
    c.ChartTarAtt = attributes_.AttName[at(j)] + QStringLiteral(" (") + target + QStringLiteral(")");
    c.ChartRefAtt = attributes_.AttName[at(r)] + QStringLiteral(" (") + ref + QStringLiteral(")");
    c.TarDefinition = attributes_.AttDefinition[at(j)];
    c.RefDefinition = attributes_.AttDefinition[at(r)];
    // A target weighing less than its reference shows how many times the reference outweighs it.
    if (v.Value >= 1.0f) {
        c.FrameWR = QStringLiteral("Relative importance (weight ratio ") + target + QLatin1Char('/') + ref + QLatin1Char(')');
        c.WRLower = Ratio(v.Lower);
        c.WRUpper = Ratio(v.Upper);
    } else {
        c.FrameWR = QStringLiteral("Relative importance (weight ratio ") + ref + QLatin1Char('/') + target + QLatin1Char(')');
        // Inverting a ratio swaps its bounds: an interval of 0.25 to 0.5 is shown as 2.00/1 to
        // 4.00/1.
        c.WRLower = Ratio(1.0f / v.Upper);
        c.WRUpper = Ratio(1.0f / v.Lower);
    }
    const std::vector<float>& widths = scale(group).IntervalWidth;
    // The widths exist only once the group is laid out; before that the uncertainty caption is
    // left at its default.
    if (at(pos) < widths.size())
        c.Unctnty = platform::Format(platform::Variant(widths[at(pos)]), QStringLiteral("0.0#"));
    return c;
}

} // namespace prilvane
