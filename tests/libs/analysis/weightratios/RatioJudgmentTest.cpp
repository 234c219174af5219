// The arithmetic of judging weight-ratio intervals: chart mapping, cone, status decision, the carrying
// over of a recorded interval and the starting ratios. Expected numbers are worked out by hand.
#include <analysis/weightratios/RatioJudgment.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace weightratios;

namespace {

// The point of each interval is the midpoint of its bounds, so a test that needs another point has
// to build RatioIntervals itself. `upper` must be at least as long as `lower`, because the loop
// indexes both by the length of `lower`.
RatioIntervals ratios(std::vector<double> lower, std::vector<double> upper, std::vector<bool> judged)
{
    std::vector<double> middle(lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i)
        middle[i] = (lower[i] + upper[i]) / 2;
    // The fields are filled in the order lower, point, upper, judged. The vectors may only be
    // moved here, after the loop has read the bounds.
    return {std::move(lower), std::move(middle), std::move(upper), std::move(judged)};
}

} // namespace

TEST(RatioJudgment, RatioAndChartPositionMapOntoEachOther)
{
    struct Case {
        double ratio;
        float x, y;
    };
    // On a chart of side 252 these points satisfy ratio = (252 - y) / x, with y counted downwards.
    // For 0.8 that is (252 - 110.88) / 176.4 = 141.12 / 176.4. Apart from ratio 1, which sits in
    // the middle, the longer of the two sides is 176.4.
    for (const Case& c : {Case{1, 126, 126}, Case{0.5, 176.4f, 163.8f}, Case{2, 88.2f, 75.6f}, Case{3, 58.8f, 75.6f},
                          Case{0.8, 176.4f, 110.88f}}) {
        SCOPED_TRACE(c.ratio);
        const ChartPoint p = RatioToPosition(c.ratio, 252);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        // The position is stored in floats, so the way back to a ratio is only close and needs a
        // tolerance instead of a comparison to the last digits.
        EXPECT_NEAR(PositionToRatio(p, 252), c.ratio, 1e-6);
    }
    // The Single centre of 1.5 reads back a hair above 1.5.
    EXPECT_GT(PositionToRatio(RatioToPosition(1.5, 252), 252), 1.5);

    // The first vertex is a fixed corner at the left edge. The other two are the handle positions
    // rounded to whole pixels: (176.4, 163.8) becomes (176, 164), and (88.2, 75.6) becomes (88,
    // 76).
    const auto v = ConeVertices(RatioToPosition(0.5, 252), RatioToPosition(2, 252), 252);
    EXPECT_EQ(v[0], (std::array<int, 2>{0, 250}));
    EXPECT_EQ(v[1], (std::array<int, 2>{176, 164}));
    EXPECT_EQ(v[2], (std::array<int, 2>{88, 76}));
    // Halves go to the even neighbour.
    const auto halves = ConeVertices({10.5f, 11.5f}, {12.5f, 0.5f}, 252);
    // 10.5 goes down to 10 while 11.5 goes up to 12, so adding a half and truncating, which gives
    // 11 for 10.5, would fail here.
    EXPECT_EQ(halves[1], (std::array<int, 2>{10, 12}));
    EXPECT_EQ(halves[2], (std::array<int, 2>{12, 0}));

    // The handles are passed with the larger ratio first. The result is sorted by ratio, and
    // firstIsLower keeps the information which handle it came from.
    const RatioPair swapped = OrderedRatios(RatioToPosition(2, 252), RatioToPosition(0.5, 252), 252);
    EXPECT_FALSE(swapped.firstIsLower);
    EXPECT_NEAR(swapped.lo, 0.5, 1e-6);
    // With x = 0 the ratio has no finite value. It comes out as infinity and therefore sorts above
    // the 0.5 of the other handle.
    const RatioPair edge = OrderedRatios({0, 100}, RatioToPosition(0.5, 252), 252);
    EXPECT_FALSE(edge.firstIsLower) << "a handle on the left edge counts as the larger ratio";
    EXPECT_TRUE(std::isinf(edge.hi));
}

