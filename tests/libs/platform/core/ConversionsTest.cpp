/*
 * Pins down how values turn into numbers and texts, case by case, in tables of input and expected
 * result. Many conversions come in two forms: the checked one (tryVal, tryCDbl, tryCInt) returns
 * nullopt where there is no valid result, while the plain one always returns a number, either 0 or
 * the nearest limit. Tables that parse or write number texts mostly run through
 * inCAndGermanLocales, once under each locale, because a decimal comma must not leak in or out.
 * Results are compared exactly, so a conversion that is off by the last bit fails.
 */
#include <platform/core/Conversions.h>
#include "ForeignLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace platform;
using testsupport::inCAndGermanLocales;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Val skips blanks, tabs and line breaks even between digits, so "  12 5x" is 125, and stops at
// the first character that cannot continue the number, so "1,000" is 1. D works as an exponent
// letter like E, and an exponent without digits is dropped: "1e+x" is 1.
TEST(Val, ReadsTheLeadingNumberOfAText)
{
    struct Case {
        const char* text;
        double expected;
    };
    // The value of a hexadecimal text decides its width: &HFFFF fits 16 bits and is read as
    // signed, giving -1, whereas &H10000 needs more and stays 65536. &HFFFFFFFF fills 32 bits and
    // is -1 again. An octal text ends at the first digit above 7, so &O19 is 1.
    const std::vector<Case> cases = {
        {"  12 5x", 125},     {"1e3", 1000},      {"", 0},           {"-.5", -0.5},
        {" - 3.25 ", -3.25},  {"1,000", 1},       {"1.2.3", 1.2},    {"12abc", 12},
        {"abc12", 0},         {"1D2", 100},       {"2.5e-3", 0.0025}, {"1e", 1},
        {"1e+x", 1},          {"+7", 7},          {"--5", 0},        {".", 0},
        {"\t4\n2", 42},       {"0.1", 0.1},       {"1e-400", 0},     {"007", 7},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        // Hexadecimal and octal forms: 16-bit values are signed, then 32-bit values.
        {"&HFF", 255},        {"&hff", 255},      {"&HFFFF", -1},    {"&H8000", -32768},
        {"&H10000", 65536},   {"&HFFFFFFFF", -1}, {"&H7FFFFFFF", 2147483647},
        {"&O17", 15},         {"&O19", 1},        {"&H", 0},         {"&X5", 0},
        {"& H 1 0", 16},
    };
    inCAndGermanLocales([&] {
        for (const Case& c : cases) {
            EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
            // tryVal gives 0, not nullopt, for text without a number; telling those apart is the
            // job of leadingNumber.
            EXPECT_EQ(tryVal(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
        }
    });
}

// Only overflow makes tryVal return nullopt. &H100000000 needs 33 bits and counts as overflow too,
// although a Double could hold it. A value too small for a Double, such as 1e-400 in the table
// above, is simply 0. Val does not clamp here as CDbl does; it returns 0.
TEST(Val, ANumberBeyondTheDoubleRangeIsReportedByTheCheckedForm)
{
    for (const char* text : {"1e400", "-9e999", "&H100000000"}) {
        EXPECT_EQ(tryVal(QString::fromUtf8(text)), std::nullopt) << text;
        EXPECT_EQ(Val(QString::fromUtf8(text)), 0.0) << text;
    }
}

// Use leadingNumber when a real zero must differ from no number: "0" gives 0, "abc12" gives
// nullopt. An overflowing text counts as no number as well.
TEST(Val, LeadingNumberTellsTextThatStartsWithNoNumber)
{
    // What Val reads as 0 because no number starts the text: none.
    for (const char* text : {"", "   ", "abc12", "--5", ".", "-", "+", "e5", "&H", "&X5", "&Hz", "&O9", "1e400"})
        EXPECT_EQ(leadingNumber(QString::fromUtf8(text)), std::nullopt) << '"' << text << '"';
    // A number at the start, whatever follows, as Val reads it.
    const std::pair<const char*, double> numbers[] = {
        {"12abc", 12}, {" - 3.25 ", -3.25}, {"0", 0}, {"-0", 0}, {".5x", 0.5}, {"1e", 1}, {"&O19", 1}, {"& H 1 0", 16}};
    for (const auto& [text, expected] : numbers)
        EXPECT_EQ(leadingNumber(QString::fromUtf8(text)), expected) << '"' << text << '"';
}

TEST(CDbl, ConvertsEveryKindAndRefusesTextThatIsNoNumber)
{
    struct Case {
        Variant value;
        std::optional<double> checked; // tryCDbl
        double plain;                  // CDbl
    };
    // The plain form answers a refusal in two ways: 0 for what is no number, and the largest
    // Double with the right sign for a text beyond the range, so "-1e400" gives -DBL_MAX. The
    // checked form returns nullopt for both.
    const std::vector<Case> cases = {
        {Variant(), 0.0, 0},
        {Variant(std::int16_t(-7)), -7.0, -7},
        {Variant(100000), 100000.0, 100000},
        {Variant(2.5f), 2.5, 2.5},
        {Variant(true), -1.0, -1},
        {Variant(std::uint8_t(200)), 200.0, 200},
        {Variant(Currency::fromRaw(12345)), 1.2345, 1.2345},
        {Variant(Date{2.5}), 2.5, 2.5},
        {Variant("12.5"), 12.5, 12.5},
        {Variant(" 12.5 "), 12.5, 12.5},
        {Variant("1,234.5"), 1234.5, 1234.5},
        {Variant("-1.5E+2"), -150.0, -150},
        {Variant("2D1"), 20.0, 20},
        {Variant("&H10"), 16.0, 16},
        {Variant(".5"), 0.5, 0.5},
        {Variant(""), std::nullopt, 0},
        {Variant("abc"), std::nullopt, 0},
        {Variant("12abc"), std::nullopt, 0},
        {Variant("1 2"), std::nullopt, 0},
        {Variant("1.5e"), std::nullopt, 0},
        {Variant("."), std::nullopt, 0},
        {Variant::null(), std::nullopt, 0},
        {Variant(VariantArray(0, 1)), std::nullopt, 0},
        {Variant("1e400"), std::nullopt, DBL_MAX},
        {Variant("-1e400"), std::nullopt, -DBL_MAX},
    };
    inCAndGermanLocales([&] {
        for (const Case& c : cases) {
            EXPECT_EQ(tryCDbl(c.value), c.checked) << CStr(c.value).toStdString();
            EXPECT_EQ(CDbl(c.value), c.plain) << CStr(c.value).toStdString();
        }
    });
}

TEST(CInt, RoundsHalvesToEvenAndReportsOverflow)
{
    struct Case {
        Variant value;
        std::optional<std::int16_t> checked; // tryCInt
        std::int16_t plain;                  // CInt: clamped, 0 for what is no number
    };
    // Rounding comes before the range check, which matters at the edges. 32767.4 rounds to 32767
    // and fits; 32767.5 rounds to the even 32768 and overflows, so the plain form clamps to 32767.
    // On the other side -32768.5 rounds to the even -32768 and still fits. NaN has no nearest
    // limit and becomes 0.
    const std::vector<Case> cases = {
        {2.5, 2, 2},         {3.5, 4, 4},          {-2.5, -2, -2},       {-3.5, -4, -4},
        {0.5, 0, 0},         {1.5, 2, 2},          {-0.5, 0, 0},         {2.4999, 2, 2},
        {2.5000001, 3, 3},   {-2.6, -3, -3},       {Variant("2.5"), 2, 2}, {Variant(" 7 "), 7, 7},
        {true, -1, -1},      {Variant(), 0, 0},    {32767.4, 32767, 32767}, {-32768.5, -32768, -32768},
        {32767.5, std::nullopt, 32767},            {40000, std::nullopt, 32767},
        {-40000.0, std::nullopt, -32768},          {Variant("abc"), std::nullopt, 0},
        {NaN, std::nullopt, 0},                    {Variant::null(), std::nullopt, 0},
        {Variant(Currency::fromDouble(6.5)), 6, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tryCInt(c.value), c.checked) << CStr(c.value).toStdString();
        EXPECT_EQ(CInt(c.value), c.plain) << CStr(c.value).toStdString();
    }
}

// Same rules as CInt with wider limits: 2147483647.5 goes to the even 2147483648, one too many,
// while -2147483648.5 goes to -2147483648 and fits.
TEST(CLng, RoundsHalvesToEvenWithinThirtyTwoBits)
{
    struct Case {
        Variant value;
        std::optional<std::int32_t> checked;
        std::int32_t plain;
    };
    const std::vector<Case> cases = {
        {2.5, 2, 2},
        {-3.5, -4, -4},
        {40000, 40000, 40000},
        {2147483647.4, 2147483647, 2147483647},
        {-2147483648.5, -2147483648, -2147483648},
        {2147483647.5, std::nullopt, 2147483647},
        {1e10, std::nullopt, 2147483647},
        {-1e10, std::nullopt, -2147483648},
        {Variant("123456.5"), 123456, 123456},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tryCLng(c.value), c.checked) << CStr(c.value).toStdString();
        EXPECT_EQ(CLng(c.value), c.plain) << CStr(c.value).toStdString();
    }
}

TEST(CSng, RoundsToSinglePrecisionAndReportsOverflow)
{
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_EQ(CSng(Variant("3.5")), 3.5f);
    // 1e39 is a valid Double but lies above FLT_MAX, about 3.4e38, so a bare cast to float would
    // be undefined or infinite instead of reported.
    EXPECT_EQ(tryCSng(1e39), std::nullopt);
    EXPECT_EQ(CSng(1e39), FLT_MAX);
    EXPECT_EQ(CSng(-1e39), -FLT_MAX);
    EXPECT_EQ(tryCSng(Variant("x")), std::nullopt);
    EXPECT_EQ(CSng(Variant("x")), 0.0f);
}

// The two differ only for negative numbers with a fraction: Int goes down, -2.5 to -3, and Fix
// goes towards zero, -2.5 to -2.
TEST(IntAndFix, FloorAndTruncate)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.9), 2);
    EXPECT_EQ(roundHalfEven(4.5), 4);
    EXPECT_EQ(roundHalfEven(-5.5), -6);
}

