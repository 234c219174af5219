// The trade-off page's frame: its two steps, loading and the choice of the set-up, the target list, Enter,
// the lamps and their blinking, Next, Back, Re-start All, Finish, Cancel, Help and Print.
#include "RatioGrids.h"
#include "frmTradeOffsB.h"

#include <ABPoints.h>
#include <WeightRatioJudgement.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <widgets/AttributeFaces.h>
#include <widgets/PanelControls.h>

namespace tlvdea {

namespace {

// OLE colours keep red in the lowest byte, then green, then blue, so 0xFFFF is full red plus full
// green, which gives yellow, and 0x80FF is full red plus half green, which gives orange.
constexpr platform::OleColor Yellow = 0xFFFF;
constexpr platform::OleColor Orange = 0x80FF;
constexpr platform::OleColor White = 0xFFFFFF;
// The chart's background as designed: the window background.
constexpr platform::OleColor ChartBackground = platform::vbWindowBackground;

} // namespace

// Creates and wires the controls; the starting state of the judgements is left to onLoad. The
// order matters: the build calls must run before the connections below, because cmdEnter,
// imgcmbTargetAtt and both tab strips are created inside them.
frmTradeOffsB::frmTradeOffsB(std::shared_ptr<TlvMainData> data) : TlvPage(std::move(data))
{
    using platform::moveControl;
    setObjectName(QStringLiteral("frmTradeOffsB"));
    setCaption(QStringLiteral("Value Judgment Wizard"));
    setClientSize(9660, 6720);
    // Both steps fill the same rectangle, so visibility and stacking order decide which one the
    // user sees. At 6180 high they stop short of the 6720 client height and leave a strip for the
    // button row at 6240.
    for (int k = 0; k < 2; ++k) {
        picTabs[k] = new platform::PictureBox(this);
        picTabs[k]->setBackColor(platform::vbButtonFace);
        moveControl(*picTabs[k], 0, 0, 9660, 6180);
    }
    // The buttons are children of the form, not of a step's panel, so hiding a panel leaves the
    // row in place. The four on the right are spaced 1080 apart, for example 5280, 6360 and 7440,
    // which leaves a gap of 105 after a width of 975.
    const auto button = [this](const QString& caption, double left, const char* name) {
        auto* b = new platform::CommandButton(caption, this);
        moveControl(*b, left, 6240, 975, 375);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdTolvaneHelp = button(QStringLiteral("&Help"), 120, "cmdTolvaneHelp");
    cmdTolvanePrint = button(QStringLiteral("&Print"), 1200, "cmdTolvanePrint");
    cmdCancel = button(QStringLiteral("&Cancel"), 5280, "cmdCancel");
    cmdBack = button(QStringLiteral("< &Back"), 6360, "cmdBack");
    cmdNext = button(QStringLiteral("&Next >"), 7440, "cmdNext");
    cmdFinish = button(QStringLiteral("&Finish"), 8520, "cmdFinish");
    Timer1 = new platform::Timer(this);
    Timer1->setInterval(0);
    buildJudgementStep();
    buildChart();
    buildResultsStep();
    connect(cmdTolvaneHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdTolvanePrint, &platform::CommandButton::Click, this, [this] { cmdTolvanePrint_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdEnter, &platform::CommandButton::Click, this, [this] { cmdEnter_Click(); });
    connect(cmdReStart, &platform::CommandButton::Click, this, [this] { cmdReStart_Click(); });
    connect(imgcmbTargetAtt, &platform::ImageCombo::Click, this, [this] { imgcmbTargetAtt_Click(); });
    connect(tbsTradeOffs, &platform::TabStrip::Click, this, [this] { tbsTradeOffs_Click(); });
    connect(tsWeightRatios, &platform::TabStrip::Click, this, [this] { tsWeightRatios_Click(); });
    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1_Timer(); });
}

frmTradeOffsB::~frmTradeOffsB() = default;

// Fills the right-hand column of step one. Its controls start at 4920 and the wide ones are 4620
// across, ending at 9540, 120 short of the panel's edge.
void frmTradeOffsB::buildJudgementStep()
{
    using platform::moveControl;
    QWidget* panel = picTabs[0];
    lblTargetAtt = common::NewLabel(panel, QStringLiteral("Target attribute:"), 4920, 120, 1800, 255);
    imgcmbTargetAtt = new platform::ImageCombo(panel);
    common::AddAttributeFaces(ImageList1);
    moveControl(*imgcmbTargetAtt, 4920, 390, 4620, 330);
    imgcmbTargetAtt->setObjectName(QStringLiteral("imgcmbTargetAtt"));

    tbsTradeOffs = new platform::TabStrip(panel);
    // The order of these two tabs is relied on by tbsTradeOffs_Click, which picks the frame by tab
    // number: 1 for the score boxes, 2 for the region tools.
    tbsTradeOffs->addTab(QStringLiteral("Attribute differences"), QStringLiteral("AttDiff"));
    tbsTradeOffs->addTab(QStringLiteral("Judgment uncertainty"), QStringLiteral("JdgUnctn"));
    moveControl(*tbsTradeOffs, 4920, 840, 4620, 2760);
    // The two frames lie exactly on top of each other in the strip's client area. Each paints its
    // own background so that the one in front covers the other; without that the rear frame's
    // surface could show through.
    for (platform::Frame** frame : {&framePCNumericalC, &frameJdgUnctn}) {
        *frame = new platform::Frame(QString(), panel);
        (*frame)->setAutoFillBackground(true);
        moveControl(**frame, tbsTradeOffs->clientLeft(), tbsTradeOffs->clientTop(), tbsTradeOffs->clientWidth(),
                    tbsTradeOffs->clientHeight());
    }
    buildScoreBoxes(framePCNumericalC);
    buildRegionTools(frameJdgUnctn);

    common::NewLabel(panel, QStringLiteral("Relative importance (weight  ratio Wj/Wr):"), 4920, 3720, 4620, 255);
    lblWeightRatio = common::NewLabel(panel, QString(), 4920, 3990, 4620, 330);
    lblWeightRatio->setAlignment(Qt::AlignCenter);
    platform::setSunkenBorder(*lblWeightRatio);
    common::NewLabel(panel, QStringLiteral("Status of the current judgment:"), 4920, 4440, 4620, 255);
    Lamps.build(panel, 4920, 4710, 4620, 855);
    cmdEnter = new platform::CommandButton(QStringLiteral("&Enter"), panel);
    moveControl(*cmdEnter, 4920, 5700, 1215, 375);
    cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
    cmdReStart = new platform::CommandButton(QStringLiteral("&Re-start All"), panel);
    moveControl(*cmdReStart, 6300, 5700, 1455, 375);
    cmdReStart->setObjectName(QStringLiteral("cmdReStart"));
}

void frmTradeOffsB::buildResultsStep()
{
    QWidget* panel = picTabs[1];
    tsWeightRatios = new platform::TabStrip(panel);
    // tsWeightRatios_Click depends on this order: tab 1 brings gridBVJ forward and tab 2 brings
    // gridCVJ forward, both occupying the same client area.
    tsWeightRatios->addTab(QStringLiteral("Benefit value judgments"));
    tsWeightRatios->addTab(QStringLiteral("Cost value judgments"));
    platform::moveControl(*tsWeightRatios, 120, 120, 9420, 5640);
    for (platform::FlexGrid** grid : {&gridBVJ, &gridCVJ}) {
        *grid = new platform::FlexGrid(panel);
        platform::moveControl(**grid, tsWeightRatios->clientLeft(), tsWeightRatios->clientTop(), tsWeightRatios->clientWidth(),
                              tsWeightRatios->clientHeight());
    }
    gridBVJ->setObjectName(QStringLiteral("gridBVJ"));
    gridCVJ->setObjectName(QStringLiteral("gridCVJ"));
}

// Puts the page into step one, picks one of three ways to set up the judgements, then derives the
// Next and Finish buttons from the result. Loading stays set throughout, so a combo click raised
// meanwhile is ignored by imgcmbTargetAtt_Click.
void frmTradeOffsB::onLoad()
{
    const platform::Hourglass busy;
    TlvMainData& d = data();
    Loading = true;
    CurrentPage = 1;
    ScoresEdited = false;
    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    cmdReStart->setEnabled(false);
    picTabs[0]->setVisible(true);
    picTabs[1]->setVisible(false);
    platform::zOrder(*picTabs[0], 0);
    platform::zOrder(*framePCNumericalC, 0);
    // The choice rests on the type of the stored judgements, whether the orders have changed and
    // the points already held, so the page can resume, start from direct judgements or start
    // afresh.
    switch (ChooseSetUp(d.storedWeights().VJType, d.OrdersChanged, d.ABPoints)) {
    case SetUpKind::Stored:
        IniTradeOffsStored();
        break;
    case SetUpKind::FromDirect:
        IniTradeOffsFromDirect();
        break;
    case SetUpKind::New:
        IniTradeOffsNew();
        break;
    }
    // Unjudged starting ratios are no judgement to finish with.
    const bool judged = AllJudged(d);
    cmdNext->setEnabled(judged);
    cmdFinish->setEnabled(judged);
    Lamps.setInconsistencyControl(d.InconsistencyControl != 0);
    ScoreError = false;
    Loading = false;
    raise([](TlvPageEvents& e) { e.SendMasseges(QStringLiteral(" Give your preference between the two selected criteria.")); });
}

// Tests the pair currently held in TargetAttID and PairRefAttID, so a caller that changes the pair
// must assign both before asking.
bool frmTradeOffsB::isReferencePair() const { return IsReferencePair(data(), {TargetAttID, PairRefAttID}); }

// Switches the page to the pair belonging to the chosen attribute. The choice is tested first, and
// the current pair is replaced after it has been accepted.
void frmTradeOffsB::imgcmbTargetAtt_Click()
{
    if (Loading)
        return;
    ScoresEdited = false;
    // Combo items count from 1 and attributes from 0, so item 3 gives k = 2. With item 0 k becomes
    // -1 and the click is dropped, as it is for an index above 30 or beyond the attribute count.
    const int k = imgcmbTargetAtt->selectedItem() - 1;
    if (k < 0 || k > 30 || k >= data().AttNum())
        return;
    const PairChoice choice = ChoosePair(data(), k);
    if (choice.refusal != Refusal::None) {
        platform::Beep();
        platform::MsgBox(RefusalText(choice.refusal), platform::vbExclamation, QStringLiteral("Orvex"));
        // TargetAttID still holds the previous target here, so the combo goes back to it: target 2
        // selects item 3.
        imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
        return;
    }
    const platform::Hourglass busy;
    TargetAttID = static_cast<std::int16_t>(choice.pair.target);
    PairRefAttID = static_cast<std::int16_t>(choice.pair.reference);
    // Must follow the two assignments above, since isReferencePair reads them; asked earlier it
    // would describe the old pair.
    const bool ordinary = !isReferencePair();
    for (platform::Toolbar* tb : {tbCertain, tbMovDown, tbMovUp, tbMovLeft, tbMovRight})
        tb->setEnabled(ordinary);
    GetABPoints(TargetAttID);
    showPair();
    PositioningAandB();
    if (ordinary) {
        EnableMovButtons(data().ABPoints.at(static_cast<std::size_t>(TargetAttID)).AOrientation);
        FillChangeSteps(TargetAttID, PairRefAttID);
        drawRegion();
    } else {
        // The reference pair has no region: its arrows show disabled with their toolbars.
        for (platform::Toolbar* tb : {tbMovDown, tbMovUp, tbMovLeft, tbMovRight})
            for (int i = 1; i <= tb->buttonCount(); ++i)
                tb->setButtonEnabled(tb->buttonKey(i), false);
        // Wipes the region left by the previously selected pair, as drawRegion is not called on
        // this branch.
        picTradeOffsRange->cls();
    }
    // Enter is offered for every pair chosen, whatever the check found; its click tests the pair again and
    // refuses an invalid one, so an invalid judgement is never recorded.
    cmdEnter->setEnabled(true);
}

// Records the displayed judgement. The pair is checked again first, and an invalid one leaves
// before anything is stored. The reference pair then updates one ratio, while an ordinary pair
// goes through RecordWeightRatios and may complete the set.
void frmTradeOffsB::cmdEnter_Click()
{
    const platform::Hourglass busy;
    TlvMainData& d = data();
    // A judgement whose ratio is unbounded, zero or negative has no positive interval to record.
    checkCurrentJudgement();
    if (AlarmState == weightratios::Invalid) {
        platform::Beep();
        return;
    }
    // Must be worked out before the next statement, which overwrites the stored points in the same
    // data that this comparison is given.
    const bool asRecorded = ShowsRecordedJudgement(d, TargetAttID, CurrentABPoints, targetFunction(), referenceFunction());
    d.ABPoints.at(static_cast<std::size_t>(TargetAttID)) = CurrentABPoints;
    const ABPointRec& p = CurrentABPoints;
    // The reference pair yields a single ratio, not an interval, so it is kept in RefAttWR and the
    // method ends here. No attribute is marked as judged and the buttons are not changed by the
    // lines below.
    if (isReferencePair()) {
        d.RefAttWR = Variant(RatioValue(CalRefWeightRatio(targetFunction(), referenceFunction(), p.AX, p.AY, p.BX, p.BY)));
        return;
    }
    // Handed over as a callback so that the recording code can have an attribute's points set
    // again from a ratio without knowing about this page. It holds a reference to d, which
    // outlives the call.
    const auto rebuild = [&d](int att, int ref, double ratio) { IniABScores(d, att, ref, ratio); };
    const RecordOutcome recorded = RecordWeightRatios(d, TargetAttID, TradeOffJudgement{CurrentABPoints, rebuild, asRecorded});
    if (!recorded.recorded) {
        platform::Beep();
        showStatus({weightratios::Invalid, JudgmentDisplay::Invalid});
        return;
    }
    // One entry can mark several attributes. The indexes count from 0 and the combo items from 1,
    // so attribute 4 changes the text of item 5.
    for (const int i : recorded.marked)
        imgcmbTargetAtt->setItemText(i + 1, JudgedText(d.AttName(i)));
    // Enter goes off once the judgement is recorded; choosing a pair or restarting offers it
    // again. There is now something to reset, so Re-start All comes on.
    cmdEnter->setEnabled(false);
    cmdReStart->setEnabled(true);
    if (recorded.allJudged) {
        cmdNext->setEnabled(true);
        cmdFinish->setEnabled(true);
    }
}

// Starts the pair over from GetABPoints, then brings the arrows, the chart and the status into
// line with it. The old drawing is cleared before the new region is drawn, and the check comes
// last so that it judges the reloaded points.
void frmTradeOffsB::tbCertain_ButtonClick(const QString& key)
{
    if (key != QStringLiteral("Certain"))
        return;
    GetABPoints(TargetAttID);
    EnableMovButtons(CurrentABPoints.AOrientation);
    picTradeOffsRange->cls();
    PositioningAandB();
    drawRegion();
    checkCurrentJudgement();
}

// Tabs count from 1. With no matching tab the stacking is left as it was.
void frmTradeOffsB::tbsTradeOffs_Click()
{
    const int n = tbsTradeOffs->selectedItem();
    if (n == 1)
        platform::zOrder(*framePCNumericalC, 0);
    else if (n == 2)
        platform::zOrder(*frameJdgUnctn, 0);
}

void frmTradeOffsB::tsWeightRatios_Click()
{
    const int n = tsWeightRatios->selectedItem();
    if (n == 1)
        platform::zOrder(*gridBVJ, 0);
    else if (n == 2)
        platform::zOrder(*gridCVJ, 0);
}

// Blinks the lamp of the current alarm by swapping its colour on each tick: yellow turns white and
// white turns yellow. Lamp 1 serves an invalid judgement and lamp 2 an inconsistent one; in other
// states the tick changes nothing.
void frmTradeOffsB::Timer1_Timer()
{
    if (AlarmState == weightratios::Invalid)
        Lamps.shpAlarm[1]->setFillColor(Lamps.shpAlarm[1]->fillColor() == Yellow ? White : Yellow);
    else if (AlarmState == weightratios::Inconsistent)
        Lamps.shpAlarm[2]->setFillColor(Lamps.shpAlarm[2]->fillColor() == Orange ? White : Orange);
}

// Makes one outcome visible and remembers it. AlarmState is what Timer1_Timer blinks by and what
// cmdEnter_Click tests, so a status shown by another route would leave both working from the old
// one.
void frmTradeOffsB::showStatus(const JudgmentOutcome& outcome)
{
    AlarmState = outcome.AlarmState;
    // The caption is optional; without one the label keeps the ratio it already shows.
    if (outcome.caption)
        lblWeightRatio->setCaption(*outcome.caption);
    Lamps.show(outcome.display, *cmdEnter, *Timer1);
}

// Judges CurrentABPoints, not the stored points, so edits not yet entered are covered. The
// reference pair is judged by one ratio from points A and B, other pairs by a lower and an upper
// ratio.
void frmTradeOffsB::checkCurrentJudgement()
{
    const ABPointRec& p = CurrentABPoints;
    if (isReferencePair()) {
        showStatus(DisplayRatioStatus(CalRefWeightRatio(targetFunction(), referenceFunction(), p.AX, p.AY, p.BX, p.BY)));
        return;
    }
    const auto [lower, upper] = JudgedRatios(data(), TargetAttID, p, targetFunction(), referenceFunction());
    showStatus(Check_Judgment_Status(data(), TargetAttID, lower, upper));
}

// Moves to the results step. The grids are set up and filled on each passage, so judgements
// recorded after going Back appear the next time.
void frmTradeOffsB::cmdNext_Click()
{
    if (CurrentPage != 1)
        return;
    CurrentPage = 2;
    setCaption(QStringLiteral("Value Judgment Wizard: Results of the value judgments"));
    cmdBack->setEnabled(true);
    cmdFinish->setEnabled(true);
    cmdNext->setEnabled(false);
    const TlvMainData& d = data();
    SetJVTableB(*gridBVJ, *this, d);
    SetJVTableC(*gridCVJ, *this, d);
    Fill_gridBVJ(*gridBVJ, d);
    Fill_gridCVJ(*gridCVJ, d);
    picTabs[1]->setVisible(true);
    platform::zOrder(*picTabs[1], 0);
    picTabs[0]->setVisible(false);
    // Tab and grid are both set explicitly, so they agree on the benefit judgements whichever tab
    // was left selected on an earlier visit.
    tsWeightRatios->setSelectedItem(1);
    platform::zOrder(*gridBVJ, 0);
}

// On step one this leaves the page: it is hidden and the host is told to unload it, and the method
// returns at once. On step two it goes back to the judgements.
void frmTradeOffsB::cmdBack_Click()
{
    if (CurrentPage == 1) {
        setVisible(false);
        raise([](TlvPageEvents& e) { e.UnloadTlvTradeOffsB(); });
        return;
    }
    CurrentPage = 1;
    setCaption(QStringLiteral("Value Judgment Wizard"));
    cmdFinish->setEnabled(false);
    // Step two is entered through Next, so Next can be offered again without another test of
    // AllJudged.
    cmdNext->setEnabled(true);
    picTabs[0]->setVisible(true);
    platform::zOrder(*picTabs[0], 0);
    picTabs[1]->setVisible(false);
}

// Resets the judgements, then the buttons. Re-start All stays off until cmdEnter_Click records
// another ordinary pair.
void frmTradeOffsB::cmdReStart_Click()
{
    ReStartJudgments();
    cmdEnter->setEnabled(true);
    cmdReStart->setEnabled(false);
    cmdNext->setEnabled(false);
    // Reset ratios are no judgement to finish with, unless every attribute shares its reference's level.
    cmdFinish->setEnabled(AllJudged(data()));
}

// Hands the results to the host in order: the weight ratios, then the points, then the request to
// unload.
void frmTradeOffsB::cmdFinish_Click()
{
    TlvMainData& d = data();
    // Copied now and captured by value below, so the last event does not need to read the page's
    // data.
    const std::int16_t fIndex = d.FileIndex;
    {
        // This inner scope ends the hourglass before the unload event, so its clean-up does not
        // run after the host may have ended the wizard.
        const platform::Hourglass busy;
        raise([&d](TlvPageEvents& e) {
            e.ExportTradeOffsBW(QStringLiteral("DEA_TRADEOFFS"), d.BRefAttID, d.CRefAttID, d.RefAttWR, d.Weights,
                                d.WeightsH, d.WeightsL);
        });
        // The nine arrays are passed on by position, so the order in which ExportABPoints fills
        // them has to match the parameters of ExportABScores.
        ABArrays p = ExportABPoints(d);
        raise([&p](TlvPageEvents& e) { e.ExportABScores(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]); });
    }
    // The host may end the wizard inside this event: nothing of the page is touched after it.
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

// Prints the form with a white chart background in place of the window colour, then restores the
// designed background and draws the region again on it.
void frmTradeOffsB::cmdTolvanePrint_Click()
{
    const platform::Hourglass busy;
    picTradeOffsRange->setBackColor(White);
    platform::PrintFormJob(*this);
    picTradeOffsRange->setBackColor(ChartBackground);
    drawRegion();
}

} // namespace tlvdea
