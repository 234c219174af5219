// The points of the envelopment chart: every alternative's aggregated cost and benefit under the weights
// that the last evaluation implied for one targeted alternative.
#pragma once

#include "mdMain.h"

namespace snddea {

// Rows 0 .. 2, points 0 .. AltNum: row 1 point i + 1 is alternative i's aggregated cost, row 2 its
// aggregated benefit (Currency values on the document's value scale); point 0 stays Empty.
VariantArray EnvelopmentTable(const mdMain& d, int target);

} // namespace snddea
