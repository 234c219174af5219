// The DEA page's computation on "DEA51": 51 alternatives, ten benefit and nine cost attributes, 32 and
// 16 corners, 512 pairs per robustness test. Scores are exact LP optima; u0 values are traced.
#include "DeaFixtures.h"

#include <numeric>

namespace prilvane::testing {
namespace {

using platform::Currency;

// Checks the computation on a decision too large to list in full, so sums over all the
// alternatives stand beside single values picked from the ends and the top ranks. GoogleTest
// builds a new fixture, and with it a new harness, for each test, so no scores or ranks carry over
// between tests. Within one test the harness is used again: a second Evaluate replaces the results
// held in its records, and vectors fetched earlier keep the old figures until they are fetched
// anew.
class DeaFixtureC : public ::testing::Test {
protected:
    static void ExpectCorner(const dea::VertexTable& table, int p, const std::vector<double>& weights)
    {
        // The trace adds the corner's number to each failure below, whose own message names only
        // the position.
        SCOPED_TRACE(p);
        ASSERT_EQ(table.attributes(), static_cast<int>(weights.size()));
        for (int k = 0; k < table.attributes(); ++k)
            EXPECT_EQ(table(k, p), Currency::fromDouble(weights[k])) << "position " << k;
    }

    // Turns the chart's percentages back into whole numbers of pairs, so that classes compare
    // exactly: 48 of 512 pairs is 9.375 percent, and 9.375 * 512 / 100 gives 48 again. The
    // rounding absorbs any error smaller than half a pair.
    static std::vector<int> FrequencyCounts(const EffChart& frequency, int nPairs)
    {
        std::vector<int> counts;
        for (double percent : frequency.Data)
            counts.push_back(static_cast<int>(std::lround(percent * nPairs / 100)));
        return counts;
    }

