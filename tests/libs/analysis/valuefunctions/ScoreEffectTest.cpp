// The score arithmetic of the sensitivity analyses: a bar's width as a score and its caption, values
// through the value functions (clamped, four decimals, scaled exactly), and the panels' row rules.
#include <analysis/valuefunctions/ScoreEffect.h>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in QString's own
// global namespace. Failure messages then show the text itself.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace common {
namespace {

using platform::Variant;

// Attributes 0 to 4 run from 0 to 200, attribute 5 has no width and attribute 6 runs from 10 to
// 20. The -1 in CurScores lies outside these ranges, so a score that was not written can be
// recognised.
ScoreEffectState sevenAttributes()
{
    ScoreEffectState s;
    s.CurScores.assign(7, -1);
    s.MinScores.assign(7, 0);
    s.MaxScores.assign(7, 200);
    s.MinScores[6] = 10;
    s.MaxScores[6] = 20;
    s.MinScores[5] = s.MaxScores[5] = 4; // an empty range
    s.AttVData.assign(2, std::vector<double>(7, -1));
    return s;
}

TEST(SetScoreFromBar, WidthToScoreAndItsCaption)
{
    struct Case {
        int top, row;
        float width;
        int attribute;
        double score;
        const char* caption;
    };
    // The attribute is top + row, and a width of 3015 stands for the full range. Top 4 with row 2
    // is attribute 6, where half the width gives 10 + 0.5 * 10 = 15. A range of no width gives its
    // one score whatever the width.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "0.0"},
        {0, 0, 3015, 0, 200, "200.0"},
        {0, 0, 1507.5, 0, 100, "100.0"},
        {0, 1, 113.0625, 1, 7.5, "7.5"},
        {0, 1, 180.9, 1, 12, "12.0"},
        // 66.33499... is 66.335 to four decimals, then 66.34 to two.
        {0, 1, 1000, 1, 200000 / 3015.0, "66.34"},
        {4, 2, 1507.5, 6, 15, "15.0"},
        {4, 1, 1000, 5, 4, "4.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ScoreEffectState s = sevenAttributes();
        s.TopAtt = c.top;
        EXPECT_EQ(SetScoreFromBar(s, c.row, c.width), c.caption);
        EXPECT_NEAR(s.CurScores[c.attribute], c.score, 1E-5); // the width is a single
        for (int j = 0; j < 7; ++j) {
            if (j != c.attribute) {
                EXPECT_EQ(s.CurScores[j], -1) << j;
            }
        }
    }
    // Equal ends would mean 0 / 0; the share is defined as 0 instead.
    EXPECT_EQ(ScoreShare(4, 4, 4), 0);
    EXPECT_DOUBLE_EQ(ScoreShare(15, 10, 20), 0.5);
}

TEST(CalAttValues, ValueFunctionsClampedRoundedAndScaledExactly)
{
    DocValueFunctions f;
    // Sets the sample count along with the points of attribute a, numbering the points from 0.
    const auto points = [&](int a, std::vector<std::pair<double, double>> p) {
        f.SmpSize[a] = static_cast<Integer>(p.size());
        for (std::size_t k = 0; k < p.size(); ++k) {
            f.SmpX(a, static_cast<int>(k)) = Variant(p[k].first);
            f.SmpY(a, static_cast<int>(k)) = Variant(p[k].second);
        }
    };
    points(0, {{0, 0}, {20, 0.5}, {50, 0.6}, {70, 0.9}, {100, 1}});
    points(1, {{0, 0}, {100, 1}});
    points(2, {{0, 1}, {50, 0}});
    points(3, {{0, 0}, {1, 1}});
    // Attribute 4 has no sample points.
    struct Case {
        Integer MaxVal;
        std::vector<double> scores;
        std::vector<double> values;
    };
    // In the second row attribute 1 would reach 1.2 and attribute 2 would fall to -0.2, so they
    // are clamped to 1 and 0. Rounding comes before scaling: 0.5537 becomes 55.37 on a scale of
    // 100. With MaxVal 50 no value is stored and the -1 entries remain, as they do for attribute 4
    // in each case.
    const Case cases[] = {
        {1, {35, 25, 25, 0.5537, 7}, {0.55, 0.25, 0.5, 0.5537, -1}},
        {1, {50, 120, 60, 0.33333, 7}, {0.6, 1, 0, 0.3333, -1}},
        {100, {70, 25, 10, 0.5537, 7}, {90, 25, 80, 55.37, -1}},
        {10, {35, -5, 40, 0.5537, 7}, {5.5, 0, 2, 5.537, -1}},
        {50, {35, 25, 25, 0.5537, 7}, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MaxVal);
        f.MaxVal = c.MaxVal;
        ScoreEffectState s;
        s.CurScores = c.scores;
        s.AttVData.assign(2, std::vector<double>(5, -1));
        CalAttValues(s, f, 1);
        // Exactly the decimal numbers: the fixed-point scaling leaves no binary tail.
        EXPECT_EQ(s.AttVData[1], c.values);
        // Only the row named in the call may change.
        EXPECT_EQ(s.AttVData[0], std::vector<double>(5, -1));
    }
}

TEST(RowAt, TheThreeBoundaryRules)
{
    struct Case {
        double y;
        int lastRow;
        std::optional<int> both, topOutside, bottomOutside;
    };
    // Rows are 240 high. The rules differ on a shared edge: y = 240 belongs to row 0 unless the
    // bottom edge counts as outside, which makes it row 1. A position above the first row still
    // gives row 0, while one below the last row gives none.
    const Case cases[] = {
        {-30, 2, 0, 0, 0},  {0, 2, 0, 0, 0},  {240, 2, 0, 0, 1},  {241, 2, 1, 1, 1},
        {480, 2, 1, 1, 2},  {720, 2, 2, 2, std::nullopt},        {721, 2, std::nullopt, std::nullopt, std::nullopt},
        {100, -1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(RowAt(c.y, c.lastRow, RowTest::BothInside), c.both);
        EXPECT_EQ(RowAt(c.y, c.lastRow, RowTest::TopOutside), c.topOutside);
        EXPECT_EQ(RowAt(c.y, c.lastRow, RowTest::BottomOutside), c.bottomOutside);
    }
}

TEST(NumberTexts, FourDecimalsFirst)
{
    EXPECT_EQ(PercentText(0.615), "61.50%");
    EXPECT_EQ(PercentText(0.212525), "21.25%"); // 0.2125 after the even rounding, then 21.25
    // ShortText drops trailing zeros, whereas PrintedScoreText keeps exactly one decimal.
    EXPECT_EQ(ShortText(0.25), "0.25");
    EXPECT_EQ(ShortText(1 / 3.0), "0.3333");
    EXPECT_EQ(ShortText(35), "35");
    EXPECT_EQ(PrintedScoreText(7.26), "7.3");
    EXPECT_EQ(PrintedScoreText(50), "50.0");
}

} // namespace
} // namespace common
