/*
 * Evaluates alternatives by data envelopment analysis over the corners of the value preference
 * regions, and tests how their efficiency holds up from one pair of corners to the next.
 * Attributes are split into benefit and cost groups, intervals become corner tables, and the
 * tables turn attribute values into aggregated values, from which the linear programs are laid
 * out. Solutions go to the shared state and the decision's results, and to the page through the
 * view. Groups and intervals must be in place before corners are built, and after an interval
 * changes the corners must be built again. Version counters tell whether the aggregated values
 * still belong to the current corners.
 */
#include "DeaPageCore.h"

#include <analysis/dea/Aggregation.h>
#include <analysis/dea/ImpliedWeights.h>
#include <analysis/dea/Ranks.h>
#include <decision/CountBenefitAtts.h>
#include <decision/StripTrailingPoint.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>
#include <solver/DeaProgramSolver.h>
#include <solver/SimploResult.h>

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <span>

namespace prilvane {

using platform::Variant;

namespace {

// Built from the raw scaled integer, so comparisons with it are exact.
constexpr Currency CurrencyOne = Currency::fromRaw(Currency::Scale);

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// Compared as a four-decimal figure instead of a double: 1.00001 counts as one, 0.9998 does not.
bool IsOne(double score)
{
    return Currency::fromDouble(score) == CurrencyOne;
}

// The comparison with 0 is exact. A run under constant returns sets every u0 to 0 and does not
// write it again, so its alternatives read "Constant".
QString ReturnsToScaleWord(double u0)
{
    if (u0 == 0.0)
        return QStringLiteral("Constant");
    return u0 < 0.0 ? QStringLiteral("Increasing") : QStringLiteral("Decreasing");
}

// A four-decimal figure times the value scale, still exact.
Variant Scaled(Currency value, int MaxVal)
{
    // Multiplying the raw integer avoids a detour through double: 0.8333 times 100 is exactly
    // 83.33.
    return Variant(Currency::fromRaw(value.raw() * MaxVal));
}

QString Trimmed(const Variant& value)
{
    return common::TrimDecimalPoint(platform::CStr(value), QStringLiteral("0.###"));
}

} // namespace

// The parameter has been moved from by the time run_ is built, so run_ takes the solver from
// mSimplo_. That requires mSimplo_ to be declared before run_ in the class.
DeaPageCore::DeaPageCore(DeaDecisionData data, DeaPageView& view, std::shared_ptr<clsSimplo> solver)
    : data_(data), view_(view), mSimplo_(std::move(solver)), run_(simplo::SolveWith(mSimplo_))
{
}

// --- intervals --------------------------------------------------------------------------------------

void DeaPageCore::LoadVPRIntervals()
{
    // Each interval is lower bound, working weight, upper bound, in that order. A source other
    // than 0 or 1 leaves the default regions. The corner tables are not touched here, so
    // CalVPRVertices has to follow before new intervals take effect.
    auto& intervals = state_.VPRIntervals;
    intervals.assign(at(AttNum()), ValuePrefRegion{});
    for (int j = 0; j < AttNum(); ++j) {
        if (state_.VPRSource == 0) {
            intervals[at(j)] = {static_cast<float>(data_.DocWeights.WeightsL[at(j)]),
                                static_cast<float>(data_.DocWeights.Weights[at(j)]),
                                static_cast<float>(data_.DocWeights.WeightsH[at(j)])};
        } else if (state_.VPRSource == 1) {
            intervals[at(j)] = {platform::CSng(data_.DocResults.FinalWeightsL[at(j)]),
                                platform::CSng(data_.DocResults.FinalWeights[at(j)]),
                                platform::CSng(data_.DocResults.FinalWeightsU[at(j)])};
        }
    }
}

// --- groups -----------------------------------------------------------------------------------------

void DeaPageCore::BuildAttGroups()
{
    // The lists hold attribute numbers by position in their group, with one spare element at the
    // end. Their sizes come from CountBenefitAtts while the loop sorts by IsBenefitAtt, so both
    // must agree on what a benefit attribute is.
    const int attNum = AttNum();
    state_.NumB = common::CountBenefitAtts(data_.DocAttributes, attNum);
    state_.NumC = attNum - state_.NumB;
    state_.BAttIdx.assign(at(state_.NumB) + 1, 0);
    state_.CAttIdx.assign(at(state_.NumC) + 1, 0);
    // Position 0 stays when the stored reference is no number or names no attribute of the group;
    // the group's first attribute then serves as reference.
    state_.BRefPos = 0;
    state_.CRefPos = 0;
    // The reference attributes are Variants; they match an attribute by numeric value.
    const auto bRef = platform::tryCDbl(data_.DocWeights.BRefAttID);
    const auto cRef = platform::tryCDbl(data_.DocWeights.CRefAttID);
    int b = 0;
    int c = 0;
    for (int j = 0; j < attNum; ++j) {
        if (!common::IsBenefitAtt(data_.DocAttributes.AttProperty[at(j)])) {
            // The reference is kept as a position within the group, not as an attribute number:
            // with benefit attributes 0 to 7 and cost attributes from 8 on, cost reference 10
            // gives CRefPos 2.
            state_.CAttIdx[at(c)] = j;
            if (cRef && *cRef == j)
                state_.CRefPos = c;
            ++c;
        } else {
            state_.BAttIdx[at(b)] = j;
            if (bRef && *bRef == j)
                state_.BRefPos = b;
            ++b;
        }
    }
    CalAttImportanceRank();
}

void DeaPageCore::CalAttImportanceRank()
{
    state_.AttImportanceRank.assign(at(AttNum()), 0);
    const auto& weights = data_.DocWeights.Weights;
    // Each group is ranked by itself, and first() cuts off the spare element, whose 0 would
    // otherwise pass for attribute 0.
    dea::RankGroup(weights, std::span(state_.BAttIdx).first(at(state_.NumB)), state_.AttImportanceRank);
    dea::RankGroup(weights, std::span(state_.CAttIdx).first(at(state_.NumC)), state_.AttImportanceRank);
}

// Returns the text of the first refusal, or an empty text when the model can be solved. The
// interval count is checked before groupRegions, which indexes the intervals by attribute number.
QString DeaPageCore::CheckDeaModel() const
{
    if (QString refusal = dea::CheckGroupSizes(state_.NumB, state_.NumC); !refusal.isEmpty())
        return refusal;
    if (state_.VPRIntervals.size() < at(AttNum()))
        return DeaUnusableRegionsText;
    if (QString refusal =
            dea::CheckDeaModel(groupRegions(state_.BAttIdx, state_.NumB), groupRegions(state_.CAttIdx, state_.NumC));
        !refusal.isEmpty())
        return refusal;
    return dea::CheckDeaValues(data_.DocValues, AltNum(), AttNum(), MaxVal());
}

QString DeaPageCore::CheckRobustnessPairs() const
{
    // Multiplied in 64 bits so that large corner counts cannot overflow before the comparison. 128
    // by 128 corners give 16,384 pairs and pass; 256 by 128 give 32,768, one more than the message
    // allows.
    const std::int64_t nPairs = std::int64_t{state_.NBVert} * state_.NCVert;
    if (nPairs <= MaxRobustnessPairs)
        return {};
    return QStringLiteral("The robustness test would solve %1 linear programs for each alternative; at most 32767 "
                          "are possible. Narrow down the value preference regions first.")
        .arg(nPairs);
}

// Regions come out in group order, the same order groupValues uses for its columns, so a corner's
// weights meet the values of their own attributes.
std::vector<ValuePrefRegion> DeaPageCore::groupRegions(const std::vector<int>& attIdx, int count) const
{
    std::vector<ValuePrefRegion> regions;
    for (int k = 0; k < count; ++k)
        regions.push_back(state_.VPRIntervals[at(attIdx[at(k)])]);
    return regions;
}

std::vector<std::vector<double>> DeaPageCore::groupValues(const std::vector<int>& attIdx, int count) const
{
    std::vector<std::vector<double>> values(at(AltNum()), std::vector<double>(at(count)));
    for (int i = 0; i < AltNum(); ++i)
        for (int k = 0; k < count; ++k)
            values[at(i)][at(k)] = data_.DocValues.AttVData(i, attIdx[at(k)]);
    return values;
}

// --- corners and aggregated values ------------------------------------------------------------------

bool DeaPageCore::CalVPRVertices()
{
    if (!CheckDeaModel().isEmpty())
        return false;
    // Both tables are built before either is stored, so a failure leaves the former corners,
    // counts and version together as they were.
    auto benefit = dea::GroupCorners(groupRegions(state_.BAttIdx, state_.NumB));
    auto cost = dea::GroupCorners(groupRegions(state_.CAttIdx, state_.NumC));
    if (!benefit || !cost)
        return false;
    state_.BVertexTable = std::move(*benefit);
    state_.CVertexTable = std::move(*cost);
    state_.NBVert = state_.BVertexTable.count();
    state_.NCVert = state_.CVertexTable.count();
    // Marks the aggregated values as out of date until CalAggValues runs for these corners.
    ++cornerTablesVersion_;
    return true;
}

void DeaPageCore::CalAggValues()
{
    const auto benefit = dea::AggregateGroup(state_.BVertexTable, groupValues(state_.BAttIdx, state_.NumB));
    const auto cost = dea::AggregateGroup(state_.CVertexTable, groupValues(state_.CAttIdx, state_.NumC));
    state_.AggValues.assign(at(AltNum()), {});
    for (int i = 0; i < AltNum(); ++i) {
        auto& row = state_.AggValues[at(i)];
        // A row holds the benefit corners first and the cost corners after them, so cost corner q
        // is in column NBVert + q: with 4 benefit corners, cost corner 1 is column 5.
        row = benefit[at(i)];
        row.insert(row.end(), cost[at(i)].begin(), cost[at(i)].end());
    }
    // Records which corners these values belong to, and drops the program tables laid out from the
    // former values; the next solve lays them out again.
    aggValuesVersion_ = cornerTablesVersion_;
    programTables_.reset();
}

void DeaPageCore::CalAggValuesForPair(int P, int Q)
{
    const auto alternatives = at(AltNum());
    // Allocated again only when the number of alternatives changes, since this runs once for every
    // pair of a robustness test.
    if (state_.PairAggValues.size() != alternatives)
        state_.PairAggValues.assign(alternatives, {});
    // The aggregated values of the corner tables hold every pair's: a pair reads its two columns.
    if (aggValuesVersion_ == cornerTablesVersion_ && state_.AggValues.size() == alternatives) {
        for (std::size_t i = 0; i < alternatives; ++i) {
            state_.PairAggValues[i][0] = state_.AggValues[i][at(P)];
            state_.PairAggValues[i][1] = state_.AggValues[i][at(state_.NBVert + Q)];
        }
        return;
    }
    // Without current aggregated values the pair is computed directly from the corner tables,
    // which gives a caller outside a run its values without building every column.
    const auto benefit = groupValues(state_.BAttIdx, state_.NumB);
    const auto cost = groupValues(state_.CAttIdx, state_.NumC);
    for (std::size_t i = 0; i < alternatives; ++i) {
        state_.PairAggValues[i][0] = dea::AggregatedValue(state_.BVertexTable, P, benefit[i]);
        state_.PairAggValues[i][1] = dea::AggregatedValue(state_.CVertexTable, Q, cost[i]);
    }
}

void DeaPageCore::ensureCurrentAggregates()
{
    // Version 0 means that no corner tables have been built yet. Later interval changes are not
    // noticed here, as the version moves only in CalVPRVertices.
    if (cornerTablesVersion_ == 0)
        CalVPRVertices();
    if (aggValuesVersion_ != cornerTablesVersion_ || state_.AggValues.size() != at(AltNum()))
        CalAggValues();
}

// --- programs ---------------------------------------------------------------------------------------

int DeaPageCore::solveProgram(const ProgramTables& tables, int Alt, bool variableReturns, double& ObjVal,
                              std::vector<double>& X)
{
    // The objective value comes back as the negative of the efficiency score, which is why the
    // callers store 0 - ObjVal.
    return run_.Solve(tables, Alt, variableReturns, data_.DocStatus.SimplexSettings, ObjVal, X);
}

const DeaPageCore::ProgramTables& DeaPageCore::programTables()
{
    // Laid out on first use and then shared by the alternatives of a run, which differ only in the
    // Alt passed to the solver.
    if (!programTables_)
        programTables_ = dea::ProgramTablesOf(state_.AggValues, state_.NBVert, state_.NCVert);
    return *programTables_;
}

void DeaPageCore::ensureRunState()
{
    ensureResultShapes();
    // Multiplier rows are per corner, so solutions collected for another number of corners cannot
    // be kept. When the sizes agree, the collected solutions stay and a single solve adds to them.
    if (state_.EffBMultipliers.size() != at(state_.NBVert) || state_.EffCMultipliers.size() != at(state_.NCVert)) {
        state_.EffSolCount = 0;
        state_.EffBMultipliers.assign(at(state_.NBVert), std::vector<float>(2, 0.0f));
        state_.EffCMultipliers.assign(at(state_.NCVert), std::vector<float>(2, 0.0f));
    }
}

void DeaPageCore::solveVF(int Alt, DeaRunMode Mode, bool variableReturns)
{
    // A solve outside a run finds the run's state sized as the run would size it.
    ensureRunState();
    const ProgramTables& tables = programTables();
    double ObjVal = 0.0;
    std::vector<double> X;
    // The result and u0 are stored before the display step, because both display methods read
    // AltU0 for the figures they write. In X the multipliers of the benefit and cost corners come
    // first, and u0 is derived from what follows them.
    state_.AltSolveResult[at(Alt)] = solveProgram(tables, Alt, variableReturns, ObjVal, X);
    if (variableReturns)
        state_.AltU0[at(Alt)] = dea::U0Of(X, state_.NBVert + state_.NCVert);
    if (Mode == DeaRunMode::Evaluation)
        ShowSolutionResults(Alt, ObjVal, X);
    else
        ShowNewVPRSolution(Alt, ObjVal, X);
    // Runs in both modes, so the implied weights and the exported AttW follow the latest solve
    // even where no weight rows are written to the page.
    storeImpliedWeights(Alt, X);
}

void DeaPageCore::SolveCCR_VF(int Alt, DeaRunMode Mode)
{
    solveVF(Alt, Mode, false);
}

void DeaPageCore::SolveBCC_VF(int Alt, DeaRunMode Mode)
{
    solveVF(Alt, Mode, true);
}

// Expects CalAggValuesForPair to have filled PairAggValues for pair k; k itself only says where
// the score is stored. The tables and the solution vector are members so that their storage serves
// the next pair as well.
void DeaPageCore::solvePair(int Alt, int k, bool variableReturns)
{
    // One benefit and one cost column per pair, in tables kept from the last pair.
    dea::LayOutPairTables(pairTables_, state_.PairAggValues);
    double ObjVal = 0.0;
    std::vector<double>& X = pairSolution_;
    // A pair without optimum is counted and the loop goes on; the test reports the total at its
    // end.
    if (solveProgram(pairTables_, Alt, variableReturns, ObjVal, X) != simplo::Optimal)
        ++state_.FailedPairs;
    // The robustness test sizes the array beforehand; this covers a pair solved by itself.
    if (!state_.RobustEffScores.contains(k))
        state_.RobustEffScores.redim(0, std::max(k, state_.NBVert * state_.NCVert - 1));
    state_.RobustEffScores(k) = Variant(0.0 - ObjVal);
}

void DeaPageCore::SolveCCR_Agg(int Alt, int k)
{
    solvePair(Alt, k, false);
}

void DeaPageCore::SolveBCC_Agg(int Alt, int k)
{
    solvePair(Alt, k, true);
}

// --- solutions --------------------------------------------------------------------------------------

void DeaPageCore::ShowSolutionResults(int Alt, double ObjVal, const std::vector<double>& X)
{
    // Writes the alternative's results to all three grids. The relative weights are kept for one
    // alternative at a time and are overwritten by the next.
    ensureRunState();
    state_.AltRelWeights.assign(at(AttNum()), Currency{});
    const double score = 0.0 - ObjVal;
    data_.DocResults.AltPriorityVal[at(Alt)] = Variant(score);

    // Each group's working weights relative to its reference attribute, in four decimals.
    const auto relativeGroup = [&](const dea::VertexTable& table, std::size_t firstColumn, int first, int refPos) {
        const auto weights = dea::ImpliedWeights(table, X, firstColumn);
        // The first argument positions differ by purpose: firstColumn is where the group's
        // multipliers start in X, while first is where its attributes start in AltRelWeights.
        for (std::size_t k = 0; k < weights.size(); ++k)
            state_.AltRelWeights[at(first) + k] = Currency::fromDouble(weights[k]);
        // Copied, not referenced: the loop below also divides the reference weight by itself, and
        // a reference to it would change the divisor for the attributes after it. Weights 0.2 and
        // 0.5 with the first as reference become 1 and 2.5.
        const Currency reference = state_.AltRelWeights[at(first + refPos)];
        // A zero reference weight cannot be divided by, so the group keeps its undivided weights.
        if (reference.raw() == 0)
            return;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            Currency& w = state_.AltRelWeights[at(first) + k];
            w = Currency::fromDouble(w.toDouble() / reference.toDouble());
        }
    };
    relativeGroup(state_.BVertexTable, 0, 0, state_.BRefPos);
    relativeGroup(state_.CVertexTable, at(state_.NBVert), state_.NumB, state_.CRefPos);

