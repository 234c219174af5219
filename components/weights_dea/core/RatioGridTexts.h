// What the two judgement pages' result grids show, free of widgets: the column widths from the measured
// header texts, the header row, and one row per attribute of a group with its weight symbol, its ratio
// symbol against the group's reference and its interval.
#pragma once

#include "ImportanceOrders.h"
#include "mdTlvMain.h"

#include <QString>

#include <array>
#include <vector>

namespace tlvdea {

inline constexpr int RatioGridCols = 5;

// "ID", "Attributes", "Weights", "Weight ratios", "Ratio ranges".
const std::array<QString, RatioGridCols>& RatioGridHeaders();

// The five column widths in whole twips (halves to even): the text width of "Weights" (w1), a third of
// the grid's width with the remainder dropped, 1.6 w1, 1.6 and 2.5 times the text width of
// "Weight ratios" (w2). Text widths and the grid's width in twips.
std::array<int, RatioGridCols> RatioGridWidths(double weightsTextWidth, double ratiosTextWidth, double gridWidth);

// The cells of one attribute's row, in column order.
using RatioGridRow = std::array<QString, RatioGridCols>;

// The rows of a group in attribute order: benefit attributes are those whose orientation reads exactly 0
// ("Wb"), cost attributes exactly 1 ("Wc"); an attribute of any other orientation is in neither grid. The
// reference's range is its plain point ratio, every other one "lower,     upper" with two decimals.
std::vector<RatioGridRow> RatioGridRows(const TlvMainData& d, Group group);

} // namespace tlvdea
