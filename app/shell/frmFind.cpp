/*
 * Collects what a text search needs and runs it. The handlers copy the controls into the shared
 * SearchText, SearchMatchCase and SearchDirection, and the Find button goes on to
 * SearchFromFindDialog, which calls FindText and moves or closes the dialog by the outcome. That
 * function looks the dialog up itself, so it also serves a search made with no dialog open.
 */
#include "frmFind.h"

#include "FindText.h"

#include <state/Draw3DBorder.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>

#include <QApplication>
#include <QPointer>

namespace shell {

using namespace platform;

frmFind::frmFind()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Find"));
    setClientSize(5190, 1635);

    Label1 = new Label(QStringLiteral("Fi&nd What:"), this);
    moveControl(*Label1, 120, 240, 975, 255);
    Text1 = new TextBox(this);
    moveControl(*Text1, 1200, 240, 2415, 375);
    // The buddy lets the label's Alt+N move the focus to the text box.
    Label1->setBuddy(Text1);
    chkCase = new CheckBox(QStringLiteral("Match &Case"), this);
    moveControl(*chkCase, 120, 840, 1335, 495);
    Frame1 = new Frame(QStringLiteral("Direction"), this);
    moveControl(*Frame1, 1560, 840, 2052, 612);
    optDirection[0] = new OptionButton(QStringLiteral("&Up"), Frame1);
    moveControl(*optDirection[0], 240, 240, 612, 252);
    optDirection[1] = new OptionButton(QStringLiteral("&Down"), Frame1);
    moveControl(*optDirection[1], 960, 240, 852, 252);
    optDirection[1]->setValue(true);
    cmdFind = new CommandButton(QStringLiteral("&Find"), this);
    moveControl(*cmdFind, 3840, 120, 1215, 375);
    cmdFind->setDefaultButton(true);
    CmdCancel = new CommandButton(QStringLiteral("Cancel"), this);
    moveControl(*CmdCancel, 3840, 600, 1215, 375);
    CmdCancel->setCancelButton(true);

    // Each call puts its second control right after its first, so the pairs must stay in this
    // chained order.
    setTabOrder(Text1, chkCase);
    setTabOrder(chkCase, optDirection[0]);
    setTabOrder(optDirection[0], optDirection[1]);
    setTabOrder(optDirection[1], cmdFind);
    setTabOrder(cmdFind, CmdCancel);

    connect(Text1, &TextBox::Change, this, &frmFind::Text1_Change);
    connect(chkCase, &CheckBox::Click, this, &frmFind::chkCase_Click);
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    for (int index = 0; index < 2; ++index)
        connect(optDirection[index], &OptionButton::Click, this, [this, index] { optDirection_Click(index); });
    connect(cmdFind, &CommandButton::Click, this, &frmFind::cmdFind_Click);
    connect(CmdCancel, &CommandButton::Click, this, &frmFind::CmdCancel_Click);
}

frmFind::~frmFind() = default;

void frmFind::onLoad()
{
    cmdFind->setEnabled(false);
    // Matches the Down button, index 1, which the constructor selected; without this a direction
    // left from an earlier search could disagree with the buttons.
    SearchDirection = 1;
}

void frmFind::onPaint()
{
    state::Draw3DBorder(*this, *Text1, 0);
    state::Draw3DBorder(*this, *Frame1, 1);
}

void frmFind::Text1_Change() { cmdFind->setEnabled(!Text1->text().isEmpty()); }

void frmFind::chkCase_Click() { SearchMatchCase = static_cast<std::int16_t>(chkCase->value()); }

void frmFind::optDirection_Click(int Index) { SearchDirection = static_cast<std::int16_t>(Index); }

void frmFind::cmdFind_Click()
{
    SearchText = Text1->text();
    SearchFromFindDialog();
}

void frmFind::CmdCancel_Click()
{
    // Cancel still keeps the text and the case rule for a later search; the direction was already
    // stored by its own clicks.
    SearchText = Text1->text();
    SearchMatchCase = static_cast<std::int16_t>(chkCase->value());
    unload();
}

frmFind* OpenFindDialog()
{
    // A form that is alive but hidden or not loaded is passed over and counts as closed.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* find = qobject_cast<frmFind*>(widget); find && find->isLoaded() && find->isVisible())
            return find;
    return nullptr;
}

void SearchFromFindDialog()
{
    const SearchOutcome outcome = FindText();
    QPointer<frmFind> dialog = OpenFindDialog();
    if (!dialog)
        return;
    // A miss presses Cancel instead of unloading the form directly, so that CmdCancel_Click stores
    // the text and case first. Any other outcome leaves the dialog where it is.
    if (outcome == SearchOutcome::Found)
        dialog->setTop(500);
    else if (outcome == SearchOutcome::NotFound)
        dialog->CmdCancel->setValue(true);
}

} // namespace shell
