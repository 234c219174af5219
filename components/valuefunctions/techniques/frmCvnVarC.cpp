/*
 * Draws the lottery for the point in hand and, after an accepted score move, first sets the
 * point's value from its two outcome points and then draws again; both paths end by refreshing the
 * same picture.
 */
#include "frmCvnVarC.h"

#include "LotteryDiagram.h"

namespace curvana {

frmCvnVarC::frmCvnVarC(std::shared_ptr<CvnMainData> data)
    : JudgedPointPage(std::move(data),
                      Design{.technique = VariableCertainty,
                             .caption = QStringLiteral("Value Function Wizard: Variable Certainty Equivalent"),
                             .pointCaption = QString()})
{
}

void frmCvnVarC::showCurrent()
{
    certainty::DrawLottery(picRatingChart(), data(), CurPoint_);
    certainty::ShowLotteryScores(picRatingChart(), data(), CurPoint_);
    picRatingChart().refresh();
}

void frmCvnVarC::movePoint(int index, double pos)
{
    if (!MoveScorePoint(index, pos))
        return;
    // The value rule: the mean of the values of the point's two outcomes.
    const int att = currentAttribute();
    WorkingVFunData& w = data().working;
    // SeqPoints is indexed by point number; a point beyond its end gets no value here.
    if (index < static_cast<int>(data().run.SeqPoints.size())) {
        const SeqPoint& plan = data().run.SeqPoints[index];
        // Outcome values of 0.5 and 1 give 0.75, whatever score was chosen.
        w.SmpY(att, index) = Variant(0.5 * CDbl(w.SmpY(att, plan.first)) + 0.5 * CDbl(w.SmpY(att, plan.second)));
    }
    certainty::DrawLottery(picRatingChart(), data(), index);
    certainty::ShowLotteryScores(picRatingChart(), data(), index);
    picRatingChart().refresh();
}

} // namespace curvana
