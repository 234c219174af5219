// Ranks of a DEA evaluation: the attributes inside their group by point weight ratio, and the
// alternatives by their value-efficiency scores. Ties share a rank and the next rank is skipped
// (1, 1, 3).
#pragma once

#include <platform/core/Variant.h>

#include <optional>
#include <span>
#include <vector>

namespace dea {

using platform::Currency;

// For every position p of the group, rank[list[p]] = 1 + the number of other positions whose weight is
// larger. list: the group's attribute indices; weights and rank indexed by attribute.
void RankGroup(std::span<const double> weights, std::span<const int> list, std::span<int> rank);

// How the alternatives are ranked after an evaluation (an alternative is value-efficient when its
// score is 1 in four decimals): the value-efficient alternatives first and the others by score, under
// variable returns to scale those of zero u0 (four decimals) ahead of the other efficient ones; or only
// the value-efficient ones (those of zero u0 under variable returns to scale) by their robustness
// indicators, larger first.
enum class PriorityKind { Efficiency = 1, EfficiencyAndScale = 2, Robustness = 3, RobustnessAndScale = 4 };

// The ranks for these scores, u0 and robustness indicators (a missing u0 or indicator counts 0). The
// robustness kinds rank only the alternatives they list; the others have no new rank.
std::vector<std::optional<int>> RankAlternatives(PriorityKind Kind, const std::vector<double>& scores,
                                                 const std::vector<double>& u0,
                                                 const std::vector<Currency>& robustIndex = {});

} // namespace dea
