// Aggregated values: an alternative's values on a group's attributes weighted by one corner of the
// group. Every product is rounded to four decimals before it is added, and the sum is exact in Currency.
#pragma once

#include "CornerWeights.h"

#include <span>
#include <vector>

namespace dea {

// The sum of weights[k] x values[k], each product rounded to four decimals before it is added.
Currency WeightedSum(std::span<const double> weights, std::span<const double> values);

// values[k]: the alternative's value on the group's k-th attribute.
Currency AggregatedValue(const VertexTable& table, int corner, std::span<const double> values);

// groupValues[i][k]: alternative i's value on the group's k-th attribute. Result [i][p]: alternative i
// at corner p.
std::vector<std::vector<Currency>> AggregateGroup(const VertexTable& table,
                                                  const std::vector<std::vector<double>>& groupValues);

} // namespace dea
