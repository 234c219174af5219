// The ordering step of the direct page: the attribute panel with the information frame, the order column
// with its positions, the drag and drop between them, and the page's blink timer and scroll bars. The
// positions and their geometry are the OrderPositions model; the widgets follow it.
#include "AttributeColours.h"
#include <widgets/OrderDrawing.h>
#include <widgets/PictureArray.h>
#include "frmDirectA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/PictureBox.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

// Taken from the position model, so that the buttons and the model's geometry agree.
constexpr double h = OrderPositions::ButtonHeight;
constexpr double RowWidth = 3555;
constexpr double LabelLeft = 120;
constexpr double LabelWidth = 315;
// The least height of the attribute panel; attPanelHeight goes beyond it for long lists.
constexpr double AttPanelHeight = 9295;

void framedLabel(platform::Label& label)
{
    platform::setSunkenBorder(label);
    label.setAlignment(Qt::AlignCenter);
}

// The attribute a dragged button stands for ("A" or "B" and its index), -1 for any other control.
int draggedAttribute(const QWidget* source, int attNum)
{
    // A cast of a null source also fails, so -1 covers that case too.
    if (!qobject_cast<const platform::CommandButton*>(source))
        return -1;
    // The tag is one letter and the index, so "B12" gives 12. The range test keeps the result
    // usable as an index into the attribute arrays.
    const int a = platform::controlTag(*source).mid(1).toInt();
    return a >= 0 && a < attNum ? a : -1;
}

// The letter tells where a button lives: A in the attribute list, B in the order column. An empty
// tag gives a null character that matches neither. The source must not be null, so callers test
// draggedAttribute first.
QChar tagKind(const QWidget* source)
{
    const QString tag = platform::controlTag(*source);
    return tag.isEmpty() ? QChar() : tag.at(0);
}

} // namespace

