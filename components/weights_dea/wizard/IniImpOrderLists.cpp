// The attribute lists, the rank rows and the reference page's levels of frmIniImpOrder: the controls of
// each group are laid out from the group's model in twips.
#include "frmIniImpOrder.h"
#include "DesignedControls.h"
#include "IniImpOrderDesign.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/RangeControls.h>

#include <widgets/PictureArray.h>

namespace tlvdea {

namespace {

using platform::moveControl;
using platform::RGB;

} // namespace

// Builds one group's controls on both pages. On the rank panel the groups are stacked: the benefit
// frame runs from 60 to 2880 and the cost frame starts at 2940. On the reference panel they stand
// side by side: 300 to 4575, then from 5000. Children take earlier members as parents, so the
// class must declare the members in parent-first order.
RankGroup::RankGroup(Group g, platform::PictureBox& rankPanel, platform::PictureBox& referencePanel)
    : group(g),
      fmOA(designed(new platform::Frame(QString(), &rankPanel), 120, g == Group::Benefit ? 60 : 2940, 9480, 2820)),
      lblTitle(designed(new platform::Label(g == Group::Benefit ? QStringLiteral("Benefit-oriented attributes:")
                                                                : QStringLiteral("Cost-oriented attributes:"),
                                            fmOA),
                        300, g == Group::Benefit ? 180 : 120, 2775, 255)),
      picAttPanel(designed(pictureBox(fmOA, platform::vbButtonFace), 240, g == Group::Benefit ? 400 : 360, 3555, 2295)),
      picAttPLst(designed(pictureBox(picAttPanel, platform::vbButtonFace), 0, 0, 3495, 2295)),
      vsrAtt(designed(new platform::ScrollBar(Qt::Vertical, picAttPanel), 3240, 0, 255, 2175)),
      optAttInfo(designed(new platform::OptionButton(QString(), picAttPLst), 120, 120, 255, 315)),
      cmdAttA(designed(new platform::CommandButton(QStringLiteral("Attribute"), picAttPLst), 360, 120, 2800, 315)),
      lblAttName(designed(colouredLabel(QString(), picAttPLst, RGB(224, 224, 224)), 360, 600, 2805, 315)),
      lblRankOrder(designed(new platform::Label(QStringLiteral("Rank order:"), fmOA), 4260,
                            g == Group::Benefit ? 180 : 120, 1995, 255)),
      picOrderPanel(designed(pictureBox(fmOA, platform::vbWindowBackground), 4200, g == Group::Benefit ? 400 : 360,
                             4035, 2280)),
      picOrderCon(designed(pictureBox(picOrderPanel, platform::vbWindowBackground), -60, 0, 4400, 32000)),
      vsrOrder(designed(new platform::ScrollBar(Qt::Vertical, picOrderPanel), 3730, 60, 255, 2055)),
      picOrder(designed(pictureBox(picOrderCon, RowColour), 540, 120, RowWidth, 455)),
      lblOrderID(designed(colouredLabel(QStringLiteral("1"), picOrderCon, NumberColour), OrderLabelLeft, 120, 315, 255)),
      cmdAttB(designed(new platform::CommandButton(QString(), picOrderCon), 600, 180, 2800, h)),
      cmdAdd(designed(new platform::CommandButton(QStringLiteral("&Add"), fmOA), 8400, g == Group::Benefit ? 400 : 360,
                      975, 315)),
      cmdInsert(designed(new platform::CommandButton(QStringLiteral("&Insert"), fmOA), 8400,
                         g == Group::Benefit ? 800 : 760, 975, 315)),
      cmdReset(designed(new platform::CommandButton(QStringLiteral("Reset"), fmOA), 8400,
                        g == Group::Benefit ? 1200 : 1160, 975, 315)),
      lblHeading(designed(new platform::Label(g == Group::Benefit ? QStringLiteral("Rank order of benefit-oriented attributes:")
                                                                  : QStringLiteral("Rank order of cost-oriented attributes:"),
                                              &referencePanel),
                          g == Group::Benefit ? 300 : 5040, 60, g == Group::Benefit ? 3015 : 2835, 315)),
      picOrderFrame(designed(pictureBox(&referencePanel, platform::vbButtonFace), g == Group::Benefit ? 300 : 5000, 300,
                             4275, 4500)),
      picOP(designed(pictureBox(picOrderFrame, platform::vbWindowBackground), 0, 0, 4900, 32000)),
      vsrO(designed(new platform::ScrollBar(Qt::Vertical, picOrderFrame), 3960, 60, 255, 4395)),
      picO(designed(pictureBox(picOP, RowColour), 540, 120, 3375, 495)),
      lblOID(designed(colouredLabel(QStringLiteral("1"), picOP, NumberColour), 240, 120, 315, 255)),
      cmdAttButtons(designed(new platform::CommandButton(QString(), picOP), ReferenceButtonLeft, 120, 2800, h)),
      picIndicator(designed(pictureBox(picOP, RGB(0, 0, 255)), 3660, 360, 155, 155)),
      lblRefHeading(designed(new platform::Label(g == Group::Benefit ? QStringLiteral("Reference for the benefit-oriented attributes:")
                                                                     : QStringLiteral("Reference for the cost-oriented attributes:"),
                                                 &referencePanel),
                             g == Group::Benefit ? 300 : 5040, 4920, g == Group::Benefit ? 3375 : 3195,
                             g == Group::Benefit ? 315 : 255)),
      lblRefAtt(designed(new platform::Label(QString(), &referencePanel), g == Group::Benefit ? 300 : 5040, 5160, 3435, 315))
{
    // Only this control is named here; the elements of cmdAttA, cmdAttButtons and picOrder get
    // their names when IniAttList and showRankRows fill them.
    cmdAdd->setObjectName(designName("cmdAdd"));
    // The three bars share one range, and a bar's value is the distance its panel is moved up.
    // ResetOrderList later sets the maximum of vsrOrder from the height of its sheet.
    for (platform::ScrollBar* bar : {vsrAtt, vsrOrder, vsrO}) {
        bar->setMin(0);
        bar->setMax(32767);
        bar->setSmallChange(50);
        bar->setLargeChange(bar == vsrO ? 200 : 100);
        bar->hide();
    }
    // The first elements wait hidden until there is something to show; showRankRows and
    // DisplayFinalOrder bring them out.
    cmdAttB[0]->hide();
    picO[0]->hide();
    lblOID[0]->hide();
    picIndicator->hide();
    cmdAttButtons[0]->hide();
}

// Fills both groups' attribute lists and prepares the reference buttons. It must run before
// IniOrderList, GetPreviousOrder and DisplayFinalOrder, which all work from the atts set here.
void frmIniImpOrder::IniAttList()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        // The position in atts is also the element index in cmdAttA, optAttInfo, lblAttName and
        // cmdAttButtons. With atts {1, 4} in the benefit group, element 1 stands for attribute 4
        // and has the tag A4.
        g->atts = GroupAttributes(data(), g->group);
        for (int k = 0; k < static_cast<int>(g->atts.size()); ++k) {
            const int att = g->atts[static_cast<std::size_t>(k)];
            const QString caption = data().AttName(att).trimmed();
            const QString tag = listLetter(g->group) + QString::number(att);
            // Rows follow each other at the button height plus a gap of 30, so the third one
            // starts at 180 + 2h.
            const double top = 120 + k * (h + 30);
            platform::CommandButton& button = *g->cmdAttA.load(k);
            button.setObjectName(g->designName("cmdAttA"));
            // The list button is the source of the drags that picOrder_DragDrop turns into a
            // placement.
            platform::setDragMode(button, 1);
            moveControl(button, 360, top);
            button.setText(caption);
            // The letter tells the group and that the button is a list button; the number is the
            // attribute's index in the data. groupPosition reads both back.
            platform::setControlTag(button, tag);
            platform::setControlBackColor(button, groupColour(g->group));
            platform::OptionButton& option = *g->optAttInfo.load(k);
            moveControl(option, 120, top);
            // The name label has the same left and top as the button and lies beneath it. When the
            // attribute is placed and its button hidden, the label keeps the name readable in the
            // list.
            platform::Label& name = *g->lblAttName.load(k);
            moveControl(name, 360, top);
            name.setCaption(caption);
            name.show();
            option.show();
            platform::zOrder(option, 0);
            button.show();
            // Raised last so that it covers the label.
            platform::zOrder(button, 0);

            // Gets its caption, tag, colour and left here; its top depends on the final levels, so
            // DisplayFinalOrder sets that and shows the button.
            platform::CommandButton& reference = *g->cmdAttButtons.load(k);
            reference.setObjectName(g->designName("cmdAttButtons"));
            reference.setText(caption);
            platform::setControlTag(reference, tag);
            platform::setControlBackColor(reference, groupColour(g->group));
            platform::setControlLeft(reference, ReferenceButtonLeft);
        }
    }
    data().BAttNum = static_cast<std::int16_t>(B->atts.size());
    data().CAttNum = static_cast<std::int16_t>(C->atts.size());
    // A second pass, since the height and the bar depend on the full count of each group.
    for (RankGroup* g : {B.get(), C.get()}) {
        const int n = static_cast<int>(g->atts.size());
        // Five rows fit the list's design height; more make the list longer and show its bar.
        if (n > 5)
            platform::setControlHeight(*g->picAttPLst, (platform::controlHeight(*g->lblAttName[0]) + 100) * n);
        // With labels that read 315 high, five rows need 5 * 415 = 2075 and fit the panel's 2295,
        // while six need 2490 and do not.
        g->vsrAtt->setVisible(n > 5);
        moveControl(*g->vsrAtt, platform::controlLeft(*g->vsrAtt), 0, -1, platform::controlHeight(*g->picAttPanel) - 60);
        g->vsrAtt->setValue(n);
    }
}

