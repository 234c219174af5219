// The model preparation: groups, references, ranks, the raw corners of each group's region (never
// normalised, padded to 2^m) and the aggregated values, on SENS6 read from its file and on single
// groups.
#include "SensFixtures.h"

#include <analysis/dea/DeaModelRules.h>

#include <functional>
#include <set>

namespace snddea::test {
namespace {

// Turns the table round: one inner vector for each corner, holding that corner's entry for every
// attribute in turn. Comparing the result therefore checks the order of the corners as well as
// their values.
std::vector<std::vector<double>> Columns(const dea::VertexTable& table)
{
    std::vector<std::vector<double>> columns;
    for (int p = 0; p < table.count(); ++p) {
        std::vector<double> column;
        for (int k = 0; k < table.attributes(); ++k)
            column.push_back(table(k, p).toDouble());
        columns.push_back(std::move(column));
    }
    return columns;
}

// The group lists, references and ranks are there as soon as the harness is built. The corners
// must be computed before the aggregated values, which are sums over those corners.
TEST(SensPreparation, Sens6GroupsCornersAndAggregatedValues)
{
    EngineHarness h(Sens6());
    const mdMain& d = h.data;
    EXPECT_EQ(d.nB, 3);
    EXPECT_EQ(d.nC, 2);
    // Only the first nB entries count; the list may be longer than its group, so the comparison
    // cuts it there.
    EXPECT_EQ(std::vector<int>(d.BList.begin(), d.BList.begin() + 3), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(std::vector<int>(d.CList.begin(), d.CList.begin() + 2), (std::vector<int>{2, 4}));
    EXPECT_EQ(d.BRefPos, 0);
    EXPECT_EQ(d.CRefPos, 0);
    EXPECT_EQ(d.GroupRank, (std::vector<int>{2, 1, 1, 3, 2}));
    EXPECT_EQ(d.OrigEfficiencies, Sens6Crs);

    ASSERT_TRUE(CalVPRVertices(h.data));
    CalAggValues(h.data);
    // The reference stays at 1 and the two others take their bounds, 0.8 or 1.5 and 0.5 or 0.75,
    // which makes 2 * 2 = 4 corners. The cost group has one free attribute and so two.
    EXPECT_EQ(Columns(d.BVertices),
              (std::vector<std::vector<double>>{{1, 1.5, 0.75}, {1, 0.8, 0.75}, {1, 1.5, 0.5}, {1, 0.8, 0.5}}));
    EXPECT_EQ(Columns(d.CVertices), (std::vector<std::vector<double>>{{1, 1.25}, {1, 0.5}}));
    EXPECT_EQ(d.nVB, 4);
    EXPECT_EQ(d.nVC, 2);
    // The first four columns belong to the benefit corners and the last two to the cost corners.
    // In row 0 the second benefit value is 0.6, so moving its weight from 1.5 to 0.8 lowers 2.075
    // by 0.6 * 0.7 = 0.42 to 1.655.
    const std::vector<std::vector<double>> expected{
        {2.075, 1.655, 1.95, 1.53, 0.775, 0.55}, {2.25, 1.62, 2.15, 1.52, 0.95, 0.5},
        {1.725, 1.375, 1.5, 1.15, 0.75, 0.6},    {1.5, 1.29, 1.45, 1.24, 1.2, 0.9},
        {1.625, 1.275, 1.5, 1.15, 1.125, 0.75},  {1.025, 0.745, 0.95, 0.67, 1.225, 0.55}};
    ASSERT_EQ(d.AggValueTable.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        std::vector<double> row;
        for (Currency c : d.AggValueTable[i])
            row.push_back(c.toDouble());
        EXPECT_EQ(row, expected[i]) << "alternative " << i;
    }
}

// One group (benefit, positions 0 .. n - 1) beside a cost group of one attribute.
mdMain OneGroup(const std::vector<ValuePrefRegion>& group)
{
    mdMain d;
    const int n = static_cast<int>(group.size());
    // One more than the group, for the single cost attribute that follows it at position n.
    d.DecisionFileHeader.AttNum = static_cast<common::Integer>(n + 1);
    d.DecisionFileHeader.AltNum = 1;
    d.DocValueFunctions.MaxVal = 1; // every value 0, on the scale 1
    d.nB = n;
    d.nC = 1;
    for (int k = 0; k < n; ++k)
        d.BList.push_back(k);
    // A spare entry after the group; nB, not the list's length, says how many are in use.
    d.BList.push_back(0);
    d.CList = {n, 0};
    d.ValuePrefRegion = group;
    // A region is given as lower bound, point value, upper bound, so the cost attribute is fixed
    // at 1.
    d.ValuePrefRegion.push_back({1, 1, 1});
    return d;
}

// The corners come out in a fixed order that depends on where the reference stands, and the cases
// pin that order too. An attribute alone in its group ignores its bounds and gives its point
// value, here 0.9.
TEST(SensPreparation, RawCornersOfOneGroup)
{
    const ValuePrefRegion ref{1, 1, 1};
    struct Case {
        const char* name;
        std::vector<ValuePrefRegion> group;
        std::vector<std::vector<double>> columns;
    };
    // In the last case 0.50001 and 0.50004 both round to 0.5000, so the two corners coincide; the
    // column is repeated to keep the count at 2^1.
    const Case cases[] = {
        {"reference first", {ref, {0.5f, 1, 2}, {0.8f, 1, 1.5f}}, {{1, 2, 1.5}, {1, 0.5, 1.5}, {1, 2, 0.8}, {1, 0.5, 0.8}}},
        {"reference second",
         {{0.5f, 1, 2}, ref, {0.8f, 1, 1.5f}},
         {{0.5, 1, 1.5}, {0.5, 1, 0.8}, {2, 1, 0.8}, {2, 1, 1.5}}},
        {"a group of one is its point value", {{0.5f, 0.9f, 2}}, {{0.9}}},
        {"bounds closer than half a ten-thousandth: padded", {ref, {0.50001f, 0.5f, 0.50004f}}, {{1, 0.5}, {1, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, because the corners are written into it.
        mdMain d = OneGroup(c.group);
        ASSERT_TRUE(CalVPRVertices(d));
        EXPECT_EQ(Columns(d.BVertices), c.columns);
        EXPECT_EQ(d.nVB, static_cast<int>(c.columns.size()));
    }

    // Thirteen open intervals: every corner distinct.
    mdMain d = OneGroup(std::vector<ValuePrefRegion>(13, {0.5f, 1, 2}));
    // No attribute is fixed at 1 here, so all thirteen vary and the table reaches 2^13 = 8192
    // columns.
    ASSERT_TRUE(CalVPRVertices(d));
    const auto columns = Columns(d.BVertices);
    EXPECT_EQ(columns.size(), 8192u);
    // A set drops duplicates, so an equal size means that no column was repeated as padding.
    EXPECT_EQ(std::set<std::vector<double>>(columns.begin(), columns.end()).size(), 8192u);
}

// The limit of 13 holds for each group and not for the total: 13 + 13 = 26 attributes pass while
// 14 + 2 = 16 do not. An empty text marks the model that is accepted.
TEST(SensPreparation, ModelsTheProgramsCannotTakeAreRefused)
{
    struct Case {
        const char* name;
        int benefit, cost, alternatives;
        QString text;
    };
    const Case cases[] = {
        {"fourteen benefit attributes", 14, 2, 3, QStringLiteral("DEA can evaluate at most 13 attributes in each group.")},
        {"no cost attribute", 3, 0, 3,
         QStringLiteral("DEA needs at least one benefit-oriented and one cost-oriented attribute.")},
        {"no alternative", 2, 2, 0, QStringLiteral("The DEA sensitivity analysis needs at least one alternative.")},
        {"thirteen and thirteen", 13, 13, 51, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionRecords r = Sens6();
        r.DecisionFileHeader.AttNum = static_cast<common::Integer>(c.benefit + c.cost);
        r.DecisionFileHeader.AltNum = static_cast<common::Integer>(c.alternatives);
        for (int j = 0; j < c.benefit + c.cost; ++j) {
            // The first c.benefit attributes are marked "0" for benefit and the rest "1" for cost.
            // All get the ratio range 1 to 2 with the point value at 1.
            r.DocAttributes.AttProperty[j] = j < c.benefit ? QStringLiteral("0") : QStringLiteral("1");
            r.DocWeights.Weights[j] = r.DocWeights.WeightsL[j] = 1;
            r.DocWeights.WeightsH[j] = 2;
        }
        EngineHarness h(r);
        EXPECT_EQ(CheckDeaModel(h.data), c.text);
        // The corner calculation refuses exactly the models for which the check gives a reason.
        EXPECT_EQ(CalVPRVertices(h.data), c.text.isEmpty());
    }
}

// Each change is made to the records before they are loaded. A stored efficiency of 4 does not
// lead to a refusal, and a scale of 100 is as good as 1 if the values fit it; the scores must
// still end up between 0 and 1.
TEST(SensPreparation, DocumentsTheReaderOpensButTheModelCannotTakeAreRefusedTheRestScoreInRange)
{
    struct Case {
        const char* name;
        std::function<void(DecisionRecords&)> change;
        QString text; // empty: evaluated
    };
    const Case cases[] = {
        {"a value above the scale 1", [](DecisionRecords& r) { r.DocValues.AttVData(3, 4) = 1.0001; },
         dea::UnusableValuesText},
        {"a negative value", [](DecisionRecords& r) { r.DocValues.AttVData(0, 1) = -2; }, dea::UnusableValuesText},
        {"the scale 0", [](DecisionRecords& r) { r.DocValueFunctions.MaxVal = 0; }, dea::UnusableValuesText},
        {"a negative stored lower ratio", [](DecisionRecords& r) { r.DocWeights.WeightsL[1] = -0.4; },
         dea::UnusableRegionsText},
        {"no alternative", [](DecisionRecords& r) { r.DecisionFileHeader.AltNum = 0; },
         QStringLiteral("The DEA sensitivity analysis needs at least one alternative.")},
        {"an efficiency stored above 1", [](DecisionRecords& r) { r.DocResults.AltPriorityVal[2] = Variant(4.0); }, {}},
        {"the scale 100", [](DecisionRecords& r) { r = Sens6(false, 100); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionRecords r = Sens6();
        c.change(r);
        EngineHarness h(r);
        EXPECT_EQ(CheckDeaModel(h.data), c.text);
        EXPECT_EQ(CalVPRVertices(h.data), c.text.isEmpty());
        if (c.text.isEmpty())
            CalAggValues(h.data); // as a form does after the corners
        // The run returns the reason for refusing, or an empty text when it has evaluated.
        EXPECT_EQ(h.engine->RunValueFocusedDEA(), c.text);
        if (!c.text.isEmpty()) {
            // A refused run must leave the earlier priorities as they were, and there are then no
            // new scores to check.
            EXPECT_EQ(h.data.DocResults.AltPriorityVal, r.DocResults.AltPriorityVal) << "nothing stored";
            continue;
        }
        for (const double score : h.scores())
            EXPECT_TRUE(score >= 0 && score <= 1) << score;
    }
}

} // namespace
} // namespace snddea::test
