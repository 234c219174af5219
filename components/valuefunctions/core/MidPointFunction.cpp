/*
 * Turns a chosen middle score into a value function with its sample points. CalMidPointVF takes
 * the score's share of the way from worst to best, stores either linear parameters or the exponent
 * found by SolveMidPointExp, and lets the point builders lay out the points from them.
 * riskAttitudeLabel and acceptedMiddle read that state back from data.working, which CalMidPointVF
 * alone changes here; the other helpers convert between scores, slider positions and tooltip text.
 */
#include "MidPointFunction.h"

#include "TechniqueRules.h"

#include "SamplePoints.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>

#include <cmath>
#include <cstdint>

namespace curvana {

namespace {

// The loops step c by 0.001 and halve a bracket; on values no real range produces (a share that is
// not finite, a root beyond c = 100) they end as "no bracket" instead of running on.
constexpr int MaxSteps = 100000;
constexpr int MaxHalvings = 200;
constexpr double NoBracket = 0.5;

// f(0) is 0 for every r, so c = 0 is a root that says nothing about the middle. The searches
// therefore start 1e-7 beside it.
struct MidPointEquation {
    double r;
    double operator()(double c) const { return std::exp(r * c) - 0.5 * std::exp(c) - 0.5; }
};

// Steps c by `delta` until f0 / f(c) compares with 0 as `past` asks (< 0: past the root; > 0: back on
// f0's side). False when the cap is reached first.
template <class Compare>
bool stepUntil(const MidPointEquation& f, double f0, double& c, double delta, Compare past)
{
    for (int k = 0; k < MaxSteps; ++k) {
        c += delta;
        // f0 / f(c) turns negative once f has changed sign since the start, whichever sign f0 had.
        if (past(f0 / f(c)))
            return true;
    }
    return false;
}

double bisect(const MidPointEquation& f, double end1, double end2)
{
    double f1 = f(end1);
    const double f2 = f(end2);
    // The ends must have strictly opposite signs; written as negations, the test also turns away
    // NaN.
    if (!(f1 < 0 && f2 > 0) && !(f1 > 0 && f2 < 0))
        return NoBracket;
    for (int k = 0; k < MaxHalvings; ++k) {
        const double m = (end1 + end2) / 2;
        const double fm = f(m);
        if (std::abs(fm) < 1e-7)
            return m;
        // end1 and f1 move together, so the sign change stays between end1 and end2.
        if ((fm < 0) == (f1 < 0)) {
            end1 = m;
            f1 = fm;
        } else {
            end2 = m;
        }
    }
    return NoBracket;
}

const auto below = [](double q) { return q < 0; };
const auto above = [](double q) { return q > 0; };

QString sixDecimals(double x) { return platform::Format(Variant(x), QStringLiteral("0.000000")); }

} // namespace

double SolveMidPointExp(double best, double worst, double middle)
{
    const MidPointEquation f{(middle - worst) / (best - worst)};
    if (!std::isfinite(f.r))
        return NoBracket;
    double c = 0;
    // The slope of f at 0 is r - 0.5, so the other root is positive for a share above one half and
    // negative below it: r = 0.75 gives c near 2.4375, r = 0.25 the same with a minus. At exactly
    // 0.5 there is no other root, which is why CalMidPointVF takes the linear form around it.
    if (f.r > 0.5) {
        c = 1e-7;
        const double f0 = f(c);
        if (!stepUntil(f, f0, c, 0.001, below))
            return NoBracket;
        if (f.r > 0.95)
            return c;
        const double upper = c;
        // Going back one step at a time normally ends after a single step, leaving a bracket 0.001
        // wide for bisect.
        if (!stepUntil(f, f0, c, -0.001, above))
            return NoBracket;
        return bisect(f, c, upper);
    }
    c = -1e-7;
    const double f0 = f(c);
    if (!stepUntil(f, f0, c, -0.001, below))
        return NoBracket;
    if (f.r < 0.0085)
        return c;
    const double lower = c;
    if (!stepUntil(f, f0, c, 0.001, above))
        return NoBracket;
    return bisect(f, c, lower);
}

// c must not be 0, where the denominator vanishes.
double ExpParamA(double c) { return 1 / (1 - std::exp(c)); }

double LinParamA(double best, double worst) { return 1 / (best - worst); }

double LinParamB(double best, double worst) { return -worst / (best - worst); }

double midPointScoreStep(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    if (!w.ScoreBest.contains(att) || !w.ScoreWorst.contains(att))
        return 0;
    return std::abs(CDbl(w.ScoreBest(att)) - CDbl(w.ScoreWorst(att))) / MidPointPositions;
}

// For a minimum of 10 and a step of 1, a middle of 32.5 gives 22.5 and so position 22.
int midPointPosition(double middle, double minimum, double step)
{
    return platform::CInt(Variant((middle - minimum) / step));
}

bool CalMidPointVF(CvnMainData& data, int att, double midScore)
{
    WorkingVFunData& w = data.working;
    if (!w.ScoreBest.contains(att) || !w.ScoreWorst.contains(att) || !w.ScoreMiddle.contains(att))
        return false;
    const double best = CDbl(w.ScoreBest(att));
    const double worst = CDbl(w.ScoreWorst(att));
    if (best == worst)
        return false;
    const double r = (midScore - worst) / (best - worst);
    // All refusals come before the first write, so false leaves the working data untouched. With
    // worst 10 and best 40, middles between 10.03 and 39.85 pass.
    if (!(r > 0.001 && r < 0.995))
        return false;
    const int n = w.SmpSize.contains(att) ? platform::CInt(w.SmpSize(att)) : 0;
    // With a usable n, the point builder called below sets ScoreMiddle once more from its own
    // points.
    w.ScoreMiddle(att) = Variant(midScore);
    if (std::abs(r - 0.5) < 0.001) {
        w.VFunParB(att) = Variant(sixDecimals(LinParamB(best, worst)));
        w.VFunParA(att) = Variant(sixDecimals(LinParamA(best, worst)));
        w.VFunType(att) = Variant(std::int16_t{0});
        InitLinearSmpPoints(data, att, n);
    } else {
        const double c = SolveMidPointExp(best, worst, midScore);
        // This must be stored before CalExpSmpPoints runs, which reads c from VFunParB, here
        // already rounded to six decimals.
        w.VFunParB(att) = Variant(sixDecimals(c));
        w.VFunParA(att) = Variant(sixDecimals(ExpParamA(c)));
        w.VFunType(att) = Variant(std::int16_t{1});
        CalExpSmpPoints(data, att, n);
    }
    return true;
}

double acceptedMiddle(const CvnMainData& data, int att)
{
    const VariantArray& middles = data.working.ScoreMiddle;
    return middles.contains(att) ? platform::Val(platform::Trim(platform::CStr(middles(att)))) : 0;
}

int riskAttitudeLabel(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    // A missing type counts as nonlinear, so all three scores must then be present.
    const int type = w.VFunType.contains(att) ? platform::CInt(w.VFunType(att)) : 1;
    if (type != 0 && (!w.ScoreBest.contains(att) || !w.ScoreWorst.contains(att) || !w.ScoreMiddle.contains(att)))
        return NoRiskAttitude;
    // The middle score is the slider's, as the page accepted it; the other pages read the same rule off
    // the score of value 0.5 of their points.
    return riskAttitudeOf(type, data.decision.SelMCDAMethod, isBenefit(data, att), CDbl(w.ScoreMiddle(att)),
                          CDbl(w.ScoreBest(att)), CDbl(w.ScoreWorst(att)));
}

QString pressedTooltip(double midScore) { return platform::CStr(Variant(platform::Round(midScore, 4))); }

QString draggedTooltip(double minimum, int position, double step)
{
    return platform::CStr(Variant(minimum + platform::Round(position * step, 4)));
}

} // namespace curvana