TEST(RatioJudgment, StatusOfAnInterval)
{
    // Levels: attribute 0 on 1 judged [1.5, 2], target 1 on 2, attribute 2 on 3 judged [0.5, 0.8].
    const std::vector<std::int16_t> levels{1, 2, 3, 2};
    // Attribute 3 is judged but shares level 2 with the target, so it must not bound it. The
    // limits come from attribute 0's lower bound, 1.5, and attribute 2's upper bound, 0.8.
    const RatioIntervals judged = ratios({1.5, 1, 0.5, 1}, {2, 1, 0.8, 1}, {true, false, true, true});
    const std::vector<double> oneGroup(levels.size(), 0.0);
    const ChartFrame frame;
    // Every check here targets attribute 1 and goes through chart positions, so the ratios that
    // get compared carry the float error of the mapping.
    const auto check = [&](double lo, double hi, const RatioIntervals& v) {
        return CheckJudgment(RatioToPosition(lo, 252), RatioToPosition(hi, 252), frame, 1, levels, oneGroup, 3, v);
    };
    // Both bounds sit exactly on the limits. The handle for 1.5 reads back slightly larger, so an
    // unrounded comparison with the upper limit 1.5 would reject this interval.
    JudgmentCheck c = check(0.8, 1.5, judged);
    EXPECT_EQ(c.status, Consistent) << "bounds compared as shown, both inclusive";
    EXPECT_DOUBLE_EQ(c.upperLimit, 1.5);
    EXPECT_DOUBLE_EQ(c.lowerLimit, 0.8);
    EXPECT_NEAR(c.lo, 0.8, 1e-6);
    EXPECT_NEAR(c.hi, 1.5, 1e-6);
    // One bound is out in each of these two checks: 0.7 falls under the lower limit 0.8, and
    // below, 1.6 exceeds the upper limit 1.5.
    EXPECT_EQ(check(0.7, 1.2, judged).status, Inconsistent);
    EXPECT_EQ(check(0.9, 1.6, judged).status, Inconsistent);
    // Handles in either order give the same verdict and bounds.
    c = CheckJudgment(RatioToPosition(1.2, 252), RatioToPosition(0.9, 252), frame, 1, levels, oneGroup, 3, judged);
    EXPECT_EQ(c.status, Consistent);
    EXPECT_NEAR(c.lo, 0.9, 1e-6);

    // No judged neighbours, or one holding 0 above: limits 100 and 0.
    c = check(0.05, 25, ratios({1.5, 1, 0.5, 1}, {2, 1, 0.8, 1}, {false, false, false, true}));
    EXPECT_EQ(c.status, Consistent);
    EXPECT_DOUBLE_EQ(c.upperLimit, 100);
    EXPECT_DOUBLE_EQ(c.lowerLimit, 0);
    // Attribute 0 is judged, but its lower bound is 0. Taken as an upper limit that would rule out
    // every positive ratio, so the default of 100 applies instead.
    EXPECT_DOUBLE_EQ(check(1, 1, ratios({0, 1, 0.5, 1}, {2, 1, 0.8, 1}, {true, false, false, true})).upperLimit, 100);

    // Closer than one handle width to the left or the bottom edge, or outside: invalid.
    const std::vector<std::pair<ChartPoint, bool>> points{
        {{6, 126}, true}, {{5.9f, 126}, false}, {{126, 246}, true}, {{126, 246.1f}, false},
        {{252, 126}, true}, {{252.5f, 126}, false}, {{126, 0}, true}, {{126, -0.5f}, false}};
    for (const auto& [p, valid] : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        // Only the Invalid status matters here. A valid place may still be Inconsistent: (6, 126)
        // reads as 126 / 6 = 21, far over the upper limit of 1.5. The next check swaps the two
        // handles, because each has to be tested for its place.
        EXPECT_EQ(CheckJudgment(p, {126, 126}, frame, 1, levels, oneGroup, 3, judged).status == Invalid, !valid);
        EXPECT_EQ(CheckJudgment({126, 126}, p, frame, 1, levels, oneGroup, 3, judged).status == Invalid, !valid);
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
    // Recording [0.6, 0.9] caps what lies below at 0.6: [0.8, 0.8] collapses to 0.6, while [0.5,
    // 0.8] becomes [0.5, 0.6] with the point 0.55. Recording [1.5, 2] lifts what lies above to at
    // least 2, so [1.2, 1.2] collapses to 2 and [2.5, 3] stays. In the later cases a judged 0.7 or
    // 0.8 keeps its value although it lies above 0.6, because carrying over changes unjudged
    // attributes only.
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
        // Work on a copy, since RecordInterval changes the intervals in place and the cases are
        // const.
        RatioIntervals v = c.before;
        // The level count passed is 4 even for the cases whose deepest level is 3, so a level
        // without attributes must be passed over without effect.
        const std::vector<int> peers = RecordInterval(c.target, c.lower, c.upper, std::array{c.reference}, c.levels,
                                                      std::vector<double>(c.levels.size(), 0.0), 4, v);
        // The result lists the attributes that took the recorded interval. Those merely adjusted
        // by the carrying over are not in it, and here no other attribute shares the target's
        // level.
        EXPECT_EQ(peers, std::vector<int>{c.target});
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(v.WeightsL[i], c.after.WeightsL[i]);
            EXPECT_DOUBLE_EQ(v.Weights[i], c.after.Weights[i]);
            EXPECT_DOUBLE_EQ(v.WeightsH[i], c.after.WeightsH[i]);
        }
        // The target becomes judged, while adjusted attributes keep their old flag and so can
        // still be adjusted by a later recording.
        EXPECT_EQ(v.Judged, c.after.Judged);
    }

    // Peers of the target's level take its interval; the reference keeps its own.
    RatioIntervals v = ratios({1, 0.8, 0.8, 1}, {1, 0.8, 0.8, 1}, {true, false, false, true});
    const std::vector<std::int16_t> levels{1, 2, 2, 1};
    // Attribute 2 shares level 2 with the target and takes the interval [0.4, 0.5], its middle
    // 0.45 and the judged flag, unlike attributes on other levels, which are only shifted.
    EXPECT_EQ(RecordInterval(1, 0.4, 0.5, std::array{0}, levels, std::vector<double>(4, 0.0), 2, v),
              (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(v.WeightsL[2], 0.4);
    EXPECT_DOUBLE_EQ(v.Weights[2], 0.45);
    EXPECT_DOUBLE_EQ(v.WeightsH[2], 0.5);
    EXPECT_TRUE(v.Judged[2]);
    EXPECT_DOUBLE_EQ(v.WeightsL[0], 1);
}

// Level 1 is the most important. Attributes on the reference's level start at 1, those on more
// important levels at 1.2 and those on less important ones at 0.8.
TEST(RatioJudgment, StartingRatiosFollowTheReferencesLevel)
{
    const std::vector<std::int16_t> levels{2, 1, 3, 1, 3};
    const auto first = InitialRatios(levels, 1);
    const auto last = InitialRatios(levels, 2);
    const auto middle = InitialRatios(levels, 0);
    // The distance in levels does not count: seen from level 1, attribute 0 on level 2 and
    // attribute 2 on level 3 both start at 0.8.
    const std::vector<double> f{0.8, 1, 0.8, 1, 0.8}, l{1.2, 1.2, 1, 1.2, 1}, m{1, 1.2, 0.8, 1.2, 0.8};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_DOUBLE_EQ(first[i].ratio, f[i]);
        EXPECT_DOUBLE_EQ(last[i].ratio, l[i]);
        EXPECT_DOUBLE_EQ(middle[i].ratio, m[i]);
        // The expected flag can be derived from the ratio because 1 occurs only on the reference's
        // own level.
        EXPECT_EQ(first[i].sameLevel, f[i] == 1);
        EXPECT_EQ(last[i].sameLevel, l[i] == 1);
    }
}

