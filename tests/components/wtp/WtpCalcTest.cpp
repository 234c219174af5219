// The willingness to pay worked by hand: the attribute groups, the MAVT numbers and intervals, the DEA
// scaling in group order, and what a quotient that cannot be formed shows.
#include <WtpCalc.h>
#include <mdWTPMain.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// GoogleTest finds this overload through QString's own namespace, the global one, so it has to
// stand outside paywick. Failed comparisons then show the text itself.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace paywick {
namespace {

using platform::Variant;

// The values as the page shows them; one that could not be formed becomes "#DIV/0!", so a whole
// row can be compared at once.
std::vector<QString> texts(const std::vector<std::optional<double>>& values)
{
    std::vector<QString> all;
    for (const auto& v : values)
        all.push_back(WtpText(v));
    return all;
}

TEST(BuildAttGroupLists, GroupsInAttributeOrderAndTheReferencePositions)
{
    // Attributes are numbered from 0; "0" and empty text go to b, other values to c. Each list
    // ends with an extra 0. In "mixed", attributes 1 and 4 form b, and reference 4 stands at
    // position 1 there.
    struct Case {
        const char* name;
        std::vector<const char*> properties;
        // References are compared by value, whatever number type they hold, and an empty one
        // counts as 0. With no attributes the closing 0 is not taken for a match, so positions 7
        // and 8 stay.
        Variant bRef, cRef;
        std::vector<Integer> b, c;
        Integer bPos, cPos; // positions start at 7 and 8, so an unmatched reference keeps them
    };
    const Case cases[] = {
        {"mixed", {"1", "0", "1", "1", "0"}, Variant(4.0), Variant(std::int16_t{3}), {1, 4, 0}, {0, 2, 3, 0}, 1, 2},
        {"no attributes", {}, Variant(), Variant(), {0}, {0}, 7, 8},
        {"benefit only", {"0", "", "2 "}, Variant(std::int16_t{1}), Variant(std::int16_t{1}), {0, 1, 0}, {2, 0}, 1, 8},
        {"empty references", {"0", "1", "0"}, Variant(), Variant(), {0, 2, 0}, {1, 0}, 0, 8},
        {"another orientation value is cost", {"0", "7"}, Variant(), Variant(1.0), {0, 0}, {1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WtpMainData d;
        d.DecisionFileHeader.AttNum = static_cast<Integer>(c.properties.size());
        for (std::size_t i = 0; i < c.properties.size(); ++i)
            d.DocAttributes.AttProperty[i] = QString::fromLatin1(c.properties[i]);
        d.DocWeights.BRefAttID = c.bRef;
        d.DocWeights.CRefAttID = c.cRef;
        d.BRefPos = 7;
        d.CRefPos = 8;
        BuildAttGroupLists(d);
        EXPECT_EQ(d.BAttList, c.b);
        EXPECT_EQ(d.CAttList, c.c);
        // The counts leave out the closing 0.
        EXPECT_EQ(d.BAttCount, static_cast<Integer>(c.b.size() - 1));
        EXPECT_EQ(d.CAttCount, static_cast<Integer>(c.c.size() - 1));
        EXPECT_EQ(d.BRefPos, c.bPos);
        EXPECT_EQ(d.CRefPos, c.cPos);
    }
}

TEST(MavtWtps, NumbersAndIntervals)
{
    // Each value is money range / own range x own weight / money weight: 1000 / 10 x 0.6 / 0.2 =
    // 300. The last argument names the monetary attribute, whose own value is 1.
    EXPECT_EQ(texts(MavtWtps({0.2, 0.6}, {{0, 0}, {1000, 10}}, 0)), (std::vector<QString>{"1", "300"}));
    const ScoreRanges three{{0, 0, 0}, {1000, 10, 5}};
    EXPECT_EQ(texts(MavtWtps({0.5, 0.3, 0.2}, three, 0)), (std::vector<QString>{"1", "60", "80"}));
    // Lower (0.1, 0.5, 0.3) and upper (0.3, 0.7, 0.4), ranges 100, 10, 20: the upper pass gives the
    // smaller values here, and they come first.
    const ScoreRanges r{{0, 0, 0}, {100, 10, 20}};
    // The monetary weight divides, so the larger 0.3 of the upper pass outweighs the larger
    // weights above it: 10 x 0.5 / 0.1 = 50, but 10 x 0.7 / 0.3 = 23.3333.
    const auto lower = MavtWtps({0.1, 0.5, 0.3}, r, 0);
    const auto upper = MavtWtps({0.3, 0.7, 0.4}, r, 0);
    std::vector<QString> intervals;
    for (int i = 0; i < 3; ++i)
        intervals.push_back(IntervalText(lower[i], upper[i]));
    EXPECT_EQ(intervals, (std::vector<QString>{"1", "[23.3333,    50]", "[6.6667,    15]"}));
}

TEST(IntervalText, BoundsReadAsTheirTexts)
{
    struct Case {
        std::optional<double> a, b;
        const char* text;
    };
    // The bounds may come in either order. They are compared after rounding to four decimals, so
    // 1.48151 and 1.48149 merge into 1.4815; one missing bound is enough to lose the interval.
    const Case cases[] = {
        {2, 1, "[1,    2]"},
        {1.4815, 1.4815000000000002, "1.4815"}, // equal texts: one number
        {1.48151, 1.48149, "1.4815"},
        {0.25, 0.5, "[0.25,    0.5]"},
        {std::nullopt, 3, "#DIV/0!"},
        {3, std::nullopt, "#DIV/0!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntervalText(c.a, c.b), c.text);
}

TEST(Wtp, AQuotientThatCannotBeFormed)
{
    // The arguments are the money range, the attribute's range, its weight and the monetary
    // weight; the second and the last are divisors.
    EXPECT_EQ(WtpText(Wtp(100, 0, 0.5, 0.5)), "#DIV/0!");      // an empty score range
    EXPECT_EQ(WtpText(Wtp(100, 10, 0.5, 0)), "#DIV/0!");       // a monetary weight of 0
    EXPECT_EQ(WtpText(Wtp(0, 0, 0.5, 0.5)), "#DIV/0!");        // 0 / 0
    // The product is 1E18 here and 1E14 in the next line; the limit lies between them.
    EXPECT_EQ(WtpText(Wtp(1E12, 1, 1E6, 1)), "#DIV/0!");       // beyond the fixed-point range
    EXPECT_EQ(WtpText(Wtp(1E10, 1, 1E4, 1)), "100000000000000"); // within it
    EXPECT_EQ(WtpText(Wtp(-50, 10, 0.3, 0.2)), "7.5");         // the absolute value
    // The threshold itself still counts as near zero.
    EXPECT_TRUE(IsNearZero(1E-08));
    EXPECT_FALSE(IsNearZero(1.1E-08));
    EXPECT_TRUE(IsNearZero(0));
}

TEST(WeightsRefused, WeightsAndRangesThatAreNoFiniteNumbersCountAsANearZeroMonetaryWeight)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const ScoreRanges ranges{{0, 0, 0}, {10, 100, 50}};
    // Besides the monetary weight, every weight has to be finite and not negative, and every range
    // finite. A range from -1E308 to 1E308 has finite ends, but its width overflows to infinity.
    // Monetary index 3 is one past the last of three attributes.
    const struct {
        const char* what;
        std::vector<double> weights;
        int monetary;
        ScoreRanges ranges;
        bool refused;
    } cases[] = {
        {"finite weights", {0.2, 0.5, 0.3}, 0, ranges, false},
        {"another attribute's weight 0", {0.2, 0, 0.8}, 0, ranges, false},
        {"monetary weight 1E-08", {1E-08, 0.5, 0.5}, 0, ranges, true},
        {"monetary weight NaN", {NaN, 0.5, 0.5}, 0, ranges, true},
        {"monetary weight +Inf", {Inf, 0.5, 0.5}, 0, ranges, true},
        {"another attribute's weight NaN", {0.2, NaN, 0.5}, 0, ranges, true},
        {"another attribute's weight -Inf", {0.2, -Inf, 0.5}, 0, ranges, true},
        {"another attribute's weight negative", {0.2, -0.3, 0.5}, 0, ranges, true},
        {"a score range NaN", {0.2, 0.5, 0.3}, 0, ScoreRanges{{0, NaN, 0}, {10, 100, 50}}, true},
        {"a score range infinite", {0.2, 0.5, 0.3}, 0, ScoreRanges{{0, 0, -1E308}, {10, 100, 1E308}}, true},
        {"an empty score range: #DIV/0! in its cell", {0.2, 0.5, 0.3}, 0, ScoreRanges{{0, 5, 0}, {10, 5, 50}}, false},
        {"no monetary attribute", {0.2, 0.5, 0.3}, 3, ranges, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeightsRefused(c.weights, c.monetary, c.ranges), c.refused) << c.what;
        // The index is tested as well, so a wrong answer for the missing monetary attribute fails
        // above without sending an index past the end into MavtWtps.
        if (c.refused || c.monetary >= static_cast<int>(c.weights.size()))
            continue;
        // What is not refused computes into numbers 0 or more, or "#DIV/0!" where a range is exactly 0.
        const auto wtps = MavtWtps(c.weights, c.ranges, c.monetary);
        for (std::size_t i = 0; i < wtps.size(); ++i) {
            // The range of 5 to 5 is the one case here: its cell has no value, while the other
            // attributes are still computed.
            if (c.ranges.of(static_cast<int>(i)) == 0) {
                EXPECT_FALSE(wtps[i].has_value()) << c.what;
            } else {
                ASSERT_TRUE(wtps[i].has_value()) << c.what;
                EXPECT_TRUE(std::isfinite(*wtps[i]) && *wtps[i] >= 0) << c.what;
            }
        }
    }
    // Comparisons with NaN are false, so a plain test against the threshold would let it through;
    // it has to count as near zero explicitly.
    EXPECT_TRUE(IsNearZero(NaN));
}

TEST(DeaWtps, ScaledInGroupOrder)
{
    // Groups B = {0, 1}, C = {2, 3}, references first, RefAttWR 2, ranges 10, 100, 50, 1000, money 3.
    const ScoreRanges r{{0, 0, 0, 0}, {10, 100, 50, 1000}};
    const std::vector<int> attOf{0, 1, 2, 3};
    // Each group is divided by its reference, C is multiplied by the reference ratio 2, and the
    // result is scaled to sum 1: 1, 0.6667, 2 and 0.8571 add up to 4.5238, and 1 / 4.5238 =
    // 0.221053.
    const auto scaled = ScaleGroupWeights({0.6, 0.4, 0.7, 0.3}, 2, 0, 0, 2);
    const double expected[] = {0.221053, 0.147368, 0.442105, 0.189474};
    for (int p = 0; p < 4; ++p)
        EXPECT_NEAR(scaled[p], expected[p], 5E-7) << p;
    // For the first cell, 1000 / 10 x 0.221053 / 0.189474 = 116.6667.
    EXPECT_EQ(texts(DeaWtps(scaled, attOf, r, 3)), (std::vector<QString>{"116.6667", "7.7778", "46.6667", "1"}));

    const auto lower = DeaWtps(ScaleGroupWeights({1, 0.5, 1, 0.8}, 2, 0, 0, 2), attOf, r, 3);
    const auto upper = DeaWtps(ScaleGroupWeights({1, 2, 1, 1.25}, 2, 0, 0, 2), attOf, r, 3);
    std::vector<QString> intervals;
    for (int p = 0; p < 4; ++p)
        intervals.push_back(IntervalText(lower[p], upper[p]));
    // The common scaling cancels out. The first cell is 100 x 1 / 1.6 = 62.5 from the lower
    // weights and 100 x 1 / 2.5 = 40 from the upper, so the ends change places; the second runs
    // from 3.125 up to 8.
    EXPECT_EQ(intervals, (std::vector<QString>{"[40,    62.5]", "[3.125,    8]", "[16,    25]", "1"}));

    // SENS6's groups (Quality, Service, Design | Price, Upkeep), every range 0 to 100, RefAttWR 1, Price
    // the money: A0's weights and the value trade-offs' bounds.
    const ScoreRanges hundred{{0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}};
    // The list gives the attribute at each group position, and here the two orders differ: Price
    // is attribute 2 at position 3. The money argument 3 is therefore a position, not an attribute
    // number.
    const std::vector<int> sens6{0, 1, 3, 2, 4};
    EXPECT_EQ(texts(DeaWtps(ScaleGroupWeights({0.5, 0.3, 0.2, 0.6, 0.4}, 3, 0, 0, 1), sens6, hundred, 3)),
              (std::vector<QString>{"1", "0.6", "0.4", "1", "0.6667"}));
    const auto sensLower = DeaWtps(ScaleGroupWeights({1, 0.8, 0.5, 1, 0.5}, 3, 0, 0, 1), sens6, hundred, 3);
    const auto sensUpper = DeaWtps(ScaleGroupWeights({1, 1.5, 0.75, 1, 1.25}, 3, 0, 0, 1), sens6, hundred, 3);
    std::vector<QString> sensIntervals;
    for (int p = 0; p < 5; ++p)
        sensIntervals.push_back(IntervalText(sensLower[p], sensUpper[p]));
    // Equal ranges and a monetary weight of 1 in both passes leave the bounds just as they were
    // entered.
    EXPECT_EQ(sensIntervals, (std::vector<QString>{"1", "[0.8,    1.5]", "[0.5,    0.75]", "1", "[0.5,    1.25]"}));

    // Every benefit weight 0: the benefit reference divides by 0 and every cell shows it.
    const auto broken = DeaWtps(ScaleGroupWeights({0, 0, 0.7, 0.3}, 2, 0, 0, 2), attOf, r, 3);
    // The failure reaches the money's own cell too, which otherwise shows 1, because the scaling
    // to a common sum involves both groups.
    EXPECT_EQ(texts(broken), (std::vector<QString>(4, QStringLiteral("#DIV/0!"))));
}

} // namespace
} // namespace paywick
