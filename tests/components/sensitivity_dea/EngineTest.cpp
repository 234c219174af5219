// The evaluation engine: SENS6 under both returns to scale with its implied weights, the solver's DEA
// fixture and family on set aggregated values, one benefit and one cost column, the slider programs,
// programs without optimum, returns to scale from the model name, and the export rule of Close.
// Reference scores come from two other LP solvers that agree.
#include "SensFixtures.h"

#include <solver/SimploResult.h>

#include <numeric>

namespace snddea::test {
namespace {

// Weights are laid out with the nB benefit attributes first and the nC cost attributes after them,
// so costs start at index nB.
std::vector<double> Group(const mdMain& d, int k, int first, int count)
{
    return std::vector<double>(d.ImpliedAttWeights[k].begin() + first, d.ImpliedAttWeights[k].begin() + first + count);
}

// Each group's implied weights sum to 1 or are all 0.
void ExpectShares(const mdMain& d, int k)
{
    // All zeros is a valid outcome: under variable returns a score can rest on u0 alone, and a
    // program without optimum leaves no weights.
    for (auto [first, count] : {std::pair{0, d.nB}, std::pair{d.nB, d.nC}}) {
        const auto w = Group(d, k, first, count);
        const double sum = std::accumulate(w.begin(), w.end(), 0.0);
        EXPECT_TRUE(std::abs(sum - 1) < 1e-9 || std::all_of(w.begin(), w.end(), [](double x) { return x == 0; }))
            << "alternative " << k << " group from " << first;
    }
}

TEST(SensEngine, Sens6ConstantReturnsScoresAndImpliedWeights)
{
    EngineHarness h(Sens6());
    ASSERT_EQ(h.engine->RunValueFocusedDEA(), QString());
    ExpectNear(h.scores(), Sens6Crs);
    EXPECT_EQ(h.data.RTSType, ReturnsToScale::Constant);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(h.data.DocResults.AltPriorityVal[k].type(), platform::VarType::Double);
    const mdMain& d = h.data;
    // The weights show which bound binds. For A2 the second benefit weight over the first is
    // 0.461538 / 0.307692 = 1.5, Service's upper bound, and the cost ratio is 0.555556 / 0.444444
    // = 1.25, Upkeep's upper bound. A5 sits on Upkeep's lower bound, 0.5, and A4 between the two
    // at about 0.625.
    ExpectNear(Group(d, 2, 0, 3), {0.307692, 0.461538, 0.230769});
    ExpectNear(Group(d, 2, 3, 2), {0.444444, 0.555556});
    ExpectNear(Group(d, 3, 0, 3), {0.434783, 0.347826, 0.217391});
    ExpectNear(Group(d, 3, 3, 2), {0.444444, 0.555556});
    ExpectNear(Group(d, 4, 0, 3), {0.392157, 0.313725, 0.294118});
    ExpectNear(Group(d, 4, 3, 2), {0.615291, 0.384709});
    ExpectNear(Group(d, 5, 0, 3), {0.392157, 0.313725, 0.294118});
    ExpectNear(Group(d, 5, 3, 2), {0.666667, 0.333333});
    // A0 and A1 score 1, where the best weights need not be unique, so only their sums are
    // checked.
    ExpectShares(d, 0);
    ExpectShares(d, 1);

    // Status per alternative, progress after each, one busy stretch, no failure text.
    ASSERT_EQ(h.view.messages.size(), 6u);
    EXPECT_EQ(h.view.messages[3], QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A3 ..."));
    EXPECT_EQ(h.view.progress, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A depth of 0 after one beginning shows that the busy state was also ended.
    EXPECT_EQ(h.view.busyBegun, 1);
    EXPECT_EQ(h.view.busyDepth, 0);
}

TEST(SensEngine, Sens6VariableReturnsScoresWeightsAndU0)
{
    EngineHarness h(Sens6(true));
    ASSERT_EQ(h.engine->RunValueFocusedDEA(), QString());
    ExpectNear(h.scores(), Sens6Vrs);
    EXPECT_EQ(h.data.RTSType, ReturnsToScale::Variable);
    const mdMain& d = h.data;
    // For A3 to A5 the benefit weights are 0, so the whole score comes from the free term: the
    // score is -u0, for example 0.72 for A4.
    const std::vector<std::vector<double>> cost{{0.5, 0.5}, {0.6, 0.4}, {0.666667, 0.333333}};
    const double u0[] = {-0.636364, -0.72, -0.909091};
    for (int k = 3; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Compared exactly, without a tolerance: unused weights have to be true zeros.
        EXPECT_EQ(Group(d, k, 0, 3), (std::vector<double>{0, 0, 0}));
        ExpectNear(Group(d, k, 3, 2), cost[k - 3]);
        EXPECT_NEAR(d.AltU0[k], u0[k - 3], 1e-6);
    }
    for (int k = 0; k < 3; ++k)
        ExpectShares(d, k);
}

// Values on a scale of 100 instead of 1 multiply benefits and costs alike, which cancels out in
// the scores. Variable returns add the free term u0 to the program, so its optimum cannot be
// lower; the 1e-9 allows for rounding.
TEST(SensEngine, ScoresDoNotDependOnTheValueScaleAndVariableReturnsNeverScoreLower)
{
    EngineHarness crs(Sens6(false, 100));
    ASSERT_EQ(crs.engine->RunValueFocusedDEA(), QString());
    ExpectNear(crs.scores(), Sens6Crs);
    EngineHarness vrs(Sens6(true, 100));
    ASSERT_EQ(vrs.engine->RunValueFocusedDEA(), QString());
    ExpectNear(vrs.scores(), Sens6Vrs);
    for (int k = 0; k < 6; ++k)
        EXPECT_GE(vrs.score(k), crs.score(k) - 1e-9);
}

TEST(SensEngine, EvaluationWithoutTablesPreparesThemFirst)
{
    EngineHarness h(Sens6());
    // Guards the premise: if the fixture came with prepared tables, the test would prove nothing.
    ASSERT_FALSE(h.data.PreparedRegion);
    ASSERT_EQ(h.engine->RunValueFocusedDEA(), QString());
    ExpectNear(h.scores(), Sens6Crs);
    // Two benefit attributes besides the reference, each with a lower and an upper bound, give 2 *
    // 2 = 4 corners.
    EXPECT_EQ(h.data.nVB, 4);
    EXPECT_EQ(h.data.AggValueTable.size(), 6u);
}

// Aggregated values set directly, as the solver's own DEA tests lay them out.
void SetTables(mdMain& d, const std::vector<std::vector<double>>& benefit, const std::vector<std::vector<double>>& cost)
{
    // The counts are taken from the first rows, so both tables need at least one row, equal row
    // counts and rows of equal length.
    d.DecisionFileHeader.AltNum = static_cast<common::Integer>(benefit.size());
    d.nVB = static_cast<int>(benefit.front().size());
    d.nVC = static_cast<int>(cost.front().size());
    d.AggValueTable.clear();
    for (std::size_t i = 0; i < benefit.size(); ++i) {
        // A row holds the nVB benefit aggregates first and the nVC cost aggregates after them.
        std::vector<Currency> row;
        for (double v : benefit[i])
            row.push_back(Currency::fromDouble(v));
        for (double v : cost[i])
            row.push_back(Currency::fromDouble(v));
        d.AggValueTable.push_back(std::move(row));
    }
}

// Calls the programs directly instead of RunValueFocusedDEA, which prepares tables from the
// records. Each pass overwrites the scores of the one before, so the result is returned for
// comparison at once.
std::vector<double> SolveAll(EngineHarness& h, bool variableReturns)
{
    for (int k = 0; k < h.data.AltNum(); ++k)
        variableReturns ? h.engine->SolveBCC_VF(k) : h.engine->SolveCCR_VF(k);
    return h.scores();
}

TEST(SensEngine, SolverFixtureOnSetAggregatedValues)
{
    EngineHarness h(Sens6());
    SetTables(h.data, {{0.3999, 0.6001}, {0.7, 0.5}, {0.4667, 0.5333}, {0.2667, 0.2333}},
              {{0.34, 0.3667}, {0.36, 0.4667}, {0.54, 0.4333}, {0.52, 0.4667}});
    ExpectNear(SolveAll(h, false), {1, 1, 0.864968, 0.410187});
    ExpectNear(SolveAll(h, true), {1, 1, 0.897667, 0.785730});
    // The free term belongs to the variable-returns pass, which ran last. A3's -0.785730 is its
    // whole score negated; A2 gets 0.538759 of its 0.897667 from it.
    EXPECT_NEAR(h.data.AltU0[2], -0.538759, 1e-6);
    EXPECT_NEAR(h.data.AltU0[3], -0.785730, 1e-6);
}

TEST(SensEngine, SolverFamilyOfFiftyOneAlternatives)
{
    // 51 alternatives, three attributes per group, 64 corners per group, aggregates exact in integers.
    constexpr int Alternatives = 51;
    constexpr int Corners = 64;
    // Three weights that add up to 100: a, b and the rest. The corner number p is split into p % 8
    // and p / 8, an 8 by 8 grid; p = 9 gives benefit weights 15, 15, 70 and cost weights 20, 10,
    // 70.
    const auto weight = [](int k, int a, int b) { return k == 0 ? a : k == 1 ? b : 100 - a - b; };
    std::vector<std::vector<double>> benefit(Alternatives, std::vector<double>(Corners));
    std::vector<std::vector<double>> cost = benefit;
    for (int i = 0; i < Alternatives; ++i)
        for (int p = 0; p < Corners; ++p) {
            long vb = 0;
            long vc = 0;
            for (int k = 0; k < 3; ++k) {
                // The remainders keep benefit values within 0 to 100. For i = 0 and p = 0 the sum
                // is 10 * 5 + 10 * 18 + 80 * 31 = 2710, which is stored as 0.271.
                vb += weight(k, 10 + 5 * (p % 8), 10 + 5 * (p / 8)) * ((i * (7 + 6 * k) + 13 * k + 5) % 101);
                // The + 3 keeps every cost value at 3 or more, so no aggregated cost is zero.
                vc += weight(k, 15 + 5 * (p % 8), 5 + 5 * (p / 8)) * ((i * (5 + 4 * k) + 17 * k + 9) % 97 + 3);
            }
            // Dividing by 10000 undoes the weights' 100 and the values' 100, leaving at most four
            // decimals.
            benefit[i][p] = static_cast<double>(vb) / 10000;
            cost[i][p] = static_cast<double>(vc) / 10000;
        }
    EngineHarness h(Sens6());
    SetTables(h.data, benefit, cost);
    const auto ccr = SolveAll(h, false);
    const auto bcc = SolveAll(h, true);
    // One sum stands for all 51 scores, so a failure here does not tell which alternative is off.
    EXPECT_NEAR(std::accumulate(ccr.begin(), ccr.end(), 0.0), 36.303512, 1e-6);
    EXPECT_NEAR(std::accumulate(bcc.begin(), bcc.end(), 0.0), 37.902185, 1e-6);
}

// Two attributes, one per group: the constant-returns score is (B/C) / max(B/C).
DecisionRecords Ex1()
{
    // Starts from SENS6 and cuts it down to two attributes and three alternatives. Attribute 1
    // becomes the cost and is its own group's reference, so no weight ratio is left to choose.
    DecisionRecords r = Sens6();
    r.DecisionFileHeader.AttNum = 2;
    r.DecisionFileHeader.AltNum = 3;
    r.DocAttributes.AttProperty[1] = QStringLiteral("1");
    r.DocWeights.CRefAttID = Variant(static_cast<common::Integer>(1));
    const double values[3][2] = {{0.8, 0.4}, {0.6, 0.2}, {0.3, 0.5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            r.DocValues.AttVData(i, j) = values[i][j];
    return r;
}

TEST(SensEngine, OneBenefitAndOneCostColumn)
{
    EngineHarness crs(Ex1());
    ASSERT_EQ(crs.engine->RunValueFocusedDEA(), QString());
    // B / C is 0.8 / 0.4 = 2, 0.6 / 0.2 = 3 and 0.3 / 0.5 = 0.6; divided by the largest, 3, that
    // gives 0.666667, 1 and 0.2.
    ExpectNear(crs.scores(), {0.666667, 1, 0.2});

    DecisionRecords v = Ex1();
    v.DocResults.ResultModel = QStringLiteral("Value-focused DEA model - VRTS");
    EngineHarness vrs(v);
    ASSERT_EQ(vrs.engine->RunValueFocusedDEA(), QString());
    // The first alternative has the highest benefit and the second the lowest cost, so both are on
    // the frontier. The third could get its benefit at cost 0.2 instead of 0.5, hence 0.4.
    ExpectNear(vrs.scores(), {1, 1, 0.4});
}

TEST(SensEngine, PairProgramsOfTheSliders)
{
    EngineHarness h(Sens6());
    // Lowered to match the four pairs set below.
    h.data.DecisionFileHeader.AltNum = 4;
    const double aggB[] = {0.1, 0.2, 0.4, 0.3};
    const double aggC[] = {0.1, 0.2, 0.3, 0.4};
    for (int k = 0; k < 4; ++k)
        h.engine->PairAggValues.push_back({Currency::fromDouble(aggB[k]), Currency::fromDouble(aggC[k])});
    for (int k = 0; k < 4; ++k) {
        // The second argument is the slot in RunScores that receives the score: constant returns
        // go to 1 and variable returns to 2, so each list ends up with three entries.
        h.engine->SolveCCR_Agg(k, 1);
        h.engine->SolveBCC_Agg(k, 2);
    }
    // B / C is 1, 1, 1.333333 and 0.75, each divided by 1.333333.
    const double crs[] = {0.75, 0.75, 1, 0.5625};
    // Costs are compared with the line from (cost 0.1, benefit 0.1) to (0.3, 0.4). Benefit 0.2
    // lies a third of the way, at cost 0.166667, and 0.166667 / 0.2 = 0.833333; benefit 0.3 lies
    // at cost 0.233333, and 0.233333 / 0.4 = 0.583333.
    const double vrs[] = {1, 0.833333, 1, 0.583333};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(h.engine->RunScores[k].size(), 3u);
        EXPECT_NEAR(h.engine->RunScores[k][1], crs[k], 1e-6);
        EXPECT_NEAR(h.engine->RunScores[k][2], vrs[k], 1e-6);
    }
}

TEST(SensEngine, AnAlternativeWithoutOptimumScoresZeroAndIsNamed)
{
    for (bool variableReturns : {false, true}) {
        SCOPED_TRACE(variableReturns ? "variable returns" : "constant returns");
        EngineHarness h(Zero7(variableReturns));
        // A program without optimum is not an error of the run: the returned text stays empty and
        // the case is reported through the view.
        ASSERT_EQ(h.engine->RunValueFocusedDEA(), QString());
        // The first six are expected at their constant-returns scores in both rounds, also under
        // variable returns.
        std::vector<double> expected = Sens6Crs;
        expected.push_back(0);
        ExpectNear(h.scores(), expected);
        // Negative zero equals 0 in the comparison above, so the sign is checked on its own.
        EXPECT_FALSE(std::signbit(h.score(6)));
        EXPECT_EQ(h.data.ImpliedAttWeights[6], std::vector<double>(5, 0.0));
        // Seven status texts, one per alternative, and the closing failure text.
        ASSERT_EQ(h.view.messages.size(), 8u);
        EXPECT_EQ(h.view.messages.back(),
                  QStringLiteral("The DEA model has no optimal solution for: Idle. Their scores are shown as 0."));
    }
}

TEST(SensEngine, AnIterationLimitOfZeroFailsEveryProgram)
{
    DecisionRecords r = Sens6();
    r.DocStatus.SimplexSettings.IterationTimes = 0;
    // The lenient mode is used because the solver shows message boxes that this test does not
    // script.
    EngineHarness h(r, {}, platform::ScriptedUi::Mode::Lenient);
    ASSERT_EQ(h.engine->RunValueFocusedDEA(), QString());
    EXPECT_EQ(h.ui.messages().size(), 6u); // the solver's own, one per program
    EXPECT_EQ(h.scores(), std::vector<double>(6, 0.0));
    EXPECT_EQ(h.view.messages.back(), QStringLiteral("The DEA model has no optimal solution for: A0, A1, A2, A3, A4, A5. "
                                                     "Their scores are shown as 0."));
}

TEST(SensEngine, ReturnsToScaleFromTheModelNamesLastFourCharacters)
{
    constexpr auto Constant = ReturnsToScale::Constant;
    constexpr auto Variable = ReturnsToScale::Variable;
    // Only an exact CRTS at the very end means constant returns. Names shorter than four
    // characters and the one with a trailing space, whose last four are "RTS ", fall to variable
    // returns.
    const std::pair<const char*, ReturnsToScale> cases[] = {
        {"Value-focused DEA model - CRTS", Constant}, {"CRTS", Constant}, {"Value-focused DEA model - VRTS", Variable},
        {"", Variable}, {"CRT", Variable}, {"Value-focused DEA model - CRTS ", Variable}};
    for (auto [name, type] : cases)
        EXPECT_EQ(RTSTypeOf(QString::fromLatin1(name)), type) << '"' << name << '"';
}

TEST(SensEngine, TheBarFormsStatusUnderConstantReturnsAndTheOneAlternativeVariant)
{
    // This option changes the wording only: "Value-Focused" with a capital F where the other
    // status texts have "Value-focused".
    EngineHarness bars(Sens6(), {.capitalFocusedUnderCRS = true});
    ASSERT_EQ(bars.engine->RunValueFocusedDEA(), QString());
    EXPECT_EQ(bars.view.messages.front(),
              QStringLiteral("Operating the Value-Focused DEA model for evaluating the alternative: A0 ..."));

    // The score-effect form: one alternative, its efficiency in OverallValues, the results untouched.
    // A2 with A1's values is as efficient as A1.
    EngineHarness scores(Sens6(), {.store = EngineOptions::Store::OverallValues, .keepImpliedWeights = false});
    // The corners are prepared by hand before the working values are aggregated, and the run then
    // uses these aggregates and not the document's values.
    ASSERT_TRUE(CalVPRVertices(scores.data));
    std::vector<std::vector<double>> values(6, std::vector<double>(5));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            values[i][j] = Sens6Values[i][j];
    values[2] = values[1]; // A2 as good as the efficient A1
    scores.engine->AggregateWorkingValues(values);
    ASSERT_EQ(scores.engine->RunValueFocusedDEA(2), QString());
    EXPECT_EQ(scores.view.messages,
              std::vector<QString>{QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A2 ...")});
    EXPECT_NEAR(scores.engine->OverallValues[2], 1.0, 1e-9);
    // Only alternative 2 was evaluated, so the other entries keep their initial 0.
    EXPECT_EQ(scores.engine->OverallValues[0], 0.0);
    // These are the document's scores, which the run must leave alone when it stores into
    // OverallValues.
    ExpectNear(scores.scores(), Sens6Crs);
    // The empty case is tested first, so that index 2 is read only when there are entries.
    EXPECT_TRUE(scores.data.ImpliedAttWeights.empty() || scores.data.ImpliedAttWeights[2] == std::vector<double>(5, 0.0));
}

TEST(SensEngine, CloseExportsScoresAndRanksOfTheCurrentRegion)
{
    // Results of another region (Upkeep's upper bound 1.0): the export evaluates the current one first.
    DecisionRecords other = Sens6();
    // The stored results now name an upper bound of 1.0 while the current region has 1.25; this
    // difference is what makes the export evaluate again.
    other.DocResults.FinalWeightsU[4] = Variant(1.0);
    // The last two scores are the same in both regions, so only the third and fourth can reveal
    // stale results.
    const double otherScores[] = {1, 1, 0.831325, 0.515746, 0.557039, 0.418070};
    for (int k = 0; k < 6; ++k)
        other.DocResults.AltPriorityVal[k] = Variant(otherScores[k]);
    EngineHarness h(other);
    const ExportArrays out = h.engine->ExportResults();
    std::vector<double> exported;
    std::vector<int> ranks;
    for (int k = 0; k < 6; ++k) {
        exported.push_back(out.AltPriorityVal(k).numberOrZero());
        ranks.push_back(out.AltPriOrder(k).integerValue());
    }
    ExpectNear(exported, Sens6Crs);
    EXPECT_EQ(ranks, (std::vector<int>{1, 1, 3, 5, 4, 6}));
    EXPECT_EQ(out.FinalWeightsU(4), Variant(1.25f));
    EXPECT_EQ(out.FinalWeights(1), Variant(1.2f));
    EXPECT_EQ(out.FinalWeightsL(3), Variant(0.5f));

    // The document's own region: its scores and order as they are, nothing solved.
    EngineHarness plain(Sens6());
    const ExportArrays same = plain.engine->ExportResults();
    // Each evaluated alternative would leave a status text, so an empty list shows that no
    // evaluation ran.
    EXPECT_TRUE(plain.view.messages.empty());
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(same.AltPriorityVal(k), plain.data.DocResults.AltPriorityVal[k]);
        EXPECT_EQ(same.AltPriOrder(k), plain.data.DocResults.AltPriOrder[k]);
    }
}

} // namespace
} // namespace snddea::test
