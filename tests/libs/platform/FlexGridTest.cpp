// The grid model: the cell cursor and a selection that may run either way from its anchor, Clip in both
// directions, merged cells, twips geometry with frozen fixed rows, and keys that reach the form first.
#include <platform/grid/FlexGrid.h>
#include <platform/grid/FlexGridMerge.h>
#include <platform/core/KeyCodes.h>

#include <QApplication>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

using namespace platform;

namespace {

void fill(FlexGrid& grid, int rows, int cols)
{
    grid.setRows(rows);
    grid.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QString("%1%2").arg(QChar('A' + c)).arg(r));
}

} // namespace

TEST(FlexGridSelection, AnchorMayLieBelowAndRightOfTheCornerAndClipReadsTopDown)
{
    FlexGrid grid;
    fill(grid, 6, 5);
    QSignalSpy rowCol(&grid, &FlexGrid::RowColChange);
    QSignalSpy sel(&grid, &FlexGrid::SelChange);
    grid.setCol(3);
    grid.setRow(4);
    grid.setColSel(1);
    grid.setRowSel(2);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.rowSel(), 2) << "the corner stays above the anchor";
    EXPECT_EQ(grid.colSel(), 1);
    EXPECT_EQ(rowCol.count(), 2);
    EXPECT_EQ(sel.count(), 4);
    EXPECT_EQ(grid.clip(), "B2\tC2\tD2\rB3\tC3\tD3\rB4\tC4\tD4");
    EXPECT_EQ(grid.text(), "D4") << "Text is the anchor cell's";

    grid.setRow(4);
    EXPECT_EQ(rowCol.count(), 2) << "setting Row to where it is moves nothing";
    EXPECT_EQ(grid.rowSel(), 4) << "but collapses the selection";
    EXPECT_EQ(grid.colSel(), 3);
    grid.setColSel(1);
    grid.setRow(1);
    EXPECT_EQ(grid.rowSel(), 1) << "moving the cursor collapses the selection";
    EXPECT_EQ(grid.colSel(), 3);
    EXPECT_EQ(grid.clip(), "D1");
}

TEST(FlexGridSelection, CursorOutsideTheGridIsClampedAndShrinkingKeepsItInside)
{
    FlexGrid grid;
    fill(grid, 5, 4);
    grid.setRow(9);
    grid.setCol(-3);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 0);
    grid.setRows(3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.textMatrix(2, 1), "B2") << "the remaining cells keep their texts";
    EXPECT_EQ(grid.textMatrix(3, 1), "") << "cells beyond the grid have no text";
    grid.setRows(5);
    EXPECT_EQ(grid.textMatrix(3, 1), "") << "rows added again come back empty";
}

TEST(FlexGridSelection, FixedRowsAndColumnsComeBackWhenAnEmptiedGridGrowsAgain)
{
    // A table is emptied to one row and column before it is sized anew: its headings stay headings.
    FlexGrid grid;
    fill(grid, 5, 4);
    grid.setFixedRows(2);
    grid.setCols(1);
    grid.setRows(1);
    EXPECT_EQ(grid.fixedRows(), 0) << "a grid keeps one row that is not fixed";
    EXPECT_EQ(grid.fixedCols(), 0);
    grid.setCols(6);
    grid.setRows(8);
    EXPECT_EQ(grid.fixedRows(), 2);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 2) << "the cursor leaves the headings";

    // Fixed counts set while the grid is small wait for it to grow.
    grid.setRows(2);
    grid.setFixedRows(3);
    EXPECT_EQ(grid.fixedRows(), 1);
    grid.setRows(4);
    EXPECT_EQ(grid.fixedRows(), 3);
}

TEST(FlexGridClip, WritingFillsTheSelectionFromItsTopLeftCellOnly)
{
    struct Case {
        const char* name;
        QString text;
        std::map<std::pair<int, int>, QString> expected; // cells that differ from the fill
    };
    const Case cases[] = {
        {"exact block", "a\tb\rc\td", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, "d"}}},
        {"too wide and too long: the rest is dropped", "a\tb\tx\rc\td\tx\ry\ty",
         {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, "d"}}},
        {"short text leaves the other cells alone", "a", {{{1, 1}, "a"}}},
        {"every row ended by a carriage return", "a\tb\rc\td\r",
         {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, "d"}}},
        {"line feeds end rows too", "a\tb\r\nc\n", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}}},
        {"empty items clear their cells", "\tb", {{{1, 1}, ""}, {{1, 2}, "b"}}},
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        fill(grid, 4, 4);
        // Selected from the bottom-right anchor up to the top-left corner.
        grid.setRow(2);
        grid.setCol(2);
        grid.setRowSel(1);
        grid.setColSel(1);
        grid.setClip(c.text);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) {
                const auto it = c.expected.find({r, col});
                const QString want = it != c.expected.end() ? it->second : QString("%1%2").arg(QChar('A' + col)).arg(r);
                EXPECT_EQ(grid.textMatrix(r, col), want) << c.name << " at " << r << "," << col;
            }
    }
}

