/*
 * Edits attributes, or one criterion of the hierarchy, in a modal dialog. List mode works on a
 * copy of the document's attributes; OK stores the copy, carries it over to the linked hierarchy
 * nodes and then renews their box captions. Single mode edits the node named by SelectedCrit and
 * writes the same values to an attribute linked to that node. Either way the attribute and
 * hierarchy records are kept in agreement, and the tables are refilled after the workflow stage is
 * settled.
 */
#include "frmATT.h"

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
#include <tables/TableLogos.h>

#include <decision/CountBenefitAtts.h>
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

using platform::Trim;

constexpr int HelpContext = 400500503;
// Outer heights of the two modes, applied by onResize; single mode is lower because it has no
// list.
constexpr double ListHeight = 5565;
constexpr double SingleHeight = 4620;

// "1st", "2nd", "3rd", then the number and "th" (21th too).
QString ordinal(int k)
{
    switch (k) {
    case 1: return QStringLiteral("1st");
    case 2: return QStringLiteral("2nd");
    case 3: return QStringLiteral("3rd");
    default: return QString::number(k) + QStringLiteral("th");
    }
}

// Only a text whose value is 1 means cost-oriented.
bool isCost(const QString& orientation) { return common::GroupOf(orientation) == common::AttGroup::Cost; }

// The attribute count limited to what the arrays hold; the loops over the attribute records in
// both modes rely on it.
int attCount(int slot)
{
    return std::clamp<int>(state::docSlot(slot).records.DecisionFileHeader.AttNum, 0, common::MaxAttributes);
}

// The hierarchy node of attribute i when it is a node in use, else 0.
int nodeOf(const common::DecisionRecords& records, int i)
{
    // The stored number is checked against the nodes in use as well as the array: with
    // TotalCritNum 10, a stored 12 gives 0, and callers then skip the attribute.
    const int node = records.DocAttributes.AttCritID[i];
    return node >= 1 && node <= std::min<int>(records.DocHierarchy.TotalCritNum, common::MaxCritNodes) ? node : 0;
}

} // namespace

