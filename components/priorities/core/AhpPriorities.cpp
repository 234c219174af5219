/*
 * Computes the alternatives' AHP priorities from attribute values and weights, and turns the same
 * lists into the stacked chart and the export arrays. A calculation first fills AHPAttCritID and
 * AHPAttWeight in the shared data, then converts them to terms and writes the combined values to
 * AltPriorityVal. The chart reads those two lists and the stored priorities, so it must follow the
 * calculation whose result it shows. Node codes and global weights come from the shared hierarchy
 * routines, which see the data through a read-only adapter.
 */
#include "AhpPriorities.h"

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>

namespace prilvane {

namespace {

// The object's hierarchy store as the shared climbs read it.
class HierarchyOf final : public ahp::PairCompHierarchy {
public:
    // Keeps a reference, not a copy, so the adapter must not outlive the data it was made from.
    explicit HierarchyOf(const PCMainData& d) : d_(d) {}
    int TotalCritNum() const override
    {
        // Capped at the last record index, so a stored count larger than PCData does not lead a
        // climb past its end.
        return std::clamp<int>(d_.TotalCritNum, 0, static_cast<int>(d_.PCData.size()) - 1);
    }
    QString CritTag(int k) const override { return d_.CritTag[k]; }
    bool Created(int k) const override { return record(k).Created != 0; }
    int CritNum(int k) const override { return std::clamp<int>(record(k).CritNum, 0, common::MaxPCElements); }
    // Row 0 of a record's matrix holds the element ids and column 0 their local priorities. An id
    // that is no number is reported as absent, whereas such a priority counts as 0.
    std::optional<double> ElementID(int k, int e) const override { return platform::tryCDbl(record(k).Element(0, e)); }
    double LocalPriority(int k, int e) const override
    {
        return platform::tryCDbl(record(k).Element(e, 0)).value_or(0.0);
    }

private:
    const common::DocPCData& record(int k) const { return d_.PCData[static_cast<std::size_t>(k)]; }
    const PCMainData& d_;
};

// One factor or term of the aggregation: the attribute whose values it takes (-1: none) and its weight.
struct Term {
    int att;
    double weight;
};

// Without matching, term m is attribute m itself. With matching, AHPAttCritID(m) is a hierarchy
// node and its attribute is looked up, which may give -1.
std::vector<Term> termsOf(const PCMainData& d, int count, bool matching)
{
    std::vector<Term> terms;
    for (int m = 0; m < count; ++m)
        terms.push_back({matching ? MatchingAttribute(d, d.AHPAttCritID[m]) : m, d.AHPAttWeight[m]});
    return terms;
}

double finiteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

void aggregate(PCMainData& d, const std::vector<Term>& terms)
{
    const AhpRule rule = AggregationRule(d);
    // Leaving before P is built keeps the priorities already in AltPriorityVal.
    if (rule == AhpRule::Unchanged)
        return;
    const int n = AltCount(d);
    // The start value is the neutral element of the rule: 1 for a product, 0 for a sum. A start of
    // 0 would make every product 0.
    std::vector<double> P(static_cast<std::size_t>(n), rule == AhpRule::Multiplicative ? 1.0 : 0.0);
    for (int i = 0; i < n; ++i)
        for (const Term& t : terms)
            if (t.att >= 0) {
                if (rule == AhpRule::Multiplicative)
                    P[i] *= std::pow(AltValue(d, i, t.att), t.weight);
                else
                    P[i] += AltValue(d, i, t.att) * t.weight;
            }
    if (rule == AhpRule::Multiplicative) {
        // Products 2 and 6 sum to 8 and become 0.25 and 0.75; with MaxVal 100 they are stored as
        // 25 and 75.
        double sum = 0;
        for (const double p : P)
            sum += p;
        const double scale = d.DocValueFunctions.MaxVal > 1 ? d.DocValueFunctions.MaxVal : 1;
        for (double& p : P)
            p = sum != 0 && std::isfinite(sum) ? p / sum * scale : 0.0;
    }
    for (int i = 0; i < n; ++i)
        d.DocResults.AltPriorityVal[i] = Variant(finiteOrZero(P[i]));
}

} // namespace

AhpRule AggregationRule(const PCMainData& d)
{
    // Node 1's record is element 1 of PCData, so at least two elements are needed before it is
    // read.
    if (d.TotalCritNum < 1 || d.PCData.size() < 2)
        return AhpRule::Unchanged;
    switch (d.PCData[1].SelScaleType) {
    case 0: return AhpRule::Multiplicative;
    case 1:
    case 2:
    case 3: return AhpRule::Additive;
    default: return AhpRule::Unchanged;
    }
}

ahp::TargetCriteria BuildTargetCritList(const PCMainData& d) { return ahp::CreatedCriteria(HierarchyOf(d)); }

double GetGlobalCritWeight(const PCMainData& d, int NodeID, const QString& NodeTag, int TargetCrit)
{
    return ahp::GlobalWeight(HierarchyOf(d), NodeID, NodeTag, TargetCrit);
}

int MatchingAttribute(const PCMainData& d, int node)
{
    // No node 0 exists: an attribute list without nodes (no weights source) matches nothing.
    if (node < 1)
        return -1;
    for (int j = 0; j < AttCount(d); ++j)
        if (d.DocAttributes.AttCritID[j] == node)
            return j;
    return -1;
}

Integer CalAHPPriorities(PCMainData& d, int Source)
{
    const int atts = AttCount(d);
    // One element more than the attributes, so the lists are not empty even without attributes.
    // The zeros also stand as the result for a source other than 0 or 1, since the loop then does
    // not run.
    d.AHPAttCritID.assign(static_cast<std::size_t>(atts) + 1, 0);
    d.AHPAttWeight.assign(static_cast<std::size_t>(atts) + 1, 0.0);
    for (int j = 0; j < atts && (Source == 0 || Source == 1); ++j) {
        d.AHPAttCritID[j] = d.DocAttributes.AttCritID[j];
        d.AHPAttWeight[j] = Source == 0 ? d.DocWeights.Weights[j]
                                        : platform::tryCDbl(d.DocResults.FinalWeights[j]).value_or(0.0);
    }
    // Position j is already attribute j here, so no lookup by node takes place.
    aggregate(d, termsOf(d, atts, false));
    return static_cast<Integer>(atts);
}

Integer CalTargetPriorities(PCMainData& d, int TargetCrit, int Source)
{
    if (TargetCrit == 1)
        return CalAHPPriorities(d, Source);
    const HierarchyOf h(d);
    const QString T = TargetCrit >= 1 && TargetCrit <= h.TotalCritNum() ? d.CritTag[TargetCrit] : QString();
    int n = 0;
    for (int k = 1; k <= h.TotalCritNum(); ++k) {
        // A leaf is a node with no subcriteria; inner nodes are passed over because their weight
        // is already part of the products of the leaves below them.
        if (!d.CritTag[k].startsWith(T) || d.SubCritNum[k] != 0)
            continue;
        ++n;
        d.AHPAttCritID.resize(static_cast<std::size_t>(n) + 1, 0);
        d.AHPAttCritID[n - 1] = static_cast<Integer>(k);
        // This clears the weights each time a leaf is added, while the resize above keeps the
        // nodes found so far. The weights are therefore filled in a second loop, once the list is
        // complete.
        d.AHPAttWeight.assign(static_cast<std::size_t>(n) + 1, 0.0);
    }
    for (int m = 0; m < n; ++m) {
        const int node = d.AHPAttCritID[m];
        d.AHPAttWeight[m] = GetGlobalCritWeight(d, node, d.CritTag[node], TargetCrit);
    }
    aggregate(d, termsOf(d, n, true));
    return static_cast<Integer>(n);
}

BarChart AHPStackChart(const PCMainData& d, int UsedAttNum)
{
    // Limited to the shorter list, as termsOf reads both at each position up to this count.
    const int used = std::clamp<int>(UsedAttNum, 0, static_cast<int>(std::min(d.AHPAttCritID.size(), d.AHPAttWeight.size())));
    const std::vector<Term> terms = termsOf(d, used, true);
    BarChart chart = StackChartFrame(d, used);
    for (int s = 1; s <= used; ++s)
        if (terms[s - 1].att >= 0)
            chart.SeriesNames[s] = d.DocAttributes.AttName[terms[s - 1].att];
    const AhpRule rule = AggregationRule(d);
    for (int i = 0; i < chart.NumItems; ++i) {
        // Values and priorities are read by alternative i but written to the row ItemOf gives for
        // it; the two numbers must not be interchanged.
        const int item = ItemOf(chart.NumItems, i);
        if (rule == AhpRule::Additive) {
            for (int s = 1; s <= used; ++s)
                if (terms[s - 1].att >= 0)
                    chart.Data(item, s) = Variant(AltValue(d, i, terms[s - 1].att) * terms[s - 1].weight);
        } else if (rule == AhpRule::Multiplicative) {
            // ln(v ^ w), not w ln v: a value 0 under the weight 0 is the factor 1 and adds nothing.
            std::vector<double> logs(static_cast<std::size_t>(used) + 1, 0.0);
            // With P = 0.4, a value 0.5 under weight 1 and a value 0.25 under weight 0.5 both give
            // ln 0.5, so each gets half the bar, 0.2.
            double sum = 0;
            for (int s = 1; s <= used; ++s)
                if (terms[s - 1].att >= 0)
                    sum += logs[s] = std::log(std::pow(AltValue(d, i, terms[s - 1].att), terms[s - 1].weight));
            const double P = d.DocResults.AltPriorityVal[i].numberOrZero();
            // A value 0 under a positive weight has the logarithm minus infinity, which makes the
            // sum infinite; the division below would then yield no usable segment.
            if (P == 0 || !std::isfinite(P) || sum == 0 || !std::isfinite(sum))
                continue;
            for (int s = 1; s <= used; ++s)
                if (terms[s - 1].att >= 0)
                    chart.Data(item, s) = Variant(P * logs[s] / sum);
        }
    }
    return chart;
}

PriorityExport AHPExport(PCMainData& d, int Source)
{
    // The order matters: ranking reads the priorities this call stores, and the export at the end
    // follows both.
    CalAHPPriorities(d, Source);
    CalPriorityOrder(d);
    const int atts = AttCount(d);
    PriorityExport out{VariantArray(0, atts - 1), VariantArray(0, atts - 1), VariantArray(0, atts - 1), {}, {}};
    for (int j = 0; j < atts; ++j) {
        const Variant w(d.AHPAttWeight[j]);
        out.FinalWeights(j) = w;
        out.FinalWeightsU(j) = w;
        out.FinalWeightsL(j) = w;
    }
    ExportPriorities(d, out);
    return out;
}

} // namespace prilvane