TEST(FlexGridClip, CopyOfTwoByTwoBlockKeepsBlanksAndEmptyCells)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.setTextMatrix(1, 1, "1");
    grid.setTextMatrix(1, 2, " 2");
    grid.setTextMatrix(2, 2, "4");
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(2);
    EXPECT_EQ(grid.clip(), "1\t 2\r\t4");
}

TEST(FlexGridMerge, EqualNeighboursMergeAsTheModesAllow)
{
    // Texts by row; '.' stands for an empty cell.
    struct Case {
        const char* name;
        int mergeCells;
        std::vector<int> rows, cols; // MergeRow and MergeCol set for these
        std::vector<CellSpan> expected;
    };
    const std::vector<QStringList> texts = {
        {" ", "Orig", "Orig", "Orig", "Pri."},
        {" ", "VES.", "u0", "RTS.", "Pri."},
        {"x", "1", "1", ".", "."},
        {"x", "1", "1", "2", "2"},
    };
    const Case cases[] = {
        {"never", 0, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {}},
        {"a merging row", 2, {0}, {}, {{0, 1, 1, 3}}},
        {"empty cells never merge", 1, {2}, {}, {{2, 1, 1, 2}}},
        {"restrict rows: row 3 merges only under row 2's range", 2, {2, 3}, {}, {{2, 1, 1, 2}, {3, 1, 1, 2}}},
        {"free: row 3 merges whatever is above", 1, {2, 3}, {}, {{2, 1, 1, 2}, {3, 1, 1, 2}, {3, 3, 1, 2}}},
        {"heading row and the corner and Pri. column", 3, {0}, {0, 4}, {{0, 1, 1, 3}, {0, 0, 2, 1}, {2, 0, 2, 1}, {0, 4, 2, 1}}},
        {"a cell in a row range stays out of column ranges", 1, {2, 3}, {1, 2}, {{2, 1, 1, 2}, {3, 1, 1, 2}, {3, 3, 1, 2}}},
        {"restrict columns: column 1 merges only beside column 0's range", 3, {}, {0, 1}, {{0, 0, 2, 1}, {2, 0, 2, 1}, {2, 1, 2, 1}}},
    };
    for (const Case& c : cases) {
        MergeLayout layout;
        layout.rows = 4;
        layout.cols = 5;
        layout.fixedRows = 0;
        layout.fixedCols = 0;
        layout.mergeCells = c.mergeCells;
        layout.mergeRow.assign(4, false);
        layout.mergeCol.assign(5, false);
        for (int r : c.rows)
            layout.mergeRow[r] = true;
        for (int col : c.cols)
            layout.mergeCol[col] = true;
        layout.text = [&](int r, int col) { return texts[r][col] == "." ? QString() : texts[r][col]; };
        EXPECT_EQ(mergedSpans(layout), c.expected) << c.name;
    }
}

TEST(FlexGridMerge, RangesNeverCrossIntoTheFixedCells)
{
    MergeLayout layout;
    layout.rows = 3;
    layout.cols = 3;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.mergeCells = 1;
    layout.mergeRow = {true, true, true};
    layout.mergeCol = {true, true, true};
    layout.text = [](int, int) { return QString("same"); };
    const std::vector<CellSpan> expected = {{0, 1, 1, 2}, {1, 1, 1, 2}, {2, 1, 1, 2}, {1, 0, 2, 1}};
    EXPECT_EQ(mergedSpans(layout), expected);
}

