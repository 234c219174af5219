// The hierarchy side of the wizard's data: global weights along the codes, the list of compared
// criteria, the host's transfers with their guards, restoring a matrix and the matrices Finish sends.
#include "AhpFixture.h"

#include <mdTlvMain.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

// Node 1 (ids 2, 3: 0.6, 0.4), node 2 (ids 4, 5: 0.75, 0.25), node 3 (id 6: 1).
mdTlvMain threeLevels()
{
    // Each level adds three digits to the code, so a parent's code is its child's without the last
    // three: "001002001" belongs under "001002", which is node 3.
    mdTlvMain d = hierarchy({{"Goal", "001"}, {"A", "001001"}, {"B", "001002"}, {"A1", "001001001"},
                             {"A2", "001001002"}, {"B1", "001002001"}});
    // Fills record k as a parent's matrix: row 0 holds the children's ids and column 0 their
    // priorities at the same index. The index starts at 1, which leaves the corner cell (0, 0)
    // alone.
    auto set = [&](int k, std::initializer_list<std::pair<Variant, double>> elements) {
        PairCompRecord& r = d.PairCompData[k];
        r.Created = -1;
        r.CritNum = static_cast<Integer>(elements.size());
        int i = 0;
        for (const auto& [id, p] : elements) {
            ++i;
            r.Element(0, i) = id;
            r.Element(i, 0) = Variant(p);
        }
    };
    set(1, {{Variant(Integer(2)), 0.6}, {Variant(Integer(3)), 0.4}});
    set(2, {{Variant(Integer(4)), 0.75}, {Variant(QStringLiteral("5")), 0.25}});
    set(3, {{Variant(Integer(6)), 1.0}});
    // Attribute slots count from 0 while node ids count from 1, so slot 0 points at node 4. The
    // three attributes sit on the three leaves.
    d.records.DecisionFileHeader.AttNum = 3;
    d.records.DocAttributes.AttCritID[0] = 4;
    d.records.DocAttributes.AttCritID[1] = 5;
    d.records.DocAttributes.AttCritID[2] = 6;
    return d;
}

// Each weight multiplies the priorities met on the way up to the top: node 4 has 0.75 under node 2
// and node 2 has 0.6 under node 1, giving 0.45. For the top there is nothing to multiply, so the
// result is 1.
TEST(GetGlobalWeight, ProductAlongThePath)
{
    mdTlvMain d = threeLevels();
    const VariantArray w = AttributeWeights(d);
    ASSERT_EQ(w.lbound(), 0);
    ASSERT_EQ(w.ubound(), 2);
    EXPECT_DOUBLE_EQ(w(0).doubleValue(), 0.45);
    EXPECT_DOUBLE_EQ(w(1).doubleValue(), 0.15); // its id stored as the text "5"
    EXPECT_DOUBLE_EQ(w(2).doubleValue(), 0.40);
    EXPECT_DOUBLE_EQ(GetGlobalWeight(d, 2, d.CritTag[2]), 0.6); // directly under the top
    EXPECT_DOUBLE_EQ(GetGlobalWeight(d, 1, d.CritTag[1]), 1.0); // the top itself
}

TEST(GetGlobalWeight, MismatchesGiveZero)
{
    mdTlvMain d = threeLevels();
    // The parent is still found by its code, but the search of its row 0 for id 5 now fails, and
    // the weight is 0 rather than the priority left in column 0.
    d.PairCompData[2].Element(0, 2) = Variant(); // id 5 no longer listed by its parent
    EXPECT_EQ(GetGlobalWeight(d, 5, d.CritTag[5]), 0.0);
    EXPECT_EQ(GetGlobalWeight(d, 4, QStringLiteral("009001")), 0.0); // no parent with that code

    // None of these ids names one of the six nodes. A fresh document for each id keeps the cases
    // independent.
    for (const Integer id : {Integer(0), Integer(51), Integer(7)}) {
        mdTlvMain e = threeLevels();
        e.records.DocAttributes.AttCritID[0] = id;
        EXPECT_EQ(AttributeWeights(e)(0).doubleValue(), 0.0) << id;
    }
}

