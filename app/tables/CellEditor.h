// A borderless text box standing in for the current cell of a grid: placed over the cell with its text,
// realigned with it, moved on by the arrow keys, handing Enter and the arrows to the decision table's
// commit, and keeping at most one decimal point in a number being typed. Editor and grid lie in the same
// container, so the cell's place there is the grid's position plus the cell's.
#pragma once

#include <state/ScoreCells.h>

#include <QString>

#include <optional>

namespace platform {
class FlexGrid;
class TextBox;
} // namespace platform

namespace tables {

class TableWindow;

// Where one step in the direction of an arrow key (37 left, 38 up, 39 right, 40 down) leads from
// `current` in a grid of rows x cols with the given fixed rows and columns: down and right wrap to the
// first data row or column, up and left stop there. Any other key stays.
state::TableCell NextEditorCell(state::TableCell current, int rows, int cols, int fixedRows, int fixedCols, int KeyCode);

// The 0-based position of a second "." to remove from a text whose caret stands at `caret`: the character
// just before the caret, when the text holds two points; nullopt when there is nothing to remove.
std::optional<int> SecondDecimalPoint(const QString& text, int caret);

// The hidden editor laid over the current cell, with the cell's text.
void PrepareCellEditor(platform::TextBox& Editor, const platform::FlexGrid& Grid);

// The current cell (and the selection) moved one step by the arrow key and scrolled into view, then the
// editor prepared there.
void PlaceCellEditor(platform::TextBox& Editor, platform::FlexGrid& Grid, int KeyCode);

// A key released in the editor of the window's decision table: Enter commits and moves down, an arrow
// commits and moves its way; digits, the keypad's digits and its decimal key, like every other key,
// do nothing.
void CellEditorKey(TableWindow& window, platform::TextBox& Editor, int KeyCode);

// The first of the editor's top, left, width and height that differs from the current cell's corrected;
// one property per call.
void MoveCellEditor(platform::TextBox& Editor, const platform::FlexGrid& Grid);

// A second decimal point just typed is removed again.
void CellEditorDecimal(platform::TextBox& EditBox);

} // namespace tables
