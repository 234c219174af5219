/*
 * Builds a judgement panel and a results panel over the same rectangle and switches between them
 * by stacking order, with CurrentPage telling which one is in front. The constructor only creates
 * and connects the controls; onLoad must follow, because it sizes HandlePos, fills the target list
 * and picks the first pair. From then on TargetAttID and PairRefAttID steer the checks, the
 * recording and the order panel on show. A dragged handle or a typed bound leads to a check of
 * HandleCentre, and Enter records the pair. Next fills the grids from the shared data, and Finish
 * hands the ratios to the host through events.
 */
#include "frmDirectB.h"

#include "RatioGrids.h"

#include <ImportanceOrders.h>
#include <TradeOffSetup.h>

#include <widgets/AttributeFaces.h>
#include <widgets/RatioBoxes.h>
#include <widgets/RatioChart.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <algorithm>

namespace tlvdea {

namespace {

using platform::moveControl;

const QString EstimateCaption = QStringLiteral("Value Judgment Wizard: Estimate intervals of the weight ratios");
const QString ResultsCaption = QStringLiteral("Value Judgment Wizard: Results of the value judgments");

// The chart's place in picPCGraph, in pixels (the chart itself is built by RatioChart there).
constexpr double ChartLeft = 62;
constexpr double ChartTop = 26;
constexpr double ChartSide = 252;

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new platform::Label(caption, parent);
    moveControl(*l, left, top, width, height);
    return l;
}

} // namespace

