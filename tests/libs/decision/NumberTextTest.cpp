// Small helpers over the decision data: numbers without a trailing point, and the attribute groups by
// the leading number of their orientation text.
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
        // The chart scales' labels.
        {"1000", "#,##0.##", "1,000"}, {"52.5", "#,##0.##", "52.5"}, {"0", "#,##0.##", "0"},
        {"0.6000000000000001", "#,##0.##", "0.6"}, {"0.2", "#,##0.00", "0.20"}, {"100", "#,##0.00", "100.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimDecimalPoint(QString::fromLatin1(c.value), QString::fromLatin1(c.pattern)), c.text) << c.value;
}

TEST(GroupOf, OrientationTextsByTheirLeadingNumber)
{
    const struct {
        const char* text;
        AttGroup group;
    } cases[] = {
        {"0", AttGroup::Benefit}, {"1", AttGroup::Cost}, {"2", AttGroup::Other},
        // A text without a leading number reads as 0.
        {"", AttGroup::Benefit},  {"x", AttGroup::Benefit},
    };
    DocAttributes records;
    for (std::size_t j = 0; j < std::size(cases); ++j) {
        const QString text = QString::fromLatin1(cases[j].text);
        records.AttProperty[j] = text;
        EXPECT_EQ(GroupOf(text), cases[j].group) << '"' << cases[j].text << '"';
        EXPECT_EQ(GroupOf(records, static_cast<int>(j)), cases[j].group) << '"' << cases[j].text << '"';
        EXPECT_EQ(IsBenefitAtt(text), cases[j].group == AttGroup::Benefit) << '"' << cases[j].text << '"';
    }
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
    EXPECT_EQ(CountBenefitAtts(attributes, -1), 0);
    // A count beyond the record's 31 attributes reads no further than the record.
    EXPECT_EQ(CountBenefitAtts(DocAttributes{}, 200), MaxAttributes);
}

} // namespace
} // namespace common
