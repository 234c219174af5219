#include "Conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The parts of a decimal number text, as read by the scanners below.
struct DecimalText {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    long exponent = 0;
};

// Builds the double of a scanned number text with the locale-independent std::from_chars.
// A number beyond the Double range gives +-infinity, one below the smallest denormal 0.
double toDouble(const DecimalText& t)
{
    // Saturated so that the text stays short; from_chars reports the range either way.
    const long exp = std::clamp(t.exponent, -100000L, 100000L);
    std::string text = (t.intDigits.empty() ? std::string("0") : t.intDigits);
    if (!t.fracDigits.empty())
        text += '.' + t.fracDigits;
    text += 'e' + std::to_string(exp);

    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Overflow or underflow: the place of the first significant digit tells which.
        const auto firstInt = t.intDigits.find_first_not_of('0');
        long place;
        if (firstInt != std::string::npos) {
            place = static_cast<long>(t.intDigits.size() - firstInt) - 1 + exp;
        } else {
            const auto firstFrac = t.fracDigits.find_first_not_of('0');
            place = (firstFrac == std::string::npos) ? -1 : -static_cast<long>(firstFrac) - 1 + exp;
        }
        value = place > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return t.negative ? -value : value;
}

// Reads "&H..." or "&O..." starting at `pos` (just after the "&"), stopping at the first character that
// is not a digit of the radix (when `whole`, any such character is a failure). A value that fits 16 bits
// is a signed 16-bit number, one that fits 32 bits a signed 32-bit number; a wider value is an overflow,
// reported as infinity.
std::optional<double> readRadix(QStringView s, qsizetype pos, bool whole)
{
    if (pos >= s.size())
        return std::nullopt;
    const QChar kind = s[pos].toUpper();
    int radix;
    if (kind == u'H')
        radix = 16;
    else if (kind == u'O')
        radix = 8;
    else
        return std::nullopt;
    ++pos;

    std::uint64_t value = 0;
    bool tooWide = false;
    bool anyDigit = false;
    for (; pos < s.size(); ++pos) {
        const char16_t c = s[pos].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0 || d >= radix)
            break;
        anyDigit = true;
        value = value * radix + d;
        if (value > 0xFFFFFFFFull) {
            tooWide = true;
            value = 0; // an overflow whatever follows; keeps the accumulator from wrapping
        }
    }
    if (whole && (pos != s.size() || !anyDigit))
        return std::nullopt;
    if (tooWide)
        return std::numeric_limits<double>::infinity();
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Scans digits, "." and an exponent from `pos`; commas between integer digits are skipped when
// `groupDigits`. Returns the position after the number; `any` tells whether a mantissa digit was seen.
qsizetype scanDecimal(QStringView s, qsizetype pos, bool groupDigits, DecimalText& t, bool& any)
{
    any = false;
    while (pos < s.size() && (isDigit(s[pos]) || (groupDigits && any && s[pos] == u','))) {
        if (s[pos] != u',') {
            t.intDigits += char(s[pos].unicode());
            any = true;
        }
        ++pos;
    }
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        while (pos < s.size() && isDigit(s[pos])) {
            t.fracDigits += char(s[pos].unicode());
            any = true;
            ++pos;
        }
    }
    if (!any)
        return pos;
    if (pos < s.size()) {
        const QChar e = s[pos].toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype p = pos + 1;
            bool negativeExp = false;
            if (p < s.size() && (s[p] == u'+' || s[p] == u'-'))
                negativeExp = s[p++] == u'-';
            if (p < s.size() && isDigit(s[p])) {
                long exp = 0;
                for (; p < s.size() && isDigit(s[p]); ++p)
                    exp = std::min(exp * 10 + (s[p].unicode() - u'0'), 1000000L);
                t.exponent = negativeExp ? -exp : exp;
                pos = p;
            }
        }
    }
    return pos;
}

// The string coercion of CDbl: the whole text must be one number.
std::optional<double> parseNumberText(QStringView text)
{
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (s[0] == u'&')
        return readRadix(s, 1, true);
    DecimalText t;
    qsizetype pos = 0;
    if (s[0] == u'+' || s[0] == u'-')
        t.negative = s[pos++] == u'-';
    bool any = false;
    pos = scanDecimal(s, pos, true, t, any);
    if (!any || pos != s.size())
        return std::nullopt;
    return toDouble(t);
}

