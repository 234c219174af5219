#include "InfoTableTexts.h"

#include <decision/StripTrailingPoint.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <cmath>

namespace tables {

using platform::Variant;

QString DateCaption(const QDateTime& moment)
{
    return QStringLiteral("DATE: ") + platform::CStr(Variant(platform::toDate(moment.date())));
}

QString TimeCaption(const QDateTime& moment)
{
    // Whole seconds, so the text never rounds up to the next second the clock has not reached.
    const int seconds = moment.time().msecsSinceStartOfDay() / 1000;
    return QStringLiteral("TIME: ") + platform::CStr(Variant(platform::Date{seconds / 86400.0}));
}

QString WeightText(double x)
{
    if (!std::isfinite(x))
        return {};
    // Beyond the four-decimal type the number's general text, not a clamped figure.
    if (!platform::Currency::inRange(x))
        return platform::CStr(Variant(x));
    return platform::CStr(Variant(platform::Currency::fromDouble(x)));
}

QString WeightText(const Variant& x) { return WeightText(platform::CDbl(x)); }

QString RegionText(const Variant& lower, const Variant& upper, const Variant& point)
{
    if (lower.isEmpty() && upper.isEmpty() && point.isEmpty())
        return {};
    if (platform::CDbl(lower) == platform::CDbl(upper))
        return common::StripTrailingPoint(platform::Format(point, QStringLiteral("0.##")));
    return QStringLiteral("[") + platform::Format(lower, QStringLiteral("0.00")) + QStringLiteral(",    ")
        + platform::Format(upper, QStringLiteral("0.00")) + QStringLiteral("]");
}

QString ReferenceRatioText(const Variant& point)
{
    if (point.isEmpty())
        return {};
    return platform::Format(point, QStringLiteral("0"));
}

} // namespace tables
