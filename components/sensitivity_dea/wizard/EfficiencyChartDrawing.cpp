/*
 * Draws the efficiency charts in two steps: a chart builder turns the wizard's data into a
 * BarChart, then the drawing module receives its fields. The single-bar routine skips the builder
 * and paints onto a chart that is already there, so the full run chart has to be drawn first on
 * the same picture box.
 */
#include "EfficiencyChartDrawing.h"

#include <EfficiencyCharts.h>

#include <platform/drawing/PictureBox.h>

namespace snddea {

void DrawEffComparison(mdGraphs& charts, platform::Canvas& Pic, const mdMain& data, int EvaluatedNum)
{
    const BarChart c = EffComparisonChart(data, EvaluatedNum);
    charts.Display_HBarGraphMain(Pic, c.Caption, c.NumItems, c.ItemNames, c.NumSeries, c.SeriesNames, c.Data);
}

void DrawOverallEfficiencies(mdGraphs& charts, platform::Canvas& Pic, const mdMain& data)
{
    const BarChart c = OverallEfficienciesChart(data);
    charts.Display_HBarGraphAMain(Pic, c.Caption, c.NumItems, c.ItemNames, c.NumSeries, c.SeriesNames, c.Data);
}

void DrawValueEffScores(mdGraphs& charts, platform::PictureBox& picRobstDist, const mdMain& data,
                        const std::vector<std::vector<double>>& RunScores, int RunCount)
{
    charts.GridLineColor = 9;
    charts.GridFullFrame = true;
    const BarChart c = ValueEffScoresChart(data, RunScores, RunCount);
    picRobstDist.setAutoRedraw(true);
    charts.Display_VBarGraphDMain(picRobstDist, c.Caption, c.NumItems, c.ItemNames, c.NumSeries, c.SeriesNames,
                                  c.Data);
}

void DrawValueEffScore(mdGraphs& charts, platform::PictureBox& picRobstDist, const mdMain& data,
                       const std::vector<std::vector<double>>& RunScores, int RunCount, int alternative)
{
    const auto k = static_cast<std::size_t>(alternative);
    const auto run = static_cast<std::size_t>(RunCount);
    // RunCount serves as an index here, so a row needs RunCount + 1 scores; with fewer, or with no
    // row for the alternative, the bar gets 0. A negative number turns into a huge size_t and
    // fails the same test.
    const double score = k < RunScores.size() && run < RunScores[k].size() ? RunScores[k][run] : 0.0;
    charts.Draw_ValueEfficiencyBar(picRobstDist, static_cast<Integer>(RunCount), static_cast<Integer>(RunCount),
                                   static_cast<Integer>(data.AltNum()), static_cast<Integer>(alternative + 1), score,
                                   platform::Variant(Integer{1}));
}

} // namespace snddea
