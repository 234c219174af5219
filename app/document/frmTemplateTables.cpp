// The document window's share of the decision and value tables: typing scores into the decision table
// (in the grid, in the in-cell editor laid over its current cell, or in the edit line above it), the
// focus bookkeeping of the other grids, tbDT2, the arrangement commands and the Process commands that
// build the two tables.
#include "frmTemplate.h"

#include <state/DocumentState.h>
#include <tables/ScoreGuard.h>

#include <state/DocSlots.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <tables/CellEditor.h>
#include <tables/DecisionTableCells.h>
#include <tables/TableLogos.h>
#include <tables/TableRules.h>
#include <tables/TableServices.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TextBox.h>
#include <platform/core/KeyCodes.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>

#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace document {

using namespace platform;

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyCtrlV = 22;
constexpr int KeyInsert = 45;
constexpr int KeyV = 86;
constexpr int CtrlMask = 2;
constexpr int KeyDown = 40;
constexpr int KeyPoint = 190;
constexpr int ShiftMask = 1;
constexpr int LeftButton = 1;
constexpr int FirstPrintable = 32;
// The in-cell editor is at least this wide per character of its text.
constexpr double TwipsPerCharacter = 110;

// The editors' own paste keys: Shift+Insert, and Ctrl+V when it reaches them (the Edit menu's Paste takes
// it first while that is enabled).
bool isPasteKey(int KeyCode, int Shift)
{
    return (KeyCode == KeyInsert && (Shift & ShiftMask) != 0) || (KeyCode == KeyV && (Shift & CtrlMask) != 0);
}

// Shift, Ctrl and Alt held down on their own neither type nor move: they start a command such as Ctrl+C,
// which the protection does not concern.
bool isModifierKey(int KeyCode) { return KeyCode >= 16 && KeyCode <= 18; }

// A key that types a decimal point, after which a second point is taken out again.
bool typesPoint(int KeyCode) { return KeyCode == KeyPoint || KeyCode == vbKey::Decimal; }

// Swallows the middle button, with which X11 pastes the primary selection.
class MiddleClickPasteBlocker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        return false;
    }
};

// Every paste into the two editors goes through the Edit menu: their own context menu, drag and drop and
// the middle-button paste are off.
void editorOnlyTypes(TextBox& editor)
{
    editor.setContextMenuPolicy(Qt::NoContextMenu);
    editor.setDragEnabled(false);
    editor.setAcceptDrops(false);
    editor.installEventFilter(new MiddleClickPasteBlocker(&editor));
}

enum ArrangementCommand { Pivot, Group, Normal };

} // namespace

void frmTemplate::connectTables()
{
    tables::FillTableLogos(imgListLogo);
    editorOnlyTypes(*txtEditBox);
    editorOnlyTypes(*txtGridData);

    connect(tbDT1, &Toolbar::ButtonClick, this, &frmTemplate::tbDT1_ButtonClick);
    connect(tbDT2, &Toolbar::ButtonClick, this, &frmTemplate::tbDT2_ButtonClick);

    ControlEvents& grid = gridDTScores->events();
    connect(&grid, &ControlEvents::GotFocus, this, &frmTemplate::gridDTScores_GotFocus);
    connect(&grid, &ControlEvents::MouseDown, this, &frmTemplate::gridDTScores_MouseDown);
    connect(&grid, &ControlEvents::MouseUp, this, &frmTemplate::gridDTScores_MouseUp);
    connect(&grid, &ControlEvents::DblClick, this, &frmTemplate::gridDTScores_DblClick);
    connect(&grid, &ControlEvents::KeyDown, this, &frmTemplate::gridDTScores_KeyDown);
    connect(&grid, &ControlEvents::KeyPress, this, &frmTemplate::gridDTScores_KeyPress);
    connect(&grid, &ControlEvents::KeyUp, this, &frmTemplate::gridDTScores_KeyUp);
    connect(gridDTScores, &FlexGrid::Click, this, &frmTemplate::gridDTScores_Click);
    connect(gridDTScores, &FlexGrid::SelChange, this, &frmTemplate::gridDTScores_SelectionChange);

    // The other grids only tell the Edit commands that a grid has the focus.
    for (FlexGrid* other : {gridVTValues, gridVJInfo, gridPCInfo})
        connect(&other->events(), &ControlEvents::GotFocus, this, [] { state::EditTargetKind = state::EditTarget::Grid; });

    ControlEvents& line = txtEditBox->events();
    connect(txtEditBox, &TextBox::Change, this, &frmTemplate::txtEditBox_Change);
    connect(&line, &ControlEvents::GotFocus, this, &frmTemplate::txtEditBox_GotFocus);
    connect(&line, &ControlEvents::KeyDown, this, &frmTemplate::txtEditBox_KeyDown);
    connect(&line, &ControlEvents::KeyPress, this, &frmTemplate::txtEditBox_KeyPress);
    connect(&line, &ControlEvents::KeyUp, this, &frmTemplate::txtEditBox_KeyUp);
    connect(&line, &ControlEvents::LostFocus, this, &frmTemplate::txtEditBox_LostFocus);

    ControlEvents& editor = txtGridData->events();
    connect(txtGridData, &TextBox::Change, this, &frmTemplate::txtGridData_Change);
    connect(&editor, &ControlEvents::GotFocus, this, &frmTemplate::txtGridData_GotFocus);
    connect(&editor, &ControlEvents::KeyDown, this, &frmTemplate::txtGridData_KeyDown);
    connect(&editor, &ControlEvents::KeyPress, this, &frmTemplate::txtGridData_KeyPress);
    connect(&editor, &ControlEvents::KeyUp, this, &frmTemplate::txtGridData_KeyUp);
    connect(&editor, &ControlEvents::LostFocus, this, &frmTemplate::txtGridData_LostFocus);
}

