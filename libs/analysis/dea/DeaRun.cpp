/*
 * Carries one DEA evaluation from aggregated values to readable results. ProgramTablesOf or
 * LayOutPairTables prepares the tables, DeaRun::Solve lays out the program and calls the supplied
 * solver, and U0Of and ImpliedShares interpret the multipliers in X. The column order of the
 * program, benefit corners, cost corners, then u0, ties these steps together. A DeaRun keeps its
 * program between calls, so the next Solve overwrites the last one.
 */
#include "DeaRun.h"

#include "ImpliedWeights.h"

#include <algorithm>

namespace dea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

ProgramTables ProgramTablesOf(const std::vector<std::vector<Currency>>& aggValues, int benefitCorners,
                              int costCorners)
{
    ProgramTables tables;
    for (const auto& row : aggValues) {
        std::vector<double> benefit;
        std::vector<double> cost;
        for (int c = 0; c < benefitCorners + costCorners; ++c)
            (c < benefitCorners ? benefit : cost).push_back(row[at(c)].toDouble());
        tables.benefit.push_back(std::move(benefit));
        tables.cost.push_back(std::move(cost));
    }
    return tables;
}

void LayOutPairTables(ProgramTables& tables, std::span<const std::array<Currency, 2>> pairs)
{
    auto& benefit = tables.benefit;
    auto& cost = tables.cost;
    benefit.resize(pairs.size(), std::vector<double>(1));
    cost.resize(pairs.size(), std::vector<double>(1));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Assigning rather than indexing also narrows a row that was wider in an earlier use of
        // the tables.
        benefit[i].assign(1, pairs[i][0].toDouble());
        cost[i].assign(1, pairs[i][1].toDouble());
    }
}

int DeaRun::Solve(const ProgramTables& tables, int evaluated, bool variableReturns,
                  const common::SolverSettings& settings, double& ObjVal, std::vector<double>& X)
{
    simplo::DeaProgram& program = program_;
    simplo::LayOutDeaProgram(program, tables.benefit, tables.cost, evaluated, variableReturns);
    platform::Variant objective(0.0);
    // X is cleared so that multipliers of the previous alternative cannot pass for results of this
    // one.
    X.assign(at(program.NRealVar), 0.0);
    const int result = solver_(settings, program, objective, X);
    ObjVal = objective.numberOrZero();
    // A solver may shorten X; filling it up again lets callers such as U0Of index every program
    // column. A longer X is left as it is.
    if (X.size() < at(program.NRealVar))
        X.resize(at(program.NRealVar), 0.0);
    return result;
}

double U0Of(std::span<const double> X, int corners)
{
    // corners is the benefit and cost corners together: with 4 and 2, the pair sits at X[6] and
    // X[7]. Only a variable-returns program has these entries.
    return X[at(corners)] - X[at(corners) + 1];
}

void EnsureRunShapes(std::vector<std::vector<double>>& impliedWeights, std::vector<double>& u0,
                     std::vector<int>& solveResults, int altNum, int attNum, int noResult)
{
    // The width is judged by the first row alone. Results that already have the right shape keep
    // their contents, so earlier results survive this call.
    if (impliedWeights.size() != at(altNum) || (altNum > 0 && impliedWeights.front().size() != at(attNum)))
        impliedWeights.assign(at(altNum), std::vector<double>(at(attNum), 0.0));
    if (u0.size() != at(altNum))
        u0.assign(at(altNum), 0.0);
    if (solveResults.size() != at(altNum))
        solveResults.assign(at(altNum), noResult);
}

SharedGroups ImpliedShares(const VertexTable& benefit, const VertexTable& cost, std::span<const double> X,
                           std::size_t costColumn, std::span<double> row, std::size_t costPosition)
{
    std::fill(row.begin(), row.end(), 0.0);
    auto benefitWeights = ImpliedWeights(benefit, X, 0);
    auto costWeights = ImpliedWeights(cost, X, costColumn);
    // Shares are formed before copying, each group by its own sum, so benefit and cost shares each
    // add up to about 1 rather than jointly.
    const SharedGroups shared{NormaliseShares(benefitWeights), NormaliseShares(costWeights)};
    std::copy(benefitWeights.begin(), benefitWeights.end(), row.begin());
    // row must have room for the cost group from costPosition on; the copy does not check it.
    std::copy(costWeights.begin(), costWeights.end(), row.begin() + static_cast<std::ptrdiff_t>(costPosition));
    return shared;
}

} // namespace dea
