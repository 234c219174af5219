// The document window's criteria hierarchy: the Hierarchy menu and the box pop-up menu, the two hierarchy
// toolbars, the criterion boxes' mouse and focus events, and the operations they run. Each operation reads
// the window's boxes and lines into the hierarchy model, edits it with the document's records, and makes
// the boxes and lines follow.
#include "frmTemplate.h"

#include "frmDDG.h"
#include "HierarchyDrawing.h"
#include "HierarchyEditing.h"
#include "HierarchyModelSync.h"
#include "HierarchyServices.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Units.h>

namespace document {

namespace {

// These two values are what DocStatus.HierarchyArrange holds. The handlers below compare against
// both, so a stored value that is neither 0 nor 1 selects no direction and the command does
// nothing.
constexpr int Vertical = 0;
constexpr int Horizontal = 1;

// Returns the stored number as it stands, without a range check, so each caller has to cope with a
// value that is neither Vertical nor Horizontal.
int arrangementOf(const frmTemplate& window)
{
    return state::docSlot(window.slot()).records.DocStatus.HierarchyArrange;
}

} // namespace

// The boxes form an indexed array, so one handler per event serves them all and learns from the
// index which box raised it. The shift state is passed on, but the mouse handlers leave it unnamed
// and unused.
void frmTemplate::connectHierarchy()
{
    HierarchyControls& c = hierarchy();
    c.ovslCrit.on(&kontura::Ovalis::Click, [this](int index) { ovslCrit_Click(index); });
    c.ovslCrit.on(&kontura::Ovalis::DblClick, [this](int index) { ovslCrit_DblClick(index); });
    c.ovslCrit.on(&kontura::Ovalis::GotFocus, [this](int index) { ovslCrit_GotFocus(index); });
    c.ovslCrit.on(&kontura::Ovalis::LostFocus, [this](int index) { ovslCrit_LostFocus(index); });
    c.ovslCrit.on(&kontura::Ovalis::MouseDown, [this](int index, qint16 button, qint16 shift, float x, float y) {
        ovslCrit_MouseDown(index, button, shift, x, y);
    });
    c.ovslCrit.on(&kontura::Ovalis::MouseMove, [this](int index, qint16 button, qint16 shift, float x, float y) {
        ovslCrit_MouseMove(index, button, shift, x, y);
    });
    connect(tbHierarchyToolsH, &platform::Toolbar::ButtonClick, this, &frmTemplate::tbHierarchyToolsH_ButtonClick);
    connect(tbHierarchyToolsV, &platform::Toolbar::ButtonClick, this, &frmTemplate::tbHierarchyToolsV_ButtonClick);
}

// Looks the name up in a table of member pointers that is built once and shared by all windows;
// the pointer found is run on this window. The result tells menuClick whether the name was taken.
// Two entries have no twin under mnuCBM_: mnuCBMPopUp_Define, and mnuPDefineAtt from the Process
// menu.
bool frmTemplate::hierarchyMenuClick(const QString& name)
{
    // The pop-up menu's items run the Hierarchy menu's commands of the same name.
    static const QHash<QString, void (frmTemplate::*)()> commands = {
        {"mnuCBM_OverallObj", &frmTemplate::mnuCBM_OverallObj_Click},
        {"mnuCBM_DislpayH", &frmTemplate::mnuCBM_DislpayH_Click},
        {"mnuCBM_DislpayV", &frmTemplate::mnuCBM_DislpayV_Click},
        {"mnuCBM_CrtSubcrit", &frmTemplate::mnuCBM_CrtSubcrit_Click},
        {"mnuCBM_AddRight", &frmTemplate::mnuCBM_AddRight_Click},
        {"mnuCBM_AddLeft", &frmTemplate::mnuCBM_AddLeft_Click},
        {"mnuCBM_AddTop", &frmTemplate::mnuCBM_AddTop_Click},
        {"mnuCBM_AddBottom", &frmTemplate::mnuCBM_AddBottom_Click},
        {"mnuCBM_Delete", &frmTemplate::mnuCBM_Delete_Click},
        {"mnuCBMPopUp_CrtSubcrit", &frmTemplate::mnuCBM_CrtSubcrit_Click},
        {"mnuCBMPopUp_AddRight", &frmTemplate::mnuCBM_AddRight_Click},
        {"mnuCBMPopUp_AddLeft", &frmTemplate::mnuCBM_AddLeft_Click},
        {"mnuCBMPopUp_AddTop", &frmTemplate::mnuCBM_AddTop_Click},
        {"mnuCBMPopUp_AddBottom", &frmTemplate::mnuCBM_AddBottom_Click},
        {"mnuCBMPopUp_Delete", &frmTemplate::mnuCBM_Delete_Click},
        {"mnuCBMPopUp_Define", &frmTemplate::mnuCBMPopUp_Define_Click},
        {"mnuPDefineAtt", &frmTemplate::mnuPDefineAtt_Click},
    };
    const auto it = commands.find(name);
    // Returning false is no error: menuClick then offers the same name to the installed
    // DocumentCommands.
    if (it == commands.end())
        return false;
    (this->*it.value())();
    return true;
}

// The one path by which this window's hierarchy is edited. The operation works on a model read
// from the boxes, never on the boxes themselves, and its result says whether the document changed,
// not whether the drawing did.
bool frmTemplate::editHierarchy(const std::function<bool(HierarchyEdit&)>& operation)
{
    state::DocSlot& doc = state::docSlot(slot());
    common::DecisionRecords& records = doc.records;
    // The model is read afresh for each edit, with the criterion count as it stands before the
    // operation, so nothing is carried over from one edit to the next.
    HierarchyModel model = ReadHierarchyModel(hierarchy(), records.DocHierarchy.TotalCritNum);
    // Captures the records by reference, so the labels show the counts at the moment of the call,
    // after the operation has altered them.
    const auto showCounts = [this, &records] {
        lblCriterionNo->setCaption(QString::number(records.DecisionFileHeader.CritCount));
        lblAttributeNo->setCaption(QString::number(records.DecisionFileHeader.AttNum));
    };
    // The edit refers to the local model and to the slot's records, and its callbacks capture
    // locals by reference. An operation may therefore use it while it runs but must not keep it
    // after editHierarchy returns.
    HierarchyEdit edit{model, records, [this](std::int16_t stage) { state::SetWorkflowStage(*this, stage); },
                       [this, &model, &showCounts] {
                           // The table is built from the hierarchy as it now stands on screen.
                           ApplyHierarchyModel(hierarchy(), model);
                           // The labels are refreshed here too, because the operation is still
                           // running and the refresh at the end of editHierarchy has not been
                           // reached.
                           showCounts();
                           tables::EnterDecisionTable(*this);
                       }};
    const bool changed = operation(edit);
    // Runs whatever the operation returned: highlighting returns false, yet its new frame colours
    // still have to reach the boxes. It also carries over what the operation changed after the
    // table callback had applied the model.
    ApplyHierarchyModel(hierarchy(), model);
    if (changed) {
        // The file keeps the structure: without this, a change below stage 30 would go unsaved unasked.
        doc.state.IsModified = true;
        showCounts();
    }
    return changed;
}

// Returns false to editHierarchy because a frame colour is not document content; true would make
// closing the window ask to save after a mere highlight. The document:: prefix is needed, since
// the member's name hides the free function of the same name.
void frmTemplate::HighlightCritGroup(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) {
        document::HighlightCritGroup(e.model, Index);
        return false;
    });
}

