// The computation of the DEA priority page (no widgets): the attribute groups, the corners of the value
// preference regions, the aggregated values, one value-focused CCR or BCC program per alternative through
// the page's solver object, the scores, returns to scale and implied weights of the solutions, the rank
// order, and the efficiency robustness test of one alternative over all corner pairs.
//
// The variables are the page's (DeaPageState): the page and its steps read them, and set the page's own
// choices, through the core. Everything shown goes through DeaPageView.
#pragma once

#include "DeaPageView.h"
#include "EffDistribution.h"
#include "mdPCMain.h"

#include <analysis/dea/CornerWeights.h>
#include <analysis/dea/DeaModelRules.h>
#include <analysis/dea/DeaRun.h>
#include <analysis/dea/Ranks.h>
#include <analysis/dea/ReturnsToScale.h>
#include <analysis/dea/ValuePrefRegion.h>
#include <decision/DecisionRecords.h>
#include <platform/core/Variant.h>
#include <solver/clsSimplo.h>

#include <QString>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace prilvane {

using dea::ValuePrefRegion;
using platform::Currency;

// The library's decision data that the page reads, and the results record it writes its scores and
// ranks into.
struct DeaDecisionData {
    const common::DecisionFileHeader& DecisionFileHeader;
    const common::DocStatus& DocStatus;
    const common::DocAlternatives& DocAlternatives;
    const common::DocAttributes& DocAttributes;
    const common::DocValues& DocValues;
    const common::DocValueFunctions& DocValueFunctions;
    const common::DocWeights& DocWeights;
    common::DocResults& DocResults;

    // Of a decision's records or of the wizard object's decision data (PCMainData), which hold the
    // same records under the same names.
    template <typename Records>
    static DeaDecisionData of(Records& records)
    {
        return {records.DecisionFileHeader, records.DocStatus,         records.DocAlternatives,
                records.DocAttributes,      records.DocValues,         records.DocValueFunctions,
                records.DocWeights,         records.DocResults};
    }
};

// The refusals the page shows (caption "Priority Computation Wizard: DEA", exclamation icon).
inline const QString& DeaNeedsBothGroupsText = dea::NeedsBothGroupsText;
inline const QString& DeaGroupTooLargeText = dea::GroupTooLargeText;
inline const QString& DeaUnusableRegionsText = dea::UnusableRegionsText;
// The robustness test's pair count is a 16-bit count in the design.
inline constexpr int MaxRobustnessPairs = 32767;

// The returns to scale the page evaluates under (RTSType).
using dea::ReturnsToScale;

// How CalPriorityOrder ranks (Kind), and the ranks it gives: the DEA wizards' one ranking.
using dea::PriorityKind;
using dea::RankAlternatives;

// The layout of a result grid (the Kind of its rank column): the original results; original and new
// results side by side; original results and the robustness figures.
enum class PriGridKind { Original = 1, NewResults = 2, Robustness = 3 };

// The page's variables. The page and its steps read them through DeaPageCore::state(); only the core
// writes them, so the counts always agree with the tables they count.
struct DeaPageState {
    int CurStep = 0;
    int IsBusy = 0;
    ReturnsToScale RTSType = ReturnsToScale::Constant;
    int VPRSource = 0; // 0 the previous value judgments, 1 the final value preference regions
    int NumB = 0;
    int NumC = 0;
    std::vector<int> BAttIdx; // attribute of each benefit position; one spare element
    std::vector<int> CAttIdx;
    int BRefPos = 0;
    int CRefPos = 0;
    std::vector<int> AttImportanceRank; // per attribute, its rank by point weight within its group
    int TargetAlt = 0;
    std::vector<ValuePrefRegion> VPRIntervals; // per attribute
    dea::VertexTable BVertexTable;
    dea::VertexTable CVertexTable;
    int NBVert = 0; // BVertexTable.count()
    int NCVert = 0; // CVertexTable.count()
    std::vector<std::vector<Currency>> AggValues;     // [alternative][benefit corners, then cost corners]
    std::vector<std::array<Currency, 2>> PairAggValues; // [alternative][0 benefit, 1 cost] of one corner pair
    std::vector<double> AltU0;
    std::vector<std::vector<double>> AltAttWeights; // [alternative][group order: benefit, then cost]
    platform::VariantArray AttW;                    // (alternative, group order), exported by Finish
    platform::VariantArray RobustEffScores;         // pair k's score, a Double
    std::vector<Currency> AltRobustIndex;
    std::vector<Currency> AltAvgVES;
    std::vector<Currency> AltLowVES;
    std::vector<Currency> AltHighVES;

    // Of the latest evaluation run.
    std::vector<Currency> AltRelWeights; // working weights relative to each group's reference
    int EffSolCount = 0;
    std::vector<std::vector<float>> EffBMultipliers; // (benefit corner, stored solution)
    std::vector<std::vector<float>> EffCMultipliers; // (cost corner, stored solution)
    std::vector<int> AltSolveResult;                 // the solver's result per alternative (simplo::Result)
    int FailedPairs = 0;                             // pairs of the latest robustness test without optimum
};

class DeaPageCore {
public:
    DeaPageCore(DeaDecisionData data, DeaPageView& view, std::shared_ptr<clsSimplo> solver);

    const DeaPageState& state() const { return state_; }

    // --- the page's choices -----------------------------------------------------------------------
    void setCurStep(int step) { state_.CurStep = step; }
    void setIsBusy(int busy) { state_.IsBusy = busy; }
    void setRTSType(ReturnsToScale rts) { state_.RTSType = rts; }
    void setVPRSource(int source) { state_.VPRSource = source; }
    void setTargetAlt(int alt) { state_.TargetAlt = alt; }
    // Intervals take effect with the next CalVPRVertices.
    void setVPRIntervals(std::vector<ValuePrefRegion> intervals) { state_.VPRIntervals = std::move(intervals); }
    void setVPRInterval(int att, const ValuePrefRegion& region) { state_.VPRIntervals.at(static_cast<std::size_t>(att)) = region; }

