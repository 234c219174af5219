// The alternatives dialog "Describing Alternatives": the names and descriptions of all alternatives of a
// document (list mode, DefineSelectedOnly False) or of the selected one alone (single mode, "Describing
// the selected Alternative"). List mode edits a working copy, walked entry by entry with Enter, and stores
// it only at OK, when every alternative has a name and a description and no two names agree.
#pragma once

#include <decision/DecisionRecords.h>
#include <platform/forms/Form.h>

#include <QPointer>

#include <array>

namespace platform {
class CommandButton;
class Label;
class ListBox;
class MultiLineTextBox;
class TextBox;
} // namespace platform

namespace document {

class frmTemplate;

class frmALT : public platform::Form {
    Q_OBJECT
public:
    explicit frmALT(frmTemplate& window);

    std::array<platform::Label*, 3> lblALT{};
    platform::TextBox* txtAIName = nullptr;                // at most 25 characters typed
    platform::MultiLineTextBox* txtAIDescription = nullptr; // at most 500 characters
    platform::ListBox* lstAIAlternatives = nullptr;
    platform::CommandButton* cmdEnter = nullptr;
    platform::CommandButton* CmdOK = nullptr;
    platform::CommandButton* CmdCancel = nullptr;
    platform::CommandButton* CmdHelp = nullptr;

    // The list mode's working copy of the document's names and descriptions.
    const common::DocAlternatives& workingCopy() const { return work_; }

    void lstAIAlternatives_Click();
    void lstAIAlternatives_GotFocus();
    void cmdEnter_Click();
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdHelp_Click();

protected:
    void onLoad() override; // Form_Load

private:
    void layOut(bool singleMode);
    void fillList(int count);
    void showEntry(int index);
    void setName(const QString& name);
    bool refuseDuplicate();
    void finishOK(int slot);

    QPointer<frmTemplate> window_;
    common::DocAlternatives work_;
    QString NameBeforeEdit;
};

// Shows the alternatives dialog modally for the document of `window`, in single mode when
// DefineSelectedOnly is set; returns when it has closed. Single mode opens only for a selection that
// names one of the document's alternatives.
void ShowAlternativesDialog(frmTemplate& window);

} // namespace document
