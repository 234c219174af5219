// The rank rows of frmIniImpOrder: Add, Insert, Reset, the current row and its frame, and the drags of
// attribute buttons from a group's list into its rows and between them. Every change goes through the
// group's model; the controls are then laid out where the model has them.
#include "IniImpOrderDesign.h"
#include "frmIniImpOrder.h"

#include <widgets/OrderDrawing.h>
#include <widgets/PictureArray.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <algorithm>
#include <cmath>

namespace tlvdea {

namespace {

// A null source or an empty tag gives a null QChar, which equals none of the group letters, so
// callers can compare without a test of their own.
QChar tagLetter(const QWidget* source)
{
    const QString tag = source ? platform::controlTag(*source) : QString();
    return tag.isEmpty() ? QChar() : tag.at(0);
}

} // namespace

// Turns a dragged control into its attribute's position in g.atts, or -1 when it is no button,
// carries the other group's letter or names an unknown attribute. With atts {1, 4}, a benefit
// button tagged A4 gives 1. The result indexes AttOrderPos and cmdAttA, not the data. The cast
// also rejects null before the tag is read.
int frmIniImpOrder::groupPosition(const RankGroup& g, const QWidget* Source) const
{
    if (!qobject_cast<const platform::CommandButton*>(Source))
        return -1;
    const QChar letter = tagLetter(Source);
    if (letter != listLetter(g.group) && letter != placedLetter(g.group))
        return -1;
    const int att = platform::controlTag(*Source).mid(1).toInt();
    const auto at = std::find(g.atts.begin(), g.atts.end(), att);
    return at == g.atts.end() ? -1 : static_cast<int>(at - g.atts.begin());
}

// Makes sure that row k and its number exist and that the row is hooked exactly once. showRankRows
// calls this for each row on every refresh; without the test below the handlers would pile up and
// one drop would be handled several times.
void frmIniImpOrder::loadRow(RankGroup& g, int k)
{
    platform::PictureBox* row = common::LoadPicture(g.picOrder, k);
    g.lblOrderID.load(k);
    if (platform::findControlEvents(*row))
        return; // hooked already
    platform::ControlEvents& events = platform::controlEvents(*row);
    // The handlers keep the group's value and look the RankGroup up on each call, so they hold no
    // reference to g.
    const Group group = g.group;
    connect(&events, &platform::ControlEvents::DragOver, this,
            [this, group, k](QWidget* s, double, double, int state) { picOrder_DragOver(group, k, s, state); });
    connect(&events, &platform::ControlEvents::DragDrop, this,
            [this, group, k](QWidget* s, double, double) { picOrder_DragDrop(group, k, s); });
    connect(row, &platform::PictureBox::Click, this, [this, group, k] { picOrder_Click(group, k); });
}

// To be called once per group: apart from the rows, nothing here tests for an earlier connection,
// and a second call would double the handlers.
void frmIniImpOrder::hookEvents(RankGroup& g)
{
    const Group group = g.group;
    g.cmdAttB.onEvent(&platform::ControlEvents::DragOver,
                      [this, group](int i, QWidget* s, double, double, int) { cmdAttB_DragOver(group, i, s); });
    g.cmdAttB.onEvent(&platform::ControlEvents::DragDrop,
                      [this, group](int i, QWidget* s, double, double) { cmdAttB_DragDrop(group, i, s); });
    g.lblOrderID.on(&platform::Label::Click, [this, group](int i) { lblOrderID_Click(group, i); });
    g.lblAttName.on(&platform::Label::Click, [this, group](int i) { lblAttName_Click(group, i); });
    g.lblAttName.onEvent(&platform::ControlEvents::DragOver,
                         [this, group](int, QWidget* s, double, double, int) { lblAttName_DragOver(group, s); });
    // The panel around the list answers a drag like the name labels do.
    connect(&platform::controlEvents(*g.picAttPanel), &platform::ControlEvents::DragOver, this,
            [this, group](QWidget* s, double, double, int) { lblAttName_DragOver(group, s); });
    connect(g.cmdAdd, &platform::CommandButton::Click, this, [this, group] { cmdAdd_Click(group); });
    connect(g.cmdInsert, &platform::CommandButton::Click, this, [this, group] { cmdInsert_Click(group); });
    connect(g.cmdReset, &platform::CommandButton::Click, this, [this, group] { cmdReset_Click(group); });
    // Each scroll bar moves its panel while its thumb is dragged and when its value changes.
    const auto scrolls = [this](platform::ScrollBar* bar, QWidget* panel) {
        // The value is negated because scrolling down moves the panel up: a value of 300 puts its
        // top at -300.
        const auto follow = [bar, panel] { platform::setControlTop(*panel, -bar->value()); };
        connect(bar, &platform::ScrollBar::Change, this, follow);
        connect(bar, &platform::ScrollBar::Scroll, this, follow);
    };
    scrolls(g.vsrAtt, g.picAttPLst);
    scrolls(g.vsrOrder, g.picOrderCon);
    scrolls(g.vsrO, g.picOP);
    // A drag over the page's panels and frames is theirs, not the form's bare surface.
    for (QWidget* w : std::initializer_list<QWidget*>{g.picAttPLst, g.picOrderPanel, g.picOrderCon, g.picOrderFrame, g.picOP})
        platform::controlEvents(*w);
    loadRow(g, 0);
}

// ---- the current row ----

void frmIniImpOrder::Drow_Rectangle(Group group, int Index)
{
    // The parameter hides the member function of the same name, hence this->. Index is a row
    // element, not a rank, and at() throws if the model has no such row.
    RankGroup& g = this->group(group);
    for (int k = 0; k < g.ranks->OrderPosNum; ++k)
        if (platform::PictureBox* row = g.picOrder[k])
            row->cls();
    // The frame is drawn on the container and not on the row, since it takes in the number as
    // well; the old one is therefore erased here.
    g.picOrderCon->cls();
    const weightratios::OrderRow& r = g.ranks->rows.at(static_cast<std::size_t>(Index));
    common::DrawCurrentPositionBox(*g.picOrderCon, OrderLabelLeft, r.top, OrderLabelWidth, RowWidth, r.height);
}

// Moves the frame first, then makes the row's rank the current one in the model.
void frmIniImpOrder::picOrder_Click(Group group, int Index)
{
    Drow_Rectangle(group, Index);
    RankGroup& g = this->group(group);
    g.ranks->CurOrderPos = g.ranks->rows.at(static_cast<std::size_t>(Index)).position;
}

void frmIniImpOrder::lblOrderID_Click(Group group, int Index) { picOrder_Click(group, Index); }

void frmIniImpOrder::cmdAttB_Click(Group group, int Index)
{
    RankGroup& g = this->group(group);
    // Goes from the button to its attribute's position, from there to the rank, and on the next
    // line from the rank to the row that shows it.
    const int rank = g.ranks->AttOrderPos[static_cast<std::size_t>(g.ranks->buttons.at(static_cast<std::size_t>(Index)).att)];
    Drow_Rectangle(group, g.ranks->rowOf(rank));
    g.ranks->CurOrderPos = static_cast<std::int16_t>(rank);
}

void frmIniImpOrder::lblAttName_Click(Group group, int Index)
{
    // The array may have no element at this index, so the pointer is tested.
    if (platform::OptionButton* option = this->group(group).optAttInfo[Index])
        option->setValue(true);
}

// ---- Add, Insert, Reset ----

void frmIniImpOrder::cmdAdd_Click(Group group)
{
    RankGroup& g = this->group(group);
    // The result is the new row's element index, which the frame and the scrolling both use.
    const int n = g.ranks->add();
    showRankRows(g);
    Drow_Rectangle(group, n);
    // Empty when no scrolling is called for; the bar then stays as it was.
    const std::optional<int> value = AddScrollValue(*g.ranks, n, platform::controlHeight(*g.picOrderPanel), g.vsrOrder->max());
    if (value) {
        g.vsrOrder->show();
        g.vsrOrder->setValue(*value);
    }
}

void frmIniImpOrder::cmdInsert_Click(Group group)
{
    RankGroup& g = this->group(group);
    const int n = g.ranks->insert();
    // Makes the inserted rank the current one before the redraw; insert returns a row element, so
    // the rank is read from that row.
    g.ranks->CurOrderPos = g.ranks->rows[static_cast<std::size_t>(n)].position;
    showRankRows(g);
    Drow_Rectangle(group, n);
    // Only shows the bar and leaves its value alone, unlike Add, which also scrolls.
    if (g.ranks->lastRowBottom() > platform::controlHeight(*g.picOrderPanel))
        g.vsrOrder->show();
}

void frmIniImpOrder::cmdReset_Click(Group group)
{
    ResetOrderList(group);
    // Stays disabled until the next placement in this group enables it again.
    this->group(group).cmdReset->setEnabled(false);
}

// Returns one group to its starting state: surplus controls go first, then the model and the
// stored orders are cleared, and only then is the group drawn again. The other group keeps its
// ranks.
void frmIniImpOrder::ResetOrderList(Group group)
{
    RankGroup& g = this->group(group);
    // With this group's ranks cleared the order is incomplete, so the wizard must not go on;
    // picOrder_DragDrop enables Next once everything is placed again.
    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    // Element 0 is kept and only hidden, while the loops unload from 1 up.
    g.cmdAttB[0]->hide();
    for (int j = 1; j <= g.cmdAttB.upperBound(); ++j)
        g.cmdAttB.unload(j);
    // Needed here because showRankRows touches only the list buttons of attributes that are
    // placed.
    for (int k = 0; k < static_cast<int>(g.atts.size()); ++k)
        g.cmdAttA[k]->show();
    for (int k = 1; k <= g.picOrder.upperBound(); ++k) {
        g.picOrder.unload(k);
        g.lblOrderID.unload(k);
    }
    g.ranks->reset();
    for (const int att : g.atts)
        data().ImportanceOrder[static_cast<std::size_t>(att)] = 0;
    showRankRows(g);
    g.vsrOrder->hide();
    platform::moveControl(*g.vsrOrder, platform::controlLeft(*g.vsrOrder), 0, -1,
                          platform::controlHeight(*g.picOrderPanel) - 60);
    Drow_Rectangle(group, 0);
    Timer1->setInterval(0);
    // The sheet is designed 32000 high, below the cap of 32767, so the cap matters only for a
    // taller sheet.
    g.vsrOrder->setMax(static_cast<int>(std::min(platform::controlHeight(*g.picOrderCon), 32767.0)));
    // Also brings the sheet back to its top, through the follow handler set in hookEvents.
    g.vsrOrder->setValue(0);
}

// ---- drags ----

void frmIniImpOrder::drawMarker(RankGroup& g, int rowElement)
{
    // OrderPosSize is indexed by rank, so the row element is translated first.
    const std::int16_t rank = g.ranks->rows.at(static_cast<std::size_t>(rowElement)).position;
    common::DrawInsertionMarker(*g.picOrder[rowElement], g.ranks->OrderPosSize[static_cast<std::size_t>(rank)], h,
                                RowWidth);
}

void frmIniImpOrder::lblAttName_DragOver(Group group, QWidget* Source)
{
    // Also stops a null source, so picOrder_DragDrop can call this before its own check.
    if (!qobject_cast<platform::CommandButton*>(Source))
        return;
    // The option at the dragged control's own index, when this group's list has one there.
    if (platform::OptionButton* option = this->group(group).optAttInfo[Source->property("Index").toInt()];
        option && option->isVisible())
        option->setValue(true);
}

// Handles a drop on row element Index. An unplaced list button of this group is placed, a placed
// one is moved if the model agrees, and other buttons change nothing. In both accepted cases the
// model changes first and the controls are laid out from it.
void frmIniImpOrder::picOrder_DragDrop(Group group, int Index, QWidget* Source)
{
    RankGroup& g = this->group(group);
    lblAttName_DragOver(group, Source);
    auto* source = qobject_cast<platform::CommandButton*>(Source);
    if (!source)
        return;
    const int pos = groupPosition(g, Source);
    // A rank of 0 means not placed yet. The test of pos comes first because -1 must not be used as
    // an index.
    if (pos >= 0 && tagLetter(Source) == listLetter(group) && g.ranks->AttOrderPos[static_cast<std::size_t>(pos)] == 0) {
        data().OrdersChanged = true;
        // Gives the element index that the new button has in cmdAttB.
        const int element = g.ranks->place(Index, pos);
        platform::CommandButton& placed = *g.cmdAttB.load(element);
        platform::setControlBackColor(placed, platform::controlBackColor(*source));
        showRankRows(g);
        platform::zOrder(placed, 0);
        Drow_Rectangle(group, Index);
        source->hide();
        // Tested only after a placement, since a move does not change the number placed.
        if (allPlaced())
            cmdNext->setEnabled(true);
        g.cmdReset->setEnabled(true);
    } else if (pos >= 0 && tagLetter(Source) == placedLetter(group) && g.ranks->move(Index, pos)) {
        data().OrdersChanged = true;
        showRankRows(g);
        platform::zOrder(*source, 0);
        Drow_Rectangle(group, Index);
    }
    // Erases the insertion marker, also when the drop was refused. The current row's frame
    // survives because it is on the container.
    g.picOrder[Index]->cls();
}

void frmIniImpOrder::cmdAttB_DragDrop(Group group, int Index, QWidget* Source)
{
    RankGroup& g = this->group(group);
    // The layer turns every press on a placed button into a drag: released over itself, it was a click.
    if (Source == g.cmdAttB[Index]) {
        cmdAttB_Click(group, Index);
        return;
    }
    if (!qobject_cast<platform::CommandButton*>(Source))
        return;
    // A button covers part of its row, so a drop on it is treated as a drop on the row of the same
    // rank.
    const std::int16_t rank =
        g.ranks->AttOrderPos[static_cast<std::size_t>(g.ranks->buttons.at(static_cast<std::size_t>(Index)).att)];
    const int row = g.ranks->rowOf(rank);
    const int pos = groupPosition(g, Source);
    // A placed button that already has this rank is left out, as the drop would change nothing. A
    // list button needs no further test, because picOrder_DragDrop checks it.
    if (tagLetter(Source) == listLetter(group) ||
        (tagLetter(Source) == placedLetter(group) && pos >= 0 && g.ranks->AttOrderPos[static_cast<std::size_t>(pos)] != rank))
        picOrder_DragDrop(group, row, Source);
}

// Draws the marker in state 0 and erases it in state 1; other states leave it as it is, so it is
// not redrawn with every movement.
void frmIniImpOrder::picOrder_DragOver(Group group, int Index, QWidget* Source, int State)
{
    RankGroup& g = this->group(group);
    const std::int16_t rank = g.ranks->rows.at(static_cast<std::size_t>(Index)).position;
    const int pos = groupPosition(g, Source);
    // No marker over the row that the button already belongs to.
    if (tagLetter(Source) == placedLetter(group) && pos >= 0 && g.ranks->AttOrderPos[static_cast<std::size_t>(pos)] == rank)
        return;
    if (State == 0)
        drawMarker(g, Index);
    else if (State == 1)
        g.picOrder[Index]->cls();
}

void frmIniImpOrder::cmdAttB_DragOver(Group group, int Index, QWidget* Source)
{
    RankGroup& g = this->group(group);
    const std::int16_t rank =
        g.ranks->AttOrderPos[static_cast<std::size_t>(g.ranks->buttons.at(static_cast<std::size_t>(Index)).att)];
    const int pos = groupPosition(g, Source);
    if (tagLetter(Source) == placedLetter(group) && pos >= 0 && g.ranks->AttOrderPos[static_cast<std::size_t>(pos)] == rank)
        return;
    // The marker goes on the row beneath, which is looked up by rank because Index counts buttons,
    // not rows.
    drawMarker(g, g.ranks->rowOf(rank));
}

void frmIniImpOrder::Form_DragOver(QWidget* Source, int State)
{
    if (!Source)
        return;
    // The pointer is set on the dragged control itself, not on the form, and states other than 0
    // and 1 keep the last one.
    if (State == 1)
        platform::setMousePointer(*Source, 12);
    else if (State == 0)
        platform::setMousePointer(*Source, 0);
}

} // namespace tlvdea