TEST(Round, RoundsToDecimalPlacesWithHalvesToEven)
{
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    const std::vector<Case> cases = {
        {7.0 / 30, 4, 0.2333},   {2.0 / 3, 4, 0.6667},   {0.00125, 4, 0.0012}, {0.00135, 4, 0.0014},
        {-0.00125, 4, -0.0012}, {2.5, 0, 2},            {3.5, 0, 4},          {12.34567, 2, 12.35},
        {20, 4, 20},            {1.0 / 3 * 30, 4, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
}

TEST(CStr, WritesTheGeneralTextOfEveryKind)
{
    struct Case {
        Variant value;
        const char* expected;
    };
    // A Double is written with up to 15 significant digits and a Single with up to 7, which hides
    // binary noise: 0.1 + 0.2 is "0.3". The exponent form starts once the rounded number needs
    // more digits than that before the point, so 1234567 stays plain as a Single and 12345678
    // becomes 1.234568E+07. For small numbers 0.0001 is still plain and 0.00001 is not. The lowest
    // Currency value has no positive counterpart in 64 bits, so its sign needs care.
    const std::vector<Case> cases = {
        {1e-9, "1E-09"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E+15"}, // rounds to 15 digits first
        {1e14, "100000000000000"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.00012, "0.00012"},
        {12.5, "12.5"},
        {3.0, "3"},
        {-2.75, "-2.75"},
        {100.0, "100"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-1e-12, "-1E-12"},
        {1.5e300, "1.5E+300"},
        {1.25e-100, "1.25E-100"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1.0f / 3, "0.3333333"},
        {0.00001f, "1E-05"},
        {std::int16_t(-7), "-7"},
        {100000, "100000"},
        {std::uint8_t(200), "200"},
        {true, "True"},
        {false, "False"},
        {Variant(), ""},
        {Variant::null(), ""},
        {Variant("abc"), "abc"},
        {Currency::fromDouble(0.25), "0.25"},
        {Currency::fromDouble(1), "1"},
        {Currency::fromDouble(-1.5), "-1.5"},
        {Currency::fromRaw(12345), "1.2345"},
        {Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), "-922337203685477.5808"},
        {toDate(QDate(2024, 3, 5)), "3/5/2024"},
    };
    inCAndGermanLocales([&] {
        for (const Case& c : cases)
            EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.expected)) << c.expected;
    });
}

