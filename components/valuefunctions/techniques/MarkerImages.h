// The two pictures of the sample-point markers (imgListMark): image 1 a marker at rest, image 2 the marker
// pressed last.
#pragma once

#include <platform/controls/Toolbar.h>

#include <QSize>

namespace curvana {

// A square knob for the value chart, a pointer whose tip points up at the scale above it, or an arrow
// pointing left whose tip is its middle row (with no look of its own when pressed).
enum class MarkerShape { Knob, Pointer, Arrow };

platform::ImageList markerImages(QSize size, MarkerShape shape);

} // namespace curvana