// The slot and the mode are copied when the dialog is made, so a later change of the shared flag
// does not switch an open dialog. The caller has to set DefineSelectedOnly before constructing it.
frmATT::frmATT(frmTemplate& window)
    : Form(window.window()), window_(&window), slot_(window.slot()), selectedOnly_(state::DefineSelectedOnly)
{
    using namespace platform;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Defining Attributes"));
    setClientSize(5415, 5160);

    lblATT[0] = new Label(QStringLiteral("&Name:"), this);
    moveControl(*lblATT[0], 240, 240, 615, 255);
    txtCIName = new TextBox(this);
    txtCIName->setObjectName(QStringLiteral("txtCIName"));
    txtCIName->setMaxLengthClassic(25);
    moveControl(*txtCIName, 900, 210, 2835, 315);
    // Makes the label's access key move the focus to the name box; the other labels are tied to
    // their fields in the same way.
    lblATT[0]->setBuddy(txtCIName);

    lblATT[1] = new Label(QStringLiteral("&Definition:"), this);
    moveControl(*lblATT[1], 240, 660, 1215, 255);
    txtCIDefinition = new MultiLineTextBox(this);
    txtCIDefinition->setObjectName(QStringLiteral("txtCIDefinition"));
    txtCIDefinition->setMaxLength(200);
    txtCIDefinition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    moveControl(*txtCIDefinition, 240, 930, 3495, 975);
    lblATT[1]->setBuddy(txtCIDefinition);

    // Each choice beside the picture the tables mark such attributes with.
    const auto frame = [this, &window](const char* name, OptionButton*& cost, const char* costName,
                                       OptionButton*& benefit, const char* benefitName) {
        auto* f = new Frame(QStringLiteral("Property"), this);
        f->setObjectName(QString::fromLatin1(name));
        moveControl(*f, 240, 2040, 3735, 975);
        const auto option = [f, &window](const char* caption, const char* objectName, int logo, double top) {
            auto* picture = new ImageBox(f);
            picture->setPicture(window.imgListLogo.image(logo));
            moveControl(*picture, 180, top, 270, 240);
            auto* button = new OptionButton(QString::fromLatin1(caption), f);
            button->setObjectName(QString::fromLatin1(objectName));
            moveControl(*button, 540, top, 3135, 255);
            return button;
        };
        // The buttons are handed back through the reference parameters, so one helper fills the
        // members for both frames.
        cost = option("&Cost-oriented (Minimizing)", costName, tables::CostLogo, 270);
        benefit = option("&Benefit-oriented (Maximizing)", benefitName, tables::BenefitLogo, 600);
        return f;
    };
    // Both frames occupy the same place. Frame1 belongs to list mode and Frame2 to single mode,
    // and onResize shows just one of them.
    Frame1 = frame("Frame1", optCICost, "optCICost", optCIBenefit, "optCIBenefit");
    Frame2 = frame("Frame2", optMinimizing, "optMinimizing", optMaximizing, "optMaximizing");

    lblATT[2] = new Label(QStringLiteral("&Attributes:"), this);
    moveControl(*lblATT[2], 240, 3120, 1215, 255);
    lstAttributes = new ListBox(this);
    lstAttributes->setObjectName(QStringLiteral("lstAttributes"));
    moveControl(*lstAttributes, 240, 3390, 3495, 1230);
    lblATT[2]->setBuddy(lstAttributes);

    const auto button = [this](const char* name, const char* caption, double top) {
        auto* b = new CommandButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        moveControl(*b, 4080, top, 1095, 375);
        return b;
    };
    cmdEnter = button("cmdEnter", "&Enter", 210);
    CmdOK = button("CmdOK", "OK", 3240);
    CmdOK->setDefaultButton(true);
    CmdCancel = button("CmdCancel", "Cancel", 3675);
    CmdCancel->setCancelButton(true);
    CmdHelp = button("CmdHelp", "&Help", 4170);

    // Each call puts the second control directly behind the first, so the pairs must form one
    // chain in this order. Controls hidden in the current mode are passed over when tabbing.
    setTabOrder(txtCIName, txtCIDefinition);
    setTabOrder(txtCIDefinition, optCICost);
    setTabOrder(optCICost, optCIBenefit);
    setTabOrder(optCIBenefit, optMinimizing);
    setTabOrder(optMinimizing, optMaximizing);
    setTabOrder(optMaximizing, lstAttributes);
    setTabOrder(lstAttributes, cmdEnter);
    setTabOrder(cmdEnter, CmdOK);
    setTabOrder(CmdOK, CmdCancel);
    setTabOrder(CmdCancel, CmdHelp);

    connect(lstAttributes, &ListBox::Click, this, &frmATT::lstAttributes_Click);
    connect(&lstAttributes->events(), &ControlEvents::GotFocus, this, &frmATT::lstAttributes_GotFocus);
    connect(optCIBenefit, &OptionButton::Click, this, &frmATT::optCIBenefit_Click);
    connect(optCICost, &OptionButton::Click, this, &frmATT::optCICost_Click);
    connect(optMaximizing, &OptionButton::Click, this, &frmATT::optMaximizing_Click);
    connect(optMinimizing, &OptionButton::Click, this, &frmATT::optMinimizing_Click);
    connect(cmdEnter, &CommandButton::Click, this, &frmATT::cmdEnter_Click);
    connect(CmdOK, &CommandButton::Click, this, &frmATT::CmdOK_Click);
    connect(CmdCancel, &CommandButton::Click, this, &frmATT::CmdCancel_Click);
    connect(CmdHelp, &CommandButton::Click, this, &frmATT::CmdHelp_Click);
}

// Fills the controls from the records and then lays them out for the mode.
void frmATT::onLoad()
{
    state::CenterFormOnScreen(*this);
    const common::DecisionRecords& records = state::docSlot(slot_).records;
    if (selectedOnly_) {
        const int c = SelectedCrit;
        // A selection outside the node arrays leaves the boxes empty; CmdOK_Click makes the same
        // test before it writes.
        if (c >= 1 && c < common::NodeArraySize) {
            const common::DocHierarchy& h = records.DocHierarchy;
            showName(Trim(h.CritName[c]));
            txtCIDefinition->setText(Trim(h.CritDefinition[c]));
            showOrientation(isCost(h.CritProperty[c]));
        }
    } else {
        // List mode reads and changes only this copy until OK.
        working_ = records.DocAttributes;
        for (int i = 1; i <= attCount(slot_); ++i) {
            const QString name = Trim(working_.AttName[i - 1]);
            lstAttributes->addItem(name.isEmpty() ? QStringLiteral("Attribute") + QString::number(i) : name);
        }
        lstAttributes->setListIndex(0);
        // A document without attributes has no element to show, so the boxes stay empty.
        if (attCount(slot_) > 0) {
            showName(Trim(working_.AttName[0]));
            txtCIDefinition->setText(Trim(working_.AttDefinition[0]));
            ShowAttProperty(0);
        }
    }
    txtCIName->setCursorPosition(txtCIName->text().size());
    state::SetStatusText(QStringLiteral(" Press &Enter button to save the name and definition for each criterion."));
    // Called directly so that the visibility, the button places and the height for the mode are
    // set before the user sees the dialog.
    onResize();
}

