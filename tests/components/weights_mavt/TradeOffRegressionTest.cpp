// The trade-off method's arithmetic: the regression over hand-made series whose results are exact
// rationals worked out from the centred normal equations, the inversion's row addition and zero test, the
// estimates and the comment; the random scores and the automatic pairs.
#include <DirectWeights.h>
#include <TradeOffRegression.h>
#include <TradeOffScores.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane;

namespace {

// (first criterion, second criterion, difference on the first, on the second)
struct Row {
    // Indices of the two attributes compared, each from 0 to 2 because series makes three columns.
    int f, s;
    double df, ds;
};

// Turns row t and answers[t] into one observation, so answers needs at least as many entries as
// rows. The attribute in neither position keeps a difference of 0: {2, 0, .5, -.2} becomes x =
// (-0.2, 0, 0.5).
std::vector<TradeOffObservation> series(const std::vector<Row>& rows, const std::vector<double>& answers)
{
    std::vector<TradeOffObservation> o;
    for (std::size_t t = 0; t < rows.size(); ++t) {
        TradeOffObservation obs{answers[t], std::vector<double>(3, 0.0)};
        obs.x[rows[t].f] = rows[t].df;
        obs.x[rows[t].s] = rows[t].ds;
        o.push_back(obs);
    }
    return o;
}

// Each row balances under the weights 0.5, 0.3 and 0.2; for the first, 0.5 * 0.3 - 0.3 * 0.5 = 0.
// With answers of 0 these rows fix the proportions of the weights but not their size.
const std::vector<Row> Ex1Rows{{0, 1, .3, -.5}, {1, 2, .2, -.3}, {2, 0, .5, -.2},
                               {0, 1, -.6, 1}, {1, 2, -.4, .6}, {2, 0, -.25, .1}};
const std::vector<Row> Ex2Rows{{0, 1, .5, -.25}, {1, 2, .5, -.5}, {2, 0, .75, -.25},
                               {0, 1, .25, -.5}, {1, 2, -.25, .5}, {2, 0, -.25, .5}};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    // A size mismatch has to stop here, since the loop indexes actual by the length of expected.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " " << i;
}

} // namespace

