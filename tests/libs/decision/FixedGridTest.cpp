// A grid whose elements are made at the first access that may change them must read, compare, copy and
// store as one made whole at once.
#include <decision/DecisionRecords.h>

#include <gtest/gtest.h>

#include <utility>

namespace common {
namespace {

using Grid = FixedGrid<platform::Variant, 3, 2>;

TEST(FixedGrid, AGridNeverWrittenReadsComparesAndCopiesAsOneFilledWithDefaults)
{
    const Grid untouched;
    Grid written;
    written(2, 1) = platform::Variant();
    for (int j = 0; j < Grid::cols; ++j)
        for (int i = 0; i < Grid::rows; ++i)
            EXPECT_EQ(untouched(i, j), platform::Variant()) << i << "," << j;
    EXPECT_EQ(untouched.elements().size(), 6u);
    EXPECT_EQ(untouched, written);
    EXPECT_EQ(written, untouched);

    written(1, 0) = platform::Variant(7);
    EXPECT_NE(untouched, written);
    EXPECT_NE(written, untouched);
    // Storage order, first index fastest.
    EXPECT_EQ(written.elements()[1], platform::Variant(7));

    Grid copy = untouched;
    copy(0, 1) = platform::Variant(3);
    EXPECT_EQ(copy.elements()[3], platform::Variant(3));
    EXPECT_EQ(untouched(0, 1), platform::Variant()) << "a copy's write reached the grid it was copied from";
}

TEST(FixedGrid, ElementsWrittenThroughTheSpanAreTheElementsRead)
{
    FixedGrid<double, 2, 3> grid;
    const std::span<double> all = grid.elements();
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k] = static_cast<double>(k) + 0.5;
    EXPECT_EQ(grid(1, 2), 5.5);
    EXPECT_EQ(std::as_const(grid)(0, 1), 2.5);
}

} // namespace
} // namespace common