// Shows the controls of the current mode and places the buttons. The places are worked out from
// fixed values and not from the previous layout, so running it again gives the same result.
void frmATT::onResize()
{
    using namespace platform;
    cmdEnter->setVisible(!selectedOnly_);
    Frame1->setVisible(!selectedOnly_);
    lblATT[2]->setVisible(!selectedOnly_);
    lstAttributes->setVisible(!selectedOnly_);
    Frame2->setVisible(selectedOnly_);
    if (selectedOnly_) {
        // The buttons form a row: OK at 1000, Cancel at 1000 + 1095 + 60 = 2155 and Help at 2155 +
        // 1095 + 240 = 3490.
        setControlLeft(*CmdOK, 1000);
        const double top = controlTop(*CmdOK);
        moveControl(*CmdCancel, controlLeft(*CmdOK) + controlWidth(*CmdOK) + 60, top);
        moveControl(*CmdHelp, controlLeft(*CmdCancel) + controlWidth(*CmdCancel) + 240, top);
        setHeight(SingleHeight);
        setCaption(QStringLiteral("Defining the selected Criterion"));
    } else {
        // The buttons form a column: with OK at 3240, Cancel comes to 3240 + 375 + 60 = 3675 and
        // Help to 3675 + 375 + 120 = 4170, the places the constructor gives them too.
        const double left = controlLeft(*cmdEnter);
        setControlLeft(*CmdOK, left);
        moveControl(*CmdCancel, left, controlTop(*CmdOK) + controlHeight(*CmdOK) + 60);
        moveControl(*CmdHelp, left, controlTop(*CmdCancel) + controlHeight(*CmdCancel) + 120);
        setHeight(ListHeight);
        setCaption(QStringLiteral("Defining Attributes"));
    }
}

void frmATT::showName(const QString& name)
{
    // The whole name is kept beside the box, which holds at most 25 characters and would cut a
    // longer one.
    shownName_ = name;
    txtCIName->setText(name);
    txtCIName->setCursorPosition(txtCIName->text().size());
}

// Takes the box's text only if the user changed it. Setting a text by program clears the modified
// mark, so an untouched name of 30 characters comes back whole and not as the 25 shown.
QString frmATT::typedName() const { return txtCIName->isModified() ? txtCIName->text() : shownName_; }

// Sets both pairs of buttons, the hidden one included, because the orientation is later read from
// either pair.
void frmATT::showOrientation(bool cost)
{
    optCICost->setValue(cost);
    optMinimizing->setValue(cost);
    optCIBenefit->setValue(!cost);
    optMaximizing->setValue(!cost);
}

void frmATT::ShowAttProperty(int i) { showOrientation(isCost(working_.AttProperty[i])); }

void frmATT::SaveAttProperty(int i)
{
    // "0" stands for benefit and "1" for cost, the value isCost looks for. Asking both pairs works
    // in either mode as long as they agree, which showOrientation and the click handlers see to.
    working_.AttProperty[i] =
        optCIBenefit->value() || optMaximizing->value() ? QStringLiteral("0") : QStringLiteral("1");
}

// The attribute at position i of the working copy, without trailing blanks.
void frmATT::showAttribute(int i)
{
    showName(platform::RTrim(working_.AttName[i]));
    txtCIDefinition->setText(platform::RTrim(working_.AttDefinition[i]));
    ShowAttProperty(i);
}

void frmATT::lstAttributes_Click()
{
    const int i = lstAttributes->listIndex();
    // No selection gives a negative index, which must not reach the working copy.
    if (i < 0 || i >= common::MaxAttributes)
        return;
    showAttribute(i);
    // The name isDuplicateName puts back if the user types one that is already taken.
    rememberedName_ = platform::RTrim(working_.AttName[i]);
}

