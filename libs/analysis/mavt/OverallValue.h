// The overall value of an alternative under the additive value model, as every window shows it: the
// weighted sum of its single-attribute values under the document's point weights divided by their sum.
// The weights wizards store weights that need not add up to 1 (the middles of normalised intervals, a
// regression fit), so a window that summed them as stored would show a value that the results table does
// not hold.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace mavt {

// Each weight divided by the sum of all of them. Nothing when that sum is 0 or not a finite number: such
// weights give no attribute a share. Weights that already add up to exactly 1 come back unchanged.
std::optional<std::vector<double>> NormalisedWeights(std::span<const double> weights);

// The sum of weight x value over the attributes, in attribute order, in double precision; the weights are
// the normalised ones. Extra elements of the longer argument are ignored.
double OverallValue(std::span<const double> weights, std::span<const double> values);

} // namespace mavt
