// The redistribution of the weights and the share of the scale, on numbers worked out by hand.
#include <SensitivityRules.h>

#include <analysis/valuefunctions/ScoreEffect.h>

#include <gtest/gtest.h>

namespace sendora {
namespace {

// The tests call the rules directly, with no form or file. AdjustWeights runs through chains of
// steps on one WeightState, because a step starts from the working weights the last one left.
// Weights are rounded to four decimals to match the hand-worked numbers, while their sum is
// checked unrounded. The second test turns overall values into shares of their scale and shares
// into percentages.
std::vector<double> shown(const std::vector<double>& w)
{
    std::vector<double> r;
    for (double v : w)
        r.push_back(std::round(v * 10000) / 10000);
    return r;
}

TEST(AdjustWeights, RedistributesTheChangeAndComesBackFromZero)
{
    struct Step {
        int attribute;
        double to;
        std::vector<double> working; // empty: not checked
        std::vector<double> current;
    };
    struct Case {
        const char* name;
        std::vector<double> start;
        std::vector<Step> steps;
    };
    // The change is split equally among the other weights: raising 0.1 to 0.64 takes 0.54 / 3 =
    // 0.18 from each of three.
    const Case cases[] = {
        {"three up, to 1 and back",
         {0.2, 0.5, 0.3},
         {{0, 0.5, {0.5, 0.35, 0.15}, {0.5, 0.35, 0.15}},
          {0, 1, {1, 0.1, -0.1}, {1, 0, 0}},
          {0, 0.2, {0.2, 0.5, 0.3}, {0.2, 0.5, 0.3}}}},
        {"four, the last one", {0.4, 0.3, 0.2, 0.1}, {{3, 0.64, {}, {0.22, 0.12, 0.02, 0.64}}}},
        {"two", {0.5, 0.5}, {{0, 0.6, {}, {0.6, 0.4}}}},
        {"four, one pushed below zero and back",
         {0.1, 0.2, 0.3, 0.4},
         {{1, 0.6, {-0.0333, 0.6, 0.1667, 0.2667}, {0, 0.6, 0.1538, 0.2462}},
          {1, 0.2, {}, {0.1, 0.2, 0.3, 0.4}}}},
        {"one attribute", {0.3}, {{0, 0.4, {}, {1}}, {0, 0, {}, {1}}}},
        {"no other weight left: 1 whatever the mouse says", {0.5, 0, 0}, {{0, 0.5, {}, {1, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Working weights may go negative, so that a drag can be undone exactly. Current weights
        // replace negatives by 0 and rescale the rest: 0.1667 / 0.4333 x 0.4 = 0.1538.
        WeightState w{c.start, c.start};
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.to);
            AdjustWeights(w, s.attribute, s.to);
            if (!s.working.empty()) {
                EXPECT_EQ(shown(w.WorkWeights), s.working);
            }
            EXPECT_EQ(shown(w.CurWeights), s.current);
            double sum = 0;
            for (double v : w.CurWeights)
                sum += v;
            EXPECT_NEAR(sum, 1, 1E-12);
        }
    }
}

TEST(OverallValue, TheShareOfTheScale)
{
    struct Case {
        double value;
        int MaxVal;
        std::optional<double> shown;
        double printed;
    };
    // 75 on a scale of 50 has no share, and PrintedShare then gives the value itself.
    const Case cases[] = {{0.75, 1, 0.75, 0.75}, {7.5, 10, 0.75, 0.75}, {75, 100, 0.75, 0.75}, {75, 50, std::nullopt, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MaxVal);
        EXPECT_EQ(PercentShare(c.value, c.MaxVal), c.shown);
        EXPECT_DOUBLE_EQ(PrintedShare(c.value, c.MaxVal), c.printed);
    }
    EXPECT_EQ(common::PercentText(0.615), "61.50%");
    EXPECT_EQ(common::PercentText(2 / 3.0), "66.67%");
}

} // namespace
} // namespace sendora
