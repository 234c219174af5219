// The pictures of the priority pages, drawn here rather than loaded: the chart toolbar's "HBarA"
// (horizontal bars) and "HBarB" (stacked horizontal bars) in the chart palette's colours, and the DEA
// page's returns-to-scale pictures.
#pragma once

#include <platform/controls/Toolbar.h>

namespace prilvane {

platform::ImageList PriorityChartPictures();

// The DEA page's returns-to-scale animation: pictures 1 and 2 show the frontier of constant returns (a
// ray from the origin), 3 and 4 that of variable returns (a rising chain), each pair a frontier without
// and with its enveloped region.
platform::ImageList ReturnsToScalePictures();

} // namespace prilvane
