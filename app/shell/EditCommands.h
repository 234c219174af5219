// The Edit commands Cut, Copy, Copy Special, Paste and Delete. They work on the focused control of the
// active document window, by the kind of control that last took the focus there (EditTargetKind): the
// selection of a text (the edit box or the decision situation), or the selected block of one of the
// window's grids. Text travels through the system clipboard; a block travels as its cells' texts, trimmed,
// each row's cells joined by tabs and every row ended by a carriage return.
//
// A command that would change the decision table's scores is refused while they are protected, and asks
// first above stage 30; what it changes there is stored as the cells' scores at once, so that redrawing
// the table keeps it. When the focused control is not of the kind recorded, the command does nothing.
#pragma once

#include <document/DocumentCommands.h>

namespace platform {
class FlexGrid;
}

namespace shell {

// Copy modes, as the document windows' menus choose them.
using document::CopySpecialMode;
using document::PlainCopyMode;

// Kinds 0 and 5: the selected text to the clipboard (empty text with nothing selected). Kind 1:
// CopyGridSelection(mode). Any other kind: nothing.
void EditCopyProc(int mode);

// The active grid's block from the anchor (Row, Col) to (RowSel, ColSel), both counting upwards, so a block
// selected upwards gives no rows and one selected leftwards only the anchor column; or with Copy Special,
// once the decision table has had a mouse-down, the block framed by rows 0 and 1 and columns 0 and 1.
// The clipboard holds the text afterwards, empty text included; the selection is kept.
void CopyGridSelection(int mode);

// Kinds 0 and 5: the selected text to the clipboard and out of the text. Kind 1: the block to the
// clipboard, its cells emptied, the selection collapsed to the anchor and the focus on the grid. Kinds 0 to
// 5 then mark the document modified.
void EditCutProc();

// Kinds 0 and 5: the clipboard's text replaces the selection. Kind 1: the clipboard's text written into
// the selection from its top-left cell, tabs separating columns and line ends rows, nothing outside the
// selection; the focus on the grid. Kinds 0 to 5 then mark the document modified.
void EditPasteProc();

// Kinds 0 and 5: the selection removed, or with nothing selected the character after the caret (a
// paragraph end whole), marking the document in `slot` modified; nothing with the caret at the end. Kind
// 1: DeleteGridSelection.
void EditDeleteProc(int slot);

// Every cell of rows rowFrom..rowTo and columns colFrom..colTo emptied, rows outermost, both counting
// upwards; the current cell is left on the last cell visited.
void ClearGridBlock(platform::FlexGrid& grid, int colFrom, int colTo, int rowFrom, int rowTo);

// Once the decision table has had a mouse-down: the active grid's block emptied, the current cell back
// on the anchor and the focus on the grid; on the decision table the document is marked modified.
void DeleteGridSelection();

} // namespace shell
