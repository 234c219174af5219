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

} // namespace snddea
