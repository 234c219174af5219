#include "DeaEngine.h"

#include "ModelPreparation.h"

#include <analysis/dea/DeaModelRules.h>
#include <analysis/dea/DeaProgram.h>
#include <analysis/dea/ImpliedWeights.h>
#include <analysis/dea/Ranks.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>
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

int RTSTypeOf(const QString& ResultModel)
{
    return ResultModel.right(4) == QStringLiteral("CRTS") ? 0 : 1;
}

DeaEngine::DeaEngine(mdMain& data, EngineView& view, std::shared_ptr<clsSimplo> solver, EngineOptions options)
    : mSimplo(std::move(solver)), d_(data), view_(view), options_(options)
{
}

// --- tables and programs ----------------------------------------------------------------------------

const DeaEngine::ProgramTables& DeaEngine::tables()
{
    if (!tables_) {
        tables_.emplace();
        for (const auto& row : d_.AggValueTable) {
            std::vector<double> benefit;
            std::vector<double> cost;
            for (int c = 0; c < d_.nVB + d_.nVC; ++c)
                (c < d_.nVB ? benefit : cost).push_back(row[at(c)].toDouble());
            tables_->benefit.push_back(std::move(benefit));
            tables_->cost.push_back(std::move(cost));
        }
    }
    return *tables_;
}

int DeaEngine::solve(const ProgramTables& t, int k, bool variableReturns, std::vector<double>& X, double& score)
{
    // The solver rewrites the arrays it is given, so every program is laid out afresh.
    simplo::DeaProgram program = simplo::BuildDeaProgram(t.benefit, t.cost, k, variableReturns);
    Variant ObjVal(0.0);
    X.assign(at(program.NRealVar), 0.0);
    int result = simplo::Refused;
    if (mSimplo) {
        const common::SolverSettings& settings = d_.DocStatus.SimplexSettings;
        mSimplo->SimploSettings(settings.IterationTimes, settings.ZeroApproxVal);
        result = mSimplo->Simplo_SimplexMethodInput(program.NRealVar, program.NConstraints, program.MatrixA,
                                                    program.VectorB, program.ConstraintSigns, program.VectorC,
                                                    ObjVal, X);
    }
    if (X.size() < at(program.NRealVar))
        X.resize(at(program.NRealVar), 0.0);
    if (result != simplo::Optimal) {
        // Whatever the solver left is no measured efficiency.
        std::fill(X.begin(), X.end(), 0.0);
        score = 0.0;
        return result;
    }
    // -0 is stored as +0.
    score = 0.0 - ObjVal.numberOrZero();
    return result;
}

void DeaEngine::ensureShapes()
{
    const auto altNum = at(d_.AltNum());
    const auto attNum = at(d_.AttNum());
    if (d_.ImpliedAttWeights.size() != altNum || (altNum > 0 && d_.ImpliedAttWeights.front().size() != attNum))
        d_.ImpliedAttWeights.assign(altNum, std::vector<double>(attNum, 0.0));
    if (d_.AltU0.size() != altNum)
        d_.AltU0.assign(altNum, 0.0);
    if (d_.AltSolveResult.size() != altNum)
        d_.AltSolveResult.assign(altNum, simplo::Optimal);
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
    const auto u0 = at(d_.nVB + d_.nVC);
    d_.AltU0[at(k)] = variableReturns ? X[u0] - X[u0 + 1] : 0.0;

    if (options_.store == EngineOptions::Store::AltPriorityVal)
        d_.DocResults.AltPriorityVal[at(k)] = Variant(score);
    else
        OverallValues[at(k)] = score;

    if (!options_.keepImpliedWeights)
        return;
    // Each group's weights as shares of the group; a group without positive weights keeps its zeros.
    auto& row = d_.ImpliedAttWeights[at(k)];
    std::fill(row.begin(), row.end(), 0.0);
    auto benefit = dea::ImpliedWeights(d_.BVertices, X, 0);
    auto cost = dea::ImpliedWeights(d_.CVertices, X, at(d_.nVB));
    dea::NormaliseShares(benefit);
    dea::NormaliseShares(cost);
    std::copy(benefit.begin(), benefit.end(), row.begin());
    std::copy(cost.begin(), cost.end(), row.begin() + d_.nB);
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
    for (const auto& aggregates : PairAggValues) {
        pair.benefit.push_back({aggregates[0].toDouble()});
        pair.cost.push_back({aggregates[1].toDouble()});
    }
    return pair;
}

