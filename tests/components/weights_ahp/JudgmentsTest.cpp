// Storing a judgement of one pair, and converting every judgement to another scale with the priorities
// following at once.
#include "AhpFixture.h"

#include <AhpJudgments.h>

#include <platform/core/Format.h>

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace tolvane_ahp::test {
namespace {

// Holds the scale tables and verbal levels that StoreJudgment reads. They are const, and the tests
// change just the records they pass in.
class StoreJudgmentTest : public ::testing::Test {
protected:
    // Puts the row, column and level before the subject so that the subject can default to
    // importance; StoreJudgment itself takes the subject ahead of the row.
    StoredJudgment store(PairCompRecord& r, int type, int r_, int c, int L, int subject = ImportanceSubject)
    {
        return StoreJudgment(r, tables, levels, type, subject, r_, c, L);
    }
    const ScaleTables tables = BuildScaleTables();
    const VerbalLevels levels = FillVerbalLevels();
};

// One judgement on a fresh record: the statement, the scale step and both cells of the pair as stored
// (type and value, so a Single is checked to the bit).
TEST_F(StoreJudgmentTest, OneJudgementStoresBothCellsOfThePair)
{
    // Builds the expected Single from its bit pattern, so a reciprocal that is off by one bit
    // fails the comparison.
    const auto single = [](std::uint32_t bits) { return Variant(std::bit_cast<float>(bits)); };
    struct Case {
        const char* what;
        std::function<PairCompRecord()> record;
        // The level is a strength from 0 for equal upward and carries no direction; which side it
        // applies to comes from the value already in the cell.
        int type, row, column, level, subject;
        // Step 8 is the equal one. The upper side counts up from it and the lower side down, so
        // level 4 gives 12 on the upper side and level 6 gives 2 on the lower.
        int step;
        const char* statement;
        Variant cell, mirror; // Element(row, column) and Element(column, row) afterwards
    };
    // In the first case the cell holds 0.5, below 1, so level 6 stays on the lower side: step 8 -
    // 6 = 2, 1/7 in the cell and 7 in its mirror. On the additive scale the mirror is the negated
    // value and not the reciprocal, -3 against 3. The side is read from the cell asked for, so row
    // 2, column 1 of a matrix with 3 above the diagonal is on the lower side.
    const Case cases[] = {
        {"lower side from the cell", [] { return ratioMatrix(3, {0.5f, 1, 1}); }, 3, 1, 2, 6, ImportanceSubject, 2,
         "is VERY STRONGLY less IMPORTANT than", single(0x3e124925u) /* 1/7 */, Variant(7.0f)},
        {"level 0: the equal value in both cells", [] { return ratioMatrix(3, {5, 1, 1}); }, 3, 1, 2, 0,
         ImportanceSubject, 8, "is EQUALLY IMPORTANT as", Variant(1.0f), Variant(1.0f)},
        {"a host's Integer 1 takes the upper side", [] { return hostRecord({2, 3, 4}); }, 3, 1, 2, 4, ImportanceSubject,
         12, "is STRONGLY more IMPORTANT than", Variant(5.0f), single(0x3e4ccccdu) /* 1/5 */},
        {"additive: the side from the sign", [] { return additiveMatrix(3, {-2, 0, 0}); }, 1, 1, 2, 3,
         ImportanceSubject, 5, "is between MODERATELY and STRONGLY less IMPORTANT than", Variant(-3.0f), Variant(3.0f)},
        {"preference wording, upper side", [] { return ratioMatrix(2, {1}); }, 3, 1, 2, 2, PreferenceSubject, 10,
         "is MODERATELY more PREFERRED over", Variant(3.0f), single(0x3eaaaaabu) /* 1/3 */},
        {"preference wording, lower side", [] { return ratioMatrix(2, {3}); }, 3, 2, 1, 1, PreferenceSubject, 7,
         "is between EQUALLY and MODERATELY less PREFERRED over", single(0x3f000000u) /* 1/2 */, Variant(2.0f)},
        {"preference wording, equal", [] { return ratioMatrix(2, {3}); }, 3, 1, 2, 0, PreferenceSubject, 8,
         "is EQUALLY PREFERRED as", Variant(1.0f), Variant(1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is built anew for each case, since the call overwrites the very cell that
        // decides the side.
        PairCompRecord r = c.record();
        const StoredJudgment j = store(r, c.type, c.row, c.column, c.level, c.subject);
        EXPECT_TRUE(j.stored);
        EXPECT_EQ(j.step, c.step);
        EXPECT_EQ(j.statement, c.statement);
        EXPECT_EQ(r.Element(c.row, c.column), c.cell);
        EXPECT_EQ(r.Element(c.column, c.row), c.mirror);
    }
}

// A judgement that the cells already hold changes nothing and is not stored, though its statement shows.
TEST_F(StoreJudgmentTest, TheJudgementTheCellsHoldStoresNothing)
{
    PairCompRecord r = ratioMatrix(3, {0.5f, 1, 1});
    store(r, 3, 1, 2, 6);
    // The copy is taken after the first store, which turned 0.5 into 1/7, so the second call meets
    // the value it would write.
    PairCompRecord before = r;
    StoredJudgment j = store(r, 3, 1, 2, 6);
    EXPECT_FALSE(j.stored);
    EXPECT_EQ(j.statement, "is VERY STRONGLY less IMPORTANT than");
    EXPECT_EQ(r.Element.elements(), before.Element.elements());

    // Level 0 on a host's cells: Integer 1 equals Single 1, and the Integer stays.
    r = hostRecord({2, 3});
    before = r;
    j = store(r, 3, 1, 2, 0);
    EXPECT_FALSE(j.stored);
    EXPECT_EQ(r.Element(1, 2), Variant(Integer(1)));
    EXPECT_EQ(r.Element.elements(), before.Element.elements());
}

TEST_F(StoreJudgmentTest, NoPairStoresNothing)
{
    // With no elements the pair asked for is (0, 0), and with one it is (1, 2), whose column lies
    // beyond the matrix. Both report no pair, and the value in the ratio cell has to survive.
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
    // Working record and backup start out equal, so a conversion that misses one of them shows up
    // as a difference.
    mdTlvMain d = hierarchy({{"Goal", "001"}});
    d.PairCompData[1] = r;
    d.PairCompBackup[1] = r;
    return d;
}

// The last two arguments are the new scale and then the old one. Equal is 1 on the ratio scales
// and 0 on the additive one, so the host's Integer ones become Single 0, diagonal included, and
// the way back gives Single 1.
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

// The same ones are now read as additive, where 1 is one step above equal, and that step is 2 on
// the target scale. Cells are converted one by one and not mirrored, so both halves and the
// diagonal all become 2. Equal rows still give priorities of 1/3, but the ratio is far from 0.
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
    // The mirror must be the Single reciprocal of the first judgement, a few bits below 0.25. This
    // is checked before converting, so that a failure further down points at the conversion and
    // not at the starting matrix.
    ASSERT_EQ(bitsOf(original.Element(2, 1).singleValue()), 0x3e7ffffau);
    mdTlvMain d = oneNode(original);
    ConvertJudgments(d, {1}, t, 3, 2);
    // The step is kept while the value changes: step 14 lies six above equal and is 7 on the
    // fundamental scale, step 11 is 4 and step 9 is 2. Step 2 on the other side gives 1/7.
    EXPECT_EQ(d.PairCompData[1].Element(1, 2), Variant(7.0f));
    EXPECT_EQ(d.PairCompData[1].Element(1, 3), Variant(4.0f));
    EXPECT_EQ(d.PairCompData[1].Element(2, 3), Variant(2.0f));
    EXPECT_EQ(d.PairCompData[1].Element(2, 1), Variant(1.0f / 7.0f));
    ConvertJudgments(d, {1}, t, 2, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // The kind is asserted before the value is read as a Single, and comparing bits rather
            // than numbers shows up even a rounding difference from the round trip.
            ASSERT_EQ(d.PairCompData[1].Element(i, j).type(), platform::VarType::Single);
            EXPECT_EQ(bitsOf(d.PairCompData[1].Element(i, j).singleValue()),
                      bitsOf(original.Element(i, j).singleValue()));
        }
}

TEST(ConvertJudgments, FundamentalToMultiplicativeRecomputesBothRecords)
{
    const ScaleTables t = BuildScaleTables();
    // The values 3, 5 and 3 are steps 10, 12 and 10, which on the new scale are 4, 16 and 4.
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
    // The converted matrix is consistent, since 4 * 4 = 16. The priorities therefore stand as 16 :
    // 4 : 1 with the sum 21, and the ratio drops to 0 from the old 0.037026.
    const double expected[] = {16.0 / 21, 4.0 / 21, 1.0 / 21};
    for (const PairCompRecord* rec : {&d.PairCompData[1], &d.PairCompBackup[1]}) {
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(rec->Element(i, 0).doubleValue(), expected[i - 1], 1e-12);
        EXPECT_NEAR(rec->Element(0, 0).doubleValue(), 0.0, 1e-9);
    }
}

// A 2.5 lies between the steps 2 and 3, so it has no counterpart on the new scale and is kept
// instead of being rounded to a neighbour. Node 2 holds a 3 that would turn into 4 if converted,
// so the unchanged 3 proves that nodes outside the list are left out.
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
