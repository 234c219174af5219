/*
 * Builds a category scale inside an attribute's working points and converts between scores and
 * levels of that scale. InitCatIdn picks one of three set-ups by the stored size and technique. A
 * set-up that reuses the old curve copies it first, since the new scores and values go into the
 * same SmpX and SmpY slots. The anchor must be in SmpY before layOutLevels runs, because that
 * function reads it to choose the direction. The middle score is stored last, once the points are
 * final.
 */
#include "CategoryScale.h"

#include "ValueArithmetic.h"

#include <analysis/valuefunctions/Gnspl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace curvana {

namespace {

const Variant IntZero{std::int16_t{0}};
const Variant IntOne{std::int16_t{1}};

double power(int exponent, float step)
{
    return std::pow(2.0, static_cast<float>(static_cast<float>(exponent) * step));
}

// Inverts the power law: r is the distance from the anchor as a share of the range. With levelNum
// 5, step 1 and r 0.25, x is 0.25 * 16 = 4 and the level is 2.
double levelOf(double r, int levelNum, float step)
{
    double x = r * power(levelNum - 1, step);
    // Written as a negation so that a NaN is caught along with zero, negative and small values;
    // the logarithm then never sees less than 1 and the level never falls below 0.
    if (!(x > 1))
        x = 1;
    return (1 / static_cast<double>(step)) * (std::log(x) / std::log(2.0));
}

double lo(const CvnMainData& d, int att) { return CDbl(d.working.ScoreMinimum(att)); }
double hi(const CvnMainData& d, int att) { return CDbl(d.working.ScoreMaximum(att)); }

bool hasSlots(const CvnMainData& d, int att)
{
    const WorkingVFunData& w = d.working;
    return w.SmpX.dims() == 2 && w.SmpY.dims() == 2 && w.SmpX.contains(att, MaxSmpIndex)
        && w.SmpY.contains(att, MaxSmpIndex) && w.ScoreMinimum.contains(att) && w.ScoreMaximum.contains(att)
        && w.ScoreMiddle.contains(att) && w.VFunType.contains(att);
}

// At least both end points, and at most MaxSmpIndex points, so that the last one, n - 1, stays
// below the slot that holds the anchor.
bool validSize(int n) { return n >= 2 && n <= MaxSmpIndex; }

// The current points, copied before a set-up overwrites them.
struct Curve {
    std::vector<double> x, y;
    float at(double score) const
    {
        // Element 4 of the result is the interpolated value; 0 to 3 are the coefficients of the
        // piece. The cubic can overshoot between points, hence the clamp.
        const double v = common::gnspl(x, y, static_cast<int>(x.size()), -1, score)[4];
        return static_cast<float>(std::clamp(v, 0.0, 1.0));
    }
};

Curve currentCurve(const CvnMainData& d, int att, int m)
{
    return {workingNodesX(d, att, m), workingNodesY(d, att, m)};
}

// Scores of points 0 .. n - 1: the range ends and the inner levels of the stored anchor.
void layOutLevels(CvnMainData& d, int att, int n)
{
    WorkingVFunData& w = d.working;
    const int top = d.run.CatSize - 1;
    const float step = d.run.CatScaleFactor;
    // Levels count away from the anchor, so from the maximum they are taken in reverse to keep
    // scores rising with j. For a range 0 to 100, five categories and step 1, the inner scores are
    // 50, 75, 87.5 from the maximum and 12.5, 25, 50 from the minimum.
    const bool fromMaximum = OrientationFlag(d, att) != 0;
    for (int j = 1; j <= n - 2; ++j)
        w.SmpX(att, j) = Variant(fromMaximum ? CatValueDown(hi(d, att), lo(d, att), top, n - 1 - j, step)
                                             : CatValueUp(hi(d, att), lo(d, att), top, j, step));
    // The ends are copied, not computed: level 0 lies a little way from the anchor (6.25 in the
    // example above), so the formula would miss that end of the range.
    w.SmpX(att, 0) = w.ScoreMinimum(att);
    w.SmpX(att, n - 1) = w.ScoreMaximum(att);
}

// Values at equal Single steps, rising for a benefit and falling for a cost attribute; Integer ends.
void equalStepValues(CvnMainData& d, int att, int n)
{
    WorkingVFunData& w = d.working;
    const bool benefit = isBenefit(d, att);
    // With n = 5 the step is 0.25, giving 0, 0.25, 0.5, 0.75, 1 for a benefit attribute and the
    // reverse for a cost attribute.
    const float step = static_cast<float>(1.0 / (n - 1));
    for (int j = 1; j <= n - 2; ++j)
        w.SmpY(att, j) = Variant(static_cast<float>(static_cast<float>(benefit ? j : n - 1 - j) * step));
    w.SmpY(att, 0) = benefit ? IntZero : IntOne;
    w.SmpY(att, n - 1) = benefit ? IntOne : IntZero;
}

void setFlag(CvnMainData& d, int att, int flag)
{
    d.working.SmpY(att, OrientationIndex) = Variant(static_cast<std::int16_t>(flag));
}

void storeMiddle(CvnMainData& d, int att)
{
    d.working.ScoreMiddle(att) = Variant(CalScoreMiddle(d, att));
}

} // namespace

double CatValueDown(double highScore, double lowScore, int topLevel, int level, float step)
{
    return highScore - (highScore - lowScore) * power(level, step) / power(topLevel, step);
}

double CatValueUp(double highScore, double lowScore, int topLevel, int level, float step)
{
    return lowScore + (highScore - lowScore) * power(level, step) / power(topLevel, step);
}

