// The About dialog: the program's name, platform, version and year, opened modally from Help.
#pragma once

#include <platform/forms/Form.h>

namespace platform {
class CommandButton;
class Frame;
class ImageBox;
class Label;
} // namespace platform

namespace shell {

class frmAbout : public platform::Form {
    Q_OBJECT
public:
    frmAbout();
    ~frmAbout() override;

    platform::ImageBox* Image1 = nullptr;
    platform::ImageBox* Image2 = nullptr;
    platform::Frame* Frame1 = nullptr;
    platform::Label* lblName = nullptr;
    platform::Label* lblPlatform = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Label* lblYear = nullptr;
    platform::CommandButton* CmdOK = nullptr;

    void CmdOK_Click();

protected:
    void onLoad() override; // Form_Load
};

// Help > About of either window: the dialog, modal, until OK closes it.
void ShowAboutDialog();

} // namespace shell
