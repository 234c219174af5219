// The decision table: its layout from the document's scores, its tab, Set Table Layout, and the two
// commits of a typed score.
#include "TableServices.h"
#include "TableWindow.h"

#include "TableFills.h"
#include "TableLogos.h"
#include "TableRules.h"

#include "CellEditor.h"
#include "DecisionTableCells.h"
#include "ScoreGuard.h"

#include <state/DocSlots.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>
#include <state/ScoreCells.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace tables {

namespace {

constexpr double RowHeight = 300;
constexpr int KeyEnter = 13;
constexpr int KeyDown = 40;
// The tab's number on the strip, not the panel's: tab 2 goes with table panel 1.
constexpr std::int16_t TableTab = 2;


// Writes through the grid's current cell and leaves it on the heading, so whoever calls this must
// set the current cell again afterwards.
void heading(platform::FlexGrid& grid, int row, int col, const QString& name, const QPixmap& picture)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setText(HeadingText(name));
    grid.setCellPicture(picture);
}

// Puts the current cell's text back into both editors and hides the in-cell editor: what a refused
// commit leaves.
void restoreCellText(TableWindow& window)
{
    window.txtGridData->hide();
    window.showCurrentCell();
    window.txtGridData->setText(window.gridDTScores->text());
}

// Stores `text` as the score of the table's current cell, when it stands for one, after the one check of
// every change of scores; the cell shows `shown`. False when nothing was stored: a refused change, or a
// current cell that stands for no score (a table without score cells).
bool commitCurrentCell(TableWindow& window, const QString& text, const QString& shown)
{
    const int slot = window.slot();
    platform::FlexGrid& grid = *window.gridDTScores;
    // The cell is translated to an alternative and an attribute first, so a cell that stands for
    // no score ends here without the check below.
    const std::optional<state::ScoreIndex> score = ScoreAtTableCell(slot, grid, {grid.row(), grid.col()});
    if (!score)
        return false;
    if (!tables::MayChangeScores(window)) {
        restoreCellText(window);
        return false;
    }
    state::DocSlot& doc = state::docSlot(slot);
    // The record gets the number read from `text`, while the cell shows `shown` as it stands. The
    // record is indexed by the score's own alternative and attribute, not by row and column,
    // because the arrangement may order attributes differently.
    doc.records.DocScores.AltPScore(score->alternative, score->attribute) = platform::Variant(platform::Val(text));
    grid.setText(shown);
    doc.state.IsModified = true;
    return true;
}

// After a commit: the editor over the next cell, that cell shown, the grid focused.
void moveOn(TableWindow& window, platform::TextBox& editor, int KeyCode)
{
    // Moves the grid's current cell as well as the editor, so it has to come before
    // showCurrentCell, which then works on the new cell.
    tables::PlaceCellEditor(editor, *window.gridDTScores, KeyCode);
    window.showCurrentCell();
    window.gridDTScores->setFocus();
}

// What the table takes from its window: the width of its columns, from the grid's width when the fill was
// asked for, and the pictures of its headings.
struct DecisionTableLook {
    double columnWidth;
    QPixmap benefit;
    QPixmap cost;
    QPixmap alternative;
};

// Gathers by value all that the fill needs from the window, so that writeDecisionTable can also
// run later without touching the window.
DecisionTableLook lookOf(const TableWindow& window)
{
    return {DecisionColumnWidth(platform::controlWidth(*window.gridDTScores)), window.imgListLogo.image(BenefitLogo),
            window.imgListLogo.image(CostLogo), window.imgListLogo.image(AlternativeLogo)};
}

