// The robustness charts' data: label thinning of the overview and the 21 frequency classes with their
// decimal bounds.
#include <EffDistribution.h>

#include <gtest/gtest.h>

namespace prilvane {
namespace {

// Checks the chart builders with small hand-made inputs. The label step and the class of a score
// are first tested as plain functions, then through the charts that use them.
TEST(EffDistribution, OverviewLabelSteps)
{
    // The pair counts sit on both sides of a change of step: 40 pairs still give 0, 41 give 10,
    // and 280 give 60 where 281 give 80.
    const std::pair<int, int> cases[] = {{1, 0},    {40, 0},    {41, 10},   {64, 10},   {80, 10},   {81, 20},
                                         {280, 60}, {281, 80},  {500, 80},  {501, 100}, {3000, 400}, {3001, 500}};
    for (const auto& [pairs, step] : cases)
        EXPECT_EQ(OverviewLabelStep(pairs), step) << pairs << " pairs";

    // Both bounds are inclusive, so 0 to 63 makes 64 scores, numbered from 1 in the labels.
    platform::VariantArray scores(0, 63);
    const EffChart chart = EffOverviewChart(scores, 100);
    ASSERT_EQ(chart.ItemNames.size(), 64u);
    for (int j = 1; j <= 64; ++j)
        EXPECT_EQ(chart.ItemNames[j - 1], j % 10 == 0 ? QString::number(j) : QStringLiteral(".")) << j;
    EXPECT_EQ(chart.Data, std::vector<double>(64, 0.0));
}

TEST(EffDistribution, FrequencyClassesByTheDecimalBounds)
{
    // In binary, 0.15 / 0.05 comes out just under 3, so plain truncation would give class 2.
    // Scores below 0 or above 1 land in class 20.
    const std::pair<double, int> cases[] = {{0.15, 3},   {0.3, 6},     {0.35, 7},  {0.6, 12},  {0.7, 14},
                                            {0.85, 17},  {0.95, 19},   {0.99996, 19}, {1.0, 20}, {1.2, 20},
                                            {-0.01, 20}, {0.04999, 0}, {0.0, 0}};
    for (const auto& [score, cls] : cases)
        EXPECT_EQ(FrequencyClass(score), cls) << score;
}

TEST(EffDistribution, FrequencyChartInPercentOfThePairs)
{
    platform::VariantArray scores(0, 3);
    scores(0) = platform::Variant(0.5);
    scores(1) = platform::Variant(1.0);
    scores(2) = platform::Variant(0.52);
    scores(3) = platform::Variant(0.1);
    // Four pairs count 25 percent each: 0.5 and 0.52 share class 10, which makes 50.
    const EffChart chart = EffFrequencyChart(scores, 1);
    ASSERT_EQ(chart.ItemNames.size(), 21u);
    EXPECT_EQ(chart.ItemNames[0], "0");
    EXPECT_EQ(chart.ItemNames[1], "0.05");
    EXPECT_EQ(chart.ItemNames[3], "0.15");
    EXPECT_EQ(chart.ItemNames[6], "0.3");
    EXPECT_EQ(chart.ItemNames[20], "1");
    for (int c = 0; c < 21; ++c)
        EXPECT_EQ(chart.Data[c], c == 10 ? 50.0 : c == 2 || c == 20 ? 25.0 : 0.0) << "class " << c;
}

} // namespace
} // namespace prilvane
