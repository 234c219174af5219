// The first page of the MAVT weights wizard: the choice between the direct method and the trade-off
// method, preselected from the judgement stored in the decision, with a short description of each.
#pragma once

#include "TlvPage.h"

#include <array>

namespace platform {
class CommandButton;
class Frame;
class Label;
class ListBox;
class PictureBox;
} // namespace platform

namespace tolvane {

class frmTlvSelMethod : public TlvPage {
    Q_OBJECT
public:
    explicit frmTlvSelMethod(std::shared_ptr<TlvMainData> data);

    // Puts the name and description of the method at that list position into the two labels; a position
    // outside 0 to 1 changes nothing.
    void DisplaySelMethodDescrip(std::int16_t index);

    void cmdNext_Click();

    std::array<platform::Label*, 2> Label1{};
    platform::ListBox* lstMethods;
    platform::PictureBox* picDescription;
    platform::Label* lblSelectedMethodName;
    platform::Label* lblDescription;
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;

protected:
    void onLoad() override; // Form_Load
    void onActivate() override; // Form_Activate
};

} // namespace tolvane
