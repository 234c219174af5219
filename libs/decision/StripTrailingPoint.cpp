/*
 * Runs number text through the platform's Format and cuts one final point; "12.." would still keep
 * one.
 */
#include "StripTrailingPoint.h"

#include <platform/core/Format.h>

namespace common {

QString StripTrailingPoint(const QString& s)
{
    return s.endsWith(QLatin1Char('.')) ? s.chopped(1) : s;
}

QString TrimDecimalPoint(const QString& ValueText, const QString& FormatText)
{
    return StripTrailingPoint(platform::Format(platform::Variant(ValueText), FormatText));
}

} // namespace common
