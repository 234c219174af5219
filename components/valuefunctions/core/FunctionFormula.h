// What the wizard's frmVFS window shows of one attribute's working value function: the type, the
// formula picture, the parameters a to d and the range's preferential scores, each number as the plain
// text of the stored value.
#pragma once

#include "mdCvnMain.h"

#include <QString>

namespace curvana {

// The keys of the formula pictures, in the image list's order (1 to 7).
inline const QString FormulaKeys[7] = {
    QStringLiteral("LinearBenefit"),   QStringLiteral("LinearCost"),     QStringLiteral("MidPointBenefit"),
    QStringLiteral("MidPointCost"),    QStringLiteral("CurveDrawing"),   QStringLiteral("CatIdnMinToMax"),
    QStringLiteral("CatIdnMaxToMin"),
};

struct FunctionFormula {
    QString type;    // "Linear" or "Non-Linear"
    QString picture; // a formula key; empty: the design picture stays
    QString a, b, c, d;
    QString maximum, middle, minimum;
};

// The formula of att's working function. A point-based technique's function is shown as the cubic piece
// that the interpolation uses at the point last moved (CurSmpPointID), in powers of the distance from that
// piece's left end; a category function by the category step and the number of steps.
FunctionFormula ShowFunctionFormula(const CvnMainData& data, int att);

// The cubic piece at sample point `point` of att's working points: a to d, then the value there.
VariantArray CalSegmentCoefficients(const CvnMainData& data, int att, int point);

// "Cost-oriented." when the document's orientation text of att reads as 1, else "Benefit-oriented.".
QString orientationText(const CvnMainData& data, int att);

} // namespace curvana
