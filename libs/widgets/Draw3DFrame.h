// A thin black box with a one-line light and shadow edge inside it, so an area of a picture looks raised.
#pragma once

namespace platform {
class Canvas;
}

namespace common {

// (x1, y1) is the top-left and (x2, y2) the bottom-right corner in the picture's current scale. Style 1
// is for a scale whose y grows downward, style 2 for one whose y grows upward; any other style draws the
// black box only. The picture's line style and width are the same afterwards.
void Draw_3DFrame(platform::Canvas& pic, int style, float x1, float y1, float x2, float y2);

} // namespace common
