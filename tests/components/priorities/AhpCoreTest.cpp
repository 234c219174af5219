// The AHP page's computation on fixture A: both rules for the whole hierarchy by weights source and below
// each target, global weights and the target list, a leaf without attribute, stacked segments, zero
// weights and values, the value scale, and what the rule leaves alone.
#include "PriorityCoreFixture.h"

#include <AhpPriorities.h>

#include <gtest/gtest.h>

namespace prilvane::test {
namespace {

// These codes are what the top node's record holds in SelScaleType. Any other code, such as the 7
// used further down, leaves the priorities untouched.
constexpr Integer Multiplicative = 0;
constexpr Integer Additive = 1;

// Priorities of the page's computation: target 1 is the whole hierarchy with the weights source.
PCMainData Computed(const DecisionRecords& r, int target, int source)
{
    // The order is fixed: the priorities are computed on a loaded copy first, and the ranks are
    // then drawn from them.
    PCMainData d = Loaded(r);
    CalTargetPriorities(d, target, source);
    CalPriorityOrder(d);
    return d;
}

// The sizes are asserted before the loop indexes both lists. A tolerance of 0 asks for exact
// equality, which the tests of untouched priorities use.
void ExpectPriorities(const PCMainData& d, const std::vector<double>& expected, double tolerance = 1E-12)
{
    const std::vector<double> p = Priorities(d);
    ASSERT_EQ(p.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_NEAR(p[i], expected[i], tolerance) << "alternative " << i;
}

TEST(AhpCore, PrioritiesBySourceRuleAndTarget)
{
    struct Case {
        const char* name;
        int target;
        int source;
        Integer rule;
        std::vector<double> priorities;
        QStringList grid;
        std::vector<int> ranks;
    };
    // With weights 0.42, 0.18 and 0.4, A0's values 0.8, 0.5 and 0.3 add up to 0.336 + 0.09 + 0.12
    // = 0.546. The multiplicative rule raises each value to its weight, multiplies, and divides by
    // the sum over the alternatives: 0.4966 / 1.5988 = 0.3106. Additive results are not divided,
    // so they need not add up to 1. Ranks are listed by alternative, 1 being the best.
    const Case cases[] = {
        {"source 0, multiplicative", 1, 0, Multiplicative, {0.310592310859, 0.340501595288, 0.348906093853},
         {"31.06%", "34.05%", "34.89%"}, {3, 2, 1}},
        {"source 0, additive", 1, 0, Additive, {0.546, 0.57, 0.56}, {"54.60%", "57.00%", "56.00%"}, {3, 1, 2}},
        {"source 1, multiplicative", 1, 1, Multiplicative, {0.330459692209, 0.323569066453, 0.345971241338},
         {"33.05%", "32.36%", "34.60%"}, {2, 3, 1}},
        {"source 1, additive", 1, 1, Additive, {0.59, 0.56, 0.57}, {"59.00%", "56.00%", "57.00%"}, {1, 3, 2}},
        {"Cost, multiplicative", 2, 0, Multiplicative, {0.384934016855, 0.282648735077, 0.332417248068},
         {"38.49%", "28.26%", "33.24%"}, {1, 3, 2}},
        {"Cost, additive", 2, 0, Additive, {0.71, 0.55, 0.6}, {"71.00%", "55.00%", "60.00%"}, {1, 3, 2}},
        {"Quality, multiplicative", 3, 0, Multiplicative, {3.0 / 14, 6.0 / 14, 5.0 / 14},
         {"21.43%", "42.86%", "35.71%"}, {3, 1, 2}},
        {"Quality, additive", 3, 0, Additive, {0.3, 0.6, 0.5}, {"30.00%", "60.00%", "50.00%"}, {3, 1, 2}},
        // Below a target the weights source plays no part.
        {"Cost, additive, source 1", 2, 1, Additive, {0.71, 0.55, 0.6}, {"71.00%", "55.00%", "60.00%"}, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PCMainData d = Computed(FixtureA(c.rule), c.target, c.source);
        ExpectPriorities(d, c.priorities);
        EXPECT_EQ(GridTexts(d), c.grid);
        EXPECT_EQ(Ranks(d), c.ranks);
    }
}

TEST(AhpCore, GlobalWeightsRelativeToTheTargetAndTheTargetList)
{
    const PCMainData d = Loaded(FixtureA());
    struct Case {
        int node;
        int target;
        double weight;
    };
    // Weights are multiplied along the path up to the target: Price has 0.7 below Cost and Cost
    // 0.6 below the top, giving 0.42. A node is worth 1 to itself, and 0 to a target it does not
    // lie below, which includes a target beneath it.
    const Case cases[] = {{4, 1, 0.42}, {5, 1, 0.18}, {3, 1, 0.4}, {4, 2, 0.7}, {4, 3, 0}, {2, 2, 1}, {1, 2, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(GetGlobalCritWeight(d, c.node, d.CritTag[c.node], c.target), c.weight, 1E-15)
            << "node " << c.node << " to " << c.target;
    // Codes that do not fit give 0: too short, or a parent no node has.
    EXPECT_EQ(GetGlobalCritWeight(d, 4, QStringLiteral("01"), 1), 0.0);
    EXPECT_EQ(GetGlobalCritWeight(d, 4, QStringLiteral("007001"), 1), 0.0);

    const ahp::TargetCriteria t = BuildTargetCritList(d);
    EXPECT_EQ(t.TargetCritCount, 3);
    // The list has one slot more than it counts, left at 0, so readers must stop at
    // TargetCritCount. Here it takes the top node and its two children, not the leaves 4 and 5.
    EXPECT_EQ(t.TargetCritIDs, (std::vector<Integer>{1, 2, 3, 0}));
    EXPECT_EQ(d.CritName[t.TargetCritIDs[1]], "Cost");
}

// The spare leaf takes 0.2 of Cost, and the remaining weights 0.5 and 0.3 are not stretched back
// to 1: A0 gets 0.5 * 0.8 + 0.3 * 0.5 = 0.55.
TEST(AhpCore, ALeafWithoutAttributeIsNoFactorAndNoSeries)
{
    const PCMainData m = Computed(FixtureAWithSpare(Multiplicative), 2, 0);
    ExpectPriorities(m, {0.362558218586, 0.305804947912, 0.331636833503});
    const PCMainData a = Computed(FixtureAWithSpare(Additive), 2, 0);
    ExpectPriorities(a, {0.55, 0.47, 0.48});

    for (const PCMainData* d : {&m, &a}) {
        // The leaf still holds its place and weight in the lists; it just contributes nothing. Its
        // series therefore exists, with an empty name and empty cells instead of zeros.
        EXPECT_EQ(d->AHPAttCritID[2], 6);
        EXPECT_DOUBLE_EQ(d->AHPAttWeight[2], 0.2);
        const BarChart chart = AHPStackChart(*d, 3);
        EXPECT_EQ(chart.SeriesNames, (QStringList{"", "Price", "Upkeep", ""}));
        for (int item = 1; item <= 3; ++item) {
            EXPECT_TRUE(chart.Data(item, 3).isEmpty()) << item;
            EXPECT_FALSE(chart.Data(item, 1).isEmpty()) << item;
        }
    }
}

TEST(AhpCore, StackedSegmentsEndAtThePriority)
{
    struct Case {
        Integer rule;
        // An additive segment is weight times value. A multiplicative one is the priority shared
        // out by weight times the logarithm of the value: for A0 on Price, 0.42 ln 0.8 is -0.0937
        // of -0.7001 in total, which is 13.39% of 0.3106, or 0.0416.
        std::vector<std::vector<double>> segments; // per alternative, per attribute
    };
    const Case cases[] = {
        {Additive, {{0.336, 0.09, 0.12}, {0.168, 0.162, 0.24}, {0.252, 0.108, 0.2}}},
        {Multiplicative,
         {{0.0415794940, 0.0553533023, 0.2136595146},
          {0.2154766076, 0.0106186165, 0.1144063712},
          {0.1282331959, 0.0549570840, 0.1657158139}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const PCMainData d = Computed(FixtureA(c.rule), 1, 0);
        const BarChart chart = AHPStackChart(d, 3);
        EXPECT_EQ(chart.SeriesNames, (QStringList{"", "Price", "Upkeep", "Quality"}));
        // The chart counts items and series from 1 and lists the alternatives backwards, so
        // alternative i is item 3 - i.
        EXPECT_EQ(chart.ItemNames, (QStringList{"", "A2", "A1", "A0"}));
        for (int i = 0; i < 3; ++i) {
            double end = 0;
            for (int s = 1; s <= 3; ++s) {
                const double segment = chart.Data(3 - i, s).doubleValue();
                EXPECT_NEAR(segment, c.segments[i][s - 1], 1E-9) << "alternative " << i << " series " << s;
                end += segment;
            }
            EXPECT_NEAR(end, Priorities(d)[i], 1E-12) << "alternative " << i;
        }
    }
}

TEST(AhpCore, ZeroWeightsAndZeroValues)
{
    // Equal weights, mirrored values: both products 0.4 before normalising.
    DecisionRecords r = FixtureA(Multiplicative);
    // Cutting the counts to two leaves the fixture's third attribute and alternative in the
    // arrays, but outside the computation.
    r.DecisionFileHeader.AttNum = 2;
    r.DecisionFileHeader.AltNum = 2;
    r.DocWeights.Weights[0] = r.DocWeights.Weights[1] = 0.5;
    r.DocValues.AttVData(0, 0) = r.DocValues.AttVData(1, 1) = 0.64;
    r.DocValues.AttVData(0, 1) = r.DocValues.AttVData(1, 0) = 0.25;
    ExpectPriorities(Computed(r, 1, 0), {0.5, 0.5});
    // The same data under the additive rule give 0.5 * 0.64 + 0.5 * 0.25 = 0.445 for both, with no
    // division by the sum.
    r.DocPCData[1].SelScaleType = Additive;
    ExpectPriorities(Computed(r, 1, 0), {0.445, 0.445});

    // No weights source (the results-only stage): every weight 0.
    const PCMainData m = Computed(FixtureA(Multiplicative, 50), 1, -1);
    // Any of these values raised to the weight 0 is 1, so the three products are equal and each
    // alternative gets a third; the additive sums are 0 instead. Equal priorities share rank 1.
    ExpectPriorities(m, {1.0 / 3, 1.0 / 3, 1.0 / 3});
    EXPECT_EQ(GridTexts(m), QStringList(3, "33.33%"));
    EXPECT_EQ(Ranks(m), (std::vector<int>{1, 1, 1}));
    const PCMainData a = Computed(FixtureA(Additive, 50), 1, -1);
    ExpectPriorities(a, {0, 0, 0});
    EXPECT_EQ(GridTexts(a), QStringList(3, "0.00%"));
    EXPECT_EQ(Ranks(a), (std::vector<int>{1, 1, 1}));

    // A value 0 under a weight: that product is 0; its bar has no segments.
    DecisionRecords z = FixtureA(Multiplicative);
    z.DocValues.AttVData(0, 0) = 0;
    const PCMainData zero = Computed(z, 1, 0);
    // A0 drops out, and the other two share the whole between them: 0.5444 / (0.5444 + 0.5578) =
    // 0.4939.
    ExpectPriorities(zero, {0, 0.493904551184, 0.506095448816});
    const BarChart chart = AHPStackChart(zero, 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(chart.Data(3, s).isEmpty()) << s;
        EXPECT_FALSE(chart.Data(2, s).isEmpty()) << s;
    }

    // Every product 0: every priority 0, and no bar has segments.
    for (int i = 0; i < 3; ++i)
        z.DocValues.AttVData(i, 0) = 0;
    // The sum to divide by is now 0, so the rule has to give plain zeros here instead of dividing.
    const PCMainData none = Computed(z, 1, 0);
    ExpectPriorities(none, {0, 0, 0});
    EXPECT_EQ(Ranks(none), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(AHPStackChart(none, 3).Data(1, 1).isEmpty());
}

TEST(AhpCore, MultiplicativePrioritiesOnTheValueScale)
{
    DecisionRecords r = FixtureA(Multiplicative);
    // The priorities come out on the scale of the values, a hundred times those of the first test,
    // while the grid takes the scale out again and shows the same percentages.
    r.DocValueFunctions.MaxVal = 100;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.DocValues.AttVData(i, j) *= 100;
    const PCMainData d = Computed(r, 1, 0);
    ExpectPriorities(d, {31.0592310859, 34.0501595288, 34.8906093853}, 1E-10);
    EXPECT_EQ(GridTexts(d), (QStringList{"31.06%", "34.05%", "34.89%"}));
    EXPECT_EQ(Ranks(d), (std::vector<int>{3, 2, 1}));
}

TEST(AhpCore, TheRuleOfAnotherScaleOrNoHierarchyLeavesThePrioritiesAsRead)
{
    DecisionRecords r = FixtureA(7);
    // Recognisable priorities are stored beforehand, so the exact comparison shows that neither
    // the whole hierarchy nor a single target wrote over them.
    for (int i = 0; i < 3; ++i)
        r.DocResults.AltPriorityVal[i] = Variant(0.25 * (i + 1));
    ExpectPriorities(Computed(r, 1, 0), {0.25, 0.5, 0.75}, 0);
    ExpectPriorities(Computed(r, 2, 0), {0.25, 0.5, 0.75}, 0);
    EXPECT_TRUE(AHPStackChart(Computed(r, 1, 0), 3).Data(1, 1).isEmpty());

    // Without the hierarchy handed over there is no record for the top node.
    PCMainData bare = Loaded(FixtureM());
    // The method alone says AHP here. The computation must notice that the hierarchy is absent and
    // return without touching the 0.9 or listing a target.
    bare.DecisionFileHeader.SelMCDAMethod = common::ModelAHP;
    bare.DocResults.AltPriorityVal[0] = Variant(0.9);
    EXPECT_EQ(AggregationRule(bare), AhpRule::Unchanged);
    CalAHPPriorities(bare, 0);
    EXPECT_EQ(bare.DocResults.AltPriorityVal[0], Variant(0.9));
    EXPECT_EQ(BuildTargetCritList(bare).TargetCritCount, 0);
}

TEST(AhpCore, SeriesAreNamedAfterTheAttributesTheyShow)
{
    DecisionRecords r = FixtureA(Additive);
    // The first two attributes change places between the leaves. The series follow the leaves,
    // while the name and the values come from the attribute and the weight from the leaf: the
    // first series is called Upkeep and shows 0.5 times Price's weight 0.7.
    r.DocAttributes.AttCritID[0] = 5;
    r.DocAttributes.AttCritID[1] = 4;
    const PCMainData d = Computed(r, 2, 0);
    const BarChart chart = AHPStackChart(d, 2);
    // Leaf Price (node 4) takes attribute 1, leaf Upkeep (node 5) attribute 0.
    EXPECT_EQ(chart.SeriesNames, (QStringList{"", "Upkeep", "Price"}));
    EXPECT_NEAR(chart.Data(3, 1).doubleValue(), 0.5 * 0.7, 1E-15); // A0's value on attribute 1
    EXPECT_NEAR(chart.Data(3, 2).doubleValue(), 0.8 * 0.3, 1E-15);

    // Without a weights source the list holds no nodes: no series shows an attribute.
    const BarChart none = AHPStackChart(Computed(FixtureA(Additive, 50), 1, -1), 3);
    // All four names, the unused one at index 0 included, are empty strings.
    EXPECT_EQ(none.SeriesNames, QStringList(4));
    EXPECT_TRUE(none.Data(3, 1).isEmpty());
}

TEST(AhpCore, TheExportIsTheWholeHierarchyWithItsWeights)
{
    // The page was left on Cost, where A0 has 0.3849. The export has to compute the top target
    // again and give 0.3305, whatever was viewed last.
    PCMainData d = Computed(FixtureA(Multiplicative), 2, 1); // last viewed: Cost
    const PriorityExport out = AHPExport(d, 1);
    // The three weight arrays carry the same numbers, those of source 1: 0.5 and 0.3 where source
    // 0 would give 0.42 and 0.4.
    for (const VariantArray* w : {&out.FinalWeights, &out.FinalWeightsU, &out.FinalWeightsL}) {
        ASSERT_EQ(w->ubound(), 2);
        EXPECT_EQ((*w)(0), Variant(0.5));
        EXPECT_EQ((*w)(2), Variant(0.3));
    }
    ASSERT_EQ(out.AltPriorityVal.ubound(), 2);
    EXPECT_NEAR(out.AltPriorityVal(0).doubleValue(), 0.330459692209, 1E-12);
    // The exported ranks are listed by alternative from index 0 and held as Integer variants: A0
    // is second, A2 first.
    EXPECT_EQ(out.AltPriOrder(0), Variant(Integer{2}));
    EXPECT_EQ(out.AltPriOrder(2), Variant(Integer{1}));
}

} // namespace
} // namespace prilvane::test
