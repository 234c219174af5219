// The arithmetic of the direct weighting page, free of windows: the weights that Finish exports from the
// ratio intervals, and the restore of a stored judgement (which reference, which ratios, which order).
#pragma once

#include <decision/DecisionRecords.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

// Normalised weights with their bounds, attribute 0 .. AttNum - 1.
struct DirectWeights {
    std::vector<double> W;
    std::vector<double> WH;
    std::vector<double> WL;
};

// From the lower and upper ratios w(i) / w(reference) (the reference's own ratio is 1): each lower bound
// divided by the sum of the upper ratios, each upper bound by the sum of the lower ratios, and the weight
// their mean. The weights need not sum to 1.
DirectWeights NormaliseRatioIntervals(std::span<const double> lower, std::span<const double> upper);

// How much of a stored judgement the direct page can take over.
enum class RestoreKind {
    None,      // nothing: another method's key, or weights that give no order
    OrderOnly, // the importance order only; the reference and the ratios are chosen afresh
    Ratios,    // the reference, the ratio intervals and the order
};

// Ratio intervals rebuilt from a stored judgement against its reference attribute.
struct RestoredRatios {
    std::int16_t RefAttID = 0;
    std::vector<double> WeightsL;
    std::vector<double> Weights;
    std::vector<double> WeightsH;
};

// The stored reference attribute when it is an index 0 .. attNum - 1; anything else counts as none.
std::optional<std::int16_t> StoredReference(const common::DocWeights& stored, int attNum);

// The attribute whose value lies nearest to the middle of the largest (at least 0) and the smallest value;
// the lowest index on ties.
std::int16_t ReferenceNearestMiddle(std::span<const double> weights);

// The stored weights of attributes 0 .. attNum - 1 divided by the reference's stored values, the reference
// being the stored one or, without one, the one nearest the middle of the stored weights. Empty unless
// every ratio is finite and 0 < lower <= middle <= upper.
std::optional<RestoredRatios> PreviousWeightRatios(const common::DocWeights& stored, int attNum);

// Whether a judgement stored by this wizard ("MAVT_DIRECT" or "MAVT_TRADEOFFS") can be restored, and how
// far: its ratios when they are sound, else its order when every stored weight is finite and at least 0
// with one above 0, else nothing.
RestoreKind ChooseRestore(const common::DocWeights& stored, int attNum);

// Order positions from values, largest first: level 1 holds every value equal to the largest, level 2
// the next, and so on; equal values share a position. Values below 0 are never placed.
struct PreviousOrder {
    std::vector<std::int16_t> AttOrderPos;  // position of each attribute, 0 when not placed
    std::int16_t OrderPosNum = 0;
    std::vector<std::int16_t> OrderPosSize; // 0 .. attribute count, positions 1 .. OrderPosNum used
};
PreviousOrder OrderFromValues(std::span<const double> values);

} // namespace tolvane
