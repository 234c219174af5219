// The trade-off page's verdicts and records on TO4: corner ratios held against the reference's level as
// four decimals, the captions, and Enter's record with a level partner's points rebuilt by the page's own
// proposal.
#include "TradeOffFixture.h"

#include <TradeOffArithmetic.h>
#include <TradeOffSetup.h>
#include <WeightRatioJudgement.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

using namespace tlvdea;

TEST(TradeOffJudgement, VerdictsAndCaptions)
{
    TlvMainData d = deatest::to4();
    // Attribute 0 is more important than its judged reference (ratio 1): its interval must stay at 1 or above.
    struct Case {
        const char* lower;
        const char* upper;
        bool control;
        weightratios::JudgmentState state;
        const char* caption;
    };
    const Case cases[] = {
        {" 1.8", " 1.2", true, weightratios::Consistent, "1.20/1,    1.80/1"},
        {" 0.8", " 1.3", true, weightratios::Inconsistent, "0.80/1,    1.30/1"},
        {" 1", " 1", true, weightratios::Consistent, "1.00/1,    1.00/1"},
        {" 0.8", " 1.3", false, weightratios::NotChecked, "0.80/1,    1.30/1"},
        {"Infinity!", " 2.5", true, weightratios::Invalid, "2.50/1,    Infinity"},
        {"Infinity!", "Infinity!", false, weightratios::Invalid, "Infinity!"},
        {" 0", " 1.2", true, weightratios::Invalid, "0.00/1,    1.20/1"},
        {"-1.25", " 1.2", false, weightratios::Invalid, "-1.25/1,    1.20/1"},
    };
    for (const Case& c : cases) {
        d.InconsistencyControl = c.control ? 1 : 0;
        const JudgmentOutcome o = Check_Judgment_Status(d, 0, QString::fromLatin1(c.lower), QString::fromLatin1(c.upper));
        EXPECT_EQ(o.AlarmState, c.state) << c.lower << " " << c.upper << " " << c.control;
        EXPECT_EQ(o.caption, QString::fromLatin1(c.caption)) << c.lower << " " << c.upper;
    }
}

TEST(TradeOffJudgement, RecordSpreadsToTheLevelAndRebuildsThePartnersPoints)
{
    // A fifth attribute, benefit on attribute 0's level: its partner.
    TlvMainData d = deatest::to4();
    d.records.DecisionFileHeader.AttNum = 5;
    d.records.DocAttributes.AttProperty[4] = QStringLiteral("0");
    deatest::setLinear(d.records, 4, deatest::tAxis);
    d.ImportanceOrder.push_back(1);
    d.ABPoints.resize(5);
    deatest::setRatios(d, {1.2, 1, 1.2, 1, 1.2}, {1.2, 1, 1.2, 1, 1.2}, {1.2, 1, 1.2, 1, 1.2}, {false, true, false, true, false});
    // A and B 2 apart, the region's corners at 3 and 1.5.
    const ABPointRec entered{4, 30, 3, 50, 1, 3 + 2.0f / 3, 30, 4 + 1.0f / 3, 30};
    const ValueFunction t = ValueFunctionOf(d, 0), r = ValueFunctionOf(d, 1);
    ASSERT_EQ(CalWeightRatio(t, r, entered.AX, entered.AY, entered.BX, entered.BY), " 2");
    ASSERT_EQ(CalWeightRatio(t, r, entered.ALX, entered.ALY, entered.BX, entered.BY), " 3");
    ASSERT_EQ(CalWeightRatio(t, r, entered.AUX, entered.AUY, entered.BX, entered.BY), " 1.5");
    d.ABPoints[0] = entered;

    const auto rebuild = [&d](int att, int ref, double ratio) { IniABScores(d, att, ref, ratio); };
    const RecordOutcome o = RecordWeightRatios(d, 0, TradeOffJudgement{entered, rebuild});
    EXPECT_TRUE(o.recorded);
    EXPECT_EQ(o.marked, (std::vector<int>{0, 4}));
    for (const int i : {0, 4}) {
        EXPECT_DOUBLE_EQ(platform::CDbl(d.WeightsL(i)), 1.5) << i;
        EXPECT_DOUBLE_EQ(platform::CDbl(d.Weights(i)), 2) << i;
        EXPECT_DOUBLE_EQ(platform::CDbl(d.WeightsH(i)), 3) << i;
        EXPECT_TRUE(d.Judged[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(d.ABPoints[0], entered) << "the target keeps what was entered";
    // The partner's corners from the proposals for 1.5 (k 1.3) and 3 (k 1.2662), both on A's reference
    // score: a horizontal region; its points from the proposal for 2.
    const ABPointRec& p = d.ABPoints[4];
    EXPECT_EQ(p.AOrientation, 1);
    EXPECT_NEAR(p.ALX, 4.3333, 1e-4);
    EXPECT_NEAR(p.AUX, 4.2207, 1e-4);
    EXPECT_FLOAT_EQ(p.ALY, p.AUY);
    EXPECT_NEAR(p.BY, 53.33, 0.011) << "the proposal for 2";
    EXPECT_FALSE(d.Judged[2]) << "the other group is left alone";
    EXPECT_FALSE(o.allJudged);
}