// The blank takes the place of the minus sign, so 5 and -5 both give two characters. Unlike CStr,
// Str converts to a number first: Empty becomes " 0", and a text that is no number is not passed
// through.
TEST(Str, PutsABlankBeforeANumberThatIsNotNegative)
{
    struct Case {
        Variant value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {5, " 5"},           {-5, "-5"},      {0.0, " 0"},
        {0.5, " 0.5"},       {-0.25, "-0.25"}, {Variant(), " 0"},
        {Variant("12.5"), " 12.5"},           {Currency::fromDouble(0.25), " 0.25"},
        {1e-9, " 1E-09"},    {Variant::null(), ""}, {Variant("abc"), ""},
    };
    inCAndGermanLocales([&] {
        for (const Case& c : cases)
            EXPECT_EQ(Str(c.value), QString::fromUtf8(c.expected)) << c.expected;
    });
}

// Follows the texts that tryCDbl accepts, so "1e400" is refused for its size. A Date is not
// numeric although CDbl converts it, and an Empty value is numeric because it counts as 0.
TEST(IsNumeric, AcceptsNumbersAndNumberTexts)
{
    for (const Variant& v : {Variant(), Variant(3), Variant(2.5), Variant(true), Variant("12.5"), Variant(" 1e3 "),
                             Variant(Currency::fromDouble(1))})
        EXPECT_TRUE(IsNumeric(v)) << CStr(v).toStdString();
    for (const Variant& v : {Variant("abc"), Variant(""), Variant("1e400"), Variant::null(),
                             Variant(toDate(QDate(2000, 1, 1))), Variant(VariantArray(0, 0))})
        EXPECT_FALSE(IsNumeric(v)) << CStr(v).toStdString();
    EXPECT_TRUE(IsEmpty(Variant()));
    EXPECT_FALSE(IsEmpty(Variant("")));
    EXPECT_FALSE(IsEmpty(Variant(0.0)));
}

