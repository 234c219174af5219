// Keeps a numeric text box to one decimal point: called after each key, it takes back a second point
// just typed.
#pragma once

namespace platform {
class TextBox;
}

namespace common {

// When the text holds a "." and another "." after it, the character just before the caret (the point
// just typed) is removed; otherwise nothing changes.
void CheckPeriod(platform::TextBox& box);

} // namespace common
