/*
 * Turns the document's weight ratios and values into the tables a DEA program is built from.
 * PrepareGroups comes first, since the checks, corners and aggregation read its group sizes, lists
 * and regions; CalVPRVertices then builds the corner tables and CalAggValues applies them to the
 * values. The results are kept in mdMain, so after a change to ValuePrefRegion the corners and the
 * aggregated values must both be calculated again, in that order.
 */
#include "ModelPreparation.h"

#include <analysis/dea/Aggregation.h>
#include <analysis/dea/DeaModelRules.h>
#include <analysis/dea/Ranks.h>
#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>

#include <span>

namespace snddea {

const QString NeedsAlternativesText = QStringLiteral("The DEA sensitivity analysis needs at least one alternative.");

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

std::vector<std::vector<double>> DocumentValues(const mdMain& data)
{
    std::vector<std::vector<double>> values(at(data.AltNum()), std::vector<double>(at(data.AttNum())));
    for (int i = 0; i < data.AltNum(); ++i)
        for (int j = 0; j < data.AttNum(); ++j)
            values[at(i)][at(j)] = data.DocValues.AttVData(i, j);
    return values;
}

} // namespace

int CountBenefitAtts(const mdMain& data)
{
    return common::CountBenefitAtts(data.DocAttributes, data.AttNum());
}

void SplitAttGroups(mdMain& data)
{
    // Each list gets one spare element beyond its group's size. Readers must stop at nB or nC,
    // because the spare 0 would pass for attribute 0.
    data.BList.assign(at(data.nB) + 1, 0);
    data.CList.assign(at(data.nC) + 1, 0);
    // The references are Variants; they match an attribute by numeric value, Empty as 0.
    const auto bRef = platform::tryCDbl(data.DocWeights.BRefAttID);
    const auto cRef = platform::tryCDbl(data.DocWeights.CRefAttID);
    int b = 0;
    int c = 0;
    for (int j = 0; j < data.AttNum(); ++j) {
        if (common::IsBenefitAtt(data.DocAttributes.AttProperty[at(j)])) {
            // The lists were sized by nB and nC, so an attribute beyond the count is skipped
            // rather than written past the end.
            if (b >= data.nB)
                continue;
            data.BList[at(b)] = j;
            // The reference is kept as a position in the group, not as an attribute index: with
            // benefit attributes 1 and 3 and reference 3, BRefPos becomes 1.
            if (bRef && *bRef == j)
                data.BRefPos = b;
            ++b;
        } else {
            if (c >= data.nC)
                continue;
            data.CList[at(c)] = j;
            if (cRef && *cRef == j)
                data.CRefPos = c;
            ++c;
        }
    }
    RankGroupAtts(data);
}

void RankGroupAtts(mdMain& data)
{
    // Both groups write their ranks into one vector of AttNum entries but are ranked separately,
    // so ranks compare only within a group. Taking the first nB or nC entries keeps the spare list
    // element out.
    data.GroupRank.assign(at(data.AttNum()), 0);
    const auto& weights = data.DocWeights.Weights;
    dea::RankGroup(weights, std::span(data.BList).first(at(data.nB)), data.GroupRank);
    dea::RankGroup(weights, std::span(data.CList).first(at(data.nC)), data.GroupRank);
}

void LoadVPRIntervals(mdMain& data)
{
    data.ValuePrefRegion.assign(at(data.AttNum()), {});
    const common::DocWeights& w = data.DocWeights;
    for (int j = 0; j < data.AttNum(); ++j)
        data.ValuePrefRegion[at(j)] = {static_cast<float>(w.WeightsL[at(j)]), static_cast<float>(w.Weights[at(j)]),
                                       static_cast<float>(w.WeightsH[at(j)])};
}

void PrepareGroups(mdMain& data)
{
    // The counts must precede the split, which sizes and fills the lists by them. nC is the
    // remainder, so the two always add up to AttNum.
    data.nB = CountBenefitAtts(data);
    data.nC = data.AttNum() - data.nB;
    LoadVPRIntervals(data);
    SplitAttGroups(data);
}

