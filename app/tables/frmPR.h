// The print dialog "Print Report": the report's sections chosen in an order, the cover option, and OK
// printing the report of the document window that is current when it is pressed. One dialog at a time;
// OK and Cancel unload it, so each opening starts with an empty choice.
#pragma once

#include "ReportContents.h"

#include <platform/forms/Form.h>

namespace platform {
class CheckBox;
class CommandButton;
class Label;
class ListBox;
} // namespace platform

namespace tables {

class frmPR : public platform::Form {
    Q_OBJECT
public:
    explicit frmPR(QWidget* parent = nullptr);

    platform::Label* Label1 = nullptr;
    platform::ListBox* lstRange = nullptr;
    platform::Label* Label2 = nullptr;
    platform::ListBox* lstContent = nullptr;
    platform::CommandButton* cmdAdd = nullptr;
    platform::CommandButton* cmdAddAll = nullptr;
    platform::CommandButton* cmdRemove = nullptr;
    platform::CommandButton* cmdRemoveAll = nullptr;
    platform::Label* Label3 = nullptr;
    platform::CommandButton* cmdPROK = nullptr;
    platform::CommandButton* cmdPRCancel = nullptr;
    platform::CommandButton* cmdPRHelp = nullptr;
    platform::CheckBox* chkReportCover = nullptr;

    void cmdAdd_Click();
    void cmdAddAll_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdPROK_Click();
    void cmdPRCancel_Click();
    void cmdPRHelp_Click();

protected:
    void onLoad() override;  // Form_Load
    void onPaint() override; // Form_Paint

private:
    // lstContent rebuilt from the choice, the item at `selected` selected (none for -1).
    void showContents(int selected);
    void enableRemoving(bool on);

    ReportContents contents_;
};

// Opens the dialog: modeless from a document window's menu, modal from the main window's toolbar (which
// returns once it has closed). While it is open, either brings it forward unchanged.
void ShowPrintDialog(bool modal);

} // namespace tables
