// The result codes of a Simplo solve. A header of their own, free of the component interface, so the
// solver's widget-free core and its callers share one definition.
#pragma once

namespace simplo {

// Result codes of Simplo_SimplexMethodInput.
enum Result : int {
    Refused = 0,          // malformed input (sizes, a negative right-hand side, a value not finite): nothing touched
    Optimal = 1,          // ObjVal and X hold the optimum, checked against every row
    Infeasible = 3,       // no point satisfies every row
    Unbounded = 4,        // the objective falls without bound, or no row passed a ratio test (with a beep)
    NumericalFailure = 5, // round-off left no basis to trust: a basis found singular, or a solution that
                          // misses a row even with the basis inverse recomputed; nothing written
    IterationLimit = 6,   // a phase needed more iterations than the settings allow (after a message)
};

} // namespace simplo
