#include "StripTrailingPoint.h"

namespace common {

QString StripTrailingPoint(const QString& s)
{
    return s.endsWith(QLatin1Char('.')) ? s.chopped(1) : s;
}

} // namespace common
