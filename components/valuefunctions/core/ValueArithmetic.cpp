/*
 * Evaluates an attribute's function at given scores, using the curve through its working sample
 * points. Both procedures fetch the nodes through the accessors of mdCvnMain and read the curve
 * through valueAt. CalAttVData stores one scaled value, while CalScoreMiddle searches along the
 * curve and leaves storing to its caller.
 */
#include "ValueArithmetic.h"

#include <analysis/valuefunctions/Gnspl.h>

#include <cmath>

namespace curvana {

namespace {

double valueAt(const std::vector<double>& x, const std::vector<double>& y, double score)
{
    return common::gnspl(x, y, static_cast<int>(x.size()), -1, score)[4];
}

} // namespace

void CalAttVData(CvnMainData& data, int alt, int att, int scale)
{
    VariantArray& values = data.decision.AttVData;
    const VariantArray& scores = data.decision.AltPScore;
    if (values.dims() != 2 || !values.contains(alt, att) || scores.dims() != 2 || !scores.contains(alt, att))
        return;
    const int n = workingSmpSize(data, att);
    double v = valueAt(workingNodesX(data, att, n), workingNodesY(data, att, n), CDbl(scores(alt, att)));
    // The limit comes before the scale: a v of 1.2 at scale 100 is stored as 100, not 120.
    if (v > 1)
        v = 1;
    else if (v < 0)
        v = 0;
    values(alt, att) = Variant(scale * v);
}

float CalScoreMiddle(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    if (!w.VFunType.contains(att) || !w.ScoreMinimum.contains(att) || !w.ScoreMaximum.contains(att))
        return 0; // no such attribute
    if (CDbl(w.VFunType(att)) == 0)
        return static_cast<float>((CDbl(w.ScoreMinimum(att)) + CDbl(w.ScoreMaximum(att))) / 2);

    const int n = workingSmpSize(data, att);
    const std::vector<double> x = workingNodesX(data, att, n);
    const std::vector<double> y = workingNodesY(data, att, n);
    const double first = x.front();
    const double last = x.back();
    const double step = (last - first) / 1000;
    const double failed = (first + last) / 2;
    // The negated test also catches a NaN step, which a plain step <= 0 would let through to the
    // loop.
    if (!(step > 0)) // equal, unordered or non-finite scores
        return static_cast<float>(failed);
    double s = first;
    for (;;) {
        // A step lost in the scores' own rounding would never reach the end: count it as a failure.
        if (s + step == s)
            return static_cast<float>(failed);
        s += step;
        if (s >= last)
            return static_cast<float>(failed);
        // The first hit wins, not the closest. On a straight rise from 0 to 1 over the scores
        // 0..100 the step is 0.1 and the search ends near 49, where the value first comes within
        // 0.01 of 0.5.
        if (std::abs(0.5 - valueAt(x, y, s)) <= 0.01)
            return static_cast<float>(s);
    }
}

} // namespace curvana
