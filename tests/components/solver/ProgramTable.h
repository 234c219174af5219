// Small programs whose optimum, solution, pivot order and changed arrays were worked out by hand from
// the pricing and ratio-test rules (optima confirmed with other LP solvers). Columns are numbered
// structurals first, then one slack or surplus column per inequality row in row order, then the
// artificial variables of the rows that need one. Settings: limit 100, tolerance 1E-9.
#pragma once

#include "SolveRecorder.h"

#include <solver/clsSimplo.h>

#include <optional>
#include <ostream>
#include <string>

namespace simplo::testing {

inline constexpr Phase P1 = Phase::One;
inline constexpr Phase P2 = Phase::Two;
using Trace = std::vector<Move>;

// min -3x0-5x1; x0<=4; 2x1<=12; 3x0+2x1<=18
inline const Lp Wyn{2, {{1, 0}, {0, 2}, {3, 2}}, {4, 12, 18}, {1, 1, 1}, {-3, -5}};
// min 0.4x0+0.5x1; 0.3x0+0.1x1<=2.7; 0.5x0+0.5x1=6; 0.6x0+0.4x1>=6
inline const Lp Rad{2, {{0.3, 0.1}, {0.5, 0.5}, {0.6, 0.4}}, {2.7, 6, 6}, {1, 0, -1}, {0.4, 0.5}};
// min x0; 0.1x0=0.1; 0.2x0=0.2; 0.3x0=0.3: in row order 0.1+0.2+0.3 is 0.6000000000000001, both as the
// starting sum of artificial values and as x0's phase-1 reduced cost, so the first pivot leaves exactly 0
// (a sum in any other order gives 0.6 and leaves 1.1E-16). The other two rows are then redundant.
inline const Lp RowOrderSums{1, {{0.1}, {0.2}, {0.3}}, {0.1, 0.2, 0.3}, {0, 0, 0}, {1}};
// min 2x0-x1; 0x0+0x1<=2; 2x0-3x1=1; 3x0+x1>=0; -3x0-3x1<=2; 3x0+x1>=0
inline const Lp PhaseOneRoundOff{
    2, {{0, 0}, {2, -3}, {3, 1}, {-3, -3}, {3, 1}}, {2, 1, 0, 2, 0}, {1, 0, -1, 1, -1}, {2, -1}};

struct FixtureCase {
    std::string name;
    Lp lp;
    int result;
    std::optional<double> objective; // nullopt: ObjVal must stay as passed
    std::vector<double> X;
    std::optional<Trace> trace; // nullopt where the order is checked elsewhere
    std::optional<Lp> after;    // the caller's arrays afterwards, where they show more than appended columns
};

inline void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<FixtureCase>& FixtureTable()
{
    static const std::vector<FixtureCase> table{
        {"Wyn", Wyn, Optimal, -36, {2, 6, 2, 0, 0}, Trace{{P2, 1, 1, 3}, {P2, 0, 2, 4}}, std::nullopt},
        {"Rad",
         Rad,
         Optimal,
         5.25,
         {7.5, 4.5, 0, 0.3},
         Trace{{P1, 0, 0, 2}, {P1, 1, 2, 5}, {P1, 3, 1, 4}},
         Lp{4, {{0.3, 0.1, 1, 0}, {0.5, 0.5, 0, 0}, {0.6, 0.4, 0, -1}}, {2.7, 6, 6}, {0, 0, 0}, {0.4, 0.5, 0, 0}}},
        // Beale's cycling example: the first ratio test ties at 0 with B inverse = I, so the lexicographic
        // rule lets the last tied row leave; taking the first tied row would cycle with period 6.
        {"Beale",
         {4, {{0.25, -60, -0.04, 9}, {0.5, -90, -0.02, 3}, {0, 0, 1, 0}}, {0, 0, 1}, {1, 1, 1}, {-0.75, 150, -0.02, 6}},
         Optimal,
         -0.05,
         {0.04, 0, 1, 0, 0.03, 0, 0},
         Trace{{P2, 0, 1, 5}, {P2, 2, 2, 6}},
         std::nullopt},
        // A code other than 1 and -1 is an equality row: no column, and the code stays.
        {"Code7",
         {2, {{1, 1}, {1, -1}}, {2, 1}, {7, 1}, {1, 2}},
         Optimal,
         2.5,
         {1.5, 0.5, 0},
         std::nullopt,
         Lp{3, {{1, 1, 0}, {1, -1, 1}}, {2, 1}, {7, 0}, {1, 2, 0}}},
        // Row 0 is found redundant: the later rows move up and the last keeps its old contents.
        {"Redundant",
         {2, {{1, 1}, {1, 1}, {1, -1}}, {2, 2, 1}, {0, 0, 1}, {1, 2}},
         Optimal,
         2.5,
         {1.5, 0.5, 0},
         std::nullopt,
         Lp{3, {{1, 1, 0}, {1, -1, 1}, {1, -1, 1}}, {2, 1, 1}, {0, 0, 0}, {1, 2, 0}}},
        // The lexicographic steps divide only the tied rows with a non-negative entry; the textbook rule
        // ends at (0,0,2,2,0,0,1) instead.
        {"Lex",
         {3, {{3, -3, 1}, {-1, 0, 1}, {1, 3, 1}, {-1, 3, 0}}, {0, 2, 2, 1}, {-1, 1, 1, 1}, {-2, -3, -2}},
         Optimal,
         -4,
         {2, 0, 0, 6, 4, 0, 3},
         Trace{{P1, 0, 0, 7}, {P2, 1, 3, 6}, {P2, 3, 2, 5}, {P2, 6, 3, 1}},
         std::nullopt},
        // x0 replaces the artificial of row 0 and leaves 1 in the sum of artificial values.
        {"Infeasible", {1, {{1}, {1}}, {1, 2}, {0, 0}, {1}}, Infeasible, std::nullopt, {0}, Trace{{P1, 0, 0, 1}},
         std::nullopt},
        // Unbounded in phase 2: the objective of the basis with x0 = 1 is reported.
        {"Unbounded", {2, {{1, -1}}, {1}, {1}, {-1, 0}}, Unbounded, -1, {0, 0, 0}, Trace{{P2, 0, 0, 2}}, std::nullopt},
        // The artificial of row 1 stays basic at 0 and the first nonbasic column (x1) has a 0 in its row;
        // x2 has a 1 there and must replace it, or row 1 is dropped and the program becomes unbounded.
        {"DriveOutTriesEveryColumn",
         {3, {{1, 1, 0}, {0, 0, 1}}, {1, 0}, {0, 0}, {0, 0, -1}},
         Optimal,
         0,
         {1, 0, 0},
         Trace{{P1, 0, 0, 3}, {Phase::Change, 2, 1, 4}},
         std::nullopt},
        // Phase 1 ends at 2.2E-16 by round-off; the program is feasible with optimum 1.
        {"PhaseOneRoundOff", PhaseOneRoundOff, Optimal, 1, {0.5, 0, 2, 1.5, 3.5, 1.5}, std::nullopt, std::nullopt},
        // A sum of artificial values of 1E-10 with nothing left to enter is round-off, not infeasibility:
        // x0 replaces the artificial between the phases.
        {"PhaseOneStartsWithinRoundOff",
         {1, {{-1}}, {1e-10}, {0}, {1}},
         Optimal,
         0,
         {0},
         Trace{{Phase::Change, 0, 0, 1}},
         std::nullopt},
        // x0 enters phase 2 with reduced cost 1 but its only entry, 1E-12, is no pivot: unbounded, with
        // the objective of the current basis and no ratio test (so no beep).
        {"UnboundedBelowPivotTolerance",
         {1, {{1e-12}}, {1}, {1}, {-1}},
         Unbounded,
         0,
         {0, 0},
         Trace{},
         std::nullopt},
        // Rows 0 and 1 keep their artificials at 0 with an empty nonbasic list: both are removed, each time
        // moving the later rows up.
        {"RowOrderSums",
         RowOrderSums,
         Optimal,
         1,
         {1},
         Trace{{P1, 0, 2, 3}},
         Lp{1, {{0.3}, {0.3}, {0.3}}, {0.3, 0.3, 0.3}, {0, 0, 0}, {1}}},
    };
    return table;
}

// Result, ObjVal, X and, where the case lists them, the caller's arrays.
inline void ExpectOutcome(const FixtureCase& c, int result, const platform::Variant& ObjVal,
                          const std::vector<double>& X, const Lp& after)
{
    EXPECT_EQ(result, c.result);
    if (c.objective) {
        ASSERT_EQ(ObjVal.type(), platform::VarType::Double);
        EXPECT_NEAR(ObjVal.doubleValue(), *c.objective, 1e-9);
    } else {
        EXPECT_EQ(ObjVal, platform::Variant(Marker));
    }
    ExpectValues(X, c.X, 1e-9);
    if (c.after) {
        EXPECT_EQ(after.MatrixA, c.after->MatrixA);
        EXPECT_EQ(after.VectorB, c.after->VectorB);
        EXPECT_EQ(after.ConstraintSigns, c.after->ConstraintSigns);
        EXPECT_EQ(after.VectorC, c.after->VectorC);
    }
}

} // namespace simplo::testing
