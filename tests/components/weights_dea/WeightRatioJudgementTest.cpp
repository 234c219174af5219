// The judgement pages' checks and recording on G8: benefit attributes 0-5 on levels 1, 2, 2, 3, 3, 4 with
// the reference 3, cost attributes 6, 7 on levels 1, 2 with the reference 7, from the starting ratios (3,
// 4 and 7 judged at 1; 0, 1, 2 and 6 at 1.2; 5 at 0.8), the inconsistency control on. The value functions
// rise linearly: a reference over the scores 0 to 100, every other attribute over 0 to 10.
#include "TradeOffFixture.h"

#include <ImportanceOrders.h>
#include <WeightRatioJudgement.h>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace tlvdea;
using platform::Variant;

namespace {

// Each call returns a fresh decision, so a test may change it freely. The order, level counts and
// both references are set before CalcIniWeightRatios, because the starting ratios follow from
// them: attribute 1 on level 2 ranks above the reference's level 3 and starts at 1.2, attribute 5
// on level 4 ranks below it and starts at 0.8, and attribute 4 shares level 3 and starts judged at
// 1.
TlvMainData g8()
{
    const QString b = QStringLiteral("0"), c = QStringLiteral("1");
    TlvMainData d;
    d.records = deatest::decision({b, b, b, b, b, b, c, c});
    d.DecisionRead = true;
    ResetJudgements(d);
    d.ImportanceOrder = {1, 2, 2, 3, 3, 4, 1, 2};
    d.BLevelNum = 4;
    d.CLevelNum = 2;
    d.BRefAttID = 3;
    d.CRefAttID = 7;
    CalcIniWeightRatios(d);
    // The axes fix the arithmetic of the trade-off tests. One score step is worth 0.1 on a target
    // but 0.01 on a reference, so 12 reference steps against 1 target step give 0.12 / 0.1 = 1.2.
    for (int a = 0; a < 8; ++a)
        deatest::setLinear(d.records, a, a == 3 || a == 7 ? deatest::rAxis : deatest::tAxis);
    d.ABPoints.assign(8, ABPointRec{});
    return d;
}

// Writes the interval and its flag straight into the data instead of through RecordWeightRatios,
// so neither the level partners nor the other levels change with it. The point is the mean of the
// two bounds.
void judge(TlvMainData& d, int att, double lower, double upper)
{
    d.WeightsL(att) = Variant(lower);
    d.Weights(att) = Variant((lower + upper) / 2);
    d.WeightsH(att) = Variant(upper);
    d.Judged[static_cast<std::size_t>(att)] = true;
}

// Returns lower, point, upper in that order, which the expected arrays in the recording tests
// follow.
std::array<double, 3> triple(const TlvMainData& d, int att)
{
    return {d.WeightsL(att).numberOrZero(), d.Weights(att).numberOrZero(), d.WeightsH(att).numberOrZero()};
}

// A handle's ratio is its height above the bottom edge divided by its x, (252 - y) / x. The point
// (147, 75.6) therefore reads 176.4 / 147 = 1.2.
const ChartFrame Chart{252, 252, 6};

} // namespace

