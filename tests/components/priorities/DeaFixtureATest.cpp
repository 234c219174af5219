// The DEA page's computation on the small decision "DEA4" with the real solver: corners, aggregated
// values, constant and variable returns to scale, implied weights, stored solutions, the robustness test
// and the re-evaluation after a region was narrowed. Scores are independent references (exact LP
// optima). At the end, apart, the regression pins: u0, weight rows, multipliers and what depends on them,
// traced from the solver's pivot rules.
#include "DeaFixtures.h"

#include <decision/DecisionFile.h>

#include <QTemporaryDir>

namespace prilvane::testing {
namespace {

using platform::Currency;

std::vector<QString> Column(const RecordingDeaView& view, DeaGrid grid, int col, int alternatives)
{
    std::vector<QString> texts;
    for (int i = 0; i < alternatives; ++i)
        texts.push_back(view.cell(grid, i + 2, col));
    return texts;
}

const std::vector<DeaGrid> OriginalResultGrids{DeaGrid::gridPriInfo, DeaGrid::gridNewAltVPRsPri,
                                               DeaGrid::gridNewAltRobstPri};

TEST(DeaFixtureA, GroupsCornersAndAggregatedValues)
{
    DeaHarness h(FixtureA());
    DeaPageCore& core = *h.core;
    EXPECT_EQ(core.state().NumB, 2);
    EXPECT_EQ(core.state().NumC, 2);
    EXPECT_EQ(core.state().BAttIdx, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(core.state().CAttIdx, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(core.state().BRefPos, 0);
    EXPECT_EQ(core.state().CRefPos, 0);
    ASSERT_TRUE(core.CalVPRVertices());
    EXPECT_EQ(core.state().NBVert, 2);
    EXPECT_EQ(core.state().NCVert, 2);
    ExpectCorners(core.state().BVertexTable, {{.3333, .6667}, {.6667, .3333}});
    ExpectCorners(core.state().CVertexTable, {{.4, .6}, {.6667, .3333}});

    core.CalAggValues();
    const std::vector<std::vector<double>> expected{
        {.3999, .6001, .34, .3667}, {.7, .5, .36, .4667}, {.4667, .5333, .54, .4333}, {.2667, .2333, .52, .4667}};
    ASSERT_EQ(core.state().AggValues.size(), 4u);
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(core.state().AggValues[i][c], Currency::fromDouble(expected[i][c])) << "alternative " << i << " column " << c;
}

TEST(DeaFixtureA, ConstantReturnsScoresTextsRanksAndImpliedWeights)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    ExpectNear(h.scores(), {1, 1, 0.864968, 0.410187});
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 4}));
    for (DeaGrid grid : OriginalResultGrids) {
        EXPECT_EQ(Column(h.view, grid, 1, 4), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));
        EXPECT_EQ(Column(h.view, grid, 2, 4), std::vector<QString>(4, "0.00000"));
        EXPECT_EQ(Column(h.view, grid, 3, 4), std::vector<QString>(4, "Constant"));
        EXPECT_EQ(Column(h.view, grid, 4, 4), (std::vector<QString>{"1", "1", "3", "4"}));
    }
    // One status text per alternative and nothing after a run in which every program reached its optimum.
    EXPECT_EQ(h.view.messages,
              (std::vector<QString>{
                  "Operating the Value-focused DEA model for evaluating the alternative: A0 ...",
                  "Operating the Value-focused DEA model for evaluating the alternative: A1 ...",
                  "Operating the Value-focused DEA model for evaluating the alternative: A2 ...",
                  "Operating the Value-focused DEA model for evaluating the alternative: A3 ...",
              }));
    EXPECT_EQ(h.view.progress, (std::vector<std::pair<DeaRunMode, int>>{{DeaRunMode::Evaluation, 1},
                                                               {DeaRunMode::Evaluation, 2},
                                                               {DeaRunMode::Evaluation, 3},
                                                               {DeaRunMode::Evaluation, 4}}));
    EXPECT_EQ(h.view.busyBegun, 1);
    EXPECT_EQ(h.view.busyDepth, 0);

    // Which optimal basis the solver returns decides the weights (pinned below); whichever it is, each
    // group's normalised weights share 1 and both efficient alternatives store their solution.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(h.attW(i, 0) + h.attW(i, 1), 1, 1e-9) << "alternative " << i;
        EXPECT_NEAR(h.attW(i, 2) + h.attW(i, 3), 1, 1e-9) << "alternative " << i;
    }
    EXPECT_EQ(h.core->state().EffSolCount, 2);
}

