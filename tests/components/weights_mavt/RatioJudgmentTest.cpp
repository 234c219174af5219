// The arithmetic of judging weight-ratio intervals: chart mapping, cone, status decision, the carrying
// over of a recorded interval and the starting ratios. Expected numbers are worked out by hand.
#include <RatioJudgment.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane;

namespace {

RatioIntervals ratios(std::vector<double> lower, std::vector<double> upper, std::vector<bool> judged)
{
    // The middle has to be computed before the return statement moves lower and upper away. Both
    // vectors must have the same length, since the loop runs over lower and indexes upper with it.
    std::vector<double> middle(lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i)
        middle[i] = (lower[i] + upper[i]) / 2;
    return {std::move(lower), std::move(middle), std::move(upper), std::move(judged)};
}

} // namespace

TEST(RatioJudgment, RatioAndChartPositionMapOntoEachOther)
{
    struct Case {
        double ratio;
        float x, y;
    };
    // The expected points satisfy ratio = (252 - y) / x, with y counted from the top. For 0.5 that
    // is 88.2 / 176.4, and for 3 it is 176.4 / 58.8. Apart from ratio 1, which sits in the centre,
    // the larger of x and the height is 0.7 * 252 = 176.4.
    for (const Case& c : {Case{1, 126, 126}, Case{0.5, 176.4f, 163.8f}, Case{2, 88.2f, 75.6f}, Case{3, 58.8f, 75.6f},
                          Case{0.8, 176.4f, 110.88f}}) {
        SCOPED_TRACE(c.ratio);
        const ChartPoint p = RatioToPosition(c.ratio, 252);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        // The coordinates are floats, so the way back is only approximate and needs a tolerance.
        EXPECT_NEAR(PositionToRatio(p, 252), c.ratio, 1e-6);
    }
    // The Single centre of 1.5 reads back a hair above 1.5.
    EXPECT_GT(PositionToRatio(RatioToPosition(1.5, 252), 252), 1.5);

    // The first vertex is the apex at the left edge, 2 above the chart's bottom at 252. The other
    // two are the handles in argument order, rounded to whole pixels: 176.4 becomes 176 and 163.8
    // becomes 164.
    const auto v = ConeVertices(RatioToPosition(0.5, 252), RatioToPosition(2, 252), 252);
    EXPECT_EQ(v[0], (std::array<int, 2>{0, 250}));
    EXPECT_EQ(v[1], (std::array<int, 2>{176, 164}));
    EXPECT_EQ(v[2], (std::array<int, 2>{88, 76}));
    // Halves go to the even neighbour.
    const auto halves = ConeVertices({10.5f, 11.5f}, {12.5f, 0.5f}, 252);
    // 10.5 goes down to 10 while 11.5 goes up to 12, so rounding halves always upwards would fail
    // here.
    EXPECT_EQ(halves[1], (std::array<int, 2>{10, 12}));
    EXPECT_EQ(halves[2], (std::array<int, 2>{12, 0}));

    // The first handle holds 2 and the second 0.5, so the pair is reordered and firstIsLower
    // records that the handles were swapped.
    const RatioPair swapped = OrderedRatios(RatioToPosition(2, 252), RatioToPosition(0.5, 252), 252);
    EXPECT_FALSE(swapped.firstIsLower);
    EXPECT_NEAR(swapped.lo, 0.5, 1e-6);
    // At x = 0 the ratio has no finite value and is taken as infinity, which makes it the upper
    // bound whatever the other handle holds.
    const RatioPair edge = OrderedRatios({0, 100}, RatioToPosition(0.5, 252), 252);
    EXPECT_FALSE(edge.firstIsLower) << "a handle on the left edge counts as the larger ratio";
    EXPECT_TRUE(std::isinf(edge.hi));
}