TEST(WeightRatioJudgement, TradeOffCaptionsAndVerdicts)
{
    // The two texts are passed in the order given and may be reversed; the caption puts the
    // smaller ratio first. The alarm is 1 for an invalid ratio, 2 for a consistent interval and 3
    // for one that crosses a limit.
    struct Case {
        int target;
        const char* low;
        const char* high;
        std::int16_t alarm;
        JudgmentDisplay display;
        const char* caption;
    };
    const TlvMainData d = g8();
    // Target 1 must stay between 1 and 100, target 5 between 0 and 1. The verdict uses the
    // unrounded ratio: 1.0001 for target 5 is inconsistent although its caption rounds to 1.00.
    // Zero, negative and infinite ratios are invalid before any limit matters, and the caption
    // drops the exclamation mark of "Infinity!" unless both ends are infinite.
    for (const Case& c : {Case{1, " 1.3", " 0.8", 3, JudgmentDisplay::Inconsistent, "0.80/1,    1.30/1"},
                          Case{5, " 0.8", " 0.5", 2, JudgmentDisplay::Accepted, "0.50/1,    0.80/1"},
                          Case{1, " 2", " 1.5", 2, JudgmentDisplay::Accepted, "1.50/1,    2.00/1"},
                          Case{5, " 0.5", " 1.0001", 3, JudgmentDisplay::Inconsistent, "0.50/1,    1.00/1"},
                          Case{1, "Infinity!", " 2.5", 1, JudgmentDisplay::Invalid, "2.50/1,    Infinity"},
                          Case{1, " 2.5", "Infinity!", 1, JudgmentDisplay::Invalid, "2.50/1,    Infinity"},
                          Case{1, "Infinity!", "Infinity!", 1, JudgmentDisplay::Invalid, "Infinity!"},
                          Case{1, " 0", " 1.5", 1, JudgmentDisplay::Invalid, "0.00/1,    1.50/1"},
                          Case{1, " 1.5", "-0.4", 1, JudgmentDisplay::Invalid, "-0.40/1,    1.50/1"}}) {
        SCOPED_TRACE(testing::Message() << c.target << ": " << c.low << ", " << c.high);
        const JudgmentOutcome o = Check_Judgment_Status(d, c.target, QString::fromLatin1(c.low), QString::fromLatin1(c.high));
        EXPECT_EQ(o.AlarmState, c.alarm);
        EXPECT_EQ(o.display, c.display);
        EXPECT_EQ(o.caption, QString::fromLatin1(c.caption));
        // Checks on ratio texts leave the boxes unset; the checks on handle positions are the ones
        // that fill them.
        EXPECT_FALSE(o.boxes);
    }
    // Without the control an interval across the limits is accepted and AlarmState stays 0.
    TlvMainData off = g8();
    off.InconsistencyControl = 0;
    const JudgmentOutcome o = Check_Judgment_Status(off, 1, QStringLiteral(" 1.3"), QStringLiteral(" 0.8"));
    EXPECT_EQ(o.AlarmState, 0);
    EXPECT_EQ(o.display, JudgmentDisplay::Accepted);
    EXPECT_EQ(o.caption, QStringLiteral("0.80/1,    1.30/1"));
    // Switching the control off removes the limits, not the validity check: a ratio of 0 still
    // raises alarm 1.
    EXPECT_EQ(Check_Judgment_Status(off, 1, QStringLiteral(" 0"), QStringLiteral(" 1")).AlarmState, 1);

    // The reference pair: accepted whatever the order says.
    struct Ref {
        // DisplayRatioStatus gets nothing but the ratio text, so it has no levels to compare with.
        // Even 40 is accepted, with alarm 0 and not 2, while a negative or infinite ratio still
        // gives 1.
        const char* ratio;
        std::int16_t alarm;
        JudgmentDisplay display;
        const char* caption;
    };
    for (const Ref& r : {Ref{" 1.25", 0, JudgmentDisplay::Accepted, "1.25/1"}, Ref{"-1", 1, JudgmentDisplay::Invalid, "-1.00/1"},
                         Ref{"Infinity!", 1, JudgmentDisplay::Invalid, "Infinity!"}, Ref{" 40", 0, JudgmentDisplay::Accepted, "40.00/1"}}) {
        SCOPED_TRACE(r.ratio);
        const JudgmentOutcome ref = DisplayRatioStatus(QString::fromLatin1(r.ratio));
        EXPECT_EQ(ref.AlarmState, r.alarm);
        EXPECT_EQ(ref.display, r.display);
        EXPECT_EQ(ref.caption, QString::fromLatin1(r.caption));
    }
}

