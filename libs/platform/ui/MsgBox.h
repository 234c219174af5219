// MsgBox and Beep with the classic constants, so that a message reads as the design writes it:
//     MsgBox(text, vbYesNo + vbQuestion + vbDefaultButton2, "Orvex")
// Both go through the current UiServices (UiServices.h), which tests replace with a scripted responder.
#pragma once

#include <QString>

#include <vector>

namespace platform {

// Plain int constants, not enums: the design adds constants of different groups (vbYesNo + vbQuestion).

// Buttons (the low bits of the style).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;

// Icon (0 for none).
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

// Which of the buttons, counted from the left, Enter presses.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// The button the user pressed.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows a message box; `style` is the sum of one buttons, one icon and one default-button constant.
// An empty title gives the application's title. Returns the result constant of the button pressed.
// A help file makes F1 on the box open it at `helpContext`, the box staying open.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString(),
           const QString& helpFile = QString(), int helpContext = 0);

// The system's warning sound.
void Beep();

// The title of message boxes that name none: the application's display name ("Orvex" in the program).
QString applicationTitle();

// The results of the buttons of a buttons constant, left to right ({vbYes, vbNo} for vbYesNo);
// an unknown constant gives OK alone, as the classic box did.
std::vector<int> buttonResults(int buttons);

// The result the default button gives (what Enter answers); the first button when the default names
// a button that is not there.
int defaultResult(int buttons, int defaultButton);

} // namespace platform
