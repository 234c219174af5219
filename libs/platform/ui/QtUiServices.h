// The program's UI services on Qt: the seam's one implementation outside the tests.
#pragma once

#include "UiServices.h"

namespace platform {

// The program's own services: Qt's message box, beep and dialogs.
class QtUiServices final : public UiServices {
public:
    int messageBox(const MessageBoxRequest& request) override;
    void beep() override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColor(const ColorDialogRequest& request) override;
    std::optional<QFont> chooseFont(const FontDialogRequest& request) override;
};

} // namespace platform