void DeaEngine::solvePair(const ProgramTables& pair, int k, int Run, bool variableReturns)
{
    ensureShapes();
    std::vector<double> X;
    double score = 0.0;
    d_.AltSolveResult[at(k)] = solve(pair, k, variableReturns, X, score);
    auto& runs = RunScores[at(k)];
    if (runs.size() <= at(Run))
        runs.resize(at(Run) + 1, 0.0);
    runs[at(Run)] = score;
}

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
    for (int k = 0; k < d_.AltNum() && at(k) < PairAggValues.size(); ++k) {
        view_.SendMasseges(statusText(k));
        {
            BusyScope busy(view_);
            solvePair(pair, k, Run, d_.RTSType == 1);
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
    tables_.reset();
}

// --- runs -------------------------------------------------------------------------------------------

QString DeaEngine::statusText(int k) const
{
    const QString name = platform::Trim(d_.DocAlternatives.AltName[at(k)]);
    const QString model = options_.capitalFocusedUnderCRS && d_.RTSType == 0 ? QStringLiteral("Value-Focused")
                                                                              : QStringLiteral("Value-focused");
    return QStringLiteral("Operating the ") + model
        + QStringLiteral(" DEA model for evaluating the alternative: ") + name + QStringLiteral(" ...");
}

void DeaEngine::reportFailures(const std::vector<int>& evaluated)
{
    QStringList failed;
    for (const int k : evaluated)
        if (d_.AltSolveResult[at(k)] != simplo::Optimal)
            failed << platform::Trim(d_.DocAlternatives.AltName[at(k)]);
    if (!failed.isEmpty())
        view_.SendMasseges(dea::NoOptimumText(failed));
}

QString DeaEngine::RunValueFocusedDEA()
{
    BusyScope busy(view_);
    d_.RTSType = RTSTypeOf(d_.DocResults.ResultModel);
    if (QString refusal = CheckDeaModel(d_); !refusal.isEmpty())
        return refusal;
    // "Evaluate again" before any change finds no tables yet: prepare them on the current region.
    if (!d_.PreparedRegion) {
        if (!CalVPRVertices(d_))
            return dea::UnusableRegionsText;
        CalAggValues(d_);
    }
    tables_.reset();
    std::vector<int> evaluated;
    for (int k = 0; k < d_.AltNum(); ++k) {
        view_.SendMasseges(statusText(k));
        if (d_.RTSType == 1)
            SolveBCC_VF(k);
        else
            SolveCCR_VF(k);
        evaluated.push_back(k);
        view_.Progress(k + 1);
    }
    tables_.reset();
    if (options_.store == EngineOptions::Store::AltPriorityVal) {
        d_.Evaluated = true;
        d_.EfficienciesRegion = *d_.PreparedRegion;
    }
    reportFailures(evaluated);
    return {};
}

QString DeaEngine::RunValueFocusedDEA(int k)
{
    BusyScope busy(view_);
    d_.RTSType = RTSTypeOf(d_.DocResults.ResultModel);
    if (k < 0 || k >= d_.AltNum() || d_.AggValueTable.size() != at(d_.AltNum()))
        return {};
    tables_.reset();
    view_.SendMasseges(statusText(k));
    if (d_.RTSType == 1)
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
    std::vector<std::optional<int>> order;
    if (d_.Evaluated) {
        std::vector<double> scores;
        for (int k = 0; k < altNum; ++k)
            scores.push_back(platform::CDbl(d_.DocResults.AltPriorityVal[at(k)]));
        order = dea::RankAlternatives(d_.RTSType == 0 ? dea::PriorityKind::Efficiency
                                                           : dea::PriorityKind::EfficiencyAndScale,
                                      scores, d_.AltU0);
    }
    for (int k = 0; k < altNum; ++k) {
        out.AltPriorityVal(k) = d_.DocResults.AltPriorityVal[at(k)];
        out.AltPriOrder(k) = at(k) < order.size() && order[at(k)]
                                 ? Variant(static_cast<std::int16_t>(*order[at(k)]))
                                 : d_.DocResults.AltPriOrder[at(k)];
    }
    return out;
}

} // namespace snddea
