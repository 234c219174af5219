/*
 * Draws two marks for the ordering steps, a box on the column and a marker in a row. Both set the
 * same pen first, since their coordinates are in twips.
 */
#include "OrderDrawing.h"

namespace common {

namespace {

// The scale mode, width and style stay set on the canvas afterwards; nothing restores them.
void twipsPen(platform::Canvas& canvas)
{
    canvas.setScaleMode(platform::ScaleMode::Twips);
    canvas.setDrawWidth(2);
    canvas.setDrawStyle(platform::DrawStyle::Solid);
}

} // namespace

void DrawCurrentPositionBox(platform::Canvas& column, double labelLeft, double labelTop, double labelWidth,
                            double rowWidth, double rowHeight)
{
    twipsPen(column);
    column.line({labelLeft - 10, labelTop - 10}, {labelLeft + labelWidth + rowWidth + 5, labelTop + rowHeight + 5},
                platform::RGB(0, 0, 255), platform::LineForm::Box);
}

void DrawInsertionMarker(platform::Canvas& row, int placed, double buttonHeight, double rowWidth)
{
    row.cls();
    twipsPen(row);
    // Two buttons of 300 put the line at 660 and its end strokes from 630 to 690.
    const double y = placed * buttonHeight + 60;
    const double x2 = rowWidth - 100;
    const platform::OleColor red = platform::RGB(255, 0, 0);
    row.line({100, y}, {x2, y}, red);
    row.line({100, y - 30}, {100, y + 30}, red);
    row.line({x2, y - 30}, {x2, y + 30}, red);
}

} // namespace common
