// The value table: building it from the decision table's scores, its layout and fill, and its tab.
#include "TableServices.h"
#include "TableWindow.h"

#include "SingleAttValues.h"
#include "TableFills.h"
#include "TableLogos.h"
#include "TableRules.h"

#include "DecisionTableCells.h"

#include <state/DocSlots.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>
#include <state/ScoreCells.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Strings.h>
#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QFontMetricsF>

#include <algorithm>

namespace tables {

namespace {

constexpr double RowHeight = 300;
constexpr double FirstColumnWidth = 400;
constexpr platform::OleColor AttributeColour = 192;       // dark red
constexpr platform::OleColor AlternativeColour = 0xFF0000; // blue
constexpr std::int16_t ValueTab = 3;
// The value table's cells lie one row and one column further than the decision table's.
constexpr int Offset = 1;


// Only informs the user; the caller has to return by itself afterwards.
void refuse(const QString& text)
{
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Orvex"));
}

// The width of the letter "A" in the window's font as drawn, in twips.
double letterWidth(const TableWindow& window)
{
    return platform::pixelsToTwips(QFontMetricsF(window.tableFont()).horizontalAdvance(QLatin1Char('A')));
}

// A name column's width: the designed width from the widest letter count, widened where a heading as drawn
// (bold, after the blanks its picture stands in) needs more.
template <typename Names>
double nameColumnWidth(const platform::FlexGrid& grid, const Names& names, int count, double letter)
{
    // LongestName and the loop both read the first count names, so names must hold at least that
    // many.
    double width = NameColumnWidth(LongestName(names, count), letter);
    for (int k = 0; k < count; ++k)
        width = std::max(width, grid.textColWidth(HeadingText(names[static_cast<std::size_t>(k)]), true));
    return width;
}

// Moves the grid's current cell to the heading, since the cell setters act on the current cell.
// formatValueTable puts it back to (1, 1) at its end.
void headingFormat(platform::FlexGrid& grid, int row, int col, platform::OleColor colour)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setCellFontBold(true);
    grid.setCellForeColor(colour);
}

// What the table takes from its window: the width of the letter "A" in the window's font, the width of its
// value columns from the grid's width when the fill was asked for, and the pictures of its headings.
struct ValueTableLook {
    double letterWidth;
    double columnWidth;
    QPixmap benefit;
    QPixmap cost;
    QPixmap alternative;
};

// Reads everything the fill needs from the window in one go, so that a fill put off can carry the
// result by value and need not go back to the window.
ValueTableLook lookOf(const TableWindow& window)
{
    return {letterWidth(window), DecisionColumnWidth(platform::controlWidth(*window.gridVTValues)),
            window.imgListLogo.image(BenefitValueLogo), window.imgListLogo.image(CostValueLogo),
            window.imgListLogo.image(AlternativeValueLogo)};
}

// Writes texts and pictures only, into a grid that formatValueTable has already sized for the same
// layout. A layout that TableSize rejects writes nothing and just makes cell (1, 1) current.
void writeValueTable(platform::FlexGrid& grid, const TableRecords& records, int layout,
                     const ValueTableLook& look)
{
    const int altNum = records.DecisionFileHeader.AltNum;
    const int attNum = records.DecisionFileHeader.AttNum;
    if (state::TableSize(layout, altNum, attNum)) {
        // Maps a displayed position to an attribute index. With order {2, 0, 1}, position 0 shows
        // attribute 2, position 1 attribute 0.
        const std::vector<int> order = state::TableAttributeOrder(layout, records.DocAttributes, attNum);
        const bool asRows = state::AttributesAsRows(layout);
        grid.setRow(1);
        grid.setCol(1);
        grid.setCellAlignment(platform::FlexGrid::AlignCenterCenter);
        grid.setText(asRows ? QStringLiteral("[ATTs\\ALTs]") : QStringLiteral("[ALTs\\ATTs]"));
        const auto heading = [&](state::TableCell cell, const QString& name, const QPixmap& picture) {
            grid.setRow(cell.row);
            grid.setCol(cell.col);
            grid.setText(HeadingText(name));
            grid.setCellPicture(picture);
        };
        for (int position = 0; position < static_cast<int>(order.size()); ++position) {
            const int j = order[static_cast<std::size_t>(position)];
            const bool benefit = common::IsBenefitAtt(records.DocAttributes.AttProperty[j]);
            // Position 0 gives place 2: row and column 1 hold the headings, and row and column 0
            // lie outside them.
            const int place = position + 1 + Offset;
            heading(asRows ? state::TableCell{place, Offset} : state::TableCell{Offset, place},
                    records.DocAttributes.AttName[j], benefit ? look.benefit : look.cost);
        }
        for (int a = 0; a < altNum; ++a) {
            const int place = a + 1 + Offset;
            heading(asRows ? state::TableCell{Offset, place} : state::TableCell{place, Offset},
                    records.DocAlternatives.AltName[a], look.alternative);
        }
        for (int position = 0; position < static_cast<int>(order.size()); ++position)
            for (int a = 0; a < altNum; ++a) {
                // The cell follows from the displayed position, but the value is looked up by the
                // attribute index from order. Using the position for both would put values under
                // the wrong headings in a grouped table. The dereference relies on TableSize
                // having accepted the layout above.
                const state::TableCell cell = *state::ScoreCell(layout, a, position);
                grid.setTextMatrix(cell.row + Offset, cell.col + Offset,
                                   ValueText(records.DocValues.AttVData(a, order[static_cast<std::size_t>(position)])));
            }
    }
    grid.setCol(1);
    grid.setRow(1);
}

// Takes the layout from the document's status, whereas writeValueTable gets it as an argument; the
// two must agree, or texts land in cells sized and coloured for another layout.
void formatValueTable(platform::FlexGrid& grid, const TableRecords& records, const ValueTableLook& look)
{
    const int layout = records.DocStatus.TableArrangement;
    const int altNum = records.DecisionFileHeader.AltNum;
    const int attNum = records.DecisionFileHeader.AttNum;
    grid.setFocusRect(platform::FlexGrid::FocusNone);
    const double altWidth = nameColumnWidth(grid, records.DocAlternatives.AltName, altNum, look.letterWidth);
    const double attWidth = nameColumnWidth(grid, records.DocAttributes.AttName, attNum, look.letterWidth);
    if (state::TableSize(layout, altNum, attNum)) {
        const bool asRows = state::AttributesAsRows(layout);
        const int columnItems = asRows ? altNum : attNum;
        const int rowItems = asRows ? attNum : altNum;
        // Shrinking to a single cell first keeps contents and formats of an earlier layout from
        // surviving into the new one.
        grid.setCols(1);
        grid.setRows(1);
        // Three alternatives across and five attributes down give 7 columns and 9 rows. The items
        // take columns 2 to 4 and rows 2 to 6, which leaves two spare columns and rows at the far
        // ends.
        grid.setCols(columnItems + 4);
        grid.setRows(rowItems + 4);
        // Index -1 addresses all columns or rows, so these calls must precede the individual
        // widths, which they would otherwise overwrite.
        grid.setColWidth(-1, look.columnWidth);
        grid.setRowHeight(-1, RowHeight);
        grid.setColWidth(1, asRows ? attWidth : altWidth);
        const platform::OleColor columnColour = asRows ? AlternativeColour : AttributeColour;
        const platform::OleColor rowColour = asRows ? AttributeColour : AlternativeColour;
        for (int k = 0; k < columnItems; ++k) {
            const int col = k + 1 + Offset;
            grid.setColWidth(col, asRows ? altWidth : attWidth);
            grid.setFixedAlignment(col, platform::FlexGrid::AlignLeftCenter);
            grid.setColAlignment(col, platform::FlexGrid::AlignLeftCenter);
            headingFormat(grid, Offset, col, columnColour);
        }
        for (int k = 0; k < rowItems; ++k)
            headingFormat(grid, k + 1 + Offset, Offset, rowColour);
        // With no items on one side the selection would run backwards from 2 to 1 and take the
        // formatting into the headings.
        if (rowItems > 0 && columnItems > 0) {
            // The value cells, right of and below the headings, all at once.
            grid.setRow(1 + Offset);
            grid.setCol(1 + Offset);
            // The far corner is set after the current cell, because setting Row or Col reduces the
            // selection to one cell. Five rows and three columns of values select rows 2 to 6 and
            // columns 2 to 4.
            grid.setRowSel(rowItems + Offset);
            grid.setColSel(columnItems + Offset);
            grid.setFillStyle(platform::FlexGrid::FillRepeat);
            grid.setCellFontBold(false);
            grid.setCellFontItalic(false);
            grid.setCellAlignment(platform::FlexGrid::AlignLeftCenter);
            // Back to single fill, so that the texts and pictures written later go to the current
            // cell alone and not to a whole selection.
            grid.setFillStyle(platform::FlexGrid::FillSingle);
        }
    }
    grid.setColWidth(0, FirstColumnWidth);
    grid.setCol(1);
    grid.setRow(1);
}

} // namespace

