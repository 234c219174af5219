// Degenerate programs on which round-off once decided the answer: ties exact in fractions that differ in
// the last bit (a cycle), an exact zero read as 1.1E-9 and pivoted on (a solution that breaks two rows,
// and an optimum of 2.3E-15 for -4.026734564), and a phase 1 that called a feasible program infeasible.
// Their outcomes were worked out in exact rational arithmetic. Each row is written as the sign code, the
// right-hand side, then the coefficients.
#pragma once

#include "SolveRecorder.h"

#include <solver/SimploResult.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace simplo::testing {

struct RoundOffProgram {
    std::string name;
    const char* rows;
    std::vector<double> costs; // empty: all 0
    int result;
    std::optional<double> objective;
};

inline void PrintTo(const RoundOffProgram& p, std::ostream* os) { *os << p.name; }

// The zero tolerances every round-off program is solved at, with the text a failure names them by.
struct ZeroValue {
    double value;
    const char* text;
};
inline constexpr ZeroValue ZeroValues[] = {{1e-9, "1E-9"}, {1e-12, "1E-12"}};

inline Lp ParseProgram(const RoundOffProgram& p)
{
    Lp lp;
    std::istringstream lines(p.rows);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int sign = 0;
        double side = 0.0;
        if (!(fields >> sign >> side))
            continue;
        std::vector<double> row;
        for (double a = 0.0; fields >> a;)
            row.push_back(a);
        lp.ConstraintSigns.push_back(sign);
        lp.VectorB.push_back(side);
        lp.MatrixA.push_back(row);
    }
    lp.NRealVar = static_cast<int>(lp.MatrixA.front().size());
    lp.VectorC = p.costs.empty() ? std::vector<double>(static_cast<std::size_t>(lp.NRealVar), 0.0) : p.costs;
    return lp;
}