    const double u0 = state_.AltU0[at(Alt)];
    WriteEffCells(DeaGrid::gridPriInfo, Alt, score, u0);
    WriteEffCells(DeaGrid::gridNewAltVPRsPri, Alt, score, u0);
    WriteEffCells(DeaGrid::gridNewAltRobstPri, Alt, score, u0);
    WriteWeightRows(Alt, state_.AltRelWeights);
    storeSolution(ObjVal, X);
}

void DeaPageCore::ShowNewVPRSolution(int Alt, double ObjVal, const std::vector<double>& X)
{
    // Starts at column 5, so the original evaluation in columns 1 to 4 stays beside the new one
    // for comparison. The weight rows are left alone as well.
    ensureRunState();
    const double score = 0.0 - ObjVal;
    data_.DocResults.AltPriorityVal[at(Alt)] = Variant(score);
    storeSolution(ObjVal, X);
    writeEffCellsAt(DeaGrid::gridNewAltVPRsPri, Alt, score, state_.AltU0[at(Alt)], 5);
}

void DeaPageCore::WriteEffCells(DeaGrid grid, int Alt, double score, double u0)
{
    writeEffCellsAt(grid, Alt, score, u0, 1);
}

void DeaPageCore::writeEffCellsAt(DeaGrid grid, int Alt, double score, double u0, int firstCol)
{
    // Alternative 0 is in grid row 2. The percent pattern multiplies by 100, so a score of 0.8333
    // reads 83.33%.
    view_.SetCellText(grid, Alt + 2, firstCol, platform::Format(Variant(score), QStringLiteral("0.00%")));
    view_.SetCellText(grid, Alt + 2, firstCol + 1, platform::Format(Variant(u0), QStringLiteral("0.00000")));
    view_.SetCellText(grid, Alt + 2, firstCol + 2, ReturnsToScaleWord(u0));
}

