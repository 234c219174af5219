// What the value-focused DEA runs of the priority page and of the DEA sensitivity wizard share: the
// aggregated values as the tables of the programs, one program after another laid out afresh (the
// solver rewrites what it is given) in storage kept from the last and handed, with the document's solver
// settings, to the caller's solver; and what a solution says: u0 and each group's implied weight shares.
// The solver is a callable the caller supplies, so this library needs no solver of its own. What a run
// stores and shows stays with each caller.
#pragma once

#include "CornerWeights.h"
#include "DeaProgram.h"

#include <decision/DecisionRecords.h>
#include <platform/core/Variant.h>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace dea {

// The columns of the programs: [alternative][benefit corner] and [alternative][cost corner].
struct ProgramTables {
    std::vector<std::vector<double>> benefit;
    std::vector<std::vector<double>> cost;
};

// aggValues[i]: alternative i's aggregated values at the benefit corners, then at the cost corners.
ProgramTables ProgramTablesOf(const std::vector<std::vector<Currency>>& aggValues, int benefitCorners,
                              int costCorners);

// One aggregated benefit and one aggregated cost value per alternative ([0] benefit, [1] cost) as tables
// of one column each, written into `tables`, whose storage is reused from pair to pair.
void LayOutPairTables(ProgramTables& tables, std::span<const std::array<Currency, 2>> pairs);

// The caller's solver: given the settings and the program (which it may rewrite), it writes ObjVal and
// X and returns its result code.
using ProgramSolver = std::function<int(const common::SolverSettings& settings, simplo::DeaProgram& program,
                                        platform::Variant& ObjVal, std::vector<double>& X)>;

class DeaRun {
public:
    explicit DeaRun(ProgramSolver solver) : solver_(std::move(solver)) {}
    // The solver usually reaches its caller's solver object: the run stays with that caller.
    DeaRun(const DeaRun&) = delete;
    DeaRun& operator=(const DeaRun&) = delete;

    // Solves the program of alternative `evaluated` on the tables, the settings handed over first.
    // ObjVal as the solver left it (0 when it wrote none), X at least one entry per column of the
    // program (0 where the solver wrote none); returns the solver's result code.
    int Solve(const ProgramTables& tables, int evaluated, bool variableReturns,
              const common::SolverSettings& settings, double& ObjVal, std::vector<double>& X);

private:
    ProgramSolver solver_;
    simplo::DeaProgram program_;
};

// The u0 of a variable-returns solution: its columns u0+ and u0- follow the corners' columns.
double U0Of(std::span<const double> X, int corners);

// The per-alternative results of a run, sized for altNum alternatives and attNum attributes unless they
// have that shape already: implied weights 0, u0 0, every solver result `noResult`.
void EnsureRunShapes(std::vector<std::vector<double>>& impliedWeights, std::vector<double>& u0,
                     std::vector<int>& solveResults, int altNum, int attNum, int noResult);

// Which groups' implied weights had a positive sum to share.
struct SharedGroups {
    bool benefit = false;
    bool cost = false;
};

// A solution's implied attribute weights as shares of their group, into row (zeros elsewhere): the
// benefit group from position 0 with multipliers from X[0], the cost group from position costPosition
// with multipliers from X[costColumn]. A group without a positive sum keeps its weights as they are.
SharedGroups ImpliedShares(const VertexTable& benefit, const VertexTable& cost, std::span<const double> X,
                           std::size_t costColumn, std::span<double> row, std::size_t costPosition);

} // namespace dea
