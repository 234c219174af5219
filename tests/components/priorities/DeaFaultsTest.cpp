// What the DEA page's computation does where the plain procedures would fail: a run after a robustness
// test or after the corners changed, models it cannot evaluate, programs without an optimum, the
// solver's iteration limit, and robustness tests beyond the pair count; at the end, apart, a regression
// pin of the iterations a program takes.
#include "DeaFixtures.h"

#include <platform/ui/MsgBox.h>

#include <cmath>
#include <limits>

namespace prilvane::testing {
namespace {

using platform::Currency;

// Drives the page's core through a harness into states and models that a straightforward run does
// not meet, and checks what it returns, stores and shows. A test builds the harness from a
// decision or its records, may change the core's intervals, the records or the solver settings,
// and then starts an evaluation or a robustness test. The calls report a refusal as a returned
// text, and an empty text means the work was done. The core keeps its corners, aggregated values
// and results between calls, so the order of calls within a test is often the very thing under
// test.
TEST(DeaFaults, EvaluateAgainAfterARobustnessTestSolvesOnTheTableOfAllCorners)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    h.core->InitRobustnessTest();
    ASSERT_EQ(h.core->TestAndRankRobustness(0), QString());
    // Two benefit and two cost corners make four columns for each alternative; a table for a
    // single corner pair would have two.
    ASSERT_EQ(h.core->state().AggValues.front().size(), 4u);
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    ExpectNear(h.scores(), {1, 1, 0.864968, 0.410187});
    // The robustness test of A0 alone leaves the ranks 1, 2, 3, 4. The new evaluation has to
    // replace them, with A0 and A1 sharing first place again.
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 4}));
}

TEST(DeaFaults, ARunAfterTheCornersChangedAggregatesThemFirst)
{
    // Back from the region editor rebuilds the corners but not the aggregated values.
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    h.core->setVPRInterval(1, {0.5f, 0.75f, 1.0f});
    ASSERT_TRUE(h.core->CalVPRVertices());
    // CalAggValues is left out on purpose. A run on the old table would give A2 its former
    // 0.864968 instead of 0.846296.
    ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
    ExpectNear(h.scores(), {1, 1, 0.846296, 0.392865});
}

TEST(DeaFaults, ModelsThatCannotBeEvaluatedAreRefusedWithTheirReason)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        DeaDecision decision;
        std::function<void(DeaPageCore&)> change;
        const QString& text;
    };
    DeaDecision allBenefit = FixtureA();
    // "0.0" has to read as benefit like "0"; taken as a cost, it would give the model both groups
    // and the expected refusal would not come.
    allBenefit.orientation = {"0", "0", "0", "0.0"};
    DeaDecision allCost = FixtureA();
    // Likewise "2", "1.5" and " 1" must each count as cost, since a single benefit among them
    // would complete the model.
    allCost.orientation = {"1", "2", "1.5", " 1"};
    const auto noChange = [](DeaPageCore&) {};
    const Case cases[] = {
        {"no cost attribute", allBenefit, noChange, DeaNeedsBothGroupsText},
        {"no benefit attribute", allCost, noChange, DeaNeedsBothGroupsText},
        {"fourteen benefit attributes", OpenGroups(14, 2), noChange, DeaGroupTooLargeText},
        {"fourteen cost attributes", OpenGroups(2, 14), noChange, DeaGroupTooLargeText},
        {"negative bound", FixtureA(), [](DeaPageCore& c) { c.setVPRInterval(1, {-0.5f, 1.0f, 2.0f}); }, DeaUnusableRegionsText},
        {"bound not a number", FixtureA(), [&](DeaPageCore& c) { c.setVPRInterval(3, {0.5f, 1.0f, nan}); }, DeaUnusableRegionsText},
        {"bound above a million", FixtureA(), [](DeaPageCore& c) { c.setVPRInterval(3, {0.5f, 1.0f, 2e6f}); },
         DeaUnusableRegionsText},
        // The final value preference regions of a document that stored none: all zero.
        {"nothing stored", FixtureA(), [](DeaPageCore& c) { c.setVPRIntervals(std::vector<ValuePrefRegion>(4)); }, DeaUnusableRegionsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, because the changes stay in the core and the busy counts
        // below start from zero.
        DeaHarness h(c.decision);
        c.change(*h.core);
        EXPECT_EQ(h.core->CheckDeaModel(), c.text);
        EXPECT_FALSE(h.core->CalVPRVertices());
        EXPECT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), c.text);
        EXPECT_EQ(h.core->TestEffRobustness(0), c.text);
        // The reason comes back as the return value; no status text is shown, not even that of a
        // first alternative.
        EXPECT_TRUE(h.view.messages.empty());
        // Two busy periods began during these calls and both ended, so a refusal does not leave
        // the page busy.
        EXPECT_EQ(h.view.busyBegun, 2);
        EXPECT_EQ(h.view.busyDepth, 0);
        // An empty Variant means nothing was written, which a stored score of 0 would not show.
        EXPECT_TRUE(h.records.DocResults.AltPriorityVal[0].isEmpty());
    }
    // The unchanged fixture passes, so the refusals above come from the changes made to it.
    DeaHarness fine(FixtureA());
    EXPECT_EQ(fine.core->CheckDeaModel(), QString());
}