void DeaPageCore::WriteWeightRows(int Alt, const std::vector<Currency>& W)
{
    const auto writeGroup = [&](DeaGrid grid, int first, int count) {
        // Shares are taken within each group: relative weights 1 and 2.5 sum to 3.5 and show as
        // 0.2857 and 0.7143. A sum of 0 or less has no shares and gets the error text in each
        // cell.
        Currency sum;
        for (int k = 0; k < count; ++k)
            sum += W[at(first + k)];
        for (int k = 0; k < count; ++k) {
            const QString text =
                sum.raw() > 0
                    ? platform::CStr(Variant(Currency::fromDouble(W[at(first + k)].toDouble() / sum.toDouble())))
                    : QStringLiteral("#DIV/0!");
            view_.SetCellText(grid, Alt + 2, k + 1, text);
        }
    };
    writeGroup(DeaGrid::gridWeightsB, 0, state_.NumB);
    writeGroup(DeaGrid::gridWeightsC, state_.NumB, state_.NumC);
}

// The objective is the negated score, hence the comparison with minus one.
void DeaPageCore::storeSolution(double ObjVal, const std::vector<double>& X)
{
    // Solutions of efficient alternatives (score 1 in four decimals) feed the region editor.
    if (Currency::fromDouble(ObjVal) != Currency::fromRaw(-Currency::Scale))
        return;
    // EffSolCount is the next free column. Each row is kept one column longer than the solutions
    // stored, so this write stays in range: rows start with 2 columns and have 3 after the second
    // solution.
    for (int p = 0; p < state_.NBVert; ++p)
        state_.EffBMultipliers[at(p)][at(state_.EffSolCount)] = static_cast<float>(X[at(p)]);
    for (int q = 0; q < state_.NCVert; ++q)
        state_.EffCMultipliers[at(q)][at(state_.EffSolCount)] = static_cast<float>(X[at(state_.NBVert + q)]);
    ++state_.EffSolCount;
    for (auto& row : state_.EffBMultipliers)
        row.resize(at(state_.EffSolCount) + 1, 0.0f);
    for (auto& row : state_.EffCMultipliers)
        row.resize(at(state_.EffSolCount) + 1, 0.0f);
}