// Positions without a list entry or a region are left out, so the result can be shorter than
// count.
std::vector<ValuePrefRegion> GroupRegions(const mdMain& data, const std::vector<int>& list, int count)
{
    std::vector<ValuePrefRegion> regions;
    for (int k = 0; k < count && at(k) < list.size(); ++k)
        if (at(list[at(k)]) < data.ValuePrefRegion.size())
            regions.push_back(data.ValuePrefRegion[at(list[at(k)])]);
    return regions;
}

QString CheckDeaModel(const mdMain& data)
{
    if (QString refusal = dea::CheckGroupSizes(data.nB, data.nC); !refusal.isEmpty())
        return refusal;
    // The lengths are tested before the regions are gathered, because GroupRegions drops missing
    // entries and the region rules would then judge an incomplete group. The lists need more than
    // nB and nC entries on account of their spare element.
    if (data.ValuePrefRegion.size() < at(data.AttNum()) || data.BList.size() <= at(data.nB)
        || data.CList.size() <= at(data.nC))
        return dea::UnusableRegionsText;
    if (QString refusal = dea::CheckDeaModel(GroupRegions(data, data.BList, data.nB),
                                             GroupRegions(data, data.CList, data.nC));
        !refusal.isEmpty())
        return refusal;
    if (data.AltNum() < 1)
        return NeedsAlternativesText;
    return dea::CheckDeaValues(data.DocValues, data.AltNum(), data.AttNum(), data.MaxVal());
}

// Both corner tables are built in locals and moved in only when both succeed, so a failure in the
// second group cannot leave tables of two different regions side by side.
bool CalVPRVertices(mdMain& data)
{
    if (!CheckDeaModel(data).isEmpty())
        return false;
    // The sensitivity forms work on the raw ratios; the padding keeps 2^m columns per group.
    constexpr dea::CornerOptions options{.normalise = false, .padToPowerOfTwo = true};
    auto benefit = dea::GroupCorners(GroupRegions(data, data.BList, data.nB), options);
    auto cost = dea::GroupCorners(GroupRegions(data, data.CList, data.nC), options);
    if (!benefit || !cost)
        return false;
    data.BVertices = std::move(*benefit);
    data.CVertices = std::move(*cost);
    data.nVB = data.BVertices.count();
    data.nVC = data.CVertices.count();
    // The region is recorded as the one these tables were built from. Aggregated values of the
    // former corners no longer fit and are dropped, so CalAggValues has to follow.
    data.PreparedRegion = data.ValuePrefRegion;
    data.AggValueTable.clear();
    return true;
}

void CalAggValues(mdMain& data)
{
    CalAggValues(data, DocumentValues(data));
}

// The given values need a row per alternative and a column per attribute, since they are indexed
// without a check.
void CalAggValues(mdMain& data, const std::vector<std::vector<double>>& values)
{
    const auto groupValues = [&](const std::vector<int>& list, int count) {
        std::vector<std::vector<double>> group(at(data.AltNum()), std::vector<double>(at(count)));
        for (int i = 0; i < data.AltNum(); ++i)
            for (int k = 0; k < count; ++k)
                group[at(i)][at(k)] = values[at(i)][at(list[at(k)])];
        return group;
    };
    const auto benefit = dea::AggregateGroup(data.BVertices, groupValues(data.BList, data.nB));
    const auto cost = dea::AggregateGroup(data.CVertices, groupValues(data.CList, data.nC));
    data.AggValueTable.assign(at(data.AltNum()), {});
    for (int i = 0; i < data.AltNum(); ++i) {
        // A row holds the benefit corners and then the cost corners: with nVB = 4 and nVC = 2,
        // columns 0 to 3 are benefit and 4 to 5 cost.
        auto& row = data.AggValueTable[at(i)];
        row = benefit[at(i)];
        row.insert(row.end(), cost[at(i)].begin(), cost[at(i)].end());
    }
}

// Takes a snapshot, which has to happen before an evaluation writes new scores to AltPriorityVal;
// later the charts would show those as the document's own.
void SaveOrigEfficiencies(mdMain& data)
{
    data.OrigEfficiencies.assign(at(data.AltNum()), 0.0);
    for (int i = 0; i < data.AltNum(); ++i)
        data.OrigEfficiencies[at(i)] = platform::CDbl(data.DocResults.AltPriorityVal[at(i)]);
}

} // namespace snddea