// Creates the step's widgets and connects their events; it needs picPanel[0]. Element 0 of each
// control array is the pattern from which later elements are loaded. Names, tags and positions
// come afterwards from IniAttList and IniOrderList.
void frmDirectA::buildOrderingStep()
{
    using platform::moveControl;
    QWidget* panel = picPanel[0];
    Label2 = new platform::Label(QStringLiteral("Order relative importance of the attributes by dragging the attribute "
                                                "name buttons on the left to the yellow boxes on the right."),
                                 panel);
    Label2->setWordWrap(true);
    moveControl(*Label2, 420, 60, 4155, 675);
    Label1[0] = new platform::Label(QStringLiteral("Attributes:"), panel);
    moveControl(*Label1[0], 180, 900, 915, 255);
    picAttList = new platform::PictureBox(panel);
    picAttList->setBackColor(platform::vbButtonFace);
    moveControl(*picAttList, 180, 1140, 3675, 2295);
    // The panel is much taller than picAttList, which shows a part of it; vsrAtt slides the panel
    // to bring other rows into view.
    picAttPanel = new platform::PictureBox(picAttList);
    picAttPanel->setBackColor(platform::vbButtonFace);
    moveControl(*picAttPanel, 0, 0, 3615, AttPanelHeight);
    vsrAtt = new platform::ScrollBar(Qt::Vertical, picAttList);
    moveControl(*vsrAtt, 3360, 0, 255, 2175);

    auto* opt0 = new platform::OptionButton(QString(), picAttPanel);
    moveControl(*opt0, 120, 60, 255, 315);
    opt0->hide();
    optAttInfo = std::make_unique<platform::ControlArray<platform::OptionButton>>(opt0);
    auto* att0 = new platform::CommandButton(QString(), picAttPanel);
    moveControl(*att0, 360, 60, 2895, 315);
    att0->hide();
    cmdAttA = std::make_unique<platform::ControlArray<platform::CommandButton>>(att0);
    // Lies exactly where the attribute's button lies, so the name remains readable once the button
    // has been placed and hidden.
    auto* name0 = new platform::Label(QString(), picAttPanel);
    moveControl(*name0, 360, 60, 2895, 315);
    framedLabel(*name0);
    platform::setControlBackColor(*name0, platform::RGB(224, 224, 224));
    name0->hide();
    lblAttName = std::make_unique<platform::ControlArray<platform::Label>>(name0);

    cmdAdd = new platform::CommandButton(QStringLiteral("&Add"), panel);
    moveControl(*cmdAdd, 7800, 60, 675, 315);
    cmdInsert = new platform::CommandButton(QStringLiteral("&Insert"), panel);
    moveControl(*cmdInsert, 8520, 60, 675, 315);
    Label1[1] = new platform::Label(QStringLiteral("Initial importance order:"), panel);
    moveControl(*Label1[1], 5040, 120, 1995, 255);
    picOrderPanel = new platform::PictureBox(panel);
    picOrderPanel->setBackColor(platform::vbWindowBackground);
    moveControl(*picOrderPanel, 5000, 400, 4335, OrderPositions::PanelHeight);
    // The same arrangement as on the left: a tall column that slides inside picOrderPanel. The box
    // around the current position is painted on this picture, not on the rows.
    picOrderCon = new platform::PictureBox(picOrderPanel);
    picOrderCon->setBackColor(platform::vbWindowBackground);
    picOrderCon->setAutoRedraw(true);
    moveControl(*picOrderCon, 0, -10, 4400, 5200);
    vsrOrder = new platform::ScrollBar(Qt::Vertical, picOrderPanel);
    moveControl(*vsrOrder, 4020, 60, 255, 4815);
    vsrOrder->hide();

    // Element 0 serves as a real row as well as the pattern for the others, so unlike the
    // attribute buttons it is not hidden here.
    auto* row0 = new platform::PictureBox(picOrderCon);
    row0->setBackColor(RowColour);
    row0->setAutoRedraw(true);
    moveControl(*row0, weightratios::MavtOrderOptions.rowLeft, 120, RowWidth, 455);
    picOrder = std::make_unique<platform::ControlArray<platform::PictureBox>>(row0);
    auto* number0 = new platform::Label(QString(), picOrderCon);
    moveControl(*number0, LabelLeft, 120, LabelWidth, 255);
    framedLabel(*number0);
    platform::setControlBackColor(*number0, NumberColour);
    lblOrderID = std::make_unique<platform::ControlArray<platform::Label>>(number0);
    auto* order0 = new platform::CommandButton(QString(), picOrderCon);
    moveControl(*order0, OrderPositions::ButtonLeft, 180, 3135, h);
    order0->hide();
    cmdAttB = std::make_unique<platform::ControlArray<platform::CommandButton>>(order0);

    Picture2 = new platform::PictureBox(panel);
    Picture2->setBackColor(platform::vbButtonFace);
    Picture2->setAutoRedraw(true);
    moveControl(*Picture2, 3960, 1800, 855, 675);
    {
        // An arrow from the attributes to the positions.
        QPixmap arrow(Picture2->size());
        // A transparent ground lets the colour of Picture2 show around the arrow.
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 128, 0));
        painter.setPen(Qt::NoPen);
        const double w = arrow.width(), ht = arrow.height();
        // Fractions of the picture's size keep the shape at other resolutions: the shaft fills the
        // height from 35 to 65 percent, the head starts at 60 percent of the width, and the tips
        // stay 4 pixels from the edges.
        painter.drawPolygon(QPolygonF{{4, ht * 0.35}, {w * 0.6, ht * 0.35}, {w * 0.6, 4}, {w - 4, ht / 2},
                                      {w * 0.6, ht - 4}, {w * 0.6, ht * 0.65}, {4, ht * 0.65}});
        auto* label = new QLabel(Picture2);
        label->setPixmap(arrow);
        label->setGeometry(Picture2->rect());
    }

    frameAttInfo = new platform::Frame(QStringLiteral("Attribute 1's information"), panel);
    moveControl(*frameAttInfo, 60, 3540, 4755, 1935);
    Label4 = new platform::Label(QStringLiteral("Name:"), frameAttInfo);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moveControl(*Label4, 480, 360, 615, 315);
    labAttName = new platform::Label(QString(), frameAttInfo);
    platform::setSunkenBorder(*labAttName);
    platform::setControlForeColor(*labAttName, platform::RGB(0, 0, 128));
    moveControl(*labAttName, 1140, 360, 2475, 315);
    Label7 = new platform::Label(QStringLiteral("Property:"), frameAttInfo);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moveControl(*Label7, 360, 720, 735, 255);
    labAttProperty = new platform::Label(QString(), frameAttInfo);
    platform::setSunkenBorder(*labAttProperty);
    platform::setControlForeColor(*labAttProperty, platform::RGB(0, 0, 128));
    moveControl(*labAttProperty, 1140, 720, 2475, 315);
    txtAttDefinition = new platform::MultiLineTextBox(frameAttInfo);
    txtAttDefinition->setLocked(true);
    moveControl(*txtAttDefinition, 240, 1080, 4395, 795);

    // Every element, those loaded later included.
    optAttInfo->on(&platform::OptionButton::Click, [this](int i) { optAttInfo_Click(i); });
    lblAttName->on(&platform::Label::Click, [this](int i) { lblAttName_Click(i); });
    lblAttName->onEvent(&platform::ControlEvents::DragOver,
                        [this](int i, QWidget* s, double x, double y, int state) { lblAttName_DragOver(i, s, x, y, state); });
    cmdAttB->on(&platform::CommandButton::Click, [this](int i) { cmdAttB_Click(i); });
    cmdAttB->onEvent(&platform::ControlEvents::DragOver,
                     [this](int i, QWidget* s, double x, double y, int state) { cmdAttB_DragOver(i, s, x, y, state); });
    cmdAttB->onEvent(&platform::ControlEvents::DragDrop,
                     [this](int i, QWidget* s, double x, double y) { cmdAttB_DragDrop(i, s, x, y); });
    picOrder->on(&platform::PictureBox::Click, [this](int i) { picOrder_Click(i); });
    lblOrderID->on(&platform::Label::Click, [this](int i) { lblOrderID_Click(i); });
    // Rows get their drag handlers one by one in loadRow, so the pattern row has to pass through
    // it as well.
    loadRow(0);
    connect(&platform::controlEvents(*picAttPanel), &platform::ControlEvents::DragOver, this,
            [this](QWidget* s, double x, double y, int state) { picAttPanel_DragOver(s, x, y, state); });
    // The column itself takes no drop; it only keeps the step panel's no-drop feedback off its rows' gaps.
    platform::controlEvents(*picOrderCon);
    connect(cmdAdd, &platform::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdInsert, &platform::CommandButton::Click, this, [this] { cmdInsert_Click(); });
    // The bar's value is the distance the panel moves up, so 345 hides one attribute row. The
    // order column's bar works the same way.
    connect(vsrAtt, &platform::ScrollBar::Change, this, [this] { platform::setControlTop(*picAttPanel, -vsrAtt->value()); });
    connect(vsrAtt, &platform::ScrollBar::Scroll, this, [this] { platform::setControlTop(*picAttPanel, -vsrAtt->value()); });
    connect(vsrOrder, &platform::ScrollBar::Change, this,
            [this] { platform::setControlTop(*picOrderCon, -vsrOrder->value()); });
    connect(vsrOrder, &platform::ScrollBar::Scroll, this,
            [this] { platform::setControlTop(*picOrderCon, -vsrOrder->value()); });
}

