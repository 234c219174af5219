/*
 * Builds a small dialog of fixed layout in code and shows it modally. ShowAboutDialog creates the
 * form, whose constructor places the controls; loading centres it and puts a hint in the status
 * bar, and the OK handler puts the ready text back before it unloads the form. Control positions
 * and sizes are in twips.
 */
#include "frmAbout.h"

#include <state/CenterFormOnScreen.h>
#include <state/StatusText.h>
#include <state/ToolPictures.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>

#include <QFont>
#include <QPointer>

namespace shell {

using namespace platform;

frmAbout::frmAbout()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("About Orvex"));
    setClientSize(5400, 3120);

    Image1 = new ImageBox(this);
    Image1->setPicture(state::WelcomePicture(0));
    moveControl(*Image1, 240, 240, 720, 720);

    Frame1 = new Frame(QString(), this);
    moveControl(*Frame1, 1200, 120, 3960, 2160);
    // The labels are children of the frame, so their positions count from its corner and not from
    // the form's.
    lblName = new Label(QStringLiteral("Orvex"), Frame1);
    QFont nameFont = lblName->font();
    nameFont.setPointSize(18);
    nameFont.setBold(true);
    lblName->setFont(nameFont);
    moveControl(*lblName, 240, 240, 3480, 540);
    lblPlatform = new Label(QStringLiteral("for Windows"), Frame1);
    moveControl(*lblPlatform, 240, 840, 3480, 285);
    lblVersion = new Label(QStringLiteral("(Version 1.00)"), Frame1);
    moveControl(*lblVersion, 240, 1200, 3480, 285);
    lblYear = new Label(QStringLiteral("2000"), Frame1);
    moveControl(*lblYear, 240, 1680, 3480, 285);

    Image2 = new ImageBox(this);
    Image2->setPicture(state::WelcomePicture(1));
    moveControl(*Image2, 240, 1200, 720, 720);

    CmdOK = new CommandButton(QStringLiteral("OK"), this);
    moveControl(*CmdOK, 2160, 2520, 1215, 420);
    // Enter presses the default button, so it takes the same path as a click on OK.
    CmdOK->setDefaultButton(true);
    connect(CmdOK, &CommandButton::Click, this, &frmAbout::CmdOK_Click);
}

frmAbout::~frmAbout() = default;

void frmAbout::onLoad()
{
    state::CenterFormOnScreen(*this);
    state::SetStatusText(QStringLiteral(" Show the information about the application."));
}

void frmAbout::CmdOK_Click()
{
    state::SetStatusText(QStringLiteral(" Ready."));
    unload();
}

void ShowAboutDialog()
{
    // The form deletes itself once unloaded.
    QPointer<frmAbout> about = new frmAbout;
    about->showModal();
    // The pointer has become null if the form was deleted during the modal call; without the test
    // this would touch freed memory.
    if (about)
        about->unload();
}

} // namespace shell
