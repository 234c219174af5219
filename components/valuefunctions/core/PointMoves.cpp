/*
 * Decides where a dragged marker may stand and which value or score it then has. Each move derives
 * two limits from the neighbours' boxes. The three value moves answer a position beyond a limit
 * with a value just inside that neighbour's, while scorePointMove refuses it. The functions keep
 * no state; the caller applies the result.
 */
#include "PointMoves.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace curvana {

namespace {

constexpr double Inside = 0.025;

ValueMove blockedAt(double value, double centre) { return {Variant(value), centre, true}; }

} // namespace

ValueMove curvePointMove(double pos, bool benefit, const MarkerBox& previous, const MarkerBox& next,
                         const Variant& valuePrevious, const Variant& valueNext)
{
    using platform::CDbl;
    // In value order: the neighbour with the smaller value lies lower on the chart.
    const MarkerBox& lower = benefit ? previous : next;
    const MarkerBox& upper = benefit ? next : previous;
    // With markers 4 high and centres at 25 and 75, the tops are 27 and 77, so the centre may move
    // between 31 and 73. The lower limit is tested first and wins where both are passed.
    const double lowerLimit = lower.top + lower.height;
    const double upperLimit = upper.top - upper.height;
    if (pos < lowerLimit) {
        const double v = benefit ? CDbl(valuePrevious) + Inside : CDbl(valueNext) + Inside;
        return blockedAt(v, 100 * v);
    }
    if (pos > upperLimit) {
        const double v = benefit ? CDbl(valueNext) - Inside : CDbl(valuePrevious) - Inside;
        return blockedAt(v, 100 * v);
    }
    // Only the value is held: a position of 1 gives 0.02 while the marker stays at 1.
    const double held = std::clamp(pos, 2.0, 98.0);
    return {Variant(static_cast<float>(held / 100)), pos, false};
}

ValueMove ratingPointMove(double pos, bool benefit, const MarkerBox& left, const MarkerBox& right,
                          const Variant& valueLeft, const Variant& valueRight)
{
    using platform::CDbl;
    // For a cost attribute values fall from left to right, so the inward offset below changes sign
    // too: a right neighbour of 0.25 gives 0.275, drawn at 72.5.
    const auto position = [benefit](double v) { return benefit ? 100 * v : 100 * (1 - v); };
    if (pos < left.left + left.width) {
        const double v = benefit ? CDbl(valueLeft) + Inside : CDbl(valueLeft) - Inside;
        return blockedAt(v, position(v));
    }
    if (pos > right.left - right.width) {
        const double v = benefit ? CDbl(valueRight) - Inside : CDbl(valueRight) + Inside;
        return blockedAt(v, position(v));
    }
    const double held = std::clamp(pos, 2.0, 100.0);
    return {Variant(static_cast<float>(benefit ? held / 100 : (100 - held) / 100)), pos, false};
}

ValueMove categoryPointMove(double pos, bool benefit, const MarkerBox& lower, const MarkerBox& upper,
                            const Variant& valueLower, const Variant& valueUpper, double dragFactor)
{
    using platform::CDbl;
    const double lowerLimit = lower.top + lower.height / (2 * dragFactor);
    // The second bound keeps the tip from passing the upper neighbour's value even where its box
    // would allow it. dragFactor must not be 0.
    const double upperLimit = std::min(upper.top - upper.height / (2 * dragFactor), 100 * CDbl(valueUpper));
    const bool belowLower = pos < lowerLimit;
    const bool aboveUpper = pos > upperLimit;
    // A cost attribute past both limits falls through to the upper neighbour's rule.
    if (belowLower && (!aboveUpper || benefit)) {
        const double v = CDbl(valueLower) + Inside;
        return blockedAt(v, 100 * v);
    }
    if (aboveUpper) {
        const double v = CDbl(valueUpper) - Inside;
        return blockedAt(v, 100 * v);
    }
    // Unlike in the other two value moves, the marker itself also takes the held position.
    const double held = std::clamp(pos, 2.0, 100.0);
    return {Variant(static_cast<float>(held / 100)), held, false};
}

ScoreMove scorePointMove(double pos, const MarkerBox& left, const MarkerBox& right, double low, double high)
{
    // The position and its share of the range are Singles, as the scale has always stored its scores: a
    // drag of 20 pixels on 10 to 40 gives 23.2290071, not the 23.229008 of a position kept in double.
    const float position = static_cast<float>(pos);
    if (position < left.left + left.width || position > right.left - right.width)
        return {};
    return {true, low + (high - low) * (position / 100.0f)};
}

double scoreToChartX(double score, double low, double high)
{
    return high == low ? 0 : (score - low) * 100 / (high - low);
}

} // namespace curvana
