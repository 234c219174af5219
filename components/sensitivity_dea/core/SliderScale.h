// The arithmetic of the weight-ratio sliders, without widgets: the common scale of both panels, where
// each ratio's bar lies, the weight a slider's place gives, the weights at load, and the aggregation of
// the alternatives' values at the sliders' weights into one benefit and one cost value.
//
// The sliders' weights are vertex 0 of the group's corner table (BVertices, CVertices), one weight per
// position of the group, the reference's included.
#pragma once

#include "RatioBars.h"
#include "mdMain.h"

#include <array>
#include <vector>

namespace snddea {

// The displayed width of an interval: 1 / Lower - 1 / Upper below a point value of 1, else Upper - Lower.
float DisplayedWidth(const ValuePrefRegion& t);
// The largest displayed width over every attribute of both groups (0 for none).
float MaxRange(const mdMain& d);

struct SliderScale {
    int Whole = 0;     // MaxRange rounded down
    int HalfTicks = 1; // ticks each side of the centre
    float Unit = 50;   // panel units per unit of ratio
    float CenterX = 50;
};
SliderScale LayOutSliderScale(float MaxRange);

// The bar of a ratio in row k (1 .. n) of n, its name textHeight units high, centred on the scale's
// centre (Side: how its width was measured).
BarRect SliderBar(const ValuePrefRegion& t, const SliderScale& scale, int k, int n, double textHeight);

// The weight a slider centred at X gives: linear inside the bar from Lower at X1 to Upper at X2, whatever
// the bar's drawn width; a bar of zero width gives its single value, Lower.
Currency SliderWeight(const ValuePrefRegion& t, const BarRect& bar, float X);

// The weights at load: every position at the middle of its interval.
void SetMidpointWeights(mdMain& d);
// The slider weight of a position (vertex 0 of its group's table).
Currency SliderWeightAt(const mdMain& d, int group, int pos);
// Stores the weight at `index` and on every other position of the same rank but the group's reference;
// returns the positions changed, the dragged one first.
std::vector<int> SetSliderWeight(mdMain& d, int group, int index, Currency weight);

// [alternative][0 benefit, 1 cost]: the sums over each group's positions of weight x value, each product
// rounded to four decimals before it is added.
std::vector<std::array<Currency, 2>> CalAggValuesForPair(const mdMain& d);

} // namespace snddea
