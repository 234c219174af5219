/*
 * Splits the classic style number into a MessageBoxRequest for the current UiServices, and maps
 * button constants to the results they can give.
 */
#include "MsgBox.h"

#include "UiServices.h"

#include <QGuiApplication>

namespace platform {

int MsgBox(const QString& text, int style, const QString& title, const QString& helpFile, int helpContext)
{
    MessageBoxRequest request;
    request.text = text;
    request.title = title.isEmpty() ? applicationTitle() : title;
    // Each mask cuts out one group: vbYesNo + vbQuestion + vbDefaultButton2 is 292, which gives 4,
    // 32 and 256.
    request.buttons = style & 0x0F;
    request.icon = style & 0x70;
    request.defaultButton = style & 0x300;
    request.helpFile = helpFile;
    request.helpContext = helpContext;
    return currentUi().messageBox(request);
}

void Beep()
{
    currentUi().beep();
}

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

std::vector<int> buttonResults(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultResult(int buttons, int defaultButton)
{
    const std::vector<int> results = buttonResults(buttons);
    // The default-button constants are multiples of 256, so the division gives a position counted
    // from 0: vbDefaultButton3 gives 2, which is past the end for vbYesNo, so the answer is vbYes.
    const auto index = static_cast<std::size_t>(defaultButton / vbDefaultButton2);
    return index < results.size() ? results[index] : results.front();
}

} // namespace platform