TEST(FlexGridMerge, TheWidgetShowsMergedRanges)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(4);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setMergeCells(FlexGrid::MergeRestrictRows);
    grid.setMergeRow(1, true);
    for (int c = 0; c < 3; ++c)
        grid.setTextMatrix(1, c, "WEIGHTS");
    EXPECT_EQ(grid.mergedRange(1, 2), QRect(0, 1, 3, 1));
    EXPECT_EQ(grid.columnSpan(1, 0), 3);
    grid.setTextMatrix(1, 1, "IDs");
    EXPECT_EQ(grid.mergedRange(1, 2), QRect(2, 1, 1, 1)) << "changed text splits the range";
    EXPECT_EQ(grid.columnSpan(1, 0), 1);
}

// Paints through the grid's own delegate and notes, at every cell painted, the spans of column 0.
class SpanWatchingDelegate : public QStyledItemDelegate {
public:
    SpanWatchingDelegate(FlexGrid& grid, QAbstractItemDelegate& own) : QStyledItemDelegate(&grid), grid_(grid), own_(own) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        std::vector<int> spans;
        for (int r = 0; r < grid_.rows(); ++r)
            spans.push_back(grid_.columnSpan(r, 0));
        seen.push_back(std::move(spans));
        own_.paint(painter, option, index);
    }
    mutable std::vector<std::vector<int>> seen;

private:
    FlexGrid& grid_;
    QAbstractItemDelegate& own_;
};

// A long computation writes cells and repaints at once, no event processed between (the DEA evaluation's
// progress chart): the ranges the new text calls for are still pending when the grid paints. The view
// walks its spans while it paints; spans changed then are freed under its feet (a hang, a crash or a
// wrong paint, by what reuses the memory). Every cell of the paint must see the same spans, the new ones.
TEST(FlexGridMerge, SpansStayWholeWhileAGridWithPendingRangesPaints)
{
    FlexGrid grid;
    grid.setRows(6);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setMergeCells(FlexGrid::MergeFree);
    for (int r = 0; r < 6; ++r) {
        grid.setMergeRow(r, true);
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("Same"));
        grid.setTextMatrix(r, 3, QString::number(r));
    }
    QAbstractItemDelegate* own = grid.itemDelegate();
    auto* watching = new SpanWatchingDelegate(grid, *own);
    grid.setItemDelegate(watching);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
    for (int r = 0; r < 6; ++r)
        ASSERT_EQ(grid.columnSpan(r, 0), 3) << "row " << r << " merged before the run";

    watching->seen.clear();
    grid.setTextMatrix(3, 1, QStringLiteral("Other"));
    grid.repaint();

    // Row 3 now reads Same, Other, Same, 3: lone cells; every other row keeps its range.
    const std::vector<int> expected{3, 3, 3, 1, 3, 3};
    ASSERT_FALSE(watching->seen.empty()) << "the grid painted";
    for (std::size_t k = 0; k < watching->seen.size(); ++k)
        ASSERT_EQ(watching->seen[k], expected) << "cell " << k << " of the paint saw other spans";
    EXPECT_EQ(grid.mergedRange(3, 1), QRect(1, 3, 1, 1));
    EXPECT_EQ(grid.mergedRange(4, 2), QRect(0, 4, 3, 1));
}

TEST(FlexGridGeometry, TwipsRelativeToTheGridWithFixedRowsFrozen)
{
    FlexGrid grid;
    grid.resize(300, 120);
    grid.setRows(20);
    grid.setCols(4);
    grid.setColWidth(0, 600);
    grid.setColWidth(1, 900);
    grid.setColWidth(2, 400); // 26.67 pixels: 27, read back as 405
    grid.setRowHeight(-1, 300);
    grid.setRowHeight(0, 450);
    EXPECT_DOUBLE_EQ(grid.colWidth(2), 405);
    EXPECT_DOUBLE_EQ(grid.rowHeight(7), 300);

    grid.setRow(3);
    grid.setCol(2);
    // One pixel of border (15 twips), then the columns and rows before the cell.
    EXPECT_DOUBLE_EQ(grid.cellLeft(), 15 + 600 + 900);
    EXPECT_DOUBLE_EQ(grid.cellTop(), 15 + 450 + 300 + 300);
    EXPECT_DOUBLE_EQ(grid.cellWidth(), 405);
    EXPECT_DOUBLE_EQ(grid.cellHeight(), 300);

    QSignalSpy scrolls(&grid, &FlexGrid::Scroll);
    grid.setTopRow(3);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(grid.topRow(), 3);
    EXPECT_DOUBLE_EQ(grid.cellTop(), 15 + 450) << "row 3 now follows the fixed row";
    grid.setRow(1);
    EXPECT_LT(grid.cellTop(), 15 + 450) << "a row scrolled away lies above the fixed rows";
    EXPECT_EQ(grid.rowViewportPosition(0), 0) << "the fixed row stays in place";
    grid.setTopRow(99);
    EXPECT_LT(grid.topRow(), 19) << "TopRow stops where the last row reaches the bottom";
}