// A row element with its drop handling; element 0 is the design's.
void frmDirectA::loadRow(int element)
{
    platform::PictureBox* row = common::LoadPicture(*picOrder, element);
    lblOrderID->load(element);
    // showAllOrderGeometry calls this for each row every time. Without the test the handlers would
    // be connected again and one drop would be handled several times. The events object itself is
    // the mark, so nothing may create it for a row before this point.
    if (platform::findControlEvents(*row))
        return; // hooked already
    platform::ControlEvents& events = platform::controlEvents(*row);
    connect(&events, &platform::ControlEvents::DragOver, this,
            [this, element](QWidget* s, double x, double y, int state) { picOrder_DragOver(element, s, x, y, state); });
    connect(&events, &platform::ControlEvents::DragDrop, this,
            [this, element](QWidget* s, double x, double y) { picOrder_DragDrop(element, s, x, y); });
}

// Fills the attribute list. Button, option and name label of attribute i share element number i
// and the same top, which lets the event handlers use an element number as an attribute index.
void frmDirectA::IniAttList()
{
    const TlvMainData& d = data();
    const int n = d.AttNum();
    // At 345 twips a row, the sixth ends at 60 + 5 * 345 + 315 = 2100 and fits the 2295 of
    // picAttList; the seventh would end at 2445.
    vsrAtt->setVisible(n > 6);
    // Every attribute's row lies on the panel, however many there are.
    platform::setControlHeight(*picAttPanel, attPanelHeight());
    for (int i = 0; i < n; ++i) {
        platform::CommandButton& button = *cmdAttA->load(i);
        platform::OptionButton& option = *optAttInfo->load(i);
        platform::Label& name = *lblAttName->load(i);
        const double top = 60 + i * (h + 30);
        platform::setControlTop(button, top);
        button.setText(d.AttName(i).trimmed());
        // draggedAttribute and tagKind read this tag during a drag: attribute 3 gets "A3".
        platform::setControlTag(button, QStringLiteral("A%1").arg(i));
        platform::setControlBackColor(button, AttributeColour(d.IsBenefit(i)));
        platform::setDragMode(button, 1);
        button.setVisible(true);
        platform::zOrder(button, 0);
        platform::setControlTop(option, top);
        option.setVisible(true);
        platform::zOrder(option, 0);
        platform::setControlTop(name, top);
        name.setCaption(button.text());
        name.setVisible(true);
        platform::zOrder(name, 1); // behind the button, shown once the button is placed
    }
    platform::moveControl(*vsrAtt, platform::controlLeft(*vsrAtt), 0, -1, platform::controlHeight(*picAttList) - 60);
    (*optAttInfo)[0]->setValue(true);
    // Another set of buttons repeats text, tag and colour. The tags are copied from the list
    // above, so this loop has to follow it. The buttons are not made visible here.
    for (int i = 0; i < n; ++i) {
        platform::CommandButton& reference = *cmdAttButtons->load(i);
        reference.setText(d.AttName(i).trimmed());
        platform::setControlTag(reference, platform::controlTag(*(*cmdAttA)[i]));
        platform::setControlBackColor(reference, AttributeColour(d.IsBenefit(i)));
        platform::setControlLeft(reference, 770);
    }
}

