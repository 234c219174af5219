// The small pictures that mark an attribute's orientation in the weights wizards' ratio steps: a red
// smiling face for a benefit-oriented attribute, a blue frowning face for a cost-oriented one; framed in
// dark teal for the selected item of a target list, on magenta (benefit) or cyan (cost) ground for a
// reference.
#pragma once

#include <QPixmap>

#include <array>

namespace platform {
class ImageList;
}

namespace common {

enum class FaceGround { Plain, Framed, Reference };

// An 18 x 18 face.
QPixmap AttributeFace(bool benefit, FaceGround ground);

// The six pictures of a target list: "Smiling", "Smiling1" (selected), "Smiling2" (reference) and the
// same three of "Crying".
void AddAttributeFaces(platform::ImageList& images);

// The four marks beside a chart's axes: benefit, benefit reference, cost, cost reference.
std::array<QPixmap, 4> AttributeMarks();

} // namespace common
