// Rules of the technique pages that need no window: the risk attitude a function expresses, the entry of
// the sample-size list that stands for a point count, the texts of the point labels and the score steps
// between neighbouring points.
#pragma once

#include "mdCvnMain.h"

#include <QString>

#include <vector>

namespace curvana {

// The risk-attitude labels of a technique page, top to bottom.
enum RiskAttitude { NoRiskAttitude = -1, RiskProne = 0, RiskNeutral = 1, RiskAverse = 2 };

// The label to mark for a function of type vfunType whose score of value 0.5 is `scoreMiddle`. A linear
// function is risk neutral. Otherwise, under MAVT, AHP and DEA, the function is risk averse when that score
// lies strictly nearer the worst score than the middle of best and worst does (for a benefit attribute:
// below it; for a cost attribute: above it; DEA reads every attribute as a benefit), risk prone otherwise,
// also on equality. Other model codes mark nothing.
RiskAttitude riskAttitudeOf(int vfunType, int method, bool benefit, double scoreMiddle, double best, double worst);

// What the risk-attitude display shows for att: ScoreMiddle recomputed and stored first, as the display
// does, then the label by the rule above.
RiskAttitude ShowRiskAttitude(CvnMainData& data, int att);

// The entry of the list "5", "7", "9", "11" for a function of n points: the nearest entry, halves to the
// even one (6 gives "5", 8 and 10 give "9"), sizes below 5 the first entry.
int smpSizeEntry(int n);

// Current score and value of a point: the score with two decimals; the value in hundredths as a whole
// number on the 0 to 100 scale, otherwise with two decimals (halves away from zero).
QString scorePointText(const Variant& score);
QString valuePointText(const Variant& value, int maxVal);

// "[step from the point below] : [step to the point above]" for point k of the scores x, with "##" where
// there is no neighbour.
QString scoreDifferencesText(const std::vector<double>& x, int k);

} // namespace curvana
