// What the DEA page shows of its numbers, computed without a window: the interval grids' rows from
// either source, the aggregated benefits and costs under one alternative's weights, the two weight
// views and the efficiency charts' data.
#include "DeaFixtures.h"

#include <DeaResultViews.h>

namespace prilvane::testing {
namespace {

using platform::Currency;
using platform::Variant;

// Each row is flattened to name, ratio, mark and region, in that order, so one EXPECT_EQ compares
// a whole grid and a failure prints its texts.
std::vector<std::vector<QString>> Texts(const std::vector<VPRIntervalRow>& rows)
{
    std::vector<std::vector<QString>> texts;
    for (const VPRIntervalRow& r : rows)
        texts.push_back({r.name, r.ratio, r.mark, r.region});
    return texts;
}

using Rows = std::vector<std::vector<QString>>;

TEST(DeaIntervalGrids, RowsOfBothGroupsBySource)
{
    DeaDecision noMatch = FixtureA();
    // No attribute has the ID 9, so the benefit ratios are expected to read "Wb1/Wb0" and
    // "Wb2/Wb0" and no benefit row carries the mark. The cost group has its own reference and
    // keeps its rows.
    noMatch.BRefAttID = 9;
    common::DecisionRecords finalRegions = RecordsOf(FixtureA());
    // A final weight that is no number reads as 0, a numeric text is read with its point.
    finalRegions.DocResults.FinalWeightsL[1] = Variant(QStringLiteral("abc"));
    // Index 1 is b2. Its lower bound "abc" and its null upper bound both read as 0, so there is no
    // interval to show and the row gives the weight itself, 1.5. Index 3 is c2: its bounds 0.5 and
    // 1 differ, so the row shows "[0.50,    1.00]" and the 0.75 between them does not appear.
    finalRegions.DocResults.FinalWeights[1] = Variant(QStringLiteral("1.5"));
    finalRegions.DocResults.FinalWeightsU[1] = Variant::null();
    finalRegions.DocResults.FinalWeightsL[3] = Variant(0.5f);
    finalRegions.DocResults.FinalWeights[3] = Variant(0.75f);
    finalRegions.DocResults.FinalWeightsU[3] = Variant(1.0f);
    struct Case {
        const char* name;
        common::DecisionRecords records;
        int source;
        Rows benefit;
        Rows cost;
    };
    // Source 0 shows the intervals of the decision, source 1 the final regions. An unknown source
    // such as 2 gives the same rows as final regions with nothing stored: names, ratios and marks
    // stay, and each region reads "0".
    const Case cases[] = {
        {"fixture A", RecordsOf(FixtureA()), 0,
         {{"b1", "Wb1/Wb1", "¤", "1"}, {"b2", "Wb2/Wb1", "", "[0.50,    2.00]"}},
         {{"c1", "Wc1/Wc1", "¤", "1"}, {"c2", "Wc2/Wc1", "", "[0.50,    1.50]"}}},
        {"fixture B", RecordsOf(FixtureB()), 0,
         {{"Quality", "Wb1/Wb2", "", "[0.50,    2.00]"},
          {"Service", "Wb2/Wb2", "¤", "1"},
          {"Design", "Wb3/Wb2", "", "[0.25,    0.50]"}},
         {{"Price", "Wc1/Wc1", "¤", "1"}, {"Upkeep", "Wc2/Wc1", "", "[0.80,    1.25]"}, {"Energy", "Wc3/Wc1", "", "0.6"}}},
        {"a reference matching no attribute", RecordsOf(noMatch), 0,
         {{"b1", "Wb1/Wb0", "", "1"}, {"b2", "Wb2/Wb0", "", "[0.50,    2.00]"}},
         {{"c1", "Wc1/Wc1", "¤", "1"}, {"c2", "Wc2/Wc1", "", "[0.50,    1.50]"}}},
        {"final regions, nothing stored", RecordsOf(FixtureA()), 1,
         {{"b1", "Wb1/Wb1", "¤", "0"}, {"b2", "Wb2/Wb1", "", "0"}},
         {{"c1", "Wc1/Wc1", "¤", "0"}, {"c2", "Wc2/Wc1", "", "0"}}},
        {"final regions, one not a number", finalRegions, 1,
         {{"b1", "Wb1/Wb1", "¤", "0"}, {"b2", "Wb2/Wb1", "", "1.5"}},
         {{"c1", "Wc1/Wc1", "¤", "0"}, {"c2", "Wc2/Wc1", "", "[0.50,    1.00]"}}},
        {"no such source", RecordsOf(FixtureA()), 2,
         {{"b1", "Wb1/Wb1", "¤", "0"}, {"b2", "Wb2/Wb1", "", "0"}},
         {{"c1", "Wc1/Wc1", "¤", "0"}, {"c2", "Wc2/Wc1", "", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeaHarness h(c.records);
        // The source has to be set before the load, because the load fills the intervals from the
        // source chosen at that moment.
        h.core->setVPRSource(c.source);
        h.core->LoadVPRIntervals();
        // There must be one interval for each attribute before the grid rows are built from them.
        // A mismatch ends the whole test here, with the remaining cases.
        ASSERT_EQ(h.core->state().VPRIntervals.size(), static_cast<std::size_t>(c.records.DecisionFileHeader.AttNum));
        const VPRIntervalRows rows =
            VPRIntervalGridRows(DeaDecisionData::of(h.records), h.core->AttNum(), h.core->state().VPRIntervals);
        EXPECT_EQ(Texts(rows.benefit), c.benefit);
        EXPECT_EQ(Texts(rows.cost), c.cost);
    }
}

TEST(DeaIntervalGrids, TheCostGridTakesOrientationOneOnly)
{
    // An orientation of 2 counts as cost for the groups but has no row in the cost grid.
    DeaDecision d = FixtureA();
    // Only the last attribute, c2, changes: its orientation goes from cost to 2.
    d.orientation = {"0", "0", "1", "2"};
    DeaHarness h(d);
    // No LoadVPRIntervals call is needed here: the state the harness sets up already holds the
    // intervals of source 0, as the expected region "1" of c1 shows.
    const VPRIntervalRows rows =
        VPRIntervalGridRows(DeaDecisionData::of(h.records), h.core->AttNum(), h.core->state().VPRIntervals);
    // c2 is missing from the grid while NumC still counts it, so the number of cost rows must not
    // be taken from NumC.
    EXPECT_EQ(Texts(rows.cost), (Rows{{"c1", "Wc1/Wc1", "¤", "1"}}));
    EXPECT_EQ(h.core->state().NumC, 2);
}

TEST(DeaEnvelopment, AggregatesUnderTheTargetsWeights)
{
    struct Case {
        const char* name;
        ReturnsToScale rts;
        int target;
        std::vector<double> weights;
        std::vector<QString> aggB, aggC, ratio;
    };
    // The ratios are quotients of the aggregates after rounding to four decimals. For A0 the first
    // is 0.6001 / 0.3667 = 1.6365. For A1 the second is 0.7 / 0.4667 = 1.4999, where unrounded
    // thirds would have given 1.5.
    const Case cases[] = {
        {"A0 under constant returns", ReturnsToScale::Constant, 0, {0.6667, 0.3333, 0.6667, 0.3333},
         {"0.6001", "0.5", "0.5333", "0.2333"}, {"0.3667", "0.4667", "0.4333", "0.4667"},
         {"1.6365", "1.0714", "1.2308", "0.4999"}},
        {"A1 under variable returns", ReturnsToScale::Variable, 1, {0.3333, 0.6667, 0.6667, 0.3333},
         {"0.3999", "0.7", "0.4667", "0.2667"}, {"0.3667", "0.4667", "0.4333", "0.4667"},
         {"1.0905", "1.4999", "1.0771", "0.5715"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeaHarness h(FixtureA());
        // The evaluation has to run first, since it produces the weights and aggregates read
        // below.
        h.Evaluate(c.rts);
        // The expected weights are written with four decimals, so thirds such as 0.3333 can only
        // match within 1e-4.
        ExpectNear(h.core->state().AltAttWeights[c.target], c.weights, 1e-4);
        const auto agg = h.core->EnvelopmentAggregates(c.target);
        std::vector<QString> b, cst, r;
        for (int i = 0; i < 4; ++i) {
            // The aggregates are compared as text, not within a tolerance, so a difference of one
            // unit in the fourth decimal fails the test. Trailing zeros are dropped: a half reads
            // "0.5".
            b.push_back(platform::CStr(Variant(agg.AggB[i])));
            cst.push_back(platform::CStr(Variant(agg.AggC[i])));
            r.push_back(AggRatioText(agg.AggB[i], agg.AggC[i]));
        }
        EXPECT_EQ(b, c.aggB);
        EXPECT_EQ(cst, c.aggC);
        EXPECT_EQ(r, c.ratio);
    }
    // A cost aggregate of zero gives the error text instead of a division.
    EXPECT_EQ(AggRatioText(Currency::fromDouble(0.5), Currency{}), "#DIV/0!");
    EXPECT_EQ(AggRatioText(Currency::fromDouble(0.5), Currency::fromDouble(0.25)), "2");
}

TEST(DeaWeightViews, NormalisedAndRelativeCells)
{
    struct Case {
        std::vector<double> row; // two benefit, then two cost weights; references at position 0
        std::vector<QString> normalised, relative;
    };
    // A normalised cell is the weight over the sum of its group, a relative cell the weight over
    // the group's reference: 0.3333 / 0.6667 = 0.4999, and 0.75 / 0.25 = 3. In the last row the
    // benefit sum is 0, so both views show the error text there. The cost sum is 1, but the cost
    // reference is 0, so only the relative view fails for the costs.
    const Case cases[] = {
        {{0.6667, 0.3333, 0.6667, 0.3333}, {"0.6667", "0.3333", "0.6667", "0.3333"}, {"1", "0.4999", "1", "0.4999"}},
        {{1.0 / 3, 2.0 / 3, 0.25, 0.75}, {"0.3333", "0.6667", "0.25", "0.75"}, {"1", "2", "1", "3"}},
        {{0, 0, 0, 1}, {"#DIV/0!", "#DIV/0!", "0", "1"}, {"#DIV/0!", "#DIV/0!", "#DIV/0!", "#DIV/0!"}},
    };
    for (const Case& c : cases) {
        // The bounds are inclusive: one row, 0, and the columns 0 to 3.
        platform::VariantArray AttW(0, 0, 0, 3);
        for (int j = 0; j < 4; ++j)
            AttW(0, j) = Variant(c.row[j]);
        // The benefit group starts at column 0 and the cost group at column 2, each two columns
        // wide. The reference position counts from the start of the group, so 0 means column 2 for
        // the costs: in the second case 0.25 is divided by itself and gives "1".
        const auto both = [&](WeightView view) {
            auto cells = WeightViewRow(AttW, 0, 0, 2, 0, view);
            const auto cost = WeightViewRow(AttW, 0, 2, 2, 0, view);
            cells.insert(cells.end(), cost.begin(), cost.end());
            return cells;
        };
        EXPECT_EQ(both(WeightView::Normalized), c.normalised);
        EXPECT_EQ(both(WeightView::Relative), c.relative);
    }
}

TEST(DeaEfficiencyCharts, OnTheValueScaleFirstAlternativeOnTop)
{
    PCMainData data;
    TakeRecords(data, RecordsOf(FixtureB()));
    // These three cover a full, a partial and a missing priority. The chart multiplies by 100 and
    // reads null as 0.
    data.DocResults.AltPriorityVal[0] = Variant(1.0);
    data.DocResults.AltPriorityVal[1] = Variant(0.5);
    data.DocResults.AltPriorityVal[2] = Variant::null();
    const BarChart overall = OverallEfficienciesChart(data);
    // The rows run upwards, so alternative i of the eight stands at row 8 - i: the first at 8, the
    // second at 7, the third at 6.
    ASSERT_EQ(overall.NumItems, 8);
    EXPECT_EQ(overall.ItemNames[8], "Alpha"); // trimmed, at the top
    EXPECT_EQ(overall.Data(8, 1).numberOrZero(), 100.0);
    EXPECT_EQ(overall.Data(7, 1).numberOrZero(), 50.0);
    EXPECT_EQ(overall.Data(6, 1).numberOrZero(), 0.0);

    // The given efficiencies form series 1. In series 2 the second alternative stays at 0 although
    // a priority of 0.5 is stored for it above, so a stored value alone does not make it count as
    // evaluated.
    const BarChart comparison = EffComparisonChart(data, {0.9, 0.8, 0.7}, 1);
    ASSERT_EQ(comparison.NumSeries, 2);
    // A tolerance is used because 0.9 and 0.8 have no exact binary form, unlike the 1.0 and 0.5
    // compared exactly above.
    EXPECT_NEAR(comparison.Data(8, 1).numberOrZero(), 90.0, 1e-9);
    EXPECT_NEAR(comparison.Data(7, 1).numberOrZero(), 80.0, 1e-9);
    EXPECT_EQ(comparison.Data(8, 2).numberOrZero(), 100.0);
    EXPECT_EQ(comparison.Data(7, 2).numberOrZero(), 0.0); // not evaluated yet
}

} // namespace
} // namespace prilvane::testing
