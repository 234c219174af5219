/*
 * Checks, against literal values, that Qt keys, modifiers and buttons turn into virtual key codes
 * and bit masks, and text into a character code.
 */
#include <platform/core/KeyCodes.h>

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyCodes, QtKeysMapToVirtualKeyCodes)
{
    struct Case { int qtKey; bool keypad; int code; };
    // The keypad flag changes the result: Key_5 gives 53 without it and 101 with it. A key that
    // has no code here, such as Key_Eacute, gives 0.
    const Case cases[] = {
        {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13}, {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},     {Qt::Key_Right, false, 39}, {Qt::Key_Down, false, 40},
        {Qt::Key_5, false, 53},      {Qt::Key_5, true, 101},    {Qt::Key_0, true, 96},
        {Qt::Key_Period, true, 110}, {Qt::Key_A, false, 65},    {Qt::Key_F1, false, 112},
        {Qt::Key_Delete, false, 46}, {Qt::Key_Escape, false, 27}, {Qt::Key_Backspace, false, 8},
        {Qt::Key_Tab, false, 9},     {Qt::Key_Shift, false, 16}, {Qt::Key_Eacute, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeOf(c.qtKey, c.keypad), c.code) << "Qt key " << std::hex << c.qtKey;
}

TEST(KeyCodes, ShiftAndButtonMasks)
{
    EXPECT_EQ(shiftMaskOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    // The keypad modifier adds no bit, so Control alone makes the 2.
    EXPECT_EQ(shiftMaskOf(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(buttonMaskOf(Qt::LeftButton), 1);
    EXPECT_EQ(buttonMaskOf(Qt::RightButton | Qt::MiddleButton), 6);
    EXPECT_EQ(keyAsciiOf("a"), 97);
    EXPECT_EQ(keyAsciiOf("\r"), 13);
    EXPECT_EQ(keyAsciiOf(""), 0);
}
