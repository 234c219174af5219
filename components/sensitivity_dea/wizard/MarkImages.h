// The small pictures of the bars and sliders forms: the arrow marks under the bars, the sliders' two
// arrows, the row indicator and the scale marks, and the picture boxes that show them.
#pragma once

#include <QPixmap>

class QWidget;
namespace platform {
class PictureBox;
}

namespace snddea {

// A hidden picture box of the image's size showing it, in the parent.
platform::PictureBox* NewSmallPicture(QWidget* parent, const QPixmap& image);

// A 5-by-8-pixel arrow pointing up: black outline, white and grey body, a middle stripe light grey at
// rest and red while pressed.
QPixmap BarMarkImage(bool pressed);
// The slider's arrows, 5 by 6 pixels: pointing down (above the bar) or up (below it).
QPixmap SliderMarkImage(bool pointingDown);
// A 9-by-11-pixel arrow pointing right, beside the selected row.
QPixmap IndicatorImage();
// A 7-by-5-pixel red triangle pointing down, over a selected ratio's end on the scale.
QPixmap ScaleMarkImage();

} // namespace snddea