TEST(WeightRatioJudgement, DirectChecksFillTheBoxesUnlessInvalid)
{
    TlvMainData d = g8();
    // The names carry the ratios: (252 - 110.88) / 176.4 = 0.8 and (252 - 75.6) / 147 = 1.2.
    const ChartPoint p08{176.4f, 110.88f}, p12{147, 75.6f};
    // Both handle orders must give the same boxes, since the user may drag either handle past the
    // other.
    for (const auto& [h0, h1] : {std::pair{p08, p12}, std::pair{p12, p08}}) {
        const JudgmentOutcome o = Check_Judgment_Status(d, 1, h0, h1, Chart);
        ASSERT_TRUE(o.boxes);
        EXPECT_EQ((*o.boxes)[0], QStringLiteral("0.80"));
        EXPECT_EQ((*o.boxes)[1], QStringLiteral("1.20"));
        EXPECT_EQ(o.AlarmState, 3) << "0.80 lies under the lower limit 1";
        EXPECT_EQ(o.display, JudgmentDisplay::Inconsistent);
    }
    // This point reads 176.4 / 88.2 = 2, so the interval 1.2 to 2 lies within target 1's limits of
    // 1 and 100.
    const ChartPoint p2{88.2f, 75.6f};
    EXPECT_EQ(Check_Judgment_Status(d, 1, p12, p2, Chart).AlarmState, 2);
    // Control 0 comes last on purpose: the data leaves the loop with the control off, and the
    // check after the loop relies on that to accept 0.8 to 1.2 with alarm 0.
    for (const std::int16_t control : {1, 0}) {
        d.InconsistencyControl = control;
        // An x of 5 and a y of -1 each make one handle invalid. The third pair puts the bad point
        // in the other handle, so both arguments are covered.
        for (const auto& [h0, h1] : {std::pair{ChartPoint{5, 110.88f}, p12}, std::pair{ChartPoint{176.4f, -1}, p12},
                                     std::pair{p12, ChartPoint{5, 110.88f}}}) {
            const JudgmentOutcome o = Check_Judgment_Status(d, 1, h0, h1, Chart);
            EXPECT_EQ(o.AlarmState, 1);
            EXPECT_EQ(o.display, JudgmentDisplay::Invalid);
            EXPECT_FALSE(o.boxes) << "the boxes keep their texts";
        }
    }
    const JudgmentOutcome off = Check_Judgment_Status(d, 1, p08, p12, Chart);
    EXPECT_EQ(off.AlarmState, 0);
    EXPECT_EQ(off.display, JudgmentDisplay::Accepted);

    // The reference pair: handle 1 in the lower box, whichever is larger.
    const JudgmentOutcome ref = Check_RefJudgment_Status(p08, p12, Chart);
    // A valid reference pair given by handles reports 2, while DisplayRatioStatus reports 0 for a
    // valid ratio text.
    EXPECT_EQ(ref.AlarmState, 2);
    EXPECT_EQ(ref.display, JudgmentDisplay::Accepted);
    ASSERT_TRUE(ref.boxes);
    EXPECT_EQ((*ref.boxes)[0], QStringLiteral("1.20"));
    EXPECT_EQ((*ref.boxes)[1], QStringLiteral("0.80"));
    EXPECT_EQ(Check_RefJudgment_Status(ChartPoint{5, 100}, p12, Chart).AlarmState, 1);
}

