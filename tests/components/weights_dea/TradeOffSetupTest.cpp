// The trade-off page's pairs and proposals on TO4 (linear value functions; the expected scores are the
// closed forms of the proposals, and the counts of rounds follow the rules worked in single precision).
#include "TradeOffFixture.h"

#include <TradeOffArithmetic.h>
#include <TradeOffSetup.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

using namespace tlvdea;
using platform::Variant;

namespace {

// One search step of the reference (0..100) and of the target (0..10).
constexpr double RStep = 0.011;
// Both tolerances are slightly more than a ten-thousandth of their range, 0.01 and 0.001. A result
// one step away passes and one two steps away fails.
constexpr double TStep = 0.0011;

// Reads the ratio back from the proposed points, so a test can compare it with the ratio the
// proposal was asked for.
QString ratioOf(const TlvMainData& d, int t, int r, const ABPointRec& p)
{
    return CalWeightRatio(ValueFunctionOf(d, t), ValueFunctionOf(d, r), p.AX, p.AY, p.BX, p.BY);
}

} // namespace

// A and B start from a third of each range, or from the middle for the ratio 0.8. A's target score
// is B's distance from the low end times k, and B's reference score is then searched so that the
// pair expresses the wanted ratio. Where the resulting gap does not suit, k is lowered round by
// round.
TEST(TradeOffSetup, ProposalsInsideOneGroup)
{
    struct Case {
        int t, r;
        double w;
        int rounds;
        double k;
        double ax, ay, bx, by;
        const char* ratio; // nullptr: the scores alone decide
    };
    // For the ratio 1.5, BX is 10 / 3 and AX is 1.3 times that, 4.3333, a difference in value of
    // 0.1. B then needs the value 0.3333 + 1.5 * 0.1 = 0.4833, so BY is 48.33. In the last row one
    // round takes k from 1.3 to 1.2987, a thousandth off, and AX to 4.329, while BY still belongs
    // to k = 1.3; that is why its ratio reads 1.2049 and not 1.2.
    const Case cases[] = {
        {0, 1, 1, 0, 1.3, 4.3333, 33.3333, 3.3333, 43.3333, nullptr},
        {0, 1, 0.8, 0, 1.3, 6.5, 50, 5, 62, " 0.8"},
        {0, 1, 1.5, 0, 1.3, 4.3333, 33.3333, 3.3333, 48.33, " 1.5"},
        {0, 1, 2, 0, 1.3, 4.3333, 33.3333, 3.3333, 53.33, " 1.9997"},
        // The band is never reached from below: k falls until A meets the margin, B keeps the last g.
        {0, 1, 1.2, 1475, 0.2998, 0.9993, 33.3333, 3.3333, 5.33, " 1.1998"},
        // Above the band: k falls until the gap enters it.
        {0, 1, 3, 26, 1.2662, 4.2207, 33.3333, 3.3333, 59.95, " 2.9996"},
        // The cost attribute's margin is its worst score 10: the first round ends it.
        {2, 3, 1.2, 1, 1.2987, 4.329, 33.3333, 3.3333, 45.33, " 1.2049"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " w " << c.w);
        // Every case gets a new state, because the proposal writes its points into d.
        TlvMainData d = deatest::to4();
        const ProposalTrace trace = IniABScores(d, c.t, c.r, c.w);
        const ABPointRec& p = d.ABPoints[static_cast<std::size_t>(c.t)];
        EXPECT_EQ(trace.rounds, c.rounds);
        // k is compared as an exact four-decimal number, so a change in how it is rounded from
        // round to round shows here even if the scores stay within tolerance.
        EXPECT_DOUBLE_EQ(trace.k, c.k);
        EXPECT_NEAR(p.AX, c.ax, 1e-4);
        EXPECT_NEAR(p.AY, c.ay, 1e-4);
        EXPECT_NEAR(p.BX, c.bx, 1e-4);
        // BY comes out of the step search and is allowed one step; the other three scores are
        // plain products and are held more tightly.
        EXPECT_NEAR(p.BY, c.by, RStep);
        if (c.ratio) {
            EXPECT_NEAR(RatioValue(ratioOf(d, c.t, c.r, p)), platform::Val(QString::fromLatin1(c.ratio)), 0.0006);
        }
        EXPECT_EQ(p.AOrientation, 0);
        EXPECT_EQ(p.ALX, 0) << "the corners are not touched";
    }

    // A ratio of 1 reads no value function: a damaged one gives the same scores.
    TlvMainData d = deatest::to4();
    // Without sample points every value would be 0 and a search would end in the middle, at 50.
    // The expected 43.3333 is simply 1.3 * 33.3333.
    d.records.DocValueFunctions.SmpSize[0] = 0;
    d.records.DocValueFunctions.SmpSize[1] = 0;
    IniABScores(d, 0, 1, 1);
    EXPECT_NEAR(d.ABPoints[0].BY, 43.3333, 1e-4);
}

