/*
 * Finds the smallest block of rows and columns that starts at a given corner and takes in every
 * text below and right of it.
 */
#include "ReportTables.h"

#include <platform/core/Strings.h>
#include <platform/grid/FlexGrid.h>

namespace tables {

GridCells UsedCells(const platform::FlexGrid& grid, int top, int left)
{
    if (top < 0 || left < 0 || top >= grid.rows() || left >= grid.cols())
        return {};
    // Blank rows in between stay: from (6, 1), a last text at (9, 2) gives rows 6 to 9 and columns
    // 1 to 2.
    int bottom = top;
    int right = left;
    for (int r = top; r < grid.rows(); ++r)
        for (int c = left; c < grid.cols(); ++c)
            if (!platform::Trim(grid.textMatrix(r, c)).isEmpty()) {
                bottom = std::max(bottom, r);
                right = std::max(right, c);
            }
    GridCells cells;
    for (int r = top; r <= bottom; ++r)
        cells.rows.push_back(r);
    for (int c = left; c <= right; ++c)
        cells.cols.push_back(c);
    return cells;
}

} // namespace tables
