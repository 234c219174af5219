// Corners of value preference regions: the enumeration order against an order built another way, the
// normalised corner tables of worked cases (four decimals, halves to even), the group-size limit and the
// groups whose corners cannot be built.
#include <analysis/dea/CornerWeights.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace dea {
namespace {

// Subsets of 0..n-1 that contain 0, by size, then lexicographically by their sorted members; bit k set
// means position k is in the subset.
std::vector<std::uint32_t> SubsetsContainingZero(int n)
{
    std::vector<std::vector<int>> subsets;
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        // Requiring bit 0 keeps half of the 2^n masks, so n = 4 leaves 8 subsets.
        if (!(mask & 1u))
            continue;
        // Because k runs upwards, the members are already sorted, and the lexicographic comparison
        // below relies on that.
        std::vector<int> members;
        for (int k = 0; k < n; ++k)
            if (mask >> k & 1u)
                members.push_back(k);
        subsets.push_back(members);
    }
    // Size decides first, then the vectors' own lexicographic order: {0, 3} comes before {0, 1,
    // 2}, which comes before {0, 1, 3}. No two subsets are equal, so an unstable sort still has
    // only one possible result.
    std::sort(subsets.begin(), subsets.end(), [](const auto& a, const auto& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::vector<std::uint32_t> masks;
    for (const auto& members : subsets) {
        std::uint32_t mask = 0;
        for (int k : members)
            mask |= 1u << k;
        masks.push_back(mask);
    }
    return masks;
}

// Position 0 is the leftmost letter and a set bit reads as the lower bound: mask 5 with n = 4
// gives LULU.
std::string Letters(std::uint32_t lowerMask, int n)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += (lowerMask >> k & 1u) ? 'L' : 'U';
    return s;
}

TEST(CornerEnumeration, FourPositionsInTheDesignedOrder)
{
    std::string listed;
    for (std::uint32_t mask : CornerAssignments(4)) {
        if (!listed.empty())
            listed += ' ';
        listed += Letters(mask, 4);
    }
    // The first eight hold position 0 at its lower bound, with the number of L growing from one to
    // four. The last eight are the same list with every letter flipped: LUUU becomes ULLL, and
    // LLLL becomes UUUU.
    EXPECT_EQ(listed, "LUUU LLUU LULU LUUL LLLU LLUL LULL LLLL ULLL UULL ULUL ULLU UUUL UULU ULUU UUUU");
}

TEST(CornerEnumeration, EveryAssignmentOnceInBothPassesUpToThirteenPositions)
{
    for (int n = 2; n <= MaxGroupAttributes; ++n) {
        SCOPED_TRACE(n);
        const auto listed = CornerAssignments(n);
        const auto subsets = SubsetsContainingZero(n);
        ASSERT_EQ(listed.size(), std::size_t{1} << n);
        // Keeps the complement within n bits, since ~ also sets the bits above position n - 1. For
        // n = 4 the subset 0001 pairs with 1110.
        const std::uint32_t all = (1u << n) - 1;
        for (std::size_t s = 0; s < subsets.size(); ++s) {
            EXPECT_EQ(listed[s], subsets[s]);
            EXPECT_EQ(listed[subsets.size() + s], all & ~subsets[s]);
        }
        // Sorting a copy brings equal masks together for adjacent_find and leaves the listed order
        // as it was. With 2^n entries and no repeat, each assignment occurs exactly once.
        auto sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

TEST(CornerEnumeration, FactorialsAndBinomialsIn32Bits)
{
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(12), 479001600);
    // 13! is 6227020800, above the 32-bit signed maximum of 2147483647, so the result is empty
    // instead of a wrapped number.
    EXPECT_EQ(Factorial(13), std::nullopt);
    EXPECT_EQ(Binomial(12, 0), 1);
    EXPECT_EQ(Binomial(12, 12), 1);
    EXPECT_EQ(Binomial(12, 6), 924);
    EXPECT_EQ(Binomial(7, 3), 35);
}

// The middle member is the point value, here halfway between the bounds. Cases that need another
// point value spell out the three members themselves.
ValuePrefRegion Interval(float lower, float upper)
{
    return {lower, (lower + upper) / 2, upper};
}

using Corners = std::vector<std::vector<double>>;

// The table is read as (position, corner) but the expected list as [corner][position]. raw()
// counts ten-thousandths, so both sides are compared as whole numbers and no binary tail can
// decide the result.
void ExpectCorners(const VertexTable& table, const Corners& expected)
{
    // A wrong count has to stop here, or the loops below would index past the end of the expected
    // corners.
    ASSERT_EQ(table.count(), static_cast<int>(expected.size()));
    for (int p = 0; p < table.count(); ++p)
        for (int k = 0; k < table.attributes(); ++k)
            EXPECT_EQ(table(k, p).raw(), std::llround(expected[p][k] * 10000)) << "corner " << p << " position " << k;
}

TEST(CornerTables, WorkedGroupsNormalisedInFourDecimals)
{
    struct Case {
        const char* name;
        std::vector<ValuePrefRegion> group;
        Corners corners;
    };
    // Each corner takes one bound per attribute and divides by their sum. In the first case LUU
    // gives 1, 2, 3 over 6, and LLU gives 1, 0.5, 3 over 4.5. An attribute with equal bounds
    // yields repeated corners, which are listed once, at their first place: four here instead of
    // eight.
    const Case cases[] = {
        {"reference first",
         {Interval(1, 1), Interval(0.5f, 2), Interval(1, 3)},
         {{.1667, .3333, .5}, {.2222, .1111, .6667}, {.25, .5, .25}, {.4, .2, .4}}},
        {"lower bound 0", {Interval(1, 1), Interval(0, 2)}, {{.3333, .6667}, {1, 0}}},
        // The last two corners come from the second pass (the first attribute at its upper bound).
        {"reference second",
         {Interval(0.5f, 2), Interval(1, 1), Interval(0.25f, 0.5f)},
         {{.25, .5, .25}, {.2857, .5714, .1429}, {.6154, .3077, .0769}, {.5714, .2857, .1429}}},
        {"fixed attribute",
         {Interval(0.5f, 1.5f), Interval(0.8f, 0.8f), Interval(1, 1), Interval(0.2f, 0.4f)},
         {{.1852, .2963, .3704, .1481}, {.2, .32, .4, .08}, {.4286, .2286, .2857, .0571}, {.4054, .2162, .2703, .1081}}},
        {"all fixed", {Interval(1, 1), Interval(2, 2), Interval(0.5f, 0.5f)}, {{.2857, .5714, .1429}}},
        {"one attribute keeps its point value", {{0.5f, 0.7f, 0.9f}}, {{0.7}}},
        {"bounds equal in four decimals", {Interval(1, 1), Interval(0.50001f, 0.50004f)}, {{.6667, .3333}}},
        {"halves to even", {Interval(1, 1), Interval(31, 31)}, {{.0312, .9688}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = GroupCorners(c.group);
        ASSERT_TRUE(table);
        ExpectCorners(*table, c.corners);
    }
}

TEST(CornerTables, ThirteenAttributesAndNoMore)
{
    // The first attribute is fixed, so the second pass only repeats the first, and 2^12 = 4096
    // distinct corners remain.
    std::vector<ValuePrefRegion> group{Interval(1, 1)};
    group.insert(group.end(), 12, Interval(0.4f, 1.6f));
    auto table = GroupCorners(group);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->count(), 4096);
    const auto expectCorner = [&](int p, std::vector<double> weights) {
        SCOPED_TRACE(p);
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ((*table)(k, p).raw(), std::llround(weights[k] * 10000)) << "position " << k;
    };
    // Corner 0 has the twelve others at 1.6, a sum of 20.2: 1.6 / 20.2 = .0792 and 1 / 20.2 =
    // .0495.
    std::vector<double> first(13, .0792);
    first[0] = .0495;
    expectCorner(0, first);
    // Only position 1 drops to 0.4, so the sum is 19: .0842, .0526 and 0.4 / 19 = .0211.
    std::vector<double> second(13, .0842);
    second[0] = .0526;
    second[1] = .0211;
    expectCorner(1, second);
    // The last corner has the twelve at 0.4, a sum of 5.8.
    std::vector<double> last(13, .069);
    last[0] = .1724;
    expectCorner(4095, last);

    const std::vector<ValuePrefRegion> open(13, Interval(0.4f, 1.6f));
    table = GroupCorners(open);
    ASSERT_TRUE(table);
    // Every lower bound together and every upper bound together both normalise to 1/13 each, yet
    // both corners are counted. Corners are therefore told apart by their bounds and not by their
    // shares.
    ASSERT_EQ(table->count(), 8192);
    expectCorner(8191, std::vector<double>(13, .0769));

    const std::vector<ValuePrefRegion> fourteen(14, Interval(0.4f, 1.6f));
    EXPECT_EQ(CheckGroup(fourteen), GroupProblem::TooManyAttributes);
    EXPECT_FALSE(GroupCorners(fourteen));
}

TEST(CornerTables, GroupsWhoseCornersCannotBeBuilt)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<ValuePrefRegion> group;
        GroupProblem problem;
    };
    // A lower bound of 0 and an upper bound of exactly 1000000 are still usable. If every lower
    // bound is 0, the corner LL adds up to 0 and leaves nothing to divide by. A group of one
    // attribute is judged by its point value alone.
    const Case cases[] = {
        {"no attribute", {}, GroupProblem::NoAttributes},
        {"usable", {Interval(1, 1), Interval(0, 1000000)}, GroupProblem::None},
        {"negative bound", {Interval(1, 1), Interval(-0.5f, 2)}, GroupProblem::UnusableBounds},
        {"bound not a number", {Interval(1, 1), {0.5f, 1, nan}}, GroupProblem::UnusableBounds},
        {"infinite bound", {Interval(1, 1), {0.5f, 1, inf}}, GroupProblem::UnusableBounds},
        {"bound above a million", {Interval(1, 1), Interval(0.5f, 1000001)}, GroupProblem::UnusableBounds},
        {"every lower bound 0", {Interval(0, 1), Interval(0, 2)}, GroupProblem::UnusableBounds},
        {"all bounds 0", {{0, 0, 0}, {0, 0, 0}}, GroupProblem::UnusableBounds},
        {"one attribute with point value 0", {{0.5f, 0, 1}}, GroupProblem::UnusableBounds},
        {"one attribute uses only its point value", {{-1, 0.7f, nan}}, GroupProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckGroup(c.group), c.problem);
        // The check and the construction must agree: a table exists exactly when no problem is
        // reported.
        EXPECT_EQ(GroupCorners(c.group).has_value(), c.problem == GroupProblem::None);
    }
}

TEST(CornerTables, RawRatiosPaddedToAPowerOfTwoOnRequest)
{
    // Two different bounds that meet in four decimals leave one distinct corner of the two expected.
    const std::vector<ValuePrefRegion> group{Interval(1, 1), Interval(0.50001f, 0.50004f), Interval(0.3f, 0.3f)};
    // Without normalising, the fixed attribute stays at 1 instead of becoming 1 / 1.8. One
    // attribute has differing bounds, so padding fills up to 2^1 corners by repeating the one
    // there is.
    const auto table = GroupCorners(group, CornerOptions{.normalise = false, .padToPowerOfTwo = true});
    ASSERT_TRUE(table);
    ExpectCorners(*table, {{1, .5, .3}, {1, .5, .3}});
    ExpectCorners(*GroupCorners(group, CornerOptions{.normalise = false}), {{1, .5, .3}});
}

} // namespace
} // namespace dea
