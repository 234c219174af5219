// The light grey drop shadow that some dialogs paint behind a control.
#pragma once

class QWidget;

namespace platform {
class Form;
}

namespace state {

// Called from the form's Paint handler. Style 0 fills &HC0C0C0 from (Left + 3, Top + 3) over the
// control's size in pixels; Style 1 (a frame, whose caption takes the top) starts 6 pixels lower and ends
// on the same bottom row; any other Style draws nothing.
void Draw3DBorder(platform::Form& frm, const QWidget& ctl, int Style);

} // namespace state
