// Numbers formatted with optional decimals ("0.##", "#,##0.###") end in a point when they are whole.
#pragma once

#include <QString>

namespace common {

// s without one final "."; "12." gives "12", "12.5" and "" stay as they are.
QString StripTrailingPoint(const QString& s);

} // namespace common
