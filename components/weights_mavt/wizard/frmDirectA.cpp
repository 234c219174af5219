#include "frmDirectA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

namespace tolvane {

namespace {

const std::array<QString, 4> StepCaptions{
    QStringLiteral("Value Judgment Wizard: Give an importantce order of the attirbutes"),
    QStringLiteral("Value Judgment Wizard: Select reference attributes for pairwise comparisons"),
    QStringLiteral("Value Judgment Wizard: Estimate intervals of the weight ratios"),
    QStringLiteral("Value Judgment Wizard: Results of the value judgments"),
};

// The system colour of button faces, the classic background of a picture box used as a panel.
constexpr platform::OleColor ButtonFace = 0x8000000F;

VariantArray doubles(const std::vector<double>& values)
{
    VariantArray a(0, static_cast<int>(values.size()) - 1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        a(i) = Variant(values[i]);
    return a;
}

std::vector<double> numbers(const VariantArray& a, int n)
{
    std::vector<double> v(n, 0.0);
    for (int i = 0; i < n; ++i)
        if (a.dims() == 1 && a.contains(i))
            v[i] = a(i).numberOrZero();
    return v;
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
        picPanel[k]->setBackColor(ButtonFace);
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

    // Ordering step.
    lblOrderNote = new platform::Label(
        QStringLiteral("Ordering the attributes is not available in this version yet: the next step shows the order "
                       "that is used."),
        picPanel[0]);
    moveControl(*lblOrderNote, 180, 60, 9000, 255);

    // Reference step.
    Label3 = new platform::Label(QStringLiteral("Actual importance order:"), picPanel[1]);
    moveControl(*Label3, 180, 60, 2400, 255);
    picOrderFrame = new platform::PictureBox(picPanel[1]);
    moveControl(*picOrderFrame, 120, 300, 4635, 5100);
    picOP = new platform::PictureBox(picOrderFrame);
    moveControl(*picOP, 0, 0, 4395, 5100);
    vsrO = new platform::ScrollBar(Qt::Vertical, picOrderFrame);
    moveControl(*vsrO, 4395, 0, 240, 5040);
    vsrO->setVisible(false);
    picO.push_back(new platform::PictureBox(picOP));
    picO[0]->setBackColor(platform::RGB(255, 255, 192));
    moveControl(*picO[0], 540, 120, 3615, 455);
    picO[0]->setVisible(false);
    lblOID.push_back(new platform::Label(QStringLiteral("1"), picOP));
    moveControl(*lblOID[0], 240, 120, 315, 255);
    lblOID[0]->setAutoFillBackground(true);
    lblOID[0]->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    lblOID[0]->setVisible(false);
    picIndicator = new platform::PictureBox(picOP);
    picIndicator->setBackColor(platform::RGB(0, 0, 255));
    moveControl(*picIndicator, 3960, 0, 155, 155);
    picIndicator->setVisible(false);
    Label5 = new platform::Label(QStringLiteral("The reference attribute:"), picPanel[1]);
    moveControl(*Label5, 4980, 1560, 2400, 255);
    lblRefAtt = new platform::Label(QString(), picPanel[1]);
    moveControl(*lblRefAtt, 4980, 1800, 3435, 315);

    // Ratio step.
    imgcmbTargetAtt = new platform::ImageCombo(picPanel[2]);
    moveControl(*imgcmbTargetAtt, 120, 120, 3975, 315);
    picPCGraph = new platform::PictureBox(picPanel[2]);
    moveControl(*picPCGraph, 120, 600, 5400, 4800);
    picTradeOffsRange = new platform::PictureBox(picPCGraph);
    picTradeOffsRange->setBackColor(platform::RGB(255, 255, 255));
    tsTab = new platform::TabStrip(picPanel[2]);
    tsTab->addTab(QStringLiteral("Importance order"), QStringLiteral("PreOrder"));
    moveControl(*tsTab, 6060, 1980, 3375, 2100);
    picOrderTab = new platform::PictureBox(picPanel[2]);
    moveControl(*picOrderTab, 6120, 2340, 3255, 1680);
    picOrderGrp.push_back(new platform::PictureBox(picOrderTab));
    lblOrderGrp.push_back(new platform::Label(QString(), picOrderTab));
    cmdEnter = new platform::CommandButton(QStringLiteral("&Enter"), picPanel[2]);
    moveControl(*cmdEnter, 6060, 4440, 975, 315);
    cmdEnter->setEnabled(false);

    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
}

void frmDirectA::setStepCaption(int step) { setCaption(StepCaptions[step]); }

void frmDirectA::showStep(int step) { platform::zOrder(*picPanel[step], 0); }

void frmDirectA::onLoad()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    restore_ = ChooseRestore(d.storedWeights(), n);

    cmdNext->setEnabled(false);
    cmdFinish->setEnabled(false);
    PlacedAttNum = 0;
    LoadedRowMax = 1;
    OrderPosSize.assign(n + 1, 0);
    AttOrderPos.assign(n, 0);
    d.OrderGrpSize.assign(n + 1, 0);
    d.ImportanceOrder.assign(n, 0);
    d.WeightsL.redim(0, n - 1);
    d.Weights.redim(0, n - 1);
    d.WeightsH.redim(0, n - 1);
    d.Judged.assign(n, false);
    IniAttList();
    IniOrderList();
    if (restore_ != RestoreKind::None) {
        GetPreviousOrder();
        DisplayPreviousOrder();
        cmdNext->setEnabled(true);
    }
    showStep(0);
    Drow_Rectangle(0);
    CurOrderPos = 1;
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
            for (std::size_t k = 0; k < cmdAttButtons.size(); ++k) {
                if (platform::controlTag(*cmdAttButtons[k]).mid(1).toInt() == stored) {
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
        TargetListBusy = 1;
        setStepCaption(2);
        HandlePos.assign(n, HandleCentres{});
        CurStep = 2;
        picPCGraph->setScaleMode(platform::ScaleMode::Pixels);
        picPCGraph->placeChild(*picTradeOffsRange, 0, 0, 252, 252);
        ChartSize = 252;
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
    case 0:
        raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
        raise([](TlvPageEvents& e) { e.UnloadDirectA(); });
        break;
    case 1:
        showStep(0);
        for (int i = 0; i < d.OrderGrpNum && i < static_cast<int>(picO.size()); ++i) {
            picO[i]->setVisible(false);
            lblOID[i]->setVisible(false);
        }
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
        std::fill(d.Judged.begin(), d.Judged.end(), false);
        imgcmbTargetAtt->clearItems();
        for (int i = 1; i < d.AttNum() && i < static_cast<int>(picOrderGrp.size()); ++i) {
            picOrderGrp[i]->setVisible(false);
            lblOrderGrp[i]->setVisible(false);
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
    const int n = d.AttNum();
    const DirectWeights w = NormaliseRatioIntervals(numbers(d.WeightsL, n), numbers(d.WeightsH, n));
    // The page's own arrays, lent to the host for the duration of the event.
    VariantArray Weights = doubles(w.W);
    VariantArray WeightsH = doubles(w.WH);
    VariantArray WeightsL = doubles(w.WL);
    const std::int16_t RefAttID = d.RefAttID;
    const std::int16_t fIndex = d.FileIndex;
    raise([&](TlvPageEvents& e) {
        e.ExportDirectAW(QStringLiteral("MAVT_DIRECT"), RefAttID, Weights, WeightsH, WeightsL);
    });
    // The host may end the wizard inside the next event: nothing of the page is touched after it.
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

void frmDirectA::GetPreviousWeightRatios()
{
    TlvMainData& d = data();
    const std::optional<RestoredRatios> restored = PreviousWeightRatios(d.storedWeights(), d.AttNum());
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

void frmDirectA::GetPreviousOrder()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    std::vector<double> v;
    if (restore_ == RestoreKind::Ratios) {
        GetPreviousWeightRatios();
        v = numbers(d.Weights, n);
    } else {
        v.assign(d.storedWeights().Weights.begin(), d.storedWeights().Weights.begin() + n);
    }
    const PreviousOrder order = OrderFromValues(v);
    AttOrderPos = order.AttOrderPos;
    OrderPosNum = order.OrderPosNum;
    OrderPosSize = order.OrderPosSize;
}

} // namespace tolvane