TEST(RatioJudgment, StatusOfAnInterval)
{
    // Levels: attribute 0 on 1 judged [1.5, 2], target 1 on 2, attribute 2 on 3 judged [0.5, 0.8].
    const std::vector<std::int16_t> levels{1, 2, 3, 2};
    const RatioIntervals judged = ratios({1.5, 1, 0.5, 1}, {2, 1, 0.8, 1}, {true, false, true, true});
    const ChartFrame frame;
    // Target 1, reference 3 and the levels stay fixed; only the two bounds and the recorded
    // judgements vary between calls.
    const auto check = [&](double lo, double hi, const RatioIntervals& v) {
        return CheckJudgment(RatioToPosition(lo, 252), RatioToPosition(hi, 252), frame, 1, levels, 3, v);
    };
    // The ceiling 1.5 is the lower ratio of attribute 0, one level above the target, and the floor
    // 0.8 is the upper ratio of attribute 2, one level below. The handle for 1.5 reads back
    // slightly larger than 1.5, so comparing the raw ratios would reject this interval.
    JudgmentCheck c = check(0.8, 1.5, judged);
    EXPECT_EQ(c.status, Consistent) << "bounds compared as shown, both inclusive";
    EXPECT_DOUBLE_EQ(c.upperLimit, 1.5);
    EXPECT_DOUBLE_EQ(c.lowerLimit, 0.8);
    EXPECT_NEAR(c.lo, 0.8, 1e-6);
    EXPECT_NEAR(c.hi, 1.5, 1e-6);
    // The lower bound 0.7 falls under the floor 0.8, although 1.2 is within the limits.
    EXPECT_EQ(check(0.7, 1.2, judged).status, Inconsistent);
    // Here only the upper bound is at fault: 1.6 exceeds the ceiling 1.5.
    EXPECT_EQ(check(0.9, 1.6, judged).status, Inconsistent);
    // Handles in either order give the same verdict and bounds.
    c = CheckJudgment(RatioToPosition(1.2, 252), RatioToPosition(0.9, 252), frame, 1, levels, 3, judged);
    EXPECT_EQ(c.status, Consistent);
    EXPECT_NEAR(c.lo, 0.9, 1e-6);

    // No judged neighbours, or one holding 0 above: limits 100 and 0.
    c = check(0.05, 25, ratios({1.5, 1, 0.5, 1}, {2, 1, 0.8, 1}, {false, false, false, true}));
    EXPECT_EQ(c.status, Consistent);
    EXPECT_DOUBLE_EQ(c.upperLimit, 100);
    EXPECT_DOUBLE_EQ(c.lowerLimit, 0);
    // Attribute 0 is judged here, but its lower ratio of 0 sets no ceiling, so the default of 100
    // stands.
    EXPECT_DOUBLE_EQ(check(1, 1, ratios({0, 1, 0.5, 1}, {2, 1, 0.8, 1}, {true, false, false, true})).upperLimit, 100);

    // Closer than one handle width to the left or the bottom edge, or outside: invalid.
    const std::vector<std::pair<ChartPoint, bool>> points{
        {{6, 126}, true}, {{5.9f, 126}, false}, {{126, 246}, true}, {{126, 246.1f}, false},
        {{252, 126}, true}, {{252.5f, 126}, false}, {{126, 0}, true}, {{126, -0.5f}, false}};
    for (const auto& [p, valid] : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        // Only validity is compared. The point (252, 126) is valid yet has ratio 126/252 = 0.5,
        // below the floor 0.8, so its status is not Consistent either. The other handle rests in
        // the chart's centre, and both handle roles are tried.
        EXPECT_EQ(CheckJudgment(p, {126, 126}, frame, 1, levels, 3, judged).status == Invalid, !valid);
        EXPECT_EQ(CheckJudgment({126, 126}, p, frame, 1, levels, 3, judged).status == Invalid, !valid);
    }
}