TEST(FlexGridGeometry, WithoutFixedLinesRowAndColumnZeroAreShownFirst)
{
    // A grid made with its default heading row and column, then told it has none: row 0 and column 0 are
    // ordinary cells in view, not scrolled away behind the former headings.
    FlexGrid grid;
    grid.resize(300, 120);
    fill(grid, 20, 5);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    EXPECT_EQ(grid.topRow(), 0);
    EXPECT_EQ(grid.leftCol(), 0);
    EXPECT_FALSE(grid.isRowHidden(0));
    EXPECT_FALSE(grid.isColumnHidden(0));

    // A scrolled grid keeps its place when its headings go, and an unscrolled one starts right after
    // headings that come.
    grid.setFixedRows(1);
    EXPECT_EQ(grid.topRow(), 1);
    grid.setTopRow(3);
    ASSERT_EQ(grid.topRow(), 3);
    grid.setFixedRows(0);
    EXPECT_EQ(grid.topRow(), 3);
    EXPECT_TRUE(grid.isRowHidden(0));
}

TEST(FlexGridInput, KeysReachTheHandlersFirstAndTheGridEditsNothing)
{
    FlexGrid grid;
    fill(grid, 5, 5);
    grid.resize(400, 200);
    grid.show();
    grid.setFocus();
    bool swallowDown = true;
    std::vector<int> typed;
    QObject::connect(&grid.events(), &ControlEvents::KeyDown, [&](int& keyCode, int) {
        if (keyCode == vbKey::Down && swallowDown)
            keyCode = 0;
    });
    QObject::connect(&grid.events(), &ControlEvents::KeyPress, [&](int& keyAscii) { typed.push_back(keyAscii); });

    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), 1) << "KeyDown swallowed the arrow";
    swallowDown = false;
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), 2);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.colSel(), 3);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.row(), 1);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.row(), 1) << "the cursor stays out of the fixed row";

    QTest::keyClicks(&grid, "x");
    EXPECT_EQ(typed, std::vector<int>{'x'});
    EXPECT_EQ(grid.text(), "B1") << "typing edits no cell";
}

TEST(FlexGridInput, MouseSetsTheCursorDragExtendsAndHeadingsSelectLines)
{
    FlexGrid grid;
    fill(grid, 6, 4);
    grid.resize(400, 200);
    grid.show();
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    std::vector<int> downs;
    QObject::connect(&grid.events(), &ControlEvents::MouseDown,
                     [&](int button, int, double, double) { downs.push_back(button); });
    auto centre = [&](int r, int c) { return grid.visualRect(grid.model()->index(r, c)).center(); };

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs, std::vector<int>{1});

    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centre(2, 1));
    QTest::mouseMove(grid.viewport(), centre(4, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(4, 3));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.rowSel(), 4);
    EXPECT_EQ(grid.colSel(), 3);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(0, 2));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.rowSel(), 5) << "the heading selects its whole column";
    EXPECT_EQ(grid.colSel(), 2);
}

TEST(FlexGridInput, MouseRowAndColNameThePressedCellWhereRowAndColMoveAway)
{
    FlexGrid grid;
    fill(grid, 4, 4);
    grid.resize(400, 200);
    grid.show();
    EXPECT_EQ(grid.mouseRow(), -1);
    EXPECT_EQ(grid.mouseCol(), -1);
    auto centre = [&](int r, int c) { return grid.visualRect(grid.model()->index(r, c)).center(); };
    std::vector<std::pair<int, int>> atClick;
    QObject::connect(&grid, &FlexGrid::Click, [&] { atClick.emplace_back(grid.mouseRow(), grid.mouseCol()); });
    struct Case {
        int r, c;       // pressed
        int row, col;   // the cursor afterwards
    };
    const Case cases[] = {{0, 2, 1, 2}, {2, 0, 2, 1}, {0, 0, 2, 1}, {3, 3, 3, 3}, {2, 2, 2, 2}};
    for (const Case& k : cases) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(k.r, k.c));
        EXPECT_EQ(grid.mouseRow(), k.r) << k.r << "," << k.c;
        EXPECT_EQ(grid.mouseCol(), k.c) << k.r << "," << k.c;
        EXPECT_EQ(grid.row(), k.row) << k.r << "," << k.c;
        EXPECT_EQ(grid.col(), k.col) << k.r << "," << k.c;
    }
    ASSERT_EQ(atClick.size(), 5u);
    EXPECT_EQ(atClick[0], std::make_pair(0, 2)) << "Click reads the pressed cell";
    EXPECT_EQ(atClick[1], std::make_pair(2, 0));
    // Below the last row: no cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.viewport()->height() - 2));
    EXPECT_EQ(grid.mouseRow(), -1);
    EXPECT_EQ(grid.mouseCol(), -1);
}

