#include "SamplePoints.h"

#include "ValueArithmetic.h"

#include <analysis/valuefunctions/Gnspl.h>

#include <cmath>
#include <cstdint>

namespace curvana {

namespace {

bool hasPointSlots(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    return w.SmpX.dims() == 2 && w.SmpY.dims() == 2 && w.SmpX.contains(att, MaxSmpIndex)
        && w.SmpY.contains(att, MaxSmpIndex) && w.ScoreMinimum.contains(att) && w.ScoreMaximum.contains(att)
        && w.ScoreMiddle.contains(att);
}

bool validSize(int n) { return n >= 2 && n <= MaxSmpIndex + 1; }

// The literal end values are Integers, as the value-table build writes them.
const Variant IntZero{std::int16_t{0}};
const Variant IntOne{std::int16_t{1}};

// Scores at equal single-precision steps from the working minimum to the working maximum; the ends are
// the range ends themselves. Writes SmpX(att, 0 .. n - 1) and returns the scores.
std::vector<double> layOutScores(CvnMainData& data, int att, int n)
{
    WorkingVFunData& w = data.working;
    const double lo = CDbl(w.ScoreMinimum(att));
    const double hi = CDbl(w.ScoreMaximum(att));
    const float step = static_cast<float>((hi - lo) / (n - 1));
    std::vector<double> x(static_cast<std::size_t>(n));
    x.front() = lo;
    x.back() = hi;
    for (int k = 1; k <= n - 2; ++k)
        x[k] = lo + static_cast<float>(static_cast<float>(k) * step);
    for (int k = 0; k < n; ++k)
        w.SmpX(att, k) = Variant(x[k]);
    return x;
}

// Value k of n at equal single-precision steps, rising for a benefit- and falling for a cost-oriented
// attribute.
float equalStepValue(int k, int n, bool benefit)
{
    const float inc = static_cast<float>(1.0 / (n - 1));
    return static_cast<float>(benefit ? k : n - 1 - k) * inc;
}

void setEndValues(CvnMainData& data, int att, int n)
{
    const bool benefit = isBenefit(data, att);
    data.working.SmpY(att, 0) = benefit ? IntZero : IntOne;
    data.working.SmpY(att, n - 1) = benefit ? IntOne : IntZero;
}

double clampUnit(double v) { return v > 1 ? 1 : (v < 0 ? 0 : v); }

struct OldCurve {
    std::vector<double> x;
    std::vector<double> y;
    double at(double score) const
    {
        return common::gnspl(x, y, static_cast<int>(x.size()), -1, score)[4];
    }
};

OldCurve currentCurve(const CvnMainData& data, int att, int oldSize)
{
    const int n = std::min(oldSize, MaxSmpIndex + 1);
    return {workingNodesX(data, att, n), workingNodesY(data, att, n)};
}

// The crossing of curve - target inside (a, b), where the two ends lie on opposite sides.
double bisect(const OldCurve& curve, double target, double a, double b, double fa)
{
    for (;;) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b)
            return m;
        const double fm = curve.at(m) - target;
        if (fm == 0)
            return m;
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
}

// The score of value `target`, scanning forward from the old curve's first score: the first grid score
// within 0.01 of the target, or the crossing of the target between two grid scores, whichever comes
// first. A steep curve can jump over the 0.01 band from one grid score to the next; the crossing test
// catches that instead of falling back to the middle. Only scores above `above` count, so the scores
// come out strictly increasing. Without a hit before `end`, the middle between `above` and `end`.
double scoreOfValue(const OldCurve& curve, double target, double above, double end, double step)
{
    const double failed = (above + end) / 2;
    if (!(step > 0)) // an empty or reversed range: the scan would never reach its end
        return failed;
    double prev = curve.x.front();
    double fPrev = curve.at(prev) - target;
    double s = prev;
    for (;;) {
        if (s + step == s) // a step lost in rounding never reaches the end
            return failed;
        s += step;
        if (s >= end)
            return failed;
        const double f = curve.at(s) - target;
        if (s > above) {
            if (std::abs(f) <= 0.01)
                return s;
            if ((fPrev < 0 && f > 0) || (fPrev > 0 && f < 0)) {
                const double root = bisect(curve, target, prev, s, fPrev);
                if (root > above)
                    return root;
            }
        }
        prev = s;
        fPrev = f;
    }
}

void storeMiddle(CvnMainData& data, int att)
{
    data.working.ScoreMiddle(att) = Variant(CalScoreMiddle(data, att));
}

} // namespace