void FormatValueTable(TableWindow& window)
{
    // The records are passed by reference to the document's own groups, so nothing is copied for a
    // fill done at once.
    formatValueTable(*window.gridVTValues, TableRecordsOf(state::docSlot(window.slot()).records), lookOf(window));
}

void DisplayValueTable(TableWindow& window, int TableArrangement)
{
    state::docSlot(window.slot()).state.IsModified = true;
    RefreshValueTable(window, TableArrangement);
}

void RefreshValueTable(TableWindow& window, int TableArrangement)
{
    const int slot = window.slot();
    const TableRecords records = TableRecordsOf(state::docSlot(slot).records);
    // Comes before the writing, which depends on the attribute order. records refers into the
    // slot, so changes made there are seen by the fill below.
    PrepareGroups(slot, records, TableArrangement);
    writeValueTable(*window.gridVTValues, records, TableArrangement, lookOf(window));
}

void PutOffValueTable(TableWindow& window, int TableArrangement, const SharedRecords& records)
{
    // The groups are prepared in the slot now, at the request, not when the grid is finally
    // filled.
    PrepareGroups(window.slot(), TableRecordsOf(*records), TableArrangement);
    // The captured shared pointer keeps the copy of the records alive until the fill has run; the
    // references in opened point into that copy. The window itself is not captured, only its look.
    PutOff(*window.gridVTValues, [records, TableArrangement, look = lookOf(window)](platform::FlexGrid& grid) {
        const TableRecords opened = TableRecordsOf(*records);
        formatValueTable(grid, opened, look);
        writeValueTable(grid, opened, TableArrangement, look);
    });
}

