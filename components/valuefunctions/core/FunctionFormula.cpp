/*
 * Turns one attribute's working function into display text and a picture key, without changing the
 * data. The function type decides first between linear and non-linear, then the technique selects
 * the picture and the source of the parameters. Point-based techniques take their parameters from
 * a fresh interpolation, the others from stored values or run settings.
 */
#include "FunctionFormula.h"

#include <analysis/valuefunctions/Gnspl.h>
#include <platform/core/Conversions.h>

namespace curvana {

namespace {

QString textOf(const VariantArray& a, int att) { return a.contains(att) ? platform::CStr(a(att)) : QString(); }

} // namespace

VariantArray CalSegmentCoefficients(const CvnMainData& data, int att, int point)
{
    VariantArray coefficients(0, 4);
    const int n = workingSmpSize(data, att);
    const std::vector<double> xs = workingNodesX(data, att, n);
    const std::vector<double> ys = workingNodesY(data, att, n);
    VariantArray x(0, n - 1);
    VariantArray y(0, n - 1);
    // Stops at the shorter node list, so x and y are filled in pairs.
    for (int k = 0; k < static_cast<int>(xs.size()) && k < static_cast<int>(ys.size()); ++k) {
        x(k) = Variant(xs[k]);
        y(k) = Variant(ys[k]);
    }
    const VariantArray& smpX = data.working.SmpX;
    const double at = smpX.dims() == 2 && smpX.contains(att, point) ? CDbl(smpX(att, point)) : 0;
    // The interpolation writes its five results into coefficients; a point without a slot is
    // evaluated at score 0.
    common::gnspl(x, y, n, -1, at, coefficients);
    return coefficients;
}

FunctionFormula ShowFunctionFormula(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    FunctionFormula f;
    const bool benefit = isBenefit(data, att);
    // A missing type entry counts as linear, the same as a stored 0.
    const bool linear = !w.VFunType.contains(att) || CDbl(w.VFunType(att)) == 0;
    const VariantArray& techniques = w.techniques();
    const int t = techniques.contains(att) ? platform::CInt(techniques(att)) : 0;
    if (linear) {
        f.type = QStringLiteral("Linear");
        f.picture = FormulaKeys[benefit ? 0 : 1];
        f.a = textOf(w.VFunParA, att);
        f.b = textOf(w.VFunParB, att);
    } else {
        f.type = QStringLiteral("Non-Linear");
        if (t == MidPoint) {
            f.picture = FormulaKeys[benefit ? 2 : 3];
            f.a = textOf(w.VFunParA, att);
            f.b = textOf(w.VFunParB, att);
        } else if (t == CategoryIdentification) {
            const VariantArray& smpY = w.SmpY;
            const bool minToMax = !(smpY.dims() == 2 && smpY.contains(att, MaxSmpIndex))
                || CDbl(smpY(att, MaxSmpIndex)) == 0;
            f.picture = FormulaKeys[minToMax ? 5 : 6];
            f.a = platform::CStr(Variant(data.run.CatScaleFactor));
            // The highest level number, not the count: five categories show 4, matching the top
            // level used when the scores are laid out.
            f.b = platform::CStr(Variant(static_cast<std::int16_t>(data.run.CatSize - 1)));
        } else if (t >= DirectRating && t <= VariableCertainty) {
            const VariantArray piece = CalSegmentCoefficients(data, att, data.run.CurSmpPointID);
            f.picture = FormulaKeys[4];
            f.a = platform::CStr(piece(0));
            f.b = platform::CStr(piece(1));
            f.c = platform::CStr(piece(2));
            f.d = platform::CStr(piece(3));
        }
    }
    f.maximum = textOf(w.ScoreMaximum, att);
    f.middle = textOf(w.ScoreMiddle, att);
    f.minimum = textOf(w.ScoreMinimum, att);
    return f;
}

QString orientationText(const CvnMainData& data, int att)
{
    const VariantArray& property = data.decision.AttProperty;
    // The property is converted to text and then to a number, so a number and its text read alike;
    // a missing entry gives 0 and therefore benefit.
    const double p = property.contains(att) ? platform::Val(platform::CStr(property(att))) : 0;
    return p == 1 ? QStringLiteral("Cost-oriented.") : QStringLiteral("Benefit-oriented.");
}

} // namespace curvana
