// The results table (tab 5): the evaluation model, the moment of the fill, every alternative with its
// overall priority and rank, then the final attribute weights (MAVT, AHP) or the DEA weight-ratio groups.
// A derived view of DocResults, rebuilt by every fill and never saved.
#include "PT.h"

#include "TableServices.h"
#include "TableWindow.h"

#include "DeaRatioGroups.h"
#include "InfoTableCells.h"
#include "InfoTableTexts.h"
#include "ReportTables.h"
#include "TableFills.h"

#include <state/DocSlots.h>

#include <platform/core/Clock.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/grid/FlexGrid.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace tables {

namespace {

using platform::FlexGrid;
using platform::Variant;

constexpr std::array<double, ResultsTableCols> ColumnWidths{400, 3000, 2100, 3500, 2370};

enum class Block { None, FinalWeights, DeaRatios };

// In the order the keys are compared; "MAVT_PAIRWISE" and every other text end the fill after row 6.
Block blockOf(const QString& VJType)
{
    for (const char* key : {"MAVT_DIRECT", "MAVT_TRADEOFFS", "AHP_PAIRWISE_COMPARISONS"})
        if (VJType == QLatin1String(key))
            return Block::FinalWeights;
    for (const char* key : {"DEA_DIRECT", "DEA_TRADEOFFS"})
        if (VJType == QLatin1String(key))
            return Block::DeaRatios;
    return Block::None;
}

struct Counts {
    int alternatives;
    int attributes;
};

Counts countsOf(const common::DecisionFileHeader& header)
{
    return {std::clamp<int>(header.AltNum, 0, common::MaxAlternatives),
            std::clamp<int>(header.AttNum, 0, common::MaxAttributes)};
}

// The rows of the upper part: model, date and time in column 1 of rows 1 to 3, the priorities' title in
// row 5 and their captions in row 6, the alternatives from row 7; the lower part's title two rows below
// the last alternative.
constexpr int NameColumn = 1;
constexpr int PrioritiesCaptionRow = 6;
constexpr int RankColumn = 3;
int alternativeRow(int i) { return PrioritiesCaptionRow + 1 + i; }
int lowerTitleRow(int n) { return alternativeRow(n) + 1; }

void writeUpperRows(FlexGrid& grid, const TableRecords& records, const QDateTime& moment)
{
    const QString model = QStringLiteral("MODEL: ") + records.DocResults.ResultModel;
    WriteCell(grid, 1, 1, TitleStyle, model);
    WriteCell(grid, 1, 2, TitleStyle, model);
    WriteCell(grid, 2, 1, Unstyled, DateCaption(moment));
    WriteCell(grid, 3, 1, Unstyled, TimeCaption(moment));
    WriteCell(grid, 5, 1, LeftTitleStyle, QStringLiteral("1. ALTERNAYIVE PRIORITIES"));
    WriteCell(grid, PrioritiesCaptionRow, 1, LeftCaptionStyle, QStringLiteral("ALTERNATIVES"));
    WriteCell(grid, PrioritiesCaptionRow, 2, LeftCaptionStyle, QStringLiteral("PERFORMANCES"));
    WriteCell(grid, PrioritiesCaptionRow, RankColumn, LeftCaptionStyle, QStringLiteral("RANK ORDER"));
}

void writeAlternatives(FlexGrid& grid, const TableRecords& records, Block block)
{
    const common::DocResults& results = records.DocResults;
    const int n = countsOf(records.DecisionFileHeader).alternatives;
    for (int i = 0; i < n; ++i) {
        const int row = alternativeRow(i);
        WriteCell(grid, row, 1, LeftValueStyle, records.DocAlternatives.AltName[i]);
        StyleCell(grid, row, 2, LeftValueStyle);
        if (const auto text = PriorityText(results.AltPriorityVal[i], block == Block::DeaRatios,
                                           records.DocValueFunctions.MaxVal))
            grid.setText(*text);
        WriteCell(grid, row, RankColumn, LeftValueStyle, platform::CStr(results.AltPriOrder[i]));
    }
}

void writeFinalWeights(FlexGrid& grid, const TableRecords& records)
{
    const auto [n, m] = countsOf(records.DecisionFileHeader);
    WriteCell(grid, lowerTitleRow(n) + 1, 1, LeftCaptionStyle, QStringLiteral("ATTRIBUTES"));
    WriteCell(grid, lowerTitleRow(n) + 1, 2, LeftCaptionStyle, QStringLiteral("WEIGHTS"));
    writeAlternatives(grid, records, Block::FinalWeights);
    for (int j = 0; j < m; ++j) {
        WriteCell(grid, lowerTitleRow(n) + 2 + j, 1, LeftValueStyle, records.DocAttributes.AttName[j]);
        WriteCell(grid, lowerTitleRow(n) + 2 + j, 2, LeftValueStyle, WeightText(records.DocResults.FinalWeights[j]));
    }
}

void writeDeaRatios(FlexGrid& grid, const TableRecords& records)
{
    const auto [n, m] = countsOf(records.DecisionFileHeader);
    const common::DocResults& results = records.DocResults;
    const DeaGroupInput input{records.DocAttributes, m, records.DocWeights.BRefAttID, records.DocWeights.CRefAttID,
                              LeftCaptionStyle};
    const DeaGroupRows rows = WriteDeaGroupCaptions(grid, lowerTitleRow(n) + 1, input);
    writeAlternatives(grid, records, Block::DeaRatios);
    WriteDeaGroupAttributes(grid, rows, input,
                            DeaRatios{results.FinalWeights, results.FinalWeightsU, results.FinalWeightsL});
}

void formatPCInfoTable(FlexGrid& grid, const TableRecords& records)
{
    const auto [n, m] = countsOf(records.DecisionFileHeader);
    // Down to two rows and columns first: every cell beyond goes with its text and format.
    grid.setCols(2);
    grid.setRows(2);
    grid.setFocusRect(FlexGrid::FocusNone);
    grid.setMergeCells(FlexGrid::MergeRestrictRows);
    grid.setMergeRow(1, true);
    grid.setCols(ResultsTableCols);
    grid.setRows(ResultsTableRows(n, m));
    for (int c = 0; c < ResultsTableCols; ++c)
        grid.setColWidth(c, ColumnWidths[static_cast<std::size_t>(c)]);
}

void fillPCInfoTable(FlexGrid& grid, const TableRecords& records, const QDateTime& moment)
{
    const auto [n, m] = countsOf(records.DecisionFileHeader);
    // A fill clears nothing: on a grid laid out for other counts (a new document, alternatives or attributes
    // added or deleted since) its rows would pile into the last row or leave old rows standing.
    if (grid.cols() != ResultsTableCols || grid.rows() != ResultsTableRows(n, m))
        formatPCInfoTable(grid, records);
    writeUpperRows(grid, records, moment);
    const Block block = blockOf(records.DocWeights.VJType);
    if (block == Block::None)
        return;
    WriteCell(grid, lowerTitleRow(n), 1, LeftTitleStyle, QStringLiteral("2. FINAL ATTRIBUTE WEIGHTS"));
    if (block == Block::FinalWeights)
        writeFinalWeights(grid, records);
    else
        writeDeaRatios(grid, records);
}

} // namespace