double CatScoreDown(double score, double highScore, double lowScore, int levelNum, float step)
{
    if (highScore == lowScore)
        return 0;
    return levelOf((highScore - score) / (highScore - lowScore), levelNum, step);
}

double CatScoreUp(double score, double highScore, double lowScore, int levelNum, float step)
{
    if (highScore == lowScore)
        return 0;
    return levelOf((score - lowScore) / (highScore - lowScore), levelNum, step);
}

int OrientationFlag(const CvnMainData& data, int att)
{
    const VariantArray& y = data.working.SmpY;
    // The conditional binds last, so 0 needs an existing slot that holds 0; a missing slot gives
    // -1.
    return y.dims() == 2 && y.contains(att, OrientationIndex) && CDbl(y(att, OrientationIndex)) == 0 ? 0 : -1;
}

void InitCatIdn(CvnMainData& data, int att)
{
    WorkingVFunData& w = data.working;
    if (!hasSlots(data, att) || !w.SmpSize.contains(att))
        return;
    const int size = platform::CInt(w.SmpSize(att));
    const int catSize = data.run.CatSize;
    // A missing technique entry becomes -1, which leads to reading the points off the curve unless
    // the chosen technique is itself -1.
    const int technique = w.techniques().contains(att) ? platform::CInt(w.techniques()(att)) : -1;
    if (size == 0) {
        w.SmpSize(att) = Variant(static_cast<std::int16_t>(catSize));
        SetCatScaleA(data, att, catSize);
    } else if (technique != data.run.SelTechnique || size != catSize) {
        // A scale of another size (another program's file) is read off its curve like any other curve,
        // so the page always has as many points as markers.
        w.SmpSize(att) = Variant(static_cast<std::int16_t>(catSize));
        // SmpSize already holds the new size here, so the old one is passed along as the number of
        // points in the existing curve.
        SetCatScaleB(data, att, catSize, size);
    } else {
        SetCatScaleC(data, att, size);
    }
}

void SetCatScaleA(CvnMainData& data, int att, int n)
{
    if (!validSize(n) || !hasSlots(data, att))
        return;
    equalStepValues(data, att, n);
    setFlag(data, att, isBenefit(data, att) ? -1 : 0);
    layOutLevels(data, att, n);
    WorkingVFunData& w = data.working;
    w.VFunType(att) = Variant(std::int16_t{1});
    if (w.techniques().contains(att))
        w.techniques()(att) = Variant(data.run.SelTechnique);
    storeMiddle(data, att);
}

void SetCatScaleB(CvnMainData& data, int att, int n, int m)
{
    if (!validSize(n) || m < 1 || !hasSlots(data, att))
        return;
    WorkingVFunData& w = data.working;
    // Must precede setFlag as well as the new points: a curve using every slot has its last value
    // where the anchor goes. The minimum limits the read to slots 0 to MaxSmpIndex.
    const Curve curve = currentCurve(data, att, std::min(m, MaxSmpIndex + 1));
    int flag = 0;
    if (CDbl(w.VFunType(att)) != 0) {
        // For best 100 and worst 0 the midpoint is 50: a middle score of 30 anchors at the
        // minimum, 50 or more at the maximum. The stored middle score still describes the old
        // curve at this point.
        const double mid = (CDbl(w.ScoreBest(att)) + CDbl(w.ScoreWorst(att))) / 2;
        flag = CDbl(w.ScoreMiddle(att)) < mid ? 0 : -1;
    }
    setFlag(data, att, flag);
    layOutLevels(data, att, n);
    for (int j = 0; j < n; ++j)
        w.SmpY(att, j) = Variant(curve.at(CDbl(w.SmpX(att, j))));
    const bool benefit = isBenefit(data, att);
    // Replaces the interpolated end values, so the scale runs over exactly 0 to 1 even if the old
    // curve did not.
    w.SmpY(att, 0) = benefit ? IntZero : IntOne;
    w.SmpY(att, n - 1) = benefit ? IntOne : IntZero;
    storeMiddle(data, att);
}

void SetCatScaleC(CvnMainData& data, int att, int n)
{
    if (!validSize(n) || !hasSlots(data, att))
        return;
    // Only the inner points are recomputed; end values and anchor stay. If the range or the step
    // has changed, the levels fall on other scores and take their values from the copied curve.
    const Curve curve = currentCurve(data, att, n);
    layOutLevels(data, att, n);
    for (int j = 1; j <= n - 2; ++j)
        data.working.SmpY(att, j) = Variant(curve.at(CDbl(data.working.SmpX(att, j))));
    storeMiddle(data, att);
}

void SetCatScaleD(CvnMainData& data, int att, int n)
{
    if (!validSize(n) || !hasSlots(data, att))
        return;
    WorkingVFunData& w = data.working;
    equalStepValues(data, att, n);
    // First lays equal values on equally spaced scores, which makes the working points a straight
    // line. That line is copied, then the scores move to the category levels and the values are
    // read off it: for a benefit attribute on 0 to 100, a level at 12.5 gets about 0.125.
    const float d = static_cast<float>((hi(data, att) - lo(data, att)) / (n - 1));
    for (int j = 1; j <= n - 2; ++j)
        w.SmpX(att, j) = Variant(lo(data, att) + j * static_cast<double>(d));
    w.SmpX(att, 0) = w.ScoreMinimum(att);
    w.SmpX(att, n - 1) = w.ScoreMaximum(att);
    const Curve line = currentCurve(data, att, n);
    layOutLevels(data, att, n);
    for (int j = 1; j <= n - 2; ++j)
        w.SmpY(att, j) = Variant(line.at(CDbl(w.SmpX(att, j))));
    storeMiddle(data, att);
}

} // namespace curvana
