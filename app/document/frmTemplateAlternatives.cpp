// The document window's alternatives panel: the box events and selection colours, the paging buttons,
// the add button and the boxes' pop-up menu, and adding and deleting alternatives with the boxes and
// records kept in line.
#include "frmTemplate.h"

#include "AltBoxRow.h"
#include "frmALT.h"
#include "ShiftAltArrays.h"

#include <state/DocumentState.h>
#include <tables/ScoreGuard.h>

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/ui/MsgBox.h>

#include <QEvent>

#include <algorithm>

namespace document {

using platform::Variant;

namespace {

constexpr std::int32_t AltBackColor = 0xFF00; // green

Variant longValue(std::int32_t value) { return Variant(value); }

QString altCaption(int k) { return QStringLiteral("A") + QString::number(k); }

// A box as this window prepares it for an alternative, or clears it when it stands for none.
void setBox(kontura::Ovalis& box, const QString& caption, bool visible)
{
    box.setCaption(caption);
    box.setBackColor(longValue(AltBackColor));
    box.setFillFrameColor(longValue(NormalFrameColor));
    box.setToolTipText(QString());
    box.setVisible(visible);
}

} // namespace

namespace {

// The boxes scroll under the add toolbar and the paging buttons, which stay in front of every box: a box
// loaded into the panel (by an add, a new document or an opened file) goes behind them at once. The row
// shows only between "<" and ">": a box paged beyond either shows nowhere, not through the gaps between
// the buttons or past ">>".
class AltRowFrame final : public QObject {
public:
    AltRowFrame(QWidget& panel, QWidget& stretchStart, QWidget& stretchEnd, std::initializer_list<QWidget*> controls)
        : QObject(&panel), panel_(panel), start_(stretchStart), end_(stretchEnd), controls_(controls)
    {
        panel.installEventFilter(this);
        start_.installEventFilter(this);
        end_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == &panel_) {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                keepControlsInFront(*child);
                // A box is still being made when it is added: it is watched now and clipped when placed.
                if (child->isWidgetType())
                    child->installEventFilter(this);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (auto* box = qobject_cast<kontura::Ovalis*>(watched))
                clip(*box);
            else if (watched == &panel_ || watched == &start_ || watched == &end_)
                for (QObject* child : panel_.children())
                    if (auto* box = qobject_cast<kontura::Ovalis*>(child))
                        clip(*box);
            break;
        default: break;
        }
        return false;
    }

private:
    // Puts the controls in front of every other child, in their order. When they already stand in front,
    // in that order, of all but `added`, which the panel has just put on top, `added` goes under them in
    // one step: raising each control again would cost the 51 boxes of an opened file 255 restackings.
    void keepControlsInFront(QObject& added) const
    {
        const QObjectList& stack = panel_.children(); // from the back to the front
        const auto inFront = static_cast<qsizetype>(controls_.size());
        auto* box = qobject_cast<QWidget*>(&added);
        const bool onlyAddedAbove = box && stack.size() > inFront && stack.back() == &added
                                    && std::equal(controls_.begin(), controls_.end(), stack.end() - inFront - 1);
        if (onlyAddedAbove) {
            box->stackUnder(controls_.front());
            return;
        }
        for (QWidget* control : controls_)
            control->raise();
    }

    void clip(QWidget& box) const
    {
        const int from = start_.geometry().right() + 1;
        const QRect stretch(from, 0, std::max(0, end_.x() - from), panel_.height());
        const QRect shown = stretch.intersected(box.geometry()).translated(-box.pos());
        if (shown == box.rect())
            box.clearMask();
        else if (shown.isEmpty())
            box.setMask(QRegion(-1, -1, 1, 1)); // an empty mask would show the whole box
        else
            box.setMask(shown);
    }

    QWidget& panel_;
    QWidget& start_;
    QWidget& end_;
    std::vector<QWidget*> controls_;
};

} // namespace

