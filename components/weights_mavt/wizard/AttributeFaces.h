// The small pictures that mark an attribute's orientation on the ratio step: a red smiling face for a
// benefit-oriented attribute, a blue frowning face for a cost-oriented one; framed in dark teal for the
// selected item of the target list, on magenta (benefit) or cyan (cost) ground for the reference.
#pragma once

#include <QPixmap>

namespace tolvane {

enum class FaceGround { Plain, Framed, Reference };

// An 18 x 18 face.
QPixmap AttributeFace(bool benefit, FaceGround ground);

} // namespace tolvane