TEST(TradeOffSetup, ProposalBelowZeroStopsWhenKStopsChanging)
{
    // t on -50..-40: the margin (-90 / 10) can never trip and the band is never reached.
    TlvMainData d = deatest::to4();
    // The scores are offset from the low end: BX is -50 + 10 / 3 = -46.6667, and AX is -50 + 0.05
    // * 10 / 3 = -49.8333 once k has come to rest.
    deatest::setLinear(d.records, 0, {-50, -40, -50, -40});
    const ProposalTrace trace = IniABScores(d, 0, 1, 1.2);
    const ABPointRec& p = d.ABPoints[0];
    EXPECT_EQ(trace.rounds, 3140);
    // A thousandth off 0.05 gives 0.04995, which is 0.05 again at four decimals. That standstill
    // is what ends the rounds here.
    EXPECT_DOUBLE_EQ(trace.k, 0.05);
    EXPECT_NEAR(p.AX, -49.8333, 1e-4);
    EXPECT_NEAR(p.AY, 33.3333, 1e-4);
    EXPECT_NEAR(p.BX, -46.6667, 1e-4);
    // A has the value 0.0167 and B 0.3333, so the value wanted for BY is 0.3333 - 1.2 * 0.3167,
    // which is below zero. No score has it.
    EXPECT_FLOAT_EQ(p.BY, 50) << "the search for B fails: the middle";
    const QString ratio = ratioOf(d, 0, 1, p);
    // From the points as they stand: (0.5 - 0.3333) / (0.0167 - 0.3333) = -0.5263. A proposal can
    // therefore end in a pair whose ratio is invalid, and a caller has to check for it.
    EXPECT_NEAR(RatioValue(ratio), -0.5263, 1e-4);
    EXPECT_TRUE(IsInvalidRatio(ratio));
}

