/*
 * Runs a page on which one slider position fixes the middle score of the chosen attribute, and
 * with it the attribute's value function. Choosing an attribute sets the slider from the stored
 * middle score, calculates the function and draws it; releasing the thumb at a new position
 * calculates and draws again, then records the judgement. MidScore_ and ScoreStep_ carry the state
 * between these steps, so SetupSlider has to run for an attribute before its slider positions can
 * be read as scores. Two flags keep the page's own changes to the list and the slider from being
 * handled as the user's.
 */
#include "frmCvnMidPoint.h"

#include <FillAttList.h>
#include <HandedBack.h>
#include <MidPointFunction.h>
#include <PageLayout.h>
#include <mdVFGraphs.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace curvana {

namespace {

// Shared by the constructor and placeSlider, so that placing the slider again puts it back where
// it was built.
constexpr double SliderLeft = 490;
constexpr double SliderWidth = 5170;

// Set before the name of an attribute already judged when onLoad fills the list.
const QString DoneMark = QStringLiteral(" \u00A4 ");


} // namespace

frmCvnMidPoint::frmCvnMidPoint(std::shared_ptr<CvnMainData> data)
    : CvnPage(std::move(data)), picPanel_(new QWidget(this))
{
    setCaption(QStringLiteral("Value Function Wizard: Middle Point Setting"));
    setClientSize(9180, 6420);
    platform::moveControl(*picPanel_, 0, 0, 9180, 5700);

    auto* label1 = new platform::Label(QStringLiteral("Selected attribute:"), picPanel_);
    platform::moveControl(*label1, 240, 270, 1860, 255);
    cmbAttributes_ = new platform::ComboBox(platform::ComboBox::DropdownList, picPanel_);
    cmbAttributes_->setObjectName(QStringLiteral("cmbAttributes"));
    platform::moveControl(*cmbAttributes_, 2160, 210, 3840, 315);

    picVFChart_ = new platform::PictureBox(picPanel_);
    platform::moveControl(*picVFChart_, 240, 660, 5760, 3720);
    picVFChart_->setBackColor(platform::RGB(255, 255, 255));

    frameSlider_ = new platform::Frame(QStringLiteral("Middle preferential score"), picPanel_);
    platform::moveControl(*frameSlider_, 240, 4440, 5760, 1260);
    sldMidVal_ = new platform::Slider(Qt::Horizontal, frameSlider_);
    sldMidVal_->setObjectName(QStringLiteral("sldMidVal"));
    // The mark beside the track shows the last accepted middle score.
    sldMidVal_->setSelectRange(true);
    platform::moveControl(*sldMidVal_, SliderLeft, 480, SliderWidth, 600);

    auto* riskCaption = new platform::Label(QStringLiteral("Risk attitude:"), picPanel_);
    platform::moveControl(*riskCaption, 6300, 660, 2640, 255);
    picRiskAttitude_ = new platform::PictureBox(picPanel_);
    platform::moveControl(*picRiskAttitude_, 6300, 960, 2640, 1380);
    picRiskAttitude_->setBackColor(platform::RGB(0, 0, 0));
    const QString attitudes[3] = {QStringLiteral("Risk Prone"), QStringLiteral("Risk Neutral"),
                                  QStringLiteral("Risk Averse")};
    // The order of the labels matters: ShowRiskAttitude lights one by the index that
    // riskAttitudeLabel returns.
    for (int i = 0; i < 3; ++i) {
        auto* l = new platform::Label(attitudes[i], picRiskAttitude_);
        platform::moveControl(*l, 240, 150 + i * 390, 2160, 300);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        setTextColor(*l, platform::RGB(64, 64, 64));
        lblRiskAttitude_[i] = l;
    }

    cmdS_ = placedButton(QStringLiteral("&Specification"), picPanel_, 6300, 2580, 2640);
    cmdCUFPrint_ = placedButton(QStringLiteral("&Print"), picPanel_, 6300, 3060, 2640);

    cmdHelp_ = placedButton(QStringLiteral("&Help"), this, 240, 5880, 1095);
    cmdBack_ = placedButton(QStringLiteral("< &Back"), this, 3960, 5880, 1095);
    cmdNext_ = placedButton(QStringLiteral("&Next >"), this, 5055, 5880, 1095);
    cmdFinish_ = placedButton(QStringLiteral("&Finish"), this, 6480, 5880, 1095);
    cmdCancel_ = placedButton(QStringLiteral("&Cancel"), this, 7845, 5880, 1095);
    cmdCancel_->setCancelButton(true);

    connect(cmbAttributes_, &platform::ComboBox::Click, this, [this] { cmbAttributes_Click(); });
    connect(&sldMidVal_->events(), &platform::ControlEvents::MouseDown, this,
            [this](int button, int, double, double) { sldMidVal_MouseDown(button); });
    connect(&sldMidVal_->events(), &platform::ControlEvents::MouseUp, this,
            [this](int button, int, double, double) { sldMidVal_MouseUp(button); });
    // Scroll and Change share one handler, so it may run more than once for a move; it does
    // nothing that a repeat would spoil.
    connect(sldMidVal_, &platform::Slider::Scroll, this, [this] { sldMidVal_Moved(); });
    connect(sldMidVal_, &platform::Slider::Change, this, [this] { sldMidVal_Moved(); });
    connect(cmdFinish_, &platform::CommandButton::Click, this, [this] { finishWizard(); });
    connect(cmdBack_, &platform::CommandButton::Click, this, [this] {
        // UnloadPage comes last, because the position handed to the settings page is read from
        // this page.
        raise([](CvnPageEvents& e) { e.HideForm(MidPoint); });
        const auto l = static_cast<float>(left());
        const auto t = static_cast<float>(top());
        raise([&](CvnPageEvents& e) { e.ShowForm(SettingsPage, l, t); });
        raise([](CvnPageEvents& e) { e.UnloadPage(); });
    });
    connect(cmdCancel_, &platform::CommandButton::Click, this, [this] { cancelWizard(); });
    connect(cmdS_, &platform::CommandButton::Click, this, [this] { raise([](CvnPageEvents& e) { e.ShowCvnVFS(); }); });
    connect(cmdHelp_, &platform::CommandButton::Click, this, [this] { showWizardHelp(); });
    connect(cmdCUFPrint_, &platform::CommandButton::Click, this, [this] {
        const platform::Hourglass busy;
        platform::PrintForm(*this); // a page that could not be printed is simply not printed
    });
}

