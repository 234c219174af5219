/*
 * Solves the envelopment programs that score the alternatives and gathers the results for export.
 * A value-focused run passes through tables(), solve and solveVF for one alternative after
 * another, while the pair methods use the same solve on columns laid out from PairAggValues. Both
 * paths write AltSolveResult, from which reportFailures then names the alternatives without an
 * optimum. The columns in tables_ are cached, so they must be reset whenever AggValueTable
 * changes. ExportResults repeats the evaluation first when the current region differs from the
 * scored one.
 */
#include "DeaEngine.h"

#include "ModelPreparation.h"

#include <analysis/dea/DeaModelRules.h>
#include <analysis/dea/Ranks.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>
#include <solver/DeaProgramSolver.h>
#include <solver/SimploResult.h>

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

namespace snddea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// The last four characters decide, case included; a text with any other ending, or an empty one,
// means variable returns.
ReturnsToScale RTSTypeOf(const QString& ResultModel)
{
    return ResultModel.right(4) == QStringLiteral("CRTS") ? ReturnsToScale::Constant : ReturnsToScale::Variable;
}

// Members are initialised in the order of their declaration, so mSimplo has to be declared before
// run_, which is built from it.
DeaEngine::DeaEngine(mdMain& data, EngineView& view, std::shared_ptr<clsSimplo> solver, EngineOptions options)
    : mSimplo(std::move(solver)), d_(data), view_(view), options_(options), run_(simplo::SolveWith(mSimplo))
{
}

// --- tables and programs ----------------------------------------------------------------------------

const DeaEngine::ProgramTables& DeaEngine::tables()
{
    // Built on first use and then shared by the solves of a run. The returned reference holds
    // until the next reset of tables_.
    if (!tables_)
        tables_ = dea::ProgramTablesOf(d_.AggValueTable, d_.nVB, d_.nVC);
    return *tables_;
}

int DeaEngine::solve(const ProgramTables& t, int k, bool variableReturns, std::vector<double>& X, double& score)
{
    double ObjVal = 0.0;
    const int result = run_.Solve(t, k, variableReturns, d_.DocStatus.SimplexSettings, ObjVal, X);
    // A failed program yields score 0 and zeroed weights, so the result code is what tells it from
    // a measured 0.
    if (result != simplo::Optimal) {
        // Whatever the solver left is no measured efficiency.
        std::fill(X.begin(), X.end(), 0.0);
        score = 0.0;
        return result;
    }
    // -0 is stored as +0.
    score = 0.0 - ObjVal;
    return result;
}

void DeaEngine::ensureShapes()
{
    const auto altNum = at(d_.AltNum());
    dea::EnsureRunShapes(d_.ImpliedAttWeights, d_.AltU0, d_.AltSolveResult, d_.AltNum(), d_.AttNum(), simplo::Optimal);
    // Resized on a changed count alone, so solving one alternative keeps the scores of the others.
    if (OverallValues.size() != altNum)
        OverallValues.resize(altNum, 0.0);
    if (RunScores.size() != altNum)
        RunScores.resize(altNum);
}

void DeaEngine::solveVF(int k, bool variableReturns)
{
    ensureShapes();
    std::vector<double> X;
    double score = 0.0;
    const int result = solve(tables(), k, variableReturns, X, score);
    d_.AltSolveResult[at(k)] = result;
    // Under constant returns the value is set to 0, which also clears what an earlier
    // variable-returns run left for this alternative.
    d_.AltU0[at(k)] = variableReturns ? dea::U0Of(X, d_.nVB + d_.nVC) : 0.0;

    // The scores go to one of two places, and ExportResults reads AltPriorityVal, not
    // OverallValues.
    if (options_.store == EngineOptions::Store::AltPriorityVal)
        d_.DocResults.AltPriorityVal[at(k)] = Variant(score);
    else
        OverallValues[at(k)] = score;

    if (!options_.keepImpliedWeights)
        return;
    // Each group's weights as shares of the group; a group without positive weights keeps its zeros.
    dea::ImpliedShares(d_.BVertices, d_.CVertices, X, at(d_.nVB), d_.ImpliedAttWeights[at(k)], at(d_.nB));
}

void DeaEngine::SolveCCR_VF(int k)
{
    solveVF(k, false);
}

