/*
 * Converts between scores, values from 0 to 1 and weight ratios by way of sampled value functions.
 * An attribute's samples are copied into a ValueFunction once; values come from interpolating
 * them, ratios from quotients of value differences, and the way back from value to score from a
 * stepwise search. CalRatioRange joins these to place a region's corners, so the target's record
 * must already hold AY, BX and BY.
 */
#include "TradeOffArithmetic.h"

#include <analysis/valuefunctions/Gnspl.h>

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>

namespace tlvdea {

namespace {

double interpolate(const ValueFunction& f, double s)
{
    return common::gnspl(f.x, f.y, static_cast<int>(f.x.size()), -1, s)[4];
}

double middleOf(const ValueFunction& f) { return f.scoreMinimum + (f.scoreMaximum - f.scoreMinimum) / 2; }

QString ratioOf(double num, double den)
{
    // The values are singles held in doubles: a zero difference is exact.
    if (den == 0)
        return InfinityText;
    return RatioText(num / den);
}

} // namespace

ValueFunction ValueFunctionOf(const TlvMainData& d, int att)
{
    const common::DocValueFunctions& v = d.records.DocValueFunctions;
    ValueFunction f;
    // A negative stored count gives an empty function, which SingleAttValue and GetScoreFromValue
    // each answer without interpolating.
    const int n = std::clamp<int>(v.SmpSize.at(static_cast<std::size_t>(att)), 0, common::MaxSplinePoints);
    for (int i = 0; i < n; ++i) {
        f.x.push_back(platform::CDbl(v.SmpX(att, i)));
        f.y.push_back(platform::CDbl(v.SmpY(att, i)));
    }
    f.scoreMinimum = v.ScoreMinimum.at(static_cast<std::size_t>(att));
    f.scoreMaximum = v.ScoreMaximum.at(static_cast<std::size_t>(att));
    return f;
}

double SingleAttValue(const ValueFunction& f, float s)
{
    if (f.x.empty())
        return 0;
    // Interpolation can overshoot the samples, hence the clamp; GetScoreFromValue compares against
    // the unclamped curve.
    const double value = std::clamp(interpolate(f, s), 0.0, 1.0);
    return static_cast<float>(value);
}

QString RatioText(double ratio) { return platform::Str(platform::Variant(platform::Currency::fromDouble(ratio))); }

double RatioValue(const QString& text) { return platform::Val(text); }

bool IsInvalidRatio(const QString& text) { return RatioValue(text) <= 0; }

QString CalWeightRatio(const ValueFunction& t, const ValueFunction& r, float ax, float ay, float bx, float by)
{
    return ratioOf(SingleAttValue(r, ay) - SingleAttValue(r, by), SingleAttValue(t, bx) - SingleAttValue(t, ax));
}

QString CalRefWeightRatio(const ValueFunction& t, const ValueFunction& r, float ax, float ay, float bx, float by)
{
    // The denominator is turned round against CalWeightRatio because IniABScores2 puts A above B
    // on both axes; both differences are then positive for rising value functions.
    return ratioOf(SingleAttValue(r, ay) - SingleAttValue(r, by), SingleAttValue(t, ax) - SingleAttValue(t, bx));
}

float GetScoreFromValue(const ValueFunction& f, float g)
{
    const double middle = middleOf(f);
    // For scores from 0 to 100 the step is 0.01, so a search starting at 0 takes at most about ten
    // thousand interpolations.
    const double step = (f.scoreMaximum - f.scoreMinimum) / 10000;
    // An empty or damaged range would never end the search; without a point there is nowhere to start.
    if (f.x.empty() || !(step > 0) || !std::isfinite(step))
        return static_cast<float>(middle);
    // The score runs in double precision: a single would drift by thousandths over thousands of steps.
    for (double s = f.x.front() + step; s < f.scoreMaximum; s += step)
        if (std::fabs(g - interpolate(f, s)) <= 0.0001)
            return static_cast<float>(s);
    return static_cast<float>(middle);
}

void CalRatioRange(TlvMainData& d, int t, int r)
{
    const ValueFunction target = ValueFunctionOf(d, t);
    const ValueFunction reference = ValueFunctionOf(d, r);
    ABPointRec& p = d.ABPoints.at(static_cast<std::size_t>(t));
    const float gain = static_cast<float>(SingleAttValue(reference, p.BY) - SingleAttValue(reference, p.AY));
    const double vbx = SingleAttValue(target, p.BX);
    const auto corner = [&](double bound) {
        if (bound <= 0)
            return static_cast<float>(middleOf(target));
        // Solves CalWeightRatio's quotient for the target value at A: with B's value 0.3 and a
        // gain of 0.2, a ratio of 1 gives 0.5 and a ratio of 2 gives 0.4, so the larger bound lies
        // nearer to B's value.
        return GetScoreFromValue(target, static_cast<float>(vbx + gain / bound));
    };
    p.ALX = corner(platform::CDbl(d.WeightsL(t)));
    p.ALY = p.AY;
    p.AUX = corner(platform::CDbl(d.WeightsH(t)));
    p.AUY = p.AY;
}

} // namespace tlvdea
