// What the MAVT and AHP priority pages share about their results: the decision's counts and values as
// the pages read them, the rank order, the texts of the priority grid and of the weight grids, and the
// input of the plain priority chart. Everything here reads or writes the wizard object's data only.
#pragma once

#include "mdPCMain.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace prilvane {

// AttNum within 0 .. 31 and AltNum within 0 .. 51: the records hold no more.
int AttCount(const PCMainData& d);
int AltCount(const PCMainData& d);
// The value of alternative i on attribute j.
double AltValue(const PCMainData& d, int i, int j);

// CalPriorityOrder: rank(i) = 1 + the number of alternatives with a strictly greater priority, into
// AltPriOrder as 16-bit Integers. Equal priorities share a rank and the next rank is skipped.
void CalPriorityOrder(PCMainData& d);

// The "Overall Values" text of a priority: the priority on the 0 .. 1 range as "0.00%". None for a value
// scale other than 1, 10 or 100 (the cell keeps what it holds).
std::optional<QString> OverallValueText(const Variant& priority, Integer MaxVal);

// One row of a weight grid: the attribute's name, its id ("Wb" or "Wc" and its number within its group)
// and its weight as "0.0000".
struct WeightRow {
    QString name;
    QString id;
    QString weight;
};
struct WeightRows {
    std::vector<WeightRow> benefit; // orientation value 0, in attribute order
    std::vector<WeightRow> cost;    // orientation value exactly 1
};
// The weight grids' rows of Source 0 (the weights record's Weights) or 1 (the results record's
// FinalWeights); none for any other source.
std::optional<WeightRows> VPRGridRows(const PCMainData& d, int Source);

// The five arrays a page's Finish exports: weights (0 .. AttNum - 1), priorities and ranks (0 .. AltNum - 1).
struct PriorityExport {
    VariantArray FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder;
};
// Fills the priorities and ranks of an export from AltPriorityVal and AltPriOrder, as they are.
void ExportPriorities(const PCMainData& d, PriorityExport& out);

// A bar chart's input as the chart drivers take it.
struct BarChart {
    Integer NumItems = 0;
    QStringList ItemNames;   // element k names item k; element 0 unused
    Integer NumSeries = 0;
    QStringList SeriesNames; // element s names series s; element 0 unused
    VariantArray Data;       // (0 .. NumItems, 0 .. NumSeries); row and column 0 unused
};
// The overall values, alternative i as item AltNum - i (the first at the top), names without their
// surrounding blanks, one series.
BarChart PriorityChart(const PCMainData& d);
// A stacked chart of `series` series with the alternatives' names as they stand, Data still empty.
BarChart StackChartFrame(const PCMainData& d, int series);
// A chart of `series` series with the names without their surrounding blanks, Data still empty.
BarChart TrimmedChartFrame(const PCMainData& d, int series);
// The item of alternative i: the first alternative is the top band.
inline int ItemOf(int AltNum, int i) { return AltNum - i; }

} // namespace prilvane
