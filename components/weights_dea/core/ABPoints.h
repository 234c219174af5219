// The trade-off points as they cross the component boundary: nine arrays of Variants, element i for
// attribute i, one per field of ABPointRec.
#pragma once

#include "mdTlvMain.h"

#include <array>

namespace tlvdea {

// AX, AY, BX, BY, AOrientation, ALX, ALY, AUX, AUY.
using ABArrays = std::array<VariantArray, 9>;

// After a read of the decision: AttNum zero records in both copies, nothing handed over.
void ClearABPoints(TlvMainData& d);

// The host's points into both copies. Scores and corners are taken as Singles, the orientation as an
// Integer; a text that is not a number reads 0; an element an array does not have keeps the record's
// value.
void TakeABPoints(TlvMainData& d, const std::array<const VariantArray*, 9>& arrays);

// The working copy, nine arrays 0 .. AttNum - 1.
ABArrays ABPointArrays(const TlvMainData& d);

// The working copy as the host stores it: nine arrays 0 .. AttNum - 1 when the host handed points over,
// otherwise nine arrays without elements, so that the host keeps the points it has.
ABArrays ExportABPoints(const TlvMainData& d);

} // namespace tlvdea