namespace {

// Two groups: benefit attributes 0-5 on levels 1, 2, 2, 3, 3, 4 with reference 3, cost attributes 6, 7 on
// levels 1, 2 with reference 7; the starting ratios: 3, 4 and 7 judged at 1, the more important ones at
// 1.2, attribute 5 at 0.8.
struct TwoGroups {
    std::vector<std::int16_t> levels{1, 2, 2, 3, 3, 4, 1, 2};
    std::vector<double> groups{0, 0, 0, 0, 0, 0, 1, 1};
    std::array<int, 2> references{3, 7};
    RatioIntervals v = ratios({1.2, 1.2, 1.2, 1, 1, 0.8, 1.2, 1}, {1.2, 1.2, 1.2, 1, 1, 0.8, 1.2, 1},
                              {false, false, false, true, true, false, false, true});

    // The depth belongs to the target's group, not to the whole set: the benefit group goes down
    // to level 4, the cost group only to level 2.
    std::int16_t levelCount(int target) const { return groups[target] == 0 ? 4 : 2; }
    // Writes one interval directly, without spreading it to level partners or adjusting other
    // levels. Tests use it to set up states that `record` would alter on the way.
    void judge(int att, double lower, double upper)
    {
        v.WeightsL[att] = lower;
        v.Weights[att] = (lower + upper) / 2;
        v.WeightsH[att] = upper;
        v.Judged[att] = true;
    }
    RatioLimits limits(int target) const { return LimitsOf(target, levels, groups, levelCount(target), v); }
    JudgmentCheck check(int target, double a, double b, Compared how = Compared::FourDecimals, bool control = true) const
    {
        return CheckInterval(a, b, how, target, levels, groups, levelCount(target), v, control);
    }
    // Passes the references of both groups, whichever group the target is in. Unlike `judge`, this
    // runs the full recording and changes `v` beyond the target.
    std::vector<int> record(int target, double lower, double upper)
    {
        return RecordInterval(target, lower, upper, references, levels, groups, levelCount(target), v);
    }
};

} // namespace

