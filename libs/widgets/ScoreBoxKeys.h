// The key filter of the score boxes of a trade-off chart: only digits and one decimal point can be typed,
// and nothing can be pasted, so a box never holds a sign or an exponent. Enter is left to the page, which
// applies the boxes its own way.
#pragma once

namespace platform {
class TextBox;
}

namespace common {

// KeyDown: Shift+Insert and Ctrl+V are swallowed (keyCode 0), whatever character the key carries.
void FilterScoreKeyDown(int& keyCode, int shift);

// KeyPress: Ctrl+V (22) is swallowed; a printable key first has a second point taken back (CheckPeriod)
// and is then swallowed unless it is a digit or "."; keys below 32 (Backspace, Enter) pass unchanged.
// Returns true for Enter (13), which the caller handles and swallows.
bool FilterScoreKeyPress(platform::TextBox& box, int& keyAscii);

} // namespace common