void frmTemplate::connectAlternativesPanel()
{
    new AltRowFrame(*picAltPanel, *cmdBack, *cmdGo, {tbAddAlt, cmdBackFast, cmdBack, cmdGo, cmdGoFast});
    auto& boxes = hierarchy().ovslAlt;
    boxes.on(&kontura::Ovalis::Click, [this](int index) { ovslAlt_Click(index); });
    boxes.on(&kontura::Ovalis::DblClick, [this](int index) { ovslAlt_DblClick(index); });
    boxes.on(&kontura::Ovalis::GotFocus, [this](int index) { ovslAlt_GotFocus(index); });
    boxes.on(&kontura::Ovalis::LostFocus, [this](int index) { ovslAlt_LostFocus(index); });
    boxes.on(&kontura::Ovalis::MouseDown, [this](int index, qint16 button, qint16 shift, float x, float y) {
        ovslAlt_MouseDown(index, button, shift, x, y);
    });
    connect(tbAddAlt, &platform::Toolbar::ButtonClick, this, &frmTemplate::tbAddAlt_ButtonClick);
    // Opaque, so that a box paged under the toolbar does not show through around its button.
    tbAddAlt->setAutoFillBackground(true);
    connect(cmdBackFast, &platform::CommandButton::Click, this, &frmTemplate::cmdBackFast_Click);
    connect(cmdBack, &platform::CommandButton::Click, this, &frmTemplate::cmdBack_Click);
    connect(cmdGo, &platform::CommandButton::Click, this, &frmTemplate::cmdGo_Click);
    connect(cmdGoFast, &platform::CommandButton::Click, this, &frmTemplate::cmdGoFast_Click);
}

bool frmTemplate::alternativesMenuClick(const QString& name)
{
    static const QHash<QString, void (frmTemplate::*)()> commands = {
        {"mnuABMPopUp_AddAhead", &frmTemplate::mnuABMPopUp_AddAhead_Click},
        {"mnuABMPopUp_AddBehind", &frmTemplate::mnuABMPopUp_AddBehind_Click},
        {"mnuABMPopUp_Delete", &frmTemplate::mnuABMPopUp_Delete_Click},
        {"mnuABMPopUp_Describe", &frmTemplate::mnuABMPopUp_Describe_Click},
        {"mnuCBM_AddAlt", &frmTemplate::mnuCBM_AddAlt_Click},
        {"mnuCBM_DeleteAlt", &frmTemplate::mnuCBM_DeleteAlt_Click},
        {"mnuPDescribeAlt", &frmTemplate::mnuPDescribeAlt_Click},
    };
    const auto it = commands.find(name);
    if (it == commands.end())
        return false;
    (this->*it.value())();
    return true;
}

void frmTemplate::selectAlt(std::int16_t index)
{
    state::PrevSelectedAlt = state::SelectedAlt;
    state::SelectedAlt = index;
    selectedAlt_ = index;
}

// The selection names one of this window's alternatives: the commands on the selected box act only then.
bool frmTemplate::altSelectionValid() const
{
    return hasTag() && state::SelectedAlt >= 1 && state::SelectedAlt <= state::docSlot(slot()).records.DecisionFileHeader.AltNum;
}

void frmTemplate::ovslAlt_Click(int Index)
{
    selectAlt(static_cast<std::int16_t>(Index));
    hierarchy().ovslAlt[Index]->setFillFrameColor(longValue(SelectedFrameColor));
}

void frmTemplate::ovslAlt_DblClick(int Index)
{
    selectAlt(static_cast<std::int16_t>(Index));
    state::DefineSelectedOnly = true;
    ShowAlternativesDialog(*this);
}

void frmTemplate::ovslAlt_GotFocus(int)
{
    state::EditTargetKind = state::EditTarget::AlternativeBox;
    state::UpdateEditMenus(*this);
}

void frmTemplate::ovslAlt_LostFocus(int Index)
{
    hierarchy().ovslAlt[Index]->setFillFrameColor(longValue(NormalFrameColor));
}

