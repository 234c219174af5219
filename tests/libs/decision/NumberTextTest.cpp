// Small helpers over the decision data: numbers without a trailing point, and the count of benefit
// attributes by the leading number of their orientation text.
#include <decision/CountBenefitAtts.h>
#include <decision/StripTrailingPoint.h>

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(TrimDecimalPoint, FormatsThenDropsAFinalPoint)
{
    const struct {
        const char* value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {"12", "0.##", "12"},       {"12.5", "0.##", "12.5"}, {"0.5", "0.###", "0.5"},
        {"99.8925", "0.###", "99.893"}, {"1", "0.###", "1"}, {"1234.5", "#,##0.##", "1,234.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimDecimalPoint(QString::fromLatin1(c.value), QString::fromLatin1(c.pattern)), c.text) << c.value;
}

TEST(CountBenefitAtts, OrientationTextsThatReadAsZero)
{
    DocAttributes attributes;
    const char* texts[] = {"0", "1", "0.0", " 0", "x", "", "2", "1e0"};
    for (int j = 0; j < 8; ++j)
        attributes.AttProperty[j] = QString::fromLatin1(texts[j]);
    EXPECT_EQ(CountBenefitAtts(attributes, 8), 5);
    EXPECT_EQ(CountBenefitAtts(attributes, 2), 1);
    EXPECT_EQ(CountBenefitAtts(attributes, 0), 0);
}

} // namespace
} // namespace common