TEST(DeaFixtureA, VariableReturnsScores)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Variable);
    ExpectNear(h.scores(), {1, 1, 0.897667, 0.785730});
    EXPECT_EQ(Column(h.view, DeaGrid::gridPriInfo, 1, 4),
              (std::vector<QString>{"100.00%", "100.00%", "89.77%", "78.57%"}));
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 4}));
}

TEST(DeaFixtureA, RobustnessUnderConstantReturns)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    h.core->InitRobustnessTest();
    h.view.clear();
    ASSERT_EQ(h.core->TestAndRankRobustness(0), QString());
    ExpectNear(h.pairScores(), {0.604891, 1, 0.727077, 1});
    EXPECT_EQ(h.view.messages, std::vector<QString>{"Testing efficiency robustness of the alternative: A0"});
    EXPECT_EQ(h.view.label(DeaLabel::lblEVP), "4");
    EXPECT_EQ(h.view.label(DeaLabel::lblValEffTimes), "2");
    EXPECT_EQ(h.view.label(DeaLabel::lblLVES), "0.605");
    EXPECT_EQ(h.view.label(DeaLabel::lblAVES), "0.833");
    EXPECT_EQ(h.view.label(DeaLabel::lblHVES), "1.");
    const DeaGrid grid = DeaGrid::gridNewAltRobstPri;
    EXPECT_EQ(h.view.cell(grid, 2, 5), "0.5");
    EXPECT_EQ(h.view.cell(grid, 2, 7), "0.605");
    EXPECT_EQ(h.view.cell(grid, 2, 8), "0.833");
    EXPECT_EQ(h.view.cell(grid, 2, 9), "1");
    EXPECT_EQ(h.core->state().AltRobustIndex[0], Currency::fromDouble(0.5));
    // Traced: both efficient pairs score exactly 1, so they fall into the top class.
    const EffChart frequency = h.core->EffFrequency();
    ASSERT_EQ(frequency.Data.size(), 21u);
    for (int c = 0; c < 21; ++c)
        EXPECT_EQ(frequency.Data[c], c == 12 || c == 14 ? 25.0 : c == 20 ? 50.0 : 0.0) << "class " << c;
    // The overview goes to the view once, at the end, under constant returns.
    EXPECT_EQ(h.view.overviewPairsDone, std::vector<int>{4});
    EXPECT_EQ(h.view.overview.ItemNames, (std::vector<QString>{"1", "2", "3", "4"}));
    ExpectNear(h.view.overview.Data, {0.604891, 1, 0.727077, 1});
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Column(h.view, grid, 6, 4), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(h.view.busyDepth, 0);

    ASSERT_EQ(h.core->TestAndRankRobustness(1), QString());
    ExpectNear(h.pairScores(), {1, 0.786906, 1, 0.654666});
    EXPECT_EQ(h.core->state().AltRobustIndex[1], Currency::fromDouble(0.5));
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 4}));

    ASSERT_EQ(h.core->TestAndRankRobustness(2), QString());
    ExpectNear(h.pairScores(), {0.444476, 0.559543, 0.718107, 0.752091});
}

TEST(DeaFixtureA, RobustnessUnderVariableReturns)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Variable);
    h.core->InitRobustnessTest();
    h.view.clear();
    ASSERT_EQ(h.core->TestAndRankRobustness(0), QString());
    ExpectNear(h.pairScores(), {1, 1, 1, 1});
    EXPECT_EQ(h.view.cell(DeaGrid::gridNewAltRobstPri, 2, 5), "1");
    // The overview follows every pair.
    EXPECT_EQ(h.view.overviewPairsDone, (std::vector<int>{1, 2, 3, 4}));
    // No efficient alternative has u0 zero, so the re-ranking ranks nobody.
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 4}));

    ASSERT_EQ(h.core->TestAndRankRobustness(2), QString());
    ExpectNear(h.pairScores(), {0.637874, 0.62963, 0.897667, 0.846296});
}

