// A harness that runs the DEA page's computation on the test decisions with the real solver component,
// created by its class identifier, and a recording view.
#pragma once

#include "DeaDecisions.h"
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

// The page's computation on one decision: groups built and the intervals loaded from the weights
// record as single-precision numbers.
class DeaHarness {
public:
    // Turns the decision into records and hands over to the constructor below, which does all the
    // setting up.
    explicit DeaHarness(const DeaDecision& decision,
                        platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : DeaHarness(RecordsOf(decision), mode)
    {
    }
    // The core is built on the member `records`, not on the parameter, which has been moved from
    // by then. Results are read back from those same records. The solver is created in the body,
    // when the members before it, the scripted UI services among them, are already in place.
    explicit DeaHarness(common::DecisionRecords decisionRecords,
                        platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : records(std::move(decisionRecords)), ui(mode)
    {
        solver = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
        // A constructor cannot use ASSERT_TRUE, which returns from its function, so a missing
        // solver is reported here and construction goes on.
        EXPECT_TRUE(solver) << "no clsSimplo in " << platform::componentsDirectory().toStdString();
        core = std::make_unique<DeaPageCore>(DeaDecisionData::of(records), view, solver);
        core->BuildAttGroups();
        LoadIntervals();
    }

    // Builds one low, set and high triple per attribute. It reads the weights afresh at each call,
    // so a test that edits DocWeights can call it again to pass the change to the core.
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
        // The order matters: returns to scale and corners first, then the aggregated values, then
        // the run. A failed assertion leaves only this method, and the calling test continues.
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
    // Expects each rank to be stored as an Integer. Any other type fails the test and yields -1,
    // which keeps the vector's length so that the other ranks still line up with their
    // alternatives.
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
    // Gives the scores of the alternative tested last, one per pair of corners and in the core's
    // own order; a test that does not depend on that order sorts them first.
    std::vector<double> pairScores() const
    {
        std::vector<double> s;
        for (int k = 0; k < core->state().RobustEffScores.count(); ++k) {
            EXPECT_EQ(core->state().RobustEffScores(k).type(), platform::VarType::Double);
            s.push_back(core->state().RobustEffScores(k).numberOrZero());
        }
        return s;
    }
    // Checks the stored type before reading, because numberOrZero alone would let an entry without
    // a number pass as 0.
    double attW(int i, int j) const
    {
        const auto& v = core->state().AttW(i, j);
        EXPECT_EQ(v.type(), platform::VarType::Double) << "AttW(" << i << ", " << j << ")";
        return v.numberOrZero();
    }

    // Members are destroyed in reverse order, so the core goes before the solver, view and records
    // it was built on, and the UI scope ends before the `ui` it refers to. Keep this order when
    // adding members.
    common::DecisionRecords records;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    RecordingDeaView view;
    std::shared_ptr<clsSimplo> solver;
    std::unique_ptr<DeaPageCore> core;
};

// Corners are the outer index of `expected` but the second index of the table. Each inner list
// must hold as many weights as the table has attributes, since only the number of corners is
// checked. Values compare as Currency, with no tolerance.
inline void ExpectCorners(const dea::VertexTable& table, const std::vector<std::vector<double>>& expected)
{
    ASSERT_EQ(table.count(), static_cast<int>(expected.size()));
    for (int p = 0; p < table.count(); ++p)
        for (int k = 0; k < table.attributes(); ++k)
            EXPECT_EQ(table(k, p), platform::Currency::fromDouble(expected[p][k])) << "corner " << p << " position " << k;
}

// The tolerance is absolute, and its default suits expected values written to six decimals. The
// size check comes first because the loop indexes both vectors.
inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace prilvane::testing
