// A text cut to the room it has on a canvas, as printed columns keep to their places.
#pragma once

#include <QString>

namespace platform {

class Canvas;

// The text as it fits in `room` (in the canvas's scale) in the current font: whole when it fits, else cut
// and ended with "..." (just "..." when not even one character fits).
QString FittedText(const Canvas& canvas, const QString& text, double room);

} // namespace platform
