// The overall value of an MAVT alternative: the weights divided by their sum, worked out by hand.
#include <analysis/mavt/OverallValue.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mavt {
namespace {

TEST(OverallValue, WeightsAreDividedByTheirSum)
{
    struct Case {
        const char* name;
        std::vector<double> weights;
        std::vector<double> values;
        std::vector<double> normalised;
        double overall;
    };
    const Case cases[] = {
        // Weights 2, 1, 1: halves and quarters; values 1, 0, 0.5 give 0.5 + 0.125.
        {"sum 4", {2, 1, 1}, {1, 0, 0.5}, {0.5, 0.25, 0.25}, 0.625},
        // Weights adding up to 1.014, as the middles of normalised intervals may.
        {"sum 1.014", {0.507, 0.338, 0.169}, {0.9, 0.4, 0.1}, {0.5, 1.0 / 3, 1.0 / 6}, 0.45 + 0.4 / 3 + 0.1 / 6},
        // A regression fit adding up to 0.97.
        {"sum 0.97", {0.485, 0.291, 0.194}, {60, 100, 0}, {0.5, 0.3, 0.2}, 60},
        {"one attribute", {0.3}, {0.8}, {1}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = NormalisedWeights(c.weights);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->size(), c.normalised.size());
        for (std::size_t j = 0; j < w->size(); ++j)
            EXPECT_NEAR((*w)[j], c.normalised[j], 1e-15) << j;
        EXPECT_NEAR(OverallValue(*w, c.values), c.overall, 1e-13);
    }
}

TEST(OverallValue, WeightsThatAddUpToOneStayAsTheyAre)
{
    // 0.5 + 0.3 + 0.2 is 1 exactly in double precision: nothing changes, bit for bit.
    const std::vector<double> weights{0.5, 0.3, 0.2};
    ASSERT_EQ(weights[0] + weights[1] + weights[2], 1.0);
    EXPECT_EQ(NormalisedWeights(weights), weights);
    const std::vector<double> values{0.55, 1, 0.5};
    EXPECT_EQ(OverallValue(weights, values), 0.55 * 0.5 + 1 * 0.3 + 0.5 * 0.2);
}

TEST(OverallValue, WeightsWithoutAUsableSumAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> refused = {{}, {0, 0, 0}, {0.5, -0.5}, {0.5, nan}, {inf, 0.2}, {inf, -inf}};
    for (const auto& weights : refused)
        EXPECT_FALSE(NormalisedWeights(weights)) << ::testing::PrintToString(weights);
}

} // namespace
} // namespace mavt