TEST(FlexGridFormats, AlignmentCodesAndCellFormatsFollowTheCursor)
{
    FlexGrid grid;
    fill(grid, 3, 3);
    grid.setColAlignment(1, FlexGrid::AlignRightCenter);
    grid.setFixedAlignment(1, FlexGrid::AlignCenterCenter);
    grid.setRow(1);
    grid.setCol(1);
    EXPECT_EQ(grid.cellAlignment(), 7);
    grid.setRow(0);
    EXPECT_EQ(grid.cellAlignment(), 4) << "fixed cells take FixedAlignment";
    grid.setCellAlignment(0);
    grid.setCellFontBold(true);
    grid.setCellForeColor(RGB(192, 0, 0));
    grid.setRow(1);
    EXPECT_FALSE(grid.cellFontBold());
    EXPECT_EQ(grid.cellForeColor(), vbWindowText);
    grid.setRow(0);
    EXPECT_EQ(grid.cellAlignment(), 0);
    EXPECT_TRUE(grid.cellFontBold());
    EXPECT_EQ(grid.cellForeColor(), RGB(192, 0, 0));
    EXPECT_EQ(grid.cellBackColor(), vbButtonFace);
    EXPECT_EQ(grid.fixedAlignment(2), FlexGrid::AlignGeneral) << "without its own, as ColAlignment";

    QPixmap mark(18, 16);
    mark.fill(Qt::green);
    grid.setRow(2);
    grid.setCellPicture(mark);
    grid.setRow(1);
    EXPECT_TRUE(grid.cellPicture().isNull());
    grid.setRow(2);
    EXPECT_EQ(grid.cellPicture().size(), QSize(18, 16));
}

