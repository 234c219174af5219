// Centring a window on the screen.
#pragma once

namespace platform {
class Form;
}

namespace state {

// Moves the form to Left = (screen width - form width) / 2, Top = (screen height - form height) / 2.
void CenterFormOnScreen(platform::Form& frm);

} // namespace state