// Counterpart of HighlightCritGroup, with the same false result, so that taking frames off leaves
// the document unmodified.
void frmTemplate::UnhighlightCritGroup(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) {
        document::UnhighlightCritGroup(e.model, Index);
        return false;
    });
}

// The flag true asks for the horizontal arrangement. The result of CreateSubCrit goes straight
// back to editHierarchy, so a refused creation does not mark the document as modified.
void frmTemplate::CreateSubCritH(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return CreateSubCrit(e, Index, true); });
}

void frmTemplate::CreateSubCritV(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return CreateSubCrit(e, Index, false); });
}

// The four sibling commands differ in the side alone; AddCritSibling does the work and reports
// whether the hierarchy changed. Bottom and Top belong to the horizontal toolbar, Right and Left
// to the vertical one.
void frmTemplate::AddCritToBottom(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return AddCritSibling(e, Index, SiblingSide::Bottom); });
}

void frmTemplate::AddCritToTop(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return AddCritSibling(e, Index, SiblingSide::Top); });
}

void frmTemplate::AddCritToRight(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return AddCritSibling(e, Index, SiblingSide::Right); });
}

void frmTemplate::AddCritToLeft(int Index)
{
    editHierarchy([Index](HierarchyEdit& e) { return AddCritSibling(e, Index, SiblingSide::Left); });
}

// DeleteCrit gets the whole edit, records and callbacks included, while the move and highlight
// operations get just the model.
void frmTemplate::DeleteCrit(int Node)
{
    editHierarchy([Node](HierarchyEdit& e) { return document::DeleteCrit(e, Node); });
}

