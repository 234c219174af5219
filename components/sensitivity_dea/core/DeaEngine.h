// The value-focused DEA evaluation of the sensitivity forms: one multiplier program per evaluated
// alternative on the aggregated values (constant returns to scale: CCR; variable: BCC, u0 free as two
// columns), laid out by the shared DEA program builder and solved by the form's own solver object with
// the document's settings before every program. Also the slider form's programs over one aggregated
// benefit and one aggregated cost value, and the rule by which the cone and bar forms' Close exports
// scores and ranks that belong together.
//
// Each form owns one engine; what differs between the forms is chosen by EngineOptions.
#pragma once

#include "EngineView.h"
#include "mdMain.h"

#include <analysis/dea/DeaRun.h>
#include <solver/clsSimplo.h>

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace snddea {

// Constant when the model name's last four characters are "CRTS", else variable.
ReturnsToScale RTSTypeOf(const QString& ResultModel);

struct EngineOptions {
    // Where an efficiency of a program over the corner tables goes: the results copy's AltPriorityVal
    // (cone and bar forms) or the engine's OverallValues (score-effect form).
    enum class Store { AltPriorityVal, OverallValues };
    Store store = Store::AltPriorityVal;
    // The cone and bar forms keep the implied weights of every program; the score-effect form does not.
    bool keepImpliedWeights = true;
    // The bar form says "Value-Focused" under constant returns to scale.
    bool capitalFocusedUnderCRS = false;
};

// The five arrays a Close exports.
struct ExportArrays {
    VariantArray FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder;
};

class DeaEngine {
public:
    DeaEngine(mdMain& data, EngineView& view, std::shared_ptr<clsSimplo> solver, EngineOptions options = {});

    std::shared_ptr<clsSimplo> mSimplo;
    // Score-effect form: the efficiency of each alternative.
    std::vector<double> OverallValues;
    // Slider form: [alternative][benefit, cost] aggregated at the sliders' weights, and the score of
    // alternative k in run r at [k][r].
    std::vector<std::array<Currency, 2>> PairAggValues;
    std::vector<std::vector<double>> RunScores;

    // Evaluates every alternative (the corner tables are prepared first when this object has none) and
    // returns the refusal when the model cannot be evaluated (nothing solved).
    QString RunValueFocusedDEA();
    // Evaluates alternative k alone, on the tables as they stand.
    QString RunValueFocusedDEA(int k);

    void SolveCCR_VF(int k);
    void SolveBCC_VF(int k);
    void SolveCCR_Agg(int k, int Run);
    void SolveBCC_Agg(int k, int Run);
    // Slider form: one run of every alternative's pair program on PairAggValues, by the model's returns
    // to scale, each score at RunScores[k][Run]; a status text before and a progress after each program,
    // the no-optimum text after the run.
    void RunPairPrograms(int Run);

    // AggValueTable from the given values ([alternative][attribute]) in place of the document's.
    void AggregateWorkingValues(const std::vector<std::vector<double>>& WorkingValues);

    // The cone and bar forms' Close: the current region, the efficiencies of that region (evaluated
    // first when the results copy holds another region's) and their rank order (this object's when it
    // evaluated, else the document's).
    ExportArrays ExportResults();

private:
    using ProgramTables = dea::ProgramTables;
    const ProgramTables& tables();
    int solve(const ProgramTables& tables, int k, bool variableReturns, std::vector<double>& X, double& score);
    void solveVF(int k, bool variableReturns);
    void solveAgg(int k, int Run, bool variableReturns);
    ProgramTables pairTables() const;
    void solvePair(const ProgramTables& pair, int k, int Run, bool variableReturns);
    void ensureShapes();
    QString statusText(int k) const;
    void reportFailures(const std::vector<int>& evaluated);

    mdMain& d_;
    EngineView& view_;
    EngineOptions options_;
    dea::DeaRun run_;
    std::optional<ProgramTables> tables_; // of the run under way; rebuilt for a solve outside a run
};

} // namespace snddea