// The panel grows only for long lists: 26 attributes need 9060 and stay at 9295, while 27 need 345
// * 27 + 90 = 9405.
double frmDirectA::attPanelHeight() const { return std::max(AttPanelHeight, 345.0 * data().AttNum() + 90); }

// Starts the order afresh with a new model, which drops earlier placements. The model must exist
// before any widget is shown, because the show methods read their geometry from it.
void frmDirectA::IniOrderList()
{
    Order = std::make_unique<OrderPositions>(data().AttNum());
    showAllOrderGeometry();
    for (int k = 0; k < Order->OrderPosNum; ++k) {
        platform::zOrder(*(*picOrder)[k], 0);
        platform::zOrder(*(*lblOrderID)[k], 0);
    }
    vsrOrder->hide();
    platform::moveControl(*vsrOrder, platform::controlLeft(*vsrOrder), 0, -1,
                          platform::controlHeight(*picOrderPanel) - 60);
    // Set outright here, so a new order can enable the buttons again; showNewPosition and
    // DisplayPreviousOrder can only switch them off.
    cmdAdd->setEnabled(Order->canAddPosition);
    cmdInsert->setEnabled(Order->canAddPosition);
}

// Copies one row of the model to its picture and number label. The argument is the element number,
// which may differ from the position the row stands for; the caption and both tags carry the
// position.
void frmDirectA::showRow(int element)
{
    const OrderRow& r = Order->rows[element];
    platform::PictureBox& row = *(*picOrder)[element];
    platform::Label& number = *(*lblOrderID)[element];
    platform::moveControl(row, weightratios::MavtOrderOptions.rowLeft, r.top, RowWidth, r.height);
    platform::setControlTag(row, QString::number(r.position));
    row.setVisible(r.visible);
    platform::moveControl(number, LabelLeft, r.top, LabelWidth, 255);
    number.setCaption(QString::number(r.position));
    platform::setControlTag(number, QString::number(r.position));
    number.setVisible(r.visible);
}

