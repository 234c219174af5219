// The trade-off page's arithmetic: the value of a score, the weight ratio of two points A and B as the
// text the pages pass around, the score of a value, and the uncertainty region around A that reproduces a
// ratio interval. A pair's target attribute is on the horizontal axis, its reference on the vertical one.
#pragma once

#include "mdTlvMain.h"

#include <QString>

#include <vector>

namespace tlvdea {

// One attribute's value function: its sample points, copied once so that a search through thousands of
// scores interpolates over plain numbers, and its score range.
struct ValueFunction {
    std::vector<double> x;
    std::vector<double> y;
    double scoreMinimum = 0;
    double scoreMaximum = 0;
};
ValueFunction ValueFunctionOf(const TlvMainData& d, int att);

// The value of score s, clamped to 0 .. 1 and rounded to single precision; 0 without sample points.
double SingleAttValue(const ValueFunction& f, float s);

// Ratio texts: "Infinity!" for a zero denominator, otherwise the ratio rounded to four decimals (ties to
// even) with a leading blank or minus sign. A text reads back as its number, "Infinity!" as 0; a ratio is
// invalid when it reads 0 or less.
inline const QString InfinityText = QStringLiteral("Infinity!");
QString RatioText(double ratio);
double RatioValue(const QString& text);
bool IsInvalidRatio(const QString& text);

// The ratio w(t) / w(r) of an ordinary pair: (v_r(ay) - v_r(by)) / (v_t(bx) - v_t(ax)).
QString CalWeightRatio(const ValueFunction& t, const ValueFunction& r, float ax, float ay, float bx, float by);
// The reference pair's: (v_r(ay) - v_r(by)) / (v_t(ax) - v_t(bx)).
QString CalRefWeightRatio(const ValueFunction& t, const ValueFunction& r, float ax, float ay, float bx, float by);

// The first score after the first sample point, in steps of a ten-thousandth of the score range, whose
// value lies within 0.0001 of g; the middle of the range when none does, when the range is empty or
// damaged, or without sample points.
float GetScoreFromValue(const ValueFunction& f, float g);

// The corners of target t's working record for its interval [WeightsL(t), WeightsH(t)] against r, with B
// and A's reference score kept: lower corner (ALX, AY), upper corner (AUX, AY). A bound of 0 or below has
// no corner to divide by: that corner is the middle of t's score range.
void CalRatioRange(TlvMainData& d, int t, int r);

} // namespace tlvdea
