// The data of the efficiency charts of the sensitivity forms, as the chart drivers take them: the
// "Overall Efficiencies" bars (the document's efficiencies, and beside them the re-evaluated ones) and
// the slider form's "Value-efficiency Scores" of every run. The forms hand them to their chart module.
#pragma once

#include "mdMain.h"

#include <QStringList>

namespace snddea {

struct BarChart {
    QString Caption;
    Integer NumItems = 0;
    QStringList ItemNames;   // element k names item k; element 0 unused
    Integer NumSeries = 0;
    QStringList SeriesNames; // element s names series s; element 0 unused
    VariantArray Data;       // (0 .. NumItems, 0 .. NumSeries); row and column 0 unused
};

// Alternative k is item AltNum - k (the first at the top), labelled with its trimmed name; series 1 the
// document's efficiency and series 2 the new one for k < EvaluatedNum (else 0), both times MaxVal.
BarChart EffComparisonChart(const mdMain& data, int EvaluatedNum);
// The same items with the document's efficiencies alone.
BarChart OverallEfficienciesChart(const mdMain& data);
// Runs 1 .. RunCount as items (numbered; from 41 runs on only every tenth, the others "."), the
// alternatives as series "Alt.1" ..; the scores themselves (0 to 1): the chart's axis is fixed at 1.
// RunScores[k][r]: alternative k in run r.
BarChart ValueEffScoresChart(const mdMain& data, const std::vector<std::vector<double>>& RunScores, int RunCount);

} // namespace snddea
