// The value-judgement table (tab 4): which weighting method produced the document's weights, when the
// sheet was filled, and the weights with their bounds (MAVT, AHP) or the weight-ratio groups (DEA).
// A derived view of DocWeights, rebuilt by every fill and never saved.
#include "TableServices.h"
#include "TableWindow.h"

#include "DeaRatioGroups.h"
#include "InfoTableCells.h"
#include "InfoTableTexts.h"
#include "ReportTables.h"
#include "TableFills.h"

#include <state/DocSlots.h>

#include <platform/core/Clock.h>
#include <platform/grid/FlexGrid.h>

#include <algorithm>
#include <array>

namespace tables {

namespace {

using platform::FlexGrid;
using platform::Variant;

enum class Method { None, MavtAhp, Dea };

struct Key {
    const char* VJType;
    Method method;
    const char* title;
};

// In the order the keys are compared; exact and case-sensitive. "MAVT_PAIRWISE" and every other text
// have no layout and leave the sheet empty.
constexpr std::array<Key, 5> Keys{{
    {"MAVT_DIRECT", Method::MavtAhp, "Rating the attributes directly"},
    {"MAVT_TRADEOFFS", Method::MavtAhp, "Numarical pairwise tradeoffs"},
    {"AHP_PAIRWISE_COMPARISONS", Method::MavtAhp, "Pairwise Comparisons between the Attributes"},
    {"DEA_DIRECT", Method::Dea, "Rating the attributes directly"},
    {"DEA_TRADEOFFS", Method::Dea, "Numerical pairwise tradeoffs between the attributes"},
}};

const Key* keyOf(const QString& VJType)
{
    for (const Key& key : Keys)
        if (VJType == QLatin1String(key.VJType))
            return &key;
    return nullptr;
}

struct Layout {
    int extraRows; // rows beyond AttNum
    int cols;
    std::array<double, 6> widths;
    bool leftAligned; // columns 1 to 4
};

constexpr Layout MavtAhpLayout{9, 6, {400, 3000, 2000, 2000, 2000, 2010}, true};
constexpr Layout DeaLayout{11, 5, {400, 4000, 2400, 4000, 600, 0}, false};

// The approach, date and time stand in column 1 of rows 1 to 3; the weights' captions in row 5.
constexpr int HeaderRows[] = {1, 2, 3};
constexpr int WeightsCaptionRow = 5;
constexpr int NameColumn = 1;

const Layout& layoutOf(Method method) { return method == Method::Dea ? DeaLayout : MavtAhpLayout; }

int attributeCount(const TableRecords& records)
{
    return std::clamp<int>(records.DecisionFileHeader.AttNum, 0, common::MaxAttributes);
}

TableRecords recordsOf(const TableWindow& window) { return TableRecordsOf(state::docSlot(window.slot()).records); }

void writeHeader(FlexGrid& grid, const Key& key, const QDateTime& moment)
{
    const QString approach = QStringLiteral("APPROACH: ") + QLatin1String(key.title);
    WriteCell(grid, HeaderRows[0], NameColumn, TitleStyle, approach);
    WriteCell(grid, HeaderRows[0], NameColumn + 1, TitleStyle, approach);
    const bool dea = key.method == Method::Dea;
    WriteCell(grid, HeaderRows[1], NameColumn, Unstyled, dea ? QStringLiteral("DATE: None") : DateCaption(moment));
    WriteCell(grid, HeaderRows[2], NameColumn, Unstyled, dea ? QStringLiteral("TIME: None") : TimeCaption(moment));
}

void writeWeights(FlexGrid& grid, const TableRecords& records)
{
    const char* captions[] = {"ATTRIBUTES", "WEIGHTS", "LOWER BOUNDS", "UPPER BOUNDS"};
    for (int c = 1; c <= 4; ++c)
        WriteCell(grid, WeightsCaptionRow, c, CaptionStyle, QLatin1String(captions[c - 1]));
    const common::DocWeights& w = records.DocWeights;
    const int n = attributeCount(records);
    for (int i = 0; i < n; ++i) {
        const int row = WeightsCaptionRow + 1 + i;
        WriteCell(grid, row, 1, LeftValueStyle, records.DocAttributes.AttName[i]);
        WriteCell(grid, row, 2, LeftValueStyle, WeightText(w.Weights[i]));
        WriteCell(grid, row, 3, LeftValueStyle, WeightText(w.WeightsL[i]));
        WriteCell(grid, row, 4, LeftValueStyle, WeightText(w.WeightsH[i]));
    }
}

std::array<Variant, common::MaxAttributes> asVariants(const std::array<double, common::MaxAttributes>& values)
{
    std::array<Variant, common::MaxAttributes> result;
    std::copy(values.begin(), values.end(), result.begin());
    return result;
}

void writeRatioGroups(FlexGrid& grid, const TableRecords& records)
{
    const common::DocWeights& w = records.DocWeights;
    const DeaGroupInput input{records.DocAttributes, attributeCount(records), w.BRefAttID, w.CRefAttID, CaptionStyle};
    const auto point = asVariants(w.Weights), upper = asVariants(w.WeightsH), lower = asVariants(w.WeightsL);
    const DeaGroupRows rows = WriteDeaGroupCaptions(grid, WeightsCaptionRow, input);
    WriteDeaGroupAttributes(grid, rows, input, DeaRatios{point, upper, lower});
}

// Weights outlive hierarchy edits, so a refill may meet a grid laid out for fewer attributes: rows beyond
// its last row would all land in that row. Such a grid is laid out anew first.
bool fits(const FlexGrid& grid, Method method, int AttNum)
{
    const Layout& layout = layoutOf(method);
    return grid.cols() == layout.cols && grid.rows() >= AttNum + layout.extraRows;
}

void formatVJInfoTable(FlexGrid& grid, const TableRecords& records)
{
    grid.setFocusRect(FlexGrid::FocusNone);
    grid.setMergeCells(FlexGrid::MergeRestrictRows);
    grid.setMergeRow(1, true);
    const Key* key = keyOf(records.DocWeights.VJType);
    if (!key)
        return;
    const Layout& layout = layoutOf(key->method);
    grid.setRows(attributeCount(records) + layout.extraRows);
    grid.setCols(layout.cols);
    for (int c = 0; c < layout.cols; ++c) {
        grid.setColWidth(c, layout.widths[static_cast<std::size_t>(c)]);
        if (layout.leftAligned && c >= 1 && c <= 4)
            grid.setColAlignment(c, FlexGrid::AlignLeftCenter);
    }
}

void fillVJInfoTable(FlexGrid& grid, const TableRecords& records, const QDateTime& moment)
{
    const Key* key = keyOf(records.DocWeights.VJType);
    if (key && !fits(grid, key->method, attributeCount(records)))
        formatVJInfoTable(grid, records);
    ClearTexts(grid);
    if (!key)
        return;
    writeHeader(grid, *key, moment);
    if (key->method == Method::Dea)
        writeRatioGroups(grid, records);
    else
        writeWeights(grid, records);
}

} // namespace

void FormatVJInfoTable(TableWindow& window) { formatVJInfoTable(*window.gridVJInfo, recordsOf(window)); }

void DisplayVJInfoTable(TableWindow& window)
{
    state::docSlot(window.slot()).state.IsModified = true;
    RefreshVJInfoTable(window);
}

void RefreshVJInfoTable(TableWindow& window) { fillVJInfoTable(*window.gridVJInfo, recordsOf(window), platform::Now()); }

void PutOffVJInfoTable(TableWindow& window, const SharedRecords& records, const QDateTime& moment)
{
    PutOff(*window.gridVJInfo, [records, moment](FlexGrid& grid) {
        const TableRecords opened = TableRecordsOf(*records);
        formatVJInfoTable(grid, opened);
        fillVJInfoTable(grid, opened, moment);
    });
}

std::vector<ReportTable> VJInfoReportTables(const FlexGrid& gridVJInfo, const common::DecisionRecords& records)
{
    if (!keyOf(records.DocWeights.VJType) || gridVJInfo.rows() <= WeightsCaptionRow || gridVJInfo.cols() <= NameColumn)
        return {};
    // Each table's first row is the empty one above its texts, so that the caption heads them and the
    // sheet's own captions stay as they are.
    ReportTable protocol{QStringLiteral("Protocol"), {{0}, {NameColumn}}};
    protocol.cells.rows.insert(protocol.cells.rows.end(), std::begin(HeaderRows), std::end(HeaderRows));
    return {protocol, {QStringLiteral("Weights"), UsedCells(gridVJInfo, WeightsCaptionRow - 1, NameColumn)}};
}

} // namespace tables