TEST(DeaFaults, DocumentsThePageCannotAnalyseAreRefusedAndTheRestComputeIntoScoresInRange)
{
    // Documents the reader opens whose values, scale, alternatives or stored ratios the model cannot take.
    struct Case {
        const char* name;
        std::function<void(common::DecisionRecords&)> change;
        QString text; // empty: evaluated
    };
    const Case cases[] = {
        {"a value above the scale 1", [](auto& r) { r.DocValues.AttVData(2, 1) = 1.5; }, dea::UnusableValuesText},
        {"a negative value", [](auto& r) { r.DocValues.AttVData(0, 3) = -0.1; }, dea::UnusableValuesText},
        {"the scale 0", [](auto& r) { r.DocValueFunctions.MaxVal = 0; }, dea::UnusableValuesText},
        {"no alternative", [](auto& r) { r.DecisionFileHeader.AltNum = 0; }, dea::NeedsAlternativesText},
        {"a negative stored lower ratio", [](auto& r) { r.DocWeights.WeightsL[1] = -0.5; }, DeaUnusableRegionsText},
        {"the reference's stored ratios -1", [](auto& r) {
             // All three ratios get the same value, so the order of lower, middle and upper still
             // holds and only the sign can be the reason for refusal.
             r.DocWeights.WeightsL[0] = r.DocWeights.Weights[0] = r.DocWeights.WeightsH[0] = -1;
         },
         DeaUnusableRegionsText},
        {"a value of an alternative not in use off the scale", [](auto& r) { r.DocValues.AttVData(9, 0) = 7; }, {}},
        {"values exactly 0 and the scale", [](auto& r) {
             // Both ends of the scale are allowed: 0, and 1 as the fixture's own maximum.
             r.DocValues.AttVData(0, 0) = 0;
             r.DocValues.AttVData(1, 2) = 1;
         },
         {}},
        {"the scale 100 with values up to 100", [](auto& r) {
             // Values and scale grow by the same factor, so 0.9 becomes 90 on a scale of 100 and
             // stays in range.
             r.DocValueFunctions.MaxVal = 100;
             for (int i = 0; i < 4; ++i)
                 for (int j = 0; j < 4; ++j)
                     r.DocValues.AttVData(i, j) *= 100;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DecisionRecords records = RecordsOf(FixtureA());
        // The change goes in before the harness is built, so the core meets it as it would a
        // document just opened.
        c.change(records);
        DeaHarness h(records);
        EXPECT_EQ(h.core->CheckDeaModel(), c.text);
        // Corners can be built exactly when the model check has nothing to object to.
        EXPECT_EQ(h.core->CalVPRVertices(), c.text.isEmpty());
        if (!c.text.isEmpty()) {
            EXPECT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), c.text);
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(h.records.DocResults.AltPriorityVal[i].isEmpty()) << "nothing stored";
            continue;
        }
        h.core->CalAggValues();
        ASSERT_EQ(h.core->RunValueFocusedDEA(DeaRunMode::Evaluation), QString());
        const int n = h.records.DecisionFileHeader.AltNum;
        for (int i = 0; i < n; ++i) {
            const double score = h.score(i);
            EXPECT_TRUE(score >= 0 && score <= 1) << "score " << score;
            // Ranks are checked by range only, because tied alternatives share one and leave a gap
            // after it.
            EXPECT_GE(h.ranks()[i], 1);
            EXPECT_LE(h.ranks()[i], n);
            // A group whose multipliers are all 0 has no shares to compute; its weights must come
            // out as 0, not as the quotient 0 / 0, which is not finite.
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(std::isfinite(h.attW(i, j)) && h.attW(i, j) >= 0);
        }
    }
}