TEST(RatioJudgment, LimitsComeFromTheNearestJudgedLevelsOfTheTargetsGroup)
{
    struct Case {
        const char* name;
        std::function<void(TwoGroups&)> setUp;
        int target;
        double upper, lower;
    };
    const auto none = [](TwoGroups&) {};
    // An upper limit is the lower bound of the nearest judged level above, and a lower limit is
    // the upper bound of the nearest one below. For target 0, level 2 is unjudged, so attribute 3
    // on level 3 supplies 1. Once attributes 1 and 2 are both judged, attribute 1 supplies 1.3 and
    // attribute 2's 1.2 is not consulted. For target 5, the 1 on level 3 hides the intervals on
    // levels 2 and 1.
    const std::vector<Case> cases{
        {"level 1: nothing above", none, 1, 100, 1},
        {"the last level: nothing below", none, 5, 1, 0},
        {"an unjudged level between is passed over", none, 0, 100, 1},
        {"the cost group's own reference level", none, 6, 100, 1},
        {"the lower index wins within a level",
         [](TwoGroups& g) {
             g.judge(1, 1.1, 1.3);
             g.judge(2, 1.0, 1.2);
         },
         0, 100, 1.3},
        {"a judged lower bound of 0 above bounds nothing", [](TwoGroups& g) { g.judge(0, 0, 0.5); }, 1, 100, 1},
        {"the other group never bounds", [](TwoGroups& g) { g.judge(6, 0.1, 0.1); }, 1, 100, 1},
        {"a judged attribute above, the nearest level first",
         [](TwoGroups& g) {
             g.judge(0, 3, 4);
             g.judge(1, 1.5, 2);
         },
         5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, because setUp changes the judged intervals.
        TwoGroups g;
        c.setUp(g);
        const RatioLimits l = g.limits(c.target);
        EXPECT_DOUBLE_EQ(l.upper, c.upper);
        EXPECT_DOUBLE_EQ(l.lower, c.lower);
    }
}

TEST(RatioJudgment, DecisionsOfBothVariantsAndWithoutTheControl)
{
    const TwoGroups g;
    struct Case {
        int target;
        double a, b;
        Compared how;
        JudgmentState status;
    };
    // Target 1 has the limits 1 and 100, target 5 has 0 and 1. The rounding decides the close
    // cases: 1.00004 becomes 1.0000 at four decimals and passes. As shown, 1.004 becomes 1.00 and
    // passes, but 1.006 becomes 1.01 and exceeds 1.
    for (const Case& c : {Case{1, 1.5, 2, Compared::FourDecimals, Consistent}, Case{1, 2, 1.5, Compared::FourDecimals, Consistent},
                          Case{1, 0.9, 2, Compared::FourDecimals, Inconsistent}, Case{1, 1, 1, Compared::FourDecimals, Consistent},
                          Case{5, 0.5, 1, Compared::FourDecimals, Consistent}, Case{5, 0.5, 1.01, Compared::FourDecimals, Inconsistent},
                          Case{5, 0.5, 1.00004, Compared::FourDecimals, Consistent},
                          // 0.996 is shown as 1.00 in a box but carried as 0.996 by the trade-off page.
                          Case{1, 0.996, 2, Compared::AsShown, Consistent}, Case{1, 0.996, 2, Compared::FourDecimals, Inconsistent},
                          Case{5, 0.5, 1.004, Compared::AsShown, Consistent}, Case{5, 0.5, 1.006, Compared::AsShown, Inconsistent}}) {
        SCOPED_TRACE(testing::Message() << c.target << " [" << c.a << ", " << c.b << "]");
        const JudgmentCheck k = g.check(c.target, c.a, c.b, c.how);
        EXPECT_EQ(k.status, c.status);
        // Exact equality is intended: rounding serves the comparison only, and the bounds come
        // back sorted but otherwise as entered, so 0.996 stays 0.996.
        EXPECT_EQ(k.lo, std::min(c.a, c.b)) << "shown sorted";
        EXPECT_EQ(k.hi, std::max(c.a, c.b));
        EXPECT_EQ(DisplayOf(k.status), c.status == Consistent ? JudgmentDisplay::Accepted : JudgmentDisplay::Inconsistent);
    }
    // Without the control nothing is held against the order: accepted, sorted, status untouched.
    const JudgmentCheck off = g.check(1, 3, 0.2, Compared::FourDecimals, false);
    EXPECT_EQ(off.status, NotChecked);
    EXPECT_EQ(DisplayOf(off.status), JudgmentDisplay::Accepted);
    EXPECT_EQ(off.lo, 0.2);
    EXPECT_EQ(off.hi, 3);
    EXPECT_EQ(DisplayOf(Invalid), JudgmentDisplay::Invalid);
}

TEST(RatioJudgment, HandlesAreDecidedAsTheBoxesShowThem)
{
    const ChartFrame frame;
    // Attribute 0 judged [2, 3] above the target 1, attribute 2 judged [1.5, 2] below it.
    const std::vector<std::int16_t> levels{1, 2, 3};
    const std::vector<double> one(3, 0.0);
    // The limits meet at 2, from attribute 0's lower bound and attribute 2's upper bound, so [2,
    // 2] is the only interval that fits.
    const RatioIntervals between = ratios({2, 1, 1.5}, {3, 1, 2}, {true, false, true});
    const ChartPoint two{88.2f, 75.6f}; // the ratio 2.0000000865 as Singles
    JudgmentCheck c = CheckJudgment(two, two, frame, 1, levels, one, 3, between);
    EXPECT_EQ(c.status, Consistent) << "[2, 2] between a limit 2 above and 2 below";
    // The returned bound keeps the small excess over 2, which shows that the verdict was reached
    // on a rounded copy.
    EXPECT_GT(c.hi, 2.0);
    EXPECT_EQ(ShownRatio(c.lo), "2.00");

    TwoGroups g;
    const ChartPoint justBelowOne = RatioToPosition(0.998, 252);
    c = CheckJudgment(justBelowOne, RatioToPosition(1.2, 252), frame, 1, g.levels, g.groups, 4, g.v);
    EXPECT_EQ(c.status, Consistent) << "0.998 is shown and recorded as 1.00, the lower limit";
    EXPECT_EQ(ShownRatio(c.lo), "1.00");
    // 1.0055 lies under an upper limit of 1.006 but is shown and recorded as 1.01.
    g.judge(3, 1.006, 1.1);
    c = CheckJudgment(RatioToPosition(0.9, 252), RatioToPosition(1.0055, 252), frame, 5, g.levels, g.groups, 4, g.v);
    EXPECT_EQ(c.status, Inconsistent);
    EXPECT_DOUBLE_EQ(c.upperLimit, 1.006);

    // Out of place is invalid with the control off as well.
    EXPECT_EQ(CheckJudgment({5, 126}, two, frame, 1, levels, one, 3, between, false).status, Invalid);
    EXPECT_EQ(CheckJudgment(two, {126, 253}, frame, 1, levels, one, 3, between, false).status, Invalid);
    // A ratio of 3 is over the upper limit of 2, but with the control off the limits are not
    // applied.
    EXPECT_EQ(CheckJudgment(two, RatioToPosition(3, 252), frame, 1, levels, one, 3, between, false).status, NotChecked);

    // The reference pair: the second handle's ratio goes to the lower box whichever is larger.
    const ChartPoint h0{176.4f, 110.88f}, h1{147, 75.6f};
    c = CheckRefJudgment(h0, h1, frame);
    EXPECT_EQ(c.status, Consistent);
    // For a reference pair `lo` and `hi` stand for the boxes and not for an order, so `lo` may be
    // the larger number, as it is here.
    EXPECT_EQ(ShownRatio(c.lo), "1.20");
    EXPECT_EQ(ShownRatio(c.hi), "0.80");
    EXPECT_EQ(CheckRefJudgment({5, 126}, h1, frame).status, Invalid);
    EXPECT_EQ(CheckRefJudgment(h0, {126, -1}, frame).status, Invalid);
}

TEST(RatioJudgment, RecordingSpreadsInsideTheGroupAndPropagatesToTheNearestJudgedLevel)
{
    TwoGroups g;
    // Attribute 2 shares level 2 and takes the interval too. Attribute 0 above is unjudged at 1.2,
    // under the new upper bound, and collapses to 2. Below, the judged attributes 3 and 4 stop the
    // scan, so attribute 5 keeps 0.8, and the cost group is untouched.
    EXPECT_EQ(g.record(1, 1.5, 2.0), (std::vector<int>{1, 2}));
    const std::vector<std::array<double, 3>> after{{2, 2, 2}, {1.5, 1.75, 2}, {1.5, 1.75, 2}, {1, 1, 1},
                                                   {1, 1, 1}, {0.8, 0.8, 0.8}, {1.2, 1.2, 1.2}, {1, 1, 1}};
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(g.v.WeightsL[i], after[i][0]);
        EXPECT_DOUBLE_EQ(g.v.Weights[i], after[i][1]);
        EXPECT_DOUBLE_EQ(g.v.WeightsH[i], after[i][2]);
    }
    EXPECT_EQ(g.v.Judged, (std::vector<bool>{false, true, true, true, true, false, false, true}));
    // Before the recording this limit was 1, from level 3. Level 2 is judged now and is nearer, so
    // its upper bound of 2 takes over.
    EXPECT_DOUBLE_EQ(g.limits(0).lower, 2);
    EXPECT_EQ(g.check(0, 2, 3).status, Consistent);
    EXPECT_EQ(g.check(0, 1.9, 3).status, Inconsistent);

    // A partner recorded earlier takes the new interval; a reference's level partner is spread to, never
    // the reference.
    g.record(2, 1.6, 1.9);
    // Attribute 1 was already judged at 1.5. The judged flag protects an attribute from the
    // carrying over, but not from a recording on its own level.
    EXPECT_DOUBLE_EQ(g.v.WeightsL[1], 1.6);
    // Attribute 3 is on the same level but is a reference, so it is neither listed nor changed and
    // keeps its ratio of 1.
    EXPECT_EQ(g.record(4, 0.9, 1.1), (std::vector<int>{4}));
    EXPECT_DOUBLE_EQ(g.v.WeightsL[3], 1);

    // A judged point that is not the middle (the trade-off page's) is kept.
    TwoGroups p;
    // The middle of 1.1 and 1.4 would be 1.25. RecordJudgment takes the point as given, where
    // RecordInterval derives it from the bounds.
    RecordJudgment(6, {1.1, 1.2, 1.4}, p.references, p.levels, p.groups, 2, p.v);
    EXPECT_DOUBLE_EQ(p.v.Weights[6], 1.2);
    EXPECT_EQ(p.v.WeightsL[0], 1.2) << "the cost group's recording leaves the benefit group alone";
}

