// The first page of the DEA weights wizard: direct or trade-off elicitation of the weight ratios,
// preselected from the judgement stored in the decision, with a description and an illustration of
// each, and whether the judgement pages check the entered intervals for consistency.
#pragma once

#include "TlvPage.h"

#include <QPixmap>

#include <array>

namespace platform {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class ListBox;
class PictureBox;
} // namespace platform

namespace tlvdea {

class frmTlvSelMethod : public TlvPage {
public:
    explicit frmTlvSelMethod(std::shared_ptr<TlvMainData> data);

    // The description of the method at that list position; a position other than 0 and 1 changes nothing.
    void DisplaySelMethodDescrip(std::int16_t Index);

    void lstMethods_Click();
    void cmdNext_Click();

    platform::Label* Label1;
    platform::ListBox* lstMethods;
    platform::Label* lblDescription;
    platform::PictureBox* picPicture;
    std::array<QPixmap, 2> imgPicture; // the illustrations of the two methods
    platform::CheckBox* chkIncnsistCtrl;
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;

protected:
    void onLoad() override;     // Form_Load
    void onActivate() override; // Form_Activate
};

} // namespace tlvdea
