/*
 * Collects trade-off answers between pairs of attributes and turns them by regression into weights
 * with lower and upper bounds. Two overlaid panels serve the two steps: the first gathers the
 * observations in TradeOffX and TradeOffY, Next hands them to RegressMain, and the second shows
 * the outcome. Successful results go into the shared wizard data, from which Finish exports them;
 * a failed regression keeps Finish off. Going back from the results begins a new series instead of
 * resuming the old one.
 */
#include "frmTradeOffsA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <chrono>

namespace tolvane {

frmTradeOffsA::frmTradeOffsA(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      generator_(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    using platform::moveControl;
    setCaption(QStringLiteral("Value Judgment Wizard"));
    setClientSize(9555, 6255);
    // Draws from 0 up to, but not including, 1. The lambda holds a pointer to this page and
    // advances its generator_, so a copy of uniform_ must not outlive the page.
    uniform_ = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); };
    // Both panels cover the same area and their visibility decides which step is seen. They end at
    // 5655, above the button row at 5820, so the buttons serve both steps.
    for (int k = 0; k < 2; ++k) {
        picTabs[k] = new platform::PictureBox(this);
        picTabs[k]->setBackColor(platform::vbButtonFace);
        moveControl(*picTabs[k], 0, 0, 9555, 5655);
    }
    frameDivideLine = new platform::Frame(QString(), this);
    moveControl(*frameDivideLine, 180, 5600, 9315, 135);
    const auto button = [this](const QString& caption, double left) {
        auto* b = new platform::CommandButton(caption, this);
        moveControl(*b, left, 5820, 975, 315);
        return b;
    };
    cmdTolvaneHelp = button(QStringLiteral("&Help"), 120);
    cmdTolvanePrint = button(QStringLiteral("&Print"), 1320);
    cmdCancel = button(QStringLiteral("&Cancel"), 5220);
    cmdBack = button(QStringLiteral("< &Back"), 6300);
    cmdNext = button(QStringLiteral("&Next >"), 7320);
    cmdFinish = button(QStringLiteral("&Finish"), 8400);
    // The build calls come before the connections because cmdTradeOffClearAll is not created in
    // this body, and connect needs an existing button.
    buildEntryStep();
    buildGraph();
    buildResultsStep();
    connect(cmdTolvaneHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdTolvanePrint, &platform::CommandButton::Click, this, [this] { cmdTolvanePrint_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdTradeOffClearAll, &platform::CommandButton::Click, this, [this] { cmdTradeOffClearAll_Click(); });
}

frmTradeOffsA::~frmTradeOffsA() = default;

void frmTradeOffsA::onLoad()
{
    const platform::Hourglass busy;
    TlvMainData& d = data();
    const int n = d.AttNum();
    d.WeightsL.redim(0, n - 1);
    d.Weights.redim(0, n - 1);
    d.WeightsH.redim(0, n - 1);
    // Stays at 1 until the lists are filled and the first series is set up, so that changes made
    // here do not count as picks by the user.
    FormLoading = 1;
    CurStep = 1;
    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    picTabs[0]->setVisible(true);
    picTabs[1]->setVisible(false);
    framePCNumericalC->setVisible(true);
    tsComparisonApproaches->setSelectedItem(1);
    for (int i = 0; i < n; ++i) {
        lstTradeOffFirstC->addItem(d.AttName(i).trimmed());
        lstTradeOffSecondC->addItem(d.AttName(i).trimmed());
    }
    newSeries();
    ScoreCheckFailed = false;
    FormLoading = 0;
    raise([](TlvPageEvents& e) { e.SendMasseges(QStringLiteral(" Give your preference between the two selected criteria.")); });
}

// A series of trade-offs from the first one on, automatic from the pair (0, 1); what was stored before is
// overwritten as the new series goes.
void frmTradeOffsA::newSeries()
{
    const int n = data().AttNum();
    TradeOffCount = 0;
    // Twice the number of distinct pairs: 4 attributes need 4 * 3 = 12 trade-offs. With 181
    // attributes the product is 32580, the largest that fits the 16-bit type.
    TradeOffsNeeded = static_cast<std::int16_t>(n * (n - 1));
    // Trade-offs are numbered from 1, hence the extra place: 12 trade-offs take 13 places, and the
    // regression does not read place 0.
    const std::size_t size = static_cast<std::size_t>(TradeOffsNeeded) + 1;
    for (auto* v : {&TradeOffY, &TradeOffAFirstScore, &TradeOffASecondScore, &TradeOffBFirstScore, &TradeOffBSecondScore})
        v->resize(size, 0.0);
    TradeOffX.resize(n);
    for (auto& column : TradeOffX)
        column.resize(size, 0.0);
    FirstCriterion = 0;
    SecondCriterion = 1;
    optPCAutomatic->setChecked(true);
    optPCManual->setChecked(false);
    AutomaticMode = 1;
    // Saved and put back, not simply cleared: when onLoad is the caller the flag is already 1 and
    // must remain so after this method returns.
    const std::int16_t loading = FormLoading;
    FormLoading = 1; // the lists show the pair; their clicks pick nothing
    lstTradeOffFirstC->setListIndex(FirstCriterion);
    lstTradeOffSecondC->setListIndex(SecondCriterion);
    FormLoading = loading;
    showCounts();
    showPair(FirstCriterion, SecondCriterion);
}

void frmTradeOffsA::showCounts()
{
    // Shows the number of the trade-off being asked, one more than the count so far: a count of 0
    // shows 1.
    labPCThisNum->setCaption(QString::number(TradeOffCount + 1));
    labPCNeccesaryNum->setCaption(QString::number(TradeOffsNeeded));
}

void frmTradeOffsA::cmdNext_Click()
{
    // Outside step 1 a call does nothing, so the regression is not run again from the results.
    if (CurStep != 1)
        return;
    TlvMainData& d = data();
    const int k = d.AttNum();
    CurStep = 2;
    cmdBack->setEnabled(true);
    cmdNext->setEnabled(false);
    std::vector<TradeOffObservation> observations;
    for (int t = 1; t <= TradeOffNo; ++t) {
        // The entry arrays are indexed by attribute first and trade-off second; the regression
        // wants one record per trade-off, so the values of trade-off t are gathered across all k
        // attributes.
        TradeOffObservation o{TradeOffY[t], std::vector<double>(k)};
        for (int j = 0; j < k; ++j)
            o.x[j] = TradeOffX[j][t];
        observations.push_back(std::move(o));
    }
    Regression = RegressMain(k, std::move(observations));
    d.WeightsL.redim(0, k - 1);
    d.Weights.redim(0, k - 1);
    d.WeightsH.redim(0, k - 1);
    // Cleared before the outcome is examined, so that a failure does not leave the comment of an
    // earlier regression beside it.
    d.RegressionComment.clear();
    if (Regression.succeeded()) {
        for (int j = 0; j < k; ++j) {
            d.Weights(j) = Variant(Regression.weights.close[j]);
            d.WeightsH(j) = Variant(Regression.weights.high[j]);
            d.WeightsL(j) = Variant(Regression.weights.low[j]);
        }
        d.RegressionComment = Regression.comment;
    } else {
        // Nothing to store: the previous weights of the decision stay, and Finish stays off.
        platform::Beep();
        platform::MsgBox(RegressionMessage(Regression.failure), platform::vbExclamation, QStringLiteral("Orvex"));
    }
    cmdFinish->setEnabled(Regression.succeeded());
    // These calls run after a failed regression too, so the displays must cope with a Regression
    // that holds no weights.
    SetgirdWeights();
    SetgridOverallRegression();
    FillWeightData();
    FillRegressionData();
    tbWeightCharts->setButtonValue(QStringLiteral("WeightBars"), true);
    Display_VerticalWeightBars(); // a failed regression leaves the chart empty
    picTabs[0]->setVisible(false);
    picTabs[1]->setVisible(true);
    picWeightEst->setVisible(true);
    platform::zOrder(*picWeightEst, 0);
    picRegStatus->setVisible(false);
    tsTabsW->setSelectedItem(1);
}

// Back has two meanings, told apart by CurStep: from the entry step it leaves for the method page,
// from the results it returns to the entry step.
void frmTradeOffsA::cmdBack_Click()
{
    if (CurStep == 1) {
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        return;
    }
    CurStep = 1;
    cmdFinish->setEnabled(false);
    cmdNext->setEnabled(false);
    cmdTradeOffEnter->setEnabled(true);
    picTabs[0]->setVisible(true);
    picTabs[1]->setVisible(false);
    newSeries();
}

// Restarts the count only. Unlike newSeries it keeps the current pair, the automatic or manual
// mode and the array contents.
void frmTradeOffsA::cmdTradeOffClearAll_Click()
{
    TradeOffCount = 0;
    labPCThisNum->setCaption(QStringLiteral("1"));
    cmdTradeOffEnter->setEnabled(true);
    cmdNext->setEnabled(false);
}

void frmTradeOffsA::cmdFinish_Click()
{
    TlvMainData& d = data();
    // Copied before the events and captured by value below, so the closing event needs no access
    // to the wizard data for its argument.
    const std::int16_t fIndex = d.FileIndex;
    {
        const platform::Hourglass busy;
        // The upper bounds go before the lower ones in this call. The enclosing block ends the
        // hourglass before the closing event is raised.
        raise([&](TlvPageEvents& e) { e.ExportTradeOffsW(QStringLiteral("MAVT_TRADEOFFS"), d.Weights, d.WeightsH, d.WeightsL); });
    }
    // The host may end the wizard inside this event: nothing of the page is touched after it.
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

void frmTradeOffsA::cmdTolvanePrint_Click()
{
    const platform::Hourglass busy;
    // The approach not in use is collapsed, so the page prints as the user works with it.
    platform::Frame* unused = framePCNumericalC->isVisible() ? framePCVerbalC : framePCNumericalC;
    platform::setControlWidth(*unused, 0);
    platform::setControlHeight(*unused, 0);
    platform::PrintFormJob(*this);
    // Both sizes are written back as constants, whichever frame was collapsed, so a change to the
    // size of either frame must be repeated here or printing would alter the layout.
    platform::setControlWidth(*unused, 3855);
    platform::setControlHeight(*unused, 2700);
}

} // namespace tolvane