TEST(DeaFixtureA, ReEvaluationAfterARegionWasNarrowed)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    const auto firstRun = h.view.cells;
    h.view.clear();

    h.core->setVPRInterval(1, {0.5f, 0.75f, 1.0f});
    ASSERT_TRUE(h.core->CalVPRVertices());
    ExpectCorners(h.core->state().BVertexTable, {{.5, .5}, {.6667, .3333}});
    h.core->CalAggValues();
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::NarrowedRegions), QString());
    ExpectNear(h.scores(), {1, 1, 0.846296, 0.392865});
    const DeaGrid grid = DeaGrid::gridNewAltVPRsPri;
    EXPECT_EQ(Column(h.view, grid, 5, 4), (std::vector<QString>{"100.00%", "100.00%", "84.63%", "39.29%"}));
    EXPECT_EQ(Column(h.view, grid, 8, 4), (std::vector<QString>{"1", "1", "3", "4"}));
    EXPECT_EQ(h.view.progress, (std::vector<std::pair<DeaRunMode, int>>{{DeaRunMode::NarrowedRegions, 1},
                                                               {DeaRunMode::NarrowedRegions, 2},
                                                               {DeaRunMode::NarrowedRegions, 3},
                                                               {DeaRunMode::NarrowedRegions, 4}}));
    EXPECT_EQ(h.core->state().EffSolCount, 2);
    // A re-evaluation writes only the new-results columns of the editor's grid.
    for (const auto& [key, text] : h.view.cells) {
        EXPECT_EQ(std::get<0>(key), grid);
        EXPECT_GE(std::get<2>(key), 5);
    }
    for (const auto& [key, text] : firstRun) {
        if (std::get<0>(key) == DeaGrid::gridPriInfo) {
            EXPECT_EQ(h.view.cells.count(key), 0u);
        }
    }

    h.view.clear();
    h.core->setRTSType(ReturnsToScale::Variable);
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::NarrowedRegions), QString());
    ExpectNear(h.scores(), {1, 1, 0.846296, 0.785730});
}

TEST(DeaFixtureA, WorkingWeightsRelativeToAReferenceInSecondPlace)
{
    // b2 the reference and b1 fixed at three times its weight: one benefit corner (0.75, 0.25), the
    // cost corners as fixture A builds them.
    DeaDecision d = FixtureA();
    d.BRefAttID = 1;
    d.Weights[0] = d.WeightsL[0] = d.WeightsH[0] = 3;
    d.WeightsL[1] = d.WeightsH[1] = 1;
    DeaHarness h(d);
    ASSERT_TRUE(h.core->CalVPRVertices());
    ASSERT_EQ(h.core->state().NBVert, 1);
    ASSERT_EQ(h.core->state().BRefPos, 1);
    h.core->ShowSolutionResults(0, -0.5, {1, 0, 0.5, 0, 0, 0, 0, 0});
    EXPECT_EQ(h.core->state().AltRelWeights[0], Currency::fromDouble(3));
    EXPECT_EQ(h.core->state().AltRelWeights[1], Currency::fromDouble(1));
    EXPECT_EQ(h.view.cell(DeaGrid::gridWeightsB, 2, 1), "0.75");
    EXPECT_EQ(h.view.cell(DeaGrid::gridWeightsB, 2, 2), "0.25");
    // Cost corner 1 (0.6667, 0.3333) with multiplier 0.5: 0.33335 and 0.16665 keep four decimals
    // (0.3334, 0.1666, halves to even), relative to the reference first 1 and 0.4997, shares 0.6668 and
    // 0.3332: every step rounds, as designed.
    EXPECT_EQ(h.core->state().AltRelWeights[2], Currency::fromDouble(1));
    EXPECT_EQ(h.core->state().AltRelWeights[3], Currency::fromDouble(0.4997));
    EXPECT_EQ(h.view.cell(DeaGrid::gridWeightsC, 2, 1), "0.6668");
    EXPECT_EQ(h.view.cell(DeaGrid::gridWeightsC, 2, 2), "0.3332");
    EXPECT_EQ(h.view.cell(DeaGrid::gridPriInfo, 2, 1), "50.00%");
}