void DeaPageCore::storeImpliedWeights(int Alt, const std::vector<double>& X)
{
    // Columns follow the groups, benefit attributes first and cost attributes from NumB on, not
    // the attribute numbers. AttW uses the same order.
    auto& row = state_.AltAttWeights[at(Alt)];
    const dea::SharedGroups shared =
        dea::ImpliedShares(state_.BVertexTable, state_.CVertexTable, X, at(state_.NBVert), row, at(state_.NumB));
    // A group without positive weights (no optimum, or every multiplier 0) exports 0, never the weights
    // of an earlier run.
    const auto exportGroup = [&](int first, int count, bool normalised) {
        for (int k = 0; k < count; ++k)
            state_.AttW(Alt, first + k) = Variant(normalised ? row[at(first + k)] : 0.0);
    };
    exportGroup(0, state_.NumB, shared.benefit);
    exportGroup(state_.NumB, state_.NumC, shared.cost);
}

// --- runs -------------------------------------------------------------------------------------------

void DeaPageCore::ensureResultShapes()
{
    const int altNum = AltNum();
    const int attNum = AttNum();
    // Resized only on a mismatch, so a solve of one alternative leaves the weights of the others
    // in place.
    dea::EnsureRunShapes(state_.AltAttWeights, state_.AltU0, state_.AltSolveResult, altNum, attNum, simplo::Optimal);
    if (state_.AttW.dims() != 2 || state_.AttW.count(1) != altNum || state_.AttW.count(2) != attNum)
        state_.AttW.redim(0, altNum - 1, 0, attNum - 1);
}