// B and C are built on picPanel[0], so picPanel has to stay declared before them in the class:
// members are initialised in the order of their declaration, not in the order of this list.
frmDirectB::frmDirectB(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      picPanel{new platform::PictureBox(this), new platform::PictureBox(this)},
      Frame1(new platform::Frame(QString(), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdNext(new platform::CommandButton(QStringLiteral("&Next >"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this)),
      Timer1(new platform::Timer(this)),
      B(*picPanel[0], 6120, 2340, 770, platform::RGB(255, 192, 192)),
      C(*picPanel[0], 6120, 2340, 720, platform::RGB(192, 192, 255))
{
    setObjectName(QStringLiteral("frmDirectB"));
    setClientSize(10560, 7560);
    // Both panels get the same rectangle, so whichever is raised last hides the other.
    for (int k = 0; k < 2; ++k) {
        picPanel[k]->setBackColor(platform::vbButtonFace);
        moveControl(*picPanel[k], 0, 0, 10560, 6960);
        // A handle dragged over a panel's free surface shows that it cannot be dropped there.
        connect(&platform::controlEvents(*picPanel[k]), &platform::ControlEvents::DragOver, this,
                [this, k](QWidget* source, double x, double y, int state) { picPanel_DragOver(k, source, x, y, state); });
    }
    connect(&platform::controlEvents(*this), &platform::ControlEvents::DragOver, this,
            [this](QWidget* source, double x, double y, int state) { Form_DragOver(source, x, y, state); });
    moveControl(*Frame1, 60, 6960, 10440, 140);
    moveControl(*cmdHelp, 120, 7170, 975, 315);
    moveControl(*cmdCancel, 6165, 7170, 975, 315);
    moveControl(*cmdBack, 7245, 7170, 975, 315);
    moveControl(*cmdNext, 8265, 7170, 975, 315);
    moveControl(*cmdFinish, 9345, 7170, 975, 315);
    cmdFinish->setEnabled(false);
    // Only the first entry spells out std::pair; it fixes the element type to which the braced
    // entries after it are converted.
    for (auto [button, name] : {std::pair{cmdHelp, "cmdHelp"}, {cmdCancel, "cmdCancel"}, {cmdBack, "cmdBack"},
                                {cmdNext, "cmdNext"}, {cmdFinish, "cmdFinish"}})
        button->setObjectName(QString::fromLatin1(name));

    buildJudgementPanel();
    buildResultsPanel();

    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1_Timer(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
}

// The header only forward-declares RatioChart and RatioBoxes, and the unique_ptr members need the
// complete types to delete them. The destructor is therefore defined here, where both are
// included.
frmDirectB::~frmDirectB() = default;

// The order of building matters: the chart goes first because RatioBoxes takes a reference to it,
// and the page's own pointers to handles, lines and captions are taken from the chart and the
// boxes once these exist. They point to the same controls, not to second ones.
void frmDirectB::buildJudgementPanel()
{
    QWidget* panel = picPanel[0];
    imgcmbTargetAtt = new platform::ImageCombo(panel);
    imgcmbTargetAtt->setObjectName(QStringLiteral("imgcmbTargetAtt"));
    moveControl(*imgcmbTargetAtt, 120, 120, 3975, 315);
    common::AddAttributeFaces(ImageList1);
    imgMarks = common::AttributeMarks();

    picPCGraph = new platform::PictureBox(panel);
    picPCGraph->setBackColor(platform::vbButtonFace);
    moveControl(*picPCGraph, 120, 600, 5820, 4980);
    chart = std::make_unique<common::RatioChart>(*picPCGraph, HandleCentre);
    picTradeOffsRange = chart->picTradeOffsRange;
    picTradeOffsRange->setObjectName(QStringLiteral("picTradeOffsRange"));
    picHandle = chart->picHandle;
    for (int k = 0; k < 2; ++k)
        picHandle[k]->setObjectName(QStringLiteral("picHandle%1").arg(k));
    BorderL = chart->BorderL;
    lblChartRefAtt = chart->lblChartRefAtt;
    lblChartTarAtt = chart->lblChartTarAtt;
    imgRefAtt = chart->imgRefAtt;
    imgTargetAtt = chart->imgTargetAtt;
    // The axes' captions: the reference's weight Wr along the bottom, the target's Wj up the side, in
    // sixths of the chart.
    constexpr double Step = ChartSide / 6;
    // Step is 252 / 6 = 42 pixels, and the factor 15 turns pixels into the units of moveControl.
    // For k = 3 the bottom label starts at 62 + 126 - 8 = 180 pixels, which is 2700, and the side
    // label at 26 + 252 - 126 - 7 = 145 pixels, which is 2175. The side axis counts upwards, hence
    // the subtraction.
    for (int k = 0; k <= 6; ++k) {
        // The corner is labelled once, by the side axis; labPCX[0] stays null and must not be
        // used.
        if (k > 0) {
            labPCX[k] = label(QString::number(k), picPCGraph, (ChartLeft + k * Step - 8) * 15, (ChartTop + ChartSide + 2) * 15,
                              16 * 15, 14 * 15);
            labPCX[k]->setAlignment(Qt::AlignCenter);
        }
        labPCY[k] = label(QString::number(k), picPCGraph, (ChartLeft - 18) * 15, (ChartTop + ChartSide - k * Step - 7) * 15,
                          14 * 15, 14 * 15);
        labPCY[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    labPCBestT = label(QStringLiteral("Wr"), picPCGraph, (ChartLeft + ChartSide + 4) * 15, (ChartTop + ChartSide + 2) * 15,
                       24 * 15, 14 * 15);
    labPCWorstT = label(QStringLiteral("Wj"), picPCGraph, 20 * 15, (ChartTop + 8) * 15, 20 * 15, 14 * 15);
    moveControl(*lblChartRefAtt, ChartLeft * 15, (ChartTop + ChartSide + 18) * 15, ChartSide * 15, 16 * 15);
    // AlarmState falls back to NotChecked before the check, so the result for the handles' earlier
    // place cannot pass for the new one. The pair between the two references has a check of its
    // own.
    chart->dragged = [this] {
        AlarmState = weightratios::NotChecked;
        if (isReferencePair())
            Check_RefJudgment_Status(HandleCentre[0], HandleCentre[1]);
        else
            Check_Judgment_Status(TargetAttID, HandleCentre[0], HandleCentre[1]);
    };

    boxes = std::make_unique<common::RatioBoxes>(*panel, 6060, 60, *chart, RatioTextOK);
    Frame3 = boxes->Frame3;
    txtWRLower = boxes->txtWRLower;
    txtWRUpper = boxes->txtWRUpper;
    txtWRLower->setObjectName(QStringLiteral("txtWRLower"));
    txtWRUpper->setObjectName(QStringLiteral("txtWRUpper"));
    // A typed bound moves one handle, and the ordinary check runs, also on the reference pair.
    boxes->placed = [this] {
        AlarmState = weightratios::NotChecked;
        Check_Judgment_Status(TargetAttID, HandleCentre[0], HandleCentre[1]);
    };

    Lamps.build(panel, 6060, 1020, 3375, 855);

    tsTab = new platform::TabStrip(panel);
    tsTab->addTab(QStringLiteral("Importance order"), QStringLiteral("PreOrder"));
    tsTab->addTab(QStringLiteral("Performance range"), QStringLiteral("PerfRange"));
    moveControl(*tsTab, 6060, 1980, 4395, 4920);
    // The range frame covers the order panels when its tab is chosen.
    Ranges.build(panel, 6120, 2340, 4275, 4500);
    // The handlers keep p by value, a pointer to the member B or C, so it stays valid after the
    // loop. A scroll value of 300 puts the inner picture at top -300, which moves its content up;
    // both signals are connected so that the picture follows each of them.
    for (OrderPanel* p : {&B, &C})
        for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll})
            connect(p->vsrO, signal, this, [p] { platform::setControlTop(*p->picOP, -p->vsrO->value()); });

    cmdEnter = new platform::CommandButton(QStringLiteral("&Enter"), panel);
    cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
    moveControl(*cmdEnter, 2760, 6480, 1455, 375);
    cmdReStart = new platform::CommandButton(QStringLiteral("&Re-start All"), panel);
    cmdReStart->setObjectName(QStringLiteral("cmdReStart"));
    moveControl(*cmdReStart, 4440, 6480, 1455, 375);
    // This link is made here because cmdReStart does not exist yet when the boxes are built.
    boxes->enterFocus = cmdReStart;

    connect(imgcmbTargetAtt, &platform::ImageCombo::Click, this, [this] { imgcmbTargetAtt_Click(); });
    connect(cmdEnter, &platform::CommandButton::Click, this, [this] { cmdEnter_Click(); });
    connect(cmdReStart, &platform::CommandButton::Click, this, [this] { cmdReStart_Click(); });
    connect(tsTab, &platform::TabStrip::Click, this, [this] { tsTab_Click(); });
}

// The two grids share one place and only one is visible at a time, at first the benefit grid. They
// get their layout and content in cmdNext_Click.
void frmDirectB::buildResultsPanel()
{
    QWidget* panel = picPanel[1];
    tsWeightRatios = new platform::TabStrip(panel);
    tsWeightRatios->addTab(QStringLiteral("Benefit value judgments"));
    tsWeightRatios->addTab(QStringLiteral("Cost value judgments"));
    moveControl(*tsWeightRatios, 240, 240, 10080, 6480);
    gridBVJ = new platform::FlexGrid(panel);
    gridCVJ = new platform::FlexGrid(panel);
    gridBVJ->setObjectName(QStringLiteral("gridBVJ"));
    gridCVJ->setObjectName(QStringLiteral("gridCVJ"));
    for (platform::FlexGrid* grid : {gridBVJ, gridCVJ})
        moveControl(*grid, 360, 660, 9840, 5880);
    gridCVJ->setVisible(false);
    connect(tsWeightRatios, &platform::TabStrip::Click, this, [this] { tsWeightRatios_Click(); });
}

// IsLoading is 1 for the whole set-up, which makes imgcmbTargetAtt_Click return at once. ListAtt
// has to run before the handles are placed, because it sets the pair that isReferencePair and the
// placing below it read.
void frmDirectB::onLoad()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    IsLoading = 1;
    setCaption(EstimateCaption);
    // One entry per attribute, indexed by attribute number; cmdEnter_Click writes to it without a
    // bounds check, so the size must match AttNum.
    HandlePos.assign(static_cast<std::size_t>(n), HandleCentres{});
    CurrentPage = 0;
    // The scale mode is set first, since the chart's place is given to placeChild in pixels.
    picPCGraph->setScaleMode(platform::ScaleMode::Pixels);
    picPCGraph->placeChild(*picTradeOffsRange, ChartLeft, ChartTop, ChartSide, ChartSide);
    // This size has to agree with ChartSide, the side with which the chart area was just placed,
    // and the chart object must hold the same value as the page.
    ChartSize = 252;
    chart->ChartSize = ChartSize;
    CreateAttButtons();
    DisplayFinalOrder();
    DisplayFinalOrder1();
    platform::zOrder(*picPanel[0], 0);
    ListAtt();
    if (HasStoredDEAJudgement(d)) {
        for (int k = 0; k < n; ++k)
            IniJudgmentStatusB(static_cast<std::int16_t>(k));
    }
    if (isReferencePair())
        IniRefJudgmentStatus();
    else
        IniJudgmentStatusA(TargetAttID);
    // Only a complete judgement can be looked at or sent: starting ratios that changed orders put back
    // are no judgement of the user's.
    cmdNext->setEnabled(allJudged());
    cmdFinish->setEnabled(allJudged());
    Lamps.setInconsistencyControl(d.InconsistencyControl == 1);
    // Item 1 is the importance order tab; the matching order panel is raised explicitly so that
    // tab and content agree.
    tsTab->setSelectedItem(1);
    showOrderPanelOf(TargetAttID);
    IsLoading = 0;
}

void frmDirectB::ListAtt()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    const platform::Hourglass busy;
    imgcmbTargetAtt->setImageList(&ImageList1);
    TargetItems.assign(static_cast<std::size_t>(n), 0);
    // The same list, pictures and first pair as the trade-off page's.
    const std::vector<TargetEntry> entries = TargetEntries(d);
    // Attribute k becomes item k + 1, so attribute 4 is item 5, and imgcmbTargetAtt_Click
    // subtracts the 1 again. The entries are indexed without a check and must number at least
    // AttNum.
    for (int k = 0; k < n; ++k) {
        const TargetEntry& e = entries[static_cast<std::size_t>(k)];
        imgcmbTargetAtt->addItem(k + 1, e.key, e.text, e.image, e.selectedImage);
        TargetItems[static_cast<std::size_t>(k)] = k + 1;
    }
    const Pair first = FirstPair(d);
    TargetAttID = static_cast<std::int16_t>(first.target);
    PairRefAttID = static_cast<std::int16_t>(first.reference);
    imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
    DisplayPairInfo(TargetAttID, PairRefAttID);
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral(" Indicate a value reference region on the two selected attributes."));
    });
}

