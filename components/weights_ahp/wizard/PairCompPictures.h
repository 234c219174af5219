// The pictures of the comparison page, drawn pixel by pixel: the element buttons' raised squares
// (16 x 16) and the grid's arrows that point from the current pair's cell to its row and column headings.
#pragma once

#include <platform/controls/Toolbar.h>

namespace tolvane_ahp {

// imgListElem: 1 "A" the plain square (diagonal), 2 "B" with a cyan centre (above the diagonal), 3 "C"
// with a blue centre (below it), 4 "D" and 5 "E" the same two with a red dot (the current pair).
platform::ImageList elemButtonPictures();

// imgListArrows: 1 a left arrow (15 x 11), 2 an up arrow (13 x 13), 3 plain white (11 x 13).
platform::ImageList arrowPictures();

inline constexpr int DiagonalPicture = 1;
inline constexpr int UpperPicture = 2;
inline constexpr int LowerPicture = 3;
inline constexpr int UpperCurrentPicture = 4;
inline constexpr int LowerCurrentPicture = 5;
inline constexpr int LeftArrow = 1;
inline constexpr int UpArrow = 2;
inline constexpr int NoArrow = 3;

} // namespace tolvane_ahp
