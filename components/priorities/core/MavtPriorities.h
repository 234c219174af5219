// The computation of the MAVT priority page: overall values as weighted sums of the single-attribute
// values under the normalised weights of the weights record, the stacked chart of the weighted values,
// and the arrays Finish exports.
#pragma once

#include "PriorityResults.h"

namespace prilvane {

// CalAltPriorities of the MAVT page: the overall value of every alternative by the shared rule (its values
// weighted by Weights(j) / S, S the sum of the weights) into AltPriorityVal as Doubles. Weights whose sum
// is 0 or not finite give no attribute any weight: every overall value is 0.
void CalMAVTPriorities(PCMainData& d);

// The stacked chart: series j + 1 is attribute j, named after it; alternative i's segment is v(i, j) times
// the normalised weight of attribute j, so that each stack ends at the alternative's overall value.
BarChart MAVTStackChart(const PCMainData& d);

// What ExportMAVTData sends: the recorded Weights, WeightsH and WeightsL as Doubles (not normalised),
// with the page's overall values and ranks.
PriorityExport MAVTExport(const PCMainData& d);

} // namespace prilvane
