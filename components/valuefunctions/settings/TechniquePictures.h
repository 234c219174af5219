// The pictures of the technique step: one small sketch per elicitation technique, image k + 1 for the
// technique of code k, each showing what the user works with (a value curve and the points or lotteries
// the technique asks for).
#pragma once

#include <platform/controls/Toolbar.h>

namespace curvana {

platform::ImageList techniquePictures();

} // namespace curvana
