// The direct method's arithmetic against hand-worked values: the weights Finish exports, the restore of
// stored judgements (reference, ratios, the gate against unsound ones) and the order they give.
#include "TlvFixture.h"

#include <DirectWeights.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolvane;
using tlvtest::Stored;

namespace {

// The attribute count passed to the fixture is the length of s.Weights, so a Stored without
// weights asks for a decision of 0 attributes. Tests that then pass 3 to the code under test must
// fill the vectors first.
common::DocWeights weights(const Stored& s) { return tlvtest::decision(static_cast<int>(s.Weights.size()), s).DocWeights; }

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance)
{
    // The loop indexes actual by the length of expected, so the sizes must agree first. A failed
    // ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace

TEST(DirectWeights, FinishDividesEachBoundByTheSumOfTheOtherKind)
{
    // S_L = 3.5, S_U = 5: WL = L / 5, WH = H / 3.5, W their mean (summing to 149/140, not 1).
    const DirectWeights w = NormaliseRatioIntervals(std::vector{1.0, 0.5, 2.0}, std::vector{1.0, 1.0, 3.0});
    // The lower ratios are divided by the upper sum 5: 1/5, 0.5/5 and 2/5.
    expectNear(w.WL, {0.2, 0.1, 0.4}, 1e-15);
    // The upper ratios are divided by the lower sum 3.5, so 1/3.5 = 2/7 and 3/3.5 = 6/7.
    expectNear(w.WH, {2.0 / 7, 2.0 / 7, 6.0 / 7}, 1e-15);
    // For attribute 0 the mean is (1/5 + 2/7) / 2 = (7/35 + 10/35) / 2 = 17/70.
    expectNear(w.W, {17.0 / 70, 27.0 / 140, 22.0 / 35}, 1e-15);
    EXPECT_NEAR(w.W[0] + w.W[1] + w.W[2], 149.0 / 140, 1e-15);

    // One importance level: every ratio 1, equal weights.
    const DirectWeights equal = NormaliseRatioIntervals(std::vector{1.0, 1.0, 1.0}, std::vector{1.0, 1.0, 1.0});
    expectNear(equal.W, {1.0 / 3, 1.0 / 3, 1.0 / 3}, 1e-15);
    // A tolerance of 0 demands identical doubles. That holds here because both sums are 3, so the
    // two bounds are the same quotient and their mean is that value again.
    expectNear(equal.WH, equal.W, 0);
    expectNear(equal.WL, equal.W, 0);
}

TEST(DirectWeights, StoredDirectJudgementGivesBackItsRatioIntervals)
{
    // Each kind of weight is divided by the reference's weight of the same kind, which cancels the
    // sum Finish divided by: 0.1/0.2 gives back the lower ratio 0.5, and (6/7)/(2/7) the upper
    // ratio 3. The middle ratio is (27/140)/(17/70) = 27/34, about 0.794, and not the midpoint
    // 0.75 of [0.5, 1].
    const auto r = PreviousWeightRatios(weights(tlvtest::storedDirect()), 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->RefAttID, 0);
    expectNear(r->WeightsL, {1, 0.5, 2}, 1e-12);
    expectNear(r->Weights, {1, 27.0 / 34, 44.0 / 17}, 1e-12);
    expectNear(r->WeightsH, {1, 1, 3}, 1e-12);
    EXPECT_EQ(ChooseRestore(weights(tlvtest::storedDirect()), 3), RestoreKind::Ratios);
}

TEST(DirectWeights, ReferenceWithoutAStoredOneLiesNearestTheMiddleOfTheStoredWeights)
{
    struct Case {
        const char* name;
        std::vector<double> weights;
        int expected;
    };
    // In the last case the maximum stays at 0 and the minimum is -3, so the middle is -1.5.
    // Attributes 0 and 2 are both 0.5 away and the lower index wins. Starting the maximum from the
    // first value would give a middle of -2 and choose attribute 2.
    const std::vector<Case> cases{
        // max 22/35, min 27/140, mid 0.410714: attribute 0 (0.242857) is nearest.
        {"stored direct weights", {17.0 / 70, 27.0 / 140, 22.0 / 35}, 0},
        // max 0.5, min 0.2, mid 0.35: attribute 1 (0.3) is nearest.
        {"0.5, 0.3, 0.2", {0.5, 0.3, 0.2}, 1},
        // mid 0.5, both 0.25 away: the lower index.
        {"tie", {0.25, 0.75}, 0},
        // The largest starts from 0, the smallest from the first value: all negative gives mid (0 + min) / 2.
        {"all below 0", {-1.0, -3.0, -2.0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReferenceNearestMiddle(c.weights), c.expected) << c.name;

    // An Empty reference makes PreviousWeightRatios choose one itself by the nearest-middle rule,
    // which gives attribute 0 as in the first case above.
    Stored s = tlvtest::storedDirect(platform::Variant());
    const auto r = PreviousWeightRatios(weights(s), 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->RefAttID, 0);
}

TEST(DirectWeights, StoredReferenceCountsOnlyAsAnAttributeIndexOfThisDecision)
{
    struct Case {
        const char* name;
        platform::Variant ref;
        std::optional<std::int16_t> expected;
    };
    // With three attributes the valid indices are 0 to 2, so 3 is the first one refused. The type
    // of the variant does not matter as long as it holds a whole number; 0.5 is refused, not
    // rounded to 0.
    const std::vector<Case> cases{
        {"Empty", platform::Variant(), std::nullopt},
        {"integer 2", platform::Variant(std::int16_t{2}), 2},
        {"double 1", platform::Variant(1.0), 1},
        {"numeric text", platform::Variant("1"), 1},
        {"beyond the attributes", platform::Variant(std::int16_t{3}), std::nullopt},
        {"negative", platform::Variant(std::int16_t{-1}), std::nullopt},
        {"fraction", platform::Variant(0.5), std::nullopt},
        {"text", platform::Variant("first"), std::nullopt},
    };
    for (const Case& c : cases) {
        common::DocWeights w;
        w.RefAttID() = c.ref;
        // Both sides are optionals, so a refused reference compares equal to nullopt and nothing
        // has to be dereferenced.
        EXPECT_EQ(StoredReference(w, 3), c.expected) << c.name;
    }
}

TEST(DirectWeights, RestoreGateTakesRatiosOnlyWhenSoundElseTheOrderElseNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Stored stored;
        RestoreKind expected;
    };
    // The initialisers list the key, the reference, the weights, then the upper and last the lower
    // estimates. With reference 2 in the first trade-offs case, attribute 0 gets 1.8/0.6 = 3 as
    // its lower and 2.2/0.8 = 2.75 as its upper ratio, a reversed interval. The zero low estimate
    // belongs to the reference itself, so it would be the divisor of the lower ratios. In both
    // cases the weights still give an order.
    const std::vector<Case> cases{
        {"direct judgement", tlvtest::storedDirect(), RestoreKind::Ratios},
        {"direct judgement without a reference", tlvtest::storedDirect(platform::Variant()), RestoreKind::Ratios},
        {"reference beyond the attributes counts as none", tlvtest::storedDirect(platform::Variant(std::int16_t{7})),
         RestoreKind::Ratios},
        // Reference 2 (nearest the middle 1): lower ratio of attribute 0 is 3 above its upper 2.75, attribute 1's
        // lower ratio is -0.67; the weights themselves are all at least 0, so the order can be kept.
        {"trade-offs estimates with a negative low", {"MAVT_TRADEOFFS", {}, {2, 0, 0.7}, {2.2, 0.4, 0.8}, {1.8, -0.4, 0.6}},
         RestoreKind::OrderOnly},
        {"reference with a zero low estimate", {"MAVT_TRADEOFFS", platform::Variant(std::int16_t{1}), {0.5, 0.3, 0.2},
                                                {0.6, 0.4, 0.3}, {0.4, 0.0, 0.1}},
         RestoreKind::OrderOnly},
        {"a negative weight", {"MAVT_TRADEOFFS", {}, {0.5, -0.1, 0.6}, {0.6, 0.1, 0.7}, {0.4, -0.2, 0.5}},
         RestoreKind::None},
        {"all weights 0", {"MAVT_DIRECT", {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, RestoreKind::None},
        {"a weight not a number", {"MAVT_DIRECT", {}, {0.5, nan, 0.2}, {0.6, 0.4, 0.3}, {0.4, 0.2, 0.1}},
         RestoreKind::None},
        {"another method's key", {"AHP_PAIRWISE_COMPARISONS", {}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}},
         RestoreKind::None},
        {"key compared exactly", {"mavt_direct", {}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}},
         RestoreKind::None},
        {"no approach", {}, RestoreKind::None},
    };
    for (const Case& c : cases) {
        Stored s = c.stored;
        // The case without an approach leaves its vectors empty. Three zeros make the decision
        // match the attribute count 3 passed to ChooseRestore.
        if (s.Weights.empty())
            s.Weights = s.WeightsH = s.WeightsL = {0, 0, 0};
        EXPECT_EQ(ChooseRestore(weights(s), 3), c.expected) << c.name;
    }
    // A file that ends right after its key reads the weights as 0: nothing to restore.
    common::DocWeights shortRecord;
    shortRecord.VJType = QStringLiteral("MAVT_DIRECT");
    EXPECT_EQ(ChooseRestore(shortRecord, 3), RestoreKind::None);
}

TEST(DirectWeights, OrderFromValuesPlacesTheLargestFirstAndEqualValuesTogether)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<std::int16_t> positions;
        std::vector<std::int16_t> sizes; // positions 1 .. OrderPosNum
    };
    // Positions are listed by attribute and count from 1. In the third case 0.5 is the largest
    // value, so attributes 1 and 3 share position 1, and attributes 0 and 2 share position 2,
    // giving the sizes {2, 2}.
    const std::vector<Case> cases{
        {"restored middles", {1, 27.0 / 34, 44.0 / 17}, {2, 3, 1}, {1, 1, 1}},
        {"trade-offs close estimates", {2, 0, 0.7}, {1, 3, 2}, {1, 1, 1}},
        {"equal values share a position", {0.25, 0.5, 0.25, 0.5}, {2, 1, 2, 1}, {2, 2}},
        {"all equal", {1, 1, 1}, {1, 1, 1}, {3}},
    };
    for (const Case& c : cases) {
        const PreviousOrder order = OrderFromValues(c.values);
        EXPECT_EQ(order.AttOrderPos, c.positions) << c.name;
        ASSERT_EQ(order.OrderPosNum, static_cast<int>(c.sizes.size())) << c.name;
        // The size vector has one entry more than there are values, because positions count from 1
        // and all values may differ. This check also keeps the index p + 1 below in range.
        ASSERT_EQ(order.OrderPosSize.size(), c.values.size() + 1) << c.name;
        for (std::size_t p = 0; p < c.sizes.size(); ++p)
            EXPECT_EQ(order.OrderPosSize[p + 1], c.sizes[p]) << c.name << " position " << p + 1;
    }
}