void frmTemplate::ovslAlt_MouseDown(int Index, int Button, int, double X, double Y)
{
    selectAlt(static_cast<std::int16_t>(Index));
    auto& boxes = hierarchy().ovslAlt;
    for (int k = 1; k <= boxes.upperBound(); ++k)
        if (kontura::Ovalis* box = boxes[k])
            box->setFillFrameColor(longValue(NormalFrameColor));
    kontura::Ovalis* pressed = boxes[Index];
    pressed->setFillFrameColor(longValue(SelectedFrameColor));
    state::DefineSelectedOnly = true;
    if (Button == 2) {
        // X and Y lie in the box's caption area; the menu opens where the pointer is, in the form's terms.
        const QPoint origin = pressed->mapTo(this, QPoint(0, 0));
        menus.popup(QStringLiteral("mnuABMPopUp"), this,
                    platform::pixelsToTwips(origin.x()) + kontura::Ovalis::CaptionInset + X,
                    platform::pixelsToTwips(origin.y()) + kontura::Ovalis::CaptionInset + Y);
    }
}

void frmTemplate::tbAddAlt_ButtonClick(const QString& key)
{
    if (key == QLatin1String("AddAnAlt") && hasTag())
        AddAlt(state::docSlot(slot()).records.DecisionFileHeader.AltNum + 1);
}

void frmTemplate::mnuCBM_AddAlt_Click() { tbAddAlt_ButtonClick(QStringLiteral("AddAnAlt")); }

void frmTemplate::mnuABMPopUp_AddAhead_Click()
{
    if (altSelectionValid())
        AddAlt(state::SelectedAlt);
}

void frmTemplate::mnuABMPopUp_AddBehind_Click()
{
    if (altSelectionValid())
        AddAlt(state::SelectedAlt + 1);
}

void frmTemplate::mnuABMPopUp_Delete_Click()
{
    if (altSelectionValid())
        DeleteAlt(state::SelectedAlt);
}

void frmTemplate::mnuCBM_DeleteAlt_Click() { mnuABMPopUp_Delete_Click(); }

void frmTemplate::mnuABMPopUp_Describe_Click() { ShowAlternativesDialog(*this); }

void frmTemplate::mnuPDescribeAlt_Click()
{
    state::DefineSelectedOnly = false;
    ShowAlternativesDialog(*this);
}

namespace {

AltPanelGeometry panelGeometry(const frmTemplate& window)
{
    using platform::controlLeft;
    using platform::controlWidth;
    return {controlWidth(*window.picAltPanel), controlWidth(*window.tbAddAlt), controlLeft(*window.cmdBack),
            controlWidth(*window.cmdBack), controlLeft(*window.cmdGo)};
}

std::vector<AltBoxPlace> rowOf(const platform::ControlArray<kontura::Ovalis>& boxes, int altNum)
{
    std::vector<AltBoxPlace> row;
    for (int k = 1; k <= altNum && boxes[k]; ++k)
        row.push_back({boxes[k]->leftTwips(), boxes[k]->topTwips(), boxes[k]->widthTwips()});
    return row;
}

void placeRow(platform::ControlArray<kontura::Ovalis>& boxes, const std::vector<AltBoxPlace>& row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        boxes[static_cast<int>(i) + 1]->moveTwips(row[i].left, row[i].top);
}

} // namespace

void frmTemplate::ArrangeAltBoxes()
{
    if (!hasTag())
        return;
    const int n = state::docSlot(slot()).records.DecisionFileHeader.AltNum;
    const AltRowStart start = ArrangeAltRow(panelGeometry(*this), n);
    for (platform::CommandButton* button : {cmdBackFast, cmdBack, cmdGo, cmdGoFast})
        button->setEnabled(start.pagingEnabled);
    auto& boxes = hierarchy().ovslAlt;
    std::vector<AltBoxPlace> row = rowOf(boxes, n);
    if (row.empty())
        return;
    row.front().left = start.firstLeft;
    row.front().top = AltRowTop;
    FollowAltBoxes(row);
    placeRow(boxes, row);
}

namespace {

using PageRule = bool (*)(std::vector<AltBoxPlace>&, const AltPanelGeometry&);

void page(frmTemplate& window, PageRule rule)
{
    if (!window.hasTag())
        return;
    auto& boxes = window.hierarchy().ovslAlt;
    std::vector<AltBoxPlace> row = rowOf(boxes, state::docSlot(window.slot()).records.DecisionFileHeader.AltNum);
    if (rule(row, panelGeometry(window)))
        placeRow(boxes, row);
}

} // namespace

