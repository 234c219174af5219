#include "EditCommands.h"

#include "DocumentWindows.h"
#include "TextTarget.h"

#include <state/DocSlots.h>
#include <state/ScoreCells.h>
#include <state/WorkflowStage.h>
#include <tables/DecisionTableCells.h>

#include <tables/ScoreGuard.h>
#include <document/frmTemplate.h>

#include <platform/core/Strings.h>
#include <platform/grid/FlexGrid.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <vector>

namespace shell {

namespace {

using state::EditTarget;
using state::PasteTarget;

// The document window's own focus: while another window (the Find dialog) is active the application's
// focus is there.
QWidget* activeControl()
{
    document::frmTemplate* window = ActiveDocumentWindow();
    return window ? window->focusWidget() : nullptr;
}

platform::FlexGrid* activeGrid() { return qobject_cast<platform::FlexGrid*>(activeControl()); }

bool isTextKind(EditTarget kind) { return kind == EditTarget::EditBox || kind == EditTarget::Situation; }

void putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// The anchor and the opposite corner as the commands read them before they walk the block.
struct GridBlock {
    int col = 0;
    int row = 0;
    int colSel = 0;
    int rowSel = 0;
};

GridBlock readBlock(const platform::FlexGrid& grid)
{
    return {grid.col(), grid.row(), grid.colSel(), grid.rowSel()};
}

void restoreBlock(platform::FlexGrid& grid, const GridBlock& block)
{
    grid.setCol(block.col);
    grid.setRow(block.row);
    grid.setColSel(block.colSel);
    grid.setRowSel(block.rowSel);
}

QString cellText(const platform::FlexGrid& grid, int row, int col)
{
    return platform::Trim(grid.textMatrix(row, col));
}

QString plainBlockText(const platform::FlexGrid& grid, const GridBlock& block)
{
    QString result;
    for (int r = block.row; r <= block.rowSel; ++r) {
        QString line = cellText(grid, r, block.col);
        for (int c = block.col + 1; c <= block.colSel; ++c)
            line += QLatin1Char('\t') + cellText(grid, r, c);
        result += line + QLatin1Char('\r');
    }
    return result;
}

// Rows 0 and 1 with every cell followed by a tab, then the selected rows; each line holds columns 0 and
// 1 and the selected columns.
QString specialBlockText(const platform::FlexGrid& grid, const GridBlock& block)
{
    const auto columns = [&] {
        std::vector<int> cols{0, 1};
        for (int c = block.col; c <= block.colSel; ++c)
            cols.push_back(c);
        return cols;
    }();
    QString result;
    for (int r = 0; r <= 1; ++r) {
        for (int c : columns)
            result += cellText(grid, r, c) + QLatin1Char('\t');
        result += QLatin1Char('\r');
    }
    for (int r = block.row; r <= block.rowSel; ++r) {
        QStringList cells;
        for (int c : columns)
            cells << cellText(grid, r, c);
        result += cells.join(QLatin1Char('\t')) + QLatin1Char('\r');
    }
    return result;
}

// Runs `edit` on the grid and, when the grid is the decision table of `window`, stores the cells of the
// selection whose text it changed as their scores. Every edit of a block stays inside the selection.
void editGrid(document::frmTemplate& window, platform::FlexGrid& grid, const std::function<void()>& edit)
{
    const int top = std::min(grid.row(), grid.rowSel()), bottom = std::max(grid.row(), grid.rowSel());
    const int left = std::min(grid.col(), grid.colSel()), right = std::max(grid.col(), grid.colSel());
    QStringList before;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            before << grid.textMatrix(r, c);
    edit();
    if (&grid != window.gridDTScores)
        return;
    std::vector<state::TableCell> changed;
    int k = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c, ++k)
            if (grid.textMatrix(r, c) != before[k])
                changed.push_back({r, c});
    tables::StoreScoreCells(window.slot(), grid, changed);
}

// The decision table's scores may change: not protected, and at a stage above 30 the user agreed to
// rebuild. Other grids always may.
bool mayEdit(document::frmTemplate& window, const platform::FlexGrid& grid)
{
    return &grid != window.gridDTScores || tables::MayChangeScores(window);
}

// The end of every edit of a block: the focus on the grid and, on the decision table, its current cell's
// new text in the edit line and the cell in view, so that Enter there cannot write the old text back.
void focusEditedGrid(document::frmTemplate& window, platform::FlexGrid& grid)
{
    if (&grid == window.gridDTScores)
        window.showCurrentCell();
    grid.setFocus();
}

void markModified()
{
    if (document::frmTemplate* window = ActiveDocumentWindow())
        state::docSlot(window->slot()).state.IsModified = true;
}

} // namespace

