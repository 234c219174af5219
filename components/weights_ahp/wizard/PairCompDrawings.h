// The drawn parts of the AHP wizard window, written against Canvas so that they draw on the window's
// picture boxes and into a recording for tests alike: the verbal scale with its bar, and the table of
// the four scale types.
//
// Each procedure leaves the canvas's scale, fill colour, fill style and fore colour as it found them
// (after its own Scale call where it makes one); line width, line style and boldness stay as its last
// step set them.
#pragma once

#include <AhpScales.h>

#include <platform/drawing/Canvas.h>

namespace tolvane_ahp {

// The verbal scale: user scale (-10, 110) to (110, -10), so y grows upwards; the even levels' words and
// rules, the white bar x 60 .. 90, y 0 .. 100 with a dotted blue line at every level.
void DrawVerbalPanel(platform::Canvas& panel, const VerbalLevels& levels);

// The bar of the verbal scale filled yellow from the bottom up to the height of level L.
void DrawScaleBar(platform::Canvas& panel, int L);

// The scale-type table: user scale (-10, -10) to (310, 110), y growing downwards; headings, the wording
// of each row for the judgement subject, and every scale's labels from step 16 down to step 0.
void DrawScaleTypePanel(platform::Canvas& panel, int subject, const ScaleTables& tables, const VerbalLevels& levels);

// The table drawn anew with a light-yellow outline around the column of scale `type`.
void RefreshScaleTypes(platform::Canvas& panel, int type, int subject, const ScaleTables& tables,
                       const VerbalLevels& levels);

// The outline's left and right edge for a scale type.
struct ColumnOutline {
    double x1;
    double x2;
};
ColumnOutline scaleTypeOutline(int type);

} // namespace tolvane_ahp
