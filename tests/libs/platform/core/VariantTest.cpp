/*
 * Checks the variant value, the fixed-point currency, the array with bounds and the colour
 * conversions. Array elements are variants and a variant can hold a whole array, so copies are
 * checked in both directions. Currency is compared through its raw integer, the amount times
 * 10000, which makes rounding and limits exact.
 */
#include <platform/drawing/OleColor.h>
#include <platform/core/Variant.h>

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(Variant, KeepsTheKindOfItsValue)
{
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::null().type(), VarType::Null);
    // The C++ type of the argument picks the kind: a bare 3 is an int and gives Long, so Integer
    // needs the cast.
    EXPECT_EQ(Variant(std::int16_t(3)).type(), VarType::Integer);
    EXPECT_EQ(Variant(3).type(), VarType::Long);
    EXPECT_EQ(Variant(3.0f).type(), VarType::Single);
    EXPECT_EQ(Variant(3.0).type(), VarType::Double);
    EXPECT_EQ(Variant(QString("")).type(), VarType::String);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant(std::uint8_t(7)).type(), VarType::Byte);
    // Empty, "" and 0 differ.
    EXPECT_FALSE(Variant() == Variant(QString("")));
    // Equality looks at the kind as well as the value, so a Double zero is not equal to an Integer
    // zero.
    EXPECT_FALSE(Variant(0.0) == Variant(std::int16_t(0)));
    EXPECT_TRUE(Variant(QString("12.5")) == Variant("12.5"));
}

TEST(Currency, RoundsHalvesToEvenAndSumsExactly)
{
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2); // 2.5 -> even
    // This is 7.5 raw units, and 8 is the even neighbour.
    EXPECT_EQ(Currency::fromDouble(0.00075).raw(), 8);
    EXPECT_EQ(Currency::fromDouble(-2.5).raw(), -25000);
    Currency sum;
    // Each 0.1 is 1000 raw units, so ten of them make exactly 10000; the same sum in doubles ends
    // just below 1.
    for (int i = 0; i < 10; ++i)
        sum += Currency::fromDouble(0.1);
    EXPECT_EQ(sum, Currency::fromDouble(1.0));
}

TEST(Currency, EveryDoubleConvertsBeyondTheRangeSaturatingAndNaNAsZero)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    // 922337203685478 times 10000 is 9223372036854780000, above the 64-bit maximum of
    // 9223372036854775807, so it gives the maximum. A cast of such a double to an integer is
    // undefined in C++, so the limit must be applied before the cast.
    const struct {
        double value;
        std::int64_t raw;
        bool inRange;
    } cases[] = {
        {9.2e14, 9200000000000000000, true},
        {-9.2e14, -9200000000000000000, true},
        {922337203685477.0, 9223372036854769664, true}, // the nearest double to 9223372036854770000
        {922337203685478.0, top, false},
        {-922337203685478.0, bottom, false},
        {1e308, top, false},
        {-1e308, bottom, false},
        {inf, top, false},
        {-inf, bottom, false},
        {std::numeric_limits<double>::quiet_NaN(), 0, false},
        {-std::numeric_limits<double>::quiet_NaN(), 0, false},
        {std::numeric_limits<double>::denorm_min(), 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
        // This tells a real zero from a replaced one: NaN and the smallest denormal both give raw
        // 0, but only the denormal is in range.
        EXPECT_EQ(Currency::inRange(c.value), c.inRange) << c.value;
    }
    EXPECT_EQ(Currency::max().raw(), top);
    EXPECT_EQ(Currency::min().raw(), bottom);
}

TEST(VariantArray, TwoDimensionsStoreTheFirstIndexFastestAndCopyDeeply)
{
    VariantArray a(0, 2, 0, 1);
    a(1, 0) = 10;
    a(0, 1) = 20;
    // The first dimension has 3 entries, so (i, j) is element i + 3 * j: (1, 0) is 1 and (0, 1) is
    // 3.
    EXPECT_EQ(a.elements()[1], Variant(10));
    EXPECT_EQ(a.elements()[3], Variant(20));
    EXPECT_EQ(a.count(1), 3);
    EXPECT_EQ(a.ubound(2), 1);

    Variant holder(a);
    // Changing the source after the copy must not reach the array inside holder.
    a(1, 0) = 11;
    EXPECT_EQ(holder.arrayValue()(1, 0), Variant(10));
    Variant copy = holder;
    copy.arrayValue()(0, 0) = 5;
    EXPECT_TRUE(holder.arrayValue()(0, 0).isEmpty());

    // Raising the last bound appends whole columns, so the old elements keep their places and the
    // new ones are Empty.
    a.redimPreserve2(2);
    EXPECT_EQ(a(1, 0), Variant(11));
    EXPECT_EQ(a(0, 1), Variant(20));
    EXPECT_TRUE(a(2, 2).isEmpty());

    VariantArray b(1, 3);
    b(3) = "x";
    b.redimPreserve(1, 4);
    EXPECT_EQ(b(3), Variant("x"));
    EXPECT_FALSE(b.contains(0));
}

TEST(OleColor, MapsPlainAndSystemColours)
{
    // Red is the low byte and blue the high one, so 0x0000FF is red and not blue.
    EXPECT_EQ(oleToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(oleToQColor(0xFFFF00), QColor(0, 255, 255));
    EXPECT_EQ(oleToQColor(vbButtonFace), QColor(192, 192, 192));
    EXPECT_EQ(oleToQColor(vbWindowText), QColor(0, 0, 0));
    EXPECT_EQ(qColorToOle(QColor(0, 255, 0)), 0x00FF00u);
    EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
}
