// Storing a judgement of one pair, and converting every judgement to another scale with the priorities
// following at once.
#include "AhpFixture.h"

#include <AhpJudgments.h>

#include <platform/core/Format.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

class StoreJudgmentTest : public ::testing::Test {
protected:
    StoredJudgment store(PairCompRecord& r, int type, int r_, int c, int L, int subject = ImportanceSubject)
    {
        return StoreJudgment(r, tables, levels, type, subject, r_, c, L);
    }
    const ScaleTables tables = BuildScaleTables();
    const VerbalLevels levels = FillVerbalLevels();
};

TEST_F(StoreJudgmentTest, LowerSideFromTheCellThenTheSameAgainStoresNothing)
{
    PairCompRecord r = ratioMatrix(3, {0.5f, 1, 1});
    StoredJudgment j = store(r, 3, 1, 2, 6);
    EXPECT_TRUE(j.stored);
    EXPECT_EQ(j.step, 2);
    EXPECT_EQ(j.statement, "is VERY STRONGLY less IMPORTANT than");
    EXPECT_EQ(r.Element(1, 2).type(), platform::VarType::Single);
    EXPECT_EQ(bitsOf(r.Element(1, 2).singleValue()), 0x3e124925u);
    EXPECT_EQ(r.Element(2, 1), Variant(7.0f));

    const PairCompRecord before = r;
    j = store(r, 3, 1, 2, 6);
    EXPECT_FALSE(j.stored);
    EXPECT_EQ(j.statement, "is VERY STRONGLY less IMPORTANT than");
    EXPECT_EQ(r.Element.elements(), before.Element.elements());
}

TEST_F(StoreJudgmentTest, LevelZeroPutsTheEqualValueInBothCells)
{
    PairCompRecord r = ratioMatrix(3, {5, 1, 1});
    const StoredJudgment j = store(r, 3, 1, 2, 0);
    EXPECT_TRUE(j.stored);
    EXPECT_EQ(j.statement, "is EQUALLY IMPORTANT as");
    EXPECT_EQ(r.Element(1, 2), Variant(1.0f));
    EXPECT_EQ(r.Element(2, 1), Variant(1.0f));
}

TEST_F(StoreJudgmentTest, HostIntegerOneTakesTheUpperSide)
{
    PairCompRecord r = hostRecord({2, 3, 4});
    const StoredJudgment j = store(r, 3, 1, 2, 4);
    EXPECT_EQ(j.step, 12);
    EXPECT_EQ(j.statement, "is STRONGLY more IMPORTANT than");
    EXPECT_EQ(r.Element(1, 2), Variant(5.0f));
    EXPECT_EQ(bitsOf(r.Element(2, 1).singleValue()), 0x3e4ccccdu);
    // Level 0 on a host cell already equal stores nothing: Integer 1 equals Single 1.
    PairCompRecord h = hostRecord({2, 3});
    EXPECT_FALSE(store(h, 3, 1, 2, 0).stored);
    EXPECT_EQ(h.Element(1, 2), Variant(Integer(1)));
}

TEST_F(StoreJudgmentTest, AdditiveSideFromTheSign)
{
    PairCompRecord r = additiveMatrix(3, {-2, 0, 0});
    const StoredJudgment j = store(r, 1, 1, 2, 3);
    EXPECT_EQ(j.step, 5);
    EXPECT_EQ(r.Element(1, 2), Variant(-3.0f));
    EXPECT_EQ(r.Element(2, 1), Variant(3.0f));
}

TEST_F(StoreJudgmentTest, PreferenceWording)
{
    PairCompRecord r = ratioMatrix(2, {1});
    EXPECT_EQ(store(r, 3, 1, 2, 2, PreferenceSubject).statement, "is MODERATELY more PREFERRED over");
    EXPECT_EQ(store(r, 3, 2, 1, 1, PreferenceSubject).statement, "is between EQUALLY and MODERATELY less PREFERRED over");
    EXPECT_EQ(store(r, 3, 1, 2, 0, PreferenceSubject).statement, "is EQUALLY PREFERRED as");
}

TEST_F(StoreJudgmentTest, NoPairStoresNothing)
{
    for (const int n : {0, 1}) {
        PairCompRecord r;
        r.CritNum = static_cast<Integer>(n);
        r.Element(0, 0) = Variant(0.25);
        const PairCompRecord before = r;
        const StoredJudgment j = store(r, 3, n == 0 ? 0 : 1, n == 0 ? 0 : 2, 4);
        EXPECT_FALSE(j.pair);
        EXPECT_FALSE(j.stored);
        EXPECT_EQ(r.Element.elements(), before.Element.elements());
    }
    PairCompRecord r = ratioMatrix(3, {2, 2, 2});
    EXPECT_FALSE(store(r, 3, 0, 0, 4).pair); // the ratio cell is never a judgement
    EXPECT_EQ(r.Element(0, 0), Variant());
}

// One node listed, converted on both records.
mdTlvMain oneNode(const PairCompRecord& r)
{
    mdTlvMain d = hierarchy({{"Goal", "001"}});
    d.PairCompData[1] = r;
    d.PairCompBackup[1] = r;
    return d;
}