bool frmTemplate::scoresProtected() const { return state::docSlot(slot()).records.DocStatus.ScoresProtected != 0; }

void frmTemplate::mnuPSetLayout_Click() { tables::EnterDecisionTable(*this); }

void frmTemplate::mnuPIniPerfVal_Click()
{
    state::SetStatusText(QStringLiteral(" Initialize the single-attribute values."));
    tables::BuildValueTable(*this);
}

// The decision table.

void frmTemplate::gridDTScores_GotFocus()
{
    state::EditTargetKind = state::EditTarget::Grid;
    state::UpdateEditMenus(*this);
}

void frmTemplate::gridDTScores_MouseDown(int button, int, double, double)
{
    editLineAfterDoubleClick_ = false; // a new click, not the end of a double click
    state::EditTargetKind = state::EditTarget::Grid;
    state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
    state::UpdateEditMenus(*this);
    if (button == LeftButton) {
        tables::PrepareCellEditor(*txtGridData, *gridDTScores);
        txtGridData->setText(gridDTScores->text());
    }
}

void frmTemplate::gridDTScores_MouseUp(int button, int, double, double)
{
    if (button != LeftButton)
        return;
    if (editLineAfterDoubleClick_)
        txtEditBox->setFocus();
    else
        gridDTScores->setFocus();
}

void frmTemplate::gridDTScores_Click()
{
    takeCurrentCellText();
    if (editLineAfterDoubleClick_) {
        // The release that ends a double click: the edit line keeps the focus the double click gave it.
        editLineAfterDoubleClick_ = false;
        txtEditBox->setFocus();
        return;
    }
    gridDTScores->setFocus();
}

void frmTemplate::gridDTScores_DblClick()
{
    txtEditBox->setText(QString());
    editLineAfterDoubleClick_ = true;
    txtEditBox->setFocus();
    // The grid's own handling of the second press takes the focus back: give it to the edit line again
    // once that is over.
    QTimer::singleShot(0, txtEditBox, [this] {
        if (editLineAfterDoubleClick_)
            txtEditBox->setFocus();
    });
}

void frmTemplate::gridDTScores_SelectionChange()
{
    if (state::BusyState == state::Busy::OpeningDocument)
        return;
    takeCurrentCellText();
}

void frmTemplate::takeCurrentCellText()
{
    CellTextBeforeEdit = gridDTScores->text();
    txtEditBox->setText(CellTextBeforeEdit);
}

// Not part of the selection change: a selection dragged past the grid's edge must not pull the view back
// to its anchor.
void frmTemplate::showCurrentCell()
{
    takeCurrentCellText();
    gridDTScores->showCurrentCell();
}

void frmTemplate::gridDTScores_KeyDown(int& KeyCode, int)
{
    swallowKeyPress_ = false;
    if (scoresProtected() && !isModifierKey(KeyCode)) {
        // The message is all a key does while the scores are protected: it neither types nor moves.
        tables::ShowScoresProtectedMessage();
        KeyCode = 0;
        swallowKeyPress_ = true;
        return;
    }
    tables::PrepareCellEditor(*txtGridData, *gridDTScores);
}

void frmTemplate::gridDTScores_KeyPress(int& KeyAscii)
{
    if (std::exchange(swallowKeyPress_, false)) {
        KeyAscii = 0;
        return;
    }
    state::docSlot(slot()).state.IsModified = true;
    if (!tables::ScoreAtTableCell(slot(), *gridDTScores, {gridDTScores->row(), gridDTScores->col()})) {
        // A table without score cells (no alternative or no attribute): nothing to edit or move to.
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == KeyEnter) {
        gridDTScores->setFocus();
        tables::PlaceCellEditor(*txtGridData, *gridDTScores, KeyDown);
        KeyAscii = 0;
        return;
    }
    if (KeyAscii < FirstPrintable)
        return;
    const int typed = KeyAscii;
    // The grid itself types nothing: the character goes to the editor laid over the cell.
    KeyAscii = 0;
    if (!tables::MayChangeScores(*this))
        return;
    txtGridData->setVisible(true);
    txtGridData->raise();
    txtGridData->setFocus();
    txtGridData->setText(QString(QChar(static_cast<char16_t>(typed))));
    txtGridData->setSelStart(static_cast<int>(txtEditBox->text().size()));
}

