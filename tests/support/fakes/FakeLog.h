// Describing the arguments of a call for a fake's log: an array by its bounds, a value by its text.
#pragma once

#include <platform/core/Conversions.h>
#include <platform/core/Variant.h>

#include <QString>
#include <QStringList>

namespace fakes {

// "(0..3)" or "(0..3,0..10)"; "()" for an array not dimensioned.
inline QString bounds(const platform::VariantArray& a)
{
    QStringList dims;
    for (int d = 1; d <= a.dims(); ++d)
        dims << QStringLiteral("%1..%2").arg(a.lbound(d)).arg(a.ubound(d));
    return QLatin1Char('(') + dims.join(QLatin1Char(',')) + QLatin1Char(')');
}

inline QString text(const platform::Variant& v) { return platform::CStr(v); }

} // namespace fakes
