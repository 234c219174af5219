// The single-attribute value of a score on an attribute's value function, with four decimals.
#pragma once

#include "mdTlvMain.h"

namespace tolvane {

// The value of `score` on the value function of `att` through its SmpSize sample points, clamped to 0..1
// and rounded to four decimals (halves to even). An attribute without sample points, or an index outside
// the records, gives 0.
platform::Currency SingleAttValue(const TlvMainData& data, int att, double score);

} // namespace tolvane