// Sends the focus on to the name box, so that picking an attribute leads straight to typing.
void frmATT::lstAttributes_GotFocus() { txtCIName->setFocus(); }

// This handler and the next copy a choice in the list-mode frame to the hidden single-mode pair.
// Without that, the old choice there could still read as benefit after the user picked cost.
void frmATT::optCIBenefit_Click()
{
    optMaximizing->setValue(true);
    optMinimizing->setValue(false);
}

void frmATT::optCICost_Click()
{
    optMinimizing->setValue(true);
    optMaximizing->setValue(false);
}

// The same mirroring in the other direction, from the single-mode frame to the list-mode pair.
void frmATT::optMaximizing_Click()
{
    optCIBenefit->setValue(true);
    optCICost->setValue(false);
}

void frmATT::optMinimizing_Click()
{
    optCICost->setValue(true);
    optCIBenefit->setValue(false);
}

// Another attribute of the working copy with the typed name, letter case aside: the message naming the
// first such attribute, and the name box gets back the name it had.
bool frmATT::isDuplicateName()
{
    // The selected attribute is left out of the comparison, so keeping its own name is no
    // duplicate. Two empty names do count as equal: an attribute cannot be left without a name
    // while another one has none.
    const int cur = lstAttributes->listIndex();
    const QString typed = Trim(typedName());
    for (int j = 0; j < attCount(slot_); ++j) {
        if (j == cur || working_.AttName[j].compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        // The position is told counting from 1, so a match at j = 1 is reported as the 2nd
        // attribute.
        platform::MsgBox(QStringLiteral("The entered name is the same as the ") + ordinal(j + 1)
                             + QStringLiteral(" attribute's name!") + QChar(13)
                             + QStringLiteral("Please use other name for the current attribute."),
                         platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Orvex"));
        showName(rememberedName_);
        return true;
    }
    return false;
}

// Writes the boxes into the working copy only. The callers have checked the index and refused
// duplicates before.
void frmATT::storeCurrent(int cur)
{
    working_.AttName[cur] = Trim(typedName());
    working_.AttDefinition[cur] = Trim(txtCIDefinition->text());
    SaveAttProperty(cur);
}

// Stores the shown attribute in the working copy, rebuilds the list with the new name and moves on
// to the next attribute.
void frmATT::cmdEnter_Click()
{
    // Read before the list is emptied below, since the next position is counted from it.
    const int cur = lstAttributes->listIndex();
    if (cur < 0 || cur >= common::MaxAttributes || isDuplicateName())
        return;
    storeCurrent(cur);

    // The list is rebuilt for the number of attributes the document window shows.
    lstAttributes->clearItems();
    const int shown = window_ ? static_cast<int>(platform::Val(window_->lblAttributeNo->caption())) : 0;
    // Limited to the array size, because the number is taken from a caption and not from the
    // records.
    for (int i = 1; i <= std::min(shown, common::MaxAttributes); ++i) {
        const QString name = Trim(working_.AttName[i - 1]);
        lstAttributes->addItem(name.isEmpty() ? QStringLiteral("Criterion ") + QString::number(i) : name);
    }
    const int next = cur + 1;
    // After the last attribute the walk returns to the first and offers OK: with 4 entries, cur =
    // 3 gives next = 4, which reaches the count, while cur = 2 goes on to entry 3.
    if (next >= lstAttributes->listCount()) {
        lstAttributes->setListIndex(0);
        showAttribute(0);
        CmdOK->setFocus();
    } else {
        lstAttributes->setListIndex(next);
        showAttribute(next);
        txtCIName->setFocus();
    }
}

// Stores the edits in the records by mode, then closes the dialog and brings stage and tables up
// to date. Only a duplicate name in list mode keeps the dialog open.
void frmATT::CmdOK_Click()
{
    state::DocSlot& doc = state::docSlot(slot_);
    common::DecisionRecords& records = doc.records;
    // Empty at first, so the hourglass begins only after the duplicate test, which may show a
    // message and return.
    std::optional<platform::Hourglass> busy;
    if (!selectedOnly_) {
        const int cur = lstAttributes->listIndex();
        if (cur >= 0 && cur < common::MaxAttributes) {
            if (isDuplicateName())
                return;
            storeCurrent(cur);
            busy.emplace();
            // The records must hold the new attributes before the next two calls, since
            // CopyAttToCrit and SetCritCaptions both read them from there and not from the working
            // copy.
            records.DocAttributes = working_;
            CopyAttToCrit(slot_);
            if (window_)
                SetCritCaptions(*window_, slot_);
        } else {
            // No attribute to define: nothing is stored.
            unload();
            state::SetStatusText(QStringLiteral(" Ready."));
            return;
        }
    } else {
        const int c = SelectedCrit;
        if (c >= 1 && c < common::NodeArraySize) {
            const QString name = Trim(typedName());
            const QString definition = Trim(txtCIDefinition->text());
            const QString orientation =
                optMaximizing->value() || optCIBenefit->value() ? QStringLiteral("0") : QStringLiteral("1");
            // The box is optional: the records below are written even if the window has gone or
            // the node has no box.
            if (window_)
                if (kontura::Ovalis* box = window_->hierarchy().ovslCrit[c])
                    box->setCaption(name);
            common::DocHierarchy& h = records.DocHierarchy;
            h.CritName[c] = name;
            h.CritDefinition[c] = definition;
            h.CritProperty[c] = orientation;
            common::DocAttributes& a = records.DocAttributes;
            // If the criterion is also an attribute, its attribute record gets the same three
            // values, so the two sets of records do not drift apart. For a criterion that no
            // attribute refers to, the loop changes nothing.
            for (int j = 0; j < attCount(slot_); ++j)
                if (a.AttCritID[j] == c) {
                    a.AttName[j] = name;
                    a.AttDefinition[j] = definition;
                    a.AttProperty[j] = orientation;
                }
        }
    }
    doc.state.IsModified = true;
    unload();
    // Raises the stage to Defined but never lowers it. It has to come before the refill, which
    // chooses its tables by the stage in the records.
    if (window_ && records.DocStatus.WorkflowStage < state::Stage::Defined)
        state::SetWorkflowStage(*window_, state::Stage::Defined);
    RefreshTablesAfterEdit(slot_);
    state::SetStatusText(QStringLiteral(" Ready."));
}

// The records are written only by OK, so closing discards whatever was typed.
void frmATT::CmdCancel_Click()
{
    unload();
    state::SetStatusText(QStringLiteral(" Ready."));
}

void frmATT::CmdHelp_Click() { platform::ShowHelp(state::HelpFilePath(), HelpContext); }

// Carries name, definition and orientation from each attribute to its hierarchy node; attributes
// without a node in use are skipped. The opposite direction, from criterion to attribute, is
// handled in CmdOK_Click.
void CopyAttToCrit(int slot)
{
    common::DecisionRecords& records = state::docSlot(slot).records;
    const common::DocAttributes& a = records.DocAttributes;
    common::DocHierarchy& h = records.DocHierarchy;
    for (int i = 0; i < attCount(slot); ++i) {
        const int n = nodeOf(records, i);
        if (n == 0)
            continue;
        h.CritName[n] = a.AttName[i];
        h.CritDefinition[n] = a.AttDefinition[i];
        h.CritProperty[n] = a.AttProperty[i];
    }
}

// Puts the stored attribute names on the boxes of their nodes. It changes no records, so it has to
// run after the new names were stored.
void SetCritCaptions(frmTemplate& window, int slot)
{
    const common::DecisionRecords& records = state::docSlot(slot).records;
    for (int i = 0; i < attCount(slot); ++i) {
        const int n = nodeOf(records, i);
        // Node 0 means that the attribute has no node in use and is never looked up; a node
        // without a box is passed over too.
        if (kontura::Ovalis* box = n != 0 ? window.hierarchy().ovslCrit[n] : nullptr)
            box->setCaption(Trim(records.DocAttributes.AttName[i]));
    }
}

// Runs the dialog for the active document window, in the mode DefineSelectedOnly has at this
// moment; unlike the alternatives' version without arguments, it does not reset the flag.
void ShowAttributesDialog()
{
    frmTemplate* window = document::ActiveDocumentWindow();
    if (!window)
        return;
    // OK, Cancel and the close box unload the dialog, which then deletes itself; a fresh one every time.
    const QPointer<frmTemplate> owner = window;
    const QPointer<frmATT> dialog = new frmATT(*window);
    dialog->showModal();
    if (owner)
        owner->window()->activateWindow();
}

} // namespace document
