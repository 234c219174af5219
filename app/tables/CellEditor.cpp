/*
 * Keeps a text box over the current cell of a grid and turns its keys into commits and moves.
 * CellEditorKey passes Enter and the arrows to CommitDecisionTableCell, which stores the score
 * and, if that succeeds, comes back through PlaceCellEditor to step the grid and prepare the
 * editor at the new cell. Cell places are worked out in twips but compared in whole pixels.
 */
#include "CellEditor.h"

#include "TableWindow.h"

#include "TableServices.h"

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>

namespace tables {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

struct CellPlace {
    double top, left, width, height;
};

// The editor stands inside the cell's grid lines, which the grid draws on the cell's last column and row of
// pixels: covering them would hide where the cell ends while the user types.
CellPlace cellPlace(const platform::FlexGrid& grid)
{
    const double line = platform::pixelsToTwips(1);
    return {grid.cellTop() + platform::controlTop(grid), grid.cellLeft() + platform::controlLeft(grid),
            grid.cellWidth() - line, grid.cellHeight() - line};
}

// Positions compared as the screen shows them: in whole pixels.
bool differs(double current, double wanted)
{
    // Twip values that round to the same pixel count as equal, so rounding alone does not cause
    // another move.
    return platform::twipsToPixelsRounded(current) != platform::twipsToPixelsRounded(wanted);
}

} // namespace

state::TableCell NextEditorCell(state::TableCell current, int rows, int cols, int fixedRows, int fixedCols, int KeyCode)
{
    state::TableCell next = current;
    switch (KeyCode) {
    case KeyDown:
        // With 5 rows, 1 of them fixed, row 3 leads to 4, and row 4 wraps to 1 because 4 + 1
        // equals the row count.
        next.row = current.row + 1 == rows ? fixedRows : current.row + 1;
        break;
    case KeyUp:
        // The first data row is the stop: with 1 fixed row, row 1 stays 1 and never enters the
        // headings.
        next.row = current.row > fixedRows ? current.row - 1 : current.row;
        break;
    case KeyLeft:
        next.col = current.col > fixedCols ? current.col - 1 : current.col;
        break;
    case KeyRight:
        next.col = current.col + 1 == cols ? fixedCols : current.col + 1;
        break;
    default:
        break;
    }
    return next;
}

std::optional<int> SecondDecimalPoint(const QString& text, int caret)
{
    const qsizetype first = text.indexOf(QLatin1Char('.'));
    if (first < 0 || text.indexOf(QLatin1Char('.'), first + 1) < 0 || caret <= 0)
        return std::nullopt;
    // Meant to run straight after a point is typed, since the character before the caret is taken
    // to be that point. Typing a point into "1.5" after the 1 gives "1..5" with the caret at 2, so
    // position 1 is returned.
    return caret - 1;
}

void PrepareCellEditor(platform::TextBox& Editor, const platform::FlexGrid& Grid)
{
    // Hidden first, so the user does not see it jump to the new cell or change its text on the
    // way.
    Editor.setVisible(false);
    const CellPlace place = cellPlace(Grid);
    platform::moveControl(Editor, place.left, place.top, place.width, place.height);
    Editor.setText(Grid.text());
}

void PlaceCellEditor(platform::TextBox& Editor, platform::FlexGrid& Grid, int KeyCode)
{
    const state::TableCell next = NextEditorCell({Grid.row(), Grid.col()}, Grid.rows(), Grid.cols(), Grid.fixedRows(),
                                          Grid.fixedCols(), KeyCode);
    Grid.setRow(next.row);
    Grid.setCol(next.col);
    // The selection's far corner is set to the same cell, so that just one cell is selected after
    // the move.
    Grid.setRowSel(next.row);
    Grid.setColSel(next.col);
    Grid.showCurrentCell();
    // Must follow showCurrentCell: scrolling changes the cell's place in the grid, and the
    // editor's position is read from there.
    PrepareCellEditor(Editor, Grid);
}

void CellEditorKey(TableWindow& window, platform::TextBox& Editor, int KeyCode)
{
    // The arrow codes 37 to 40 are contiguous, so one range test covers them; Enter borrows the
    // Down code to move on.
    if (KeyCode == KeyEnter)
        tables::CommitDecisionTableCell(window, Editor, KeyDown);
    else if (KeyCode >= KeyLeft && KeyCode <= KeyDown)
        tables::CommitDecisionTableCell(window, Editor, KeyCode);
}

void MoveCellEditor(platform::TextBox& Editor, const platform::FlexGrid& Grid)
{
    const CellPlace place = cellPlace(Grid);
    // The else chain corrects one property and stops, so an editor that is off in both top and
    // left needs two calls.
    if (differs(platform::controlTop(Editor), place.top))
        platform::setControlTop(Editor, place.top);
    else if (differs(platform::controlLeft(Editor), place.left))
        platform::setControlLeft(Editor, place.left);
    else if (differs(platform::controlWidth(Editor), place.width))
        platform::setControlWidth(Editor, place.width);
    else if (differs(platform::controlHeight(Editor), place.height))
        platform::setControlHeight(Editor, place.height);
}

void CellEditorDecimal(platform::TextBox& EditBox)
{
    const std::optional<int> point = SecondDecimalPoint(EditBox.text(), EditBox.selStart());
    if (!point)
        return;
    EditBox.setSelStart(*point);
    EditBox.setSelLength(1);
    EditBox.setSelText(QString());
}

} // namespace tables
