/*
 * Fills BarChart tables from the document's efficiencies and from run scores, without drawing
 * anything. The two efficiency charts share one builder that lays out the items, their names and
 * the first series; the comparison chart then adds its second series to the same rows. Names and
 * data keep an unused slot 0 because the charts count from 1 while the alternatives count from 0.
 */
#include "EfficiencyCharts.h"

#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>

namespace snddea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

BarChart AlternativeBars(const mdMain& data, int series)
{
    BarChart chart;
    chart.Caption = QStringLiteral("Overall Efficiencies");
    chart.NumItems = static_cast<Integer>(data.AltNum());
    chart.NumSeries = static_cast<Integer>(series);
    chart.ItemNames = QStringList(data.AltNum() + 1);
    chart.SeriesNames = QStringList(series + 1);
    chart.Data.redim(0, data.AltNum(), 0, series);
    for (int k = 0; k < data.AltNum(); ++k) {
        // Items run against the alternatives' order: with 3 alternatives, k = 0 goes to item 3 and
        // k = 2 to item 1.
        const int item = data.AltNum() - k;
        chart.ItemNames[item] = platform::Trim(data.DocAlternatives.AltName[at(k)]);
        // An alternative beyond the end of OrigEfficiencies is drawn as 0.
        const double original = at(k) < data.OrigEfficiencies.size() ? data.OrigEfficiencies[at(k)] : 0.0;
        chart.Data(item, 1) = Variant(data.MaxVal() * original);
    }
    return chart;
}

} // namespace

BarChart EffComparisonChart(const mdMain& data, int EvaluatedNum)
{
    BarChart chart = AlternativeBars(data, 2);
    for (int k = 0; k < data.AltNum(); ++k) {
        // Results at or beyond EvaluatedNum are not read, so a chart repainted during a run shows
        // 0 there instead of an earlier score.
        const double score = k < EvaluatedNum ? platform::CDbl(data.DocResults.AltPriorityVal[at(k)]) : 0.0;
        chart.Data(data.AltNum() - k, 2) = Variant(data.MaxVal() * score);
    }
    return chart;
}

BarChart OverallEfficienciesChart(const mdMain& data)
{
    return AlternativeBars(data, 1);
}

BarChart ValueEffScoresChart(const mdMain& data, const std::vector<std::vector<double>>& RunScores, int RunCount)
{
    BarChart chart;
    chart.Caption = QStringLiteral("Value-efficiency Scores");
    chart.NumItems = static_cast<Integer>(RunCount);
    chart.NumSeries = static_cast<Integer>(data.AltNum());
    chart.ItemNames = QStringList(RunCount + 1);
    for (int run = 1; run <= RunCount; ++run)
        chart.ItemNames[run] = RunCount <= 40 || run % 10 == 0 ? QString::number(run) : QStringLiteral(".");
    chart.SeriesNames = QStringList(data.AltNum() + 1);
    for (int n = 1; n <= data.AltNum(); ++n)
        chart.SeriesNames[n] = QStringLiteral("Alt.") + QString::number(n);
    chart.Data.redim(0, RunCount, 0, data.AltNum());
    for (int run = 1; run <= RunCount; ++run)
        for (int n = 1; n <= data.AltNum(); ++n) {
            // Rows count alternatives from 0 but runs from 1, so runs[run] needs no shift. The
            // conditional yields a temporary copy of the row, which the reference keeps alive for
            // this pass.
            const auto& runs = at(n - 1) < RunScores.size() ? RunScores[at(n - 1)] : std::vector<double>{};
            chart.Data(run, n) = Variant(at(run) < runs.size() ? runs[at(run)] : 0.0);
        }
    return chart;
}

} // namespace snddea
