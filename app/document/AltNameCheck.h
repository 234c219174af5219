// The duplicate-name rule of the alternatives dialog, on plain data.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

namespace document {

// The first alternative i (0 to altNum - 1, other than `selected`) whose stored name equals the name box's
// text with leading and trailing blanks removed, in any letter case; -1 when there is none. Stored names
// are compared as stored. An empty name box duplicates another empty name.
int FindDuplicateAltName(const common::DocAlternatives& alternatives, int altNum, int selected, const QString& nameBox);

// The two-line message for a duplicate of alternative j (0-based): "...the 1st alternative's name!", 2nd,
// 3rd, and from the 4th on the number followed by "th" (21th as well).
QString DuplicateAltNameMessage(int j);

} // namespace document