TEST(WeightRatioJudgement, LimitsFollowTheGroupsAndTheJudgedLevels)
{
    using Interval = std::pair<const char*, const char*>;
    // Each judged tuple is attribute, lower bound, upper bound, and is applied with judge() before
    // the target is checked.
    struct Case {
        const char* name;
        std::vector<std::tuple<int, double, double>> judged;
        int target;
        Interval inside;  // touches both limits: consistent
        Interval outside; // crosses one by a ten-thousandth
    };
    // The limits come from the nearest judged levels of the target's own group. For target 0 level
    // 2 is unjudged, so the reference's 1 on level 3 is the lower limit. With attributes 1 and 2
    // judged up to 1.3 and 1.2 the limit is 1.3, which is why 1.2999 fails. The last level starts
    // at 0.0001 because 0 itself is invalid.
    for (const Case& c : {Case{"level 1 from the starting ratios: U 100, Lo 1", {}, 1, {" 1", " 100"}, {" 0.9999", " 100"}},
                          Case{"level 1, an unjudged level between", {}, 0, {" 1", " 100"}, {" 1", " 100.0001"}},
                          Case{"the last level: U 1, Lo 0", {}, 5, {" 0.0001", " 1"}, {" 0.5", " 1.0001"}},
                          Case{"the cost group's own levels", {}, 6, {" 1", " 100"}, {" 0.9999", " 2"}},
                          Case{"a resumed level below: the lower index wins", {{1, 1.1, 1.3}, {2, 1.0, 1.2}}, 0,
                               {" 1.3", " 100"}, {" 1.2999", " 2"}},
                          Case{"a judged lower bound of 0 above bounds nothing", {{0, 0, 0.5}}, 1, {" 1", " 100"},
                               {" 1", " 100.0001"}},
                          Case{"the cost group's judgement never bounds a benefit target", {{6, 0.1, 0.1}}, 1,
                               {" 1", " 100"}, {" 0.9999", " 2"}}}) {
        SCOPED_TRACE(c.name);
        // A new decision per case keeps one case's judgements from bounding the next.
        TlvMainData d = g8();
        for (const auto& [att, lower, upper] : c.judged)
            judge(d, att, lower, upper);
        const auto alarm = [&](Interval i) {
            return Check_Judgment_Status(d, c.target, QString::fromLatin1(i.first), QString::fromLatin1(i.second)).AlarmState;
        };
        EXPECT_EQ(alarm(c.inside), 2);
        EXPECT_EQ(alarm(c.outside), 3);
    }
}

TEST(WeightRatioJudgement, DirectRecordingSpreadsPropagatesAndCopiesTheHandles)
{
    TlvMainData d = g8();
    std::vector<HandleCentres> handles(8);
    // These centres read 1.2 and 2, while the texts recorded below say 1.50 and 2.00. The stored
    // interval of 1.5 to 2 shows that the numbers come from the texts and the handles are just
    // copied.
    handles[1] = {147, 75.6f, 88.2f, 75.6f};
    handles[2] = {1, 2, 3, 4};
    RecordOutcome o = RecordWeightRatios(d, 1, DirectJudgement{QStringLiteral("1.50"), QStringLiteral("2.00"), handles});
    EXPECT_TRUE(o.recorded);
    EXPECT_EQ(o.marked, (std::vector<int>{1, 2}));
    EXPECT_FALSE(o.allJudged);
    EXPECT_EQ(triple(d, 1), (std::array<double, 3>{1.5, 1.75, 2.0}));
    EXPECT_EQ(triple(d, 2), (std::array<double, 3>{1.5, 1.75, 2.0}));
    // Attribute 0 started at 1.2, under the new upper bound 2 of the level below it, so it is
    // lifted to 2 but stays unjudged. Attribute 5 at 0.8 already lies below the interval and is
    // left alone.
    EXPECT_EQ(triple(d, 0), (std::array<double, 3>{2, 2, 2}));
    EXPECT_EQ(triple(d, 5), (std::array<double, 3>{0.8, 0.8, 0.8}));
    EXPECT_EQ(triple(d, 6), (std::array<double, 3>{1.2, 1.2, 1.2}));
    EXPECT_EQ(d.Judged, (std::vector<bool>{false, true, true, true, true, false, false, true}));
    EXPECT_EQ(handles[2], handles[1]);
    EXPECT_EQ(handles[0], HandleCentres{}) << "propagated attributes keep their handles";

    // The recorded upper bound 2 of level 2 has replaced 1 as the lower limit for target 0, so 1.9
    // now fails.
    EXPECT_EQ(Check_Judgment_Status(d, 0, QStringLiteral(" 2"), QStringLiteral(" 3")).AlarmState, 2);
    EXPECT_EQ(Check_Judgment_Status(d, 0, QStringLiteral(" 1.9"), QStringLiteral(" 3")).AlarmState, 3);

    // Attributes 5 and 6 are still open after this call and 6 after the next one. The flag turns
    // true once the cost group is judged too.
    EXPECT_FALSE(RecordWeightRatios(d, 0, DirectJudgement{QStringLiteral("2.00"), QStringLiteral("3.00"), handles}).allJudged);
    EXPECT_FALSE(RecordWeightRatios(d, 5, DirectJudgement{QStringLiteral("0.50"), QStringLiteral("0.80"), handles}).allJudged);
    o = RecordWeightRatios(d, 6, DirectJudgement{QStringLiteral("1.10"), QStringLiteral("1.30"), handles});
    EXPECT_EQ(o.marked, std::vector<int>{6});
    EXPECT_TRUE(o.allJudged);
    EXPECT_EQ(triple(d, 7), (std::array<double, 3>{1, 1, 1})) << "a reference never changes";
}

