// Degenerate linear programs with small integer coefficients whose outcome is known by construction, in
// the solver's convention (minimise c.x, x >= 0, sign 1 "<=", -1 ">=", any other code "="). Deterministic
// from the seed on every standard library.
#pragma once

#include "SolveRecorder.h"

#include <cstdint>
#include <random>

namespace simplo::testing {

enum class Verdict { Optimal, Unbounded, Infeasible };

struct KnownProgram {
    Verdict verdict = Verdict::Optimal;
    Lp lp;
    std::vector<double> point;       // Optimal: an optimal point; Unbounded: a feasible point
    std::vector<double> multipliers; // Optimal: y, one per row, with the point a certificate of optimality
};

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int between(int lo, int hi)
    {
        return lo + static_cast<int>((engine_() >> 11) % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937_64 engine_;
};

// A program of `rows` rows (one more when infeasible) and rows/3 to rows columns.
KnownProgram MakeProgram(Dice& dice, Verdict verdict, int rows);

} // namespace simplo::testing
