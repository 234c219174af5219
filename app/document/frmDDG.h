// The decision-goal dialog "Set Overall Objective (Decision Goal)": the title and the goal of the document
// shown in a document window. It starts from the window's labels, so what Enter put there is what it
// shows again; OK stores both texts in the document and raises the document to the stage of a defined
// decision.
#pragma once

#include <platform/forms/Form.h>

#include <QPointer>

#include <array>

namespace platform {
class CommandButton;
class Label;
class MultiLineTextBox;
} // namespace platform

namespace document {

class frmTemplate;

class frmDDG : public platform::Form {
    Q_OBJECT
public:
    explicit frmDDG(frmTemplate& window);

    platform::MultiLineTextBox* TextOfTitle = nullptr;        // at most 250 characters
    platform::MultiLineTextBox* TextOfDecisionGoal = nullptr; // at most 500 characters
    std::array<platform::Label*, 2> lblDDG{};
    platform::CommandButton* CmdOK = nullptr;
    platform::CommandButton* CmdCancel = nullptr;
    platform::CommandButton* CmdHelp = nullptr;

    void TextOfDecisionGoal_KeyPress(int& KeyAscii);
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdHelp_Click();

protected:
    void onLoad() override;  // Form_Load
    void onPaint() override; // Form_Paint

private:
    void UpdateGoalLabels();

    QPointer<frmTemplate> window_;
};

// Shows the decision-goal dialog modally for the document of `window`; returns when it has closed.
void ShowDecisionGoalDialog(frmTemplate& window);

} // namespace document