TEST(DeaFixtureA, FromADecisionFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DEA4.ORX"));
    common::DecisionRecords written = RecordsOf(FixtureA());
    written.DocHierarchy.TotalCritNum = 1; // a saved document has at least its goal
    const auto saved = common::writeDecisionFile(path, written);
    ASSERT_TRUE(saved.succeeded()) << saved.message.toStdString();
    common::DecisionRecords read;
    const auto result = common::readDecisionFile(path, read, common::DecisionFileGroups::ThroughResults);
    ASSERT_EQ(result.status, common::DecisionFileResult::Status::Ok) << result.message.toStdString();
    EXPECT_EQ(read.DocStatus.WorkflowStage, 60);

    DeaHarness h(std::move(read));
    EXPECT_EQ(h.core->state().CRefPos, 0);
    h.Evaluate(ReturnsToScale::Constant);
    ExpectNear(h.scores(), {1, 1, 0.864968, 0.410187});
    h.Evaluate(ReturnsToScale::Variable);
    ExpectNear(h.scores(), {1, 1, 0.897667, 0.785730});
}

TEST(DeaFixtureA, OnTheWizardObjectsDecisionData)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    PCMainData data;
    TakeRecords(data, RecordsOf(FixtureA()));
    RecordingDeaView view;
    DeaPageCore core(DeaDecisionData::of(data), view,
                     platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)));
    core.BuildAttGroups();
    std::vector<ValuePrefRegion> intervals;
    for (int j = 0; j < 4; ++j)
        intervals.push_back({static_cast<float>(data.DocWeights.WeightsL[j]),
                             static_cast<float>(data.DocWeights.Weights[j]),
                             static_cast<float>(data.DocWeights.WeightsH[j])});
    core.setVPRIntervals(std::move(intervals));
    ASSERT_EQ(core.RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    EXPECT_NEAR(platform::CDbl(data.DocResults.AltPriorityVal[2]), 0.864968, 1e-6);
    EXPECT_EQ(data.DocResults.AltPriOrder[3], platform::Variant(std::int16_t{4}));
}

// ---- Regression pins ----
// What follows is traced from the solver's pivot rules, not worked from the programs: the optimal basis
// each program ends in decides u0, the implied weights and the stored multipliers, which an optimum does
// not fix. A sound change of the pivot rule moves these pins (update them then); it must not move the
// scores and ranks checked above.

TEST(DeaFixtureAPins, ConstantReturnsWeightRowsAndStoredMultipliers)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    const DeaGrid B = DeaGrid::gridWeightsB;
    const DeaGrid C = DeaGrid::gridWeightsC;
    EXPECT_EQ(Column(h.view, B, 1, 4), (std::vector<QString>{"0.6667", "0.3333", "0.4734", "0.4733"}));
    EXPECT_EQ(Column(h.view, B, 2, 4), (std::vector<QString>{"0.3333", "0.6667", "0.5266", "0.5267"}));
    EXPECT_EQ(Column(h.view, C, 1, 4), std::vector<QString>(4, "0.6667"));
    EXPECT_EQ(Column(h.view, C, 2, 4), std::vector<QString>(4, "0.3333"));
    const std::vector<std::vector<double>> attW{{.6667, .3333, .6667, .3333},
                                                {.3333, .6667, .6667, .3333},
                                                {0.473352, 0.526648, .6667, .3333},
                                                {0.473352, 0.526648, .6667, .3333}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(h.attW(i, j), attW[i][j], 1e-6) << "alternative " << i << " attribute " << j;

    const DeaPageCore& core = *h.core;
    EXPECT_EQ(core.state().EffSolCount, 2);
    const std::vector<std::vector<float>> effB{{0, 1.428571f, 0}, {1.666389f, 0, 0}};
    const std::vector<std::vector<float>> effC{{0, 0, 0}, {2.727025f, 2.142704f, 0}};
    ASSERT_EQ(core.state().EffBMultipliers.size(), 2u);
    ASSERT_EQ(core.state().EffCMultipliers.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(core.state().EffBMultipliers[p].size(), 3u);
        ASSERT_EQ(core.state().EffCMultipliers[p].size(), 3u);
        for (int s = 0; s < 3; ++s) {
            EXPECT_NEAR(core.state().EffBMultipliers[p][s], effB[p][s], 1e-6) << "benefit corner " << p << " solution " << s;
            EXPECT_NEAR(core.state().EffCMultipliers[p][s], effC[p][s], 1e-6) << "cost corner " << p << " solution " << s;
        }
    }
}

