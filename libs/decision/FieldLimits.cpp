/*
 * Judges the numbers and codes in decision records and returns a phrase naming the first one that
 * cannot stand, or an empty string when nothing is wrong. The fieldError overloads each take one
 * record, mostly with the header, whose AttNum and AltNum limit the judging to entries in use.
 * They pass values down to small judges that give only the reason, and fault joins that reason to
 * the field's name. Nothing is modified and no state is kept, so the checks can run in any order.
 */
#include "FieldLimits.h"

#include <platform/core/Variant.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace common {

namespace {

using platform::Currency;
using platform::Variant;
using platform::VarType;

// Why a number cannot be one the program wrote, or empty when it can.
QString numberFault(double value)
{
    // NaN and infinity are tested before the range so that each gets its own wording.
    if (std::isnan(value))
        return QStringLiteral("not a number");
    if (std::isinf(value))
        return QStringLiteral("infinite");
    if (!Currency::inRange(value))
        return QStringLiteral("%1, beyond the range of four-decimal numbers").arg(value, 0, 'g', 6);
    return {};
}

// A number that only has to be finite (a score, which the user may type as large as a double holds).
QString finiteFault(double value)
{
    if (std::isnan(value))
        return QStringLiteral("not a number");
    if (std::isinf(value))
        return QStringLiteral("infinite");
    return {};
}

// The number types that can hold a value off the fixed-point range; the other kinds read as numbers
// within it (Empty, texts and Null are not judged).
QString variantFault(const Variant& v)
{
    // Only these three types go through numberFault; a Variant of another type passes unjudged.
    switch (v.type()) {
    case VarType::Single:
    case VarType::Double:
    case VarType::Date:
        return numberFault(v.numberOrZero());
    default:
        return {};
    }
}

// Empty in, empty out, so a caller may pass a judge's answer straight through without testing it
// first. With a reason, "the weight of attribute 3" and "infinite" become "the weight of attribute
// 3 is infinite".
QString fault(const QString& field, const QString& why)
{
    return why.isEmpty() ? QString() : QStringLiteral("%1 is %2").arg(field, why);
}

// Keeps a header count usable as a loop bound over the fixed arrays: with a limit of 31, a count
// of 40 gives 31 and -2 gives 0, so no index leaves the array.
int used(int count, int limit)
{
    return std::clamp(count, 0, limit);
}

// The field text must contain %1, which receives the attribute's number counted from 1: index 0 is
// reported as attribute 1. The judge passed in decides whether a value must fit the fixed-point
// range or merely be finite.
template <typename Array>
QString perAttribute(const Array& values, int attributes, const char* field, QString (*judge)(double))
{
    for (int j = 0; j < attributes; ++j)
        if (QString why = judge(values[static_cast<std::size_t>(j)]); !why.isEmpty())
            return fault(QString::fromLatin1(field).arg(j + 1), why);
    return {};
}

QString perVariant(std::span<const Variant> values, int count, const char* field)
{
    for (int k = 0; k < count; ++k)
        if (QString why = variantFault(values[static_cast<std::size_t>(k)]); !why.isEmpty())
            return fault(QString::fromLatin1(field).arg(k + 1), why);
    return {};
}

} // namespace

QString fieldError(const DecisionFileHeader& header)
{
    const Integer model = header.SelMCDAMethod;
    // A new model code has to be added both to this test and to the message, which spells the
    // codes out.
    if (model != ModelMAVT && model != ModelAHP && model != ModelDEA)
        return QStringLiteral("the model code is %1, where 0 (MAVT), 1 (AHP) or 5 (DEA) are possible").arg(model);
    return {};
}

QString fieldError(const DocStatus& status)
{
    // The message repeats the stages by hand, so it must change together with WrittenStages.
    if (std::ranges::find(WrittenStages, status.WorkflowStage) == std::end(WrittenStages))
        return QStringLiteral("the workflow stage is %1, where 0, 10, 30, 40, 50, 60 or 70 are possible")
            .arg(status.WorkflowStage);
    return {};
}

QString fieldError(const DocValues& values, const DecisionFileHeader& header)
{
    const int attributes = used(header.AttNum, MaxAttributes);
    const int alternatives = used(header.AltNum, MaxAlternatives);
    // Attributes form the outer loop, so every alternative on attribute 1 is judged before
    // attribute 2, and the first fault in that order is reported.
    for (int j = 0; j < attributes; ++j)
        for (int a = 0; a < alternatives; ++a)
            if (QString why = numberFault(values.AttVData(a, j)); !why.isEmpty())
                return fault(QStringLiteral("the value of alternative %1 on attribute %2").arg(a + 1).arg(j + 1), why);
    return {};
}

QString fieldError(const DocValueFunctions& functions, const DecisionFileHeader& header)
{
    const int attributes = used(header.AttNum, MaxAttributes);
    // Scores are judged by finiteFault, so 1e300 is accepted here.
    if (QString why = perAttribute(functions.ScoreMinimum, attributes, "the lowest score of attribute %1", finiteFault);
        !why.isEmpty())
        return why;
    if (QString why = perAttribute(functions.ScoreMaximum, attributes, "the highest score of attribute %1", finiteFault);
        !why.isEmpty())
        return why;
    // Zero has to pass because a value-initialised record holds it.
    if (functions.MaxVal < 0 || functions.MaxVal > MaxValueScale)
        return QStringLiteral("the value scale is %1, where 0 to %2 are possible").arg(functions.MaxVal).arg(MaxValueScale);
    return {};
}

QString fieldError(const DocWeights& weights, const DecisionFileHeader& header)
{
    const int attributes = used(header.AttNum, MaxAttributes);
    if (QString why = perAttribute(weights.Weights, attributes, "the weight of attribute %1", numberFault); !why.isEmpty())
        return why;
    if (QString why = perAttribute(weights.WeightsH, attributes, "the upper weight of attribute %1", numberFault);
        !why.isEmpty())
        return why;
    if (QString why = perAttribute(weights.WeightsL, attributes, "the lower weight of attribute %1", numberFault);
        !why.isEmpty())
        return why;
    // The ratio is a single value for the document, so it is judged whatever the attribute count.
    return fault(QStringLiteral("the weight ratio between the reference attributes"), variantFault(weights.RefAttWR));
}

QString fieldError(const DocResults& results, const DecisionFileHeader& header)
{
    const int attributes = used(header.AttNum, MaxAttributes);
    const int alternatives = used(header.AltNum, MaxAlternatives);
    if (QString why = perVariant(results.FinalWeights, attributes, "the final weight of attribute %1"); !why.isEmpty())
        return why;
    if (QString why = perVariant(results.FinalWeightsU, attributes, "the final upper weight of attribute %1");
        !why.isEmpty())
        return why;
    if (QString why = perVariant(results.FinalWeightsL, attributes, "the final lower weight of attribute %1");
        !why.isEmpty())
        return why;
    // Priorities run over alternatives, unlike the weights above, and so need the other count.
    return perVariant(results.AltPriorityVal, alternatives, "the priority of alternative %1");
}

QString deaWeightsError(const platform::VariantArray& weights, const DecisionFileHeader& header)
{
    for (int j = 0; j < header.AttNum; ++j)
        for (int a = 0; a < header.AltNum; ++a)
            if (weights.contains(a, j))
                if (QString why = variantFault(weights(a, j)); !why.isEmpty())
                    return fault(QStringLiteral("the DEA weight of alternative %1 on attribute %2").arg(a + 1).arg(j + 1),
                                 why);
    return {};
}

} // namespace common
