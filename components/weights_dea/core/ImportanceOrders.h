// The rank page's arithmetic: the attribute groups, the importance levels drawn from the two groups' rank
// rows, the rank rows rebuilt from a stored judgement, and the starting weight ratios the judgement pages
// begin with. No widgets: the rank rows are the two group models of the page.
#pragma once

#include "mdTlvMain.h"

#include <analysis/weightratios/OrderPositions.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace tlvdea {

using weightratios::OrderPositions;

enum class Group { Benefit, Cost };

// The attributes of a group in document order, as the attribute lists show them: benefit when the
// orientation text reads as the number 0, cost otherwise. A group model's position k is the k-th of them.
std::vector<int> GroupAttributes(const TlvMainData& d, Group group);

// The decision holds a judgement of this wizard ("DEA_DIRECT" or "DEA_TRADEOFFS").
bool HasStoredDEAJudgement(const TlvMainData& d);

// A fresh rank page's arrays: ImportanceOrder 0, Weights, WeightsL, WeightsH Empty, Judged False, for
// attributes 0 .. AttNum - 1. A judgement of an earlier page is gone.
void ResetJudgements(TlvMainData& d);

// The importance levels of the two groups' rank rows: empty rows squeezed out, the others numbered from
// 1 in their order. Writes ImportanceOrder, BLevelNum, CLevelNum, BFinalOrder and CFinalOrder (element 0
// = 0, element k the attributes of level k); the models are not changed.
void GetFinalOrder(TlvMainData& d, const OrderPositions& benefit, const OrderPositions& cost);

// Rank rows rebuilt from the stored point weights of one group: the largest weight above 0 first, equal
// weights sharing a row, weights of 0 the last row, negative ones unranked. AttOrder is per group
// position (0 = unranked), OrderAttNum 0 .. group size.
struct StoredRanks {
    std::int16_t OrderNum = 0;
    std::vector<std::int16_t> OrderAttNum;
    std::vector<std::int16_t> AttOrder;
};
StoredRanks GetPreviousOrder(const TlvMainData& d, const std::vector<int>& groupAtts);

// Add's scroll position when the new last row (element n) ends below the viewport: the Top of row element
// n - 2 less 60, so that it and the two rows above show; for an element below 2, where no such row
// exists, the new row's bottom less the viewport's height. Within 0 .. max; none while the row fits.
std::optional<int> AddScrollValue(const OrderPositions& ranks, int n, double viewportHeight, int max);

// Starting ratios from the levels against the references: more important than its reference 1.2, on
// its level 1.0 and judged, less important 0.8 (all three bounds Doubles); RefAttWR the Integer 1. An
// attribute whose orientation reads neither 0 nor 1 is left as it is.
void CalcIniWeightRatios(TlvMainData& d);
// The stored intervals, every attribute judged, RefAttWR the stored one.
void GetPreviousWeightRatios(TlvMainData& d);
// At the reference page's Next: the stored intervals when a stored judgement exists and neither the
// ranking nor a reference changed, else the starting ratios.
void SetStartingRatios(TlvMainData& d);

} // namespace tlvdea
