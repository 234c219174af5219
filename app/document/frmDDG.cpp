/*
 * Carries a document's title and goal between the window's labels, two edit boxes and the
 * document's record. Loading fills the boxes from the labels, and Enter in the goal box copies
 * them back to the labels only. OK trims the texts, stores them in the record of the window's
 * slot, refreshes the labels from there, marks the document modified and raises its workflow stage
 * if needed. The window is held through a QPointer and tested before use, because it can disappear
 * while the dialog is open.
 */
#include "frmDDG.h"

#include "DocumentWindowList.h"
#include "frmTemplate.h"
#include "HierarchyServices.h"

#include <state/DocumentState.h>

#include <state/CenterFormOnScreen.h>
#include <state/DocSlots.h>
#include <state/Draw3DBorder.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Strings.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>

namespace document {

namespace {

constexpr int HelpContext = 400500501;

} // namespace

// A dialog of the main window, so the activation returns there when it closes.
frmDDG::frmDDG(frmTemplate& window) : Form(window.window()), window_(&window)
{
    using namespace platform;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Set Overall Objective (Decision Goal)"));
    setClientSize(6360, 3720);

    lblDDG[0] = new Label(QStringLiteral("&Title:"), this);
    moveControl(*lblDDG[0], 240, 180, 2000, 255);
    TextOfTitle = new MultiLineTextBox(this);
    TextOfTitle->setObjectName(QStringLiteral("TextOfTitle"));
    TextOfTitle->setMaxLength(250);
    TextOfTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    moveControl(*TextOfTitle, 240, 450, 5820, 615);

    lblDDG[1] = new Label(QStringLiteral("Decision &Goal:"), this);
    moveControl(*lblDDG[1], 240, 1230, 2000, 255);
    TextOfDecisionGoal = new MultiLineTextBox(this);
    TextOfDecisionGoal->setObjectName(QStringLiteral("TextOfDecisionGoal"));
    TextOfDecisionGoal->setMaxLength(500);
    TextOfDecisionGoal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    moveControl(*TextOfDecisionGoal, 240, 1500, 5820, 1380);

    CmdOK = new CommandButton(QStringLiteral("OK"), this);
    CmdOK->setDefaultButton(true);
    moveControl(*CmdOK, 2160, 3120, 1215, 375);
    CmdCancel = new CommandButton(QStringLiteral("Cancel"), this);
    CmdCancel->setCancelButton(true);
    moveControl(*CmdCancel, 3510, 3120, 1215, 375);
    CmdHelp = new CommandButton(QStringLiteral("&Help"), this);
    moveControl(*CmdHelp, 4860, 3120, 1215, 375);
    // Each label stands directly before its box, because a label cannot take the focus and its
    // access key passes it to the next control in this order.
    SetTabOrder({lblDDG[0], TextOfTitle, lblDDG[1], TextOfDecisionGoal, CmdOK, CmdCancel, CmdHelp});

    connect(CmdOK, &CommandButton::Click, this, &frmDDG::CmdOK_Click);
    connect(CmdCancel, &CommandButton::Click, this, &frmDDG::CmdCancel_Click);
    connect(CmdHelp, &CommandButton::Click, this, &frmDDG::CmdHelp_Click);
    connect(&TextOfDecisionGoal->events(), &ControlEvents::KeyPress, this, &frmDDG::TextOfDecisionGoal_KeyPress);
}

// If the window is already gone, the boxes stay empty and only the status text is set.
void frmDDG::onLoad()
{
    state::CenterFormOnScreen(*this);
    if (window_) {
        TextOfDecisionGoal->setText(window_->lblObjective->caption());
        TextOfTitle->setText(window_->lblTitle->caption());
    }
    state::SetStatusText(QStringLiteral(" Establish or modify your decision problem."));
}

// The borders belong to the form's surface, not to the boxes, so they have to be drawn again at
// each repaint.
void frmDDG::onPaint()
{
    state::Draw3DBorder(*this, *TextOfDecisionGoal, 0);
    state::Draw3DBorder(*this, *TextOfTitle, 0);
}

// Enter shows the texts as typed in the window's labels; the line break still goes into the box.
void frmDDG::TextOfDecisionGoal_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        UpdateGoalLabels();
}

// Touches labels only: the record and the modified flag change in CmdOK_Click. The texts go over
// untrimmed here, whereas OK shows them trimmed.
void frmDDG::UpdateGoalLabels()
{
    if (!window_)
        return;
    window_->lblObjective->setCaption(TextOfDecisionGoal->text());
    window_->lblTitle->setCaption(TextOfTitle->text());
}

void frmDDG::CmdOK_Click()
{
    const platform::Hourglass busy;
    if (!window_) {
        unload();
        return;
    }
    frmTemplate& window = *window_;
    const int slot = window.slot();
    // A reference into the slot's stored records, so the assignments below change the document
    // itself.
    common::DecisionFileHeader& header = state::docSlot(slot).records.DecisionFileHeader;
    header.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    header.DecisionGoal = platform::Trim(TextOfDecisionGoal->text());
    header.DecisionTitle = platform::Trim(TextOfTitle->text());

    window.lblObjective->setCaption(header.DecisionGoal);
    // The counts come from the same header, so the whole information row agrees with the record
    // after OK.
    window.lblAlternativeNo->setCaption(QString::number(header.AltNum));
    window.lblAttributeNo->setCaption(QString::number(header.AttNum));
    window.lblTitle->setCaption(header.DecisionTitle);

    state::docSlot(slot).state.IsModified = true;
    // Unloading leads to the dialog's deletion, so the lines below use only the locals window and
    // slot, no members.
    unload();
    // The stage is only ever raised here: a document already at Defined or beyond keeps its stage
    // when its title or goal is edited.
    if (state::docSlot(slot).records.DocStatus.WorkflowStage < state::Stage::Defined)
        state::SetWorkflowStage(window, state::Stage::Defined);
    state::SetStatusText(QStringLiteral(" Specify criteria and alternatives."));
    state::BusyState = state::Busy::Idle;
}

// Copies nothing in either direction: the record keeps its texts and the labels keep what they
// last showed.
void frmDDG::CmdCancel_Click()
{
    unload();
    state::SetStatusText(QStringLiteral(" Ready."));
}

void frmDDG::CmdHelp_Click()
{
    platform::ShowHelp(state::HelpFilePath(), HelpContext);
}

void ShowDecisionGoalDialog(frmTemplate& window)
{
    // OK, Cancel and the close box unload the dialog, which then deletes itself.
    const QPointer<frmTemplate> owner = &window;
    // Allocated on the heap because the dialog deletes itself; the owner pointer above is checked
    // afterwards since the window may close during the modal loop.
    const QPointer<frmDDG> dialog = new frmDDG(window);
    dialog->showModal();
    // The keyboard goes back to the main window and its document, whatever the window system does.
    if (owner)
        owner->window()->activateWindow();
}

// Does nothing when no document window is active.
void ShowDecisionGoalDialog()
{
    if (frmTemplate* window = document::ActiveDocumentWindow())
        ShowDecisionGoalDialog(*window);
}

} // namespace document