TEST(ConvertJudgments, HostOnesToAdditiveAndBack)
{
    const ScaleTables t = BuildScaleTables();
    mdTlvMain d = oneNode(hostRecord({2, 3, 4}));
    ConvertJudgments(d, {1}, t, 1, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(d.PairCompBackup[1].Element(i, j), Variant(0.0f));
            EXPECT_EQ(d.PairCompData[1].Element(i, j), Variant(0.0f));
        }
    ConvertJudgments(d, {1}, t, 0, 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(d.PairCompData[1].Element(i, j), Variant(1.0f));
}

TEST(ConvertJudgments, AdditiveHostOnesBecomeTwosWithRecomputedPriorities)
{
    const ScaleTables t = BuildScaleTables();
    mdTlvMain d = oneNode(hostRecord({2, 3, 4}));
    ConvertJudgments(d, {1}, t, 0, 1);
    for (const PairCompRecord* r : {&d.PairCompData[1], &d.PairCompBackup[1]}) {
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(r->Element(i, j), Variant(2.0f));
            EXPECT_NEAR(r->Element(i, 0).doubleValue(), 1.0 / 3, 1e-12);
        }
        // lambda 6 for the all-2 matrix: (6 - 3) / 2 / 0.52.
        EXPECT_NEAR(r->Element(0, 0).doubleValue(), 2.8846153846, 1e-9);
        EXPECT_EQ(platform::Format(r->Element(0, 0), QStringLiteral("0.000")), "2.885");
    }
}

TEST(ConvertJudgments, BalancedToFundamentalAndBackIsTheIdentity)
{
    const ScaleTables t = BuildScaleTables();
    // Steps 14, 11 and 9, mirrored by steps 2, 5 and 7 of the same scale.
    const PairCompRecord original = ratioMatrix(3, {single(0x40800003), single(0x3fedb6de), single(0x3f9c71c8)});
    ASSERT_EQ(bitsOf(original.Element(2, 1).singleValue()), 0x3e7ffffau);
    mdTlvMain d = oneNode(original);
    ConvertJudgments(d, {1}, t, 3, 2);
    EXPECT_EQ(d.PairCompData[1].Element(1, 2), Variant(7.0f));
    EXPECT_EQ(d.PairCompData[1].Element(1, 3), Variant(4.0f));
    EXPECT_EQ(d.PairCompData[1].Element(2, 3), Variant(2.0f));
    EXPECT_EQ(d.PairCompData[1].Element(2, 1), Variant(1.0f / 7.0f));
    ConvertJudgments(d, {1}, t, 2, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            ASSERT_EQ(d.PairCompData[1].Element(i, j).type(), platform::VarType::Single);
            EXPECT_EQ(bitsOf(d.PairCompData[1].Element(i, j).singleValue()),
                      bitsOf(original.Element(i, j).singleValue()));
        }
}

TEST(ConvertJudgments, FundamentalToMultiplicativeRecomputesBothRecords)
{
    const ScaleTables t = BuildScaleTables();
    PairCompRecord r = ratioMatrix(3, {3, 5, 3});
    // The priorities of the old scale, as the fundamental computation left them.
    r.Element(1, 0) = Variant(0.636986);
    r.Element(2, 0) = Variant(0.258285);
    r.Element(3, 0) = Variant(0.104729);
    r.Element(0, 0) = Variant(0.037026);
    mdTlvMain d = oneNode(r);
    ConvertJudgments(d, {1}, t, 0, 3);
    const PairCompRecord& w = d.PairCompData[1];
    EXPECT_EQ(w.Element(1, 2), Variant(4.0f));
    EXPECT_EQ(w.Element(1, 3), Variant(16.0f));
    EXPECT_EQ(w.Element(2, 3), Variant(4.0f));
    EXPECT_EQ(w.Element(3, 1), Variant(1.0f / 16));
    const double expected[] = {16.0 / 21, 4.0 / 21, 1.0 / 21};
    for (const PairCompRecord* rec : {&d.PairCompData[1], &d.PairCompBackup[1]}) {
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(rec->Element(i, 0).doubleValue(), expected[i - 1], 1e-12);
        EXPECT_NEAR(rec->Element(0, 0).doubleValue(), 0.0, 1e-9);
    }
}

TEST(ConvertJudgments, ValueMatchingNoStepStaysAndUnlistedNodesAreUntouched)
{
    const ScaleTables t = BuildScaleTables();
    mdTlvMain d = hierarchy({{"Goal", "001"}, {"A", "001001"}});
    PairCompRecord r = ratioMatrix(2, {2.5f});
    d.PairCompData[1] = d.PairCompBackup[1] = r;
    d.PairCompData[2] = d.PairCompBackup[2] = ratioMatrix(2, {3});
    ConvertJudgments(d, {1}, t, 0, 3);
    EXPECT_EQ(d.PairCompData[1].Element(1, 2), Variant(2.5f));
    EXPECT_EQ(d.PairCompBackup[1].Element(1, 2), Variant(2.5f));
    EXPECT_EQ(d.PairCompData[2].Element(1, 2), Variant(3.0f));
}

} // namespace
} // namespace tolvane_ahp::test