void PrepareSmpPoints(CvnMainData& data, int att, int newSize, int oldSize)
{
    const WorkingVFunData& w = data.working;
    if (!w.VFunType.contains(att))
        return;
    if (CDbl(w.VFunType(att)) == 0) {
        InitLinearSmpPoints(data, att, newSize);
        return;
    }
    const VariantArray& techniques = w.techniques();
    const int t = techniques.contains(att) ? platform::CInt(techniques(att)) : -1;
    const bool sizeChanged = newSize != oldSize;
    switch (data.run.SelTechnique) {
    case DirectRating:
    case CurveDrawing:
        if (sizeChanged || (t != DirectRating && t != CurveDrawing))
            ResampleByScore(data, att, newSize, oldSize);
        break;
    case DifferenceStandardSequence:
    case Bisection:
        if (sizeChanged || (t != DifferenceStandardSequence && t != Bisection))
            ResampleByValue(data, att, newSize, oldSize);
        break;
    case VariableProbability:
    case VariableCertainty:
        if (sizeChanged || t != data.run.SelTechnique)
            ResampleByValue(data, att, newSize, oldSize);
        break;
    default: // mid-point setting and category identification build their own points
        break;
    }
}

void InitLinearSmpPoints(CvnMainData& data, int att, int n)
{
    if (!validSize(n) || !hasPointSlots(data, att))
        return;
    layOutScores(data, att, n);
    const bool benefit = isBenefit(data, att);
    for (int k = 1; k <= n - 2; ++k)
        data.working.SmpY(att, k) = Variant(equalStepValue(k, n, benefit));
    setEndValues(data, att, n);
    data.working.ScoreMiddle(att) = data.working.SmpX(att, n / 2);
}

void ResampleByScore(CvnMainData& data, int att, int newSize, int oldSize)
{
    if (oldSize < 1 || !validSize(newSize) || !hasPointSlots(data, att))
        return;
    const OldCurve curve = currentCurve(data, att, oldSize);
    const std::vector<double> x = layOutScores(data, att, newSize);
    for (int k = 1; k <= newSize - 2; ++k)
        data.working.SmpY(att, k) = Variant(static_cast<float>(clampUnit(curve.at(x[k]))));
    setEndValues(data, att, newSize);
    storeMiddle(data, att);
}

void ResampleByValue(CvnMainData& data, int att, int newSize, int oldSize)
{
    if (oldSize < 1 || !validSize(newSize) || !hasPointSlots(data, att))
        return;
    WorkingVFunData& w = data.working;
    const OldCurve curve = currentCurve(data, att, oldSize);
    const bool benefit = isBenefit(data, att);
    const double lo = CDbl(w.ScoreMinimum(att));
    const double hi = CDbl(w.ScoreMaximum(att));
    const float step = static_cast<float>((hi - lo) / 1000);

    std::vector<float> y(static_cast<std::size_t>(newSize));
    for (int k = 0; k < newSize; ++k) {
        y[k] = equalStepValue(k, newSize, benefit);
        w.SmpY(att, k) = Variant(y[k]);
    }
    w.SmpX(att, 0) = Variant(lo);
    w.SmpX(att, newSize - 1) = Variant(hi);
    double previous = lo;
    for (int k = 1; k <= newSize - 2; ++k) {
        previous = scoreOfValue(curve, y[k], previous, hi, step);
        w.SmpX(att, k) = Variant(previous);
    }
    storeMiddle(data, att);
}

void CalExpSmpPoints(CvnMainData& data, int att, int n)
{
    if (!validSize(n) || !hasPointSlots(data, att) || !data.working.VFunParB.contains(att))
        return;
    WorkingVFunData& w = data.working;
    const std::vector<double> x = layOutScores(data, att, n);
    const double lo = CDbl(w.ScoreMinimum(att));
    const double hi = CDbl(w.ScoreMaximum(att));
    const bool benefit = isBenefit(data, att);
    // c is read as a number; the stored VFunParA = 1 / (1 - e^c) is a rounded text that reads as 0 for
    // steep curves and would flatten the function.
    const double c = CDbl(w.VFunParB(att));
    const double denominator = 1 - std::exp(c);
    for (int k = 0; k < n; ++k) {
        const double r = benefit ? (x[k] - lo) / (hi - lo) : (x[k] - hi) / (lo - hi);
        const double v = denominator == 0 ? r : (1 - std::exp(c * r)) / denominator;
        w.SmpY(att, k) = Variant(v + 0.0); // + 0.0 turns the -0 of a worst end into 0
    }
    storeMiddle(data, att);
}

} // namespace curvana
