// The MAVT page's computation on fixture M: overall values, their grid texts on every value scale, ranks,
// weights summing to nothing, the weight grids' rows, the two charts' input and the export.
#include "PriorityCoreFixture.h"

#include <MavtPriorities.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace prilvane::test {
namespace {

// Runs the MAVT computation on a freshly loaded fixture in each test and compares the results with
// values worked out by hand. CalMAVTPriorities fills the overall values in the document, and
// CalPriorityOrder then ranks them, so the tests call the two in that order. The charts and the
// export read the same document afterwards, while the weight grids need no computation at all.
TEST(MavtCore, OverallValuesTextsAndRanksOnEveryScale)
{
    // With weights 2, 1, 1 and values 1, 0, 0.5, Alt 1 gets (2 + 0 + 0.5) / 4 = 0.625.
    const std::vector<double> expected{0.625, 0.475, 0.45, 0.5, 0.5};
    struct Case {
        Integer MaxVal;
        double scale;
        QStringList texts;
    };
    // The texts are percentages of the scale, so 0.625 of 1, 6.25 of 10 and 62.5 of 100 all read
    // 62.50%.
    const QStringList percent{"62.50%", "47.50%", "45.00%", "50.00%", "50.00%"};
    // With a value scale of 5 the values are still computed and ranked, but the grid texts stay as
    // they were before the call.
    const Case cases[] = {{1, 1, percent}, {10, 10, percent}, {100, 100, percent},
                          {5, 5, {"untouched", "untouched", "untouched", "untouched", "untouched"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MaxVal);
        PCMainData d = Loaded(FixtureM(c.MaxVal));
        CalMAVTPriorities(d);
        CalPriorityOrder(d);
        const std::vector<double> p = Priorities(d);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(p[i], expected[i] * c.scale, 1E-12 * c.scale) << i;
        EXPECT_EQ(GridTexts(d), c.texts);
        // Equal values share a rank and the next rank is skipped: the two at 0.5 are both 2, so
        // 0.475 is 4.
        EXPECT_EQ(Ranks(d), (std::vector<int>{1, 4, 5, 2, 2}));
        EXPECT_EQ(d.DocResults.AltPriorityVal[0].type(), platform::VarType::Double);
        EXPECT_EQ(d.DocResults.AltPriOrder[0].type(), platform::VarType::Integer);
    }
}

TEST(MavtCore, WeightsSummingToNothingGiveNoValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The second set has weights that are not zero themselves but cancel out. The last two have no
    // finite sum to divide by.
    const std::vector<std::vector<double>> weightSets{{0, 0, 0}, {1, -1, 0}, {inf, 1, 1}, {std::nan(""), 1, 1}};
    for (const auto& weights : weightSets) {
        SCOPED_TRACE(testing::Message() << weights[0] << ", " << weights[1]);
        // Set after the read: a file holding an infinite or NaN weight is refused as damaged.
        PCMainData d = Loaded(FixtureM());
        for (int j = 0; j < 3; ++j)
            d.DocWeights.Weights[j] = weights[j];
        CalMAVTPriorities(d);
        CalPriorityOrder(d);
        // The values must be exactly 0, not NaN, and five equal values then all take rank 1.
        EXPECT_EQ(Priorities(d), (std::vector<double>(5, 0.0)));
        EXPECT_EQ(Ranks(d), (std::vector<int>(5, 1)));
        EXPECT_EQ(GridTexts(d), QStringList(5, "0.00%"));
    }
}

TEST(MavtCore, WeightGridRowsBySource)
{
    const PCMainData d = Loaded(FixtureM());
    struct Case {
        int source;
        QStringList benefit; // name, id, weight of each row
        QStringList cost;
    };
    // Source 0 shows the weights as recorded and source 1 shows them divided by their sum, 2 / 4 =
    // 0.5000. The ids count within a grid, so C, the third attribute, is Wb2.
    const Case cases[] = {{0, {"A", "Wb1", "2.0000", "C", "Wb2", "1.0000"}, {"B", "Wc1", "1.0000"}},
                          {1, {"A", "Wb1", "0.5000", "C", "Wb2", "0.2500"}, {"B", "Wc1", "0.2500"}}};
    const auto flat = [](const std::vector<WeightRow>& rows) {
        QStringList texts;
        for (const WeightRow& r : rows)
            texts << r.name << r.id << r.weight;
        return texts;
    };
    for (const Case& c : cases) {
        const std::optional<WeightRows> rows = VPRGridRows(d, c.source);
        ASSERT_TRUE(rows);
        EXPECT_EQ(flat(rows->benefit), c.benefit) << c.source;
        EXPECT_EQ(flat(rows->cost), c.cost) << c.source;
    }
    // Sources other than 0 and 1 give no rows object, which differs from one whose grids are
    // empty.
    EXPECT_FALSE(VPRGridRows(d, -1));
    EXPECT_FALSE(VPRGridRows(d, 2));

    // An orientation that is neither 0 nor exactly 1 is in neither grid.
    DecisionRecords r = FixtureM();
    // B is the sole cost attribute, so taking it out empties the cost grid and leaves A and C in
    // the other.
    r.DocAttributes.AttProperty[1] = QStringLiteral("1.5");
    const std::optional<WeightRows> rows = VPRGridRows(Loaded(r), 0);
    EXPECT_EQ(rows->benefit.size(), 2u);
    EXPECT_TRUE(rows->cost.empty());
}

TEST(MavtCore, ChartsTopDownAndStacksEndAtTheOverallValues)
{
    PCMainData d = Loaded(FixtureM());
    CalMAVTPriorities(d);
    // Chart rows count from 1 at the bottom, so alternative i of five stands in row 6 - i.
    const BarChart plain = PriorityChart(d);
    EXPECT_EQ(plain.NumItems, 5);
    EXPECT_EQ(plain.NumSeries, 1);
    EXPECT_EQ(plain.ItemNames[5], "Alt 1"); // trimmed, at the top
    EXPECT_EQ(plain.ItemNames[1], "Alt 5");
    EXPECT_DOUBLE_EQ(plain.Data(5, 1).doubleValue(), 0.625);
    EXPECT_DOUBLE_EQ(plain.Data(1, 1).doubleValue(), 0.5);

    const BarChart stacked = MAVTStackChart(d);
    EXPECT_EQ(stacked.NumSeries, 3);
    EXPECT_EQ(stacked.ItemNames[5], " Alt 1 "); // as it stands
    EXPECT_EQ(stacked.SeriesNames, (QStringList{"", "A", "B", "C"}));
    // Weights 2, 1, 1 count as 0.5, 0.25, 0.25: Alt 1 valued 1, 0, 0.5 stacks 0.5, 0, 0.125.
    const double top[] = {0.5, 0, 0.125};
    for (int s = 1; s <= 3; ++s)
        EXPECT_DOUBLE_EQ(stacked.Data(5, s).doubleValue(), top[s - 1]) << s;
    EXPECT_DOUBLE_EQ(stacked.Data(1, 2).doubleValue(), 0.25); // Alt 5 on B
    // Every stack ends at the overall value of its row.
    for (int item = 1; item <= 5; ++item) {
        double end = 0;
        for (int s = 1; s <= 3; ++s)
            end += stacked.Data(item, s).doubleValue();
        EXPECT_NEAR(end, plain.Data(item, 1).doubleValue(), 1e-15) << item;
    }
}

TEST(MavtCore, ExportSendsTheRecordedWeightsAndTheRanks)
{
    PCMainData d = Loaded(FixtureM());
    CalMAVTPriorities(d);
    CalPriorityOrder(d);
    const PriorityExport out = MAVTExport(d);
    // The weights leave as 2, 1, 1 and not as the shares 0.5, 0.25, 0.25 used in the computation;
    // the U and L arrays are likewise unscaled.
    const std::vector<std::pair<const VariantArray*, std::vector<double>>> weights{
        {&out.FinalWeights, {2, 1, 1}}, {&out.FinalWeightsU, {2.5, 1.2, 1.5}}, {&out.FinalWeightsL, {1.5, 0.8, 0.5}}};
    for (const auto& [array, expected] : weights) {
        ASSERT_EQ(array->lbound(), 0);
        ASSERT_EQ(array->ubound(), 2);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ((*array)(j), Variant(expected[j]));
    }
    ASSERT_EQ(out.AltPriorityVal.ubound(), 4);
    ASSERT_EQ(out.AltPriOrder.ubound(), 4);
    // The exported arrays count from 0: index 1 is Alt 2, and index 4 is Alt 5, which shares rank
    // 2.
    EXPECT_EQ(out.AltPriorityVal(1), Variant(0.475));
    EXPECT_EQ(out.AltPriOrder(4), Variant(Integer{2}));
}

} // namespace
} // namespace prilvane::test
