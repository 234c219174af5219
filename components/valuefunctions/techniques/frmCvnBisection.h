// The bisection page (technique 5): every inner point halves, in value, the interval between its two
// reference points of the halving plan; the user drags its score to where that holds. Above the score
// scale the plan is drawn: a bracket over each point's reference points, stacked and coloured by stage,
// a stem to the point and its value. Five or nine points.
#pragma once

#include "HalvingPlanPage.h"

namespace curvana {

class frmCvnBisection : public HalvingPlanPage {
    Q_OBJECT
public:
    explicit frmCvnBisection(std::shared_ptr<CvnMainData> data);

    void DrawSequence(platform::Canvas& pic) override;

protected:
    bool moveSetsFunctionType() const override { return false; }
    void beforeJudgedRelease() override;
};

} // namespace curvana
