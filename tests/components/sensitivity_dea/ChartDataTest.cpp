// The efficiency charts' data and the grid settings the slider chart leaves in its object's chart
// module.
#include "SensFixtures.h"

#include <EfficiencyChartDrawing.h>
#include <EfficiencyCharts.h>
#include <clsSnd_DEAObject.h>

#include <platform/drawing/PictureBox.h>

namespace snddea::test {
namespace {

// Original scores run from 0.5 to 0.9 and new ones from 0.25 to 0.65, so the two series cannot be
// mistaken. The names carry spaces on purpose: the charts must trim them.
mdMain FiveAlternatives(int MaxVal)
{
    mdMain d;
    d.DecisionFileHeader.AltNum = 5;
    d.DocValueFunctions.MaxVal = static_cast<common::Integer>(MaxVal);
    for (int k = 0; k < 5; ++k) {
        d.DocAlternatives.AltName[k] = QStringLiteral("  A%1 ").arg(k);
        d.OrigEfficiencies.push_back(0.5 + 0.1 * k);
        d.DocResults.AltPriorityVal[k] = Variant(0.25 + 0.1 * k);
    }
    return d;
}

TEST(SensCharts, EffComparisonRunsFromTheLastAlternativeUpAndFillsAsEvaluated)
{
    const mdMain d = FiveAlternatives(100);
    // 3 is the number of alternatives evaluated so far; the rest show 0 in series 2 even though
    // the document holds scores for them.
    const BarChart c = EffComparisonChart(d, 3);
    EXPECT_EQ(c.Caption, QStringLiteral("Overall Efficiencies"));
    EXPECT_EQ(c.NumItems, 5);
    EXPECT_EQ(c.NumSeries, 2);
    // Items and series count from 1, which leaves entry 0 empty.
    EXPECT_EQ(c.ItemNames, (QStringList{QString(), "A4", "A3", "A2", "A1", "A0"}));
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Alternative 0 goes to item 5 and alternative 4 to item 1. With `MaxVal` 100 a score of
        // 0.5 is shown as 50.
        const int item = 5 - k;
        EXPECT_NEAR(c.Data(item, 1).numberOrZero(), 100 * (0.5 + 0.1 * k), 1e-9);
        EXPECT_NEAR(c.Data(item, 2).numberOrZero(), k < 3 ? 100 * (0.25 + 0.1 * k) : 0.0, 1e-9);
    }
    const BarChart overall = OverallEfficienciesChart(d);
    EXPECT_EQ(overall.NumSeries, 1);
    EXPECT_EQ(overall.ItemNames, c.ItemNames);
    EXPECT_NEAR(overall.Data(5, 1).numberOrZero(), 50, 1e-9);
}

TEST(SensCharts, ValueEffScoresLabelsEveryTenthRunFromFortyOneRunsOn)
{
    mdMain d = FiveAlternatives(100);
    // Indexed by alternative from 0, then by run from 1, so 45 runs need 46 entries.
    std::vector<std::vector<double>> runs(5, std::vector<double>(46, 0.0));
    runs[1][45] = 0.8;
    // 40 is the largest count with each run labelled; at 45 just 10, 20, 30 and 40 keep their
    // numbers and the others get a dot.
    for (int count : {40, 45}) {
        SCOPED_TRACE(count);
        const BarChart c = ValueEffScoresChart(d, runs, count);
        EXPECT_EQ(c.Caption, QStringLiteral("Value-efficiency Scores"));
        EXPECT_EQ(c.NumItems, count);
        EXPECT_EQ(c.SeriesNames, (QStringList{QString(), "Alt.1", "Alt.2", "Alt.3", "Alt.4", "Alt.5"}));
        for (int run = 1; run <= count; ++run) {
            const QString expected =
                count <= 40 || run % 10 == 0 ? QString::number(run) : QStringLiteral(".");
            EXPECT_EQ(c.ItemNames[run], expected) << "run " << run;
        }
    }
    // The scores themselves, whatever the value scale: the chart's axis ends at 1.
    EXPECT_NEAR(ValueEffScoresChart(d, runs, 45).Data(45, 2).numberOrZero(), 0.8, 1e-12);
}

TEST(SensCharts, TheSliderChartsGridStaysWithItsObject)
{
    clsSnd_DEAObject first;
    clsSnd_DEAObject second;
    platform::PictureBox picture;
    picture.resize(400, 300);
    const mdMain d = FiveAlternatives(1);
    // The slider chart has to be drawn first, since it sets the grid that the next chart of the
    // same object must leave in place.
    DrawValueEffScores(first.charts(), picture, d, std::vector<std::vector<double>>(5, std::vector<double>(3, 0.5)), 2);
    DrawOverallEfficiencies(first.charts(), picture, d); // a later grid of the same object
    EXPECT_EQ(first.charts().GridLineColor, 9);
    EXPECT_TRUE(first.charts().GridFullFrame);
    // The second object draws nothing and must keep its defaults, which would fail if the settings
    // were shared between objects.
    EXPECT_EQ(second.charts().GridLineColor, 0);
    EXPECT_FALSE(second.charts().GridFullFrame);
}

} // namespace
} // namespace snddea::test
