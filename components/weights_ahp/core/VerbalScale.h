// The geometry of the two drawn panels that the mouse acts on: the verbal scale (a bar x 60 .. 90,
// y 0 .. 100 growing upwards, level L at height 12.5 L) and the scale-type table (one column per scale).
#pragma once

#include <optional>

namespace tolvane_ahp {

inline constexpr double BarLeft = 60;
inline constexpr double BarRight = 90;
inline constexpr double BarTop = 100;
inline constexpr double PointerLeft = 92; // the pointer's tip, two units right of the bar

// The height of level L on the verbal scale.
constexpr double levelHeight(int L) { return 100.0 / 8.0 * L; }

// The level a height on the bar stands for. A level line is drawn about a pixel thick: a height within
// `lineReach` of a line (one pixel in the panel's units) is that line's level. Between the lines the
// height snaps up to the next line (with a reach of 0: 12.5 is level 1, 12.6 level 2); -2 .. 2 is level 0.
int levelAtHeight(double y, double lineReach);

// The level a press or drag at (x, y) with these mouse buttons chooses: only the left button alone, only
// inside the bar (x 60 .. 90, y -2 .. 100, and the top line's reach above it); the height as above.
std::optional<int> pointerLevel(int buttons, double x, double y, double lineReach);

// The scale type whose column of the scale-type table holds x (131 .. 179, 181 .. 219, 221 .. 259,
// 261 .. 300); none in the gaps and outside.
std::optional<int> scaleTypeAt(double x);

} // namespace tolvane_ahp
