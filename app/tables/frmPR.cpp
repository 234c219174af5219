/*
 * Lets the user pick report sections and their order, then prints them for the current document.
 * The chosen sections live in contents_; the right-hand list is rebuilt from it after each change,
 * so positions in the two agree. Each handler also keeps the buttons in step with whether the
 * choice is empty or full. OK looks up the document afresh, copies the choices and closes the
 * dialog before drawing starts. ShowPrintDialog keeps at most one dialog open and brings that one
 * to the front when asked again.
 */
#include "frmPR.h"

#include "PRINTOUT.h"

#include <state/CenterFormOnScreen.h>
#include <state/DocSlots.h>
#include <state/Draw3DBorder.h>
#include <state/MainFrame.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Clock.h>
#include <platform/drawing/Printer.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QFileInfo>
#include <QPointer>

namespace tables {

namespace {

constexpr int HelpContext = 103125;

// Reset when the dialog is unloaded, and cleared by QPointer itself should the dialog be destroyed
// first, so it does not dangle.
QPointer<frmPR> openDialog;

// The current document window with its slot; an empty window while none is open.
ReportDocument currentDocument()
{
    const state::MainFrame* main = state::InstalledMainFrame();
    state::StageWindow* window = main ? main->currentDocument() : nullptr;
    if (!window)
        return {};
    // A cast across to the widget side of the same object; it yields null if the window is no
    // QWidget, which callers then treat as having no document.
    return {dynamic_cast<const QWidget*>(window), window->slot()};
}

// The PDF offered when there is no printer: the decision file's name with ".pdf", in its folder.
QString proposedPdf(int slot)
{
    const state::DocSlotState& doc = state::docSlot(slot).state;
    if (doc.FileName.isEmpty())
        return {};
    // Name and folder are joined without a separator, so FileFolder has to end in one. Only the
    // last suffix is dropped: "plan.v2.dat" becomes "plan.v2.pdf".
    return doc.FileFolder + QFileInfo(doc.FileName).completeBaseName() + QStringLiteral(".pdf");
}

} // namespace

// Creates the controls and connects them, but leaves both lists empty; onLoad fills the left one.
// The controls are children of the form, so Qt deletes them with it.
frmPR::frmPR(QWidget* parent) : Form(parent)
{
    using namespace platform;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Print Report"));
    setClientSize(5910, 3855);

    Label1 = new Label(QStringLiteral("&Ranges:"), this);
    moveControl(*Label1, 315, 240, 780, 255);
    lstRange = new ListBox(this);
    lstRange->setObjectName(QStringLiteral("lstRange"));
    moveControl(*lstRange, 320, 480, 2100, 1620);
    Label2 = new Label(QStringLiteral("Report &content:"), this);
    moveControl(*Label2, 3480, 240, 1455, 255);
    lstContent = new ListBox(this);
    lstContent->setObjectName(QStringLiteral("lstContent"));
    moveControl(*lstContent, 3480, 480, 2100, 1620);
    // The four numbers go to moveControl as left, top, width and height, in the same units as the
    // direct calls around it.
    const auto button = [this](const char* caption, const char* name, double left, double top, double width,
                               double height) {
        auto* b = new CommandButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        moveControl(*b, left, top, width, height);
        return b;
    };
    cmdAdd = button(" >", "cmdAdd", 2760, 600, 375, 300);
    cmdAddAll = button(" >>", "cmdAddAll", 2760, 960, 375, 300);
    cmdRemove = button(" <", "cmdRemove", 2760, 1515, 375, 300);
    cmdRemoveAll = button(" <<", "cmdRemoveAll", 2760, 1875, 375, 300);
    Label3 = new Label(QStringLiteral("Note: The default print paper is A4 (or B5) copypaper."), this);
    moveControl(*Label3, 360, 3480, 5055, 255);
    cmdPROK = button("OK", "cmdPROK", 360, 2880, 1215, 375);
    cmdPRCancel = button("Cancel", "cmdPRCancel", 1800, 2880, 1215, 375);
    cmdPRCancel->setCancelButton(true);
    cmdPRHelp = button("&Help", "cmdPRHelp", 4320, 2880, 1215, 375);
    chkReportCover = new CheckBox(QStringLiteral("&With the report cover"), this);
    chkReportCover->setObjectName(QStringLiteral("chkReportCover"));
    moveControl(*chkReportCover, 3480, 2400, 2175, 255);
    SetTabOrder({Label1, lstRange, Label2, lstContent, cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll, Label3, cmdPROK,
                 cmdPRCancel, cmdPRHelp, chkReportCover});

    connect(cmdAdd, &CommandButton::Click, this, &frmPR::cmdAdd_Click);
    connect(cmdAddAll, &CommandButton::Click, this, &frmPR::cmdAddAll_Click);
    connect(cmdRemove, &CommandButton::Click, this, &frmPR::cmdRemove_Click);
    connect(cmdRemoveAll, &CommandButton::Click, this, &frmPR::cmdRemoveAll_Click);
    connect(cmdPROK, &CommandButton::Click, this, &frmPR::cmdPROK_Click);
    connect(cmdPRCancel, &CommandButton::Click, this, &frmPR::cmdPRCancel_Click);
    connect(cmdPRHelp, &CommandButton::Click, this, &frmPR::cmdPRHelp_Click);
}

void frmPR::onLoad()
{
    state::CenterFormOnScreen(*this);
    state::SetStatusText(QStringLiteral(" Choose print contents."));
    const QStringList& texts = ReportSectionTexts();
    // Each entry carries its section code as item data, and the code, not the text or the
    // position, is what contents_ receives when the entry is added.
    for (int code = 0; code < texts.size(); ++code) {
        lstRange->addItem(texts[code]);
        lstRange->setItemData(lstRange->newIndex(), code);
    }
    lstRange->setListIndex(0);
    enableRemoving(false);
}

void frmPR::onPaint()
{
    state::Draw3DBorder(*this, *lstRange, 0);
    state::Draw3DBorder(*this, *lstContent, 0);
}

// Covers more than removal: OK and the cover box also depend on there being something to print.
// Switching off clears the cover box too, so a tick does not survive the emptying of the list;
// switching on leaves its value alone.
void frmPR::enableRemoving(bool on)
{
    cmdPROK->setEnabled(on);
    cmdRemove->setEnabled(on);
    cmdRemoveAll->setEnabled(on);
    if (!on)
        chkReportCover->setValue(0);
    chkReportCover->setEnabled(on);
}

// Rebuilds the list from contents_ in its order, which lets cmdRemove_Click pass a list position
// straight to contents_.remove. A negative argument leaves no entry chosen.
void frmPR::showContents(int selected)
{
    lstContent->clearItems();
    for (int p = 0; p < contents_.count(); ++p) {
        lstContent->addItem(contents_.itemText(p));
        lstContent->setItemData(lstContent->newIndex(), contents_.sections()[static_cast<std::size_t>(p)]);
    }
    if (selected >= 0)
        lstContent->setListIndex(selected);
}

void frmPR::cmdAdd_Click()
{
    enableRemoving(true);
    const int range = lstRange->listIndex();
    // A refused section gives a beep and leaves the list and the selection as they were.
    if (range < 0 || !contents_.add(lstRange->itemData(range))) {
        platform::Beep();
        return;
    }
    showContents(contents_.count() - 1);
    // The clicked button is about to be disabled, so the focus moves on to OK.
    if (contents_.isFull()) {
        cmdAdd->setEnabled(false);
        cmdAddAll->setEnabled(false);
        cmdPROK->setFocus();
    }
    // Moves on to the next section, so repeated clicks add them in turn; after the last of six, (5
    // + 1) % 6 leads back to the first.
    lstRange->setListIndex((range + 1) % lstRange->listCount());
}

// After this there is nothing left to add, so both add buttons go off until something is removed.
void frmPR::cmdAddAll_Click()
{
    enableRemoving(true);
    contents_.addAll();
    showContents(0);
    lstRange->setListIndex(0);
    cmdAdd->setEnabled(false);
    cmdAddAll->setEnabled(false);
    cmdPROK->setFocus();
}

void frmPR::cmdRemove_Click()
{
    cmdAdd->setEnabled(true);
    cmdAddAll->setEnabled(true);
    const int position = lstContent->listIndex();
    if (position < 0)
        return;
    // Returns the position to select next, or a negative number once the list is empty; in that
    // case OK, the removing buttons and the cover box are switched off.
    const int selected = contents_.remove(position);
    showContents(selected);
    if (selected < 0) {
        enableRemoving(false);
        cmdAdd->setFocus();
    }
}

void frmPR::cmdRemoveAll_Click()
{
    contents_.clear();
    showContents(-1);
    // The add button has to be enabled before it is given the focus below, as a disabled control
    // cannot take it.
    cmdAdd->setEnabled(true);
    cmdAddAll->setEnabled(true);
    enableRemoving(false);
    cmdAdd->setFocus();
}

void frmPR::cmdPROK_Click()
{
    // Asked for again here because a modeless dialog can outlast the document it was opened for;
    // with none open, it just closes.
    const ReportDocument document = currentDocument();
    if (!document.window) {
        state::SetStatusText(QStringLiteral(" Ready."));
        unload();
        return;
    }
    platform::PrinterDevice& printer = platform::PrintTarget();
    // The file question, where there is one, comes first: a cancel leaves the dialog as it was.
    const platform::PrintJobOutcome outcome = platform::RunPrintJob(
        printer,
        [&] {
            const platform::Hourglass busy;
            // The cover box and the sections are read before unload, and after it this function
            // uses its local variables alone, so printing does not depend on the dialog still
            // being there.
            const bool withCover = chkReportCover->value() == 1;
            state::SetStatusText(QStringLiteral(" Printing the report ..."));
            const std::vector<int> sections = contents_.sections();
            unload();
            PrintReport(printer, document, sections, withCover, platform::Today());
        },
        proposedPdf(document.slot));
    // After a cancel the dialog is still open, so its own status text stays.
    if (outcome != platform::PrintJobOutcome::Cancelled)
        state::SetStatusText(QStringLiteral(" Ready."));
}

void frmPR::cmdPRCancel_Click()
{
    state::SetStatusText(QStringLiteral(" Ready."));
    unload();
}

void frmPR::cmdPRHelp_Click() { platform::ShowHelp(state::HelpFilePath(), HelpContext); }

// While a dialog is open, a second call just brings it forward, whatever modal says.
void ShowPrintDialog(bool modal)
{
    if (openDialog) {
        openDialog->raise();
        openDialog->activateWindow();
        return;
    }
    const ReportDocument document = currentDocument();
    // Parented to the document's top-level window, or to nothing when no document is open.
    openDialog = new frmPR(document.window ? document.window->window() : nullptr);
    // An unloaded dialog lives on until its modal show has returned; the next opening makes a new one.
    QObject::connect(openDialog, &platform::Form::Unloaded, [] { openDialog = nullptr; });
    // The Unloaded handler is connected by now; after showModal it would be too late, since that
    // call returns once the dialog has closed.
    openDialog->load();
    if (modal)
        openDialog->showModal();
    else
        openDialog->showModeless();
}

} // namespace tables
