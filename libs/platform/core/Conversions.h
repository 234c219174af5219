// The classic BASIC conversions between Variants, numbers and text.
//
// Every number text written or read here uses "." as the decimal point and "," as the thousands
// separator, whatever the user's locale, so a number written as text reads back the same on every machine.
//
// Failure policy. A classic conversion raised a run-time error for a text that is no number, for Null, and
// for a number beyond the target type. Here each conversion comes in two forms:
//   - tryCDbl, tryCSng, tryCInt, tryCLng return std::nullopt in those cases, for callers that must tell
//     the user or skip the value;
//   - CDbl, CSng, CInt, CLng never fail: what cannot be converted gives 0, and a number beyond the target
//     range is clamped to the nearest value the type can hold (NaN gives 0).
#pragma once

#include "Variant.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The leading number of a text: blanks, tabs and line feeds are skipped everywhere, then an optional
// sign, digits with at most one "." and an optional exponent (E or D, optional sign, digits) are read
// up to the first other character; "&H" or "&O" at the start reads hexadecimal or octal digits (a value
// that fits 16 bits is taken as a signed 16-bit number, one that fits 32 bits as a signed 32-bit number).
// A text that starts with no number reads as 0. No locale applies: a comma ends the number.
double Val(QStringView text);
// As Val, but std::nullopt when the number is beyond the range of a Double (Val gives 0 then).
std::optional<double> tryVal(QStringView text);
// As Val, but std::nullopt when the text starts with no number (what a box that must hold a number
// refuses) or the number is beyond the range of a Double.
std::optional<double> leadingNumber(QStringView text);

// Variant to Double. Empty is 0, Boolean true -1, a Date its day count, a String must be a whole number
// text (surrounding blanks allowed; "," groups the integer digits; exponent E or D; "&H"/"&O" forms).
std::optional<double> tryCDbl(const Variant& v);
double CDbl(const Variant& v);

// Variant to Single, rounded to the nearest single-precision value.
std::optional<float> tryCSng(const Variant& v);
float CSng(const Variant& v);

// Variant to a 16-bit (CInt) or 32-bit (CLng) integer, rounding halves to the even neighbour.
std::optional<std::int16_t> tryCInt(const Variant& v);
std::int16_t CInt(const Variant& v);
std::optional<std::int32_t> tryCLng(const Variant& v);
std::int32_t CLng(const Variant& v);

// Halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double x);
// Round(x, decimals): x rounded to `decimals` places (0 to 15), halves to the even neighbour. A tie is
// judged on the number's 15-digit decimal form, so Round(0.00125, 4) is 0.0012 although the binary
// product 0.00125 x 10^4 lies a hair off the half.
double Round(double x, int decimals = 0);

// The largest whole number not above x (Int(-2.5) = -3), and x without its fraction (Fix(-2.5) = -2).
double Int(double x);
double Fix(double x);

// The general text of a value: a Double with up to 15 significant digits, a Single with up to 7,
// without trailing zeros; E-notation ("1E-09", "1.5E+15") below 1E-4 and from 10^15 (Single: 10^7) up.
// Currency is written with up to four decimals and no exponent; Boolean as "True" or "False"; a Date as
// month/day/year (the date only), except a time of day without a date (0 <= days < 1) as "h:mm:ss AM/PM"
// ("3:04:05 PM"; day 0 itself "12:00:00 AM"); Empty, Null and arrays as "".
QString CStr(const Variant& v);

// The text of a number with a leading blank when it is not negative (Str(5) = " 5", Str(-5) = "-5").
// A numeric String is read first; Null, arrays and texts that are no number give "".
QString Str(const Variant& v);

// True for Empty, the number types other than Date, and Strings that CDbl reads as a finite number.
bool IsNumeric(const Variant& v);
bool IsEmpty(const Variant& v);

// Dates as the classic Double day count (0 = 30 December 1899).
Date toDate(const QDate& date);
QDate toQDate(Date date); // an invalid QDate for a day count beyond the calendar

// The decimal form of a finite number rounded to `significant` digits (round half to even on exact
// ties): `digits` without trailing zeros ("" for zero), the value being 0.d1d2... times 10^(exponent + 1),
// that is d1 stands at the place 10^exponent. Formatting builds on this.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
DecimalForm decimalForm(double x, int significant);
DecimalForm decimalForm(float x); // 7 significant digits

// Significant digits of the general text of a Double and of a Single.
inline constexpr int DoubleDigits = 15;
inline constexpr int SingleDigits = 7;

} // namespace platform
