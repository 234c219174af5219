/*
 * Turns a Qt mouse event into the classic bit masks and twip coordinates.
 */
#include "MouseCodes.h"

#include "Units.h"

namespace kontura {

// The caller passes the buttons because Qt's own buttons() leaves out the one just released. Left
// and middle together give 1 | 4 = 5.
MouseArgs mouseArgs(Qt::MouseButtons buttons, const QMouseEvent* event)
{
    MouseArgs args;
    if (buttons & Qt::LeftButton)
        args.button |= 1;
    if (buttons & Qt::RightButton)
        args.button |= 2;
    if (buttons & Qt::MiddleButton)
        args.button |= 4;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier)
        args.shift |= 1;
    if (modifiers & Qt::ControlModifier)
        args.shift |= 2;
    if (modifiers & Qt::AltModifier)
        args.shift |= 4;
    const QPointF pos = event->position();
    args.x = static_cast<float>(platform::pixelsToTwips(pos.x()));
    args.y = static_cast<float>(platform::pixelsToTwips(pos.y()));
    return args;
}

} // namespace kontura
