// The Find dialog: the text to find, the case rule and the direction for FindText.
#pragma once

#include <platform/forms/Form.h>

#include <array>

namespace platform {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace platform

namespace shell {

class frmFind : public platform::Form {
    Q_OBJECT
public:
    frmFind();
    ~frmFind() override;

    platform::Label* Label1 = nullptr;
    platform::TextBox* Text1 = nullptr;
    platform::CheckBox* chkCase = nullptr;
    platform::Frame* Frame1 = nullptr;
    std::array<platform::OptionButton*, 2> optDirection{};
    platform::CommandButton* cmdFind = nullptr;
    platform::CommandButton* CmdCancel = nullptr;

    void Text1_Change();
    void chkCase_Click();
    void optDirection_Click(int Index);
    void cmdFind_Click();
    void CmdCancel_Click();

protected:
    void onLoad() override;  // Form_Load
    void onPaint() override; // Form_Paint
};

// The Find dialog while it is open, else null. Searching never opens it.
frmFind* OpenFindDialog();

// FindText, then the open Find dialog follows the outcome: moved out of the way of a hit, closed after a
// miss (keeping its text and case). The dialog's Find button and Find Next both search this way.
void SearchFromFindDialog();

} // namespace shell
