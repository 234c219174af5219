/*
 * Turns the rank rows of the two attribute groups into importance levels, and the levels or a
 * stored judgement into starting weight ratios. All results go into the shared TlvMainData.
 * ResetJudgements has to size the weight arrays and Judged before ratios are written, and
 * GetFinalOrder and the choice of references must precede CalcIniWeightRatios, which compares
 * levels. GetPreviousOrder goes the other way, from stored weights back to rank rows.
 */
#include "ImportanceOrders.h"

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlvdea {

namespace {

// The stored weights are read for the record's attributes only.
double storedWeight(const common::DocWeights& w, int att)
{
    // An attribute past the end of the stored weights counts as weight 0 and so lands in the last
    // rank row.
    return att < static_cast<int>(w.Weights.size()) ? w.Weights[static_cast<std::size_t>(att)] : 0.0;
}

// The attribute's level and its group's reference for the starting ratios: orientation 0 the benefit
// reference, exactly 1 the cost reference; no reference for any other orientation.
std::optional<int> referenceOf(const TlvMainData& d, int att)
{
    switch (common::GroupOf(d.AttProperty(att))) {
    case common::AttGroup::Benefit: return d.BRefAttID;
    case common::AttGroup::Cost: return d.CRefAttID;
    case common::AttGroup::Other: break;
    }
    return std::nullopt;
}

void setRatio(TlvMainData& d, int att, double ratio, bool judged)
{
    // All three bounds are equal, so a starting ratio is an interval of no width.
    d.WeightsL(att) = Variant(ratio);
    d.Weights(att) = Variant(ratio);
    d.WeightsH(att) = Variant(ratio);
    d.Judged[static_cast<std::size_t>(att)] = judged;
}

} // namespace

std::vector<int> GroupAttributes(const TlvMainData& d, Group group)
{
    std::vector<int> atts;
    // The split here has two sides only: an orientation that is neither 0 nor 1 is listed with the
    // costs, although referenceOf gives it no reference.
    for (int i = 0; i < d.AttNum(); ++i)
        if (common::IsBenefitAtt(d.AttProperty(i)) == (group == Group::Benefit))
            atts.push_back(i);
    return atts;
}

bool HasStoredDEAJudgement(const TlvMainData& d)
{
    const QString& key = d.storedWeights().VJType;
    return key == QLatin1String("DEA_DIRECT") || key == QLatin1String("DEA_TRADEOFFS");
}

void ResetJudgements(TlvMainData& d)
{
    const int n = d.AttNum();
    d.ImportanceOrder.assign(static_cast<std::size_t>(n), 0);
    d.Weights = VariantArray(0, n - 1);
    d.WeightsL = VariantArray(0, n - 1);
    d.WeightsH = VariantArray(0, n - 1);
    d.Judged.assign(static_cast<std::size_t>(n), false);
}

void GetFinalOrder(TlvMainData& d, const OrderPositions& benefit, const OrderPositions& cost)
{
    // Attributes that a model has no position for keep level 0.
    d.ImportanceOrder.assign(static_cast<std::size_t>(d.AttNum()), 0);
    const auto levelsOf = [&d](Group group, const OrderPositions& model, std::int16_t& levelNum,
                               std::vector<std::int16_t>& finalOrder) {
        const weightratios::FinalOrder f = model.finalOrder();
        levelNum = f.OrderGrpNum;
        // Levels count from 1, hence the extra element in front.
        finalOrder.assign(static_cast<std::size_t>(levelNum) + 1, 0);
        for (int k = 1; k <= levelNum; ++k)
            finalOrder[static_cast<std::size_t>(k)] = f.OrderGrpSize[static_cast<std::size_t>(k)];
        // Position g of the model is matched to the g-th attribute of this list, so the model must
        // have been filled in the same order.
        const std::vector<int> atts = GroupAttributes(d, group);
        for (std::size_t g = 0; g < atts.size() && g < f.ImportanceOrder.size(); ++g)
            d.ImportanceOrder[static_cast<std::size_t>(atts[g])] = f.ImportanceOrder[g];
    };
    // Each group numbers its levels from 1 on its own; the groups share no attribute, so the
    // second call overwrites nothing of the first in ImportanceOrder.
    levelsOf(Group::Benefit, benefit, d.BLevelNum, d.BFinalOrder);
    levelsOf(Group::Cost, cost, d.CLevelNum, d.CFinalOrder);
}

StoredRanks GetPreviousOrder(const TlvMainData& d, const std::vector<int>& groupAtts)
{
    const std::size_t n = groupAtts.size();
    StoredRanks r;
    r.OrderAttNum.assign(n + 1, 0);
    r.AttOrder.assign(n, 0);
    std::vector<double> w(n);
    for (std::size_t g = 0; g < n; ++g)
        w[g] = storedWeight(d.storedWeights(), groupAtts[g]);
    // Each round takes out the largest weight left. Weights 0.5, 0.2, 0.5, 0 give AttOrder 1, 2,
    // 1, 3 and row sizes 2, 1, 1. A group has at most AttNum members, so the rounds suffice; once
    // a round finds no holder, the later ones find none either, and level and OrderNum stay in
    // step.
    for (int level = 1; level <= d.AttNum(); ++level) {
        double largest = 0;
        for (const double v : w)
            if (v > 0)
                largest = std::max(largest, v);
        int holders = 0;
        for (std::size_t g = 0; g < n; ++g) {
            // The largest value is copied from w or is 0, so exact comparison finds its holders;
            // negative weights never match.
            if (w[g] == largest) {
                r.AttOrder[g] = static_cast<std::int16_t>(level);
                // Takes the attribute out of the later rounds, which look only for values of 0 or
                // more.
                w[g] = -1;
                ++holders;
            }
        }
        if (holders > 0) {
            ++r.OrderNum;
            r.OrderAttNum[static_cast<std::size_t>(r.OrderNum)] = static_cast<std::int16_t>(holders);
        }
    }
    return r;
}

std::optional<int> AddScrollValue(const OrderPositions& ranks, int n, double viewportHeight, int max)
{
    const weightratios::OrderRow& row = ranks.rows.at(static_cast<std::size_t>(n));
    if (row.top + row.height <= viewportHeight)
        return std::nullopt;
    // With row n - 2 at top 180 the result is 120, provided max allows it.
    const double value = n >= 2 ? ranks.rows.at(static_cast<std::size_t>(n - 2)).top - 60
                                : row.top + row.height - viewportHeight;
    // The clamp needs a max of at least 0.
    return std::clamp(static_cast<int>(std::lround(value)), 0, max);
}

void CalcIniWeightRatios(TlvMainData& d)
{
    for (int i = 0; i < d.AttNum(); ++i) {
        const std::optional<int> ref = referenceOf(d, i);
        if (!ref)
            continue;
        const std::int16_t level = d.ImportanceOrder[static_cast<std::size_t>(i)];
        const std::int16_t refLevel = d.ImportanceOrder.at(static_cast<std::size_t>(*ref));
        // A lower level number means more important: against a reference on level 2, level 1
        // starts at 1.2 and level 3 at 0.8. The reference meets its own level and so gets 1.0 and
        // counts as judged.
        if (level < refLevel)
            setRatio(d, i, 1.2, false);
        else if (level == refLevel)
            setRatio(d, i, 1.0, true);
        else
            setRatio(d, i, 0.8, false);
    }
    d.RefAttWR = Variant(std::int16_t{1});
}

void GetPreviousWeightRatios(TlvMainData& d)
{
    const common::DocWeights& stored = d.storedWeights();
    // Attributes beyond the stored weights keep what they hold. The size of Weights alone bounds
    // the loop, so WeightsL and WeightsH must be at least as long.
    for (int i = 0; i < d.AttNum() && i < static_cast<int>(stored.Weights.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.WeightsL(i) = Variant(stored.WeightsL[k]);
        d.Weights(i) = Variant(stored.Weights[k]);
        d.WeightsH(i) = Variant(stored.WeightsH[k]);
        d.Judged[k] = true;
    }
    d.RefAttWR = stored.RefAttWR;
}

void SetStartingRatios(TlvMainData& d)
{
    // Both branches fill the same arrays and RefAttWR, so later code reads the ratios in one place
    // whichever source was used.
    if (!d.OrdersChanged && HasStoredDEAJudgement(d))
        GetPreviousWeightRatios(d);
    else
        CalcIniWeightRatios(d);
}

} // namespace tlvdea