TEST(TradeOffSetup, ReferencePairAndRegionsFromStoredIntervals)
{
    TlvMainData d = deatest::to4();
    // The cost reference 3 is the target and the benefit reference 1 its partner, and the points
    // are stored under the target. Both scores are higher at A than at B, which is the shape
    // CalRefWeightRatio turns into a positive ratio.
    IniABScores2(d, 3, 1);
    const ABPointRec& ref = d.ABPoints[3];
    EXPECT_NEAR(ref.AX, 43.3333, 1e-4);
    EXPECT_NEAR(ref.AY, 43.3333, 1e-4);
    EXPECT_NEAR(ref.BX, 33.3333, 1e-4);
    EXPECT_NEAR(ref.BY, 33.3333, 1e-4);
    EXPECT_EQ(CalRefWeightRatio(ValueFunctionOf(d, 3), ValueFunctionOf(d, 1), ref.AX, ref.AY, ref.BX, ref.BY), " 1");

    // Stored direct ratios: 1.5 in [1.2, 1.8] on attribute 0, 1.2 on the cost attribute 2.
    deatest::setRatios(d, {1.5, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {1.8, 1, 1.2, 1}, {true, true, true, true});
    // Attribute 0 first gets A and B for its ratio 1.5. Its interval then places the corners: B's
    // gain of 0.15 over 1.2 is 0.125, giving ALX 4.583, and over 1.8 it is 0.0833, giving AUX
    // 4.166.
    ProposeFromDirect(d);
    const ABPointRec& p = d.ABPoints[0];
    EXPECT_NEAR(p.AX, 4.3333, 1e-4);
    EXPECT_NEAR(p.BY, 48.33, RStep);
    EXPECT_EQ(p.AOrientation, 1);
    EXPECT_NEAR(p.ALX, 4.583, TStep);
    EXPECT_NEAR(p.AUX, 4.166, TStep);
    EXPECT_FLOAT_EQ(p.ALY, p.AY);
    EXPECT_FLOAT_EQ(p.AUY, p.AY);
    // Puts a corner in A's place and leaves B as it is, which is how a bound of the interval is
    // read back from the region.
    const auto corner = [&](float x, float y) {
        return RatioValue(CalWeightRatio(ValueFunctionOf(d, 0), ValueFunctionOf(d, 1), x, y, p.BX, p.BY));
    };
    EXPECT_NEAR(corner(p.ALX, p.ALY), 1.2001, 2e-4);
    EXPECT_NEAR(corner(p.AUX, p.AUY), 1.801, 2e-4);
    // Equal bounds collapse; both references get the reference-pair proposals.
    EXPECT_EQ(d.ABPoints[2].AOrientation, 0);
    // The same scores as the cost row of the proposal table, reached here from the stored ratio
    // 1.2.
    EXPECT_NEAR(d.ABPoints[2].AX, 4.329, 1e-4);
    EXPECT_NEAR(d.ABPoints[2].BY, 45.33, RStep);
    EXPECT_FLOAT_EQ(d.ABPoints[2].ALX, d.ABPoints[2].AX);
    EXPECT_NEAR(d.ABPoints[3].AX, 43.3333, 1e-4);
    EXPECT_NEAR(d.ABPoints[1].AX, 43.3333, 1e-4) << "the benefit reference on the horizontal axis";

    // A fresh set-up from the starting ratios: every region collapsed onto A.
    TlvMainData fresh = deatest::to4();
    // The new set-up starts from points that already have a region and an orientation, so the loop
    // below fails if ProposeNew leaves any of the old corners standing.
    fresh.ABPoints = d.ABPoints;
    ProposeNew(fresh);
    for (const ABPointRec& q : fresh.ABPoints) {
        EXPECT_EQ(q.AOrientation, 0);
        EXPECT_EQ(q.ALX, q.AX);
        EXPECT_EQ(q.AUX, q.AX);
        EXPECT_EQ(q.ALY, q.AY);
        EXPECT_EQ(q.AUY, q.AY);
    }
    // The starting ratio 1.2 takes the long descent of k shown in the proposal table and ends at
    // the same A and B.
    EXPECT_NEAR(fresh.ABPoints[0].AX, 0.9993, 1e-4) << "1.2 proposed";
    EXPECT_NEAR(fresh.ABPoints[0].BY, 5.33, RStep);
}

TEST(TradeOffSetup, SetUpByKeyOrdersAndPoints)
{
    std::vector<ABPointRec> zero(4);
    std::vector<ABPointRec> stored(4);
    // One non-zero coordinate on a single attribute is enough for the points to count as stored.
    stored[2].AX = 4.329f;
    struct Case {
        const char* key;
        bool changed;
        const std::vector<ABPointRec>& points;
        SetUpKind kind;
    };
    // For DEA_TRADEOFFS changed orders outweigh the stored points, and unchanged orders still need
    // points to show. The DEA_DIRECT rows give the same answer whatever the orders and points are.
    // Other keys lead to a new set-up.
    const Case cases[] = {
        {"DEA_TRADEOFFS", false, stored, SetUpKind::Stored},
        {"DEA_TRADEOFFS", true, stored, SetUpKind::New},
        {"DEA_TRADEOFFS", false, zero, SetUpKind::FromDirect}, // nothing to show: from the resumed ratios
        {"DEA_TRADEOFFS", true, zero, SetUpKind::New},
        {"DEA_DIRECT", false, stored, SetUpKind::FromDirect},
        {"DEA_DIRECT", true, zero, SetUpKind::FromDirect},
        {"MAVT_DIRECT", false, stored, SetUpKind::New},
        {"No approach used", false, zero, SetUpKind::New},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseSetUp(QString::fromLatin1(c.key), c.changed, c.points), c.kind) << c.key << " " << c.changed;

    TlvMainData d = deatest::to4();
    // The fixture leaves attributes 0 and 2 unjudged; the two references are judged from the
    // start.
    EXPECT_FALSE(AllJudged(d));
    d.Judged = {true, true, true, true};
    EXPECT_TRUE(AllJudged(d));
}

TEST(TradeOffSetup, TargetListPairsAndRefusals)
{
    TlvMainData d = deatest::to4();
    // The spaces around the name tell the two forms of the text apart: a judged target keeps them
    // behind its mark, an unjudged one is trimmed.
    d.records.DocAttributes.AttName[2] = QStringLiteral("  Staff costs ");
    d.Judged = {true, true, true, true};
    const std::vector<TargetEntry> entries = TargetEntries(d);
    ASSERT_EQ(entries.size(), 4u);
    // All four are judged here, yet the references, attributes 2 and 4 in the list, carry no mark.
    // The numbers in the keys restart within each group.
    const TargetEntry expected[] = {
        {QStringLiteral(" \u00A4 Attribute 1"), "Benefit1", "Smiling", "Smiling1"},
        {QStringLiteral("Attribute 2"), "Benefit2", "Smiling2", "Smiling2"},
        {QStringLiteral(" \u00A4   Staff costs "), "Cost1", "Crying", "Crying1"},
        {QStringLiteral("Attribute 4"), "Cost2", "Crying2", "Crying2"},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
        EXPECT_EQ(entries[i].image, expected[i].image) << i;
        EXPECT_EQ(entries[i].selectedImage, expected[i].selectedImage) << i;
    }
    // TargetEntries also leaves the sizes of the two groups in d, so calling it changes the state
    // as well as building the list.
    EXPECT_EQ(d.BAttNum, 2);
    EXPECT_EQ(d.CAttNum, 2);
    d.Judged = {false, true, false, true};
    EXPECT_EQ(TargetEntries(d)[2].text, "Staff costs") << "unjudged: trimmed";
    EXPECT_EQ(FirstPair(d), (Pair{0, 1}));

    struct Choice {
        int k;
        Pair pair;
    };
    // Choosing either reference, 1 or 3, gives the same pair, with the cost reference as target
    // and the benefit reference as its partner. Any other choice is paired with the reference of
    // its own group.
    for (const Choice& c : {Choice{0, {0, 1}}, Choice{1, {3, 1}}, Choice{2, {2, 3}}, Choice{3, {3, 1}}}) {
        const PairChoice got = ChoosePair(d, c.k);
        EXPECT_EQ(got.refusal, Refusal::None) << c.k;
        EXPECT_EQ(got.pair, c.pair) << c.k;
    }
    EXPECT_TRUE(IsReferencePair(d, ChoosePair(d, 1).pair));

    // A fifth attribute on a reference's level is refused in either group.
    for (const auto& [orientation, refusal] : {std::pair{"1", Refusal::Cost}, std::pair{"0", Refusal::Benefit}}) {
        TlvMainData five = deatest::to4();
        five.records.DecisionFileHeader.AttNum = 5;
        five.records.DocAttributes.AttProperty[4] = QString::fromLatin1(orientation);
        // Level 2 is the level of both references, so the same entry causes the refusal whichever
        // group the fifth attribute joins.
        five.ImportanceOrder.push_back(2);
        EXPECT_EQ(ChoosePair(five, 4).refusal, refusal) << orientation;
    }
    EXPECT_EQ(RefusalText(Refusal::Cost), "The selected attribute is in the same group with the reference attribute for "
                                          "the cost-oriented ones. It is not necessary to make tradeoffs between them.");
    EXPECT_EQ(RefusalText(Refusal::Benefit), "The selected attribute is in the same group with the reference attribute "
                                             "for the benefit-oriened ones. It is not necessary to make tradeoffs between "
                                             "them.");
}

TEST(TradeOffSetup, FirstPairWhenNoTargetDiffersFromItsReference)
{
    // Cost 0 on level 1, the only benefit attribute 1, the cost reference 2 on level 2: the search starts
    // at 1 and meets no attribute off its reference's level.
    TlvMainData d;
    d.records = deatest::decision({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")});
    // Attribute 0 is off the level of its own reference, 1 against 2, but the search does not come
    // back to it; the result is the pair of references.
    d.ImportanceOrder = {1, 1, 2};
    d.BRefAttID = 1;
    d.CRefAttID = 2;
    d.Judged = {false, true, true};
    // Called for what it writes into d; the list itself is not needed.
    TargetEntries(d);
    EXPECT_EQ(d.BAttNum, 1);
    EXPECT_EQ(FirstPair(d), (Pair{2, 1})) << "the reference pair";

    // Every attribute on its reference's level.
    TlvMainData same = deatest::to4();
    // No target differs from its reference in importance, so there is nothing to trade off inside
    // a group and the pair of references is offered.
    same.ImportanceOrder = {2, 2, 2, 2};
    TargetEntries(same);
    EXPECT_EQ(FirstPair(same), (Pair{3, 1}));
}

TEST(TradeOffSetup, StepListsAndNudgesOfTheRegion)
{
    TlvMainData d = deatest::to4();
    // The steps are a thirtieth, a fortieth and a fiftieth of the attribute's range, as texts with
    // two decimals: 10 / 30 is 0.33 and 100 / 30 is 3.33.
    EXPECT_EQ(ChangeSteps(d, 0), (QStringList{"0.33", "0.25", "0.20"}));
    EXPECT_EQ(ChangeSteps(d, 1), (QStringList{"3.33", "2.50", "2.00"}));

    ABPointRec p;
    p.AX = 4.3333f;
    p.AY = 33.3333f;
    CollapseRegion(p);
    const NudgeLimits limits{0, 10, 0, 100};
    // Thirteen steps of 0.33 make 4.29 and leave ALX at 0.0433, still inside the range. The
    // fourteenth would pass 0, so the corner is set on the limit and the result is no longer 0.
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(Nudge(p, "MovLeft", 0.33, 3.33, limits), 0) << i;
    EXPECT_NEAR(p.ALX, 4.3333 - 13 * 0.33, 1e-4);
    EXPECT_EQ(Nudge(p, "MovLeft", 0.33, 3.33, limits), 1);
    EXPECT_EQ(p.ALX, 0) << "the limit itself";
    // The way back starts from 0, not from 0.0433, so thirteen steps reach 4.29. The next would
    // pass A, and the corner stops exactly on A.
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(Nudge(p, "MovLeftBack", 0.33, 3.33, limits), 0) << i;
    EXPECT_NEAR(p.ALX, 4.29, 1e-4);
    EXPECT_EQ(Nudge(p, "MovLeftBack", 0.33, 3.33, limits), 2);
    EXPECT_EQ(p.ALX, p.AX);

    struct Case {
        const char* key;
        // A pointer to member lets each row name the coordinate its key moves: left and down act
        // on the lower corner, right and up on the upper one.
        float ABPointRec::*field;
        double after;
        int button;
    };
    // Horizontal keys use the first step and vertical keys the second: 4.3333 + 0.33 = 4.6633 and
    // 33.3333 + 3.33 = 36.6633. The Back keys start with the corner already on A, so they leave it
    // there and return a non-zero number that depends on the key.
    const Case cases[] = {
        {"MovRight", &ABPointRec::AUX, 4.6633, 0},   {"MovRightBack", &ABPointRec::AUX, 4.3333, 1},
        {"MovUp", &ABPointRec::AUY, 36.6633, 0},     {"MovUpBack", &ABPointRec::AUY, 33.3333, 2},
        {"MovDown", &ABPointRec::ALY, 30.0033, 0},   {"MovDownBack", &ABPointRec::ALY, 33.3333, 1},
        {"Certain", &ABPointRec::ALX, 4.3333, 0},
    };
    for (const Case& c : cases) {
        ABPointRec q = p;
        CollapseRegion(q);
        EXPECT_EQ(Nudge(q, QString::fromLatin1(c.key), 0.33, 3.33, limits), c.button) << c.key;
        EXPECT_NEAR(q.*c.field, c.after, 1e-4) << c.key;
    }
    // The far ends: up to the range's top, down to its bottom.
    ABPointRec top = p;
    CollapseRegion(top);
    // 99 + 3.33 would be 102.33, beyond the limit, so the corner is set to 100.
    top.AUY = 99;
    EXPECT_EQ(Nudge(top, "MovUp", 0.33, 3.33, limits), 1);
    EXPECT_EQ(top.AUY, 100);
}

TEST(TradeOffSetup, RestartKeepsTheReferenceRatio)
{
    TlvMainData d = deatest::to4();
    // The ratios, intervals and judgements all differ from their starting values on the two
    // targets, so a field that is not reset shows up.
    deatest::setRatios(d, {1.5, 1, 0.7, 1}, {1.2, 1, 0.6, 1}, {1.8, 1, 0.9, 1}, {true, true, true, true});
    d.RefAttWR = Variant(2.5);
    // Attribute 2 now ranks below its reference, level 3 against 2, and must restart at 0.8, while
    // attribute 0 ranks above its own and restarts at 1.2.
    d.ImportanceOrder = {1, 2, 3, 2};
    ResetRatios(d);
    EXPECT_EQ(d.Judged, (std::vector<bool>{false, true, false, true}));
    const double expected[] = {1.2, 1, 0.8, 1};
    // The point and both bounds restart at the same number, so no old interval survives.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(platform::CDbl(d.Weights(i)), expected[i]) << i;
        EXPECT_DOUBLE_EQ(platform::CDbl(d.WeightsL(i)), expected[i]) << i;
        EXPECT_DOUBLE_EQ(platform::CDbl(d.WeightsH(i)), expected[i]) << i;
    }
    EXPECT_DOUBLE_EQ(platform::CDbl(d.RefAttWR), 2.5);
}
