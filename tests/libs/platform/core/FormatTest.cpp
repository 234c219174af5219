/*
 * Checks Format against tables of value, pattern and expected text, each run under the C and the
 * German locale by expectAll. Numbers are rounded in decimal after being reduced to the digits
 * their type really holds, and then laid out by the pattern; dates go by their own letters.
 * Points, commas and month names must come out the same in both locales.
 */
#include <platform/core/Conversions.h>
#include "ForeignLocale.h"
#include <platform/core/Format.h>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using testsupport::inCAndGermanLocales;

namespace {

struct Case {
    Variant value;
    const char* pattern;
    const char* expected;
};

// Every case runs twice, so a failure names the locale through the trace and the case through the
// value and pattern printed here.
void expectAll(const std::vector<Case>& cases)
{
    inCAndGermanLocales([&] {
        for (const Case& c : cases)
            EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
                << CStr(c.value).toStdString() << " with \"" << c.pattern << '"';
    });
}

} // namespace

// Works on the decimal digits because the binary value can lie just below the half: 2.675 is
// stored slightly smaller, and rounding that directly would give 2.67. Digits after the fifteenth
// become zeros, so 123456789012345678 ends in 346000.
TEST(Format, RoundsHalfAwayFromZeroOnTheFifteenDigitDecimalForm)
{
    expectAll({
        {0.12345, "0.0000", "0.1235"},
        {2.675, "0.00", "2.68"},     // 2.67499999... in binary, 2.675 to 15 digits
        {1.005, "0.00", "1.01"},
        {-2.675, "0.00", "-2.68"},
        {0.25, "0.0", "0.3"},        // half away from zero, not to even
        {0.05, "0.0", "0.1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},            // rounds to zero: no minus sign
        {-0.004, "0.00", "0.00"},
        {999.995, "#,##0.00", "1,000.00"},
        {1.0 / 3, "0.000000", "0.333333"},
        {2.0 / 3, "0.00000", "0.66667"},
        {1e20, "0", "100000000000000000000"},
        {123456789012345678.0, "0", "123456789012346000"},
        {1e-20, "0.00", "0.00"},
        {0.0, "0.000", "0.000"},
    });
}

// A 0 always writes a digit, while # writes one only where the number has it: 1.5 with "0.0#"
// stays 1.5, and 1 keeps its forced decimal as 1.0. A percent sign multiplies by 100 before
// rounding, so 0.00005 becomes 0.005 and then 0.01%. A comma between digit places groups by
// thousands, however many # stand before it.
TEST(Format, WritesEveryNumberPatternOfTheSystem)
{
    expectAll({
        {12.0, "0", "12"},
        {1.5, "#0.00", "1.50"},
        {0.5, "#0.00", "0.50"},
        {12.34, "0.0", "12.3"},
        {-3.0, "0.00", "-3.00"},
        {3.14159, "0.000", "3.142"},
        {1.0, "0.0000", "1.0000"},
        {0.000015, "0.00000", "0.00002"},
        {12.3456789, "0.000000", "12.345679"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {1.0, "0.0#", "1.0"},
        {1.255, "0.0#", "1.26"},
        {12.0, "0.##", "12."},      // the point stays when no decimal follows
        {12.5, "0.##", "12.5"},
        {0.125, "0.##", "0.13"},
        {1.999, "0.##", "2."},
        {-0.5, "0.##", "-0.5"},
        {3.14159, "0.###", "3.142"},
        {2.0, "0.###", "2."},
        {0.125, "0%", "13%"},
        {0.5, "0%", "50%"},
        {0.00499, "0%", "0%"},
        {0.123456, "0.00%", "12.35%"},
        {1.0, "0.00%", "100.00%"},
        {0.0125, "0.00%", "1.25%"},
        {0.00005, "0.00%", "0.01%"},
        {-0.5, "0.00%", "-50.00%"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0.5, "#,##0.00", "0.50"},
        {123.0, "#,##0.00", "123.00"},
        {12345.678, "##,##0.00", "12,345.68"},
        {1234.56789, "#,##0.0000", "1,234.5679"},
        {1234.0, "#,##0.#", "1,234."},
        {1234.56, "#,##0.#", "1,234.6"},
        {1234.5, "#,##0.##", "1,234.5"},
        {1000000.0, "#,##0.##", "1,000,000."},
        {1234.5678, "#,##0.###", "1,234.568"},
        {0.0, "###", ""},           // no digit at all for 0
        {0.4, "###", ""},
        {12.6, "###", "13"},
        {1234.0, "###", "1234"},
    });
}

// A Single must not be widened and formatted as a Double: 0.1f is about 0.1000000015, which would
// show as 0.100000001 at nine decimals. Empty counts as 0 under a number pattern, whereas Null
// does not.
TEST(Format, FormatsEveryKindOfValue)
{
    expectAll({
        {0.1f, "0.000000000", "0.100000000"}, // a Single by its own seven digits
        {12.3f, "0.000000", "12.300000"},
        {Currency::fromRaw(12345), "0.000", "1.235"},
        {Currency::fromDouble(-1234.5), "#,##0.00", "-1,234.50"},
        {std::int16_t(7), "0.00", "7.00"},
        {1234567, "#,##0", "1,234,567"},
        {Variant("12.5"), "0.00", "12.50"},
        {Variant("abc"), "0.00", "abc"},      // a text that is no number comes back unchanged
        {Variant(), "0.00", "0.00"},
        {Variant::null(), "0.00", ""},
        // Without a pattern: the general text.
        {0.1 + 0.2, "", "0.3"},
        {1e-12, "", "1E-12"},
        {12.0, "", "12"},
        {Variant("text"), "", "text"},
        {Variant(), "", ""},
    });
}

// The number of letters picks the form: d is the bare day, dd pads it to two digits, ddd and dddd
// are the short and full weekday, and m works likewise for months. A day number far beyond the
// calendar, such as 1e300, has to be caught before it is turned into a date, since converting it
// to an integer would overflow.
TEST(Format, WritesDatesWithEnglishNames)
{
    expectAll({
        {toDate(QDate(2024, 3, 5)), "dddd, mmmm dd, yyyy", "Tuesday, March 05, 2024"},
        {toDate(QDate(1999, 12, 31)), "dddd, mmmm dd, yyyy", "Friday, December 31, 1999"},
        {toDate(QDate(2024, 3, 5)), "d/m/yy", "5/3/24"},
        {toDate(QDate(2024, 3, 5)), "ddd mmm", "Tue Mar"},
        {Date{2.0}, "dddd, mmmm dd, yyyy", "Monday, January 01, 1900"},
        {Date{1e300}, "dddd, mmmm dd, yyyy", ""},
    });
}