// Brings the controls in line with the group's model and is called after each change to it. It
// loads controls that do not exist yet but unloads none; ResetOrderList removes the surplus ones
// before it calls this.
void frmIniImpOrder::showRankRows(RankGroup& g)
{
    const OrderPositions& m = *g.ranks;
    for (int k = 0; k < static_cast<int>(m.rows.size()); ++k) {
        const weightratios::OrderRow& r = m.rows[static_cast<std::size_t>(k)];
        // Goes through loadRow and not a plain load, because a new row also needs its drag and
        // click handlers.
        loadRow(g, k);
        platform::PictureBox& row = *g.picOrder[k];
        row.setObjectName(g.designName("picOrder"));
        platform::Label& number = *g.lblOrderID[k];
        moveControl(row, m.rowLeft(), r.top, RowWidth, r.height);
        // The rank comes from the model's position, not from k: code that needs the row of a rank
        // asks rowOf, so an element index must not be taken for a rank.
        platform::setControlTag(row, QString::number(r.position));
        moveControl(number, OrderLabelLeft, r.top);
        number.setCaption(QString::number(r.position));
        row.setVisible(r.visible);
        number.setVisible(r.visible);
        platform::zOrder(row, 0);
        platform::zOrder(number, 0);
    }
    // Both limits apply, so neither a count above the vector's size nor spare buttons past the
    // count are drawn.
    for (int j = 0; j < m.PlacedAttNum && j < static_cast<int>(m.buttons.size()); ++j) {
        const weightratios::OrderButton& b = m.buttons[static_cast<std::size_t>(j)];
        platform::CommandButton& button = *g.cmdAttB.load(j);
        platform::setDragMode(button, 1);
        // b.att is a position in atts, not an index into the data; with atts {1, 4}, b.att 1 means
        // attribute 4.
        const int att = g.atts[static_cast<std::size_t>(b.att)];
        button.setText(data().AttName(att).trimmed());
        // The placed letter lets a drop tell a move between rows from a first placement out of the
        // list.
        platform::setControlTag(button, placedLetter(g.group) + QString::number(att));
        platform::setControlBackColor(button, groupColour(g.group));
        moveControl(button, b.left, b.top);
        button.setVisible(b.visible);
        // The rows were raised above, so the buttons have to be raised after them to stay visible.
        platform::zOrder(button, 0);
        // A placed attribute has left its list.
        g.cmdAttA[b.att]->setVisible(!b.visible);
    }
    // The model alone decides whether another rank may be created, and both ways of creating one
    // follow it.
    g.cmdAdd->setEnabled(m.canAddPosition);
    g.cmdInsert->setEnabled(m.canAddPosition);
}

