// The pictures of the bars and sliders forms, drawn on any canvas: one group's frame, ratio scale and
// bars, and the strokes that redraw a bar after a move. The marks are widgets of the forms, placed by
// them from the rectangles these drawings return.
#pragma once

#include <RatioBars.h>
#include <SliderScale.h>

#include <vector>

namespace platform {
class Canvas;
}

namespace snddea {

// The bar pictures' scale: x from -6 to 102, y from -9 to 101.
inline constexpr double BarsScaleWidth = 108;
// The slider panels' scale: x from -6 to 112, y from -6 to 101.
inline constexpr double SlidersScaleWidth = 118;

// One group of the bars form: header with the ticks (at most one per pixel column; group 1's right of the
// reference shorter), "¤" over the reference, the reference line, the rows and every ratio's bar; returns
// the bars, by position.
std::vector<BarRect> DrawRatioBarsOn(platform::Canvas& pic, const mdMain& d, int group, const RatioScale& scale);
// A bar of the bars form after the marks of its rank moved: the drawn bar in the colour of the dragged
// bar's side, the current interval inside it in light yellow, the outline.
void RedrawRatioBar(platform::Canvas& pic, const BarRect& drawn, const BarRect& current, RatioSide side);

// One group's slider panel: frame, scale with the centre's "¤" and dash-dot line, the rows and bars with
// the red position mark at the centre; returns the bars, by position. The weights are not printed.
std::vector<BarRect> DrawSliderPanelOn(platform::Canvas& pic, const mdMain& d, int group, const SliderScale& scale);
// The right strip cleared and every position's slider weight printed beside its bar, in blue "0.00".
void PrintSliderWeights(platform::Canvas& pic, const mdMain& d, int group, const std::vector<BarRect>& bars);
// A slider bar refilled in the colour of the dragged bar's side, its red position mark at X, outlined.
void RedrawSliderBar(platform::Canvas& pic, const BarRect& bar, float X, RatioSide side);

} // namespace snddea