// Places the button and shows or hides it. Its text, colour and tag are set where the attribute is
// placed, in picOrder_DragDrop or DisplayPreviousOrder.
void frmDirectA::showOrderButton(int element)
{
    const OrderButton& b = Order->buttons[element];
    platform::CommandButton& button = *cmdAttB->load(element);
    platform::setControlLeft(button, b.left);
    platform::setControlTop(button, b.top);
    button.setVisible(b.visible);
}

// Brings the widgets in line with the model and belongs after each change to it. Rows are loaded
// before they are shown, because showRow takes the element as existing.
void frmDirectA::showAllOrderGeometry()
{
    for (int k = 0; k < static_cast<int>(Order->rows.size()); ++k) {
        loadRow(k);
        showRow(k);
    }
    // Order buttons fill elements from 0 without gaps, so those from PlacedAttNum on have nothing
    // to show.
    for (int j = 0; j < Order->PlacedAttNum; ++j)
        showOrderButton(j);
    updateOrderScrollRange();
}

// Column height and scroll range both come from the model's columnHeight and have to change
// together.
void frmDirectA::updateOrderScrollRange()
{
    platform::setControlHeight(*picOrderCon, Order->columnHeight);
    // The range follows the column as it grows, so every row can be scrolled into view.
    vsrOrder->setMax(static_cast<int>(std::lround(Order->columnHeight)));
}

// Wipes the insertion markers, which are painted on the rows, and the current position's box,
// which is painted on the column behind them.
void frmDirectA::clearRowDrawings()
{
    for (int k = 0; k < Order->OrderPosNum && k < static_cast<int>(Order->rows.size()); ++k)
        (*picOrder)[k]->cls();
    picOrderCon->cls();
}

// Marks one row as current, clearing first so that a single box remains. Index is a row element,
// not a position. The box uses the row's top and height in the model, so call this after the
// change that moves the row.
void frmDirectA::Drow_Rectangle(std::int16_t Index)
{
    clearRowDrawings();
    const OrderRow& r = Order->rows[Index];
    common::DrawCurrentPositionBox(*picOrderCon, LabelLeft, r.top, LabelWidth, RowWidth, r.height);
}

// The row element selects the picture to paint on and the position selects the attribute count.
// Keep the two apart: after the order has changed they need not match.
void frmDirectA::drawInsertionMarker(int rowElement, int position)
{
    common::DrawInsertionMarker(*(*picOrder)[rowElement], Order->OrderPosSize[position], h, RowWidth);
}

// True when a button from the order column hovers over the position it already has, where a drop
// would move nothing. A button from the attribute list is never suppressed.
bool frmDirectA::suppressedMarker(QWidget* source, int position) const
{
    const int a = draggedAttribute(source, data().AttNum());
    return a >= 0 && tagKind(source) == u'B' && Order->AttOrderPos[a] == position;
}

