// The hierarchy climbs shared by the AHP wizards: global weights to the top and to a target, codes that
// do not fit, and the list of judged criteria.
#include <analysis/ahp/Hierarchy.h>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace ahp {
namespace {

struct Node {
    QString tag;
    bool created = false;
    std::vector<std::pair<double, double>> elements; // (node index, local priority)
};

class TestHierarchy final : public PairCompHierarchy {
public:
    explicit TestHierarchy(std::vector<Node> nodes) : nodes_(std::move(nodes)) {}
    int TotalCritNum() const override { return static_cast<int>(nodes_.size()); }
    QString CritTag(int k) const override { return node(k).tag; }
    bool Created(int k) const override { return node(k).created; }
    int CritNum(int k) const override { return static_cast<int>(node(k).elements.size()); }
    std::optional<double> ElementID(int k, int e) const override { return node(k).elements.at(e - 1).first; }
    double LocalPriority(int k, int e) const override { return node(k).elements.at(e - 1).second; }

private:
    const Node& node(int k) const { return nodes_.at(static_cast<std::size_t>(k - 1)); }
    std::vector<Node> nodes_;
};

// Goal (Cost 0.6, Quality 0.4), Cost (Price 0.7, Upkeep 0.3); then a code too short and one whose parent
// code names no node.
TestHierarchy sample()
{
    return TestHierarchy({{"001", true, {{2, 0.6}, {3, 0.4}}},
                          {"001001", true, {{4, 0.7}, {5, 0.3}}},
                          {"001002", false, {}},
                          {"001001001", false, {}},
                          {"001001002", false, {}},
                          {"01", false, {}},
                          {"009001", true, {}}});
}

TEST(GlobalWeight, ClimbsToTheTopOrToTheTarget)
{
    const TestHierarchy h = sample();
    struct Case {
        int id;
        std::optional<int> target;
        double weight;
    };
    const Case cases[] = {
        {4, std::nullopt, 0.42}, {5, std::nullopt, 0.18}, {3, std::nullopt, 0.4}, {1, std::nullopt, 1},
        {4, 1, 0.42},            {5, 1, 0.18},            {3, 1, 0.4},            {1, 1, 1},
        {4, 2, 0.7},             {5, 2, 0.3},             {2, 2, 1},
        {3, 2, 0},  // not below the target: the climb passes the top
        {1, 2, 0},  // the top itself, above the target
        {4, 3, 0},  // a sibling's child
        {4, 4, 1},  // a leaf as its own target
        {7, std::nullopt, 0}, {7, 1, 0}, // no node has the parent code
        {6, 1, 0},  // a code shorter than a level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "node " << c.id << " target " << c.target.value_or(0));
        EXPECT_NEAR(GlobalWeight(h, c.id, h.CritTag(c.id), c.target), c.weight, 1E-15);
    }
}

TEST(GlobalWeight, ANodeItsParentDoesNotListGetsZero)
{
    TestHierarchy h({{"001", true, {{2, 0.6}, {9, 0.4}}}, {"001001", false, {}}, {"001002", false, {}}});
    EXPECT_EQ(GlobalWeight(h, 3, h.CritTag(3)), 0.0);
    EXPECT_EQ(GlobalWeight(h, 3, h.CritTag(3), 1), 0.0);
    EXPECT_DOUBLE_EQ(GlobalWeight(h, 2, h.CritTag(2), 1), 0.6);
}

TEST(CreatedCriteria, JudgedNodesInOrderWithASpare)
{
    const TargetCriteria t = CreatedCriteria(sample());
    EXPECT_EQ(t.TargetCritCount, 3);
    EXPECT_EQ(t.TargetCritIDs, (std::vector<Integer>{1, 2, 7, 0}));

    const TargetCriteria none = CreatedCriteria(TestHierarchy({}));
    EXPECT_EQ(none.TargetCritCount, 0);
    EXPECT_EQ(none.TargetCritIDs, (std::vector<Integer>{0, 0}));
}

} // namespace
} // namespace ahp
