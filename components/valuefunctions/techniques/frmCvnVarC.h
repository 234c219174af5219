// The variable certainty equivalent page (technique 7): for the point in hand a lottery with even chances
// between its two outcome points of the halving plan stands beside the point's score as a sure outcome;
// the user drags the score until it is worth the lottery. The point's value is the mean of its outcomes'
// values. Five or nine points.
#pragma once

#include "HalvingPlanPage.h"
#include "JudgedPointPage.h"

namespace curvana {

class frmCvnVarC : public JudgedPointPage<HalvingPlanPage> {
    Q_OBJECT
public:
    explicit frmCvnVarC(std::shared_ptr<CvnMainData> data);

protected:
    void movePoint(int index, double pos) override;
    void showCurrent() override;
};

} // namespace curvana
