// The DEA page's test decisions and a harness that runs the page's computation on them with the real
// solver component, created by its class identifier, and a recording view.
#pragma once

#include "RecordingDeaView.h"

#include <DeaPageCore.h>

#include <decision/DecisionRecords.h>
#include <platform/components/Component.h>
#include <platform/core/Conversions.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/UiServices.h>
#include <solver/clsSimplo.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace prilvane::testing {

struct DeaDecision {
    int MaxVal = 1;
    std::vector<QString> attributes;
    std::vector<QString> orientation; // "0" benefit, "1" cost
    std::vector<QString> alternatives;
    std::vector<std::vector<double>> values; // [alternative][attribute]
    std::vector<double> Weights;
    std::vector<double> WeightsL;
    std::vector<double> WeightsH;
    int BRefAttID = 0;
    int CRefAttID = 0;
};

inline common::DecisionRecords RecordsOf(const DeaDecision& d)
{
    common::DecisionRecords r;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = static_cast<common::Integer>(d.attributes.size());
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(d.alternatives.size());
    r.DocStatus.WorkflowStage = 60;
    r.DocStatus.SimplexSettings = {100, 1e-9};
    for (std::size_t i = 0; i < d.alternatives.size(); ++i)
        r.DocAlternatives.AltName[i] = d.alternatives[i];
    for (std::size_t j = 0; j < d.attributes.size(); ++j) {
        r.DocAttributes.AttName[j] = d.attributes[j];
        r.DocAttributes.AttProperty[j] = d.orientation[j];
        r.DocWeights.Weights[j] = d.Weights[j];
        r.DocWeights.WeightsL[j] = d.WeightsL[j];
        r.DocWeights.WeightsH[j] = d.WeightsH[j];
    }
    for (std::size_t i = 0; i < d.values.size(); ++i)
        for (std::size_t j = 0; j < d.values[i].size(); ++j)
            r.DocValues.AttVData(static_cast<int>(i), static_cast<int>(j)) = d.values[i][j];
    r.DocValueFunctions.MaxVal = static_cast<common::Integer>(d.MaxVal);
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = platform::Variant(static_cast<std::int16_t>(d.BRefAttID));
    r.DocWeights.CRefAttID = platform::Variant(static_cast<std::int16_t>(d.CRefAttID));
    return r;
}

// "DEA4": two benefit and two cost attributes, four alternatives, values 0 to 1.
inline DeaDecision FixtureA()
{
    return {1,
            {"b1", "b2", "c1", "c2"},
            {"0", "0", "1", "1"},
            {"A0", "A1", "A2", "A3"},
            {{0.8, 0.2, 0.4, 0.3}, {0.3, 0.9, 0.6, 0.2}, {0.6, 0.4, 0.3, 0.7}, {0.2, 0.3, 0.4, 0.6}},
            {1, 1, 1, 1},
            {1, 0.5, 1, 0.5},
            {1, 2, 1, 1.5},
            0,
            2};
}

