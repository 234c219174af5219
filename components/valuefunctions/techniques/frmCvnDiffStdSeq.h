// The difference standard sequence page (technique 4): the values of the points lie at equal steps; the user
// drags the inner points' scores until every score step is worth the same value increment. Each step is
// drawn as a bracket above the score scale, all labelled with that one increment.
#pragma once

#include "ScoreScalePage.h"

namespace curvana {

class frmCvnDiffStdSeq : public ScoreScalePage {
    Q_OBJECT
public:
    explicit frmCvnDiffStdSeq(std::shared_ptr<CvnMainData> data);

    void DrawSequence(platform::Canvas& pic) override;
};

} // namespace curvana