TEST(WeightRatioJudgement, TradeOffRecordingRebuildsThePartnersPoints)
{
    // Against the reference 3: the ratio of A(6, 30) and B(5, 42) is 1.2; the corners at the target scores
    // 6.0909 and 5.85714 read back 1.1 and 1.4.
    const ABPointRec current{6, 30, 5, 42, 1, 6.0909f, 30, 5.85714f, 30};
    // The defaulted comparison lets the whole list of calls, including their order, be checked in
    // one expectation.
    struct Call {
        int att, ref;
        double ratio;
        bool operator==(const Call&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void(ABPointRec&, double)> propose; // what the fake proposal writes
        std::int16_t before, after;
    };
    // After the rebuild the two corners decide the orientation. The first case writes (1.1, 7) and
    // (1.4, 7), whose equal Y gives 1. When neither coordinate matches, the earlier value 2
    // survives.
    for (const Case& c : {Case{"equal Y: horizontal", [](ABPointRec& p, double w) { p.AX = static_cast<float>(w); p.AY = 7; }, 0, 1},
                          Case{"equal X: vertical", [](ABPointRec& p, double w) { p.AX = 7; p.AY = static_cast<float>(w); }, 0, 2},
                          Case{"equal corners: none", [](ABPointRec& p, double) { p.AX = 7; p.AY = 7; }, 2, 0},
                          Case{"neither: kept", [](ABPointRec& p, double w) { p.AX = p.AY = static_cast<float>(w); }, 2, 2}}) {
        SCOPED_TRACE(c.name);
        TlvMainData d = g8();
        // These assertions pin the scores to 1.2, 1.1 and 1.4 first, so a changed axis fails here
        // and not in the recording checks.
        ASSERT_EQ(CalWeightRatio(ValueFunctionOf(d, 1), ValueFunctionOf(d, 3), current.AX, current.AY, current.BX, current.BY), " 1.2");
        ASSERT_EQ(CalWeightRatio(ValueFunctionOf(d, 1), ValueFunctionOf(d, 3), current.ALX, current.ALY, current.BX, current.BY), " 1.1");
        ASSERT_EQ(CalWeightRatio(ValueFunctionOf(d, 1), ValueFunctionOf(d, 3), current.AUX, current.AUY, current.BX, current.BY), " 1.4");
        d.ABPoints[2].AOrientation = c.before;
        d.ABPoints[1].AOrientation = 2;
        std::vector<Call> calls;
        // The fake writes its proposal into A and marks B with 9. Recording calls it for the
        // lower, the upper and then the point ratio, and takes each corner from A after its call;
        // the point must come last, or A would be left holding a corner.
        const auto rebuild = [&](int att, int ref, double w) {
            calls.push_back({att, ref, w});
            c.propose(d.ABPoints.at(static_cast<std::size_t>(att)), w);
            d.ABPoints[static_cast<std::size_t>(att)].BX = 9;
        };
        const RecordOutcome o = RecordWeightRatios(d, 1, TradeOffJudgement{current, rebuild});
        EXPECT_TRUE(o.recorded);
        EXPECT_EQ(o.marked, (std::vector<int>{1, 2}));
        EXPECT_EQ(triple(d, 1), (std::array<double, 3>{1.1, 1.2, 1.4})) << "the point is A and B's ratio";
        EXPECT_EQ(triple(d, 2), (std::array<double, 3>{1.1, 1.2, 1.4}));
        EXPECT_EQ(triple(d, 0), (std::array<double, 3>{1.4, 1.4, 1.4}));
        EXPECT_EQ(calls, (std::vector<Call>{{2, 3, 1.1}, {2, 3, 1.4}, {2, 3, 1.2}})) << "the target's own record is not rebuilt";
        // Running the same proposal on a scratch record gives the expected corners with the same
        // float rounding.
        ABPointRec expected;
        c.propose(expected, 1.1);
        EXPECT_EQ(d.ABPoints[2].ALX, expected.AX);
        EXPECT_EQ(d.ABPoints[2].ALY, expected.AY);
        c.propose(expected, 1.4);
        EXPECT_EQ(d.ABPoints[2].AUX, expected.AX);
        EXPECT_EQ(d.ABPoints[2].AUY, expected.AY);
        c.propose(expected, 1.2);
        EXPECT_EQ(d.ABPoints[2].AX, expected.AX) << "A and B of the point ratio remain";
        EXPECT_EQ(d.ABPoints[2].BX, 9);
        EXPECT_EQ(d.ABPoints[2].AOrientation, c.after);
        EXPECT_EQ(d.ABPoints[1], ABPointRec{.AOrientation = 2}) << "the working record of the target is the page's to write";
    }

    // Equal corners record the point ratio three times.
    TlvMainData d = g8();
    // Both corners already share Y 30, so copying X makes them equal. The interval then collapses
    // to 1.2 instead of the corner's own 1.1.
    ABPointRec collapsed = current;
    collapsed.AUX = collapsed.ALX;
    int rebuilt = 0;
    EXPECT_TRUE(RecordWeightRatios(d, 1, TradeOffJudgement{collapsed, [&](int, int, double) { ++rebuilt; }}).recorded);
    EXPECT_EQ(triple(d, 1), (std::array<double, 3>{1.2, 1.2, 1.2}));
    EXPECT_EQ(rebuilt, 3);

    // A and B without a positive ratio, the corners' ratios valid: nothing is recorded.
    for (const ABPointRec& refusedPoints : {ABPointRec{6, 30, 6, 42, 1, 7, 30, 6.5f, 30},      // "Infinity!"; 1.2, 2.4
                                            ABPointRec{6, 30, 7, 42.5f, 1, 8, 30, 8.5f, 30}}) { // -1.25; 1.25, 0.8333
        d = g8();
        const ValueFunction t = ValueFunctionOf(d, 1), r = ValueFunctionOf(d, 3);
        const ABPointRec& p = refusedPoints;
        // Both corners must be valid here, so that the refusal can come from A and B alone.
        ASSERT_FALSE(IsInvalidRatio(CalWeightRatio(t, r, p.ALX, p.ALY, p.BX, p.BY)));
        ASSERT_FALSE(IsInvalidRatio(CalWeightRatio(t, r, p.AUX, p.AUY, p.BX, p.BY)));
        const RecordOutcome refused = RecordWeightRatios(d, 1, TradeOffJudgement{p, [&](int, int, double) { ++rebuilt; }});
        EXPECT_FALSE(refused.recorded);
        EXPECT_TRUE(refused.marked.empty());
        EXPECT_EQ(triple(d, 1), (std::array<double, 3>{1.2, 1.2, 1.2}));
        EXPECT_FALSE(d.Judged[1]);
        // The counter still holds the 3 from the collapsed case, so an unchanged value means that
        // no partner was rebuilt.
        EXPECT_EQ(rebuilt, 3);
    }
}