void frmCvnMidPoint::placeSlider()
{
    platform::setControlLeft(*sldMidVal_, SliderLeft);
    platform::setControlWidth(*sldMidVal_, SliderWidth);
}

void frmCvnMidPoint::onLoad()
{
    const platform::Hourglass busy;
    center();
    // Clicks are held back until the list is full and the slider has its range. The flag is
    // cleared just before the current attribute is selected, so that this one selection goes
    // through cmbAttributes_Click and produces the first drawing.
    SuppressAttClick_ = 1;
    cmdBack_->setEnabled(true);
    cmdFinish_->setEnabled(true);
    cmdNext_->setEnabled(false);
    placingSlider_ = true;
    placeSlider();
    sldMidVal_->setMin(0);
    sldMidVal_->setMax(MidPointPositions);
    // A provisional mark: SetupSlider moves it to the attribute's own middle score when the score
    // step is not zero.
    sldMidVal_->setSelStart(15);
    placingSlider_ = false;

    const CvnMainData& d = data();
    cmbAttributes_->clearItems();
    for (int j = 0; j < d.decision.AttNum; ++j) {
        const QString name = d.decision.AttName.contains(j) ? platform::CStr(d.decision.AttName(j)) : QString();
        // AttDone may be shorter than the attribute list; an attribute beyond its end counts as
        // not judged.
        const bool done = j < static_cast<int>(d.run.AttDone.size()) && d.run.AttDone[j];
        cmbAttributes_->addItem(done ? DoneMark + name : name);
    }
    raise([](CvnPageEvents& e) { e.SendMasseges(QStringLiteral("Specify single-attribute value functions.")); });
    SuppressAttClick_ = 0;
    cmbAttributes_->setListIndex(d.run.CurAttID);
    platform::zOrder(*picPanel_, 0);
}

void frmCvnMidPoint::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    closeBoxCancelsWizard(cancel, mode);
}

void frmCvnMidPoint::onUnload(bool&)
{
    raise([](CvnPageEvents& e) { e.UnloadPage(); });
}

void frmCvnMidPoint::cmbAttributes_Click()
{
    if (SuppressAttClick_ != 0)
        return;
    const int selected = cmbAttributes_->listIndex();
    if (selected < 0 || selected >= data().decision.AttNum)
        return;
    // The selected entry itself: attributes may share a name, and each must be reachable.
    data().run.CurAttID = static_cast<std::int16_t>(selected);
    // The order is fixed: SetupSlider sets MidScore_, CalMidPointVF builds the function from it,
    // and showFunction draws the result.
    SetupSlider(selected);
    CalMidPointVF();
    showFunction();
}

void frmCvnMidPoint::showFunction()
{
    const int k = data().run.CurAttID;
    Display_VFGraphMain(*picVFChart_, data(), k, Variant(data().working.MaxVal));
    ShowRiskAttitude(k);
}