std::optional<QString> PriorityText(const Variant& priority, bool dea, int MaxVal)
{
    if (priority.isEmpty())
        return std::nullopt;
    const QString percent = QStringLiteral("0.00%");
    if (dea || MaxVal == 1)
        return platform::Format(priority, percent);
    if (MaxVal == 10 || MaxVal == 100)
        return platform::Format(Variant(platform::CDbl(priority) / MaxVal), percent);
    return std::nullopt;
}

void FormatPCInfoTable(TableWindow& window)
{
    formatPCInfoTable(*window.gridPCInfo, TableRecordsOf(state::docSlot(window.slot()).records));
}

void DisplayPCInfoTable(TableWindow& window)
{
    state::docSlot(window.slot()).state.IsModified = true;
    RefreshPCInfoTable(window);
}

void RefreshPCInfoTable(TableWindow& window)
{
    fillPCInfoTable(*window.gridPCInfo, TableRecordsOf(state::docSlot(window.slot()).records), platform::Now());
}

void PutOffPCInfoTable(TableWindow& window, const SharedRecords& records, const QDateTime& moment)
{
    PutOff(*window.gridPCInfo, [records, moment](FlexGrid& grid) {
        const TableRecords opened = TableRecordsOf(*records);
        formatPCInfoTable(grid, opened);
        fillPCInfoTable(grid, opened, moment);
    });
}

std::vector<ReportTable> PCInfoReportTables(const FlexGrid& gridPCInfo, const common::DecisionRecords& records)
{
    const int n = countsOf(records.DecisionFileHeader).alternatives;
    if (gridPCInfo.rows() <= alternativeRow(n - 1) || gridPCInfo.cols() <= RankColumn)
        return {};
    const std::vector<int> columns{NameColumn, NameColumn + 1, RankColumn};
    ReportTable performances{QStringLiteral("Performances"), {{}, columns}};
    for (int r = 0; r <= alternativeRow(n - 1); ++r)
        performances.cells.rows.push_back(r);

    // By rank as the table shows it; equal ranks keep the document's order, and a rank that is no number
    // goes last either way.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const auto rank = [&](int i) { return platform::tryCDbl(records.DocResults.AltPriOrder[i]); };
    const auto byRank = [&](bool best) {
        std::vector<int> sorted = order;
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
            const auto ra = rank(a), rb = rank(b);
            if (!ra || !rb)
                return ra.has_value() && !rb.has_value();
            return best ? *ra < *rb : *ra > *rb;
        });
        std::vector<int> rows{PrioritiesCaptionRow};
        for (const int i : sorted)
            rows.push_back(alternativeRow(i));
        return GridCells{rows, columns};
    };
    std::vector<ReportTable> tables{performances, {QStringLiteral("Rank in Descent"), byRank(true)},
                                    {QStringLiteral("Rank in Ascent"), byRank(false)}};
    const QString lowerTitle =
        lowerTitleRow(n) < gridPCInfo.rows() ? gridPCInfo.textMatrix(lowerTitleRow(n), NameColumn) : QString();
    if (!lowerTitle.isEmpty())
        tables.push_back({lowerTitle, UsedCells(gridPCInfo, lowerTitleRow(n), NameColumn)});
    return tables;
}

} // namespace tables
