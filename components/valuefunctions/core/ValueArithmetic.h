// Procedures of the module mdCvnMain, in a file of their own: values of alternatives and the score of
// value 0.5, from an attribute's working sample points.
#pragma once

#include "mdCvnMain.h"

namespace curvana {

// AttVData(alt, att) = scale x the working function's value at the alternative's score, limited to 0..1.
void CalAttVData(CvnMainData& data, int alt, int att, int scale);

// The score whose value is 0.5: the middle of the working range for a linear function, otherwise the
// first of the scores x(0) + k step (k = 1, 2, ..., step = a thousandth of the points' range) whose
// value lies within 0.01 of 0.5; the middle of the points' range when none does. Single precision.
float CalScoreMiddle(const CvnMainData& data, int att);

} // namespace curvana