// Called for each mouse move of a drag in the vertical arrangement. Delta comes from
// ovslCrit_MouseMove as grab point minus pointer position.
void frmTemplate::MoveSubtreeH(int Index, float Delta)
{
    editHierarchy([Index, Delta](HierarchyEdit& e) {
        document::MoveSubtreeH(e.model, Index, Delta);
        // A move by 0 changes nothing, so pressing a box and letting it go in place does not mark
        // the document as modified.
        return Delta != 0;
    });
}

// As MoveSubtreeH, for the horizontal arrangement, where boxes are dragged up and down.
void frmTemplate::MoveSubtreeV(int Index, float Delta)
{
    editHierarchy([Index, Delta](HierarchyEdit& e) {
        document::MoveSubtreeV(e.model, Index, Delta);
        return Delta != 0;
    });
}

// Brings one toolbar and both menus in line with the box at index. The goal gets every command
// here disabled; a level 2 box with three sub-criteria gets siblings and Delete but no
// sub-criterion; a level 2 box with none gets them all. The buttons and sibling items of the other
// arrangement keep their state.
void frmTemplate::setHierarchyTools(int index, bool horizontal)
{
    const kontura::Ovalis* box = hierarchy().ovslCrit[index];
    // With no box selected, or one that is gone, the commands stay as they were.
    if (index < 1 || !box)
        return;
    // The level comes from the code in the box's tag; level 1 is the overall goal, which can have
    // no siblings and cannot be deleted.
    const bool goal = CodeLevel(box->tag()) == 1;
    // The bound is tested before SubCritNum is read, so an index past the array counts as having
    // sub-criteria and is never used to read it.
    const bool leaf = index < common::NodeArraySize
                      && state::docSlot(slot()).records.DocHierarchy.SubCritNum[index] == 0;
    const bool subCriterion = !goal && leaf;
    const bool siblings = !goal;
    platform::Toolbar& bar = horizontal ? *tbHierarchyToolsH : *tbHierarchyToolsV;
    // In the horizontal arrangement siblings stand one above the other, so the side commands are
    // Bottom and Top; in the vertical one they stand side by side.
    const QString first = horizontal ? QStringLiteral("AddBottom") : QStringLiteral("AddRight");
    const QString second = horizontal ? QStringLiteral("AddTop") : QStringLiteral("AddLeft");
    bar.setButtonEnabled(QStringLiteral("AddSubCrit"), subCriterion);
    bar.setButtonEnabled(first, siblings);
    bar.setButtonEnabled(second, siblings);
    // Both menus use the same endings after their prefix, so one pass serves each: "mnuCBM_" with
    // "AddRight" gives mnuCBM_AddRight. An item renamed in buildMenus has to be renamed here as
    // well.
    for (const char* menu : {"mnuCBM_", "mnuCBMPopUp_"}) {
        const QString prefix = QString::fromLatin1(menu);
        menus.setEnabled(prefix + QStringLiteral("CrtSubcrit"), subCriterion);
        menus.setEnabled(prefix + first, siblings);
        menus.setEnabled(prefix + second, siblings);
        menus.setEnabled(prefix + QStringLiteral("Delete"), siblings);
    }
}

void frmTemplate::SetHierarchyToolsH(int Index) { setHierarchyTools(Index, true); }

void frmTemplate::SetHierarchyToolsV(int Index) { setHierarchyTools(Index, false); }

void frmTemplate::mnuCBM_OverallObj_Click() { ShowDecisionGoalDialog(*this); }

// Switches drawing, toolbar, stored arrangement and menu items together. ArrangeHierarchyPanel
// puts both hierarchy toolbars in the same corner, so bringing one to the front is what swaps
// them.
void frmTemplate::mnuCBM_DislpayH_Click()
{
    platform::zOrder(*tbHierarchyToolsH, 0);
    // The command can come from the menu, so the view bar's button is pressed here to agree with
    // it.
    tbViewBar->setButtonValue(QStringLiteral("HArrange"), true);
    DisplayHierarchyH(*this);
    state::DocSlot& doc = state::docSlot(slot());
    // Dragging, box selection and the sub-criterion command all read this value; left at the old
    // one, a drag would move boxes along the wrong axis for the drawing.
    doc.records.DocStatus.HierarchyArrange = Horizontal;
    swapArrangementItems(true);
    // The file keeps the arrangement and the drawing.
    doc.state.IsModified = true;
}