// Cells that share a format keep apart when one of them changes, a selection filled with FillStyle
// Repeat changes its cells only, and a new width keeps each staying cell's own text and format, read
// through the Cell* properties and as the view paints them.
TEST(FlexGridFormats, SharedFormatsStayApartThroughRepeatedFillsSingleChangesAndNewWidths)
{
    FlexGrid grid;
    fill(grid, 5, 5);
    grid.setColAlignment(-1, FlexGrid::AlignLeftCenter);
    QPixmap mark(18, 16);
    mark.fill(Qt::green);

    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(3);
    grid.setColSel(3);
    grid.setFillStyle(FlexGrid::FillRepeat);
    grid.setCellFontBold(true);
    grid.setCellAlignment(FlexGrid::AlignRightCenter);
    grid.setCellForeColor(RGB(192, 0, 0));
    grid.setFillStyle(FlexGrid::FillSingle);
    grid.setRow(2); // collapses the selection: what follows changes one cell
    grid.setCol(2);
    grid.setCellFontBold(false);
    grid.setCellFontItalic(true);
    grid.setRow(3);
    grid.setCol(3);
    grid.setCellPicture(mark);
    grid.setRow(1);
    grid.setCol(3);
    grid.setRowSel(1);
    grid.setColSel(4);
    grid.setFillStyle(FlexGrid::FillRepeat);
    grid.setText(QStringLiteral("x"));
    grid.setFillStyle(FlexGrid::FillSingle);

    struct Expected {
        int row, col;
        QString text;
        bool bold, italic;
        int alignment;
        OleColor fore;
        bool picture;
    };
    const auto check = [&](const Expected& e, const char* when) {
        SCOPED_TRACE(testing::Message() << when << ": cell " << e.row << "," << e.col);
        grid.setRow(e.row);
        grid.setCol(e.col);
        EXPECT_EQ(grid.text(), e.text);
        EXPECT_EQ(grid.cellFontBold(), e.bold);
        EXPECT_EQ(grid.cellFontItalic(), e.italic);
        EXPECT_EQ(grid.cellAlignment(), e.alignment);
        EXPECT_EQ(grid.cellForeColor(), e.fore);
        EXPECT_EQ(!grid.cellPicture().isNull(), e.picture);
        const QModelIndex index = grid.model()->index(e.row, e.col);
        const QVariant font = index.data(Qt::FontRole);
        EXPECT_EQ(font.isValid() ? font.value<QFont>().bold() : grid.font().bold(), e.bold);
        EXPECT_EQ(font.isValid() ? font.value<QFont>().italic() : grid.font().italic(), e.italic);
        EXPECT_EQ(index.data(Qt::DisplayRole).toString(), e.text);
    };
    const OleColor red = RGB(192, 0, 0);
    const std::vector<Expected> cells = {
        {1, 1, "B1", true, false, FlexGrid::AlignRightCenter, red, false},
        {2, 2, "C2", false, true, FlexGrid::AlignRightCenter, red, false},
        {3, 3, "D3", true, false, FlexGrid::AlignRightCenter, red, true},
        {2, 3, "D2", true, false, FlexGrid::AlignRightCenter, red, false},
        {1, 3, "x", true, false, FlexGrid::AlignRightCenter, red, false},
        {1, 4, "x", false, false, FlexGrid::AlignLeftCenter, vbWindowText, false},
        {4, 4, "E4", false, false, FlexGrid::AlignLeftCenter, vbWindowText, false},
        {0, 2, "C0", false, false, FlexGrid::AlignLeftCenter, vbWindowText, false},
    };
    for (const Expected& e : cells)
        check(e, "after the fills");

    grid.setCols(3);
    grid.setCols(6);
    for (const Expected& e : cells) {
        if (e.col < 3) {
            check(e, "after a narrower and a wider grid");
        } else {
            check({e.row, e.col, QString(), false, false, FlexGrid::AlignGeneral, vbWindowText, false},
                  "a column dropped and added again");
        }
    }
}

// A grid looks as it did when a style sheet gave it its line colour and the workspace grey behind its
// cells: the same grid with that style sheet on top draws the same pixels, lines, background right of and
// below the last cell, scroll bars and the corner between them included, for the default line colour and a
// colour set later.
TEST(FlexGridLook, DrawsAsTheStyleSheetThatOnceColouredItDrew)
{
    for (const std::optional<OleColor> lines : {std::optional<OleColor>(), std::optional<OleColor>(RGB(255, 255, 255))}) {
        SCOPED_TRACE(lines ? "white lines" : "default lines");
        // Each grid in a yellow container, which shows in the corner between the scroll bars.
        const auto made = [&](bool sheet) {
            auto container = std::make_unique<QWidget>();
            container->setAutoFillBackground(true);
            QPalette yellow = container->palette();
            yellow.setColor(QPalette::Window, Qt::yellow);
            container->setPalette(yellow);
            container->resize(250, 140);
            auto* grid = new FlexGrid(container.get());
            grid->setGeometry(10, 10, 230, 120);
            fill(*grid, 9, 3); // taller than the grid: a vertical scroll bar; the columns leave grey beside them
            grid->setColWidth(2, 900);
            grid->setRow(2);
            grid->setCol(1);
            grid->setRowSel(3);
            if (lines)
                grid->setGridColor(*lines);
            if (sheet)
                grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background-color: %2; }")
                                        .arg(oleToQColor(lines.value_or(vbButtonShadow)).name(),
                                             oleToQColor(vbApplicationWorkspace).name()));
            container->show();
            return std::pair{std::move(container), grid};
        };
        const auto [ownContainer, own] = made(false);
        const auto [sheetContainer, sheet] = made(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ownContainer.get()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheetContainer.get()));
        const QImage drawn = ownContainer->grab().toImage();
        EXPECT_EQ(drawn, sheetContainer->grab().toImage());
        EXPECT_EQ(drawn.pixelColor(10 + 230 - 25, 10 + 8), oleToQColor(vbApplicationWorkspace))
            << "the workspace grey beside the last column";
        own->setColWidth(2, 2400); // now wider than the grid: both scroll bars and the corner between them
        sheet->setColWidth(2, 2400);
        QApplication::processEvents();
        EXPECT_EQ(ownContainer->grab().toImage(), sheetContainer->grab().toImage());
    }
}