// "DEA8": three attributes per group, eight alternatives, values 0 to 100.
inline DeaDecision FixtureB()
{
    return {100,
            {"Quality", "Price", "Service", "Upkeep", "Design", "Energy"},
            {"0", "1", "0", "1", "0", "1"},
            {" Alpha ", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta"},
            {{23, 67, 69, 42, 27, 26},
             {92, 38, 25, 9, 60, 65},
             {79, 17, 30, 44, 76, 22},
             {20, 66, 15, 85, 46, 49},
             {67, 16, 67, 28, 5, 35},
             {50, 95, 43, 8, 73, 52},
             {76, 96, 61, 58, 54, 42},
             {87, 55, 89, 37, 8, 50}},
            {1, 1, 1, 1, 0.4, 0.6},
            {0.5, 1, 1, 0.8, 0.25, 0.6},
            {2, 1, 1, 1.25, 0.5, 0.6},
            2,
            1};
}

// "DEA51": 51 alternatives, 19 attributes (ten benefit, nine cost), values 0 to 100.
inline DeaDecision FixtureC()
{
    DeaDecision d;
    d.MaxVal = 100;
    const double benefit[10][2] = {{0.5, 1.5}, {0.8, 1.2}, {0.25, 0.75}, {1, 1}, {1.5, 3},
                                   {0.7, 0.7}, {0.4, 0.9}, {0.6, 0.6},   {2, 2}, {0.9, 0.9}};
    const double cost[9][2] = {{1, 1}, {0.5, 2}, {0.3, 0.6}, {1.2, 1.8}, {0.8, 0.8},
                               {0.6, 1}, {0.5, 0.5}, {1.1, 1.1}, {0.2, 0.2}};
    for (int j = 0; j < 19; ++j) {
        const bool isCost = j % 2 == 1 && j < 18;
        d.attributes.push_back(QStringLiteral("Att%1").arg(j));
        d.orientation.push_back(isCost ? QStringLiteral("1") : QStringLiteral("0"));
        const double* bounds = isCost ? cost[j / 2] : benefit[j / 2];
        d.WeightsL.push_back(bounds[0]);
        d.WeightsH.push_back(bounds[1]);
        d.Weights.push_back((bounds[0] + bounds[1]) / 2);
    }
    for (int i = 0; i < 51; ++i) {
        d.alternatives.push_back(QStringLiteral("Alt %1").arg(i + 1));
        std::vector<double> row;
        for (int j = 0; j < 19; ++j)
            row.push_back((i * (3 + 2 * j) + 7 * j + 11) % 101);
        d.values.push_back(row);
    }
    d.BRefAttID = 6;
    d.CRefAttID = 1;
    return d;
}

// The page's computation on one decision: groups built and the intervals loaded from the weights
// record as single-precision numbers.
class DeaHarness {
public:
    explicit DeaHarness(const DeaDecision& decision,
                        platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : DeaHarness(RecordsOf(decision), mode)
    {
    }
    explicit DeaHarness(common::DecisionRecords decisionRecords,
                        platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : records(std::move(decisionRecords)), ui(mode)
    {
        solver = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
        EXPECT_TRUE(solver) << "no clsSimplo in " << platform::componentsDirectory().toStdString();
        core = std::make_unique<DeaPageCore>(DeaDecisionData::of(records), view, solver);
        core->BuildAttGroups();
        LoadIntervals();
    }

    void LoadIntervals()
    {
        std::vector<ValuePrefRegion> intervals;
        for (int j = 0; j < records.DecisionFileHeader.AttNum; ++j)
            intervals.push_back({static_cast<float>(records.DocWeights.WeightsL[j]),
                                 static_cast<float>(records.DocWeights.Weights[j]),
                                 static_cast<float>(records.DocWeights.WeightsH[j])});
        core->setVPRIntervals(std::move(intervals));
    }

    // Corners, aggregated values and a full run under the returns to scale given.
    void Evaluate(ReturnsToScale rtsType)
    {
        core->setRTSType(rtsType);
        ASSERT_TRUE(core->CalVPRVertices());
        core->CalAggValues();
        ASSERT_EQ(core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    }

    double score(int i) const { return platform::CDbl(records.DocResults.AltPriorityVal[i]); }
    std::vector<double> scores() const
    {
        std::vector<double> s;
        for (int i = 0; i < records.DecisionFileHeader.AltNum; ++i)
            s.push_back(score(i));
        return s;
    }
    std::vector<int> ranks() const
    {
        std::vector<int> r;
        for (int i = 0; i < records.DecisionFileHeader.AltNum; ++i) {
            const auto& v = records.DocResults.AltPriOrder[i];
            EXPECT_EQ(v.type(), platform::VarType::Integer) << "rank of alternative " << i;
            r.push_back(v.type() == platform::VarType::Integer ? v.integerValue() : -1);
        }
        return r;
    }
    std::vector<double> pairScores() const
    {
        std::vector<double> s;
        for (int k = 0; k < core->state().RobustEffScores.count(); ++k) {
            EXPECT_EQ(core->state().RobustEffScores(k).type(), platform::VarType::Double);
            s.push_back(core->state().RobustEffScores(k).numberOrZero());
        }
        return s;
    }
    double attW(int i, int j) const
    {
        const auto& v = core->state().AttW(i, j);
        EXPECT_EQ(v.type(), platform::VarType::Double) << "AttW(" << i << ", " << j << ")";
        return v.numberOrZero();
    }

    common::DecisionRecords records;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    RecordingDeaView view;
    std::shared_ptr<clsSimplo> solver;
    std::unique_ptr<DeaPageCore> core;
};

inline void ExpectCorners(const dea::VertexTable& table, const std::vector<std::vector<double>>& expected)
{
    ASSERT_EQ(table.count(), static_cast<int>(expected.size()));
    for (int p = 0; p < table.count(); ++p)
        for (int k = 0; k < table.attributes(); ++k)
            EXPECT_EQ(table(k, p), platform::Currency::fromDouble(expected[p][k])) << "corner " << p << " position " << k;
}

inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace prilvane::testing
