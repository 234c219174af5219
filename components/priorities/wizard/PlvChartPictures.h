// The pictures of the priority pages' chart toolbar: "HBarA" (horizontal bars) and "HBarB" (stacked
// horizontal bars), drawn here rather than loaded, in the chart palette's colours.
#pragma once

#include <platform/controls/Toolbar.h>

namespace prilvane {

platform::ImageList PriorityChartPictures();

} // namespace prilvane
