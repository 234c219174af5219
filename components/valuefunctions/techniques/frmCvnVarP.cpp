/*
 * Lets the user set a point's value as a probability on a slider, while dragging the marker
 * changes its score. showCurrent draws the lottery and fits the slider between the values of the
 * neighbouring points. While the mouse is down, slider moves only preview the probability; the
 * release stores it, and a change without a press is stored at once. CurPoint_ and ProbStep_ tie
 * slider positions to the point in hand, so SetProbabilityRange must have run for that point
 * before probability is read.
 */
#include "frmCvnVarP.h"

#include "LotteryDiagram.h"

#include <HandedBack.h>
#include <ProbabilityScale.h>
#include <mdVFGraphs.h>

#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>

namespace curvana {

frmCvnVarP::frmCvnVarP(std::shared_ptr<CvnMainData> data)
    : JudgedPointPage(std::move(data), Design{.technique = VariableProbability,
                                             .caption = QStringLiteral("Value Function Wizard: Variable Probability"),
                                             .pointCaption = QString()})
{
    // The slider stands where the other pages show their point labels.
    auto* frame = new platform::Frame(QStringLiteral("Probability"), cmbAttributes().parentWidget());
    frame->setObjectName(QStringLiteral("frameProbability"));
    platform::moveControl(*frame, 6240, 2940, 3195, 840);
    sldProbability_ = new platform::Slider(Qt::Horizontal, frame);
    sldProbability_->setObjectName(QStringLiteral("sldProbability"));
    platform::moveControl(*sldProbability_, 120, 300, 2955, 420);
    sldProbability_->setMin(0);
    sldProbability_->setMax(ProbabilityPositions);
    sldProbability_->setSmallChange(1);
    sldProbability_->setLargeChange(1);
    sldProbability_->setTickPosition(QSlider::TicksBelow);
    connect(&sldProbability_->events(), &platform::ControlEvents::MouseDown, this,
            [this](int button, int, double, double) { sldProbability_MouseDown(button); });
    connect(&sldProbability_->events(), &platform::ControlEvents::MouseUp, this,
            [this](int button, int, double, double) { sldProbability_MouseUp(button); });
    connect(sldProbability_, &platform::Slider::Scroll, this, [this] { sldProbability_Scroll(); });
    connect(sldProbability_, &platform::Slider::Change, this, [this] { sldProbability_Scroll(); });
}

// The lower neighbour's value is fetched afresh on each call, but the step is the one left by the
// last SetProbabilityRange.
float frmCvnVarP::probability() const
{
    float lo = 0, hi = 0;
    neighbourValues(data(), currentAttribute(), CurPoint_, lo, hi);
    return probabilityAt(lo, ProbStep_, sldProbability_->value());
}

void frmCvnVarP::SetProbabilityRange(int i)
{
    const int att = currentAttribute();
    const int n = smpSize(att);
    // An end point lacks a neighbour on one side, so it has no range: of five points, only 1 to 3
    // can be set.
    if (i <= 0 || i >= n - 1) {
        sldProbability_->setEnabled(false);
        return;
    }
    PrevPoint_ = i - 1;
    NextPoint_ = i + 1;
    float lo = 0, hi = 0;
    neighbourValues(data(), att, i, lo, hi);
    const ProbabilityRange range = probabilityRange(lo, hi, platform::CSng(data().working.SmpY(att, i)));
    ProbStep_ = range.step;
    // Neighbours too close leave no room: the point's score can still be dragged, its value not set.
    sldProbability_->setEnabled(range.usable());
    // Changing the range or the value can raise Change, which would otherwise be stored as a
    // judgement the user never made.
    placingSlider_ = true;
    sldProbability_->setMin(0);
    sldProbability_->setMax(ProbabilityPositions);
    sldProbability_->setSmallChange(1);
    sldProbability_->setLargeChange(1);
    sldProbability_->setValue(range.position);
    placingSlider_ = false;
}

void frmCvnVarP::showCurrent()
{
    const int att = currentAttribute();
    probability::DrawLottery(picRatingChart(), data(), CurPoint_);
    SetProbabilityRange(CurPoint_);
    if (data().working.SmpY.contains(att, CurPoint_))
        probability::ShowProbabilities(picRatingChart(), platform::CSng(data().working.SmpY(att, CurPoint_)));
    picRatingChart().refresh();
}

// Redraws the lottery for the new score; the probability shown is the value already stored, as the
// slider is not involved.
void frmCvnVarP::movePoint(int index, double pos)
{
    if (!MoveScorePoint(index, pos))
        return;
    probability::DrawLottery(picRatingChart(), data(), index);
    probability::ShowProbabilities(picRatingChart(), platform::CSng(data().working.SmpY(currentAttribute(), index)));
    picRatingChart().refresh();
}

void frmCvnVarP::sldProbability_MouseDown(int button)
{
    if (button != platform::LeftButton || !hasAttribute(currentAttribute()))
        return;
    sliderPressed_ = true;
    // The release compares against this position, so a press without a move stores nothing.
    SliderStartValue_ = sldProbability_->value();
    sldProbability_->setDragToolTip(platform::CStr(Variant(platform::Round(probability(), 4))));
}

void frmCvnVarP::sldProbability_Scroll()
{
    const int att = currentAttribute();
    // Leaves out the page's own slider changes and the end points, which have no probability to
    // set.
    if (placingSlider_ || !hasAttribute(att) || CurPoint_ <= 0 || CurPoint_ >= smpSize(att) - 1)
        return;
    const float p = probability();
    sldProbability_->setDragToolTip(platform::CStr(Variant(platform::Round(p, 4))));
    probability::ShowProbabilities(picRatingChart(), p);
    picRatingChart().refresh();
    data().working.VFunType(att) = Variant(std::int16_t{1});
    data().run.AttDone[att] = true;
    // Keys and the wheel have no release to wait for: their change is the judgement.
    if (!sliderPressed_)
        storeProbability();
}

void frmCvnVarP::sldProbability_MouseUp(int button)
{
    if (button != platform::LeftButton)
        return;
    // Cleared before the attribute is checked, so that a later key press is not taken for part of
    // a drag.
    sliderPressed_ = false;
    if (hasAttribute(currentAttribute()) && sldProbability_->value() != SliderStartValue_)
        storeProbability();
}

// Writes the slider's probability as the point's value, then brings the diagram, chart, list and
// risk attitude into line with it. VFunType and AttDone are not set here but in
// sldProbability_Scroll, which handles the move beforehand.
void frmCvnVarP::storeProbability()
{
    CvnMainData& d = data();
    const int att = currentAttribute();
    if (CurPoint_ <= 0 || CurPoint_ >= smpSize(att) - 1)
        return;
    // Stored before anything is redrawn, since the diagram and the chart take the value from the
    // working data.
    d.working.SmpY(att, CurPoint_) = Variant(probability());
    probability::ShowProbabilities(picRatingChart(), platform::CSng(d.working.SmpY(att, CurPoint_)));
    picRatingChart().refresh();
    Display_VFGraphMain(picVFChart(), d, att, Variant(d.working.MaxVal));
    if (d.working.techniques().contains(att))
        d.working.techniques()(att) = Variant(d.run.SelTechnique);
    refillAttributes();
    ShowRiskAttitude(att);
    // Runs after the value and the technique are written, so that what is kept includes both.
    KeepJudgedFunction(d, att);
}

} // namespace curvana
