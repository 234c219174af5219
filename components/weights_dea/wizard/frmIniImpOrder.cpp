/*
 * Runs the two middle steps of the wizard on one form: ranking the attributes of the benefit and
 * cost groups, then designating one reference attribute in each. CurPage (0 rank, 1 reference)
 * decides what Next and Back do, while the raised panel decides what the user sees, so the two
 * must change together. Both groups run through the same code by way of RankGroup. Loading
 * restores a stored ranking, Next turns the rank rows into levels and reference buttons, and a
 * second Next starts the ratios and raises the event for the chosen method. The enabled state of
 * cmdNext is the gate that holds the user until a step is complete.
 */
#include "frmIniImpOrder.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tlvdea {

namespace {

using platform::moveControl;
using platform::RGB;

// In twips, like the button tops it is combined with in cmdAttButtons_Click.
constexpr double IndicatorSize = 155;
const QString RankCaption = QStringLiteral("Value Judgment Wizard: Give rank orders of the attirbutes");
const QString ReferenceCaption = QStringLiteral("Value Judgment Wizard: Designate reference attributes");

// The attribute index a button's tag carries after its letter.
int attributeOfTag(const QWidget& button)
{
    // mid(1) drops the letter before the number is read: a letter followed by 12 gives 12.
    return static_cast<int>(platform::Val(platform::controlTag(button).mid(1)));
}

} // namespace

frmIniImpOrder::frmIniImpOrder(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      Timer1(new platform::Timer(this)),
      Frame1(new platform::Frame(QString(), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdNext(new platform::CommandButton(QStringLiteral("&Next >"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this))
{
    setCaption(RankCaption);
    setClientSize(9720, 6420);
    // Both panels cover the same rectangle, so raising one is what switches the page.
    for (int k = 0; k < 2; ++k) {
        picPanel[static_cast<std::size_t>(k)] = new platform::PictureBox(this);
        picPanel[static_cast<std::size_t>(k)]->setBackColor(platform::vbButtonFace);
        moveControl(*picPanel[static_cast<std::size_t>(k)], 0, 0, 9720, 5760);
    }
    // Each group has controls on both pages and therefore takes both panels, which must exist by
    // now.
    B = std::make_unique<RankGroup>(Group::Benefit, *picPanel[0], *picPanel[1]);
    C = std::make_unique<RankGroup>(Group::Cost, *picPanel[0], *picPanel[1]);
    moveControl(*Frame1, 60, 5760, 9600, 140);
    moveControl(*cmdHelp, 120, 5985, 975, 315);
    moveControl(*cmdCancel, 5040, 5985, 975, 315);
    moveControl(*cmdBack, 6240, 5985, 975, 315);
    moveControl(*cmdNext, 7260, 5985, 975, 315);
    moveControl(*cmdFinish, 8520, 5985, 975, 315);

    setObjectName(QStringLiteral("frmIniImpOrder"));
    for (auto [control, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {cmdHelp, "cmdHelp"}, {cmdCancel, "cmdCancel"}, {cmdBack, "cmdBack"}, {cmdNext, "cmdNext"},
             {cmdFinish, "cmdFinish"}})
        control->setObjectName(QString::fromLatin1(name));

    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1_Timer(); });
    connect(&events(), &platform::ControlEvents::DragOver, this,
            [this](QWidget* s, double, double, int state) { Form_DragOver(s, state); });
    for (platform::PictureBox* panel : picPanel)
        platform::controlEvents(*panel);
    for (RankGroup* g : {B.get(), C.get()}) {
        const Group group = g->group;
        // The group is captured by value and resolved again on each click, so one handler serves
        // both groups and index is the position within that group's buttons.
        g->cmdAttButtons.on(&platform::CommandButton::Click, [this, group](int index) { cmdAttButtons_Click(group, index); });
        hookEvents(*g);
    }
}

frmIniImpOrder::~frmIniImpOrder() = default;

// Prepares the rank page. The lists and rank rows are set up first, and only then is a stored
// ranking laid over them. Without a stored judgement Next stays disabled here, as set at the top.
void frmIniImpOrder::onLoad()
{
    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    B->LevelRowNum = 1;
    C->LevelRowNum = 1;
    IniAttList();
    ResetJudgements(data());
    // This page starts from the stored ranking or from none: a drop on a released page is gone with it.
    data().OrdersChanged = false;
    IniOrderList();
    if (HasStoredDEAJudgement(data())) {
        GetPreviousOrder();
        DisplayPreviousOrder();
        // An attribute the stored weights could not rank waits in its list for the user.
        cmdNext->setEnabled(allPlaced());
    }
    picPanel[0]->raise();
    Drow_Rectangle(Group::Benefit, 0);
    B->ranks->CurOrderPos = 1;
    C->ranks->CurOrderPos = 1;
    // The blink belongs to the reference page; cmdNext_Click sets the interval to 300 and
    // cmdBack_Click returns it to 0.
    Timer1->setInterval(0);
    for (RankGroup* g : {B.get(), C.get()}) {
        // The scroll range is capped at 32767, the largest signed 16-bit value: a container 5000
        // twips high gives 5000, one of 40000 gives 32767.
        g->vsrOrder->setMax(static_cast<int>(std::min(platform::controlHeight(*g->picOrderCon), 32767.0)));
        g->vsrOrder->setValue(0);
    }
    setCaption(RankCaption);
    CurPage = 0;
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral("Rank the attributes according to their relative importance."));
    });
}