// Solves each alternative in turn and ranks them all afterwards. A returned text means that
// nothing was solved; an alternative without optimum does not stop the run and is named in a
// message instead.
QString DeaPageCore::RunValueFocusedDEA(DeaRunMode Mode)
{
    DeaBusyScope busy(view_);
    if (QString refusal = CheckDeaModel(); !refusal.isEmpty())
        return refusal;
    ensureCurrentAggregates();
    ensureResultShapes();

    // Cleared even when the sizes already fit, which ensureRunState would not do; otherwise the
    // efficient solutions of an earlier run would be mixed with those of this one.
    state_.EffSolCount = 0;
    state_.EffBMultipliers.assign(at(state_.NBVert), std::vector<float>(2, 0.0f));
    state_.EffCMultipliers.assign(at(state_.NCVert), std::vector<float>(2, 0.0f));
    // Under constant returns nothing writes u0 later, so without this the values of an earlier run
    // under variable returns would still be shown.
    state_.AltU0.assign(at(AltNum()), 0.0);
    state_.AltSolveResult.assign(at(AltNum()), simplo::Optimal);

    for (int i = 0; i < AltNum(); ++i) {
        view_.SendMasseges(QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: ")
                           + trimmedName(i) + QStringLiteral(" ..."));
        if (state_.RTSType == ReturnsToScale::Constant)
            SolveCCR_VF(i, Mode);
        else
            SolveBCC_VF(i, Mode);
        view_.RunProgress(Mode, i + 1);
    }

    // Ranking compares all scores and so has to wait until the last alternative is solved. Under
    // variable returns the ranking kind takes the returns to scale into account too.
    CalPriorityOrder(state_.RTSType == ReturnsToScale::Constant ? PriorityKind::Efficiency
                                                                : PriorityKind::EfficiencyAndScale);
    // An evaluation sets the original figures that the other two grids also show, so its ranks go
    // into all three; a run with new regions changes only its own column.
    if (Mode == DeaRunMode::Evaluation) {
        FillRankColumn(DeaGrid::gridPriInfo, PriGridKind::Original);
        FillRankColumn(DeaGrid::gridNewAltVPRsPri, PriGridKind::Original);
        FillRankColumn(DeaGrid::gridNewAltRobstPri, PriGridKind::Original);
    } else {
        FillRankColumn(DeaGrid::gridNewAltVPRsPri, PriGridKind::NewResults);
    }

    QStringList failed;
    for (int i = 0; i < AltNum(); ++i)
        if (state_.AltSolveResult[at(i)] != simplo::Optimal)
            failed << trimmedName(i);
    if (!failed.isEmpty())
        view_.SendMasseges(dea::NoOptimumText(failed));
    return {};
}