// Fits the slider to attribute k and takes MidScore_ from the chosen position rather than from the
// stored score, so the function matches what the thumb shows. With a minimum of 20 and a step of
// 2, position 15 gives 50.
void frmCvnMidPoint::SetupSlider(int k)
{
    placingSlider_ = true;
    placeSlider();
    sldMidVal_->setMin(0);
    sldMidVal_->setMax(MidPointPositions);
    sldMidVal_->setEnabled(true);
    ScoreStep_ = midPointScoreStep(data(), k);
    // Positions are counted in score steps, so with a step of zero there is none to work out.
    if (ScoreStep_ != 0) {
        const WorkingVFunData& w = data().working;
        const double minimum = CDbl(w.ScoreMinimum(k));
        const int p = midPointPosition(CDbl(w.ScoreMiddle(k)), minimum, ScoreStep_);
        sldMidVal_->setSelStart(p);
        sldMidVal_->setValue(p);
        MidScore_ = minimum + p * ScoreStep_;
    }
    placingSlider_ = false;
}

// Hands MidScore_ to the function of the same name in the namespace, which returns true when it
// accepts the score. On a refusal the user is told, and MidScore_ and the mark go back to the
// accepted middle.
void frmCvnMidPoint::CalMidPointVF()
{
    const int k = data().run.CurAttID;
    {
        // The inner block ends the hourglass before the message box opens, so the user does not
        // answer it under a busy pointer.
        const platform::Hourglass busy;
        if (curvana::CalMidPointVF(data(), k, MidScore_))
            return;
    }
    platform::Beep();
    platform::MsgBox(QStringLiteral("You have set an unreasonable value for the middle preferential score!"),
                     platform::vbExclamation, QStringLiteral("Orvex"));
    MidScore_ = acceptedMiddle(data(), k);
    if (ScoreStep_ != 0)
        sldMidVal_->setSelStart(midPointPosition(MidScore_, CDbl(data().working.ScoreMinimum(k)), ScoreStep_));
}

void frmCvnMidPoint::ShowRiskAttitude(int k)
{
    // A negative index means there is no attitude to show; the labels then keep their colours.
    const int shown = riskAttitudeLabel(data(), k);
    if (shown < 0)
        return;
    for (int i = 0; i < 3; ++i)
        setTextColor(*lblRiskAttitude_[i], i == shown ? platform::RGB(192, 255, 255) : platform::RGB(64, 64, 64));
}

// The slider handlers ask this before they index ScoreMinimum or AttDone with CurAttID. Both are
// checked as well as the attribute count, since either may hold fewer entries.
bool frmCvnMidPoint::hasCurrentAttribute() const
{
    const int k = data().run.CurAttID;
    return k >= 0 && k < data().decision.AttNum && data().working.ScoreMinimum.contains(k)
        && k < static_cast<int>(data().run.AttDone.size());
}

void frmCvnMidPoint::sldMidVal_MouseDown(int button)
{
    if (button != platform::LeftButton || !hasCurrentAttribute())
        return;
    // Kept so that the release can tell a real move from a mere press.
    PosAtMouseDown_ = sldMidVal_->value();
    const int k = data().run.CurAttID;
    MidScore_ = CDbl(data().working.ScoreMinimum(k)) + PosAtMouseDown_ * ScoreStep_;
    sldMidVal_->setDragToolTip(pressedTooltip(MidScore_));
}

void frmCvnMidPoint::sldMidVal_Moved()
{
    // SetupSlider and onLoad change the slider themselves; without this test, merely showing an
    // attribute would mark it as judged.
    if (placingSlider_)
        return;
    if (!hasCurrentAttribute())
        return;
    CvnMainData& d = data();
    const int k = d.run.CurAttID;
    sldMidVal_->setDragToolTip(draggedTooltip(CDbl(d.working.ScoreMinimum(k)), sldMidVal_->value(), ScoreStep_));
    d.run.AttDone[k] = true;
}

// Completes a drag. A release at the starting position leaves before anything is calculated or
// recorded; otherwise the function is rebuilt and drawn, the list refilled, the technique noted
// and the function kept.
void frmCvnMidPoint::sldMidVal_MouseUp(int button)
{
    if (button != platform::LeftButton || !hasCurrentAttribute())
        return;
    CvnMainData& d = data();
    const int k = d.run.CurAttID;
    const int p = sldMidVal_->value();
    // The same rule as at the press: with a minimum of 10 and a step of 0.5, position 30 is the
    // score 25.
    MidScore_ = CDbl(d.working.ScoreMinimum(k)) + p * ScoreStep_;
    if (p == PosAtMouseDown_)
        return;
    CalMidPointVF();
    showFunction();
    // Refilling the list may raise its Click, which would set up the slider and calculate the
    // function a second time.
    SuppressAttClick_ = 2;
    FillAttList(*cmbAttributes_, d);
    SuppressAttClick_ = 0;
    if (d.working.techniques().contains(k))
        d.working.techniques()(k) = Variant(static_cast<std::int16_t>(d.run.SelTechnique));
    // Comes last, when the function and its technique are both in the working data.
    KeepJudgedFunction(d, k);
}

} // namespace curvana
