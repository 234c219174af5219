// The one channel through which the main program reports what it is doing.
#pragma once

#include <QString>

namespace state {

// Puts the text into panel 1 of the main window's status bar, where it stands until the next one.
void SetStatusText(const QString& Msg);

// Panel 2 of the main window's status bar: the model of the active document.
void SetModelPanel(int model);

} // namespace state
