// Aggregated values (each product rounded to four decimals before the exact sum) and the weights a
// solution implies.
#include <analysis/dea/Aggregation.h>
#include <analysis/dea/ImpliedWeights.h>

#include <gtest/gtest.h>

namespace dea {
namespace {

Currency C(double value)
{
    return Currency::fromDouble(value);
}

TEST(Aggregation, ProductsRoundedOneByOne)
{
    const VertexTable table(3, {{C(.25), C(.5), C(.25)}, {C(.3333), C(.3333), C(.3334)}, {C(.0001), C(.0001), C(0)}});
    const std::vector<double> values{0.2, 0.6, 1};
    EXPECT_EQ(AggregatedValue(table, 0, values), C(0.6));
    // 0.3333 * 0.2 = 0.06666 and 0.3333 * 0.6 = 0.19998 add as 0.0667 + 0.2 (+ 0.3334).
    EXPECT_EQ(AggregatedValue(table, 1, values), C(0.6001));
    // Two products of 0.00005 each round to 0 (half to even) before they are added.
    EXPECT_EQ(AggregatedValue(table, 2, std::vector<double>{0.5, 0.5, 0}), C(0));

    const auto rows = AggregateGroup(VertexTable(1, {{C(.7)}}), {{100}, {0.33333}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<Currency>{C(70)});
    EXPECT_EQ(rows[1], std::vector<Currency>{C(0.2333)});
}

TEST(ImpliedWeights, CornersCombinedByTheirMultipliers)
{
    const VertexTable table(2, {{C(.3333), C(.6667)}, {C(.6667), C(.3333)}});
    // Columns 0 and 1 belong to another group; this group's multipliers start at column 2.
    const std::vector<double> X{9, 9, 0.5, 1.5};
    auto weights = ImpliedWeights(table, X, 2);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_DOUBLE_EQ(weights[0], 0.3333 * 0.5 + 0.6667 * 1.5);
    EXPECT_DOUBLE_EQ(weights[1], 0.6667 * 0.5 + 0.3333 * 1.5);
    ASSERT_TRUE(NormaliseShares(weights));
    EXPECT_DOUBLE_EQ(weights[0] + weights[1], 1.0);
    EXPECT_DOUBLE_EQ(weights[0], (0.3333 * 0.5 + 0.6667 * 1.5) / 2);

    std::vector<double> zero{0, 0};
    EXPECT_FALSE(NormaliseShares(zero));
    EXPECT_EQ(zero, (std::vector<double>{0, 0}));
}

} // namespace
} // namespace dea
