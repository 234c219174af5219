/*
 * Runs a wizard of four steps in which the user orders the attributes, picks a reference, gives
 * intervals for the weight ratios and sees the results. The steps are panels laid over one
 * another; showStep brings one to the front and CurStep remembers which, so cmdNext_Click and
 * cmdBack_Click prepare or undo a step by that number. onLoad decides in restore_ how much of a
 * stored judgement is taken over, and the later steps follow that choice. The judgements live in
 * the main data, and cmdFinish_Click normalises them and hands the weights to the host through
 * page events.
 */
#include "frmDirectA.h"

#include <widgets/PictureArray.h>
#include <widgets/RatioBoxes.h>
#include <widgets/RatioChart.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <cmath>
#include <utility>

namespace tolvane {

namespace {

const std::array<QString, 4> StepCaptions{
    QStringLiteral("Value Judgment Wizard: Give an importantce order of the attirbutes"),
    QStringLiteral("Value Judgment Wizard: Select reference attributes for pairwise comparisons"),
    QStringLiteral("Value Judgment Wizard: Estimate intervals of the weight ratios"),
    QStringLiteral("Value Judgment Wizard: Results of the value judgments"),
};

VariantArray doubles(const std::vector<double>& values)
{
    VariantArray a(0, static_cast<int>(values.size()) - 1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        a(i) = Variant(values[i]);
    return a;
}

} // namespace

frmDirectA::frmDirectA(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      Frame1(new platform::Frame(QString(), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdNext(new platform::CommandButton(QStringLiteral("&Next >"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this)),
      Timer1(new platform::Timer(this))
{
    using platform::moveControl;
    setClientSize(9555, 6195);
    for (int k = 0; k < 4; ++k) {
        picPanel[k] = new platform::PictureBox(this);
        picPanel[k]->setBackColor(platform::vbButtonFace);
        // A drag over a step's free surface shows that nothing can be dropped there.
        connect(&platform::controlEvents(*picPanel[k]), &platform::ControlEvents::DragOver, this,
                [this, k](QWidget* source, double x, double y, int state) { picPanel_DragOver(k, source, x, y, state); });
    }
    moveControl(*picPanel[0], 60, 0, 9500, 5600);
    moveControl(*picPanel[1], 60, 0, 9495, 5600);
    moveControl(*picPanel[2], 0, 0, 9495, 5600);
    moveControl(*picPanel[3], 0, 0, 9495, 5600);
    moveControl(*Frame1, 60, 5520, 9375, 140);
    moveControl(*cmdHelp, 120, 5760, 975, 315);
    moveControl(*cmdCancel, 5160, 5760, 975, 315);
    moveControl(*cmdBack, 6240, 5760, 975, 315);
    moveControl(*cmdNext, 7260, 5760, 975, 315);
    moveControl(*cmdFinish, 8340, 5760, 975, 315);

    buildOrderingStep();
    buildReferenceStep();
    buildRatioStep();
    buildResultsStep();
    // The design names, by which the host's tests find the page and its controls at run time; the loaded
    // elements of a control array sit beside their element 0.
    setObjectName(QStringLiteral("frmDirectA"));
    for (auto [control, name] : {std::pair<QWidget*, const char*>{(*cmdAttA)[0], "cmdAttA"},
                                 {cmdAdd, "cmdAdd"},
                                 {(*picOrder)[0], "picOrder"},
                                 {(*cmdAttButtons)[0], "cmdAttButtons"},
                                 {imgcmbTargetAtt, "imgcmbTargetAtt"},
                                 {txtWRLower, "txtWRLower"},
                                 {txtWRUpper, "txtWRUpper"},
                                 {cmdEnter, "cmdEnter"},
                                 {gridVJ, "gridVJ"},
                                 {cmdNext, "cmdNext"},
                                 {cmdFinish, "cmdFinish"}})
        control->setObjectName(QString::fromLatin1(name));

    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1_Timer(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
}

frmDirectA::~frmDirectA() = default;

void frmDirectA::setStepCaption(int step) { setCaption(StepCaptions[step]); }

// Position 0 is the front. The other panels are not hidden, only covered, which works because all
// four take up nearly the same area.
void frmDirectA::showStep(int step) { platform::zOrder(*picPanel[step], 0); }

void frmDirectA::onLoad()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    // Decided once per load: cmdNext_Click and GetPreviousOrder ask restore_ rather than weigh up
    // the stored weights afresh.
    restore_ = ChooseRestore(d.storedWeights(), n);

    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    LoadedRowMax = 1;
    // The arrays are sized for the attribute count and reset before anything stored is read,
    // because GetPreviousOrder may write ratios and Judged marks into them. Sizing them later
    // would undo that.
    d.OrderGrpSize.assign(n + 1, 0);
    d.ImportanceOrder.assign(n, 0);
    d.WeightsL.redim(0, n - 1);
    d.Weights.redim(0, n - 1);
    d.WeightsH.redim(0, n - 1);
    d.Judged.assign(n, false);
    IniAttList();
    // The rows of the order-group list, hidden until the ratio step lays them out.
    for (int k = 1; k < n; ++k) {
        common::LoadPicture(*picOrderGrp, k);
        lblOrderGrp->load(k);
    }
    IniOrderList();
    if (restore_ != RestoreKind::None) {
        GetPreviousOrder();
        DisplayPreviousOrder();
        // An attribute the stored weights could not rank waits in the list for the user.
        cmdNext->setEnabled(Order->PlacedAttNum == d.AttNum());
    }
    for (platform::ScrollBar* bar : {vsrAtt, vsrOrder}) {
        bar->setMin(0);
        bar->setSmallChange(100);
        bar->setLargeChange(500);
    }
    vsrAtt->setMax(static_cast<int>(std::lround(attPanelHeight())));
    updateOrderScrollRange();
    showStep(0);
    Drow_Rectangle(0);
    Order->CurOrderPos = 1;
    Timer1->setInterval(300);
    setStepCaption(0);
    CurStep = 0;
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral("Order the attributes according to their relative importance."));
    });
}

void frmDirectA::cmdNext_Click()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    // Only sound stored ratios are taken over; a judgement restored as its order alone runs the reference
    // and ratio steps as a fresh one does.
    const bool restoringRatios = restore_ == RestoreKind::Ratios;
    switch (CurStep) {
    case 0: {
        GetFinalOrder();
        DisplayFinalOrder();
        if (!restoringRatios) {
            lblRefAtt->setCaption(QString());
        } else {
            const std::int16_t stored = StoredReference(d.storedWeights(), n).value_or(0);
            for (int k = 0; k < n; ++k) {
                // A button's tag is read as one character followed by the attribute's number, so
                // mid(1) leaves the digits: a 3 after the first character is attribute 3. The
                // search goes by tag because cmdAttButtons_Click wants the button's index k, not
                // the attribute's number. Calling that handler makes the stored choice take the
                // same path as a click.
                if (platform::controlTag(*(*cmdAttButtons)[k]).mid(1).toInt() == stored) {
                    cmdAttButtons_Click(static_cast<std::int16_t>(k));
                    break;
                }
            }
            cmdNext->setEnabled(true);
        }
        showStep(1);
        Timer1->setInterval(300);
        setStepCaption(1);
        CurStep = 1;
        vsrO->setMin(0);
        vsrO->setMax(static_cast<int>(platform::controlHeight(*picOP)));
        vsrO->setSmallChange(100);
        vsrO->setLargeChange(500);
        break;
    }
    case 1: {
        if (restoringRatios)
            GetPreviousWeightRatios();
        else
            CalcIniWeightRatios();
        // TargetListBusy is 1 while ListAtt, the judgement status and the tab selection are set
        // up, and goes back to 0 last. Anything added here that touches the target list belongs
        // between the two.
        TargetListBusy = 1;
        setStepCaption(2);
        HandlePos.assign(n, HandleCentres{});
        CurStep = 2;
        // The pixel scale is set before the position is read, so it is read and put back in the
        // same units and only the size changes, to 252 by 252. The ChartSize of the page and that
        // of the chart must both equal this number.
        picPCGraph->setScaleMode(platform::ScaleMode::Pixels);
        const QPointF chartAt = picPCGraph->childPosition(*picTradeOffsRange);
        picPCGraph->placeChild(*picTradeOffsRange, chartAt.x(), chartAt.y(), 252, 252);
        ChartSize = 252;
        chart->ChartSize = ChartSize;
        showStep(2);
        if (!ListAtt()) {
            // Every attribute shares the reference's level: each holds the ratio 1 and is judged, so there
            // is nothing to judge and the weights are complete.
            cmdEnter->setEnabled(false);
            cmdNext->setEnabled(true);
            cmdFinish->setEnabled(true);
        } else if (!restoringRatios) {
            IniJudgmentStatusA(TargetAttID);
            cmdNext->setEnabled(false);
        } else {
            // With stored ratios each attribute already has its judgement, so the status is set
            // for every one of them before the target's own, and the user may go straight on or
            // finish.
            for (int i = 0; i < n; ++i)
                IniJudgmentStatusB(static_cast<std::int16_t>(i));
            IniJudgmentStatusA(TargetAttID);
            cmdNext->setEnabled(true);
            cmdFinish->setEnabled(true);
        }
        DisplayOrderList();
        tsTab->setSelectedItem(1);
        platform::zOrder(*picOrderTab, 0);
        TargetListBusy = 0;
        break;
    }
    case 2:
        CurStep = 3;
        setStepCaption(3);
        cmdBack->setEnabled(true);
        cmdFinish->setEnabled(true);
        cmdNext->setEnabled(false);
        SetJVTable();
        Fill_gridVJ();
        showStep(3);
        break;
    default:
        break;
    }
}

void frmDirectA::cmdBack_Click()
{
    TlvMainData& d = data();
    switch (CurStep) {
    // Nothing in the wizard comes before the first step, so going back is left to the host: it is
    // asked to show the method selection first and to unload this page last.
    case 0:
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        raise([](TlvPageEvents& e) { e.UnloadDirectA(); });
        break;
    case 1:
        showStep(0);
        // Rows are hidden and not unloaded, so their controls remain for another use; the isLoaded
        // test skips indices that have no control.
        for (int i = 0; i < d.OrderGrpNum; ++i) {
            if (picO->isLoaded(i)) {
                (*picO)[i]->setVisible(false);
                (*lblOID)[i]->setVisible(false);
            }
        }
        // LoadedRowMax can only rise here: with 4 noted and 3 groups now it stays 4, and with 5
        // groups it becomes 5.
        if (LoadedRowMax < d.OrderGrpNum)
            LoadedRowMax = d.OrderGrpNum;
        Timer1->setInterval(0);
        lblRefAtt->setCaption(QString());
        picIndicator->setVisible(false);
        setStepCaption(0);
        CurStep = 0;
        cmdNext->setEnabled(true);
        break;
    case 2:
        CurStep = 1;
        if (LoadedRowMax < d.OrderGrpNum)
            LoadedRowMax = d.OrderGrpNum;
        // The marks are dropped on the way back; with stored ratios GetPreviousWeightRatios sets
        // them all again when the user returns to this step.
        std::fill(d.Judged.begin(), d.Judged.end(), false);
        imgcmbTargetAtt->clearItems();
        for (int i = 1; i < d.AttNum(); ++i) {
            if (picOrderGrp->isLoaded(i)) {
                (*picOrderGrp)[i]->setVisible(false);
                (*lblOrderGrp)[i]->setVisible(false);
            }
        }
        showStep(1);
        break;
    case 3:
        setStepCaption(2);
        CurStep = 2;
        cmdFinish->setEnabled(false);
        cmdNext->setEnabled(true);
        showStep(2);
        break;
    default:
        break;
    }
}

void frmDirectA::cmdFinish_Click()
{
    const TlvMainData& d = data();
    const RatioIntervals v = intervals();
    // Only the lower and upper ratios enter the normalisation; v.Weights is not used for the
    // export.
    const DirectWeights w = NormaliseRatioIntervals(v.WeightsL, v.WeightsH);
    // The page's own arrays, lent to the host for the duration of the event.
    VariantArray Weights = doubles(w.W);
    VariantArray WeightsH = doubles(w.WH);
    VariantArray WeightsL = doubles(w.WL);
    // Both numbers are copied before the events are raised: the last lambda holds fIndex by value
    // and so needs nothing from the main data while the host closes down.
    const std::int16_t RefAttID = d.RefAttID;
    const std::int16_t fIndex = d.FileIndex;
    raise([&](TlvPageEvents& e) {
        e.ExportDirectAW(QStringLiteral("MAVT_DIRECT"), RefAttID, Weights, WeightsH, WeightsL);
    });
    // The host may end the wizard inside the next event: nothing of the page is touched after it.
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

// Writes the stored ratios into the main data, marks every attribute as judged and takes over the
// stored reference. It runs on loading, through GetPreviousOrder, and again when the reference
// step is left, by which time cmdBack_Click may have cleared the marks.
void frmDirectA::GetPreviousWeightRatios()
{
    TlvMainData& d = data();
    const std::optional<RestoredRatios> restored = PreviousWeightRatios(d.storedWeights(), d.AttNum());
    // Without a result the ratios, the marks and the reference stay untouched.
    if (!restored)
        return;
    for (int i = 0; i < d.AttNum(); ++i) {
        d.WeightsL(i) = Variant(restored->WeightsL[i]);
        d.Weights(i) = Variant(restored->Weights[i]);
        d.WeightsH(i) = Variant(restored->WeightsH[i]);
        d.Judged[i] = true;
    }
    d.RefAttID = restored->RefAttID;
}

// Rebuilds the importance order from stored numbers, not from a stored order: OrderFromValues
// ranks one value per attribute, and its three results replace those in Order. onLoad then shows
// them with DisplayPreviousOrder.
void frmDirectA::GetPreviousOrder()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    std::vector<double> v;
    if (restore_ == RestoreKind::Ratios) {
        // This has to come before intervals(), which is to report the stored ratios and not the
        // freshly reset arrays.
        GetPreviousWeightRatios();
        v = intervals().Weights;
    } else {
        // Copies the first n stored weights, so at least n of them must be there.
        v.assign(d.storedWeights().Weights.begin(), d.storedWeights().Weights.begin() + n);
    }
    const PreviousOrder order = OrderFromValues(v);
    Order->AttOrderPos = order.AttOrderPos;
    Order->OrderPosNum = order.OrderPosNum;
    Order->OrderPosSize = order.OrderPosSize;
}

} // namespace tolvane