// Works only from its two arguments, not from TargetAttID and PairRefAttID, so callers must pass
// the pair they have stored to keep the captions and the checks on the same attributes.
void frmDirectB::DisplayPairInfo(std::int16_t target, std::int16_t ref)
{
    const TlvMainData& d = data();
    lblChartRefAtt->setCaption(d.AttName(ref).trimmed());
    lblChartTarAtt->setCaption(d.AttName(target).trimmed());
    // Marks: the benefit reference 1, the cost reference 3; an ordinary benefit target 0, a cost one 2.
    const bool referencePair = target == d.CRefAttID && ref == d.BRefAttID;
    const bool costPair = !referencePair && ref == d.CRefAttID;
    // Traced for reference and target: a benefit pair shows marks 1 and 0, a cost pair 3 and 2,
    // and the pair of the two references 1 and 3.
    imgRefAtt->setPicture(imgMarks[costPair ? 3 : 1]);
    imgRefAtt->setToolTip(d.records.DocAttributes.AttDefinition.at(ref));
    imgTargetAtt->setPicture(imgMarks[referencePair ? 3 : costPair ? 2 : 0]);
    imgTargetAtt->setToolTip(d.records.DocAttributes.AttDefinition.at(target));
    // Both lines run in the target's direction, so the benefit reference of the reference pair shows its
    // larger end first.
    Ranges.show(d.AttName(target).trimmed(), d.AttName(ref).trimmed(), IsListBenefit(d, target), d.WorstScore(target),
                d.BestScore(target), d.WorstScore(ref), d.BestScore(ref));
}

