// The computation of the AHP priority page: the alternatives' priorities by the multiplicative or the
// additive rule, for the whole hierarchy with the weights of a chosen source or below a target criterion
// with global weights from the pairwise-comparison records; the stacked chart of the factors; the arrays
// Finish exports. The list the page aggregates with is kept in AHPAttCritID and AHPAttWeight.
#pragma once

#include "PriorityResults.h"

#include <analysis/ahp/Hierarchy.h>

namespace prilvane {

// The rule node 1's record selects: scale type 0 multiplicative, 1 to 3 additive; any other type, or no
// record for node 1, leaves the priorities as they were.
enum class AhpRule { Multiplicative, Additive, Unchanged };
AhpRule AggregationRule(const PCMainData& d);

// The judged criteria (created records) in node order, with one spare element.
ahp::TargetCriteria BuildTargetCritList(const PCMainData& d);

// The global weight of node NodeID (code NodeTag) relative to TargetCrit: 1 for the target itself, the
// product of the local priorities on the path up to it otherwise; 0 when the node is not below the
// target, when its code is shorter than one level or when a parent cannot be found.
double GetGlobalCritWeight(const PCMainData& d, int NodeID, const QString& NodeTag, int TargetCrit);

// The first attribute whose AttCritID is node, or -1 when there is none (always for a node below 1).
int MatchingAttribute(const PCMainData& d, int node);

// CalAltPriorities of the AHP page, the whole hierarchy: AHPAttCritID and AHPAttWeight become the
// attributes' nodes and their weights from Source 0 (Weights of the weights record) or 1 (FinalWeights of
// the results record); any other source leaves every weight and node 0. Then the rule's priorities go into
// AltPriorityVal. Returns the number of attributes aggregated (AttNum).
//
// Multiplicative: P(i) = the product of v(i, j) ^ w(j), normalised to sum 1 and then put on the value
// scale (times MaxVal when it is above 1); products summing to 0 give every priority 0. Additive:
// P(i) = the sum of v(i, j) w(j). A priority that would not be finite is 0.
Integer CalAHPPriorities(PCMainData& d, int Source);

// CalTargetPriorities: for node 1 the whole hierarchy with Source; below any other target the leaves
// whose code begins with the target's (in node order) with their global weights relative to the target,
// each with the values of its matching attribute. A leaf without an attribute is no factor and no term.
// Returns the number of leaves aggregated.
Integer CalTargetPriorities(PCMainData& d, int TargetCrit, int Source);

// The stacked chart of the last computation over its UsedAttNum nodes: series s shows the attribute
// matching AHPAttCritID(s - 1) and carries its name (empty, with no segments, when none matches).
// Additive segments are v w; multiplicative ones split each priority P by the factors' logarithms,
// P ln(v ^ w) / (the sum over the series of ln(v ^ w)), so the bar ends at P; an alternative whose P is
// 0, or whose logarithms sum to 0 or to no finite number, gets no segments, as does every alternative
// when the rule leaves the priorities unchanged.
BarChart AHPStackChart(const PCMainData& d, int UsedAttNum);

// What ExportAHPData sends: the whole hierarchy computed with Source and ranked (into the data), then
// AHPAttWeight in all three weight arrays, with the priorities and ranks.
PriorityExport AHPExport(PCMainData& d, int Source);

} // namespace prilvane