// Gives each group a new model sized to its attributes and shows it. The models must exist before
// GetPreviousOrder, which rebuilds them in place.
void frmIniImpOrder::IniOrderList()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        // Assigning here destroys the former model, so no reference to it may be kept across this
        // call.
        g->ranks = std::make_unique<OrderPositions>(static_cast<int>(g->atts.size()), weightratios::DeaOrderOptions);
        showRankRows(*g);
        g->vsrOrder->hide();
        moveControl(*g->vsrOrder, platform::controlLeft(*g->vsrOrder), 0, -1,
                    platform::controlHeight(*g->picOrderPanel) - 60);
    }
}

// Changes the models only; the rows on screen follow when DisplayPreviousOrder runs.
void frmIniImpOrder::GetPreviousOrder()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        // The namespace is needed: without it the name would find this member function, which
        // hides the free function that reads the stored ranks.
        const StoredRanks stored = tlvdea::GetPreviousOrder(data(), g->atts);
        // A group with nothing ranked keeps its single empty row of rank 1.
        if (stored.OrderNum > 0)
            g->ranks->rebuild(stored.AttOrder, stored.OrderNum, stored.OrderAttNum);
    }
}

// Shows the models as they stand, normally after GetPreviousOrder has rebuilt them.
void frmIniImpOrder::DisplayPreviousOrder()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        showRankRows(*g);
        // A tolerance of 20 keeps the bar away for a trivial overrun: with a panel of 2280, a last
        // row that ends at 2300 shows no bar.
        g->vsrOrder->setVisible(g->ranks->lastRowBottom() > platform::controlHeight(*g->picOrderPanel) + 20);
    }
}