TEST(DeaFaults, ProgramsWithoutOptimumScoreZeroAndAreNamed)
{
    // Zero costs leave A3's normalisation row 0 = 1: its program is infeasible, and under constant
    // returns to scale it takes every other alternative's score down with it.
    DeaDecision d = FixtureA();
    d.values[3][2] = 0;
    d.values[3][3] = 0;
    const QString noOptimum = QStringLiteral("The DEA model has no optimal solution for: A3. Their scores are shown as 0.");

    DeaHarness h(d);
    h.Evaluate(ReturnsToScale::Constant);
    ExpectNear(h.scores(), {0, 0, 0, 0});
    EXPECT_EQ(h.view.messages.back(), noOptimum);
    // Four status texts, one for each alternative, and the closing text that names A3.
    EXPECT_EQ(h.view.messages.size(), 5u);

    h.view.clear();
    h.Evaluate(ReturnsToScale::Variable);
    ExpectNear(h.scores(), {1, 1, 0.817139, 0});
    // Alternative i stands in grid row i + 2, so A3 is in row 5.
    EXPECT_EQ(h.view.cell(DeaGrid::gridPriInfo, 5, 1), "0.00%");
    EXPECT_EQ(h.view.cell(DeaGrid::gridPriInfo, 5, 3), "Constant");
    for (DeaGrid grid : {DeaGrid::gridWeightsB, DeaGrid::gridWeightsC})
        for (int col : {1, 2})
            EXPECT_EQ(h.view.cell(grid, 5, col), "#DIV/0!");
    // The grid shows the division error, but the stored weights are plain zeros that later readers
    // can use as numbers.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(h.attW(3, j), 0.0);
    EXPECT_EQ(h.view.messages.back(), noOptimum);

    h.Evaluate(ReturnsToScale::Constant);
    h.core->InitRobustnessTest();
    h.view.clear();
    // Both of A3's costs are 0, so its aggregated cost is 0 at every corner and all 2 x 2 pairs
    // fail.
    ASSERT_EQ(h.core->TestAndRankRobustness(3), QString());
    EXPECT_EQ(h.view.messages.back(),
              "The DEA model has no optimal solution in 4 of 4 extreme value preferences; they count as 0.");
    // Column 8 holds the mean over the pairs; failed pairs enter it as 0 instead of being left
    // out.
    EXPECT_EQ(h.view.cell(DeaGrid::gridNewAltRobstPri, 5, 8), "0");
}

TEST(DeaFaults, TheIterationLimitShowsTheSolversMessageOncePerProgram)
{
    DeaHarness h(FixtureA());
    // With no iteration allowed, not one of the four programs can finish.
    h.records.DocStatus.SimplexSettings.IterationTimes = 0;
    // One answer is queued for each message box expected. These boxes are recorded in h.ui, apart
    // from the status texts in h.view.
    for (int i = 0; i < 4; ++i)
        h.ui.answerMessage(platform::vbOK);
    h.Evaluate(ReturnsToScale::Constant);
    EXPECT_EQ(h.ui.messages().size(), 4u);
    ExpectNear(h.scores(), {0, 0, 0, 0});
    EXPECT_EQ(h.view.messages.back(),
              "The DEA model has no optimal solution for: A0, A1, A2, A3. Their scores are shown as 0.");
}

TEST(DeaFaults, OneAlternative)
{
    // A lone alternative is compared only with itself, so its score is 1 whatever its values are.
    DeaHarness h(OpenGroups(2, 2, 1));
    h.Evaluate(ReturnsToScale::Constant);
    EXPECT_EQ(h.view.messages,
              std::vector<QString>{"Operating the Value-focused DEA model for evaluating the alternative: x0 ..."});
    ExpectNear(h.scores(), {1});
    EXPECT_EQ(h.ranks(), std::vector<int>{1});
}

