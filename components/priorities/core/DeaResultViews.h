// What the DEA page shows of its numbers, as texts and chart data, without a window: the rows of the two
// interval grids, the efficiency charts, the table of aggregated benefits and costs under one
// alternative's weights, and the two views of the implied weights.
#pragma once

#include "DeaPageCore.h"
#include "PriorityResults.h"

#include <QString>

#include <vector>

namespace prilvane {

// One row of an interval grid: the attribute's name, its ratio ("Wb2/Wb1"), the reference mark "¤" (on
// the reference attribute only) and the interval or point value.
struct VPRIntervalRow {
    QString name;
    QString ratio;
    QString mark;
    QString region;
};
struct VPRIntervalRows {
    std::vector<VPRIntervalRow> benefit; // orientation value 0, in attribute order
    std::vector<VPRIntervalRow> cost;    // orientation value exactly 1
};
// The rows of both grids for the intervals given (one per attribute). The reference attributes are the
// weights record's; one that matches no attribute of its group numbers its ratios against 0.
VPRIntervalRows VPRIntervalGridRows(const DeaDecisionData& d, int attNum, const std::vector<ValuePrefRegion>& intervals);

// "Overall Efficiencies": each efficiency times the value scale (Null as 0), the first alternative at
// the top.
BarChart OverallEfficienciesChart(const PCMainData& d);
// The comparison: series 1 the efficiencies before the regions were narrowed, series 2 the current ones
// of the first `count` alternatives (the others 0), both times the value scale.
BarChart EffComparisonChart(const PCMainData& d, const std::vector<double>& OrigEfficiencies, int count);

// A ratio of two four-decimal figures, in four decimals; "#DIV/0!" for a divisor of 0 or below.
QString AggRatioText(Currency AggB, Currency AggC);

// The weight tables' cells of alternative i: the group's implied weights (AttW columns first ..
// first + count - 1) divided by their sum (normalised) or by the reference's weight (relative), in four
// decimals; every cell "#DIV/0!" when that divisor is 0.
enum class WeightView { Normalized, Relative };
std::vector<QString> WeightViewRow(const platform::VariantArray& AttW, int i, int first, int count, int refPos,
                                   WeightView view);

} // namespace prilvane
