// Rank order of the DEA page in its four kinds, the rank columns, and the importance ranks of the
// attributes, on scores and indicators set by hand.
#include "DeaFixtures.h"

namespace prilvane::testing {
namespace {

using platform::Currency;
using platform::Variant;

class PriorityOrder : public ::testing::Test {
protected:
    // Five alternatives, two attributes; nothing is solved here.
    PriorityOrder() : records(RecordsOf(FiveAlternatives())), core(DeaDecisionData::of(records), view, nullptr) {}

    static DeaDecision FiveAlternatives()
    {
        DeaDecision d = FixtureA();
        d.alternatives = {"v", "w", "x", "y", "z"};
        d.values.resize(5, std::vector<double>(4, 0.5));
        return d;
    }

    void SetScores(const std::vector<double>& scores, const std::vector<double>& u0 = {})
    {
        for (std::size_t i = 0; i < scores.size(); ++i)
            records.DocResults.AltPriorityVal[i] = Variant(scores[i]);
        core.AltU0 = u0.empty() ? std::vector<double>(scores.size(), 0.0) : u0;
    }

    std::vector<int> Ranks() const
    {
        std::vector<int> r;
        for (int i = 0; i < 5; ++i)
            r.push_back(records.DocResults.AltPriOrder[i].integerValue());
        return r;
    }

    common::DecisionRecords records;
    RecordingDeaView view;
    DeaPageCore core;
};

TEST_F(PriorityOrder, KindsOneAndTwo)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<double> scores;
        std::vector<double> u0;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {"ties share a rank and skip the next", 1, {1, 1, 0.8, 0.8, 0.5}, {}, {1, 1, 3, 3, 5}},
        {"efficient in four decimals", 1, {0.99996, 0.99994, 0.5, 1, 0.7}, {}, {1, 3, 5, 1, 4}},
        {"u0 zero first, other efficient second", 2, {1, 1, 1, 0.7, 0.6}, {0.2, 0, -0.1, 0, 0}, {2, 1, 2, 4, 5}},
        {"u0 zero in four decimals", 2, {1, 1, 0.9, 0.7, 0.6}, {0.00004, -0.3, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"no efficient alternative with u0 zero", 2, {1, 1, 0.9, 0.9, 0.6}, {0.2, -0.3, 0, 0, 0}, {1, 1, 3, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScores(c.scores, c.u0);
        core.CalPriorityOrder(c.kind);
        EXPECT_EQ(Ranks(), c.ranks);
        EXPECT_EQ(records.DocResults.AltPriOrder[0].type(), platform::VarType::Integer);
    }
}

TEST_F(PriorityOrder, KindsThreeAndFourRankOnlyTheListedByTheirIndicators)
{
    SetScores({1, 1, 1, 0.8, 0.5}, {0, 0.5, 0, 0, 0});
    core.CalPriorityOrder(1);
    core.AltRobustIndex = {Currency{}, Currency::fromDouble(0.5), Currency{}, Currency{}, Currency{}};
    core.CalPriorityOrder(3);
    EXPECT_EQ(Ranks(), (std::vector<int>{2, 1, 2, 4, 5}));

    // Kind 4 lists only the efficient alternatives with u0 zero (0 and 2); 1 keeps its rank.
    core.AltRobustIndex = {Currency::fromDouble(0.25), Currency::fromDouble(1), Currency::fromDouble(0.75), Currency{},
                           Currency{}};
    core.CalPriorityOrder(4);
    EXPECT_EQ(Ranks(), (std::vector<int>{2, 1, 1, 4, 5}));

    core.CalPriorityOrder(5); // no such kind: nothing changes
    EXPECT_EQ(Ranks(), (std::vector<int>{2, 1, 1, 4, 5}));
}

TEST_F(PriorityOrder, RankColumnsByKind)
{
    SetScores({1, 0.5, 0.7, 0.2, 0.9});
    core.CalPriorityOrder(1);
    const std::pair<int, int> kinds[] = {{1, 4}, {2, 8}, {3, 6}};
    for (const auto& [kind, col] : kinds) {
        view.clear();
        core.FillRankColumn(DeaGrid::gridNewAltVPRsPri, kind);
        ASSERT_EQ(view.cells.size(), 5u);
        const std::vector<QString> expected{"1", "4", "3", "5", "2"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view.cell(DeaGrid::gridNewAltVPRsPri, i + 2, col), expected[i]) << "kind " << kind;
    }
    view.clear();
    core.FillRankColumn(DeaGrid::gridNewAltVPRsPri, 4);
    EXPECT_TRUE(view.cells.empty());
}

TEST_F(PriorityOrder, AttributeImportanceWithinEachGroup)
{
    // Benefit attributes 0, 1, 3 weighing 0.3, 0.3, 0.5; cost attributes 2, 4 weighing 0.9, 0.2; the
    // references given as a text and as a Double.
    records.DecisionFileHeader.AttNum = 5;
    records.DocAttributes.AttProperty = {};
    const char* orientation[] = {"0", "0", "1", "0", "1"};
    const double weights[] = {0.3, 0.3, 0.9, 0.5, 0.2};
    for (int j = 0; j < 5; ++j) {
        records.DocAttributes.AttProperty[j] = orientation[j];
        records.DocWeights.Weights[j] = weights[j];
    }
    records.DocWeights.BRefAttID = Variant(QStringLiteral("3"));
    records.DocWeights.CRefAttID = Variant(4.0);
    core.BuildAttGroups();
    EXPECT_EQ(core.AttImportanceRank, (std::vector<int>{2, 2, 1, 1, 2}));
    EXPECT_EQ(core.BRefPos, 2);
    EXPECT_EQ(core.CRefPos, 1);
}

} // namespace
} // namespace prilvane::testing