// Counts over both groups together: with five attributes, three benefit and one cost placed give
// 4, so the result is false. picOrder_DragDrop enables Next by it.
bool frmIniImpOrder::allPlaced() const
{
    return B->ranks->PlacedAttNum + C->ranks->PlacedAttNum == data().AttNum();
}

// Lays out the reference page from the level counts and ImportanceOrder in the data, not from the
// rank models, so those values must have been written before this runs.
void frmIniImpOrder::DisplayFinalOrder()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        const std::int16_t levels = g->group == Group::Benefit ? data().BLevelNum : data().CLevelNum;
        // Filled in atts order, which makes buttonTop[b] the top for cmdAttButtons[b] with no
        // search by tag.
        std::vector<std::int16_t> levelOf;
        for (const int att : g->atts)
            levelOf.push_back(data().ImportanceOrder[static_cast<std::size_t>(att)]);
        // Rows are indexed by level - 1: element k shows level k + 1 in its tag and caption.
        const weightratios::LevelLayout layout = weightratios::LayOutLevels(levels, levelOf, h);
        g->vsrO->hide();
        moveControl(*g->vsrO, platform::controlLeft(*g->vsrO), 0, -1, platform::controlHeight(*g->picOrderFrame) - 60);
        for (int k = 0; k < levels; ++k) {
            platform::PictureBox& box = *common::LoadPicture(g->picO, k);
            platform::Label& number = *g->lblOID.load(k);
            moveControl(box, 540, layout.rowTop[static_cast<std::size_t>(k)], 3375,
                        layout.rowHeight[static_cast<std::size_t>(k)]);
            platform::setControlTag(box, QString::number(k + 1));
            moveControl(number, 240, layout.rowTop[static_cast<std::size_t>(k)]);
            number.setCaption(QString::number(k + 1));
            box.show();
            platform::zOrder(box, 0);
            number.show();
            // The number overlaps the row's left edge (240 + 315 = 555 against 540), so it is
            // raised after the row.
            platform::zOrder(number, 0);
        }
        // Avoids back() on vectors that may be empty when the group has no levels.
        const double bottom = levels > 0 ? layout.rowTop.back() + layout.rowHeight.back() : 0;
        if (bottom > platform::controlHeight(*g->picOrderFrame) + 20) {
            g->vsrO->show();
        } else {
            // A position kept from an earlier entry would hold the top levels out of view with no bar to
            // bring them back.
            g->vsrO->setValue(0);
        }
        // Kept in the group because layout is gone after this pass; one top per attribute, in atts
        // order.
        g->referenceTops = layout.buttonTop;
        // Runs after the rows so that the buttons end up above them.
        for (int b = 0; b < static_cast<int>(g->atts.size()); ++b) {
            platform::CommandButton& button = *g->cmdAttButtons[b];
            platform::setControlTop(button, layout.buttonTop[static_cast<std::size_t>(b)]);
            button.show();
            platform::zOrder(button, 0);
        }
    }
}

} // namespace tlvdea
