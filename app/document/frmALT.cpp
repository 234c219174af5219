/*
 * Edits alternatives' names and descriptions in a modal dialog with two modes, chosen by the
 * shared flag DefineSelectedOnly. In list mode the records are copied into work_ on loading, Enter
 * writes the boxes into that copy and moves on, and OK checks the copy and puts it back as a
 * whole. In single mode the boxes are read from and written to the records of the selected
 * alternative directly. Both modes end in finishOK, which marks the document modified, raises the
 * workflow stage if needed and refills the tables.
 */
#include "frmALT.h"

#include "AltNameCheck.h"
#include "DocumentWindowList.h"
#include "frmTemplate.h"
#include "HierarchyServices.h"
#include "RefreshTablesAfterEdit.h"

#include <state/DocumentState.h>

#include <state/CenterFormOnScreen.h>
#include <state/DocSlots.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <algorithm>
#include <optional>

namespace document {

namespace {

constexpr int HelpContext = 400500505;
constexpr int NameLength = 25;
constexpr int DescriptionLength = 500;
constexpr double ClientWidth = 5460;
constexpr double ClientHeight = 3615;
// The dialog's outer heights by mode. The design's frame (title bar and borders) is the list mode's
// height less the client area; the window system's own frame is known only once the dialog shows, so the
// client area takes the designed height less the designed frame.
constexpr double ListModeHeight = 3999;
constexpr double SingleModeHeight = 2900;
// 3999 - 3615 = 384, so single mode gets a client height of 2900 - 384 = 2516.
constexpr double DesignedFrameHeight = ListModeHeight - ClientHeight;

// The list entry of alternative i (0-based): its trimmed name, or "Alternative " & (i + 1) when it has none.
QString entryText(const common::DocAlternatives& alternatives, int i)
{
    // A name of blanks alone counts as none and gets the numbered text as well.
    const QString name = platform::Trim(alternatives.AltName[i]);
    return name.isEmpty() ? QStringLiteral("Alternative ") + QString::number(i + 1) : name;
}

} // namespace

// A dialog of the main window, so the activation returns there when it closes.
frmALT::frmALT(frmTemplate& window) : Form(window.window()), window_(&window)
{
    using namespace platform;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Describing Alternatives"));
    setClientSize(ClientWidth, ClientHeight);

    const auto label = [this](const char* caption, double left, double top, double width) {
        auto* l = new Label(QString::fromLatin1(caption), this);
        moveControl(*l, left, top, width, 255);
        return l;
    };
    const auto button = [this](const char* name, const char* caption, double top) {
        auto* b = new CommandButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        moveControl(*b, 4140, top, 975, 315);
        return b;
    };
    lblALT[0] = label("&Name:", 240, 240, 615);
    txtAIName = new TextBox(this);
    txtAIName->setObjectName(QStringLiteral("txtAIName"));
    txtAIName->setMaxLengthClassic(NameLength);
    moveControl(*txtAIName, 840, 240, 2235, 285);
    lblALT[1] = label("&Description:", 240, 720, 1215);
    txtAIDescription = new MultiLineTextBox(this);
    txtAIDescription->setObjectName(QStringLiteral("txtAIDescription"));
    txtAIDescription->setMaxLength(DescriptionLength);
    txtAIDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    moveControl(*txtAIDescription, 240, 960, 4995, 855);
    lblALT[2] = label("A&lternative:", 240, 2040, 1095);
    lstAIAlternatives = new ListBox(this);
    lstAIAlternatives->setObjectName(QStringLiteral("lstAIAlternatives"));
    moveControl(*lstAIAlternatives, 240, 2280, 2895, 1230);
    cmdEnter = button("cmdEnter", "&Enter", 240);
    CmdOK = button("CmdOK", "OK", 2040);
    CmdOK->setDefaultButton(true);
    CmdCancel = button("CmdCancel", "Cancel", 2520);
    CmdCancel->setCancelButton(true);
    CmdHelp = button("CmdHelp", "&Help", 3120);
    SetTabOrder({lblALT[0], txtAIName, lblALT[1], txtAIDescription, lblALT[2], CmdHelp, lstAIAlternatives, cmdEnter,
                 CmdOK, CmdCancel});

    // Typing stops at 25 characters; a longer name stored in the document is shown whole and kept unless
    // the user shortens it.
    connect(txtAIName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The raised limit follows the text down as it is shortened: a stored name of 30
        // characters cut to 27 leaves a limit of 27, and from 25 on it stays at 25. Only the
        // user's own edits come here, since textEdited is not sent for a text set by the program.
        if (txtAIName->maxLengthClassic() > NameLength)
            txtAIName->setMaxLengthClassic(std::max<int>(NameLength, text.size()));
    });
    connect(lstAIAlternatives, &ListBox::Click, this, &frmALT::lstAIAlternatives_Click);
    connect(&lstAIAlternatives->events(), &ControlEvents::GotFocus, this, &frmALT::lstAIAlternatives_GotFocus);
    connect(cmdEnter, &CommandButton::Click, this, &frmALT::cmdEnter_Click);
    connect(CmdOK, &CommandButton::Click, this, &frmALT::CmdOK_Click);
    connect(CmdCancel, &CommandButton::Click, this, &frmALT::CmdCancel_Click);
    connect(CmdHelp, &CommandButton::Click, this, &frmALT::CmdHelp_Click);
}

