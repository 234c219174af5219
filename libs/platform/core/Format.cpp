/*
 * Turns a value and a pattern into text. Format settles the special cases first, then sends the
 * pattern either to formatDate or, through parseNumberPattern, to formatNumber. Numbers travel as
 * a DecimalForm: a sign and decimal digits, the first of which stands at the place 10^exponent,
 * with no digits meaning zero. Rounding and digit lookup therefore work on characters, not on
 * binary fractions.
 */
#include "Format.h"

#include "Conversions.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace platform {

namespace {

// What parseNumberPattern learns and formatNumber applies. Decimals up to minDecimals are written
// even when zero; those beyond it, up to maxDecimals, lose their trailing zeros.
struct NumberPattern {
    QString prefix;
    QString suffix;
    bool hasPlaceholder = false;
    int minIntDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool percent = false;
};

// Reads the pattern once from left to right, and `where` only moves forward. Text before the first
// placeholder becomes the prefix. The first literal after one ends the number, so in "0-0" the
// second 0 belongs to the suffix "-0".
NumberPattern parseNumberPattern(const QString& pattern)
{
    enum class Where { Before, Integer, Fraction, After };
    NumberPattern p;
    Where where = Where::Before;
    auto literal = [&](QChar c) {
        if (where == Where::Before) {
            p.prefix += c;
        } else {
            where = Where::After;
            p.suffix += c;
        }
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if ((c == u'0' || c == u'#') && where != Where::After) {
            p.hasPlaceholder = true;
            if (where == Where::Before)
                where = Where::Integer;
            if (where == Where::Integer) {
                if (c == u'0')
                    ++p.minIntDigits;
            } else {
                // Both placeholders raise the maximum, but only "0" pulls the minimum up to it:
                // "0.0#" gives 1 and 2, "0.#0" gives 2 and 2.
                ++p.maxDecimals;
                if (c == u'0')
                    p.minDecimals = p.maxDecimals;
            }
        } else if (c == u'.' && (where == Where::Before || where == Where::Integer)) {
            p.hasPlaceholder = true;
            p.hasPoint = true;
            where = Where::Fraction;
        } else if (c == u',' && where == Where::Integer) {
            p.grouping = true;
        } else if (c == u'%') {
            p.percent = true;
            literal(c);
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            literal(pattern[++i]);
        } else if (c == u'"') {
            // Stops on the closing quote, which the outer ++i then passes; without one, the rest
            // of the pattern is literal.
            for (++i; i < pattern.size() && pattern[i] != u'"'; ++i)
                literal(pattern[i]);
        } else {
            literal(c);
        }
    }
    return p;
}

// Rounds the decimal form to `decimals` places, halves away from zero.
void roundToDecimals(DecimalForm& f, int decimals)
{
    if (f.digits.empty())
        return;
    // For 2.675 at two decimals this is 0 + 2 + 1 = 3, so the 5 at index 3 decides and "267"
    // becomes "268".
    const long keep = static_cast<long>(f.exponent) + decimals + 1; // digits at or above 10^-decimals
    if (keep >= static_cast<long>(f.digits.size()))
        return;
    // Even the first digit lies below the deciding place, as for 0.04 at no decimals (-2 + 0 + 1 =
    // -1), so the value is zero. At exactly 0 the first digit still decides: 0.5 becomes 1.
    if (keep < 0) {
        f.digits.clear();
        return;
    }
    const bool up = f.digits[static_cast<size_t>(keep)] >= '5';
    f.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && f.digits[static_cast<size_t>(i)] == '9')
            f.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++f.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran past the first digit: 9.99 at one decimal goes from "99" to "00" to
            // "100", and the exponent rises to 1.
            f.digits.insert(f.digits.begin(), '1');
            ++f.exponent;
        }
    }
    while (!f.digits.empty() && f.digits.back() == '0')
        f.digits.pop_back();
}

// The digit of the form at the place 10^place ('0' outside its digits).
char digitAt(const DecimalForm& f, int place)
{
    // For 12.5 (digits "125", exponent 1) the place -1 is index 2, the 5.
    const long index = static_cast<long>(f.exponent) - place;
    if (index < 0 || index >= static_cast<long>(f.digits.size()))
        return '0';
    return f.digits[static_cast<size_t>(index)];
}