// ChoosePair turns the chosen attribute into a pair or a refusal. The two ids are written only
// once the choice is accepted, so a refused one leaves the page on its current pair. The pair of
// references is tested before the refusal and returns early, without changing the tab or the order
// panel.
void frmDirectB::imgcmbTargetAtt_Click()
{
    if (IsLoading == 1)
        return;
    const TlvMainData& d = data();
    // Without a selected item the result is -1 and the click is ignored; item 3 gives attribute 2.
    const int k = imgcmbTargetAtt->selectedItem() - 1;
    if (k < 0)
        return;
    const PairChoice choice = ChoosePair(d, k);
    if (IsReferencePair(d, choice.pair)) {
        PairRefAttID = d.BRefAttID;
        TargetAttID = d.CRefAttID;
        DisplayPairInfo(TargetAttID, PairRefAttID);
        IniRefJudgmentStatus();
        cmdEnter->setEnabled(true);
        return;
    }
    if (choice.refusal != Refusal::None) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The selected attribute has the same importance order as the reference attribute. "
                                        "It is not necessary to make tradeoffs between them."),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        // The combo raises Click for the user's choice only: the current pair and its handles stay.
        imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
        return;
    }
    TargetAttID = static_cast<std::int16_t>(choice.pair.target);
    PairRefAttID = static_cast<std::int16_t>(choice.pair.reference);
    DisplayPairInfo(TargetAttID, PairRefAttID);
    // Judged is read for the attribute the user chose: one already judged is shown through
    // ShowPreJudgmentStatus, one still open through IniJudgmentStatusA.
    if (d.Judged[static_cast<std::size_t>(k)])
        ShowPreJudgmentStatus(TargetAttID);
    else
        IniJudgmentStatusA(TargetAttID);
    tsTab->setSelectedItem(1);
    showOrderPanelOf(TargetAttID);
    cmdEnter->setEnabled(true);
}

