// The two pictures of the sample-point markers (imgListMark): image 1 a marker at rest, image 2 the marker
// pressed last.
#pragma once

#include <platform/controls/Toolbar.h>

#include <QSize>

namespace curvana {

// Markers of `size` pixels: a round knob for the value chart (`knob`), else a pointer whose tip points up
// at the scale above it.
platform::ImageList markerImages(QSize size, bool knob);

} // namespace curvana