void DeaEngine::SolveBCC_VF(int k)
{
    solveVF(k, true);
}

DeaEngine::ProgramTables DeaEngine::pairTables() const
{
    ProgramTables pair;
    dea::LayOutPairTables(pair, PairAggValues);
    return pair;
}

void DeaEngine::solvePair(const ProgramTables& pair, int k, int Run, bool variableReturns)
{
    ensureShapes();
    std::vector<double> X;
    double score = 0.0;
    d_.AltSolveResult[at(k)] = solve(pair, k, variableReturns, X, score);
    // The row grows to reach Run: storing run 2 in an empty row gives 0, 0, score. AltSolveResult
    // has one place per alternative and keeps the latest run's code.
    auto& runs = RunScores[at(k)];
    if (runs.size() <= at(Run))
        runs.resize(at(Run) + 1, 0.0);
    runs[at(Run)] = score;
}

// Lays out the pair columns again on each call, so it follows changes in PairAggValues;
// RunPairPrograms does this once for its whole loop.
void DeaEngine::solveAgg(int k, int Run, bool variableReturns)
{
    solvePair(pairTables(), k, Run, variableReturns);
}

void DeaEngine::RunPairPrograms(int Run)
{
    d_.RTSType = RTSTypeOf(d_.DocResults.ResultModel);
    ensureShapes();
    // The aggregated pair does not change during a run: its columns are laid out once.
    const ProgramTables pair = pairTables();
    std::vector<int> evaluated;
    // Alternatives beyond the end of PairAggValues are not solved, and they stay out of the
    // failure report.
    for (int k = 0; k < d_.AltNum() && at(k) < PairAggValues.size(); ++k) {
        view_.SendMasseges(statusText(k));
        {
            // The block ends the busy scope before Progress is called.
            BusyScope busy(view_);
            solvePair(pair, k, Run, d_.RTSType == ReturnsToScale::Variable);
        }
        evaluated.push_back(k);
        view_.Progress(k + 1);
    }
    reportFailures(evaluated);
}

void DeaEngine::SolveCCR_Agg(int k, int Run)
{
    solveAgg(k, Run, false);
}

void DeaEngine::SolveBCC_Agg(int k, int Run)
{
    solveAgg(k, Run, true);
}

void DeaEngine::AggregateWorkingValues(const std::vector<std::vector<double>>& WorkingValues)
{
    CalAggValues(d_, WorkingValues);
    // Without the reset the next solve would still use columns laid out from the previous
    // aggregates.
    tables_.reset();
}

// --- runs -------------------------------------------------------------------------------------------

QString DeaEngine::statusText(int k) const
{
    const QString name = platform::Trim(d_.DocAlternatives.AltName[at(k)]);
    const QString model = options_.capitalFocusedUnderCRS && d_.RTSType == ReturnsToScale::Constant
                              ? QStringLiteral("Value-Focused")
                              : QStringLiteral("Value-focused");
    return QStringLiteral("Operating the ") + model
        + QStringLiteral(" DEA model for evaluating the alternative: ") + name + QStringLiteral(" ...");
}

void DeaEngine::reportFailures(const std::vector<int>& evaluated)
{
    QStringList failed;
    // Checks just the alternatives of this run, since other places in AltSolveResult may hold
    // codes from earlier ones.
    for (const int k : evaluated)
        if (d_.AltSolveResult[at(k)] != simplo::Optimal)
            failed << platform::Trim(d_.DocAlternatives.AltName[at(k)]);
    if (!failed.isEmpty())
        view_.SendMasseges(dea::NoOptimumText(failed));
}

