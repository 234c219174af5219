/*
 * Translates Qt's key, modifier and button values into the numeric codes of the classic event
 * arguments. The functions are independent of each other and keep no state.
 */
#include "KeyCodes.h"

namespace platform {

// Ranges with consecutive codes are mapped by offset, the rest by the switch. Keypad 5 gives 96 +
// 5 = 101, and F5 gives 112 + 4 = 116.
int keyCodeOf(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? vbKey::Numpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt's letter keys carry the upper-case ASCII code, as the virtual keys do
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKey::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKey::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as its own key; here both give 9, and the Shift mask tells them apart.
    case Qt::Key_Backtab: return vbKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKey::Return;
    case Qt::Key_Shift: return vbKey::Shift;
    case Qt::Key_Control: return vbKey::Control;
    case Qt::Key_Alt: return vbKey::Menu;
    case Qt::Key_Escape: return vbKey::Escape;
    case Qt::Key_Space: return vbKey::Space;
    case Qt::Key_PageUp: return vbKey::PageUp;
    case Qt::Key_PageDown: return vbKey::PageDown;
    case Qt::Key_End: return vbKey::End;
    case Qt::Key_Home: return vbKey::Home;
    case Qt::Key_Left: return vbKey::Left;
    case Qt::Key_Up: return vbKey::Up;
    case Qt::Key_Right: return vbKey::Right;
    case Qt::Key_Down: return vbKey::Down;
    case Qt::Key_Insert: return vbKey::Insert;
    case Qt::Key_Delete: return vbKey::Delete;
    // From here on the keypad flag picks the code. The main-block asterisk has none, and keypad
    // period and comma share Decimal.
    case Qt::Key_Asterisk: return keypad ? vbKey::Multiply : 0;
    case Qt::Key_Plus: return keypad ? vbKey::Add : 187;
    case Qt::Key_Minus: return keypad ? vbKey::Subtract : 189;
    case Qt::Key_Period: return keypad ? vbKey::Decimal : 190;
    case Qt::Key_Comma: return keypad ? vbKey::Decimal : 188;
    case Qt::Key_Slash: return keypad ? vbKey::Divide : 191;
    default: return 0;
    }
}

// The bits add up, so Ctrl with Alt gives 6; other modifiers are ignored.
int shiftMaskOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int buttonMaskOf(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0)
        | (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// Returns a UTF-16 unit, so the result can exceed 255: "€" gives 8364. A character stored as a
// surrogate pair has size 2 and gives 0.
int keyAsciiOf(const QString& text)
{
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

} // namespace platform