// The limit is set before the text, because a line edit cuts off whatever exceeds its limit at
// that moment. A shorter name brings the limit back to 25.
void frmALT::setName(const QString& name)
{
    txtAIName->setMaxLengthClassic(std::max<int>(NameLength, name.size()));
    txtAIName->setText(name);
}

// Arranges the same controls for either mode. Each button is placed from the one before it, so the
// order OK, Cancel, Help matters: Cancel reads where OK now stands, and Help reads where Cancel
// stands.
void frmALT::layOut(bool singleMode)
{
    using platform::controlHeight;
    using platform::controlLeft;
    using platform::controlTop;
    using platform::controlWidth;
    using platform::moveControl;
    cmdEnter->setVisible(!singleMode);
    lblALT[2]->setVisible(!singleMode);
    lstAIAlternatives->setVisible(!singleMode);
    if (singleMode) {
        // The buttons form a row: OK at 1200, Cancel at 1200 + 975 + 60 = 2235 and Help at 2235 +
        // 975 + 240 = 3450, all at the height OK was given in the constructor.
        moveControl(*CmdOK, 1200, controlTop(*CmdOK));
        moveControl(*CmdCancel, controlLeft(*CmdOK) + controlWidth(*CmdOK) + 60, controlTop(*CmdOK));
        moveControl(*CmdHelp, controlLeft(*CmdCancel) + controlWidth(*CmdCancel) + 240, controlTop(*CmdOK));
        setClientSize(ClientWidth, SingleModeHeight - DesignedFrameHeight);
        setCaption(QStringLiteral("Describing the selected Alternative"));
    } else {
        // The buttons form a column under Enter: with OK at 2040, Cancel comes to 2040 + 315 + 60
        // = 2415 and Help to 2415 + 315 + 120 = 2850.
        const double left = controlLeft(*cmdEnter);
        moveControl(*CmdOK, left, controlTop(*CmdOK));
        moveControl(*CmdCancel, left, controlTop(*CmdOK) + controlHeight(*CmdOK) + 60);
        moveControl(*CmdHelp, left, controlTop(*CmdCancel) + controlHeight(*CmdCancel) + 120);
        setClientSize(ClientWidth, ListModeHeight - DesignedFrameHeight);
        setCaption(QStringLiteral("Describing Alternatives"));
    }
}

void frmALT::onLoad()
{
    // The mode is not kept in the dialog. CmdOK_Click reads the same flag again, so it must not
    // change while the dialog is open.
    const bool single = state::DefineSelectedOnly;
    layOut(single);
    state::CenterFormOnScreen(*this);
    if (window_) {
        const common::DecisionRecords& records = state::docSlot(window_->slot()).records;
        if (single) {
            // SelectedAlt counts from 1 and the records from 0. ShowAlternativesDialog has checked
            // the range before the dialog was made.
            const int i = state::SelectedAlt - 1;
            setName(platform::Trim(records.DocAlternatives.AltName[i]));
            txtAIDescription->setText(platform::Trim(records.DocAlternatives.AltDescription[i]));
        } else {
            // From here on the list and the boxes work on this copy, which is why Cancel has
            // nothing to undo.
            work_ = records.DocAlternatives;
            fillList(records.DecisionFileHeader.AltNum);
            lstAIAlternatives->setListIndex(0);
            setName(platform::Trim(work_.AltName[0]));
            txtAIDescription->setText(platform::Trim(work_.AltDescription[0]));
        }
    }
    txtAIName->selectAll();
    txtAIName->setFocus();
    state::SetStatusText(QStringLiteral(" Press Enter button to save the name and decription for each alternative."));
}