void ShowValueTableTab(TableWindow& window)
{
    window.gridVTValues->setRow(1);
    window.gridVTValues->setCol(1);
    state::CurrentTableTab = ValueTab;
    window.tsTablePanels->setSelectedItem(ValueTab);
    // Comes after the tab selection, whose handling may bring another panel forward. Panels count
    // from 0, so tab 3 has panel 2.
    platform::zOrder(*window.tablePanel(2), 0);
    state::ArrangeToolbars(state::CurrentTableTab);
}

// Checks the scores first and leaves at the first failure, before any value is computed or the
// stage changes. Then it computes, lays out and fills, in that order, because each step uses the
// result of the one before.
void BuildValueTable(TableWindow& window)
{
    const int slot = window.slot();
    // Must come before the checks, which read the slot's records and not the grid.
    CollectDocumentData(slot, *window.gridDTScores);
    common::DecisionRecords& records = state::docSlot(slot).records;
    if (FirstMissingScore(records)) {
        refuse(QStringLiteral("You have to enter all data into the decision table before building a value table!"));
        return;
    }
    // Made before the check for indistinct attributes, which would otherwise compare a text that
    // is no number as 0.
    if (const std::optional<state::ScoreIndex> odd = FirstNonNumericScore(records)) {
        // Values computed from a text that is no number would rest on scores the user never meant.
        refuse(QStringLiteral("The score of %1 on %2 is not a number.")
                   .arg(platform::Trim(records.DocAlternatives.AltName[odd->alternative]),
                        platform::Trim(records.DocAttributes.AttName[odd->attribute])));
        const int layout = records.DocStatus.TableArrangement;
        const std::vector<int> order = state::TableAttributeOrder(layout, records.DocAttributes, records.DecisionFileHeader.AttNum);
        // The search turns the attribute index into its displayed position: with order {2, 0, 1},
        // attribute 0 stands at position 1. If the attribute is not in the order, the message
        // stands alone and the current cell does not move.
        if (const auto it = std::find(order.begin(), order.end(), odd->attribute); it != order.end()) {
            ShowDecisionTableTab(window);
            const state::TableCell cell = *state::ScoreCell(layout, odd->alternative, static_cast<int>(it - order.begin()));
            window.gridDTScores->setRow(cell.row);
            window.gridDTScores->setCol(cell.col);
            window.showCurrentCell();
        }
        return;
    }
    // The number found already counts from 1, so it goes into the message unchanged.
    if (const std::optional<int> att = FirstIndistinctAttribute(records)) {
        refuse(QStringLiteral("It is hard to discriminate the alternatives' performance scores with respect to the %1th "
                              "attribute.")
                   .arg(*att)
               + QChar(13) + QStringLiteral("You should adjust the performance scores!"));
        return;
    }
    const int layout = records.DocStatus.TableArrangement;
    // Up to this stage the values can be computed without asking; beyond it the user may have data
    // in the value table to lose.
    if (records.DocStatus.WorkflowStage <= state::Stage::TableEntered) {
        const platform::Hourglass busy;
        CalAllSingleAttValues(records);
        FormatValueTable(window);
        DisplayValueTable(window, layout);
        state::SetWorkflowStage(window, state::Stage::ValueTable);
        ShowValueTableTab(window);
    } else {
        platform::Beep();
        // The second button, No, is the default, so pressing Enter without reading keeps the
        // existing values.
        const bool rebuild =
            platform::MsgBox(QStringLiteral("You will clear all data in the Value Table if you choose YES button.")
                                 + QChar(13) + QStringLiteral(" Do you want to continue?"),
                             platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                             QStringLiteral("Orvex"))
            == platform::vbYes;
        // Created only after the answer, so the busy pointer does not show while the question
        // waits.
        const platform::Hourglass busy;
        if (rebuild) {
            CalAllSingleAttValues(records);
            FormatValueTable(window);
            DisplayValueTable(window, layout);
            ShowValueTableTab(window);
            state::SetWorkflowStage(window, state::Stage::ValueTable);
        } else {
            // Declining still leads to the value table, with its values and the stage left as they
            // were.
            ShowValueTableTab(window);
        }
    }
    // Reached after a build and after a declined rebuild alike, but not after a failed check.
    state::SetStatusText(QStringLiteral(" Ready."));
}

} // namespace tables