// Depends on its arguments alone, which lets DisplayDecisionTable run it at once and
// PutOffDecisionTable hand it over for later. The size is set first, then headings, the format of
// the score cells and the scores.
void writeDecisionTable(platform::FlexGrid& grid, const TableRecords& records, int TableArrangement,
                        const DecisionTableLook& look)
{
    grid.setCol(1);
    grid.setRow(1);
    const int altNum = records.DecisionFileHeader.AltNum;
    const int attNum = records.DecisionFileHeader.AttNum;
    // An arrangement without a size skips the whole fill: the grid keeps its contents and only its
    // current cell returns to (1, 1).
    if (const std::optional<state::TableCell> size = state::TableSize(TableArrangement, altNum, attNum)) {
        // Maps a position in the table to an attribute number. If order[0] is 3, the first
        // attribute heading and its scores come from attribute 3.
        const std::vector<int> order = state::TableAttributeOrder(TableArrangement, records.DocAttributes, attNum);
        const bool asRows = state::AttributesAsRows(TableArrangement);
        grid.setCols(size->col);
        grid.setRows(size->row);
        // Index -1 addresses every column at once, and every row in the next call, so this must
        // follow the setting of the size.
        grid.setColWidth(-1, look.columnWidth);
        grid.setRowHeight(-1, RowHeight);

        grid.setRow(0);
        grid.setCol(0);
        grid.setCellAlignment(platform::FlexGrid::AlignCenterCenter);
        grid.setText(asRows ? QStringLiteral("[ATTs\\ALTs]") : QStringLiteral("[ALTs\\ATTs]"));
        grid.setFixedAlignment(0, platform::FlexGrid::AlignLeftCenter);

        const auto attributeHeading = [&](int row, int col, int position) {
            const int j = order[static_cast<std::size_t>(position)];
            const bool benefit = common::IsBenefitAtt(records.DocAttributes.AttProperty[j]);
            heading(grid, row, col, records.DocAttributes.AttName[j], benefit ? look.benefit : look.cost);
        };
        const auto alternativeHeading = [&](int row, int col, int a) {
            heading(grid, row, col, records.DocAlternatives.AltName[a], look.alternative);
        };
        // Column 0 holds the row headings, so column c shows position c - 1; the rows below are
        // shifted the same way.
        for (int c = 1; c < size->col; ++c) {
            grid.setFixedAlignment(c, platform::FlexGrid::AlignLeftCenter);
            grid.setColAlignment(c, platform::FlexGrid::AlignLeftCenter);
            if (asRows)
                alternativeHeading(0, c, c - 1);
            else
                attributeHeading(0, c, c - 1);
        }
        for (int r = 1; r < size->row; ++r) {
            if (asRows)
                attributeHeading(r, 0, r - 1);
            else
                alternativeHeading(r, 0, r - 1);
        }
        // Without alternatives or attributes there is no block of score cells to select and
        // format.
        if (altNum > 0 && !order.empty()) {
            // The score cells fill the table right of and below the headings: formatted all at once.
            grid.setRow(1);
            grid.setCol(1);
            // The selection runs from (1, 1) to the last cell: in a table of 5 rows and 4 columns,
            // to (4, 3).
            grid.setRowSel(size->row - 1);
            grid.setColSel(size->col - 1);
            // Makes the cell formats below apply to the whole selection instead of the current
            // cell.
            grid.setFillStyle(platform::FlexGrid::FillRepeat);
            grid.setCellFontBold(false);
            grid.setCellFontItalic(false);
            grid.setCellAlignment(platform::FlexGrid::AlignRightCenter);
            // Set back to single, or a later text written to the current cell would spread over
            // the selected cells.
            grid.setFillStyle(platform::FlexGrid::FillSingle);
        }
        for (int position = 0; position < static_cast<int>(order.size()); ++position)
            for (int a = 0; a < altNum; ++a) {
                // Dereferenced without a test, which relies on ScoreCell having an answer for
                // every arrangement TableSize accepted above.
                const state::TableCell cell = *state::ScoreCell(TableArrangement, a, position);
                grid.setTextMatrix(cell.row, cell.col,
                                   ScoreText(records.DocScores.AltPScore(a, order[static_cast<std::size_t>(position)])));
            }
    }
    // The headings and the formatting moved the current cell; this puts it back on the first cell
    // below and right of the headings.
    grid.setRow(1);
    grid.setCol(1);
    grid.viewport()->update();
}


} // namespace