// --- ranks ------------------------------------------------------------------------------------------

void DeaPageCore::CalPriorityOrder(PriorityKind Kind)
{
    std::vector<double> scores;
    for (int i = 0; i < AltNum(); ++i)
        scores.push_back(platform::CDbl(data_.DocResults.AltPriorityVal[at(i)]));
    // An alternative for which no rank is returned keeps the order stored for it before.
    const auto ranks = RankAlternatives(Kind, scores, state_.AltU0, state_.AltRobustIndex);
    for (int i = 0; i < AltNum(); ++i)
        if (ranks[at(i)])
            data_.DocResults.AltPriOrder[at(i)] = Variant(static_cast<std::int16_t>(*ranks[at(i)]));
}

void DeaPageCore::FillRankColumn(DeaGrid grid, PriGridKind Kind)
{
    int col = 0;
    // The rank stands right after the three cells of its run, 1 to 3 or 5 to 7; in the robustness
    // figures it is column 6, between the index and the scores.
    switch (Kind) {
    case PriGridKind::Original: col = 4; break;
    case PriGridKind::NewResults: col = 8; break;
    case PriGridKind::Robustness: col = 6; break;
    }
    for (int i = 0; i < AltNum(); ++i)
        view_.SetCellText(grid, i + 2, col, platform::CStr(data_.DocResults.AltPriOrder[at(i)]));
}