// Both halves are needed, because the cost reference also appears in ordinary cost pairs, there on
// the reference side.
bool frmDirectB::isReferencePair() const
{
    return TargetAttID == data().CRefAttID && PairRefAttID == data().BRefAttID;
}

// An ordinary pair keeps its handle positions and then has its ratios recorded under the target.
// The pair of references has a single ratio, RefAttWR, taken from the text of the lower box;
// HandlePos is left alone for it.
void frmDirectB::cmdEnter_Click()
{
    const platform::Hourglass busy;
    if (!isReferencePair()) {
        // The order is x and y of handle 0, then x and y of handle 1; code that reads HandlePos
        // must unpack it the same way.
        HandlePos[static_cast<std::size_t>(TargetAttID)] = {HandleCentre[0].x, HandleCentre[0].y, HandleCentre[1].x,
                                                            HandleCentre[1].y};
        RecordWeightRatios(TargetAttID);
    } else {
        data().RefAttWR = platform::Variant(platform::Val(txtWRLower->text()));
    }
}

// The guard makes a second call on the results panel do nothing.
void frmDirectB::cmdNext_Click()
{
    if (CurrentPage != 0)
        return;
    const TlvMainData& d = data();
    CurrentPage = 1;
    setCaption(ResultsCaption);
    cmdBack->setEnabled(true);
    cmdFinish->setEnabled(true);
    cmdNext->setEnabled(false);
    // The grids are set up and filled again on each visit, so judgements entered after going back
    // appear in them. The layout of each table comes before its content.
    SetJVTableB(*gridBVJ, *this, d);
    SetJVTableC(*gridCVJ, *this, d);
    Fill_gridBVJ(*gridBVJ, d);
    Fill_gridCVJ(*gridCVJ, d);
    platform::zOrder(*picPanel[1], 0);
    platform::zOrder(*gridBVJ, 0);
}

// On the judgement panel Back leaves the page by an event to the host and returns directly after
// it. On the results panel it only raises the judgement panel again, whose controls and current
// pair cmdNext_Click did not change.
void frmDirectB::cmdBack_Click()
{
    if (CurrentPage == 0) {
        raise([](TlvPageEvents& e) { e.UnloadDirectB(); });
        return;
    }
    setCaption(EstimateCaption);
    CurrentPage = 0;
    cmdFinish->setEnabled(false);
    cmdNext->setEnabled(true);
    platform::zOrder(*picPanel[0], 0);
}

// The reset comes first so that allJudged is asked about the data after it. Enter becomes
// available again, as the starting ratios are there to be judged.
void frmDirectB::cmdReStart_Click()
{
    ReStartJudgments();
    cmdEnter->setEnabled(true);
    cmdReStart->setEnabled(false);
    cmdNext->setEnabled(false);
    // Finish sends only a judgement that is complete.
    cmdFinish->setEnabled(allJudged());
}