template <typename T>
T clampTo(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = roundHalfEven(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

template <typename T>
std::optional<T> roundInto(std::optional<double> x)
{
    if (!x || std::isnan(*x))
        return std::nullopt;
    const double r = roundHalfEven(*x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

const QDate& dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

// A Date without a day (day count 0 plus a fraction) is a time of day, which the classic conversion
// writes as "h:mm:ss AM/PM" on a 12-hour clock, in whole seconds; day 0 itself is midnight. Nothing else
// is a time of day here.
std::optional<QString> timeOfDayText(Date date)
{
    if (!(date.days >= 0 && date.days < 1))
        return std::nullopt;
    // A fraction within half a second of the day's end rounds to midnight.
    const long long seconds = std::llround(date.days * 86400.0) % 86400;
    const int hour = static_cast<int>(seconds / 3600);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour12)
        .arg(static_cast<int>(seconds / 60 % 60), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(seconds % 60), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// "d.ddddde+XX" from the locale-independent std::to_chars (correctly rounded), split into digits
// and the place of the first one.
template <typename F>
DecimalForm decimalFormOf(F x, int significant)
{
    DecimalForm f;
    f.negative = std::signbit(x) && x != 0;
    if (x == 0 || !std::isfinite(x))
        return f;
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific, significant - 1);
    const std::string text(buf.data(), res.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            f.digits += text[i];
    f.exponent = std::stoi(text.substr(e + 1));
    while (!f.digits.empty() && f.digits.back() == '0')
        f.digits.pop_back();
    return f;
}

// The general text of a decimal form with `precision` significant digits.
QString generalText(const DecimalForm& f, int precision)
{
    if (f.digits.empty())
        return QStringLiteral("0");
    std::string out = f.negative ? "-" : "";
    const int n = static_cast<int>(f.digits.size());
    if (f.exponent < -4 || f.exponent >= precision) {
        out += f.digits[0];
        if (n > 1)
            out += '.' + f.digits.substr(1);
        char exp[16];
        const int e = f.exponent;
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += exp;
    } else if (f.exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-f.exponent - 1), '0') + f.digits;
    } else {
        const int intCount = f.exponent + 1;
        if (n <= intCount) {
            out += f.digits + std::string(static_cast<size_t>(intCount - n), '0');
        } else {
            out += f.digits.substr(0, intCount) + '.' + f.digits.substr(intCount);
        }
    }
    return QString::fromLatin1(out);
}

QString currencyText(Currency c)
{
    const std::int64_t raw = c.raw();
    // Magnitude as unsigned so that the most negative value is safe.
    const std::uint64_t mag = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    QString text = QString::number(mag / Currency::Scale);
    QString frac = QStringLiteral("%1").arg(mag % Currency::Scale, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty())
        text += u'.' + frac;
    return raw < 0 ? u'-' + text : text;
}

} // namespace

namespace {

// The leading number of a text as Val reads it; `found` tells whether the text starts with one at all.
// std::nullopt when there is none or it is beyond the range of a Double.
std::optional<double> readLeadingNumber(QStringView text, bool& found)
{
    // Blanks, tabs and line feeds count nowhere, not even inside the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;

    if (s.startsWith(u'&')) {
        const QChar kind = s.size() > 1 ? s[1].toUpper() : QChar();
        const QChar digit = s.size() > 2 ? s[2].toUpper() : QChar();
        found = (kind == u'H' && (isDigit(digit) || (digit >= u'A' && digit <= u'F')))
            || (kind == u'O' && digit >= u'0' && digit <= u'7');
        const auto radix = readRadix(s, 1, false);
        if (!found || !radix || std::isinf(*radix))
            return std::nullopt;
        return radix;
    }

    DecimalText t;
    qsizetype pos = 0;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-'))
        t.negative = s[pos++] == u'-';
    scanDecimal(s, pos, false, t, found);
    if (!found)
        return std::nullopt;
    const double value = toDouble(t);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> tryVal(QStringView text)
{
    bool found = false;
    const auto value = readLeadingNumber(text, found);
    return found ? value : std::optional<double>(0.0);
}

std::optional<double> leadingNumber(QStringView text)
{
    bool found = false;
    return readLeadingNumber(text, found);
}

double Val(QStringView text)
{
    return tryVal(text).value_or(0.0);
}

std::optional<double> tryCDbl(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::String: {
        const auto x = parseNumberText(v.stringValue());
        if (!x || std::isinf(*x))
            return std::nullopt;
        return x;
    }
    case VarType::Null:
    case VarType::Array:
        return std::nullopt;
    default:
        return v.numberOrZero();
    }
}

double CDbl(const Variant& v)
{
    if (v.isString()) {
        const auto x = parseNumberText(v.stringValue());
        if (!x)
            return 0.0;
        return std::clamp(*x, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
    return tryCDbl(v).value_or(0.0);
}

std::optional<float> tryCSng(const Variant& v)
{
    if (v.type() == VarType::Single)
        return v.singleValue();
    const auto x = tryCDbl(v);
    if (!x)
        return std::nullopt;
    const float f = static_cast<float>(*x);
    if (std::isinf(f) && !std::isinf(*x))
        return std::nullopt;
    return f;
}

float CSng(const Variant& v)
{
    if (const auto f = tryCSng(v))
        return *f;
    const double x = CDbl(v);
    if (std::isnan(x))
        return 0.0f;
    return x < 0 ? std::numeric_limits<float>::lowest() : x > 0 ? std::numeric_limits<float>::max() : 0.0f;
}

std::optional<std::int16_t> tryCInt(const Variant& v)
{
    return roundInto<std::int16_t>(tryCDbl(v));
}

std::int16_t CInt(const Variant& v)
{
    return clampTo<std::int16_t>(CDbl(v));
}

std::optional<std::int32_t> tryCLng(const Variant& v)
{
    return roundInto<std::int32_t>(tryCDbl(v));
}

std::int32_t CLng(const Variant& v)
{
    return clampTo<std::int32_t>(CDbl(v));
}

double roundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    const double rest = x - below; // exact
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

double Round(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    // The product read back from its 15 significant digits, so a decimal half is a binary half too.
    const double scaled = QString::number(x * scale, 'g', DoubleDigits).toDouble();
    return roundHalfEven(scaled) / scale;
}

double Int(double x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

DecimalForm decimalForm(double x, int significant)
{
    return decimalFormOf(x, std::clamp(significant, 1, 17));
}

DecimalForm decimalForm(float x)
{
    return decimalFormOf(x, SingleDigits);
}

QString CStr(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Array:
        return {};
    case VarType::Integer:
        return QString::number(v.integerValue());
    case VarType::Long:
        return QString::number(v.longValue());
    case VarType::Byte:
        return QString::number(v.byteValue());
    case VarType::Boolean:
        return v.booleanValue() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Single: {
        const float s = v.singleValue();
        if (std::isnan(s))
            return QStringLiteral("NaN");
        if (std::isinf(s))
            return s < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
        return generalText(decimalForm(s), SingleDigits);
    }
    case VarType::Double: {
        const double d = v.doubleValue();
        if (std::isnan(d))
            return QStringLiteral("NaN");
        if (std::isinf(d))
            return d < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
        return generalText(decimalForm(d, DoubleDigits), DoubleDigits);
    }
    case VarType::Currency:
        return currencyText(v.currencyValue());
    case VarType::Date: {
        if (const std::optional<QString> time = timeOfDayText(v.dateValue()))
            return *time;
        const QDate d = toQDate(v.dateValue());
        if (!d.isValid())
            return {};
        return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
    }
    case VarType::String:
        return v.stringValue();
    }
    return {};
}

QString Str(const Variant& v)
{
    QString text;
    switch (v.type()) {
    case VarType::Null:
    case VarType::Array:
        return {};
    case VarType::Empty:
        text = QStringLiteral("0");
        break;
    case VarType::String: {
        const auto x = tryCDbl(v);
        if (!x)
            return {};
        text = CStr(*x);
        break;
    }
    case VarType::Boolean:
        text = CStr(v.numberOrZero());
        break;
    default:
        text = CStr(v);
        break;
    }
    return text.startsWith(u'-') ? text : u' ' + text;
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case VarType::Null:
    case VarType::Array:
    case VarType::Date:
        return false;
    case VarType::String: {
        const auto x = tryCDbl(v);
        return x && std::isfinite(*x);
    }
    default:
        return true;
    }
}

bool IsEmpty(const Variant& v)
{
    return v.isEmpty();
}

Date toDate(const QDate& date)
{
    return Date{static_cast<double>(dayZero().daysTo(date))};
}

QDate toQDate(Date date)
{
    // Beyond any calendar Qt keeps (and NaN): no date.
    if (!(std::fabs(date.days) < 1e9))
        return {};
    return dayZero().addDays(static_cast<qint64>(std::floor(date.days)));
}

} // namespace platform