// --- envelopment ------------------------------------------------------------------------------------

DeaPageCore::Aggregates DeaPageCore::EnvelopmentAggregates(int Alt) const
{
    Aggregates out{std::vector<Currency>(at(AltNum())), std::vector<Currency>(at(AltNum()))};
    // An alternative out of range, or one with no weights stored yet, gives zeros for all.
    if (Alt < 0 || at(Alt) >= state_.AltAttWeights.size())
        return out;
    // The weights of alternative Alt are applied to the values of every alternative, so the
    // figures are comparable from Alt's point of view.
    const auto& weights = state_.AltAttWeights[at(Alt)];
    const auto weight = [&](int column) { return at(column) < weights.size() ? weights[at(column)] : 0.0; };
    for (int i = 0; i < AltNum(); ++i) {
        // Each product is brought to four decimals before it is added, not the finished sum: ten
        // products of 0.00001 add up to 0.
        for (int j = 0; j < state_.NumB; ++j)
            out.AggB[at(i)] += Currency::fromDouble(data_.DocValues.AttVData(i, state_.BAttIdx[at(j)]) * weight(j));
        for (int j = 0; j < state_.NumC; ++j)
            out.AggC[at(i)] +=
                Currency::fromDouble(data_.DocValues.AttVData(i, state_.CAttIdx[at(j)]) * weight(state_.NumB + j));
    }
    return out;
}

// --- robustness -------------------------------------------------------------------------------------

void DeaPageCore::InitRobustnessTest()
{
    state_.IsBusy = 1;
    // Zeroes the figures of all alternatives, so those not tested yet enter the ranking with index
    // 0.
    for (auto* figures : {&state_.AltRobustIndex, &state_.AltAvgVES, &state_.AltLowVES, &state_.AltHighVES})
        figures->assign(at(AltNum()), Currency{});
    view_.SetLabelCaption(DeaLabel::lblValEffTimes, QString());
    state_.IsBusy = 0;
}