// Rebuilds the entries from the working copy, so a name just entered appears in the list. Callers
// choose the selected entry again afterwards.
void frmALT::fillList(int count)
{
    lstAIAlternatives->clearItems();
    for (int i = 0; i < std::clamp(count, 0, common::MaxAlternatives); ++i)
        lstAIAlternatives->addItem(entryText(work_, i));
}

// The boxes show the working copy at the selected entry, whatever the entries' texts.
void frmALT::lstAIAlternatives_Click()
{
    const int i = lstAIAlternatives->listIndex();
    // A list without a selection gives a negative index, which must not reach the arrays.
    if (i < 0 || i >= common::MaxAlternatives)
        return;
    showEntry(i);
}

// Also remembers the name as shown, which refuseDuplicate puts back when the typed one is taken.
void frmALT::showEntry(int index)
{
    NameBeforeEdit = platform::RTrim(work_.AltName[index]);
    setName(NameBeforeEdit);
    txtAIName->selectAll();
    txtAIDescription->setText(platform::RTrim(work_.AltDescription[index]));
}

// Passes the focus on to the name box, so that after picking an entry the user can type its name
// at once.
void frmALT::lstAIAlternatives_GotFocus() { txtAIName->setFocus(); }

// The duplicate message when the name box repeats another alternative's name; the name box then shows
// the entry's name again. True when refused.
bool frmALT::refuseDuplicate()
{
    // Without a window there are no records to take the count from; answering true makes the
    // callers stop before they store anything.
    if (!window_)
        return true;
    const int altNum = state::docSlot(window_->slot()).records.DecisionFileHeader.AltNum;
    // The search covers the working copy, so names entered earlier in this dialog count although
    // the document does not have them yet. A negative result means that no other alternative has
    // the name.
    const int j = FindDuplicateAltName(work_, altNum, lstAIAlternatives->listIndex(), txtAIName->text());
    if (j < 0)
        return false;
    platform::MsgBox(DuplicateAltNameMessage(j), platform::vbExclamation, QStringLiteral("Orvex"));
    setName(QString());
    setName(NameBeforeEdit);
    return true;
}

// Stores the boxes in the working copy and steps to the next entry; the document's records stay as
// they are until OK. The duplicate test comes last in the condition, so it runs only for a valid
// entry.
void frmALT::cmdEnter_Click()
{
    const int sel = lstAIAlternatives->listIndex();
    if (!window_ || sel < 0 || sel >= common::MaxAlternatives || refuseDuplicate())
        return;
    work_.AltName[sel] = platform::Trim(txtAIName->text());
    work_.AltDescription[sel] = platform::Trim(txtAIDescription->text());
    // The number of entries comes from the count the document window displays. The selection was
    // read into sel beforehand, because the list is emptied and filled again here.
    fillList(static_cast<int>(platform::Val(window_->lblAlternativeNo->caption())));
    // Past the last entry the walk returns to the first and offers OK. With 4 entries, sel = 3
    // gives 4 > 3 and wraps round, while sel = 2 gives 3 > 3, which is false, and moves on to
    // entry 3.
    if (sel + 1 > lstAIAlternatives->listCount() - 1) {
        lstAIAlternatives->setListIndex(0);
        CmdOK->setFocus();
    } else {
        lstAIAlternatives->setListIndex(sel + 1);
        txtAIName->setFocus();
    }
}

