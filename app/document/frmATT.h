// The attributes dialog "Defining Attributes": names, definitions and orientations (benefit "0", cost "1")
// of the attributes of the main window's current document. In list mode it edits a working copy of all
// attributes, walked with Enter and written back by OK; in single mode ("Defining the selected
// Criterion", DefineSelectedOnly) it edits the selected criterion, leaf or not, and writes it on OK.
#pragma once

#include <platform/forms/Form.h>

#include <decision/DecisionRecords.h>

#include <QPointer>

#include <array>

namespace platform {
class CommandButton;
class Frame;
class Label;
class ListBox;
class MultiLineTextBox;
class OptionButton;
class TextBox;
} // namespace platform

namespace document {

class frmTemplate;

class frmATT : public platform::Form {
    Q_OBJECT
public:
    // The dialog for `window`'s document, in the mode DefineSelectedOnly names now.
    explicit frmATT(frmTemplate& window);

    platform::TextBox* txtCIName = nullptr;               // at most 25 characters
    platform::MultiLineTextBox* txtCIDefinition = nullptr; // at most 200 characters
    std::array<platform::Label*, 3> lblATT{};
    platform::ListBox* lstAttributes = nullptr;
    platform::Frame* Frame1 = nullptr;
    platform::OptionButton* optCICost = nullptr;
    platform::OptionButton* optCIBenefit = nullptr;
    platform::Frame* Frame2 = nullptr;
    platform::OptionButton* optMinimizing = nullptr;
    platform::OptionButton* optMaximizing = nullptr;
    platform::CommandButton* cmdEnter = nullptr;
    platform::CommandButton* CmdOK = nullptr;
    platform::CommandButton* CmdCancel = nullptr;
    platform::CommandButton* CmdHelp = nullptr;

    bool selectedOnly() const { return selectedOnly_; }

    void lstAttributes_Click();
    void lstAttributes_GotFocus();
    void optCIBenefit_Click();
    void optCICost_Click();
    void optMaximizing_Click();
    void optMinimizing_Click();
    void cmdEnter_Click();
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdHelp_Click();

protected:
    void onLoad() override;   // Form_Load
    void onResize() override; // Form_Resize

private:
    void ShowAttProperty(int i);
    void SaveAttProperty(int i);
    void showAttribute(int i);
    void showName(const QString& name);
    QString typedName() const;
    bool isDuplicateName();
    void storeCurrent(int cur);
    void showOrientation(bool cost);

    QPointer<frmTemplate> window_;
    int slot_ = 0;
    bool selectedOnly_ = false;
    common::DocAttributes working_;
    QString rememberedName_;
    // The name as put into the name box by code: the box cuts a longer stored name, which stays whole
    // unless the user edits it.
    QString shownName_;
};

// Writes the names, definitions and orientations of the slot's attributes into their hierarchy nodes,
// and the names into the captions of their boxes in `window`; attributes whose node is not a box in use
// are passed over.
void CopyAttToCrit(int slot);
void SetCritCaptions(frmTemplate& window, int slot);

} // namespace document
