// The DEA sensitivity wizard's test decisions, written with the codec as the main program saves them,
// and a harness that reads one through the wizards' reader and evaluates it with the real solver
// component and a recording view.
#pragma once

#include "Sens6Decision.h"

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

// A benefit group of the given regions and point weights, the first the reference (identifier 0), with
// its ranks.
inline mdMain BenefitGroup(const std::vector<ValuePrefRegion>& regions, const std::vector<double>& weights)
{
    mdMain d;
    const int n = static_cast<int>(regions.size());
    d.DecisionFileHeader.AttNum = static_cast<common::Integer>(n);
    d.nB = n;
    for (int k = 0; k < n; ++k) {
        d.BList.push_back(k);
        d.DocWeights.Weights[k] = weights[k];
        d.DocAttributes.AttProperty[k] = QStringLiteral("0");
    }
    d.BList.push_back(0);
    d.DocWeights.BRefAttID = Variant(static_cast<common::Integer>(0));
    d.ValuePrefRegion = regions;
    RankGroupAtts(d);
    return d;
}

inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace snddea::test
