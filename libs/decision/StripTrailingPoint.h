// Numbers formatted with optional decimals ("0.##", "#,##0.###") end in a point when they are whole.
#pragma once

#include <QString>

namespace common {

// s without one final "."; "12." gives "12", "12.5" and "" stay as they are.
QString StripTrailingPoint(const QString& s);

// The number held in ValueText formatted with FormatText, without a final "." (12 with "0.##" gives
// "12", 0.5 gives "0.5").
QString TrimDecimalPoint(const QString& ValueText, const QString& FormatText);

} // namespace common
