/*
 * Offers the choice between a new and an existing decision document, or leaving the program. The
 * constructor builds the controls and connects them; OK and a double-click on either option both
 * lead to createNew or openExisting. These two and cmdExit_Click first drop the pointer held in
 * normalPointer_ and unload the dialog, then do their work through free functions and the
 * installed main frame rather than through the dialog.
 */
#include "frmWelcome.h"

#include "FileCommands.h"

#include <state/CenterFormOnScreen.h>
#include <state/DocumentFiles.h>
#include <state/MainFrame.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/ToolPictures.h>

#include <document/HierarchyServices.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/forms/MdiMainWindow.h>
#include <platform/ui/Dialogs.h>

namespace shell {

using namespace platform;

frmWelcome::frmWelcome()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Welcome to Orvex"));
    setClientSize(5760, 2700);

    Image1 = new ImageBox(this);
    Image1->setPicture(state::WelcomePicture(0));
    moveControl(*Image1, 240, 360, 720, 720);
    Image2 = new ImageBox(this);
    Image2->setPicture(state::WelcomePicture(1));
    moveControl(*Image2, 240, 1200, 720, 720);

    Frame1 = new Frame(QStringLiteral("Choose what you want to do"), this);
    moveControl(*Frame1, 1200, 240, 4320, 1680);
    optForNew = new OptionButton(QStringLiteral("&Create a new template"), Frame1);
    moveControl(*optForNew, 240, 480, 3840, 360);
    optForOld = new OptionButton(QStringLiteral("&Work on an existing template"), Frame1);
    moveControl(*optForOld, 240, 1080, 3840, 360);
    // Set before the Click signals are connected, so this initial choice doesn't run
    // optForNew_Click and leaves the status text alone.
    optForNew->setValue(true);

    CmdOK = new CommandButton(QStringLiteral("OK"), this);
    moveControl(*CmdOK, 2040, 2100, 1560, 420);
    CmdOK->setDefaultButton(true);
    cmdExit = new CommandButton(QStringLiteral("E&xit Orvex"), this);
    // The button ends at 3840 + 1680 = 5520, in line with the frame's 1200 + 4320, which leaves a
    // margin of 240 within the client width of 5760.
    moveControl(*cmdExit, 3840, 2100, 1680, 420);

    connect(optForNew, &OptionButton::Click, this, &frmWelcome::optForNew_Click);
    connect(optForOld, &OptionButton::Click, this, &frmWelcome::optForOld_Click);
    connect(&optForNew->events(), &ControlEvents::DblClick, this, &frmWelcome::optForNew_DblClick);
    connect(&optForOld->events(), &ControlEvents::DblClick, this, &frmWelcome::optForOld_DblClick);
    connect(CmdOK, &CommandButton::Click, this, &frmWelcome::CmdOK_Click);
    connect(cmdExit, &CommandButton::Click, this, &frmWelcome::cmdExit_Click);
}

frmWelcome::~frmWelcome() = default;

void frmWelcome::onLoad()
{
    state::CenterFormOnScreen(*this);
    // The normal pointer while the user chooses, within the hourglass of start-up.
    normalPointer_ = std::make_unique<Hourglass>(Qt::ArrowCursor);
    state::SetStatusText(QStringLiteral(" Ready."));
}

void frmWelcome::optForNew_Click() { state::SetStatusText(QStringLiteral(" Create a new templet for your new decision problem.")); }

void frmWelcome::optForOld_Click()
{
    state::SetStatusText(QStringLiteral(" Open an existing templet for your previous decision problem."));
}

void frmWelcome::CmdOK_Click()
{
    if (optForNew->value())
        createNew();
    else if (optForOld->value())
        openExisting(QStringLiteral(" Select an existing Orvex file."));
}

void frmWelcome::optForNew_DblClick()
{
    optForNew->setValue(true);
    createNew();
}

void frmWelcome::optForOld_DblClick()
{
    optForOld->setValue(true);
    openExisting(QStringLiteral(" Select an Orvex file."));
}

// The inner block ends the hourglass before the goal dialog opens, so that it spans only the
// creation of the document. Nothing after unload() touches a member of the form; a step added
// there should keep to that.
void frmWelcome::createNew()
{
    {
        Hourglass busy;
        normalPointer_.reset();
        unload();
        state::SetStatusText(QStringLiteral(" Creating a new file ..."));
        NewDecisionDocument();
    }
    document::ShowDecisionGoalDialog();
}

// The welcome dialog is unloaded before the file dialog opens, so cancelling there doesn't bring
// the user back to the choice.
void frmWelcome::openExisting(const QString& status)
{
    normalPointer_.reset();
    unload();
    state::SetStatusText(status);
    FileDialogRequest request;
    request.title = QStringLiteral("Open a template");
    request.filter = QString::fromLatin1(state::OrvexFilter);
    request.initialDir = state::MyDecisionsFolder();
    request.flags = cdlOFNHideReadOnly;
    const FileDialogResult chosen = ShowOpen(request);
    if (chosen.cancelled || chosen.fileName.isEmpty())
        return;
    // Only these two spellings of the extension: a mixed-case one opens nothing here.
    const QString ending = chosen.fileName.right(4);
    // The four characters include the dot: "plan.orx" gives ".orx" and is opened, while "planorx"
    // gives "norx" and is passed over without a message.
    if (ending == QLatin1String(".ORX") || ending == QLatin1String(".orx"))
        state::OpenDecisionFile(chosen.fileName);
}

void frmWelcome::cmdExit_Click()
{
    normalPointer_.reset();
    unload();
    // With no main frame installed, only this dialog goes away.
    if (state::MainFrame* main = state::InstalledMainFrame())
        main->workspace().close();
}

} // namespace shell