// Returns an empty text when the run went through, otherwise the reason it was refused. Programs
// without an optimum do not count as a refusal; they are reported through the view.
QString DeaEngine::RunValueFocusedDEA()
{
    BusyScope busy(view_);
    // Set before the loop because statusText and the choice of program both read it.
    d_.RTSType = RTSTypeOf(d_.DocResults.ResultModel);
    if (QString refusal = CheckDeaModel(d_); !refusal.isEmpty())
        return refusal;
    // "Evaluate again" before any change finds no tables yet: prepare them on the current region.
    if (!d_.PreparedRegion) {
        if (!CalVPRVertices(d_))
            return dea::UnusableRegionsText;
        CalAggValues(d_);
    }
    // Dropped so that the first solve lays out the current AggValueTable; the later ones reuse
    // those columns.
    tables_.reset();
    std::vector<int> evaluated;
    for (int k = 0; k < d_.AltNum(); ++k) {
        view_.SendMasseges(statusText(k));
        if (d_.RTSType == ReturnsToScale::Variable)
            SolveBCC_VF(k);
        else
            SolveCCR_VF(k);
        evaluated.push_back(k);
        view_.Progress(k + 1);
    }
    tables_.reset();
    if (options_.store == EngineOptions::Store::AltPriorityVal) {
        d_.Evaluated = true;
        // Records the region the tables were prepared on, which is what the scores belong to.
        // ExportResults compares against it to see whether they are out of date.
        d_.EfficienciesRegion = *d_.PreparedRegion;
    }
    reportFailures(evaluated);
    return {};
}

// Solves a single alternative on the tables as they stand, without preparing them. Evaluated and
// EfficienciesRegion stay unchanged, as one new score does not renew the whole set.
QString DeaEngine::RunValueFocusedDEA(int k)
{
    BusyScope busy(view_);
    d_.RTSType = RTSTypeOf(d_.DocResults.ResultModel);
    // An index out of range, or a table not filled for the current alternatives, ends the call
    // with the same empty text as a success.
    if (k < 0 || k >= d_.AltNum() || d_.AggValueTable.size() != at(d_.AltNum()))
        return {};
    tables_.reset();
    view_.SendMasseges(statusText(k));
    if (d_.RTSType == ReturnsToScale::Variable)
        SolveBCC_VF(k);
    else
        SolveCCR_VF(k);
    tables_.reset();
    reportFailures({k});
    return {};
}

// --- export -----------------------------------------------------------------------------------------

ExportArrays DeaEngine::ExportResults()
{
    // The vertices and aggregates are recalculated here because RunValueFocusedDEA prepares them
    // only when PreparedRegion is unset, not when the region has changed. If CheckDeaModel
    // refuses, the export goes on with the stored scores.
    if (d_.ValuePrefRegion != d_.EfficienciesRegion && CheckDeaModel(d_).isEmpty()) {
        CalVPRVertices(d_);
        CalAggValues(d_);
        RunValueFocusedDEA();
    }
    const int altNum = d_.AltNum();
    const int attNum = d_.AttNum();
    ExportArrays out{VariantArray(0, attNum - 1), VariantArray(0, attNum - 1), VariantArray(0, attNum - 1),
                     VariantArray(0, altNum - 1), VariantArray(0, altNum - 1)};
    for (int j = 0; j < attNum && at(j) < d_.ValuePrefRegion.size(); ++j) {
        const ValuePrefRegion& e = d_.ValuePrefRegion[at(j)];
        out.FinalWeights(j) = Variant(e.Value);
        out.FinalWeightsU(j) = Variant(e.Upper);
        out.FinalWeightsL(j) = Variant(e.Lower);
    }
    // Stays empty when nothing has been evaluated, and the stored AltPriOrder is then exported
    // below.
    std::vector<std::optional<int>> order;
    if (d_.Evaluated) {
        std::vector<double> scores;
        for (int k = 0; k < altNum; ++k)
            scores.push_back(platform::CDbl(d_.DocResults.AltPriorityVal[at(k)]));
        order = dea::RankAlternatives(d_.RTSType == ReturnsToScale::Constant ? dea::PriorityKind::Efficiency
                                                                             : dea::PriorityKind::EfficiencyAndScale,
                                      scores, d_.AltU0);
    }
    for (int k = 0; k < altNum; ++k) {
        out.AltPriorityVal(k) = d_.DocResults.AltPriorityVal[at(k)];
        // A fresh rank wins over the stored one, which also fills in where the ranking gave none.
        // The cast limits ranks to 32767.
        out.AltPriOrder(k) = at(k) < order.size() && order[at(k)]
                                 ? Variant(static_cast<std::int16_t>(*order[at(k)]))
                                 : d_.DocResults.AltPriOrder[at(k)];
    }
    return out;
}

} // namespace snddea