void EditCopyProc(int mode)
{
    if (isTextKind(state::EditTargetKind)) {
        if (TextTarget target(activeControl()); target.isValid())
            putOnClipboard(target.selText());
    } else if (state::EditTargetKind == EditTarget::Grid) {
        CopyGridSelection(mode);
    }
}

void CopyGridSelection(int mode)
{
    platform::FlexGrid* grid = activeGrid();
    if (!grid)
        return;
    const GridBlock block = readBlock(*grid);
    QString result;
    if (mode != CopySpecialMode)
        result = plainBlockText(*grid, block);
    else if (state::PasteTargetKind == PasteTarget::DecisionTableClicked)
        result = specialBlockText(*grid, block);
    putOnClipboard(result);
    restoreBlock(*grid, block);
}

void EditCutProc()
{
    const EditTarget kind = state::EditTargetKind;
    if (isTextKind(kind)) {
        TextTarget target(activeControl());
        if (!target.isValid())
            return;
        putOnClipboard(target.selText());
        target.setSelText(QString());
    } else if (kind == EditTarget::Grid) {
        document::frmTemplate* window = ActiveDocumentWindow();
        platform::FlexGrid* grid = activeGrid();
        if (!grid || !mayEdit(*window, *grid))
            return;
        const GridBlock block = readBlock(*grid);
        putOnClipboard(plainBlockText(*grid, block));
        editGrid(*window, *grid, [&] { ClearGridBlock(*grid, block.col, block.colSel, block.row, block.rowSel); });
        grid->setCol(block.col);
        grid->setRow(block.row);
        focusEditedGrid(*window, *grid);
    } else if (kind < EditTarget::EditBox || kind > EditTarget::Situation) {
        return;
    }
    markModified();
}

void EditPasteProc()
{
    const EditTarget kind = state::EditTargetKind;
    const QString text = QGuiApplication::clipboard()->text();
    if (isTextKind(kind)) {
        TextTarget target(activeControl());
        if (!target.isValid())
            return;
        target.setSelText(text);
    } else if (kind == EditTarget::Grid) {
        document::frmTemplate* window = ActiveDocumentWindow();
        platform::FlexGrid* grid = activeGrid();
        if (!grid || !mayEdit(*window, *grid))
            return;
        editGrid(*window, *grid, [&] { grid->setClip(text); });
        focusEditedGrid(*window, *grid);
    } else if (kind < EditTarget::EditBox || kind > EditTarget::Situation) {
        return;
    }
    markModified();
}

void EditDeleteProc(int slot)
{
    if (isTextKind(state::EditTargetKind)) {
        TextTarget target(activeControl());
        if (!target.isValid())
            return;
        const QString text = target.text();
        const int start = target.selStart();
        if (start == text.size())
            return;
        if (target.selLength() == 0)
            target.select(start, text.at(start) == QLatin1Char('\r') ? 2 : 1);
        target.setSelText(QString());
        state::docSlot(slot).state.IsModified = true;
    } else if (state::EditTargetKind == EditTarget::Grid) {
        DeleteGridSelection();
    }
}

void ClearGridBlock(platform::FlexGrid& grid, int colFrom, int colTo, int rowFrom, int rowTo)
{
    for (int r = rowFrom; r <= rowTo; ++r)
        for (int c = colFrom; c <= colTo; ++c) {
            grid.setCol(c);
            grid.setRow(r);
            grid.setText(QString());
        }
}

void DeleteGridSelection()
{
    if (state::PasteTargetKind != PasteTarget::DecisionTableClicked)
        return;
    document::frmTemplate* window = ActiveDocumentWindow();
    platform::FlexGrid* grid = activeGrid();
    if (!grid || !mayEdit(*window, *grid))
        return;
    const GridBlock block = readBlock(*grid);
    editGrid(*window, *grid, [&] { ClearGridBlock(*grid, block.col, block.colSel, block.row, block.rowSel); });
    grid->setCol(block.col);
    grid->setRow(block.row);
    focusEditedGrid(*window, *grid);
    if (grid == window->gridDTScores)
        state::docSlot(window->slot()).state.IsModified = true;
}

} // namespace shell
