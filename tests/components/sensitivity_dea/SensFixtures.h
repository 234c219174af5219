// The DEA sensitivity wizard's test decisions, written with the codec as the main program saves them,
// and a harness that reads one through the wizards' reader and evaluates it with the real solver
// component and a recording view.
#pragma once

#include <DeaEngine.h>
#include <ModelPreparation.h>
#include <mdMain.h>

#include <decision/DecisionFile.h>
#include <decision/DecisionRecords.h>
#include <platform/components/Component.h>
#include <platform/core/Conversions.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/UiServices.h>
#include <solver/clsSimplo.h>
#include <widgets/OpenRelatedFile.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace snddea::test {

using common::DecisionRecords;

// SENS6: three benefit attributes (Quality the reference) and two cost attributes (Price the
// reference), six alternatives, the results of a constant-returns evaluation.
inline const double Sens6Values[6][5] = {{0.8, 0.6, 0.4, 0.5, 0.3}, {0.6, 0.9, 0.2, 0.4, 0.6},
                                         {0.3, 0.5, 0.5, 0.9, 0.2}, {0.9, 0.3, 0.7, 0.2, 0.4},
                                         {0.5, 0.5, 0.5, 0.5, 0.5}, {0.2, 0.4, 0.1, 0.3, 0.9}};
inline const std::vector<double> Sens6Crs{1, 1, 0.859036, 0.523420, 0.557039, 0.418070};
inline const std::vector<double> Sens6Vrs{1, 1, 1, 0.636364, 0.72, 0.909091};

// With variableReturns the model is "... - VRTS" and the results are the variable-returns scores.
inline DecisionRecords Sens6(bool variableReturns = false, int MaxVal = 1)
{
    DecisionRecords r;
    common::DecisionFileHeader& h = r.DecisionFileHeader;
    h.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    h.DecisionTitle = QStringLiteral("Supplier");
    h.DecisionGoal = QStringLiteral("Choose a supplier");
    h.SelMCDAMethod = common::ModelDEA;
    h.CritCount = 5;
    h.AttNum = 5;
    h.AltNum = 6;
    r.DocStatus.WorkflowStage = 70;
    r.DocStatus.SimplexSettings = {100, 1E-09};
    const char* names[] = {"Quality", "Service", "Price", "Design", "Upkeep"};
    const char* orientation[] = {"0", "0", "1", "0", "1"};
    const double weights[] = {1, 1.2, 1, 0.6, 0.9};
    const double lower[] = {1, 0.8, 1, 0.5, 0.5};
    const double upper[] = {1, 1.5, 1, 0.75, 1.25};
    for (int j = 0; j < 5; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = QString::fromLatin1(orientation[j]);
        r.DocAttributes.AttCritID[j] = static_cast<common::Integer>(j + 2);
        r.DocValueFunctions.ScoreMinimum[j] = 0;
        r.DocValueFunctions.ScoreMaximum[j] = 100;
        r.DocValueFunctions.SmpSize[j] = 2;
        r.DocValueFunctions.SmpX(j, 0) = Variant(0.0);
        r.DocValueFunctions.SmpY(j, 0) = Variant(0.0);
        r.DocValueFunctions.SmpX(j, 1) = Variant(100.0);
        r.DocValueFunctions.SmpY(j, 1) = Variant(1.0);
        r.DocWeights.Weights[j] = weights[j];
        r.DocWeights.WeightsL[j] = lower[j];
        r.DocWeights.WeightsH[j] = upper[j];
        r.DocResults.FinalWeights[j] = Variant(weights[j]);
        r.DocResults.FinalWeightsU[j] = Variant(upper[j]);
        r.DocResults.FinalWeightsL[j] = Variant(lower[j]);
    }
    r.DocValueFunctions.MaxVal = static_cast<common::Integer>(MaxVal);
    const int crsOrder[] = {1, 1, 3, 5, 4, 6};
    for (int i = 0; i < 6; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i);
        for (int j = 0; j < 5; ++j) {
            r.DocValues.AttVData(i, j) = MaxVal * Sens6Values[i][j];
            r.DocScores.AltPScore(i, j) = Variant(100 * Sens6Values[i][j]);
        }
        r.DocResults.AltPriorityVal[i] = Variant((variableReturns ? Sens6Vrs : Sens6Crs)[i]);
        r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(crsOrder[i]));
    }
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = Variant(static_cast<common::Integer>(0));
    r.DocWeights.CRefAttID = Variant(static_cast<common::Integer>(2));
    r.DocWeights.RefAttWR = Variant(1.0);
    r.DocResults.ResultModel = variableReturns ? QStringLiteral("Value-focused DEA model - VRTS")
                                               : QStringLiteral("Value-focused DEA model - CRTS");
    common::DocHierarchy& tree = r.DocHierarchy;
    tree.TotalCritNum = 6;
    tree.CritName[1] = h.DecisionGoal;
    for (int j = 0; j < 5; ++j)
        tree.CritName[j + 2] = r.DocAttributes.AttName[j];
    return r;
}

// ZERO7: SENS6 and a seventh alternative "Idle" valued 0 everywhere.
inline DecisionRecords Zero7(bool variableReturns = false)
{
    DecisionRecords r = Sens6(variableReturns);
    r.DecisionFileHeader.AltNum = 7;
    r.DocAlternatives.AltName[6] = QStringLiteral("Idle");
    for (int j = 0; j < 5; ++j) {
        r.DocValues.AttVData(6, j) = 0.0;
        r.DocScores.AltPScore(6, j) = Variant(0.0);
    }
    return r;
}

// Writes the records with the codec and returns the file's path in dir.
inline QString WriteDecision(const QTemporaryDir& dir, const QString& name, const DecisionRecords& records)
{
    const common::EncodedDecisionFile file = common::encodeDecisionFile(records);
    EXPECT_EQ(file.result.status, common::DecisionFileResult::Status::Ok) << file.result.message.toStdString();
    const QString path = dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.bytes);
    return path;
}

class RecordingView final : public EngineView {
public:
    void SendMasseges(const QString& Msg) override { messages.push_back(Msg); }
    void BeginBusy() override { ++busyDepth, ++busyBegun; }
    void EndBusy() override { --busyDepth; }
    void Progress(int evaluated) override { progress.push_back(evaluated); }

    std::vector<QString> messages;
    std::vector<int> progress;
    int busyBegun = 0;
    int busyDepth = 0;
};

// One decision read from its file as a form's load prepares it, with an engine on the real solver.
class EngineHarness {
public:
    explicit EngineHarness(const DecisionRecords& records, EngineOptions options = {},
                           platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : ui(mode)
    {
        std::optional<DecisionRecords> read = common::OpenRelatedFile(WriteDecision(dir, "Decision.ORX", records));
        EXPECT_TRUE(read.has_value());
        if (read)
            TakeRecords(data, std::move(*read));
        PrepareGroups(data);
        SaveOrigEfficiencies(data);
        solver = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
        EXPECT_TRUE(solver) << "no clsSimplo in " << platform::componentsDirectory().toStdString();
        engine = std::make_unique<DeaEngine>(data, view, solver, options);
    }

    double score(int i) const { return platform::CDbl(data.DocResults.AltPriorityVal[i]); }
    std::vector<double> scores() const
    {
        std::vector<double> s;
        for (int i = 0; i < data.AltNum(); ++i)
            s.push_back(score(i));
        return s;
    }

    QTemporaryDir dir;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    mdMain data;
    RecordingView view;
    std::shared_ptr<clsSimplo> solver;
    std::unique_ptr<DeaEngine> engine;
};

inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace snddea::test