// On the reference page this leaves the form by raising an event; on the rank page it fixes the
// ranking and moves to the reference page within the same form.
void frmIniImpOrder::cmdNext_Click()
{
    if (CurPage == 1) {
        // The ratios are set before the event, so they are already in the data when the judgement
        // page is asked for.
        SetStartingRatios(data());
        if (data().SelectedMethod == 0)
            raise([](TlvPageEvents& e) { e.ShowTlvDirectB(); });
        else if (data().SelectedMethod == 1)
            raise([](TlvPageEvents& e) { e.ShowTlvTradeOffsB(); });
        return;
    }
    // The final order is taken from both rank models before the reference page is displayed; the
    // loop below reads the tags of that page's buttons.
    tlvdea::GetFinalOrder(data(), *B->ranks, *C->ranks);
    DisplayFinalOrder();
    // Must come before the stored references are applied, because those calls to
    // cmdAttButtons_Click may enable Next again.
    cmdNext->setEnabled(false);
    if (HasStoredDEAJudgement(data())) {
        const common::DocWeights& stored = data().storedWeights();
        for (RankGroup* g : {B.get(), C.get()}) {
            // The stored reference is matched by attribute number, not by button position: a
            // stored 3 picks the button whose tag carries 3, wherever it stands. Going through the
            // click handler sets label, data and indicator together, and does not mark the orders
            // as changed, since the numbers agree.
            const double ref = platform::CDbl(g->group == Group::Benefit ? stored.BRefAttID : stored.CRefAttID);
            for (int i = 0; i < static_cast<int>(g->atts.size()); ++i) {
                if (attributeOfTag(*g->cmdAttButtons[i]) == ref) {
                    cmdAttButtons_Click(g->group, i);
                    break;
                }
            }
        }
    } else {
        // Empty captions mean that no reference is designated yet, which is what
        // cmdAttButtons_Click tests before it enables Next.
        B->lblRefAtt->setCaption(QString());
        C->lblRefAtt->setCaption(QString());
    }
    picPanel[1]->raise();
    Timer1->setInterval(300);
    setCaption(ReferenceCaption);
    CurPage = 1;
}

void frmIniImpOrder::cmdBack_Click()
{
    // The method page is requested before this form is unloaded, and the handler returns straight
    // after the unload request without touching the controls.
    if (CurPage == 0) {
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        raise([](TlvPageEvents& e) { e.UnloadIniImpOrder(); });
        return;
    }
    picPanel[0]->raise();
    for (RankGroup* g : {B.get(), C.get()}) {
        // The level count comes from the data the ranking produced, and elements 0 to levels - 1
        // are hidden.
        const std::int16_t levels = g->group == Group::Benefit ? data().BLevelNum : data().CLevelNum;
        for (int k = 0; k < levels; ++k) {
            g->picO[k]->hide();
            g->lblOID[k]->hide();
        }
        // Keeps the larger count: 3 followed by 5 levels gives 5, and a later 2 still leaves 5.
        g->LevelRowNum = std::max(g->LevelRowNum, levels);
        g->lblRefAtt->setCaption(QString());
        g->picIndicator->hide();
    }
    Timer1->setInterval(0);
    setCaption(RankCaption);
    CurPage = 0;
    // The user got past the rank page through Next, so it is available there again.
    cmdNext->setEnabled(true);
}

// Makes the attribute of one button its group's reference. It serves both user clicks and the
// preselection in cmdNext_Click; an index without a button is ignored.
void frmIniImpOrder::cmdAttButtons_Click(Group group, int Index)
{
    RankGroup& g = this->group(group);
    platform::CommandButton* button = g.cmdAttButtons[Index];
    if (!button)
        return;
    const int m = attributeOfTag(*button);
    g.lblRefAtt->setCaption(data().AttName(m));
    const common::DocWeights& stored = data().storedWeights();
    // An empty stored reference reads as attribute 0.
    const double storedRef = platform::CDbl(group == Group::Benefit ? stored.BRefAttID : stored.CRefAttID);
    (group == Group::Benefit ? data().BRefAttID : data().CRefAttID) = static_cast<std::int16_t>(m);
    // The flag is only raised here: with 3 stored, choosing 5 sets it, and going back to 3 does
    // not clear it.
    if (storedRef != m)
        data().OrdersChanged = true;
    // Centred on the button's height beside its right end.
    const double buttonTop = Index < static_cast<int>(g.referenceTops.size()) ? g.referenceTops[Index] : 0;
    // Half the height difference puts both middles on one line, at buttonTop + ButtonHeight / 2. A
    // button with no recorded top counts as lying at 0.
    platform::setControlTop(*g.picIndicator, buttonTop + (OrderPositions::ButtonHeight - IndicatorSize) / 2);
    g.picIndicator->show();
    platform::zOrder(*g.picIndicator, 0);
    // Both groups need a reference, in either order, before the user can go on.
    if (!B->lblRefAtt->caption().isEmpty() && !C->lblRefAtt->caption().isEmpty())
        cmdNext->setEnabled(true);
}

// Swaps both indicators between red and blue. The current colour is the only state, and a colour
// other than red turns red first.
void frmIniImpOrder::Timer1_Timer()
{
    for (RankGroup* g : {B.get(), C.get()}) {
        platform::PictureBox& indicator = *g->picIndicator;
        indicator.setBackColor(indicator.backColor() == RGB(255, 0, 0) ? RGB(0, 0, 255) : RGB(255, 0, 0));
    }
}

} // namespace tlvdea