TEST(RatioJudgment, RecordingCarriesOverToUnjudgedLevels)
{
    struct Case {
        const char* name;
        std::vector<std::int16_t> levels;
        int reference, target;
        double lower, upper;
        RatioIntervals before;
        RatioIntervals after;
    };
    // In the first case [0.6, 0.9] is recorded for the target. Attribute 2 at [0.8, 0.8] lies
    // wholly above the new lower bound 0.6 and collapses to [0.6, 0.6]; attribute 3 at [0.5, 0.8]
    // only has its upper bound cut, so its middle becomes 0.55. In the second case the limit is
    // the new upper bound 2: attribute 0 rises from 1.2 to [2, 2], while attribute 3 at [2.5, 3]
    // already lies above it.
    const std::vector<Case> cases{
        {"downwards: collapse, and lower the upper bound",
         {1, 2, 3, 3},
         0, 1, 0.6, 0.9,
         ratios({1, 0.8, 0.8, 0.5}, {1, 0.8, 0.8, 0.8}, {true, false, false, false}),
         {{1, 0.6, 0.6, 0.5}, {1, 0.75, 0.6, 0.55}, {1, 0.9, 0.6, 0.6}, {true, true, false, false}}},
        {"upwards: raise the lower bound, or keep an interval above",
         {1, 2, 3, 1},
         2, 1, 1.5, 2.0,
         ratios({1.2, 1.2, 1, 2.5}, {1.2, 1.2, 1, 3}, {false, false, true, false}),
         {{2, 1.5, 1, 2.5}, {2, 1.75, 1, 2.75}, {2, 2, 1, 3}, {false, true, true, false}}},
        {"a judged attribute at the nearest level stops the scan; further ones are left alone",
         {1, 2, 3, 4},
         0, 1, 0.6, 0.9,
         ratios({1, 0.8, 0.7, 0.8}, {1, 0.8, 0.7, 0.8}, {true, false, true, false}),
         {{1, 0.6, 0.7, 0.8}, {1, 0.75, 0.7, 0.8}, {1, 0.9, 0.7, 0.8}, {true, true, true, false}}},
        {"the judged one first by index: the other is not adjusted",
         {1, 2, 3, 3},
         0, 1, 0.6, 0.9,
         ratios({1, 0.8, 0.7, 0.8}, {1, 0.8, 0.7, 0.8}, {true, false, true, false}),
         {{1, 0.6, 0.7, 0.8}, {1, 0.75, 0.7, 0.8}, {1, 0.9, 0.7, 0.8}, {true, true, true, false}}},
        {"the judged one second: the other, scanned first, is",
         {1, 2, 3, 3},
         0, 1, 0.6, 0.9,
         ratios({1, 0.8, 0.8, 0.7}, {1, 0.8, 0.8, 0.7}, {true, false, false, true}),
         {{1, 0.6, 0.6, 0.7}, {1, 0.75, 0.6, 0.7}, {1, 0.9, 0.6, 0.7}, {true, true, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RecordInterval changes the intervals in place, so it works on a copy of the constant
        // case.
        RatioIntervals v = c.before;
        const std::vector<int> peers = RecordInterval(c.target, c.lower, c.upper, c.reference, c.levels, 4, v);
        // The target is alone on its level in these cases, so it is the only peer returned.
        // Attributes adjusted on other levels are not reported.
        EXPECT_EQ(peers, std::vector<int>{c.target});
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(v.WeightsL[i], c.after.WeightsL[i]);
            EXPECT_DOUBLE_EQ(v.Weights[i], c.after.Weights[i]);
            EXPECT_DOUBLE_EQ(v.WeightsH[i], c.after.WeightsH[i]);
        }
        // Adjusted attributes keep their flag at false; a carried-over interval does not count as
        // a judgement. Only the target's flag changes in these cases.
        EXPECT_EQ(v.Judged, c.after.Judged);
    }

    // Peers of the target's level take its interval; the reference keeps its own.
    RatioIntervals v = ratios({1, 0.8, 0.8, 1}, {1, 0.8, 0.8, 1}, {true, false, false, true});
    // Attributes 1 and 2 share level 2, and attribute 3 shares level 1 with the reference.
    const std::vector<std::int16_t> levels{1, 2, 2, 1};
    // The returned list includes the target itself as well as its peer.
    EXPECT_EQ(RecordInterval(1, 0.4, 0.5, 0, levels, 2, v), (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(v.WeightsL[2], 0.4);
    EXPECT_DOUBLE_EQ(v.Weights[2], 0.45);
    EXPECT_DOUBLE_EQ(v.WeightsH[2], 0.5);
    EXPECT_TRUE(v.Judged[2]);
    EXPECT_DOUBLE_EQ(v.WeightsL[0], 1);
}

TEST(RatioJudgment, StartingRatiosFollowTheReferencesLevel)
{
    // Attributes on a level above the reference start at 1.2, those below at 0.8, and those on its
    // own level at 1. The distance does not count: attribute 2 lies two levels below reference 1
    // and still starts at 0.8, just like attribute 0 one level below.
    const std::vector<std::int16_t> levels{2, 1, 3, 1, 3};
    const auto first = InitialRatios(levels, 1);
    const auto last = InitialRatios(levels, 2);
    const auto middle = InitialRatios(levels, 0);
    const std::vector<double> f{0.8, 1, 0.8, 1, 0.8}, l{1.2, 1.2, 1, 1.2, 1}, m{1, 1.2, 0.8, 1.2, 0.8};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_DOUBLE_EQ(first[i].ratio, f[i]);
        EXPECT_DOUBLE_EQ(last[i].ratio, l[i]);
        EXPECT_DOUBLE_EQ(middle[i].ratio, m[i]);
        // The exact comparison with 1 is sound because the expected lists hold the literal 1 for
        // attributes on the reference's level, the reference included.
        EXPECT_EQ(first[i].sameLevel, f[i] == 1);
        EXPECT_EQ(last[i].sameLevel, l[i] == 1);
    }
}