// Mirror of mnuCBM_DislpayH_Click: the same steps in the same order, with the vertical toolbar,
// drawing and items.
void frmTemplate::mnuCBM_DislpayV_Click()
{
    platform::zOrder(*tbHierarchyToolsV, 0);
    tbViewBar->setButtonValue(QStringLiteral("VArrange"), true);
    DisplayHierarchyV(*this);
    state::DocSlot& doc = state::docSlot(slot());
    doc.records.DocStatus.HierarchyArrange = Vertical;
    swapArrangementItems(false);
    doc.state.IsModified = true;
}

// One menu item serves both arrangements, so the direction is chosen here; each toolbar has a
// button of its own and calls its direction directly.
void frmTemplate::mnuCBM_CrtSubcrit_Click()
{
    switch (arrangementOf(*this)) {
    case Horizontal: CreateSubCritH(SelectedCrit); break;
    case Vertical: CreateSubCritV(SelectedCrit); break;
    default: break;
    }
}

// The menu commands act on SelectedCrit, which onActivate reloads from this window's hierarchy, so
// they do not use a selection made in another window. None of them checks the box itself:
// setHierarchyTools disables the items that do not apply.
void frmTemplate::mnuCBM_AddRight_Click() { AddCritToRight(SelectedCrit); }

void frmTemplate::mnuCBM_AddLeft_Click() { AddCritToLeft(SelectedCrit); }

void frmTemplate::mnuCBM_AddTop_Click() { AddCritToTop(SelectedCrit); }

void frmTemplate::mnuCBM_AddBottom_Click() { AddCritToBottom(SelectedCrit); }

void frmTemplate::mnuCBM_Delete_Click() { DeleteCrit(SelectedCrit); }

void frmTemplate::mnuCBMPopUp_Define_Click() { defineCrit(SelectedCrit); }

// The flag separates this command, which covers all attributes, from defineCrit, which sets it to
// true for one. It has to be set before the dialog opens.
void frmTemplate::mnuPDefineAtt_Click()
{
    state::DefineSelectedOnly = false;
    ShowAttributesDialog();
}

// Both selection buttons just clear the group frame of the present selection. A new group frame
// appears when a box is next selected, because selectCritBox then looks at whether SelectSingle is
// pressed.
void frmTemplate::tbHierarchyToolsH_ButtonClick(const QString& key)
{
    if (key == QLatin1String("SelectSingle") || key == QLatin1String("SelectGroup"))
        UnhighlightCritGroup(SelectedCrit);
    else if (key == QLatin1String("AddSubCrit"))
        CreateSubCritH(SelectedCrit);
    else if (key == QLatin1String("AddTop"))
        AddCritToTop(SelectedCrit);
    else if (key == QLatin1String("AddBottom"))
        AddCritToBottom(SelectedCrit);
}

// Same scheme as the horizontal toolbar, with Right and Left as the sibling sides.
void frmTemplate::tbHierarchyToolsV_ButtonClick(const QString& key)
{
    if (key == QLatin1String("SelectSingle") || key == QLatin1String("SelectGroup"))
        UnhighlightCritGroup(SelectedCrit);
    else if (key == QLatin1String("AddSubCrit"))
        CreateSubCritV(SelectedCrit);
    else if (key == QLatin1String("AddRight"))
        AddCritToRight(SelectedCrit);
    else if (key == QLatin1String("AddLeft"))
        AddCritToLeft(SelectedCrit);
}

// The selection: the former selection's subtree loses its frame, the box is framed red, the commands
// follow the box, and in group mode (SelectSingle not pressed) its subtree is framed too.
void frmTemplate::selectCritBox(int index)
{
    // The selection is recorded before the edit, which works from PrevSelectedCrit and
    // SelectedCrit.
    SetSelectedCrit(hierarchy(), static_cast<std::int16_t>(index));
    const int arrangement = arrangementOf(*this);
    // The old group loses its frame before the new box gets one. In the other order, selecting a
    // child of the former selection would have its red frame wiped again at once.
    editHierarchy([this, index, arrangement](HierarchyEdit& e) {
        document::UnhighlightCritGroup(e.model, PrevSelectedCrit);
        if (e.model.isLoaded(index))
            e.model.boxes[index].frameColor = SelectedFrameColor;
        // An unknown arrangement has no toolbar to consult; the frame colours set so far are still
        // applied by editHierarchy.
        if (arrangement != Horizontal && arrangement != Vertical)
            return false;
        setHierarchyTools(SelectedCrit, arrangement == Horizontal);
        const platform::Toolbar& bar = arrangement == Horizontal ? *tbHierarchyToolsH : *tbHierarchyToolsV;
        if (!bar.buttonValue(QStringLiteral("SelectSingle")))
            document::HighlightCritGroup(e.model, SelectedCrit);
        // Selecting a box alters its look alone, so the document is not marked as modified.
        return false;
    });
}

