// Procedure of the module mdCvnMain, in a file of its own: the halving plan of 5 or 9 sample points, kept in
// run.SeqPoints. Point i's record names its two reference points (first the lower, second the upper) and
// third the stage in which it halves their interval: 1 the middle point (and the end points, which name
// themselves), 2 the quarter points, 3 the eighth points.
#pragma once

#include "mdCvnMain.h"

namespace curvana {

// Makes run.SeqPoints the plan of pointNum points (5 or 9); any other number gets the plan of 5.
void BuildLotteryTable(CvnMainData& data, int pointNum);

} // namespace curvana
