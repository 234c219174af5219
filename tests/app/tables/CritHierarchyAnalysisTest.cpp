// The hierarchy analysis before an AHP weighting: comparison records derived from the node codes alone.
#include <tables/CritHierarchyAnalysis.h>

#include <decision/DecisionRecords.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using common::DocPCData;
using common::Integer;
using platform::Variant;
using Records = std::array<DocPCData, common::NodeArraySize>;

// Nodes are numbered from 1 by their place in the list, so the third code is node 3, and
// CritTag[0] is not written. The child numbers the tests expect are these places.
common::DocHierarchy hierarchyOf(std::initializer_list<const char*> codes)
{
    common::DocHierarchy h;
    int k = 0;
    for (const char* code : codes)
        h.CritTag[++k] = QString::fromLatin1(code);
    h.TotalCritNum = static_cast<Integer>(k);
    return h;
}

// The record a node with these children must get: numbers in row 0, 1/n in column 0, judgements 1.
void expectPrepared(const DocPCData& r, const std::vector<int>& children)
{
    const int n = static_cast<int>(children.size());
    EXPECT_EQ(r.Created, -1);
    // A wrong count ends this helper, since the loops below would otherwise read cells the
    // analysis was not meant to fill.
    ASSERT_EQ(r.CritNum, n);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        // The list counts from 0 and the record from 1: for {2, 3}, cell (0, 1) must hold 2 and
        // cell (0, 2) must hold 3.
        EXPECT_EQ(r.Element(0, i), Variant(static_cast<Integer>(children[static_cast<std::size_t>(i - 1)])));
        EXPECT_EQ(r.Element(i, 0), Variant(1.0 / n));
        // The diagonal is included, and the low and high judgements must be the same whole number
        // 1 as the middle one.
        for (int j = 1; j <= n; ++j) {
            EXPECT_EQ(r.Element(i, j), Variant(Integer(1)));
            EXPECT_EQ(r.ElementLow(i, j), Variant(Integer(1)));
            EXPECT_EQ(r.ElementHigh(i, j), Variant(Integer(1)));
        }
    }
}

// A leaf above the deepest level: counted, with nothing to compare.
void expectEmptyLeaf(const DocPCData& r)
{
    // The whole record is compared, so a leaf may differ from a default record in Created alone;
    // its count and cells stay at their defaults.
    DocPCData expected;
    expected.Created = -1;
    EXPECT_EQ(r, expected);
}

TEST(CritHierarchyAnalysis, ChildrenOneLevelDownAreComparedNeutrally)
{
    // Three characters make one level. Nodes 2 and 3 are children of 1, nodes 4 and 5 are children
    // of 2, and node 3 has none although a level lies below it.
    const common::DocHierarchy h = hierarchyOf({"001", "001001", "001002", "001001001", "001001002"});
    Records records;
    tables::AnalyseCritHierarchy(h, records);
    {
        SCOPED_TRACE("node 1");
        expectPrepared(records[1], {2, 3});
        EXPECT_EQ(records[1].Element(1, 0), Variant(0.5));
    }
    {
        SCOPED_TRACE("node 2");
        expectPrepared(records[2], {4, 5});
    }
    expectEmptyLeaf(records[3]);
    // Nodes 4 and 5 are the deepest level and do not even get Created; records 0 and 6 lie outside
    // the node numbers 1 to 5.
    EXPECT_EQ(records[4], DocPCData());
    EXPECT_EQ(records[5], DocPCData());
    EXPECT_EQ(records[0], DocPCData());
    EXPECT_EQ(records[6], DocPCData());
}