void DisplayDecisionTable(TableWindow& window, int TableArrangement)
{
    const int slot = window.slot();
    const TableRecords records = TableRecordsOf(state::docSlot(slot).records);
    // The groups are prepared before the table is written, in the same order as in
    // PutOffDecisionTable.
    PrepareGroups(slot, records, TableArrangement);
    writeDecisionTable(*window.gridDTScores, records, TableArrangement, lookOf(window));
    window.showCurrentCell();
}

void PutOffDecisionTable(TableWindow& window, int TableArrangement, const SharedRecords& records)
{
    PrepareGroups(window.slot(), TableRecordsOf(*records), TableArrangement);
    // The lambda holds its own copy of the records handle and the look taken now, so the later
    // fill reads neither the window nor its slot. The groups above are not put off.
    PutOff(*window.gridDTScores, [records, TableArrangement, look = lookOf(window)](platform::FlexGrid& grid) {
        writeDecisionTable(grid, TableRecordsOf(*records), TableArrangement, look);
    });
}

void ShowDecisionTableTab(TableWindow& window)
{
    // Set before the strip changes its selection, so code that reacts to the change already finds
    // the new tab here.
    state::CurrentTableTab = TableTab;
    window.tsTablePanels->setSelectedItem(TableTab);
    // Order 0 brings the panel to the front of those stacked with it.
    platform::zOrder(*window.tablePanel(1), 0);
    window.gridDTScores->setRow(1);
    window.gridDTScores->setCol(1);
    window.showCurrentCell();
    state::ArrangeToolbars(state::CurrentTableTab);
}

void EnterDecisionTable(TableWindow& window)
{
    const int slot = window.slot();
    const common::DecisionFileHeader& header = state::docSlot(slot).records.DecisionFileHeader;
    // Both counts are checked before anything changes, so a refusal leaves the stage, the table
    // and the modified mark as they were.
    if (header.AltNum < 2) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The number of alternatives to be evaluated in Tandril should be greater than "
                                        "or equal to 2!"),
                         platform::vbInformation, QStringLiteral("Orvex"));
        return;
    }
    if (header.AttNum < 2) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The number of criteria to be used in Tandril should be greater than or equal "
                                        "to 2!"),
                         platform::vbInformation, QStringLiteral("OVXES"));
        return;
    }
    const platform::Hourglass busy;
    // Each of the two stages sets the full list of menu items, so what remains during the layout
    // is the state of stage 10: commands that a later stage had turned on, such as
    // mnuPEvaluateAltOverallP, are off until the table stands.
    state::SetWorkflowStage(window, state::Stage::New);
    state::SetWorkflowStage(window, state::Stage::Defined);
    // Lives until the function returns, so it spans the fill and the change of tab but not the two
    // stage changes above.
    const state::BusyScope layingOut(state::Busy::OpeningDocument);
    state::DocSlot& doc = state::docSlot(slot);
    DisplayDecisionTable(window, doc.records.DocStatus.TableArrangement);
    doc.state.IsModified = true;
    // SetWorkflowStage stores the stage only after its updates; written here first, the record
    // already says 30 while they run.
    doc.records.DocStatus.WorkflowStage = state::Stage::TableEntered;
    state::SetWorkflowStage(window, state::Stage::TableEntered);
    ShowDecisionTableTab(window);
    state::SetStatusText(QStringLiteral(" Input the alternatives' performances with respect to each of the attributes."));
}

void CommitDecisionTableEdit(TableWindow& window, int& KeyAscii)
{
    // Other keys pass through unchanged, so typing in the editor goes on as usual.
    if (KeyAscii != KeyEnter)
        return;
    // Zeroed before the commit, so Enter is used up even when the score is refused.
    KeyAscii = 0;
    if (!commitCurrentCell(window, window.txtGridData->text(), window.txtEditBox->text()))
        return;
    moveOn(window, *window.txtGridData, KeyDown);
}

void CommitDecisionTableCell(TableWindow& window, platform::TextBox& Editor, int KeyCode)
{
    // When nothing was stored, the current cell stays where it is, so the user remains at the
    // score in question. CellEditorKey sends Enter here as the Down code, so KeyCode is a
    // direction in either case.
    if (!commitCurrentCell(window, Editor.text(), Editor.text()))
        return;
    moveOn(window, Editor, KeyCode);
}

} // namespace tables