TEST(RatioJudgment, PropagationCases)
{
    struct Case {
        const char* name;
        std::vector<std::int16_t> levels;
        std::vector<std::array<double, 3>> before; // lower, point, upper
        std::vector<bool> judged;
        int target;
        std::vector<std::array<double, 3>> after;
    };
    // The target records [1.5, 2.0] in every case.
    const std::vector<Case> cases{
        {"above: raised and collapsed", {1, 2}, {{1.0, 1.2, 1.4}, {1, 1, 1}}, {false, false}, 1,
         {{2, 2, 2}, {1.5, 1.75, 2}}},
        {"above: raised, the point moved to the middle", {1, 2}, {{1.8, 1.9, 3.0}, {1, 1, 1}}, {false, false}, 1,
         {{2, 2.5, 3}, {1.5, 1.75, 2}}},
        {"above: clear of the target", {1, 2}, {{2.5, 2.6, 3.0}, {1, 1, 1}}, {false, false}, 1,
         {{2.5, 2.6, 3}, {1.5, 1.75, 2}}},
        {"below: lowered, the point moved to the middle", {1, 2}, {{1, 1, 1}, {1.2, 1.7, 1.8}}, {false, false}, 0,
         {{1.5, 1.75, 2}, {1.2, 1.35, 1.5}}},
        {"below: lowered and collapsed", {1, 2}, {{1, 1, 1}, {1.6, 1.7, 1.8}}, {false, false}, 0,
         {{1.5, 1.75, 2}, {1.5, 1.5, 1.5}}},
        {"the scan stops at a judged attribute of the level above, after the unjudged one before it",
         {2, 1, 2, 1, 3}, {{1, 1, 1}, {1.0, 1.2, 1.4}, {1, 1, 1}, {1.0, 1.2, 1.4}, {1, 1, 1}},
         {false, false, true, false, false}, 4,
         {{2, 2, 2}, {1.0, 1.2, 1.4}, {1, 1, 1}, {1.0, 1.2, 1.4}, {1.5, 1.75, 2}}},
        {"a judged level between keeps the one beyond it as it is", {1, 2, 3},
         {{1.0, 1.2, 1.4}, {2.5, 2.5, 2.5}, {1, 1, 1}}, {false, true, false}, 2,
         {{1.0, 1.2, 1.4}, {2.5, 2.5, 2.5}, {1.5, 1.75, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by hand and not with `ratios`, because several cases start from a point that is
        // not the middle.
        RatioIntervals v;
        for (const auto& [l, p, h] : c.before) {
            v.WeightsL.push_back(l);
            v.Weights.push_back(p);
            v.WeightsH.push_back(h);
        }
        v.Judged = c.judged;
        // The deepest level used serves as the level count. The list must not be empty, since the
        // iterator returned is dereferenced.
        const std::int16_t deepest = *std::ranges::max_element(c.levels);
        // The empty array means no attribute is exempt as a reference, so only the judged flags
        // and the levels decide what is changed.
        RecordInterval(c.target, 1.5, 2.0, std::array<int, 0>{}, c.levels, std::vector<double>(c.levels.size(), 0.0),
                       deepest, v);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(v.WeightsL[i], c.after[i][0]);
            EXPECT_DOUBLE_EQ(v.Weights[i], c.after[i][1]);
            EXPECT_DOUBLE_EQ(v.WeightsH[i], c.after[i][2]);
            // Only the target gains the flag here, as no case gives it a partner on its level.
            EXPECT_EQ(v.Judged[i], c.judged[i] || static_cast<int>(i) == c.target) << "propagated ones stay unjudged";
        }
    }
}
