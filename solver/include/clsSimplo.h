// The linear-programming solver component Simplo, as hosts see it.
//
// A host creates the object by its class identifier, stores the solver settings of the document with
// SimploSettings before every program, and then solves it with Simplo_SimplexMethodInput, which grows
// and changes the caller's arrays in place (so every program is built afresh).
#pragma once

#include "Variant.h"

#include <vector>

// The class identifier of clsSimplo, fixed once; hosts use this constant, never a copy of the text.
inline constexpr char clsSimploClassId[] = "{39B40E9E-3CE3-4423-A2EE-EE3528FDC797}";
inline constexpr char clsSimploClassName[] = "clsSimplo";

namespace simplo {

// Result codes of Simplo_SimplexMethodInput.
enum Result : int {
    Refused = 0,        // malformed input: nothing was touched
    Optimal = 1,        // ObjVal and X hold the optimum
    Infeasible = 3,     // no point satisfies every row
    Unbounded = 4,      // the objective falls without bound, or no row passed a ratio test
    IterationLimit = 6, // a phase needed more iterations than the settings allow
};

} // namespace simplo