void frmTemplate::gridDTScores_KeyUp(int&, int) { tables::MoveCellEditor(*txtGridData, *gridDTScores); }

// The edit line above the table.

void frmTemplate::txtEditBox_Change() { txtGridData->setText(txtEditBox->text()); }

void frmTemplate::txtEditBox_GotFocus()
{
    state::EditTargetKind = state::EditTarget::EditBox;
    state::UpdateEditMenus(*this);
    tables::PrepareCellEditor(*txtGridData, *gridDTScores);
    txtGridData->setVisible(true);
    txtGridData->raise();
}

void frmTemplate::txtEditBox_KeyDown(int& KeyCode, int Shift)
{
    swallowKeyPress_ = false;
    if (scoresProtected() && !isModifierKey(KeyCode)) {
        const QString before = txtEditBox->text();
        tables::ShowScoresProtectedMessage();
        txtEditBox->setText(before);
        KeyCode = 0;
        swallowKeyPress_ = true;
        return;
    }
    if (isPasteKey(KeyCode, Shift)) {
        KeyCode = 0;
        swallowKeyPress_ = true;
    }
}

void frmTemplate::txtEditBox_KeyPress(int& KeyAscii)
{
    if (std::exchange(swallowKeyPress_, false) || KeyAscii == KeyCtrlV) {
        KeyAscii = 0;
        return;
    }
    tables::CommitDecisionTableEdit(*this, KeyAscii);
}

void frmTemplate::txtEditBox_KeyUp(int& KeyCode, int)
{
    if (typesPoint(KeyCode))
        tables::CellEditorDecimal(*txtEditBox);
}

void frmTemplate::txtEditBox_LostFocus() { txtGridData->setVisible(false); }

// The in-cell editor.

void frmTemplate::txtGridData_Change()
{
    const double wanted = TwipsPerCharacter * static_cast<double>(txtGridData->text().size());
    if (controlWidth(*txtGridData) < wanted)
        setControlWidth(*txtGridData, wanted);
    txtEditBox->setText(txtGridData->text());
}

void frmTemplate::txtGridData_GotFocus()
{
    // No scroll bars while the editor lies over the cell, so the cell cannot scroll away under it.
    gridDTScores->setScrollBars(FlexGrid::ScrollNone);
    tables::MoveCellEditor(*txtGridData, *gridDTScores);
}

void frmTemplate::txtGridData_KeyDown(int& KeyCode, int Shift)
{
    swallowKeyPress_ = isPasteKey(KeyCode, Shift);
    if (swallowKeyPress_)
        KeyCode = 0;
}

void frmTemplate::txtGridData_KeyPress(int& KeyAscii)
{
    if (std::exchange(swallowKeyPress_, false) || KeyAscii == KeyCtrlV)
        KeyAscii = 0;
}

void frmTemplate::txtGridData_KeyUp(int& KeyCode, int)
{
    tables::CellEditorKey(*this, *txtGridData, KeyCode);
    if (typesPoint(KeyCode))
        tables::CellEditorDecimal(*txtGridData);
}

void frmTemplate::txtGridData_LostFocus() { gridDTScores->setScrollBars(FlexGrid::ScrollBoth); }

void frmTemplate::tbDT2_ButtonClick(const QString& key)
{
    if (key == QLatin1String("No")) {
        txtEditBox->setText(CellTextBeforeEdit);
    } else if (key == QLatin1String("Yes")) {
        // Accepting takes the text as the cell's text before editing; only Enter stores a score.
        CellTextBeforeEdit = txtEditBox->text();
        gridDTScores->setFocus();
    }
}

// The arrangement commands.

void frmTemplate::arrangeTables(int command)
{
    const Hourglass busy;
    state::DocSlot& doc = state::docSlot(slot());
    common::DocStatus& status = doc.records.DocStatus;
    const tables::Arrangement before{status.TablePivoted, status.TableArrangement};
    const tables::Arrangement after = command == Pivot   ? tables::PivotTable(before)
                                      : command == Group ? tables::GroupAttributes(before)
                                                         : tables::ArrangeAttributesNormal(before);
    status.TablePivoted = after.TablePivoted;
    status.TableArrangement = after.TableArrangement;
    // The arrangement is saved with the document, so changing it is a change to save.
    if (after != before)
        doc.state.IsModified = true;
    tables::DisplayDecisionTable(*this, after.TableArrangement);
    if (status.WorkflowStage > state::Stage::TableEntered) {
        tables::FormatValueTable(*this);
        tables::DisplayValueTable(*this, after.TableArrangement);
    }
}

void frmTemplate::tbDT1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("PivotTable"))
        arrangeTables(Pivot);
    else if (key == QLatin1String("GroupAtt"))
        arrangeTables(Group);
    else if (key == QLatin1String("NormalAtt"))
        arrangeTables(Normal);
}

void frmTemplate::mnuVPivoteDT_Click() { arrangeTables(Pivot); }

void frmTemplate::mnuVGroupAtt_Click() { arrangeTables(Group); }

void frmTemplate::mnuVArrangeAttNormal_Click() { arrangeTables(Normal); }

} // namespace document
