// The classic mouse arguments: Button 1 left, 2 right, 4 middle (or'ed for a move with several held),
// Shift 1 shift, 2 ctrl, 4 alt, and X, Y in twips relative to the widget that received the event.
#pragma once

#include <QMouseEvent>

namespace kontura {

struct MouseArgs {
    qint16 button = 0;
    qint16 shift = 0;
    float x = 0;
    float y = 0;
};

MouseArgs mouseArgs(Qt::MouseButtons buttons, const QMouseEvent* event);

} // namespace kontura
