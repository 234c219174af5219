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

    // Static because the constructor calls it while the members are still being initialised. The
    // resize adds rows of 0.5 only where FixtureA has fewer than five; rows already there keep
    // their values.
    static DeaDecision FiveAlternatives()
    {
        DeaDecision d = FixtureA();
        d.alternatives = {"v", "w", "x", "y", "z"};
        d.values.resize(5, std::vector<double>(4, 0.5));
        return d;
    }

    void SetScores(const std::vector<double>& scores)
    {
        for (std::size_t i = 0; i < scores.size(); ++i)
            records.DocResults.AltPriorityVal[i] = Variant(scores[i]);
    }

    // Reads the ranks back from the records, so it also shows ranks left over from an earlier
    // CalPriorityOrder.
    std::vector<int> Ranks() const
    {
        std::vector<int> r;
        for (int i = 0; i < 5; ++i)
            r.push_back(records.DocResults.AltPriOrder[i].integerValue());
        return r;
    }

    // The order of these members matters: they are initialised as declared, and core is built from
    // records and view. Tests change records after that and read the ranks back from it, so core
    // has to work on this object, not on a copy.
    common::DecisionRecords records;
    RecordingDeaView view;
    DeaPageCore core;
};

TEST(RankAlternatives, ByKind)
{
    const auto C = [](double v) { return Currency::fromDouble(v); };
    // An empty rank means the kind does not list that alternative, which is different from ranking
    // it last.
    const std::optional<int> none;
    struct Case {
        const char* name;
        PriorityKind kind;
        std::vector<double> scores;
        std::vector<double> u0;
        std::vector<Currency> robustIndex;
        std::vector<std::optional<int>> ranks;
    };
    // Scores and u0 count in four decimals: 0.99996 becomes 1 and shares rank 1, 0.99994 becomes
    // 0.9999 and comes third, and a u0 of 0.00004 is zero. In the case with robustness and scale,
    // alternative 1 has the highest indicator but a u0 of 0.5, so it drops out and 0.75 ranks
    // before 0.25.
    const Case cases[] = {
        {"ties share a rank and skip the next", PriorityKind::Efficiency, {1, 1, 0.8, 0.8, 0.5}, {}, {}, {1, 1, 3, 3, 5}},
        {"efficient in four decimals", PriorityKind::Efficiency, {0.99996, 0.99994, 0.5, 1, 0.7}, {}, {},
         {1, 3, 5, 1, 4}},
        {"u0 zero first, other efficient second", PriorityKind::EfficiencyAndScale, {1, 1, 1, 0.7, 0.6},
         {0.2, 0, -0.1, 0, 0}, {}, {2, 1, 2, 4, 5}},
        {"u0 zero in four decimals", PriorityKind::EfficiencyAndScale, {1, 1, 0.9, 0.7, 0.6},
         {0.00004, -0.3, 0, 0, 0}, {}, {1, 2, 3, 4, 5}},
        {"no efficient alternative with u0 zero", PriorityKind::EfficiencyAndScale, {1, 1, 0.9, 0.9, 0.6},
         {0.2, -0.3, 0, 0, 0}, {}, {1, 1, 3, 3, 5}},
        {"robustness ranks every efficient alternative by its indicator", PriorityKind::Robustness,
         {1, 1, 1, 0.8, 0.5}, {0, 0.5, 0, 0, 0}, {C(0), C(0.5), C(0), C(0), C(0)}, {2, 1, 2, none, none}},
        {"robustness and scale list only the efficient ones of zero u0", PriorityKind::RobustnessAndScale,
         {1, 1, 1, 0.8, 0.5}, {0, 0.5, 0, 0, 0}, {C(0.25), C(1), C(0.75), C(0), C(0)}, {2, none, 1, none, none}},
        {"a missing indicator counts 0", PriorityKind::Robustness, {1, 1, 0.5}, {}, {C(0.5)}, {1, 2, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RankAlternatives(c.kind, c.scores, c.u0, c.robustIndex), c.ranks);
    }
}

TEST_F(PriorityOrder, RanksAreWrittenAsIntegersAndUnlistedRanksStay)
{
    SetScores({1, 0.5, 0.7, 0.2, 0.9});
    core.CalPriorityOrder(PriorityKind::Efficiency);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 3, 5, 2}));
    // Ranks() goes through integerValue(), so the stored type is checked separately.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(records.DocResults.AltPriOrder[i].type(), platform::VarType::Integer);
    // The robustness kind lists only alternative 0; the others keep the ranks of the run.
    SetScores({1, 0.95, 0.7, 0.2, 0.9}); // by score alternative 1 would now be second
    core.CalPriorityOrder(PriorityKind::Robustness);
    // Ranking by score would now give 1, 2, 4, 5, 3, so the unchanged list shows that unlisted
    // alternatives were not written.
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 3, 5, 2}));
}

TEST_F(PriorityOrder, RankColumnsByKind)
{
    SetScores({1, 0.5, 0.7, 0.2, 0.9});
    core.CalPriorityOrder(PriorityKind::Efficiency);
    // The kind alone selects the column; the grid and the ranks are the same in all three passes.
    const std::pair<PriGridKind, int> kinds[] = {
        {PriGridKind::Original, 4}, {PriGridKind::NewResults, 8}, {PriGridKind::Robustness, 6}};
    for (const auto& [kind, col] : kinds) {
        // Without clearing, cells of the previous kind would still be counted in the check for
        // five.
        view.clear();
        core.FillRankColumn(DeaGrid::gridNewAltVPRsPri, kind);
        ASSERT_EQ(view.cells.size(), 5u);
        const std::vector<QString> expected{"1", "4", "3", "5", "2"};
        // Alternative 0 stands in grid row 2, hence i + 2.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view.cell(DeaGrid::gridNewAltVPRsPri, i + 2, col), expected[i]) << "column " << col;
    }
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
    // Groups are built from the orientations, weights and references in the records, so these must
    // all be set before this call.
    core.BuildAttGroups();
    // Ranks are listed by attribute but counted within each group: among the benefits 0.5 is first
    // and both 0.3 share second, among the costs 0.9 comes before 0.2.
    EXPECT_EQ(core.state().AttImportanceRank, (std::vector<int>{2, 2, 1, 1, 2}));
    // The position counts from 0 inside the group, not over all attributes: attribute 3 is the
    // third of 0, 1, 3, and attribute 4 is the second of 2, 4.
    EXPECT_EQ(core.state().BRefPos, 2);
    EXPECT_EQ(core.state().CRefPos, 1);
}

} // namespace
} // namespace prilvane::testing