TEST(CritHierarchyAnalysis, GrandchildrenEmptyCodesAndTheDeepestLevelAreLeftOut)
{
    // Node 1 has children 2, 3 and 4, node 2 has 5 and 6, node 4 has 7 and node 5 has 9. Node 8
    // has an empty code but still counts towards the total of 9.
    const common::DocHierarchy h = hierarchyOf({"001", "001001", "001002", "001003", "001001001", "001001002",
                                                "001003001", "", "001001001001"});
    Records records;
    // Records of the deepest level and of the uncoded node keep what they hold, Created included.
    records[8].Created = -1;
    records[8].CritNum = 2;
    records[9].SelScaleType = 4;
    records[9].Element(0, 1) = Variant(Integer(7));
    const DocPCData eight = records[8], nine = records[9];
    tables::AnalyseCritHierarchy(h, records);

    expectPrepared(records[1], {2, 3, 4});
    // The share is also checked against a written-out number, apart from the division the helper
    // repeats.
    EXPECT_EQ(records[1].Element(2, 0), Variant(0.3333333333333333));
    expectPrepared(records[2], {5, 6}); // not 9, node 5's child
    expectEmptyLeaf(records[3]);
    expectEmptyLeaf(records[6]);
    expectEmptyLeaf(records[7]);
    expectPrepared(records[4], {7});
    EXPECT_EQ(records[4].Element(1, 0), Variant(1.0));
    expectPrepared(records[5], {9});
    EXPECT_EQ(records[8], eight);
    EXPECT_EQ(records[9], nine);
}

TEST(CritHierarchyAnalysis, AnEarlierRunsEntriesBeyondTheChildrenStayAndASecondRunChangesNothing)
{
    const common::DocHierarchy h = hierarchyOf({"001", "001001", "001002", "001003", "001001001", "001001002",
                                                "001003001", "", "001001001001"});
    Records records;
    DocPCData& one = records[1];
    // The old count of 4 must become 3. Column 4 then lies beyond the children and keeps its 8,
    // while cell (1, 2) lies within them and loses its 3.0 to the neutral 1.
    one.CritNum = 4;
    one.SelScaleType = 2;
    one.Element(0, 4) = Variant(Integer(8));
    one.Element(1, 2) = Variant(3.0f);
    one.Element(0, 0) = Variant(QStringLiteral("x"));
    tables::AnalyseCritHierarchy(h, records);
    expectPrepared(one, {2, 3, 4});
    EXPECT_EQ(one.Element(0, 4), Variant(Integer(8)));
    EXPECT_EQ(one.SelScaleType, 2);
    EXPECT_EQ(one.Element(0, 0), Variant(QStringLiteral("x")));
    EXPECT_EQ(one.Element(1, 2), Variant(Integer(1)));

    const Records once = records;
    tables::AnalyseCritHierarchy(h, records);
    EXPECT_EQ(records, once);
}

TEST(CritHierarchyAnalysis, ALoneTopNodeChangesNothing)
{
    Records records;
    records[1].SelScaleType = 3;
    const Records before = records;
    // With one node the top level is also the deepest, so record 1 is left alone and Created is
    // not set.
    tables::AnalyseCritHierarchy(hierarchyOf({"001"}), records);
    EXPECT_EQ(records, before);
}

TEST(CritHierarchyAnalysis, TenChildrenFromAFileFillOnlyTheNineTheMatricesHold)
{
    std::vector<QByteArray> codes{"001"};
    // Padding to three digits keeps each child one level down: the tenth becomes "001010", node
    // 11.
    for (int c = 1; c <= 10; ++c)
        codes.push_back(QByteArray("001") + QByteArray::number(c).rightJustified(3, '0'));
    common::DocHierarchy h;
    for (std::size_t k = 0; k < codes.size(); ++k)
        h.CritTag[k + 1] = QString::fromLatin1(codes[k]);
    h.TotalCritNum = static_cast<Integer>(codes.size());
    Records records;
    tables::AnalyseCritHierarchy(h, records);
    // Node 11 is dropped, and the shares are 1/9, not 1/10, so they still add up to 1 over the
    // children kept.
    expectPrepared(records[1], {2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(records[1].Element(1, 0), Variant(1.0 / 9));
    for (int k = 2; k <= 11; ++k)
        EXPECT_EQ(records[k], DocPCData()) << k; // the deepest level
}

} // namespace