    DeaHarness h{FixtureC()};
};

TEST_F(DeaFixtureC, GroupsCornersAndAggregatedValues)
{
    DeaPageCore& core = *h.core;
    EXPECT_EQ(core.state().BRefPos, 3);
    EXPECT_EQ(core.state().CRefPos, 0);
    EXPECT_EQ(core.state().AttImportanceRank,
              (std::vector<int>{3, 4, 3, 2, 10, 8, 3, 1, 1, 5, 7, 5, 8, 7, 9, 3, 2, 9, 6}));
    // The corners must exist before CalAggValues, the same order that DeaHarness::Evaluate keeps.
    ASSERT_TRUE(core.CalVPRVertices());
    EXPECT_EQ(core.state().NBVert, 32);
    EXPECT_EQ(core.state().NCVert, 16);
    ExpectCorner(core.state().BVertexTable, 0, {.0433, .1039, .0649, .0866, .2597, .0606, .0779, .0519, .1732, .0779});
    ExpectCorner(core.state().BVertexTable, 1, {.0448, .0717, .0673, .0897, .2691, .0628, .0807, .0538, .1794, .0807});
    ExpectCorner(core.state().BVertexTable, 31, {.1195, .0956, .0598, .0797, .239, .0558, .0717, .0478, .1594, .0717});
    ExpectCorner(core.state().CVertexTable, 0, {.1111, .2222, .0667, .2, .0889, .1111, .0556, .1222, .0222});
    ExpectCorner(core.state().CVertexTable, 15, {.1613, .0806, .0484, .1935, .129, .0968, .0806, .1774, .0323});
    core.CalAggValues();
    // The 32 benefit corners take columns 0 to 31 and the 16 cost corners columns 32 to 47, so
    // these picks touch both ends of each range.
    const std::pair<int, double> alt1[] = {{0, 46.9337}, {1, 47.7295}, {31, 44.0755}, {32, 43.0662}, {47, 41.0617}};
    for (const auto& [column, value] : alt1)
        EXPECT_EQ(core.state().AggValues[0][column], Currency::fromDouble(value)) << "column " << column;
}

TEST_F(DeaFixtureC, ConstantAndVariableReturns)
{
    h.Evaluate(ReturnsToScale::Constant);
    auto scores = h.scores();
    // The sum covers the alternatives that are not picked out below: a shift in a single score
    // shows here.
    EXPECT_NEAR(std::accumulate(scores.begin(), scores.end(), 0.0), 15.641419, 1e-6);
    // Comparing as Currency lets a score that misses 1 only by floating-point error count as
    // efficient. The index starts at 0, so i == 21 is reported as "Alt 22".
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(Currency::fromDouble(scores[i]) == Currency::fromDouble(1), i == 21) << "Alt " << i + 1;
    EXPECT_NEAR(scores[0], 0.311862, 1e-6);
    EXPECT_NEAR(scores[9], 0.543177, 1e-6);
    EXPECT_NEAR(scores[22], 0.701369, 1e-6);
    EXPECT_NEAR(scores[50], 0.346902, 1e-6);
    auto ranks = h.ranks();
    EXPECT_EQ(ranks[21], 1);
    EXPECT_EQ(ranks[22], 2);
    EXPECT_EQ(ranks[9], 3);
    EXPECT_EQ(ranks[0], 17);
    EXPECT_EQ(ranks[34], 51);

    // The default iteration limit is enough for these programs.
    h.Evaluate(ReturnsToScale::Variable);
    EXPECT_TRUE(h.ui.messages().empty());
    scores = h.scores();
    EXPECT_NEAR(std::accumulate(scores.begin(), scores.end(), 0.0), 18.501084, 1e-6);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(Currency::fromDouble(scores[i]) == Currency::fromDouble(1), i == 21 || i == 22) << "Alt " << i + 1;
    // Both alternatives are efficient here, so the score cannot separate them; the one with u0 at
    // zero takes rank 1 and the other rank 2.
    EXPECT_NEAR(h.core->state().AltU0[21], 0, 1e-6);
    EXPECT_NEAR(h.core->state().AltU0[22], 0.734063, 1e-6);
    ranks = h.ranks();
    EXPECT_EQ(ranks[21], 1);
    EXPECT_EQ(ranks[22], 2);
    EXPECT_EQ(ranks[9], 3);
}

TEST_F(DeaFixtureC, RobustnessOverFiveHundredTwelvePairs)
{
    h.Evaluate(ReturnsToScale::Constant);
    h.core->InitRobustnessTest();
    ASSERT_EQ(h.core->TestAndRankRobustness(22), QString());
    EXPECT_EQ(h.view.label(DeaLabel::lblEVP), "512");
    // Under constant returns this alternative scores 0.701369, so no pair makes it efficient and
    // the index is zero. The same score reappears below as the highest value, 70.14.
    EXPECT_EQ(h.core->state().AltRobustIndex[22], Currency{});
    // Alternatives start at grid row 2, so index 22 is found in row 24.
    EXPECT_EQ(h.view.cell(DeaGrid::gridNewAltRobstPri, 24, 5), "0");
    EXPECT_EQ(h.view.label(DeaLabel::lblLVES), "58.69");
    EXPECT_EQ(h.view.label(DeaLabel::lblAVES), "64.06");
    EXPECT_EQ(h.view.label(DeaLabel::lblHVES), "70.14");
    // Class j starts at 5 * j percent: the lowest score, 58.69, falls in class 11 (from 55) and
    // the highest, 70.14, in class 14 (from 70). The four counts add up to the 512 pairs.
    std::vector<int> expected(21, 0);
    expected[11] = 48;
    expected[12] = 251;
    expected[13] = 212;
    expected[14] = 1;
    EXPECT_EQ(FrequencyCounts(h.core->EffFrequency(), 512), expected);
    const EffChart& overview = h.view.overview;
    ASSERT_EQ(overview.ItemNames.size(), 512u);
    // Only 100, 200, 300, 400 and 500 are written out; the last bar, 512, gets a dot like the
    // rest.
    for (int j = 1; j <= 512; ++j)
        EXPECT_EQ(overview.ItemNames[j - 1], j % 100 == 0 ? QString::number(j) : QStringLiteral(".")) << j;

    ASSERT_EQ(h.core->TestAndRankRobustness(21), QString());
    EXPECT_EQ(h.view.label(DeaLabel::lblValEffTimes), "512");
    EXPECT_EQ(h.core->state().AltRobustIndex[21], Currency::fromDouble(1));

    h.Evaluate(ReturnsToScale::Variable);
    h.core->InitRobustnessTest();
    // Cleared after the earlier tests so that the labels and the 512 recorded overview updates
    // checked below come from this run alone.
    h.view.clear();
    ASSERT_EQ(h.core->TestAndRankRobustness(0), QString());
    EXPECT_EQ(h.view.label(DeaLabel::lblLVES), "29.96");
    EXPECT_EQ(h.view.label(DeaLabel::lblAVES), "33.91");
    EXPECT_EQ(h.view.label(DeaLabel::lblHVES), "38.18");
    // Assigning anew also zeroes classes 11 to 14, which still hold the constant-returns counts.
    expected.assign(21, 0);
    expected[5] = 32;
    expected[6] = 288;
    expected[7] = 192;
    EXPECT_EQ(FrequencyCounts(h.core->EffFrequency(), 512), expected);
    EXPECT_EQ(h.view.overviewPairsDone.size(), 512u);
    EXPECT_EQ(h.view.busyDepth, 0);
}

} // namespace
} // namespace prilvane::testing