void frmTemplate::cmdBackFast_Click() { page(*this, PageAltBoxesBackFast); }
void frmTemplate::cmdBack_Click() { page(*this, PageAltBoxesBack); }
void frmTemplate::cmdGo_Click() { page(*this, PageAltBoxesGo); }
void frmTemplate::cmdGoFast_Click() { page(*this, PageAltBoxesGoFast); }

namespace {

// The end of every add and delete, once the boxes show the change: the records follow the boxes, the row
// is placed again, the document is marked changed and, from stage 30 on, the decision table is entered
// again from the shifted records.
void finishAltEdit(frmTemplate& window, int Position, const QString& action)
{
    state::DocSlot& doc = state::docSlot(window.slot());
    ShiftAltArrays(doc.records, Position, action);
    window.ArrangeAltBoxes();
    doc.state.IsModified = true;
    if (doc.records.DocStatus.WorkflowStage >= state::Stage::TableEntered)
        tables::EnterDecisionTable(window);
}

} // namespace

void frmTemplate::AddAlt(int Position)
{
    if (!hasTag())
        return;
    common::DecisionRecords& records = state::docSlot(slot()).records;
    common::Integer& AltNum = records.DecisionFileHeader.AltNum;
    if (Position < 1 || Position > AltNum + 1)
        return;
    // The records hold no more alternatives.
    if (AltNum >= common::MaxAlternatives) {
        platform::MsgBox(QStringLiteral("The number of alternatives should be less than or equal to 51!"),
                         platform::vbInformation, QStringLiteral("Orvex"));
        return;
    }
    if (!tables::MayRebuildDecisionTable(*this, QStringLiteral("You have to rebuild the decision table if you add a new alternative.")))
        return;

    auto& boxes = hierarchy().ovslAlt;
    const int Last = boxes.upperBound();
    ++AltNum;
    lblAlternativeNo->setCaption(QString::number(AltNum));
    if (AltNum > Last) {
        kontura::Ovalis* box = boxes.load(Last + 1);
        setBox(*box, QString(), true);
        const kontura::Ovalis* last = boxes[Last];
        box->moveTwips(last->widthTwips() + last->leftTwips() + AltBoxGap, AltRowTop);
    }
    // From the back: every box takes what its left neighbour showed before the insertion.
    for (int i = AltNum; i >= Position + 1; --i) {
        kontura::Ovalis* box = boxes[i];
        const kontura::Ovalis* before = boxes[i - 1];
        box->setCaption(altCaption(i));
        box->setBackColor(before->backColor());
        box->setFillFrameColor(before->fillFrameColor());
        box->setToolTipText(before->toolTipText());
        box->setVisible(before->isShown());
    }
    setBox(*boxes[Position], altCaption(Position), true);

    finishAltEdit(*this, Position, QStringLiteral("Add"));
}

void frmTemplate::DeleteAlt(int Position)
{
    if (!hasTag())
        return;
    common::DecisionRecords& records = state::docSlot(slot()).records;
    common::Integer& AltNum = records.DecisionFileHeader.AltNum;
    if (Position < 1 || Position > AltNum)
        return;
    if (AltNum <= 2) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("You should not delete any alternative since it needs at least two alternatives")
                             + QChar(13) + QStringLiteral("for the decision-making."),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        return;
    }
    if (!tables::MayRebuildDecisionTable(*this, QStringLiteral("You have to rebuild the decision table if you delete an alternative.")))
        return;

    auto& boxes = hierarchy().ovslAlt;
    // From the front: every box takes what its right neighbour showed; the former last box is emptied.
    for (int i = Position; i <= AltNum - 1; ++i) {
        kontura::Ovalis* box = boxes[i];
        const kontura::Ovalis* after = boxes[i + 1];
        box->setCaption(altCaption(i));
        box->setBackColor(longValue(AltBackColor));
        box->setFillFrameColor(after->fillFrameColor());
        box->setToolTipText(after->toolTipText());
        box->setVisible(after->isShown());
    }
    setBox(*boxes[AltNum], QString(), false);
    --AltNum;
    lblAlternativeNo->setCaption(QString::number(AltNum));

    finishAltEdit(*this, Position, QStringLiteral("Delete"));
}

} // namespace document
