// The welcome dialog of start-up: a new decision, an existing decision file, or leaving the program.
#pragma once

#include <platform/forms/Form.h>
#include <platform/ui/Hourglass.h>

#include <memory>

namespace platform {
class CommandButton;
class Frame;
class ImageBox;
class OptionButton;
} // namespace platform

namespace shell {

class frmWelcome : public platform::Form {
    Q_OBJECT
public:
    frmWelcome();
    ~frmWelcome() override;

    platform::Frame* Frame1 = nullptr;
    platform::OptionButton* optForNew = nullptr;
    platform::OptionButton* optForOld = nullptr;
    platform::CommandButton* CmdOK = nullptr;
    platform::CommandButton* cmdExit = nullptr;
    platform::ImageBox* Image1 = nullptr;
    platform::ImageBox* Image2 = nullptr;

    void optForNew_Click();
    void optForOld_Click();
    void CmdOK_Click();
    void cmdExit_Click();
    void optForNew_DblClick();
    void optForOld_DblClick();

protected:
    void onLoad() override; // Form_Load

private:
    void createNew();
    void openExisting(const QString& status);

    std::unique_ptr<platform::Hourglass> normalPointer_;
};

} // namespace shell
