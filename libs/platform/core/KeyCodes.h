// Keyboard and mouse in the classic terms the forms are written in: virtual key codes (13 Enter,
// 37..40 arrows, 96..105 keypad digits), the Shift mask (1 Shift, 2 Ctrl, 4 Alt) and the mouse button
// mask (1 left, 2 right, 4 middle). Pure functions, so the mapping is tested without a window.
#pragma once

#include <QString>
#include <Qt>

namespace platform {

namespace vbKey {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                     Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                     Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96, Multiply = 106, Add = 107,
                     Subtract = 109, Decimal = 110, Divide = 111, F1 = 112;
}

// The virtual key code of a Qt key; `keypad` tells a keypad key from its main-block twin. 0 when the key
// has no classic code.
int keyCodeOf(int qtKey, bool keypad);

// The Shift argument of key and mouse events.
int shiftMaskOf(Qt::KeyboardModifiers modifiers);

// The Button argument of mouse events (one button for down and up, all held buttons for a move).
int buttonMaskOf(Qt::MouseButtons buttons);

// The KeyAscii of a typed key: the character's code, 0 when the key types nothing (or several characters).
int keyAsciiOf(const QString& text);

} // namespace platform