QString formatNumber(DecimalForm f, const NumberPattern& p)
{
    // The shift must precede the rounding: 0.125 with "0%" becomes 12.5 and then "13%".
    if (p.percent)
        f.exponent += 2;
    roundToDecimals(f, p.maxDecimals);

    // Digits are ASCII: built as bytes and handed to the text once, not a QString grown a character at a time
    // (a value table formats thousands of numbers).
    std::string integer;
    // Zero has no digits and a value below 1 has a negative exponent; both leave this empty, and
    // only minIntDigits then supplies zeros.
    for (int place = f.exponent; place >= 0 && !f.digits.empty(); --place)
        integer += digitAt(f, place);
    if (static_cast<int>(integer.size()) < p.minIntDigits)
        integer.insert(0, static_cast<size_t>(p.minIntDigits) - integer.size(), '0');
    if (p.grouping) {
        // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
        // then at 1.
        for (long at = static_cast<long>(integer.size()) - 3; at > 0; at -= 3)
            integer.insert(static_cast<size_t>(at), 1, ',');
    }

    std::string fraction;
    for (int place = -1; place >= -p.maxDecimals; --place)
        fraction += digitAt(f, place);
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    // The sign is prepended after the prefix is in place, so -5 with "$0" gives "-$5".
    QString text = p.prefix;
    if (p.hasPlaceholder) {
        text += QLatin1StringView(integer.data(), static_cast<qsizetype>(integer.size()));
        if (p.hasPoint) {
            text += u'.';
            text += QLatin1StringView(fraction.data(), static_cast<qsizetype>(fraction.size()));
        }
    }
    text += p.suffix;
    // A value that rounds to zero shows no sign.
    if (f.negative && !f.digits.empty())
        text.prepend(u'-');
    return text;
}

// The exact decimal form of a Currency value (four decimals at most).
DecimalForm currencyForm(Currency c)
{
    DecimalForm f;
    const std::int64_t raw = c.raw();
    f.negative = raw < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t mag = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    // Returning here also keeps the zero-stripping loop below from emptying the digits and reading
    // past them.
    if (mag == 0)
        return f;
    f.digits = std::to_string(mag);
    // The raw value counts ten-thousandths: 12.5 is 125000, six digits, so the exponent is 6 - 1 -
    // 4 = 1. It must be taken before the trailing zeros go.
    f.exponent = static_cast<int>(f.digits.size()) - 1 - 4;
    while (f.digits.back() == '0')
        f.digits.pop_back();
    return f;
}

// One unquoted, unescaped d, m or y in either case makes the whole pattern a date pattern.
bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i].toLower();
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\\')
            ++i;
        else if (!quoted && (c == u'd' || c == u'm' || c == u'y'))
            return true;
    }
    return false;
}

// Each run of the same letter, whatever its case, is one field whose length picks the form; runs
// longer than four act like four.
QString formatDate(const QDate& date, const QString& pattern)
{
    static const std::array<const char*, 7> weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                        "Friday", "Saturday", "Sunday"};
    static const std::array<const char*, 12> months = {"January", "February", "March",     "April",
                                                       "May",     "June",     "July",      "August",
                                                       "September", "October", "November", "December"};
    if (!date.isValid())
        return {};
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
                ++run;
            i += run;
            if (lower == u'd') {
                // dayOfWeek() counts from 1 for Monday, hence the - 1.
                const QString name = QString::fromLatin1(weekdays[static_cast<size_t>(date.dayOfWeek() - 1)]);
                text += run == 1 ? QString::number(date.day())
                        : run == 2 ? QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))
                        : run == 3 ? name.left(3)
                                   : name;
            } else if (lower == u'm') {
                const QString name = QString::fromLatin1(months[static_cast<size_t>(date.month() - 1)]);
                text += run == 1 ? QString::number(date.month())
                        : run == 2 ? QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
                        : run == 3 ? name.left(3)
                                   : name;
            } else {
                // A single y is the day of the year, not a year; yy and yyy both give two digits.
                text += run == 1 ? QString::number(date.dayOfYear())
                        : run < 4 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                                  : QString::number(date.year());
            }
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            text += pattern[i + 1];
            i += 2;
        } else if (c == u'"') {
            for (++i; i < pattern.size() && pattern[i] != u'"'; ++i)
                text += pattern[i];
            ++i;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

} // namespace

QString Format(const Variant& value, const QString& pattern)
{
    if (pattern.isEmpty())
        return CStr(value);

    switch (value.type()) {
    case VarType::Null:
    case VarType::Array:
        return {};
    case VarType::String:
        // A numeric string goes on and is converted by CDbl or tryCDbl below.
        if (!IsNumeric(value))
            return value.stringValue();
        break;
    default:
        break;
    }

    if (isDatePattern(pattern)) {
        const auto days = tryCDbl(value);
        return formatDate(toQDate(Date{days.value_or(0)}), pattern);
    }

    const NumberPattern p = parseNumberPattern(pattern);
    switch (value.type()) {
    // Kept apart from the default branch because widening to double would expose binary noise: 0.1
    // would read 0.100000001490116.
    case VarType::Single: {
        const float s = value.singleValue();
        return std::isfinite(s) ? formatNumber(decimalForm(s), p) : CStr(value);
    }
    case VarType::Currency:
        // Goes through integer digits, since a large Currency holds more digits than a double can.
        return formatNumber(currencyForm(value.currencyValue()), p);
    default: {
        const double d = CDbl(value);
        return std::isfinite(d) ? formatNumber(decimalForm(d, DoubleDigits), p) : CStr(d);
    }
    }
}

} // namespace platform
