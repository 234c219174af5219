#include "frmCvnVarC.h"

#include "LotteryDiagram.h"

namespace curvana {

frmCvnVarC::frmCvnVarC(std::shared_ptr<CvnMainData> data)
    : HalvingPlanPage(std::move(data),
                      Design{.technique = VariableCertainty,
                             .caption = QStringLiteral("Value Function Wizard: Variable Certainty Equivalent"),
                             .pointCaption = QString()})
{
}

void frmCvnVarC::drawLottery()
{
    certainty::DrawLottery(picRatingChart(), data(), CurPoint_);
    certainty::ShowLotteryScores(picRatingChart(), data(), CurPoint_);
    picRatingChart().refresh();
}

void frmCvnVarC::makeCurrent(int i)
{
    CurPoint_ = i;
    setMarkerImage(i, 2);
    drawLottery();
}

void frmCvnVarC::cmbAttributes_Click()
{
    const bool ready = BusyState() == 0;
    CvnTechniquePage::cmbAttributes_Click();
    if (ready && hasAttribute(currentAttribute()))
        makeCurrent(smpSize(currentAttribute()) / 2);
}

void frmCvnVarC::cmbSmpSize_Click()
{
    const int att = currentAttribute();
    const int before = smpSize(att);
    CvnTechniquePage::cmbSmpSize_Click();
    if (hasAttribute(att) && smpSize(att) != before)
        makeCurrent(smpSize(att) / 2);
}

void frmCvnVarC::cmdLinear_Click()
{
    CvnTechniquePage::cmdLinear_Click();
    drawLottery();
}

void frmCvnVarC::cmdRestore_Click()
{
    CvnTechniquePage::cmdRestore_Click();
    // A smaller restored size can leave the point judged outside the points shown: the middle one instead.
    const int n = smpSize(currentAttribute());
    if (CurPoint_ <= 0 || CurPoint_ >= n - 1)
        makeCurrent(n / 2);
    else
        drawLottery();
}

void frmCvnVarC::picScorePoint_MouseDown(int index, int button, int shift, double x, double y)
{
    // Only the left button on an inner marker chooses a point; the ends are never judged.
    if (button != platform::LeftButton || index <= 0 || index >= smpSize(currentAttribute()) - 1)
        return;
    CvnTechniquePage::picScorePoint_MouseDown(index, button, shift, x, y);
    CurPoint_ = index;
    drawLottery();
}

void frmCvnVarC::movePoint(int index, double pos)
{
    if (!MoveScorePoint(index, pos))
        return;
    // The value rule: the mean of the values of the point's two outcomes.
    const int att = currentAttribute();
    WorkingVFunData& w = data().working;
    if (index < static_cast<int>(data().run.SeqPoints.size())) {
        const SeqPoint& plan = data().run.SeqPoints[index];
        w.SmpY(att, index) = Variant(0.5 * CDbl(w.SmpY(att, plan.first)) + 0.5 * CDbl(w.SmpY(att, plan.second)));
    }
    certainty::DrawLottery(picRatingChart(), data(), index);
    certainty::ShowLotteryScores(picRatingChart(), data(), index);
    picRatingChart().refresh();
}

void frmCvnVarC::beforeJudgedRelease()
{
    data().working.VFunType(currentAttribute()) = Variant(std::int16_t{1});
}

} // namespace curvana
