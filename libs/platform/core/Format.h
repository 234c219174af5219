// Format(value, pattern): numbers and dates as text by a classic format pattern.
//
// Number patterns: "0" a digit always written, "#" a digit written only when significant, "." the decimal
// point, "," between integer placeholders groups thousands, "%" multiplies by 100 and is written where it
// stands; any other character is written as it is (a backslash writes the next character, "..." a quoted
// text). Rounding is half away from zero on the number's decimal form taken to 15 significant digits
// (7 for a Single), so 2.675 with "0.00" gives "2.68". The point is written even when no decimal follows
// ("0.##" of 12 gives "12."), and "###" of 0 gives "". A number that rounds to zero carries no minus sign.
// The decimal point is always "." and the separator ",", whatever the user's locale.
//
// Date patterns (the pattern holds d, m or y): d, dd (day), ddd, dddd (weekday name), m, mm (month),
// mmm, mmmm (month name), yy, yyyy (year); names are English. A number is read as a day count.
//
// Other values: an empty pattern gives CStr(value); a String that is a number is formatted as that number,
// any other String comes back unchanged; Empty formats as 0; Null and arrays give "".
#pragma once

#include "Variant.h"

#include <QString>

namespace platform {

QString Format(const Variant& value, const QString& pattern = {});

} // namespace platform