// Day number 0 means that no date was given, so only the time is written. Hours 0 and 12 both read
// as 12, told apart by AM and PM.
TEST(Dates, ATimeOfDayWithoutADateReadsOnATwelveHourClock)
{
    struct Case {
        double seconds; // since midnight
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0, "12:00:00 AM"},
        {15 * 3600 + 4 * 60 + 5, "3:04:05 PM"},
        {9 * 3600 + 30, "9:00:30 AM"},
        {12 * 3600, "12:00:00 PM"},
        {12 * 3600 - 1, "11:59:59 AM"},
        {23 * 3600 + 59 * 60 + 59, "11:59:59 PM"},
        {30 * 60 + 0.4, "12:30:00 AM"}, // whole seconds, the nearest
        {30 * 60 + 0.6, "12:30:01 AM"},
    };
    inCAndGermanLocales([&] {
        // Dividing by 86400 rarely gives an exact fraction, so the conversion has to round to the
        // nearest second; cutting off could show 3:04:04 for 3:04:05.
        for (const Case& c : cases)
            EXPECT_EQ(CStr(Variant(Date{c.seconds / 86400})), QString::fromUtf8(c.expected)) << c.expected;
        // A day with a time keeps the date form, the date alone.
        EXPECT_EQ(CStr(Variant(Date{1.5})), "12/31/1899");
        // The fraction must not push the date on: 0.63 of a day is past noon, yet the day stays
        // the 15th.
        EXPECT_EQ(CStr(Variant(Date{toDate(QDate(2023, 12, 15)).days + 0.63})), "12/15/2023");
    });
}

// Day 0 is 30 December 1899, so 1 January 1900 is day 2. The fraction is the time of day and is
// dropped by toQDate, as in 36526.75, and days before the start are negative.
TEST(Dates, CountDaysFromTheThirtiethOfDecember1899)
{
    EXPECT_EQ(toDate(QDate(1899, 12, 30)).days, 0);
    EXPECT_EQ(toDate(QDate(1900, 1, 1)).days, 2);
    EXPECT_EQ(toDate(QDate(2000, 1, 1)).days, 36526);
    EXPECT_EQ(toQDate(Date{36526.75}), QDate(2000, 1, 1));
    EXPECT_EQ(toQDate(Date{-1}), QDate(1899, 12, 29));
}
