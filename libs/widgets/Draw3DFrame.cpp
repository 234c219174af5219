/*
 * Draws the outer box first and then, for styles 1 and 2, four inner edges: light on the left and
 * top, shadow on the bottom and right. The canvas's line style and width are saved before and put
 * back at the end.
 */
#include "Draw3DFrame.h"

#include <platform/drawing/Canvas.h>
#include <platform/drawing/OleColor.h>

namespace common {

void Draw_3DFrame(platform::Canvas& pic, int style, float x1, float y1, float x2, float y2)
{
    using platform::CanvasPoint;
    const platform::DrawStyle oldStyle = pic.drawStyle();
    const int oldWidth = pic.drawWidth();
    pic.setDrawStyle(platform::DrawStyle::Solid);
    pic.setDrawWidth(1);

    pic.line(CanvasPoint{x1, y1}, CanvasPoint{x2, y2}, platform::RGB(0, 0, 0), platform::LineForm::Box);
    if (style == 1 || style == 2) {
        // The edges lie d inside the box: towards larger y on a downward scale, smaller y on an upward one.
        constexpr double d = 0.4;
        const double left = x1 + d;
        const double right = x2 - d;
        // For y1 = 0 and y2 = 10 style 1 gives top 0.4 and bottom 9.6; for y1 = 10 and y2 = 0
        // style 2 gives 9.6 and 0.4.
        const double top = style == 1 ? y1 + d : y1 - d;
        const double bottom = style == 1 ? y2 - d : y2 + d;
        const platform::OleColor light = platform::RGB(255, 255, 255);
        const platform::OleColor shadow = platform::vbApplicationWorkspace;
        pic.line(CanvasPoint{left, top}, CanvasPoint{left, bottom}, light);
        pic.line(CanvasPoint{left, top}, CanvasPoint{right, top}, light);
        // The shadow follows the light, so it wins wherever the strokes overlap.
        pic.line(CanvasPoint{left, bottom}, CanvasPoint{right, bottom}, shadow);
        pic.line(CanvasPoint{right, top}, CanvasPoint{right, bottom}, shadow);
    }

    pic.setDrawStyle(oldStyle);
    pic.setDrawWidth(oldWidth);
}

} // namespace common