// Solves one small program per pair of corners for this alternative and sums the scores up as
// lowest, average and highest score and the share of pairs in which it is efficient. The labels
// are emptied first, so a refusal leaves no figures of an earlier test on the page.
QString DeaPageCore::TestEffRobustness(int Alt)
{
    DeaBusyScope busy(view_);
    for (DeaLabel label : {DeaLabel::lblEVP, DeaLabel::lblValEffTimes, DeaLabel::lblLVES, DeaLabel::lblAVES,
                           DeaLabel::lblHVES})
        view_.SetLabelCaption(label, QString());
    if (QString refusal = CheckDeaModel(); !refusal.isEmpty())
        return refusal;
    // Corners are needed before the next check, which multiplies their counts.
    if (cornerTablesVersion_ == 0 && !CalVPRVertices())
        return DeaUnusableRegionsText;
    if (QString refusal = CheckRobustnessPairs(); !refusal.isEmpty())
        return refusal;
    // Answered with the empty text, as a finished test is, without solving anything.
    if (Alt < 0 || Alt >= AltNum())
        return {};
    // Figures of the right size are kept, because the ranking after this test also reads those of
    // alternatives tested earlier.
    for (auto* figures : {&state_.AltRobustIndex, &state_.AltAvgVES, &state_.AltLowVES, &state_.AltHighVES})
        if (figures->size() != at(AltNum()))
            figures->assign(at(AltNum()), Currency{});

    view_.SendMasseges(QStringLiteral("Testing efficiency robustness of the alternative: ")
                       + data_.DocAlternatives.AltName[at(Alt)]);
    const int nPairs = state_.NCVert * state_.NBVert;
    view_.SetLabelCaption(DeaLabel::lblEVP, QString::number(nPairs));

    // Pair k is (benefit corner p, cost corner q) with k = q * NBVert + p.
    state_.RobustEffScores.redim(0, nPairs - 1);
    // solvePair only adds to this count, so each test has to start it at 0.
    state_.FailedPairs = 0;
    // Every pair's aggregated values come from the tables of the corners in force, built once.
    ensureCurrentAggregates();
    const bool variableReturns = state_.RTSType == ReturnsToScale::Variable;
    EffChart overview = EffOverview();
    int k = 0;
    for (int q = 0; q < state_.NCVert; ++q) {
        for (int p = 0; p < state_.NBVert; ++p) {
            CalAggValuesForPair(p, q);
            // Under variable returns the chart is redrawn after each pair and grows with the test;
            // under constant returns it is drawn once, after the loop, from the finished scores.
            if (variableReturns) {
                SolveBCC_Agg(Alt, k);
                overview.Data[at(k)] = state_.RobustEffScores(k).numberOrZero() * MaxVal();
                view_.DrawEffOverview(overview, k + 1);
            } else {
                SolveCCR_Agg(Alt, k);
            }
            ++k;
        }
    }
    if (!variableReturns)
        view_.DrawEffOverview(EffOverview(), nPairs);

    // Lowest and highest start at the first pair; each later score is compared, as a double, with the
    // stored four-decimal figure.
    Currency& low = state_.AltLowVES[at(Alt)];
    Currency& high = state_.AltHighVES[at(Alt)];
    low = Currency::fromDouble(state_.RobustEffScores(0).numberOrZero());
    high = low;
    // The sum keeps full precision and only the average is brought to four decimals, so rounding
    // does not build up over thousands of pairs.
    double sum = 0.0;
    int count = 0;
    for (int pair = 0; pair < nPairs; ++pair) {
        const double s = state_.RobustEffScores(pair).numberOrZero();
        sum += s;
        if (s < low.toDouble())
            low = Currency::fromDouble(s);
        else if (s > high.toDouble())
            high = Currency::fromDouble(s);
        if (IsOne(s))
            ++count;
    }
    // The share of pairs with score one: 4,096 of 16,384 pairs give 0.25.
    state_.AltRobustIndex[at(Alt)] = Currency::fromDouble(static_cast<double>(count) / nPairs);
    state_.AltAvgVES[at(Alt)] = Currency::fromDouble(sum / nPairs);

    const QString labelPattern = QStringLiteral("0.###");
    view_.SetLabelCaption(DeaLabel::lblValEffTimes, QString::number(count));
    view_.SetLabelCaption(DeaLabel::lblLVES, platform::Format(Scaled(low, MaxVal()), labelPattern));
    view_.SetLabelCaption(DeaLabel::lblAVES, platform::Format(Scaled(state_.AltAvgVES[at(Alt)], MaxVal()), labelPattern));
    view_.SetLabelCaption(DeaLabel::lblHVES, platform::Format(Scaled(high, MaxVal()), labelPattern));

    const int row = Alt + 2;
    // The index is a share and is shown as it is, while the three scores are put on the value
    // scale. Column 6 is left for the rank, which is known only after this test.
    view_.SetCellText(DeaGrid::gridNewAltRobstPri, row, 5, Trimmed(Variant(state_.AltRobustIndex[at(Alt)])));
    view_.SetCellText(DeaGrid::gridNewAltRobstPri, row, 7, Trimmed(Scaled(low, MaxVal())));
    view_.SetCellText(DeaGrid::gridNewAltRobstPri, row, 8, Trimmed(Scaled(state_.AltAvgVES[at(Alt)], MaxVal())));
    view_.SetCellText(DeaGrid::gridNewAltRobstPri, row, 9, Trimmed(Scaled(high, MaxVal())));

    if (state_.FailedPairs > 0)
        view_.SendMasseges(QStringLiteral("The DEA model has no optimal solution in %1 of %2 extreme value "
                                          "preferences; they count as 0.")
                               .arg(state_.FailedPairs)
                               .arg(nPairs));
    return {};
}

QString DeaPageCore::TestAndRankRobustness(int Alt)
{
    // Set before the test, so the target changes even when the test is refused.
    state_.TargetAlt = Alt;
    if (QString refusal = TestEffRobustness(Alt); !refusal.isEmpty())
        return refusal;
    // Follows the test because it ranks by the index just stored, together with the indices the
    // other alternatives have at this moment; testing one alternative can therefore change the
    // ranks of others.
    CalPriorityOrder(state_.RTSType == ReturnsToScale::Constant ? PriorityKind::Robustness
                                                                : PriorityKind::RobustnessAndScale);
    FillRankColumn(DeaGrid::gridNewAltRobstPri, PriGridKind::Robustness);
    return {};
}

QString DeaPageCore::trimmedName(int Alt) const
{
    return platform::Trim(data_.DocAlternatives.AltName[at(Alt)]);
}

} // namespace prilvane