TEST(TradeOffRegression, SeriesAndTheirResults)
{
    // Equal attractiveness everywhere: the anchor observation fixes the scale.
    RegressionOutcome ex1 = RegressMain(3, series(Ex1Rows, {0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(ex1.succeeded());
    EXPECT_TRUE(ex1.anchorAdded);
    // Six trade-offs and the anchor make seven observations. The degrees of freedom are that
    // number less three weights less one: 7 - 3 - 1 = 3.
    EXPECT_EQ(ex1.data.NoOfObs, 7);
    EXPECT_EQ(ex1.data.DF, 3);
    for (const auto* v : {&ex1.weights.close, &ex1.weights.low, &ex1.weights.high})
        expectNear(*v, {0.5, 0.3, 0.2}, "EX1");
    for (int i = 0; i < 3; ++i) {
        // A perfect fit leaves no residual: the bounds may not cross by a round-off's width.
        EXPECT_LE(ex1.weights.low[i], ex1.weights.close[i]);
        EXPECT_LE(ex1.weights.close[i], ex1.weights.high[i]);
    }
    // Stored as a trade-off judgement, the direct page can take its ratios over.
    common::DocWeights stored;
    stored.VJType = QStringLiteral("MAVT_TRADEOFFS");
    for (int i = 0; i < 3; ++i) {
        stored.Weights[i] = ex1.weights.close[i];
        stored.WeightsH[i] = ex1.weights.high[i];
        stored.WeightsL[i] = ex1.weights.low[i];
    }
    EXPECT_EQ(ChooseRestore(stored, 3), RestoreKind::Ratios);
    EXPECT_NEAR(ex1.data.RSquared, 1, 1e-9);
    EXPECT_NEAR(ex1.data.StdErr, 0, 1e-6);
    EXPECT_EQ(ex1.comment, "  Consistency index is 1. It is extremely good!");

    RegressionOutcome ex2 = RegressMain(3, series(Ex2Rows, {2, 0, 1, -1, 0, 2}));
    ASSERT_TRUE(ex2.succeeded());
    // The answers are not all 0 here, so they set the scale themselves. Without an anchor there
    // are 6 observations and 6 - 3 - 1 = 2 degrees of freedom.
    EXPECT_FALSE(ex2.anchorAdded);
    EXPECT_EQ(ex2.data.NoOfObs, 6);
    EXPECT_EQ(ex2.data.DF, 2);
    const std::vector<double> b{316.0 / 45, 364.0 / 75, 896.0 / 225}, spread{1408.0 / 2025, 2552.0 / 5625, 16192.0 / 50625};
    expectNear(ex2.weights.close, b, "EX2 close");
    expectNear({ex2.data.Spread[0], ex2.data.Spread[1], ex2.data.Spread[2]}, spread, "EX2 spread");
    // The bounds lie two spreads either side of the close estimate. For the first weight, 7.0222 -
    // 2 * 0.6953 gives about 5.6316.
    expectNear(ex2.weights.low, {b[0] - 2 * spread[0], b[1] - 2 * spread[1], b[2] - 2 * spread[2]}, "EX2 low");
    expectNear(ex2.weights.high, {b[0] + 2 * spread[0], b[1] + 2 * spread[1], b[2] + 2 * spread[2]}, "EX2 high");
    EXPECT_NEAR(ex2.data.RSquared, 73.0 / 75, 1e-12);
    // The answers' squares about their mean of 2/3 sum to 22/3. The unexplained share is 2/75 of
    // that, 44/225, and divided by 2 degrees of freedom it gives 22/225 under the root.
    EXPECT_NEAR(ex2.data.StdErr, std::sqrt(22.0 / 225), 1e-12);
    // With six observations and three weights, the index's distance from 1 is 5/3 of RSquared's:
    // 2/75 becomes 2/45 here, and 75/466 becomes 125/466 in the third series.
    EXPECT_NEAR(ex2.data.ConsistencyIndex, 43.0 / 45, 1e-12);
    EXPECT_EQ(ex2.data.Constant, 0);
    EXPECT_EQ(ex2.comment, "  Consistency index is 0.9556. It is extremely good!");
    EXPECT_NEAR(ex2.data.HighEst[0], b[0] + 2 * spread[0], 1e-9);
    EXPECT_NEAR(ex2.data.Coef[2], b[2], 1e-9);

    // A negative coefficient: the close estimates are shifted up to a smallest of 0.
    RegressionOutcome ex3 = RegressMain(3, series(Ex2Rows, {-3, 2, 2, -2, 3, -3}));
    ASSERT_TRUE(ex3.succeeded());
    expectNear(ex3.weights.close, {0, 9, 8}, "EX3 close");
    // The bounds move with the shifted estimates and keep their width: 0, 9 and 8 less 400/9, 29
    // and 184/9. A low bound may therefore stay negative although no close estimate is.
    expectNear(ex3.weights.low, {-400.0 / 9, -20, 8 - 184.0 / 9}, "EX3 low");
    expectNear(ex3.weights.high, {400.0 / 9, 38, 8 + 184.0 / 9}, "EX3 high");
    EXPECT_NEAR(ex3.data.RSquared, 391.0 / 466, 1e-12);
    EXPECT_NEAR(ex3.data.ConsistencyIndex, 341.0 / 466, 1e-12);
    EXPECT_EQ(ex3.comment, "  Consistency index is 0.7318, which is not good. You had better adjust the pairwise "
                           "comparisons among the criteria again.");
}

TEST(TradeOffRegression, FailuresStoreNothing)
{
    // The two differences cancel in every row, so the three columns always add up to 0. They
    // depend on each other and the matrix has no inverse.
    const std::vector<Row> sym{{0, 1, .1, -.1}, {1, 2, .1, -.1}, {2, 0, .2, -.2},
                               {0, 1, .1, -.1}, {1, 2, .1, -.1}, {2, 0, .2, -.2}};
    // Attribute 2 is in no row, which leaves its column entirely 0.
    const std::vector<Row> zeroColumn{{0, 1, .3, -.5}, {0, 1, .2, -.3}, {0, 1, .5, -.2},
                                      {0, 1, -.6, 1}, {0, 1, -.4, .6}, {0, 1, -.25, .1}};
    struct Case {
        const char* name;
        std::vector<TradeOffObservation> observations;
        RegressionFailure failure;
        const char* message;
    };
    // Each case breaks one condition. Equal answers have no variation about their mean, so the
    // total sum of squares is 0; four trade-offs leave 4 - 3 - 1 = 0 degrees of freedom.
    const std::vector<Case> cases{
        {"differences summing to 0 in every row", series(sym, {2, 1, 1, 1, -1, 1}), RegressionFailure::NoInverse,
         "  Since there is no invert matrix can be abtained, the regression results are not correct!"},
        {"every answer 2", series(Ex2Rows, {2, 2, 2, 2, 2, 2}), RegressionFailure::ZeroTotalSum,
         "  mL(0,0)=0, can not calculate the whole coefficients!"},
        {"an attribute in no trade-off", series(zeroColumn, {1, 0, 2, -1, 1, 0}), RegressionFailure::NoInverse,
         "  Since there is no invert matrix can be abtained, the regression results are not correct!"},
        {"no degrees of freedom: four trade-offs for three weights",
         series({Ex2Rows.begin(), Ex2Rows.begin() + 4}, {2, 0, 1, -1}),
         RegressionFailure::NoDegreesOfFreedom, "  There are too few trade-offs to calculate the whole coefficients!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegressionOutcome out = RegressMain(3, c.observations);
        EXPECT_FALSE(out.succeeded());
        EXPECT_EQ(out.failure, c.failure);
        EXPECT_EQ(RegressionMessage(out.failure), c.message);
        // A failed run has to leave the outcome's results at their empty defaults, so that a
        // caller cannot take half-finished weights from it.
        EXPECT_TRUE(out.weights.close.empty());
        EXPECT_TRUE(out.comment.isEmpty());
        EXPECT_EQ(out.data.NoOfObs, 0);
    }
}

TEST(TradeOffRegression, InversionEstimatesAndComment)
{
    // A zero pivot takes the next row with a non-zero entry in its column, added, not swapped.
    const auto inv = InvertMatrix({{0, 2, 0}, {2, 1, 0}, {0, 0, 4}});
    // The first pivot is 0, so row 1 is added to row 0, making it (2, 3, 0) before the elimination
    // goes on.
    ASSERT_TRUE(inv);
    const std::vector<std::vector<double>> expected{{-0.25, 0.5, 0}, {0.5, 0, 0}, {0, 0, 0.25}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR((*inv)[i][j], expected[i][j], 1e-15) << i << "," << j;
    EXPECT_FALSE(InvertMatrix({{1, 1}, {1, 1}}));
    EXPECT_FALSE(InvertMatrix({{1, 1}, {1, 1 + 1e-12}})) << "within 1E-10 of the largest entry counts as zero";
    // Elimination leaves a second pivot of about 1e-8 here, above the limit of 1e-10. In the check
    // before it the pivot is about 1e-12 and counts as zero.
    EXPECT_TRUE(InvertMatrix({{1, 1}, {1, 1 + 1e-8}}));

    // The smallest value, -0.5, moves all three up by 0.5 to 2, 0 and 0.7. The bounds then lie two
    // spreads away, for the first 2 - 0.2 and 2 + 0.2.
    const Estimates e = LowHighEstimation({1.5, -0.5, 0.2}, {0.1, 0.2, 0.05});
    expectNear(e.close, {2, 0, 0.7}, "close");
    expectNear(e.low, {1.8, -0.4, 0.6}, "low");
    expectNear(e.high, {2.2, 0.4, 0.8}, "high");

    const QString notGood = QStringLiteral(", which is not good. You had better adjust the pairwise comparisons among the criteria again.");
    const QString looksGood = QStringLiteral(", which looks good. You may get more consistent judgments if you further "
                                             "adjust the pairwise comparisons among the criteria.");
    // The wording goes with the index rounded to four places: 0.90001 prints as 0.9 and stays
    // "very good", while 0.90006 prints as 0.9001 and becomes "extremely good". Exactly 0.8
    // already belongs to "looks good".
    const std::vector<std::pair<double, QString>> comments{
        {0.75004, "  Consistency index is 0.75" + notGood},
        {0.85, "  Consistency index is 0.85" + looksGood},
        {0.8, "  Consistency index is 0.8" + looksGood},
        {0.90001, "  Consistency index is 0.9. It is very good! "},
        {0.90006, "  Consistency index is 0.9001. It is extremely good!"},
        {-0.1234, "  Consistency index is -0.1234" + notGood},
    };
    for (const auto& [index, text] : comments)
        EXPECT_EQ(ConsistencyComment(index), text) << index;
}

TEST(TradeOffScores, RandomScoresAndPairs)
{
    EXPECT_DOUBLE_EQ(RandomScore(2, 3, 0.4), 2.65);
    EXPECT_DOUBLE_EQ(RandomScore(3, 2, 0.9), 2.7112) << "folded back below the best score";
    EXPECT_DOUBLE_EQ(RandomScore(0, 0.5, 0.5), 0.25) << "a fold that leaves the range";
    EXPECT_DOUBLE_EQ(RandomScore(0, 0, 0), 0);
    for (const double r : {0.0, 0.25, 0.5, 0.75, 0.999999}) {
        // Both directions are tried, since the best score may be the lower number. The result has
        // to stay inside the same limits either way.
        for (const auto& [worst, best] : {std::pair<float, float>{0, 100}, {100, 0}}) {
            const double x = RandomScore(worst, best, r);
            EXPECT_GE(x, 0);
            EXPECT_LT(x, 63.5);
        }
    }

    // With same true the first two scores are exchanged when both pairs run the same way, as 10 to
    // 40 and 60 to 80 do. With same false they are exchanged when the pairs run opposite ways. A
    // tie such as 60 and 60 leaves them alone.
    struct Swap {
        double a1, b1, a2, b2;
        bool same, swapped;
    };
    for (const Swap& c : {Swap{10, 40, 60, 80, true, true}, Swap{40, 10, 60, 20, true, true},
                          Swap{10, 40, 80, 60, true, false}, Swap{10, 40, 60, 60, true, false},
                          Swap{10, 40, 80, 60, false, true}, Swap{10, 40, 60, 80, false, false}}) {
        // Copies, because the call exchanges its first two arguments in place and the check needs
        // the original values.
        double a1 = c.a1, b1 = c.b1;
        KeepNeitherDominant(a1, b1, c.a2, c.b2, c.same);
        // This tells an exchange from no change only because the first two scores differ in every
        // case; equal ones would always look exchanged.
        EXPECT_EQ(a1 == c.b1 && b1 == c.a1, c.swapped) << c.a1 << " " << c.b1 << " " << c.a2 << " " << c.b2;
    }

    // Each new pair depends only on the second member of the pair before it and on the number of
    // criteria, k. The first pair is fixed at (0, 1).
    const auto run = [](int k, int count) {
        std::vector<std::pair<int, int>> pairs{{0, 1}};
        while (static_cast<int>(pairs.size()) < count)
            pairs.push_back(NextAutomaticPair(pairs.back().second, k));
        return pairs;
    };
    // Each pair starts where the last one ended and wraps round to 0: with three criteria (1, 2)
    // is followed by (2, 0), and the cycle then repeats.
    EXPECT_EQ(run(3, 6), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(run(4, 5), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1}}));
    EXPECT_EQ(run(2, 2), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
}
