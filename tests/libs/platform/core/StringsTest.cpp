/*
 * Checks string functions whose positions count from 1 and which answer positions or lengths
 * outside the text with shortened or empty text, or with 0.
 */
#include <platform/core/Strings.h>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(Strings, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim(u"  a b  "), "a b");
    EXPECT_EQ(LTrim(u"  a b  "), "a b  ");
    EXPECT_EQ(RTrim(u"  a b  "), "  a b");
    // Only the space character is trimmed; a tab or line feed at the ends stays.
    EXPECT_EQ(Trim(u"\tx\n"), "\tx\n");
    EXPECT_EQ(Trim(u"   "), "");
    EXPECT_EQ(Trim(u""), "");
}

TEST(Strings, ChangeCase)
{
    EXPECT_EQ(UCase(u"Decision.orx"), "DECISION.ORX");
    EXPECT_EQ(LCase(u"Ä Untitled1"), QString::fromUtf8("ä untitled1"));
    // Folding keeps the length, so positions found in the folded text hold in the original.
    EXPECT_EQ(UCase(QString::fromUtf8("Straße preis")), QString::fromUtf8("STRAßE PREIS"));
}

TEST(Strings, InStrCountsFromOneAndGivesZeroWhenAbsent)
{
    struct Case {
        int start;
        const char16_t* text;
        const char16_t* needle;
        int expected;
    };
    // A result counts from the start of the text, not from the start position: "c" sought from 4
    // in "abcabc" gives 6. An empty needle is found at the start position itself while that lies
    // within the text, so in "abc" 3 gives 3 but 4 gives 0. A start of 0 works like 1.
    const std::vector<Case> cases = {
        {1, u"abcabc", u"c", 3},  {4, u"abcabc", u"c", 6},  {7, u"abcabc", u"c", 0},
        {1, u"abcabc", u"x", 0},  {1, u"abc", u"C", 0},     {1, u"abc", u"", 1},
        {3, u"abc", u"", 3},      {4, u"abc", u"", 0},      {1, u"", u"", 0},
        {1, u"", u"a", 0},        {0, u"abc", u"a", 1},     {1, u"a.b.", u".", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.needle), c.expected)
            << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.needle).toStdString()
            << " from " << c.start;
    EXPECT_EQ(InStr(u"12.5.", u"."), 3);
}

TEST(Strings, LeftRightMidTakeLengthsToTheEndsOfTheText)
{
    EXPECT_EQ(Left(u"Untitled3", 8), "Untitled");
    EXPECT_EQ(Left(u"abc", 5), "abc");
    EXPECT_EQ(Left(u"abc", -1), "");
    EXPECT_EQ(Right(u"file.ORX", 4), ".ORX");
    EXPECT_EQ(Right(u"abc", 9), "abc");
    EXPECT_EQ(Right(u"abc", 0), "");
    EXPECT_EQ(Mid(u"001002003", 4, 3), "002");
    EXPECT_EQ(Mid(u"001002003", 4), "002003");
    // Only one character is left from position 3, so the length of 10 is cut to 1.
    EXPECT_EQ(Mid(u"abc", 3, 10), "c");
    EXPECT_EQ(Mid(u"abc", 5, 1), "");
    // A start of 0 acts as 1 and uses up none of the length.
    EXPECT_EQ(Mid(u"abc", 0, 2), "ab");
    EXPECT_EQ(Mid(u"abc", 2, -1), "");
    EXPECT_EQ(Len(u"abc"), 3);
    EXPECT_EQ(Len(u""), 0);
}