TEST(GetGlobalWeight, NoAttributesGiveAnEmptyArray)
{
    mdTlvMain d = threeLevels();
    d.records.DecisionFileHeader.AttNum = 0;
    const VariantArray w = AttributeWeights(d);
    // The array is dimensioned even without attributes, so callers can ask for its bounds and
    // count.
    EXPECT_EQ(w.dims(), 1);
    EXPECT_EQ(w.count(), 0);
}

// A node counts as created for any nonzero value, so the 1 of node 3 is taken like the -1 of nodes
// 1 and 4, and node 2 is skipped.
TEST(InitPairCompArrays, CreatedNodesInOrderWithASpare)
{
    mdTlvMain d = hierarchy({{"1", "001"}, {"2", "001001"}, {"3", "001002"}, {"4", "001003"}});
    const Integer created[] = {-1, 0, 1, -1};
    for (int k = 1; k <= 4; ++k)
        d.PairCompData[k].Created = created[k - 1];
    const TargetCriteria t = InitPairCompArrays(d);
    EXPECT_EQ(t.TargetCritCount, 3);
    ASSERT_EQ(t.TargetCritIDs.size(), 4u);
    EXPECT_EQ(t.TargetCritIDs[0], 1);
    EXPECT_EQ(t.TargetCritIDs[1], 3);
    EXPECT_EQ(t.TargetCritIDs[2], 4);

    // Without created nodes the id list still has two entries, so its size must not be used as the
    // count; TargetCritCount tells how many ids are valid.
    const TargetCriteria none = InitPairCompArrays(mdTlvMain{});
    EXPECT_EQ(none.TargetCritCount, 0);
    EXPECT_EQ(none.TargetCritIDs.size(), 2u);
}

// Slot 0 stays empty because the host's arrays run from 0 to n with the nodes from 1.
VariantArray names(int n)
{
    VariantArray a(0, n);
    for (int k = 1; k <= n; ++k)
        a(k) = Variant(QStringLiteral("N%1").arg(k));
    return a;
}

TEST(Transfers, StoreWhatTheHostSendsAndIgnoreWhatDoesNotFit)
{
    mdTlvMain d;
    VariantArray sub(0, 2);
    sub(1) = Variant(Integer(2));
    // A count may arrive as text as well as an Integer.
    sub(2) = Variant(QStringLiteral("0"));
    ASSERT_TRUE(TransferCritInfo(d, 2, names(2), names(2), names(2), names(2), sub));
    EXPECT_EQ(d.CritName[2], "N2");
    EXPECT_EQ(d.SubCritNum[1], 2);
    // The transfer also sizes the matrix records, 0 to 2 for two nodes, so it has to come before
    // the matrices are handed over.
    EXPECT_EQ(d.PairCompData.size(), 3u);

    // Out of range or short: ignored, the hierarchy as it was.
    EXPECT_FALSE(TransferCritInfo(d, 51, names(51), names(51), names(51), names(51), names(51)));
    EXPECT_FALSE(TransferCritInfo(d, -1, names(2), names(2), names(2), names(2), sub));
    // Here just the second array is short, ending at 2 where 3 is needed; one such array is enough
    // to refuse the whole transfer.
    EXPECT_FALSE(TransferCritInfo(d, 3, names(3), names(2), names(3), names(3), names(3)));
    EXPECT_EQ(d.TotalCritNum, 2);

    VariantArray e(0, 2, 0, 2), lo(0, 2, 0, 2), hi(0, 2, 0, 2);
    e(0, 1) = Variant(Integer(2));
    e(1, 2) = Variant(Integer(1));
    e(0, 0) = Variant(0.5);
    lo(1, 2) = Variant(QStringLiteral("x"));
    ASSERT_TRUE(TranferPairCompData(d, 1, true, 2, 3, e, lo, hi));
    // The host's matrix goes into the working record and the backup alike, which gives
    // RestoreMatrixData something to return to.
    for (const PairCompRecord* r : {&d.PairCompData[1], &d.PairCompBackup[1]}) {
        EXPECT_NE(r->Created, 0);
        EXPECT_EQ(r->CritNum, 2);
        EXPECT_EQ(r->SelScaleType, 3);
        EXPECT_EQ(r->Element(1, 2), Variant(Integer(1))); // kinds kept
        EXPECT_EQ(r->Element(0, 0), Variant(0.5));
        EXPECT_EQ(r->ElementLow(1, 2), Variant(QStringLiteral("x")));
    }
    EXPECT_FALSE(TranferPairCompData(d, 3, true, 2, 3, e, lo, hi));  // no node 3
    EXPECT_FALSE(TranferPairCompData(d, 0, true, 2, 3, e, lo, hi));  // node 0 is never judged
    EXPECT_FALSE(TranferPairCompData(d, 2, true, 10, 3, e, lo, hi)); // more elements than a matrix holds
    EXPECT_FALSE(TranferPairCompData(d, 2, true, 3, 3, e, lo, hi)); // arrays smaller than 0..3
    // The refused calls for node 2 left its record unchanged, with no partly copied matrix.
    EXPECT_EQ(d.PairCompData[2].CritNum, 0);
}

