/*
 * Finds the merged ranges of a grid by marking joins first and collecting runs afterwards. One
 * pass marks the cells that join their left neighbour, a second marks the cells that join the one
 * above, and the second consults the first's marks so that no cell ends up in both kinds of range.
 * The unbroken runs of marks then become spans. The order matters: the row marks must be complete
 * before a column is looked at.
 */
#include "FlexGridMerge.h"

namespace platform {

namespace {

// An index beyond the vector reads as false, so a layout may give fewer flags than it has rows or
// columns.
bool flag(const std::vector<bool>& flags, int index)
{
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[index];
}

class Merger {
public:
    explicit Merger(const MergeLayout& layout)
        : l_(layout), rowRun_(cellCount(), false), colRun_(cellCount(), false)
    {
    }

    std::vector<CellSpan> spans()
    {
        // Rows first, top to bottom, so a restricted row can look at the one above it.
        for (int r = 0; r < l_.rows; ++r)
            if (flag(l_.mergeRow, r))
                for (int c = 1; c < l_.cols; ++c)
                    rowRun_[at(r, c)] = joinsLeft(r, c);
        // Left to right, because a restricted column reads the finished marks of the column to its
        // left.
        for (int c = 0; c < l_.cols; ++c)
            if (flag(l_.mergeCol, c))
                for (int r = 1; r < l_.rows; ++r)
                    colRun_[at(r, c)] = joinsAbove(r, c);

        std::vector<CellSpan> result;
        for (int r = 0; r < l_.rows; ++r)
            for (int c = 0; c < l_.cols; ++c) {
                // A run begins at an unmarked cell whose right neighbour is marked. Marks 0 1 1 0
                // start at column 0, end at 2 and give a colSpan of 3.
                if (!rowRun_[at(r, c)] && c + 1 < l_.cols && rowRun_[at(r, c + 1)]) {
                    int end = c + 1;
                    while (end + 1 < l_.cols && rowRun_[at(r, end + 1)])
                        ++end;
                    result.push_back({r, c, 1, end - c + 1});
                }
            }
        for (int c = 0; c < l_.cols; ++c)
            for (int r = 0; r < l_.rows; ++r) {
                if (!colRun_[at(r, c)] && r + 1 < l_.rows && colRun_[at(r + 1, c)]) {
                    int end = r + 1;
                    while (end + 1 < l_.rows && colRun_[at(end + 1, c)])
                        ++end;
                    result.push_back({r, c, end - r + 1, 1});
                }
            }
        return result;
    }

private:
    int cellCount() const { return l_.rows * l_.cols; }
    int at(int r, int c) const { return r * l_.cols + c; }
    bool inRowSpan(int r, int c) const
    {
        return rowRun_[at(r, c)] || (c + 1 < l_.cols && rowRun_[at(r, c + 1)]);
    }
    bool sameText(int r1, int c1, int r2, int c2) const
    {
        const QString a = l_.text(r1, c1);
        return !a.isEmpty() && a == l_.text(r2, c2);
    }
    bool restrictRows() const { return l_.mergeCells == 2 || l_.mergeCells == 4; }
    bool restrictCols() const { return l_.mergeCells == 3 || l_.mergeCells == 4; }

    bool joinsLeft(int r, int c) const
    {
        // Column fixedCols is the first scrolling one, so it never joins the last fixed column.
        if (l_.mergeCells == 0 || (c == l_.fixedCols && c > 0) || !sameText(r, c - 1, r, c))
            return false;
        // Restricted: the merging row above must merge the same two columns.
        if (restrictRows() && r > 0 && r != l_.fixedRows && flag(l_.mergeRow, r - 1))
            return rowRun_[at(r - 1, c)];
        return true;
    }

    bool joinsAbove(int r, int c) const
    {
        if (l_.mergeCells == 0 || (r == l_.fixedRows && r > 0) || !sameText(r - 1, c, r, c))
            return false;
        // Both cells are tested, since the upper one could belong to a row range while the lower
        // does not.
        if (inRowSpan(r, c) || inRowSpan(r - 1, c))
            return false; // a cell belongs to one merged range only
        if (restrictCols() && c > 0 && c != l_.fixedCols && flag(l_.mergeCol, c - 1))
            return colRun_[at(r, c - 1)];
        return true;
    }

    // Held by reference: the layout must outlive the Merger.
    const MergeLayout& l_;
    std::vector<bool> rowRun_; // the cell merges with its left neighbour
    std::vector<bool> colRun_; // the cell merges with the cell above
};

} // namespace

std::vector<CellSpan> mergedSpans(const MergeLayout& layout)
{
    // Calling an empty std::function would throw, so a layout without text has no ranges.
    if (layout.rows <= 0 || layout.cols <= 0 || layout.mergeCells == 0 || !layout.text)
        return {};
    return Merger(layout).spans();
}

} // namespace platform