inline const std::vector<RoundOffProgram>& RoundOffPrograms()
{
    static const std::vector<RoundOffProgram> programs{
        {"NoisePivot", R"(
0 1  0 1 0 0 0 0 0 0 0
1 0  0 0 0 0 1 0 0 0 0
1 0  27 45 -45 27 36 9 -9 27 -45
1 0  3 5 -5 3 4 0 -1 3 -5
1 0  2 0 1 2 0 -5 0 0 -3
1 0  5 1 2 4 -5 0 2 -3 0
1 0  0 2 0 -5 -2 -3 0 3 4
1 0  -4 2 0 0 -1 -1 -1 4 1
1 0  0 -1 3 -2 -3 -1 3 0 -4
1 0  0 4 3 0 3 0 -5 0 -4
)",
         {}, Optimal, 0.0},
        {"Stall", R"(
-1 7   0 4 0 0 -1 -3 0 0 -3 -2 0 4 -5
-1 69  0 3 0 9 6 15 0 -15 -6 -15 0 9 -9
-1 16  0 0 0 3 -5 2 5 0 4 0 0 3 -3
0 45   0 2 4 0 5 3 3 -1 4 2 0 -1 -4
0 0    0 0 5 2 0 0 0 -3 0 0 0 0 0
-1 13  0 0 0 0 -1 5 4 0 -3 -5 0 1 2
0 17   0 4 -1 -5 -2 -2 0 0 0 5 0 0 -4
1 27   0 2 0 4 1 0 1 0 0 4 4 0 0
0 84   0 -3 0 0 0 15 -6 0 6 -9 0 15 12
-1 0   0 0 0 5 0 0 0 -2 0 0 0 0 0
1 47   0 5 0 3 0 3 5 0 3 4 0 -5 5
1 15   0 0 0 0 1 4 0 0 -3 1 0 -1 0
1 0    3 0 0 0 0 0 0 1 0 0 0 0 0
)",
         {0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0}, Optimal, -4.026734564},
        {"PhaseOneNoise", R"(
-1 3   5 4 -3 0 -5 0 0 0 5 -2 4 0 5 -4 0 3
1 8    4 -3 -2 0 0 4 0 5 0 1 0 0 0 0 0 1
-1 7   5 0 0 -2 -5 4 0 4 0 0 0 0 4 -4 0 0
1 0    0 2 0 0 0 -1 5 -2 1 1 0 -5 0 0 0 -2
0 41   3 0 2 0 -4 0 0 2 3 4 -2 0 5 2 5 0
-1 0   0 0 0 0 0 0 0 3 -1 0 0 -5 5 0 0 -1
-1 0   2 5 -4 0 0 -5 0 -1 -5 0 0 0 2 -1 2 2
1 0    0 -2 0 0 0 0 0 4 2 0 0 -1 -1 0 0 0
-1 3   2 0 -2 0 0 0 0 0 0 0 0 0 0 0 0 0
1 3    1 0 3 4 -1 0 3 -4 -5 5 4 5 0 0 -4 0
1 0    0 10 0 -8 0 8 -1 2 -4 0 0 4 -4 0 0 -8
0 2    -2 0 -1 0 0 5 0 0 0 -2 -3 5 -1 0 4 -3
-1 14  5 3 1 0 0 -5 0 -5 5 1 -3 -1 0 -2 0 5
-1 15  5 5 0 3 0 -5 0 0 -3 -5 1 3 5 4 -3 0
-1 9   0 0 0 0 0 0 0 0 -5 0 1 0 0 -3 0 0
)",
         {}, Optimal, 0.0},
        // Sign code 2 is an equality like 0.
        {"Cycle", R"(
1 0    0 0 -1 2 0 0 0 0 0 0 2 0 0 0 0 0 -3 0 0 0 0
1 8    0 0 0 0 0 0 0 0 0 0 0 4 0 -4 0 0 0 0 2 0 5
0 6    3 0 3 0 0 0 0 0 0 0 5 0 0 -5 0 0 0 0 0 0 4
1 0    0 4 0 0 0 0 -2 0 0 0 0 0 0 0 0 0 0 3 0 4 0
-1 30  0 6 0 0 0 0 -3 -3 0 -3 -15 -6 12 0 0 0 0 0 0 3 0
-1 0   0 3 0 2 -4 0 0 0 0 0 -4 0 0 0 0 0 0 0 -5 1 0
1 3    0 0 0 0 0 0 0 -1 0 0 0 3 0 0 0 0 0 3 -2 0 0
1 15   0 -2 0 0 0 0 0 0 0 0 -3 0 3 0 0 0 0 0 0 -5 0
2 5    0 0 0 1 5 0 0 0 0 0 0 0 1 0 0 0 3 0 0 0 0
-1 12  0 4 5 -1 0 0 0 0 0 4 0 0 0 0 0 0 2 0 0 0 0
0 2    0 0 0 0 0 0 -5 0 0 0 0 0 0 0 1 0 0 0 0 0 0
1 1    -2 0 2 0 0 0 0 0 0 -5 0 0 4 0 0 0 0 0 0 0 0
-1 0   0 0 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3
-1 9   0 0 0 0 0 0 0 1 3 2 0 0 0 0 0 0 0 0 0 0 0
-1 0   0 -3 0 -3 0 0 3 0 0 0 0 0 0 0 0 0 0 0 5 0 -3
1 5    5 0 0 0 0 -3 0 0 0 0 0 0 0 0 2 0 0 0 0 0 0
1 0    0 0 2 0 0 0 0 0 2 0 0 0 0 0 0 0 0 4 0 0 -1
-1 4   0 0 2 0 4 0 -3 0 -1 0 0 2 0 0 0 0 0 -1 0 0 0
-1 9   0 0 0 0 0 0 0 1 3 2 0 0 0 0 0 0 0 0 0 0 0
0 0    0 0 0 0 0 0 5 0 -5 0 0 0 0 0 0 0 0 2 0 0 -1
-1 5   0 0 0 4 0 0 0 0 4 4 5 -5 0 2 0 1 0 -4 0 0 0
-1 10  0 2 0 0 0 0 0 -1 0 -1 -5 -2 4 0 0 0 0 0 0 1 0
1 0    0 0 -5 0 0 0 0 0 -3 0 0 0 0 0 0 0 0 0 0 0 0
0 9    -3 0 0 0 0 0 0 0 0 5 0 0 0 -2 0 0 0 0 0 0 1
)",
         {0, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 0, 0, 0, 0, 0}, Unbounded, std::nullopt},
    };
    return programs;
}

// How far the solution misses row i of the program as passed (structural columns only), against the
// row's size: the larger of its side and the sum of its terms' magnitudes, at least 1. Zero or below
// when the row holds.
inline double RelativeMiss(const Lp& lp, const std::vector<double>& X, std::size_t i)
{
    double sum = 0.0;
    double magnitude = 0.0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(lp.NRealVar); ++j) {
        sum += lp.MatrixA[i][j] * X[j];
        magnitude += std::abs(lp.MatrixA[i][j] * X[j]);
    }
    const double side = lp.VectorB[i];
    const int code = lp.ConstraintSigns[i];
    const double miss = code == 1 ? sum - side : code == -1 ? side - sum : std::abs(sum - side);
    return miss / std::max({1.0, std::abs(side), magnitude});
}

// Every entry of X is not negative and every row of the program holds to 1E-9 of its size.
inline void ExpectSatisfies(const Lp& lp, const std::vector<double>& X)
{
    ASSERT_GE(X.size(), static_cast<std::size_t>(lp.NRealVar));
    for (std::size_t j = 0; j < X.size(); ++j)
        EXPECT_GE(X[j], 0.0) << "entry " << j;
    for (std::size_t i = 0; i < lp.MatrixA.size(); ++i)
        EXPECT_LE(RelativeMiss(lp, X, i), 1e-9) << "row " << i;
}

} // namespace simplo::testing