void frmDirectB::cmdFinish_Click()
{
    TlvMainData& d = data();
    {
        // The block ends the hourglass as soon as the export event has returned, before the event
        // that may close the wizard is raised.
        const platform::Hourglass busy;
        raise([&d](TlvPageEvents& e) {
            e.ExportDirectBW(QStringLiteral("DEA_DIRECT"), d.BRefAttID, d.CRefAttID, d.RefAttWR, d.Weights, d.WeightsH,
                             d.WeightsL);
        });
    }
    // The host may end the wizard inside the next event: nothing of the page is touched after it.
    const std::int16_t fIndex = d.FileIndex;
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

// The order panels of both groups lie at the same place, so raising the one of the attribute's
// group hides the other.
void frmDirectB::showOrderPanelOf(std::int16_t att)
{
    platform::zOrder(*(IsListBenefit(data(), att) ? B : C).picOrderFrame, 0);
}

// Tabs are told apart by key here, while onLoad and imgcmbTargetAtt_Click select the order tab by
// position 1; it therefore has to remain the first tab.
void frmDirectB::tsTab_Click()
{
    const QString key = tsTab->tabKey(tsTab->selectedItem());
    if (key == QStringLiteral("PreOrder"))
        showOrderPanelOf(TargetAttID);
    else if (key == QStringLiteral("PerfRange"))
        platform::zOrder(*framePerfRange, 0);
}

// Tab 1 shows the benefit grid and tab 2 the cost grid; with another number both grids stay as
// they are.
void frmDirectB::tsWeightRatios_Click()
{
    const int n = tsWeightRatios->selectedItem();
    if (n != 1 && n != 2)
        return;
    gridBVJ->setVisible(n == 1);
    gridCVJ->setVisible(n == 2);
}

// Each tick repaints the lamps from AlarmState alone, so a check only has to set the state for the
// blinking to change at the next tick.
void frmDirectB::Timer1_Timer()
{
    const platform::OleColor grey = platform::RGB(128, 128, 128);
    const platform::OleColor white = platform::RGB(255, 255, 255);
    // A lamp in any colour other than lit becomes lit, and a lit one becomes white. Starting from
    // grey, the invalid lamp thus runs yellow, white, yellow.
    const auto toggle = [&](platform::Shape& lamp, platform::OleColor lit) {
        lamp.setFillColor(lamp.fillColor() != lit ? lit : white);
    };
    switch (AlarmState) {
    case weightratios::Invalid:
        shpAlarm[0]->setFillColor(grey);
        shpAlarm[2]->setFillColor(grey);
        toggle(*shpAlarm[1], platform::RGB(255, 255, 0));
        break;
    case weightratios::Inconsistent:
        shpAlarm[0]->setFillColor(grey);
        shpAlarm[1]->setFillColor(grey);
        toggle(*shpAlarm[2], platform::RGB(255, 128, 0));
        break;
    // A consistent judgement does not blink: the two warning lamps go grey, and lamp 0 keeps the
    // colour it was given elsewhere.
    case weightratios::Consistent:
        shpAlarm[1]->setFillColor(grey);
        shpAlarm[2]->setFillColor(grey);
        break;
    // In the remaining states, NotChecked among them, the lamps keep their last colours.
    default:
        break;
    }
}

// The pointer is set on the dragged control, not on the panel: state 0 gives it pointer 12 and
// state 1 puts it back to 0. Other states change nothing, and the panel index is not needed
// because both panels behave alike.
void frmDirectB::picPanel_DragOver(int, QWidget* Source, double, double, int State)
{
    if (State == 0)
        platform::setMousePointer(*Source, 12);
    else if (State == 1)
        platform::setMousePointer(*Source, 0);
}

// The reverse of the panels' handler: state 0 sets pointer 0 and state 1 sets pointer 12.
void frmDirectB::Form_DragOver(QWidget* Source, double, double, int State)
{
    if (State == 0)
        platform::setMousePointer(*Source, 0);
    else if (State == 1)
        platform::setMousePointer(*Source, 12);
}

} // namespace tlvdea
