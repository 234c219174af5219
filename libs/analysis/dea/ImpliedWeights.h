// The attribute weights implied by a solution of a DEA program: the corners of a group combined with the
// solution's multipliers of those corners, in doubles.
#pragma once

#include "CornerWeights.h"

#include <cstddef>
#include <span>
#include <vector>

namespace dea {

// Per position k of the group: the sum over corners p of table(k, p) * X[first + p].
std::vector<double> ImpliedWeights(const VertexTable& table, std::span<const double> X, std::size_t first);

// Divides the weights by their sum when the sum is positive and says so; otherwise changes nothing.
bool NormaliseShares(std::span<double> weights);

} // namespace dea