    const std::shared_ptr<clsSimplo>& mSimplo() const { return mSimplo_; }
    void setSimplo(std::shared_ptr<clsSimplo> solver) { mSimplo_ = std::move(solver); }

    // --- intervals --------------------------------------------------------------------------------
    // Rebuilds VPRIntervals, one per attribute, from the source VPRSource names: the weights record (0)
    // or the final value preference regions of the results record (1, a value that is no number reading
    // as 0); all zero for any other source. Edits made since are lost.
    void LoadVPRIntervals();

    // --- groups -----------------------------------------------------------------------------------
    void BuildAttGroups();
    void CalAttImportanceRank();

    // The first rule the model breaks, as the text the page shows; empty when it can be evaluated.
    QString CheckDeaModel() const;
    // The refusal of a robustness test over more pairs than the design counts; empty when within.
    QString CheckRobustnessPairs() const;

    // --- corners and aggregated values ------------------------------------------------------------
    // Builds both corner tables from VPRIntervals; refuses (false, tables unchanged) what CheckDeaModel
    // refuses.
    bool CalVPRVertices();
    void CalAggValues();
    void CalAggValuesForPair(int P, int Q);

    // --- programs and solutions -------------------------------------------------------------------
    void SolveCCR_VF(int Alt, DeaRunMode Mode);
    void SolveBCC_VF(int Alt, DeaRunMode Mode);
    void SolveCCR_Agg(int Alt, int k);
    void SolveBCC_Agg(int Alt, int k);

    void ShowSolutionResults(int Alt, double ObjVal, const std::vector<double>& X);
    void ShowNewVPRSolution(int Alt, double ObjVal, const std::vector<double>& X);
    void WriteEffCells(DeaGrid grid, int Alt, double score, double u0);
    void WriteWeightRows(int Alt, const std::vector<Currency>& W);

    // --- runs and ranks ---------------------------------------------------------------------------
    // Solves every alternative and ranks; a narrowed-regions run is the re-evaluation of the region
    // editor. Returns the refusal text when the model cannot be evaluated (nothing solved).
    QString RunValueFocusedDEA(DeaRunMode Mode = DeaRunMode::Evaluation);

    void CalPriorityOrder(PriorityKind Kind);
    void FillRankColumn(DeaGrid grid, PriGridKind Kind);

    // --- robustness test --------------------------------------------------------------------------
    void InitRobustnessTest();
    // Tests Alt over every corner pair; returns the refusal text when it cannot (nothing solved).
    QString TestEffRobustness(int Alt);
    // The test of a newly chosen target and the re-ranking it brings, with the new ranks in the
    // robustness grid.
    QString TestAndRankRobustness(int Alt);

    // --- envelopment ------------------------------------------------------------------------------
    // Every alternative's aggregated benefit and cost under the implied weights of Alt (AltAttWeights),
    // each product rounded to four decimals before it is added.
    struct Aggregates {
        std::vector<Currency> AggB;
        std::vector<Currency> AggC;
    };
    Aggregates EnvelopmentAggregates(int Alt) const;

    EffChart EffOverview() const { return EffOverviewChart(state_.RobustEffScores, MaxVal()); }
    EffChart EffFrequency() const { return EffFrequencyChart(state_.RobustEffScores, MaxVal()); }

    // The counts of the header, within the records' bounds.
    int AltNum() const { return std::clamp<int>(data_.DecisionFileHeader.AltNum, 0, common::MaxAlternatives); }
    int AttNum() const { return std::clamp<int>(data_.DecisionFileHeader.AttNum, 0, common::MaxAttributes); }
    int MaxVal() const { return data_.DocValueFunctions.MaxVal; }

private:
    std::vector<ValuePrefRegion> groupRegions(const std::vector<int>& attIdx, int count) const;
    std::vector<std::vector<double>> groupValues(const std::vector<int>& attIdx, int count) const;
    using ProgramTables = dea::ProgramTables;
    // Solves one program; ObjVal and X as the solver left them.
    int solveProgram(const ProgramTables& tables, int Alt, bool variableReturns, double& ObjVal,
                     std::vector<double>& X);
    const ProgramTables& programTables();
    void solveVF(int Alt, DeaRunMode Mode, bool variableReturns);
    void solvePair(int Alt, int k, bool variableReturns);
    void writeEffCellsAt(DeaGrid grid, int Alt, double score, double u0, int firstCol);
    void storeSolution(double ObjVal, const std::vector<double>& X);
    void storeImpliedWeights(int Alt, const std::vector<double>& X);
    void ensureResultShapes();
    void ensureRunState();
    void ensureCurrentAggregates();
    QString trimmedName(int Alt) const;

    DeaDecisionData data_;
    DeaPageView& view_;
    DeaPageState state_;
    std::shared_ptr<clsSimplo> mSimplo_;
    // Which corner tables AggValues was built from: a run never solves on the table of other corners.
    int cornerTablesVersion_ = 0;
    int aggValuesVersion_ = -1;
    std::optional<ProgramTables> programTables_; // of the current AggValues
    // Lays out every program in storage kept from the last, so that the pairs of a robustness test
    // allocate nothing; so are the pairs' tables and solution.
    dea::DeaRun run_;
    ProgramTables pairTables_;
    std::vector<double> pairSolution_;
};

} // namespace prilvane
