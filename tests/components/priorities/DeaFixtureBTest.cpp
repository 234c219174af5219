// The DEA page's computation on "DEA8" (value scale 100, references not first in their groups, a blank-
// padded name): groups, corners, aggregated values, both returns to scale and the robustness test with
// its re-ranking. Scores are exact LP optima. At the end, apart, the regression pins: u0 and the ranks
// that depend on it, traced from the solver's pivot rules.
#include "DeaFixtures.h"

#include <algorithm>

namespace prilvane::testing {
namespace {

using platform::Currency;

TEST(DeaFixtureB, GroupsCornersAndAggregatedValues)
{
    DeaHarness h(FixtureB());
    DeaPageCore& core = *h.core;
    EXPECT_EQ(core.state().BRefPos, 1);
    EXPECT_EQ(core.state().CRefPos, 0);
    EXPECT_EQ(core.state().AttImportanceRank, (std::vector<int>{1, 1, 1, 1, 3, 3}));
    ASSERT_TRUE(core.CalVPRVertices());
    ExpectCorners(core.state().BVertexTable, {{.25, .5, .25}, {.2857, .5714, .1429}, {.6154, .3077, .0769}, {.5714, .2857, .1429}});
    ExpectCorners(core.state().CVertexTable, {{.3509, .4386, .2105}, {.4167, .3333, .25}});
    core.CalAggValues();
    const std::vector<double> alpha{47, 49.856, 37.4618, 36.7138, 47.4045, 48.4175};
    ASSERT_EQ(core.state().AggValues[0].size(), alpha.size());
    for (std::size_t c = 0; c < alpha.size(); ++c)
        EXPECT_EQ(core.state().AggValues[0][c], Currency::fromDouble(alpha[c])) << "column " << c;
}

TEST(DeaFixtureB, ConstantReturns)
{
    DeaHarness h(FixtureB());
    h.Evaluate(ReturnsToScale::Constant);
    const std::vector<double> scores{0.486352, 0.958235, 1, 0.169409, 1, 0.536314, 0.454695, 0.726976};
    ExpectNear(h.scores(), scores);
    EXPECT_EQ(h.ranks(), (std::vector<int>{6, 3, 1, 8, 1, 5, 7, 4}));
    EXPECT_EQ(h.view.messages.front(), "Operating the Value-focused DEA model for evaluating the alternative: Alpha ...");
    EXPECT_EQ(h.view.messages.size(), 8u);
}

TEST(DeaFixtureB, VariableReturns)
{
    DeaHarness h(FixtureB());
    h.Evaluate(ReturnsToScale::Variable);
    ExpectNear(h.scores(), {0.532918, 1, 1, 0.363523, 1, 0.548094, 0.581707, 1});
    EXPECT_EQ(h.view.messages.size(), 8u);
}

TEST(DeaFixtureB, RobustnessUnderConstantReturnsReRanksTheEfficientAlternatives)
{
    DeaHarness h(FixtureB());
    h.Evaluate(ReturnsToScale::Constant);
    h.core->InitRobustnessTest();
    ASSERT_EQ(h.core->TestAndRankRobustness(2), QString());
    EXPECT_EQ(h.core->state().TargetAlt, 2);
    ExpectNear(h.pairScores(), {0.881976, 0.735064, 0.864879, 0.938541, 0.947954, 0.790052, 0.929578, 1});
    const DeaGrid grid = DeaGrid::gridNewAltRobstPri;
    EXPECT_EQ(h.view.cell(grid, 4, 5), "0.125");
    EXPECT_EQ(h.view.label(DeaLabel::lblLVES), "73.51");
    EXPECT_EQ(h.view.label(DeaLabel::lblAVES), "88.6");
    EXPECT_EQ(h.view.label(DeaLabel::lblHVES), "100.");
    EXPECT_EQ(h.ranks(), (std::vector<int>{6, 3, 1, 8, 2, 5, 7, 4}));

    ASSERT_EQ(h.core->TestAndRankRobustness(4), QString());
    auto epsilon = h.pairScores();
    std::sort(epsilon.begin(), epsilon.end());
    ExpectNear(epsilon, {0.991325, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(h.view.cell(grid, 6, 5), "0.875");
    EXPECT_EQ(h.view.label(DeaLabel::lblLVES), "99.13");
    EXPECT_EQ(h.view.label(DeaLabel::lblAVES), "99.89");
    EXPECT_EQ(h.view.label(DeaLabel::lblHVES), "100.");
    EXPECT_EQ(h.view.cell(grid, 6, 7), "99.13");
    EXPECT_EQ(h.view.cell(grid, 6, 8), "99.89");
    EXPECT_EQ(h.view.cell(grid, 6, 9), "100");
    // Gamma's row keeps its own test's figures.
    EXPECT_EQ(h.view.cell(grid, 4, 5), "0.125");
    EXPECT_EQ(h.ranks(), (std::vector<int>{6, 3, 2, 8, 1, 5, 7, 4}));

    const EffChart overview = h.core->EffOverview();
    EXPECT_EQ(overview.ItemNames, (std::vector<QString>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(overview.Caption, "Distribution of Value-Efficiency");
    EXPECT_EQ(overview.SeriesName, "VES.");
    const EffChart frequency = h.core->EffFrequency();
    ASSERT_EQ(frequency.ItemNames.size(), 21u);
    for (int j = 0; j < 21; ++j)
        EXPECT_EQ(frequency.ItemNames[j], QString::number(5 * j));
}

// ---- Regression pins ----
// Traced from the solver's pivot rules, not worked from the programs: under variable returns the optimal
// basis decides u0 for the efficient alternatives, and the ranks order by it. A sound change of the pivot
// rule moves these pins (update them then); it must not move the scores checked above.

TEST(DeaFixtureBPins, VariableReturnsU0AndRanks)
{
    DeaHarness h(FixtureB());
    h.Evaluate(ReturnsToScale::Variable);
    // Beta's score is 0.9999999999999999 in the traced doubles; it counts as efficient all the same.
    ExpectNear(h.core->state().AltU0, {-0.532918, 0.239350, 0, -0.363523, 0, 0.808926, 0.568794, 0.839447});
    EXPECT_EQ(h.ranks(), (std::vector<int>{7, 3, 1, 8, 1, 6, 5, 3}));
}

TEST(DeaFixtureBPins, RobustnessUnderVariableReturnsRanksOnlyTheEfficientWithU0Zero)
{
    DeaHarness h(FixtureB());
    h.Evaluate(ReturnsToScale::Variable);
    h.core->InitRobustnessTest();
    ASSERT_EQ(h.core->TestAndRankRobustness(4), QString());
    ExpectNear(h.pairScores(), std::vector<double>(8, 1.0));
    EXPECT_EQ(h.ranks(), (std::vector<int>{7, 3, 2, 8, 1, 6, 5, 3}));

    ASSERT_EQ(h.core->TestAndRankRobustness(1), QString());
    EXPECT_EQ(h.core->state().AltRobustIndex[1], Currency::fromDouble(0.25));
    EXPECT_EQ(h.ranks(), (std::vector<int>{7, 3, 2, 8, 1, 6, 5, 3}));
}

} // namespace
} // namespace prilvane::testing
