// The report's tables cut from the document window's grids: which rows and columns make a table, in print
// order (the first row and column are its headings, the first cell takes the caption), and the tables the
// judgement and result sections print from the value-judgement and results tables, under their captions.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

#include <vector>

namespace platform {
class FlexGrid;
}

namespace tables {

struct GridCells {
    std::vector<int> rows;
    std::vector<int> cols;
};

struct ReportTable {
    QString caption;
    GridCells cells;
};

// The cells from (top, left) to the last row and the last column of the grid that hold a text there; none
// when the grid has no such cell.
GridCells UsedCells(const platform::FlexGrid& grid, int top, int left);

// The value-judgement table (ValueJudgementTable.cpp): the approach with the date and time of the sheet
// under "Protocol", then the weights with their bounds or the weight-ratio groups under "Weights"; none
// when the sheet shows no weighting method.
std::vector<ReportTable> VJInfoReportTables(const platform::FlexGrid& gridVJInfo, const common::DecisionRecords& records);

// The results table (PT.cpp): the model, date and time with every alternative's priority and rank in the
// document's order under "Performances", the same rows best first under "Rank in Descent" and worst first
// under "Rank in Ascent", then the final weights or weight-ratio groups under the table's own title.
std::vector<ReportTable> PCInfoReportTables(const platform::FlexGrid& gridPCInfo, const common::DecisionRecords& records);

} // namespace tables
