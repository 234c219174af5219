// The marks a column of rank rows carries, in twips: the box around the current position (on the column)
// and the red insertion marker inside a row where a dragged attribute would land. The weights wizards'
// ordering steps draw them alike.
#pragma once

#include <platform/drawing/Canvas.h>

namespace common {

// A blue box of width 2 around a position's number label and its row: from 10 twips above and left of
// the label to 5 twips beyond the row's right edge and the row's height below the label's top.
void DrawCurrentPositionBox(platform::Canvas& column, double labelLeft, double labelTop, double labelWidth,
                            double rowWidth, double rowHeight);

// A red line 60 twips below the `placed` buttons of a row, from 100 twips in to 100 twips before the
// row's right edge, with upright strokes of 60 twips at both ends; the row's drawing is cleared first.
void DrawInsertionMarker(platform::Canvas& row, int placed, double buttonHeight, double rowWidth);

} // namespace common