// The working judgement 5 goes back to the backup's 3 and its mirror to 1/3, together with the
// priorities and the ratio cell. The id "7" and the low bound 2 exist just in the working record,
// so their survival shows that row 0 and the bounds are not copied.
TEST(RestoreMatrixData, JudgementsPrioritiesAndRatioButNotIdsOrBounds)
{
    mdTlvMain d = hierarchy({{"Goal", "001"}});
    d.PairCompBackup[1] = ratioMatrix(2, {3});
    d.PairCompBackup[1].Element(1, 0) = Variant(0.75);
    d.PairCompBackup[1].Element(0, 0) = Variant(0.0);
    d.PairCompData[1] = ratioMatrix(2, {5});
    d.PairCompData[1].Element(0, 1) = Variant(QStringLiteral("7"));
    d.PairCompData[1].ElementLow(1, 2) = Variant(2.0f);
    d.PairCompData[1].Element(1, 0) = Variant(0.8);
    d.PairCompData[1].Element(0, 0) = Variant(0.9);
    RestoreMatrixData(d, 1);
    const PairCompRecord& w = d.PairCompData[1];
    EXPECT_EQ(w.Element(1, 2), Variant(3.0f));
    EXPECT_EQ(w.Element(2, 1), Variant(1.0f / 3));
    EXPECT_EQ(w.Element(1, 0), Variant(0.75));
    EXPECT_EQ(w.Element(0, 0), Variant(0.0));
    EXPECT_EQ(w.Element(0, 1), Variant(QStringLiteral("7")));
    EXPECT_EQ(w.ElementLow(1, 2), Variant(2.0f));
}

TEST(ExportMatrices, CellsZeroToNKeepTheirKinds)
{
    PairCompRecord r = hostRecord({4, 5});
    r.ElementHigh(1, 2) = Variant(Integer(1));
    // The exported arrays run from 0 to CritNum in both dimensions, so the ids in row 0 and the
    // priorities in column 0 travel with the judgements.
    const ExportedMatrices m = ExportMatrices(r);
    EXPECT_EQ(m.Element.ubound(1), 2);
    EXPECT_EQ(m.Element.ubound(2), 2);
    EXPECT_EQ(m.Element(1, 2), Variant(Integer(1)));
    EXPECT_EQ(m.Element(0, 2), Variant(Integer(5)));
    EXPECT_EQ(m.Element(2, 0), Variant(0.5));
    EXPECT_EQ(m.ElementH(1, 2), Variant(Integer(1)));
    // A record without elements still exports an array with the single cell (0, 0).
    EXPECT_EQ(ExportMatrices(PairCompRecord{}).Element.ubound(1), 0);
}

} // namespace
} // namespace tolvane_ahp::test