TEST(DeaFaults, ASolutionIsStoredWhenItsScoreIsOneInFourDecimals)
{
    DeaHarness h(FixtureA());
    h.Evaluate(ReturnsToScale::Constant);
    ASSERT_EQ(h.core->state().EffSolCount, 2);
    const std::vector<double> X(10, 0.0);
    // The objective arrives negated, so -0.99996 is the score 0.99996. It rounds to 1.0000 and is
    // stored as a third solution, while 0.99994 below rounds to 0.9999 and is not.
    h.core->ShowSolutionResults(2, -0.99996, X);
    EXPECT_EQ(h.core->state().EffSolCount, 3);
    // The multiplier rows have one entry more than there are stored solutions: 3 + 1 = 4.
    EXPECT_EQ(h.core->state().EffBMultipliers.front().size(), 4u);
    h.core->ShowSolutionResults(3, -0.99994, X);
    EXPECT_EQ(h.core->state().EffSolCount, 3);
    EXPECT_EQ(h.view.cell(DeaGrid::gridPriInfo, 4, 1), "100.00%");
    EXPECT_EQ(h.view.cell(DeaGrid::gridPriInfo, 5, 1), "99.99%");
}

TEST(DeaFaults, RobustnessTestsUpTo32767Pairs)
{
    // Seven open intervals in each group give 2^7 = 128 corners, and 128 x 128 = 16384 pairs stay
    // within the limit.
    DeaHarness within(OpenGroups(8, 8, 2));
    EXPECT_EQ(within.core->CheckRobustnessPairs(), QString());
    ASSERT_EQ(within.core->TestEffRobustness(0), QString());
    EXPECT_EQ(within.core->state().NBVert, 128);
    EXPECT_EQ(within.core->state().NCVert, 128);
    EXPECT_EQ(within.view.label(DeaLabel::lblEVP), "16384");
    EXPECT_EQ(within.core->state().RobustEffScores.count(), 16384);
    EXPECT_EQ(within.core->state().FailedPairs, 0);

    // One more benefit attribute doubles the pairs to 256 x 128 = 32768, just one above the limit.
    DeaHarness beyond(OpenGroups(9, 8, 2));
    // Building the corners still succeeds, so what is refused is the number of pairs and not the
    // model.
    ASSERT_TRUE(beyond.core->CalVPRVertices());
    const QString refusal = QStringLiteral("The robustness test would solve 32768 linear programs for each alternative; "
                                           "at most 32767 are possible. Narrow down the value preference regions first.");
    EXPECT_EQ(beyond.core->CheckRobustnessPairs(), refusal);
    EXPECT_EQ(beyond.core->TestEffRobustness(0), refusal);
    EXPECT_TRUE(beyond.view.messages.empty());
    EXPECT_EQ(beyond.view.busyDepth, 0);
    // The score array was never dimensioned, so the refusal comes before any space is set aside
    // for the pairs.
    EXPECT_EQ(beyond.core->state().RobustEffScores.dims(), 0);
}

// ---- Regression pins ----
// Traced from the solver's pivot rules: how many iterations each program takes.

TEST(DeaFaultsPins, TwoIterationsSolveTheEfficientAlternativesOnly)
{
    DeaHarness h(FixtureA());
    // A0 and A1 reach their optimum within two iterations. A2 and A3 do not, which is why two
    // answers are queued.
    h.records.DocStatus.SimplexSettings.IterationTimes = 2;
    h.ui.answerMessage(platform::vbOK);
    h.ui.answerMessage(platform::vbOK);
    h.Evaluate(ReturnsToScale::Constant);
    EXPECT_EQ(h.ui.messages().size(), 2u);
    ExpectNear(h.scores(), {1, 1, 0, 0});
    // The two stopped alternatives both score 0 and therefore share rank 3.
    EXPECT_EQ(h.ranks(), (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(h.view.messages.back(), "The DEA model has no optimal solution for: A2, A3. Their scores are shown as 0.");
}

} // namespace
} // namespace prilvane::testing