// Stores the result and closes, or refuses and leaves the dialog open. In list mode the order is
// duplicate test, taking over the boxes, completeness test, then the records, so a refusal at any
// point leaves the document unchanged.
void frmALT::CmdOK_Click()
{
    if (!window_) {
        unload();
        return;
    }
    frmTemplate& window = *window_;
    const int slot = window.slot();
    common::DecisionRecords& records = state::docSlot(slot).records;
    if (state::DefineSelectedOnly) {
        const int i = state::SelectedAlt - 1;
        // An index outside the document's alternatives closes the dialog without writing to the
        // records.
        if (i < 0 || i >= records.DecisionFileHeader.AltNum) {
            unload();
            return;
        }
        records.DocAlternatives.AltName[i] = platform::Trim(txtAIName->text());
        records.DocAlternatives.AltDescription[i] = platform::Trim(txtAIDescription->text());
        // The default name gives no new tool tip: for alternative 3, "Alt.3" leaves the tip alone
        // and any other name replaces it.
        if (records.DocAlternatives.AltName[i] != QStringLiteral("Alt.") + QString::number(state::SelectedAlt))
            if (kontura::Ovalis* box = window.hierarchy().ovslAlt[state::SelectedAlt])
                box->setToolTipText(records.DocAlternatives.AltName[i]);
        finishOK(slot);
        return;
    }

    const int sel = lstAIAlternatives->listIndex();
    if (refuseDuplicate())
        return;
    // Held in an optional so that the hourglass can be ended early, before the message about
    // incomplete entries waits for an answer. It starts only after the duplicate test, which may
    // show a message of its own.
    std::optional<platform::Hourglass> busy(std::in_place);
    // Text still in the boxes counts even if Enter was not pressed for it.
    if (sel >= 0 && sel < common::MaxAlternatives) {
        work_.AltName[sel] = platform::Trim(txtAIName->text());
        work_.AltDescription[sel] = platform::Trim(txtAIDescription->text());
    }
    // Tests the copy entry by entry and stops at the first one lacking a name or a description. It
    // runs after the boxes were taken over, so the entry being edited is judged by its latest
    // text.
    for (int i = 0; i < lstAIAlternatives->listCount(); ++i) {
        if (!work_.AltName[i].isEmpty() && !work_.AltDescription[i].isEmpty())
            continue;
        // Nothing is stored and nothing typed is lost: the first incomplete entry waits for its text.
        platform::Beep();
        busy.reset();
        platform::MsgBox(QStringLiteral("You should give all the names and the descriptions of the alternatives before you process ahead!"),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        lstAIAlternatives->setListIndex(i);
        // Filled explicitly, so the boxes show this entry and NameBeforeEdit belongs to it before
        // the user goes on typing.
        showEntry(i);
        if (work_.AltName[i].isEmpty())
            txtAIName->setFocus();
        else
            txtAIDescription->setFocus();
        return;
    }
    // The one place where list mode writes to the document's alternatives; the tool tips below are
    // read from the records and so have to follow it.
    records.DocAlternatives = work_;
    // The boxes' tool tips show the new names.
    for (int k = 1; k <= std::min<int>(records.DecisionFileHeader.AltNum, common::MaxAlternatives); ++k)
        if (kontura::Ovalis* box = window.hierarchy().ovslAlt[k])
            box->setToolTipText(platform::Trim(records.DocAlternatives.AltName[k - 1]));
    finishOK(slot);
}

// What OK does in both modes once the alternatives are stored.
void frmALT::finishOK(int slot)
{
    const platform::Hourglass busy;
    // The window is taken from the member before unload, after which the dialog is on its way out;
    // the steps below use only this reference and the slot number.
    frmTemplate& window = *window_;
    state::docSlot(slot).state.IsModified = true;
    unload();
    // The stage is only ever raised here: a document already at Defined or beyond keeps its stage.
    // This precedes the refill, because RefreshTablesAfterEdit picks the tables by the stage it
    // finds in the records.
    if (state::docSlot(slot).records.DocStatus.WorkflowStage < state::Stage::Defined)
        state::SetWorkflowStage(window, state::Stage::Defined);
    RefreshTablesAfterEdit(slot);
    state::SetStatusText(QStringLiteral(" Ready."));
}

// Neither mode writes to the records before OK, so closing is enough to drop the edits.
void frmALT::CmdCancel_Click()
{
    unload();
    state::SetStatusText(QStringLiteral(" Ready."));
}

void frmALT::CmdHelp_Click() { platform::ShowHelp(state::HelpFilePath(), HelpContext); }

void ShowAlternativesDialog(frmTemplate& window)
{
    if (!window.hasTag())
        return;
    const int altNum = state::docSlot(window.slot()).records.DecisionFileHeader.AltNum;
    // Single mode edits the selected alternative, which must be one of this document's.
    if (state::DefineSelectedOnly && (state::SelectedAlt < 1 || state::SelectedAlt > altNum))
        return;
    // OK, Cancel and the close box unload the dialog, which then deletes itself.
    const QPointer<frmTemplate> owner = &window;
    const QPointer<frmALT> dialog = new frmALT(window);
    dialog->showModal();
    if (owner)
        owner->window()->activateWindow();
}

// Opens the active document's alternatives in list mode. The flag is cleared first because it is
// shared and may still be set from an earlier edit of a single alternative.
void ShowAlternativesDialog()
{
    if (frmTemplate* window = document::ActiveDocumentWindow()) {
        state::DefineSelectedOnly = false;
        ShowAlternativesDialog(*window);
    }
}

} // namespace document