// The model adds the position first and returns the element of its row, which showNewPosition then
// loads and draws.
void frmDirectA::cmdAdd_Click() { showNewPosition(Order->add()); }

void frmDirectA::cmdInsert_Click() { showNewPosition(Order->insert()); }

// A position that Add or Insert made: its row loaded and drawn in front, the rows placed anew.
void frmDirectA::showNewPosition(int n)
{
    loadRow(n);
    showAllOrderGeometry();
    platform::zOrder(*(*picOrder)[n], 0);
    platform::zOrder(*(*lblOrderID)[n], 0);
    // Follows the new geometry, since the box is drawn at the row's final place.
    Drow_Rectangle(static_cast<std::int16_t>(n));
    // The bar appears when the last row passes the visible panel; this method never hides it
    // again.
    if (Order->lastRowBottom() > platform::controlHeight(*picOrderPanel))
        vsrOrder->setVisible(true);
    // Combined with the present state, so a button that was switched off stays off even if the
    // model would allow another position.
    cmdAdd->setEnabled(Order->canAddPosition && cmdAdd->isEnabled());
    cmdInsert->setEnabled(Order->canAddPosition && cmdInsert->isEnabled());
}

// Makes the clicked row current. CurOrderPos receives the position number, while the box is drawn
// by element number.
void frmDirectA::picOrder_Click(int Index)
{
    Drow_Rectangle(static_cast<std::int16_t>(Index));
    Order->CurOrderPos = Order->rows[Index].position;
}

void frmDirectA::lblOrderID_Click(int Index) { picOrder_Click(Index); }

// Goes from button to attribute to position to row. If button 2 holds attribute 5 and that is at
// position 3, the box goes to the row rowOf(3).
void frmDirectA::cmdAttB_Click(int Index)
{
    const int p = Order->AttOrderPos[Order->buttons[Index].att];
    Drow_Rectangle(static_cast<std::int16_t>(Order->rowOf(p)));
    Order->CurOrderPos = static_cast<std::int16_t>(p);
}

// State 0, the drag entering, paints the marker and state 1, the drag leaving, wipes it. Other
// states do nothing, so movement inside the row causes no repainting.
void frmDirectA::picOrder_DragOver(int Index, QWidget* Source, double, double, int State)
{
    const int p = Order->rows[Index].position;
    if (suppressedMarker(Source, p))
        return;
    if (State == 0)
        drawInsertionMarker(Index, p);
    else if (State == 1)
        (*picOrder)[Index]->cls();
}

// An order button lies over its row, so hovering over it counts as hovering over the row. The
// state is ignored and the marker is painted on each call.
void frmDirectA::cmdAttB_DragOver(int Index, QWidget* Source, double, double, int)
{
    const int p = Order->AttOrderPos[Order->buttons[Index].att];
    if (suppressedMarker(Source, p))
        return;
    drawInsertionMarker(Order->rowOf(p), p);
}

// Passes a drop on a button to the row beneath it, so both targets behave alike.
void frmDirectA::cmdAttB_DragDrop(int Index, QWidget* Source, double X, double Y)
{
    const int a = draggedAttribute(Source, data().AttNum());
    if (a < 0)
        return;
    const int t = Order->AttOrderPos[Order->buttons[Index].att];
    const int k = Order->rowOf(t);
    // An attribute from the list is always passed on; one from the column only if it comes from
    // another position. Dropping attribute 4 from position 2 on a button at position 2 does
    // nothing.
    if (tagKind(Source) == u'A' || (tagKind(Source) == u'B' && Order->AttOrderPos[a] != t))
        picOrder_DragDrop(k, Source, X, Y);
}

