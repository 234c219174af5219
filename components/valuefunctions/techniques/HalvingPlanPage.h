// The score-judging pages that work on the halving plan of five or nine points (bisection and variable
// certainty equivalents): a function of another size is shown with 5 or 9 points, and the plan in
// run.SeqPoints is rebuilt for every size shown.
#pragma once

#include "ScoreScalePage.h"

namespace curvana {

class HalvingPlanPage : public ScoreScalePage {
    Q_OBJECT
public:
    // The size the page shows for a function of n points: 9 for 9 or 11, else 5.
    static int shownSize(int n);

protected:
    HalvingPlanPage(std::shared_ptr<CvnMainData> data, Design design);

    void ShowAttValueFunction(int att) override;
    void beforePreparePoints(int newSize) override;
};

} // namespace curvana
