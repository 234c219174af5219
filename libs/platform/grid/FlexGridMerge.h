// Which cells of a grid merge, as the classic grid decided it: neighbouring cells of equal, non-empty
// text merge along a row whose MergeRow is set and down a column whose MergeCol is set, never across the
// border between fixed and scrolling cells. MergeCells: 0 never, 1 free, 2 restrict rows (a row's cells
// merge only where the merging row above merges too), 3 restrict columns (a column's cells merge only
// where the merging column to the left merges too), 4 both. A cell merged along its row is not merged
// down its column as well, so every merged range is a rectangle.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace platform {

struct MergeLayout {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    int mergeCells = 0;
    std::vector<bool> mergeRow; // by row; missing entries are false
    std::vector<bool> mergeCol; // by column
    std::function<QString(int row, int col)> text;
};

struct CellSpan {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// The merged ranges (each of two or more cells), rows before columns, in reading order.
std::vector<CellSpan> mergedSpans(const MergeLayout& layout);

} // namespace platform