// Handles both kinds of drop: an attribute from the list is placed for the first time, one already
// in the column is moved. In both cases the model changes first and the widgets follow.
void frmDirectA::picOrder_DragDrop(int Index, QWidget* Source, double, double)
{
    const TlvMainData& d = data();
    const int a = draggedAttribute(Source, d.AttNum());
    if (a < 0)
        return;
    (*optAttInfo)[a]->setValue(true);
    // The cast holds because draggedAttribute has returned an index, which it does only for a
    // command button.
    auto* source = static_cast<platform::CommandButton*>(Source);
    // Position 0 means not placed yet, so an attribute cannot enter the column twice.
    if (tagKind(Source) == u'A' && Order->AttOrderPos[a] == 0) {
        const int element = Order->place(Index, a);
        // The new order button becomes a copy of the dragged one, except that its tag starts with
        // B. That letter makes later drags of it count as moves.
        platform::CommandButton& button = *cmdAttB->load(element);
        button.setText(source->text());
        platform::setControlBackColor(button, platform::controlBackColor(*source));
        platform::setControlTag(button, QStringLiteral("B%1").arg(a));
        platform::setDragMode(button, 1);
        showAllOrderGeometry();
        platform::zOrder(button, 0);
        Drow_Rectangle(static_cast<std::int16_t>(Index));
        // Hiding the button in the list uncovers the name label behind it and prevents a second
        // drag of the same attribute.
        source->setVisible(false);
        // Next opens when the last attribute has been placed. A move does not add a placement, so
        // the other branch has no such test.
        if (Order->PlacedAttNum == d.AttNum())
            cmdNext->setEnabled(true);
    } else if (tagKind(Source) == u'B' && Order->move(Index, a)) {
        showAllOrderGeometry();
        platform::zOrder(*source, 0);
        // The box is painted on the column, so clearing the row afterwards removes the marker and
        // leaves the box.
        Drow_Rectangle(static_cast<std::int16_t>(Index));
    }
    (*picOrder)[Index]->cls();
}

void frmDirectA::lblAttName_DragOver(int, QWidget* Source, double, double, int)
{
    // Other controls dragged across the names leave the selection alone.
    if (!qobject_cast<platform::CommandButton*>(Source))
        return;
    // The option of the dragged button's own element, whatever attribute it stands for.
    const int element = Source->property("Index").toInt();
    // An element number without an option button selects nothing.
    if (platform::OptionButton* option = (*optAttInfo)[element])
        option->setValue(true);
}

// Over the free panel the option follows the attribute in the tag: order button 0 with tag "B4"
// selects option 4 here, while over a name label its element number selects option 0.
void frmDirectA::picAttPanel_DragOver(QWidget* Source, double, double, int)
{
    const int a = draggedAttribute(Source, data().AttNum());
    if (a >= 0)
        (*optAttInfo)[a]->setValue(true);
}

// Fills the information frame. Element and attribute numbers are the same in this list, so Index
// goes straight into the attribute arrays.
void frmDirectA::optAttInfo_Click(int Index)
{
    const TlvMainData& d = data();
    labAttName->setCaption(d.AttName(Index).trimmed());
    labAttProperty->setCaption(d.IsBenefit(Index) ? QStringLiteral("Benefit-oriented") : QStringLiteral("Cost-oriented"));
    txtAttDefinition->setText(d.AttDefinition(Index).trimmed());
}

// Fills the frame directly before selecting the option, so the text is right even if that option
// was already selected.
void frmDirectA::lblAttName_Click(int Index)
{
    optAttInfo_Click(Index);
    (*optAttInfo)[Index]->setValue(true);
}

// Hands the order over to the shared data, where the ratio step reads the levels. Weights and
// judged flags are left as they were.
void frmDirectA::GetFinalOrder()
{
    TlvMainData& d = data();
    const FinalOrder f = Order->finalOrder();
    d.OrderGrpNum = f.OrderGrpNum;
    d.OrderGrpSize = f.OrderGrpSize;
    d.ImportanceOrder = f.ImportanceOrder;
}

