// The texts the value-judgement and results tables share: the fill's date and time, the four-decimal
// weight, the DEA region of a weight ratio, and the results table's priority percentages.
#include <tables/InfoTableTexts.h>
#include <tables/PT.h>

#include "../../libs/platform/core/ForeignLocale.h"

#include <platform/core/Conversions.h>
#include <platform/core/Variant.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using platform::Variant;
using tables::WeightText;

// Feeds fixed values to the text helpers and compares the exact strings they return, with no
// window or grid involved. The number cases run inside inCAndGermanLocales, so a decimal comma or
// group dot taken from the locale would break the match. Missing values are part of each number
// test and do not end alike: an empty weight reads 0, a wholly empty region or ratio gives an
// empty string, and an empty priority gives no value at all.
TEST(InfoTableTexts, DateAndTimeAreTheFillsMomentInThePlatformsForms)
{
    const QDateTime afternoon(QDate(2023, 12, 15), QTime(15, 4, 5, 900));
    EXPECT_EQ(tables::DateCaption(afternoon), "DATE: 12/15/2023");
    EXPECT_EQ(tables::TimeCaption(afternoon), "TIME: 3:04:05 PM"); // the moment's second, not the next
    const QDateTime midnight(QDate(2024, 1, 2), QTime(0, 0, 9));
    // Month and day carry no leading zero, and the month comes first.
    EXPECT_EQ(tables::DateCaption(midnight), "DATE: 1/2/2024");
    // Hour 0 is written as 12 AM, while minutes and seconds keep two digits.
    EXPECT_EQ(tables::TimeCaption(midnight), "TIME: 12:00:09 AM");
}

TEST(InfoTableTexts, AWeightShowsAtMostFourDecimalsRoundedHalfToEven)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Rounding is judged on the value times 10000: 0.03125 gives 312.5 and goes to the even 312,
    // 0.09375 gives 937.5 and goes to 938. A Currency ends near 9.2E+14, so -1e15 already takes
    // the general form.
    const std::vector<Case> cases = {
        {0.25, "0.25"},
        {0.5, "0.5"},
        {1, "1"},
        {0, "0"},
        {1.0 / 3, "0.3333"},
        {2.0 / 3, "0.6667"},
        {1.0 / 6, "0.1667"},
        {0.03125, "0.0312"},  // a tie goes to the even digit
        {0.09375, "0.0938"},
        {0.12345, "0.1234"},  // judged on the double product 1234.4999...
        {0.33335, "0.3334"},  // and 3333.5000...
        {0.00005, "0"},
        {-0.00004, "0"},
        {-0.5, "-0.5"},
        {1234.5, "1234.5"},   // no group separator
        {1e20, "1E+20"},      // beyond a Currency: the number's general text
        {-1e15, "-1E+15"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
    };
    testsupport::inCAndGermanLocales([&] {
        for (const Case& c : cases) {
            EXPECT_EQ(WeightText(c.value), QString::fromLatin1(c.expected)) << c.expected;
            // The same number wrapped in a Variant must give the same text as the plain double.
            EXPECT_EQ(WeightText(Variant(c.value)), QString::fromLatin1(c.expected)) << c.expected;
        }
        EXPECT_EQ(WeightText(Variant()), "0");
        EXPECT_EQ(WeightText(Variant(std::int16_t(2))), "2");
    });
}

TEST(InfoTableTexts, ARegionShowsItsIntervalOrItsSinglePoint)
{
    struct Case {
        Variant lower, upper, point;
        const char* expected;
    };
    // The bounds choose the form: different ones give an interval with two fixed decimals, equal
    // ones give the point alone with trailing zeros dropped.
    const std::vector<Case> cases = {
        {0.8, 1.25, 1.0, "[0.80,    1.25]"},
        {0.33, 3.0, 1.0, "[0.33,    3.00]"},
        {0.5, 0.5, 0.5, "0.5"},
        {2.0, 2.0, 2.0, "2"},
        {0.0, 0.0, 0.0, "0"},
        {1.5, 1.5, 1.5, "1.5"},
        {1.255, 1.255, 1.255, "1.26"},                  // half away from zero on 15 digits
        {0.9, 0.9, 2.0, "2"},                           // equal bounds show the point, not the bounds
        {Variant(std::int16_t(2)), 2.0, 2.0, "2"},      // Integer 2 and Double 2 are equal bounds
        {Variant(), Variant(), Variant(), ""},          // never computed: nothing
        {Variant(), 2.0, 1.0, "[0.00,    2.00]"},
    };
    testsupport::inCAndGermanLocales([&] {
        for (const Case& c : cases)
            EXPECT_EQ(tables::RegionText(c.lower, c.upper, c.point), QString::fromLatin1(c.expected)) << c.expected;
        EXPECT_EQ(tables::ReferenceRatioText(1.0), "1");
        // A whole number with the half rounded up; the half-to-even rule of the weights would give
        // 2 here.
        EXPECT_EQ(tables::ReferenceRatioText(2.5), "3");
        EXPECT_EQ(tables::ReferenceRatioText(0.4), "0");
        EXPECT_EQ(tables::ReferenceRatioText(Variant(std::int16_t(1))), "1");
        EXPECT_EQ(tables::ReferenceRatioText(Variant()), "");
    });
}

TEST(ResultsTableTexts, PrioritiesArePercentagesByTheValueScale)
{
    struct Case {
        Variant priority;
        // When true, the priority is a fraction of 1 and MaxVal plays no part: 0.8 with MaxVal 0
        // is still 80.00%. Otherwise it is divided by MaxVal, so 7.25 on a scale of 10 is 72.50%,
        // and scales such as 0 or 50 give no text.
        bool dea;
        int MaxVal;
        // A nullopt does not compare equal to an empty string, so the two outcomes stay distinct.
        std::optional<QString> expected;
    };
    const std::vector<Case> cases = {
        {0.725, false, 1, QStringLiteral("72.50%")},
        {7.25, false, 10, QStringLiteral("72.50%")},
        {72.5, false, 100, QStringLiteral("72.50%")},
        {12.25, false, 100, QStringLiteral("12.25%")},
        {72.5, false, 0, std::nullopt},
        {72.5, false, 50, std::nullopt},
        {Variant(), false, 100, std::nullopt},
        {1.0, true, 100, QStringLiteral("100.00%")},
        {0.8, true, 0, QStringLiteral("80.00%")},
        {0.655, true, 1, QStringLiteral("65.50%")},
        {Variant(), true, 1, std::nullopt},
    };
    testsupport::inCAndGermanLocales([&] {
        for (const Case& c : cases)
            EXPECT_EQ(tables::PriorityText(c.priority, c.dea, c.MaxVal), c.expected)
                << platform::CStr(c.priority).toStdString() << " " << c.MaxVal;
    });
}

} // namespace
