// The variable certainty equivalent page (technique 7): for the point in hand a lottery with even chances
// between its two outcome points of the halving plan stands beside the point's score as a sure outcome;
// the user drags the score until it is worth the lottery. The point's value is the mean of its outcomes'
// values. Five or nine points.
#pragma once

#include "HalvingPlanPage.h"

namespace curvana {

class frmCvnVarC : public HalvingPlanPage {
    Q_OBJECT
public:
    explicit frmCvnVarC(std::shared_ptr<CvnMainData> data);

    int CurPoint() const { return CurPoint_; }
    void picScorePoint_MouseDown(int index, int button, int shift, double x, double y) override;

protected:
    void cmbAttributes_Click() override;
    void cmbSmpSize_Click() override;
    void cmdLinear_Click() override;
    void cmdRestore_Click() override;
    void movePoint(int index, double pos) override;
    void showPointLabels(int) override {}
    bool moveSetsFunctionType() const override { return false; }
    void beforeJudgedRelease() override;

private:
    // Point i becomes the one judged: its marker pressed, its lottery shown.
    void makeCurrent(int i);
    void drawLottery();

    int CurPoint_ = 0;
};

} // namespace curvana