void frmTemplate::ovslCrit_Click(int Index) { selectCritBox(Index); }

// Selects the box for either button, so the pop-up menu's commands act on the box under the
// pointer. The edit target is set before UpdateEditMenus, which is handed nothing but the window.
void frmTemplate::ovslCrit_MouseDown(int Index, int Button, int, float X, float Y)
{
    state::EditTargetKind = state::EditTarget::CriterionBox;
    selectCritBox(Index);
    state::UpdateEditMenus(*this);
    if (Button == 1) {
        // The grab point stays fixed for the whole drag; ovslCrit_MouseMove measures each move
        // against it.
        CritDownX = X;
        CritDownY = Y;
    } else if (Button == 2 && Index != 1) {
        // X and Y lie in the caption area, inside the box; the canvas itself may lie at negative offsets.
        const kontura::Ovalis* box = hierarchy().ovslCrit[Index];
        if (!box)
            return;
        // The point goes through three measures: twips in the caption plus its inset, pixels for
        // Qt's mapTo, then twips again for the pop-up. At 96 dpi, 600 twips are 40 pixels.
        const QPoint at = box->mapTo(this, QPoint(platform::twipsToPixelsRounded(X + kontura::Ovalis::CaptionInset),
                                                  platform::twipsToPixelsRounded(Y + kontura::Ovalis::CaptionInset)));
        menus.popup(QStringLiteral("mnuCBMPopUp"), this, platform::pixelsToTwips(at.x()),
                    platform::pixelsToTwips(at.y()));
    }
}

// A drag moves the box under the pointer back by the pointer's offset from where it was grabbed: X and Y
// are measured in the box as it stands at each move.
void frmTemplate::ovslCrit_MouseMove(int Index, int Button, int, float X, float Y)
{
    // The event also arrives when the pointer merely passes over a box, which must not move
    // anything.
    if (Button != 1)
        return;
    switch (arrangementOf(*this)) {
    case Vertical:
        // Vertical boxes move sideways only. Grabbed at X 300 with the pointer now at 340, the
        // delta is 300 - 340 = -40; with the pointer still at 300 it is 0 and the document stays
        // unmodified.
        CritDragDX = CritDownX - X;
        MoveSubtreeH(Index, CritDragDX);
        break;
    case Horizontal:
        // The same reckoning on Y, since horizontal boxes move up and down only.
        CritDragDY = CritDownY - Y;
        MoveSubtreeV(Index, CritDragDY);
        break;
    default:
        break;
    }
}

// Records the selection without redrawing frames, then opens the dialog that fits the box.
void frmTemplate::ovslCrit_DblClick(int Index)
{
    SetSelectedCrit(hierarchy(), static_cast<std::int16_t>(Index));
    defineCrit(Index);
}

// Shared by the double click and the pop-up menu's Define item. Box 1 is the goal and has its own
// dialog; the others go to the attributes dialog, which receives no index, so the box has to be
// selected beforehand.
void frmTemplate::defineCrit(int index)
{
    const common::DocHierarchy& h = state::docSlot(slot()).records.DocHierarchy;
    const kontura::Ovalis* box = hierarchy().ovslCrit[index];
    // Drops a selection that no longer names a visible criterion: with TotalCritNum 5, indexes 0
    // and 6 both end here.
    if (index < 1 || index > h.TotalCritNum || !box || !box->isShown())
        return;
    if (index == 1) {
        ShowDecisionGoalDialog(*this);
        return;
    }
    state::DefineSelectedOnly = true;
    ShowAttributesDialog();
}

// Focus can arrive without a mouse press, so the edit target and the Edit menu are set here as
// well. The selection itself does not change.
void frmTemplate::ovslCrit_GotFocus(int)
{
    state::EditTargetKind = state::EditTarget::CriterionBox;
    state::UpdateEditMenus(*this);
}

// Resets the colour on the control directly, for this box alone, so frames on the rest of a group
// stay. The pointer is tested because the box may no longer exist when the event comes.
void frmTemplate::ovslCrit_LostFocus(int Index)
{
    if (kontura::Ovalis* box = hierarchy().ovslCrit[Index])
        box->setFillFrameColor(platform::Variant(NormalFrameColor));
}

} // namespace document