TEST(DeaFixtureAPins, VariableReturnsU0AndGroupsWithoutWeights)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Variable);
    ExpectNear(h.core->state().AltU0, {-1, -0.500202, -0.538759, -0.785730});
    for (DeaGrid grid : OriginalResultGrids) {
        EXPECT_EQ(Column(h.view, grid, 2, 4), (std::vector<QString>{"-1.00000", "-0.50020", "-0.53876", "-0.78573"}));
        EXPECT_EQ(Column(h.view, grid, 3, 4), std::vector<QString>(4, "Increasing"));
        EXPECT_EQ(Column(h.view, grid, 4, 4), (std::vector<QString>{"1", "1", "3", "4"}));
    }
    for (int row : {2, 5})
        for (int col : {1, 2})
            EXPECT_EQ(h.view.cell(DeaGrid::gridWeightsB, row, col), "#DIV/0!");
    for (int i : {0, 3})
        for (int j : {0, 1})
            EXPECT_EQ(h.attW(i, j), 0.0);
}

TEST(DeaFixtureAPins, WeightsOfAnEarlierRunAreNeverExported)
{
    // A fault's test on traced ground: the bases under variable returns leave A0 and A3 without benefit
    // multipliers.
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    EXPECT_NEAR(h.attW(0, 0), .6667, 1e-6);
    EXPECT_NEAR(h.attW(3, 1), 0.526648, 1e-6);
    // Under variable returns A0's and A3's benefit multipliers are all 0: their benefit weights become 0.
    h.core->setRTSType(ReturnsToScale::Variable);
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    for (int i : {0, 3})
        for (int j : {0, 1})
            EXPECT_EQ(h.attW(i, j), 0.0) << "alternative " << i << " attribute " << j;

    // And back to constant returns: every u0 is 0 again, whatever the previous run left.
    h.view.clear();
    h.core->setRTSType(ReturnsToScale::Constant);
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    EXPECT_EQ(h.core->state().AltU0, std::vector<double>(4, 0.0));
    EXPECT_EQ(Column(h.view, DeaGrid::gridPriInfo, 2, 4), std::vector<QString>(4, "0.00000"));
    EXPECT_EQ(Column(h.view, DeaGrid::gridPriInfo, 3, 4), std::vector<QString>(4, "Constant"));
}

TEST(DeaFixtureAPins, NarrowedRegionsUnderVariableReturnsU0)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    h.core->setVPRInterval(1, {0.5f, 0.75f, 1.0f});
    ASSERT_TRUE(h.core->CalVPRVertices());
    h.core->CalAggValues();
    h.core->setRTSType(ReturnsToScale::Variable);
    h.view.clear();
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::NarrowedRegions), QString());
    EXPECT_NEAR(h.core->state().AltU0[1], 0.285622, 1e-6);
    EXPECT_EQ(h.view.cell(DeaGrid::gridNewAltVPRsPri, 3, 6), "0.28562");
    EXPECT_EQ(h.view.cell(DeaGrid::gridNewAltVPRsPri, 3, 7), "Decreasing");
}

} // namespace
} // namespace prilvane::testing