// Shows an order the model already holds: AttOrderPos, OrderPosNum and OrderPosSize must be filled
// beforehand. The list buttons must be loaded too, because text and colour are copied from them.
void frmDirectA::DisplayPreviousOrder()
{
    Order->rebuild(Order->AttOrderPos, Order->OrderPosNum, Order->OrderPosSize);
    // Order button j stands for the j-th placed attribute; one the stored weights could not rank stays in
    // the attribute list.
    const int n = Order->PlacedAttNum;
    // The element j and the attribute i differ in general: if button 0 holds attribute 3, it gets
    // the tag "B3", and list button 3 is hidden as after a drag.
    for (int j = 0; j < n; ++j) {
        const int i = Order->buttons[static_cast<std::size_t>(j)].att;
        platform::CommandButton& button = *cmdAttB->load(j);
        platform::CommandButton& att = *(*cmdAttA)[i];
        button.setText(att.text());
        platform::setControlBackColor(button, platform::controlBackColor(att));
        platform::setControlTag(button, QStringLiteral("B%1").arg(i));
        platform::setDragMode(button, 1);
        att.setVisible(false);
    }
    vsrOrder->hide();
    platform::moveControl(*vsrOrder, platform::controlLeft(*vsrOrder), 0, -1,
                          platform::controlHeight(*picOrderPanel) - 60);
    // Comes after the loop, when the order buttons have their texts, and loads any rows the
    // restored order needs.
    showAllOrderGeometry();
    for (int k = 0; k < Order->OrderPosNum; ++k) {
        platform::zOrder(*(*picOrder)[k], 0);
        platform::zOrder(*(*lblOrderID)[k], 0);
    }
    // Raised after the rows, which would otherwise cover the buttons.
    for (int i = 0; i < n; ++i)
        platform::zOrder(*(*cmdAttB)[i], 0);
    cmdAdd->setEnabled(Order->canAddPosition && cmdAdd->isEnabled());
    cmdInsert->setEnabled(Order->canAddPosition && cmdInsert->isEnabled());
    // The bar was hidden above and returns only if the restored rows pass the visible panel.
    if (Order->lastRowBottom() > platform::controlHeight(*picOrderPanel))
        vsrOrder->setVisible(true);
}

// One tick of the blinking: the indicator alternates between red and blue, and the lamps follow
// JudgmentStatus as the last check left it.
void frmDirectA::Timer1_Timer()
{
    const platform::OleColor red = platform::RGB(255, 0, 0);
    picIndicator->setBackColor(picIndicator->backColor() == red ? platform::RGB(0, 0, 255) : red);
    const platform::OleColor grey = platform::RGB(128, 128, 128);
    // Switches a lamp between its colour and white. A lamp of any other colour, grey included,
    // takes its own colour first, so a new warning lights up on the first tick.
    const auto blink = [](platform::Shape& lamp, platform::OleColor colour) {
        lamp.setFillColor(lamp.fillColor() == colour ? platform::RGB(255, 255, 255) : colour);
    };
    switch (JudgmentStatus) {
    case Invalid:
        shpAlarm[0]->setFillColor(grey);
        blink(*shpAlarm[1], platform::RGB(255, 255, 0));
        shpAlarm[2]->setFillColor(grey);
        break;
    // A consistent judgment does not blink: the two warning lamps go grey and lamp 0 keeps the
    // colour it has.
    case Consistent:
        shpAlarm[1]->setFillColor(grey);
        shpAlarm[2]->setFillColor(grey);
        break;
    case Inconsistent:
        shpAlarm[0]->setFillColor(grey);
        shpAlarm[1]->setFillColor(grey);
        blink(*shpAlarm[2], platform::RGB(255, 128, 0));
        break;
    default:
        break;
    }
}

} // namespace tolvane
