// The mid-point technique's arithmetic: the value function through the worst score (value 0), the middle
// preferential score (value 0.5) and the best score (value 1), the slider positions that stand for middle
// scores, and the risk attitude a function expresses.
//
// The function is linear when the middle lies half-way between worst and best, otherwise
// v(t) = A (1 - e^(c t)) with t the score's share of the way from worst to best and c the root other than
// 0 of e^(c r) - 0.5 e^c - 0.5 = 0, r being the middle's share.
#pragma once

#include "mdCvnMain.h"

#include <QString>

namespace curvana {

// The slider of the mid-point page runs from position 0 (the lower end of the range) to 30 (the upper).
inline constexpr int MidPointPositions = 30;

// c of the exponential function through (worst, 0), (middle, 0.5), (best, 1): stepping by 0.001 away
// from c = 0 to the first step past the root, then halving the last step until |f| < 1e-7. Close to the
// best end (share above 0.95, or below 0.0085) the first step past the root is the result. Without a
// bracket, or when a loop runs past its cap, the result is 0.5.
double SolveMidPointExp(double best, double worst, double middle);
// A = 1 / (1 - e^c).
double ExpParamA(double c);
// The linear function a x + b with value 0 at worst and 1 at best.
double LinParamA(double best, double worst);
double LinParamB(double best, double worst);

// The score difference between two neighbouring slider positions of att; 0 for equal ends.
double midPointScoreStep(const CvnMainData& data, int att);
// The slider position nearest `middle` (halves to even); step must not be 0.
int midPointPosition(double middle, double minimum, double step);

// Writes att's working function for the middle score `midScore` when it lies strictly inside the
// acceptance window (0.001 < r < 0.995 of the way from worst to best): the middle, VFunParA/B as
// "0.000000" texts, VFunType and the sample points. Otherwise, and for equal ends, nothing changes.
bool CalMidPointVF(CvnMainData& data, int att, double midScore);
// The middle score the function of att stands on now (the working ScoreMiddle read as a number).
double acceptedMiddle(const CvnMainData& data, int att);

// The risk-attitude label to mark: 0 "Risk Prone", 1 "Risk Neutral", 2 "Risk Averse", -1 none (the
// labels stay as they are, for models other than MAVT, AHP and DEA). The rule of every technique page
// (riskAttitudeOf) applied to the accepted middle score, so that one curve has one label everywhere.
int riskAttitudeLabel(const CvnMainData& data, int att);

// The slider's tooltip: on a press, the middle score rounded to four decimals; while dragged, the lower
// end plus the position's distance from it rounded to four decimals; decimal text without trailing zeros.
QString pressedTooltip(double midScore);
QString draggedTooltip(double minimum, int position, double step);

} // namespace curvana
