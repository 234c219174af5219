// Wizard data for tests: one attribute with given points, or a document as the host hands it over.
#pragma once

#include <mdCvnMain.h>

#include <cstdint>
#include <vector>

namespace curvana::test {

// The cast narrows to 16 bits, so the Variant holds a short and the argument has to lie within
// -32768..32767.
inline Variant integer(int v) { return Variant(static_cast<std::int16_t>(v)); }

// One attribute whose working (and received) function is given by the points, over the range lo..hi;
// `property` is the orientation text ("0" benefit, "1" cost).
inline CvnMainData oneAttribute(const std::vector<double>& x, const std::vector<double>& y, double lo, double hi,
                                const char* property = "0", int vfunType = 1, int technique = 1)
{
    CvnMainData d;
    d.decision.AltNum = 1;
    d.decision.AttNum = 1;
    // The arguments are lower and upper bounds per dimension, so this is 0..0 by 0..0: one
    // alternative by one attribute.
    d.decision.AltPScore = VariantArray(0, 0, 0, 0);
    d.decision.AttVData = VariantArray(0, 0, 0, 0);
    d.decision.AttName = VariantArray(0, 0);
    d.decision.AttName(0) = Variant("Cost of living");
    d.decision.AttProperty = VariantArray(0, 0);
    d.decision.AttProperty(0) = Variant(property);

    ReceivedVFunData& r = d.received;
    for (VariantArray* a : {&r.ScoreMinimum, &r.ScoreMiddle, &r.ScoreMaximum, &r.VFTechniqueID, &r.SmpSize,
                            &r.VFunParA, &r.VFunParB, &r.VFunParC, &r.VFunParD, &r.VFunType})
        *a = VariantArray(0, 0);
    r.ScoreMinimum(0) = Variant(lo);
    r.ScoreMaximum(0) = Variant(hi);
    // The middle score is the centre of the range, for example 25 for 10..40, wherever the sample
    // points lie.
    r.ScoreMiddle(0) = Variant((lo + hi) / 2);
    r.VFTechniqueID(0) = integer(technique);
    r.SmpSize(0) = integer(static_cast<int>(x.size()));
    r.VFunType(0) = integer(vfunType);
    // The row has room for indices 0..MaxSmpIndex however few points are given. x may hold at most
    // MaxSmpIndex + 1 points, and y at least as many as x, because the loop below reads y[k]
    // unchecked.
    r.SmpX = VariantArray(0, 0, 0, MaxSmpIndex);
    r.SmpY = VariantArray(0, 0, 0, MaxSmpIndex);
    for (std::size_t k = 0; k < x.size(); ++k) {
        r.SmpX(0, static_cast<int>(k)) = Variant(x[k]);
        r.SmpY(0, static_cast<int>(k)) = Variant(y[k]);
    }

    // The working function starts equal to the received one, so a test that wants them to differ
    // changes d.working afterwards.
    WorkingVFunData& w = d.working;
    w.ScoreMinimum = r.ScoreMinimum;
    w.ScoreMaximum = r.ScoreMaximum;
    w.ScoreMiddle = r.ScoreMiddle;
    w.techniques() = r.VFTechniqueID;
    w.SmpSize = r.SmpSize;
    w.SmpX = r.SmpX;
    w.SmpY = r.SmpY;
    w.VFunParA = r.VFunParA;
    w.VFunParB = r.VFunParB;
    w.VFunParC = r.VFunParC;
    w.VFunParD = r.VFunParD;
    w.VFunType = r.VFunType;
    w.AttProperty = d.decision.AttProperty;
    // One flag per attribute: the range is unchanged and nothing has been judged yet.
    d.run.RangeChanged.assign(1, false);
    d.run.AttDone.assign(1, false);
    return d;
}

inline double x(const CvnMainData& d, int k) { return CDbl(d.working.SmpX(0, k)); }
inline double y(const CvnMainData& d, int k) { return CDbl(d.working.SmpY(0, k)); }

} // namespace curvana::test
