/*
 * Turns ratio intervals into normalised weights and, in the other direction, stored weights back
 * into ratios or an importance order. ChooseRestore decides how far a restore can go: it tries
 * PreviousWeightRatios, which takes its reference from StoredReference or else
 * ReferenceNearestMiddle, and failing that checks whether the weights still give an order.
 * OrderFromValues ranks the values it is handed. The functions share no state.
 */
#include "DirectWeights.h"

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

const QString DirectKey = QStringLiteral("MAVT_DIRECT");
const QString TradeOffsKey = QStringLiteral("MAVT_TRADEOFFS");

// Bounds the loops and indices over the stored records by their MaxAttributes entries; a negative
// count becomes 0, which the restore functions treat as nothing to restore.
int attributesOf(int attNum) { return std::clamp(attNum, 0, common::MaxAttributes); }

} // namespace

DirectWeights NormaliseRatioIntervals(std::span<const double> lower, std::span<const double> upper)
{
    const std::size_t n = std::min(lower.size(), upper.size());
    double sumLower = 0;
    double sumUpper = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sumLower += lower[i];
        sumUpper += upper[i];
    }
    DirectWeights result;
    result.W.resize(n);
    result.WH.resize(n);
    result.WL.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by the opposite sum gives the widest range. Lower {1, 0.5} and upper {1, 1}
        // have sums 1.5 and 2, so WL is {0.5, 0.25}, WH {0.667, 0.667} and W {0.583, 0.458}. Both
        // sums must be above 0.
        result.WL[i] = lower[i] / sumUpper;
        result.WH[i] = upper[i] / sumLower;
        result.W[i] = (result.WL[i] + result.WH[i]) / 2;
    }
    return result;
}

std::optional<std::int16_t> StoredReference(const common::DocWeights& stored, int attNum)
{
    const platform::Variant& ref = stored.RefAttID();
    if (ref.isEmpty() || !platform::IsNumeric(ref))
        return std::nullopt;
    const std::optional<double> value = platform::tryCDbl(ref);
    // A fraction is refused, not rounded: with 5 attributes 4 passes, while 2.5 and 5 do not. NaN
    // fails the floor comparison and infinity the range check, so the cast below sees only a valid
    // index.
    if (!value || *value != std::floor(*value) || *value < 0 || *value >= attributesOf(attNum))
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::int16_t ReferenceNearestMiddle(std::span<const double> weights)
{
    if (weights.empty())
        return 0;
    double max = 0;
    double min = weights[0];
    for (const double w : weights) {
        max = std::max(max, w);
        min = std::min(min, w);
    }
    // For {0.5, 0.3, 0.2} the middle is 0.35 and index 1 wins. Because max starts at 0, values
    // that are all negative are measured against 0 as their largest.
    const double mid = (max + min) / 2;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < weights.size(); ++i)
        if (std::abs(weights[i] - mid) < std::abs(weights[nearest] - mid))
            nearest = i;
    return static_cast<std::int16_t>(nearest);
}

std::optional<RestoredRatios> PreviousWeightRatios(const common::DocWeights& stored, int attNum)
{
    const int n = attributesOf(attNum);
    if (n == 0)
        return std::nullopt;
    const std::span<const double> weights(stored.Weights.data(), n);
    RestoredRatios r;
    r.RefAttID = StoredReference(stored, n).value_or(ReferenceNearestMiddle(weights));
    // Each bound is divided by the reference's value of the same kind. For weights made by
    // NormaliseRatioIntervals this cancels the sums and returns the original bounds: 0.25 / 0.5 =
    // 0.5 and 0.667 / 0.667 = 1 in its example.
    const double rL = stored.WeightsL[r.RefAttID];
    const double rM = stored.Weights[r.RefAttID];
    const double rH = stored.WeightsH[r.RefAttID];
    r.WeightsL.resize(n);
    r.Weights.resize(n);
    r.WeightsH.resize(n);
    for (int i = 0; i < n; ++i) {
        // A zero reference value is not tested beforehand: the division then gives infinity or
        // NaN, which the check below refuses. One refused attribute drops the whole restore.
        const double lower = stored.WeightsL[i] / rL;
        const double middle = stored.Weights[i] / rM;
        const double upper = stored.WeightsH[i] / rH;
        // A ratio interval the judgement step could not have produced (a zero or negative reference value,
        // bounds out of order) is not restored: its weights would come out negative or undefined.
        if (!std::isfinite(lower) || !std::isfinite(middle) || !std::isfinite(upper) || !(lower > 0) ||
            !(lower <= middle) || !(middle <= upper))
            return std::nullopt;
        r.WeightsL[i] = lower;
        r.Weights[i] = middle;
        r.WeightsH[i] = upper;
    }
    return r;
}

RestoreKind ChooseRestore(const common::DocWeights& stored, int attNum)
{
    if (stored.VJType != DirectKey && stored.VJType != TradeOffsKey)
        return RestoreKind::None;
    const int n = attributesOf(attNum);
    if (n == 0)
        return RestoreKind::None;
    if (PreviousWeightRatios(stored, n))
        return RestoreKind::Ratios;
    // Only the middle weights count for the order. Weights 0.6, 0.4 and 0 fail as ratios because
    // of the 0, yet still rank the attributes. Negative weights are refused since OrderFromValues
    // would leave them unplaced.
    bool anyPositive = false;
    for (int i = 0; i < n; ++i) {
        const double w = stored.Weights[i];
        if (!std::isfinite(w) || w < 0)
            return RestoreKind::None;
        anyPositive = anyPositive || w > 0;
    }
    return anyPositive ? RestoreKind::OrderOnly : RestoreKind::None;
}

PreviousOrder OrderFromValues(std::span<const double> values)
{
    const int n = static_cast<int>(values.size());
    std::vector<double> v(values.begin(), values.end());
    PreviousOrder order;
    order.AttOrderPos.assign(n, 0);
    order.OrderPosSize.assign(n + 1, 0);
    // One pass per distinct value, so n passes suffice. {0.3, 0.5, 0.3, 0} gives positions {2, 1,
    // 2, 3} and OrderPosNum 3; the fourth pass finds nothing. Zeros share the last position
    // because max starts at 0.
    for (int level = 1; level <= n; ++level) {
        double max = 0;
        for (const double x : v)
            if (x > max)
                max = x;
        int count = 0;
        for (int i = 0; i < n; ++i) {
            if (v[i] == max) {
                order.AttOrderPos[i] = static_cast<std::int16_t>(level);
                // The mark lies below the smallest possible max, so a placed attribute cannot
                // match again.
                v[i] = -1;
                ++count;
            }
        }
        if (count > 0) {
            ++order.OrderPosNum;
            order.OrderPosSize[order.OrderPosNum] = static_cast<std::int16_t>(count);
        }
    }
    return order;
}

} // namespace tolvane
