// A fill put off until the grid is first needed: whatever reads or writes the grid afterwards, or paints
// it, finds it as if the fill had run when it was asked for; a grid under an opaque panel waits.
#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// What the program's tables do to a grid: counts, widths and heights, column alignments, a merged title row,
// texts, a bold coloured cell, and a cursor with a selection.
void tableFill(FlexGrid& grid)
{
    grid.setCols(5);
    grid.setRows(30);
    grid.setFocusRect(FlexGrid::FocusNone);
    grid.setMergeCells(FlexGrid::MergeRestrictRows);
    grid.setMergeRow(1, true);
    grid.setColWidth(1, 2000);
    grid.setRowHeight(-1, 300);
    grid.setColAlignment(2, FlexGrid::AlignLeftCenter);
    for (int r = 2; r < 30; ++r)
        for (int c = 1; c < 5; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c * 7));
    grid.setTextMatrix(1, 1, QStringLiteral("TITLE"));
    grid.setTextMatrix(1, 2, QStringLiteral("TITLE"));
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellFontBold(true);
    grid.setCellForeColor(0xFF0000);
    grid.setRow(3);
    grid.setCol(3);
    grid.setRowSel(5);
    grid.setColSel(4);
}

// What a caller can learn of a grid, read through its own members (the cursor's formats by moving it,
// once everything else is read).
struct Seen {
    std::vector<int> shape;
    std::vector<QString> texts;
    std::vector<int> formats;
    bool operator==(const Seen&) const = default;
};

Seen seenIn(FlexGrid& grid)
{
    Seen seen;
    seen.shape = {grid.rows(), grid.cols(), grid.fixedRows(), grid.fixedCols(), grid.row(), grid.col(),
                  grid.rowSel(), grid.colSel(), grid.topRow(), grid.leftCol(), grid.mergeCells(), grid.focusRect(),
                  static_cast<int>(grid.colWidth(1)), static_cast<int>(grid.rowHeight(3))};
    seen.texts.push_back(grid.clip());
    const QRect title = grid.mergedRange(1, 1);
    seen.shape.insert(seen.shape.end(), {title.x(), title.y(), title.width(), title.height()});
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            seen.texts.push_back(grid.textMatrix(r, c));
            grid.setRow(r);
            grid.setCol(c);
            seen.formats.push_back(grid.cellAlignment());
            seen.formats.push_back(grid.cellFontBold());
            seen.formats.push_back(static_cast<int>(grid.cellForeColor()));
        }
    return seen;
}

TEST(FlexGridFillWhenNeeded, WhateverReadsOrWritesTheGridFindsItFilledFirst)
{
    struct Case {
        const char* what;
        std::function<void(FlexGrid&)> use;
    };
    const Case cases[] = {
        {"a cell's text", [](FlexGrid& g) { (void)g.textMatrix(4, 2); }},
        {"the count of rows", [](FlexGrid& g) { (void)g.rows(); }},
        {"the cursor's text", [](FlexGrid& g) { (void)g.text(); }},
        {"the selection copied", [](FlexGrid& g) { (void)g.clip(); }},
        {"a cell written", [](FlexGrid& g) { g.setTextMatrix(3, 3, QStringLiteral("typed")); }},
        {"text written to the cursor's cell", [](FlexGrid& g) { g.setText(QStringLiteral("typed")); }},
        {"a paste", [](FlexGrid& g) { g.setClip(QStringLiteral("a\tb\rc\td")); }},
        {"the cursor moved", [](FlexGrid& g) { g.setRow(9); }},
        {"fewer rows", [](FlexGrid& g) { g.setRows(8); }},
        {"a format", [](FlexGrid& g) { g.setCellFontItalic(true); }},
        {"a merged range", [](FlexGrid& g) { (void)g.mergedRange(1, 2); }},
        {"a width", [](FlexGrid& g) { g.setColWidth(1, 900); }},
        {"a scroll", [](FlexGrid& g) { g.setTopRow(12); }},
        {"the cell's place", [](FlexGrid& g) { (void)g.cellTop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexGrid later;
        later.resize(300, 200);
        later.fillWhenNeeded(tableFill);
        ASSERT_TRUE(later.fillPending());
        c.use(later);
        EXPECT_FALSE(later.fillPending());

        FlexGrid atOnce;
        atOnce.resize(300, 200);
        tableFill(atOnce);
        c.use(atOnce);
        EXPECT_TRUE(seenIn(later) == seenIn(atOnce));
    }
}

TEST(FlexGridFillWhenNeeded, FillsPutOffRunInTheirOrderAndBeforeWhatFollows)
{
    FlexGrid grid;
    int runs = 0;
    grid.fillWhenNeeded([&runs](FlexGrid& g) {
        ++runs;
        g.setRows(4);
        g.setTextMatrix(1, 1, QStringLiteral("first"));
        g.setTextMatrix(2, 1, QStringLiteral("first"));
    });
    grid.fillWhenNeeded([&runs](FlexGrid& g) {
        ++runs;
        g.setTextMatrix(1, 1, QStringLiteral("second"));
        g.setTextMatrix(3, 1, QStringLiteral("second"));
    });
    EXPECT_EQ(runs, 0);
    grid.setTextMatrix(3, 1, QStringLiteral("typed"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 1), "second");
    EXPECT_EQ(grid.textMatrix(2, 1), "first");
    EXPECT_EQ(grid.textMatrix(3, 1), "typed");
    (void)grid.textMatrix(1, 1);
    EXPECT_EQ(runs, 2) << "a fill runs once";
}

// A window with two opaque panels stacked over each other, as a document window's tabs are, and a grid on
// the lower one.
struct StackedPanels {
    QWidget window;
    QWidget* lower;
    QWidget* upper;
    FlexGrid* grid;

    StackedPanels()
    {
        window.resize(320, 240);
        const auto panel = [this] {
            auto* p = new QWidget(&window);
            p->setGeometry(0, 0, 320, 240);
            p->setAutoFillBackground(true);
            return p;
        };
        lower = panel();
        upper = panel();
        grid = new FlexGrid(lower);
        grid->setGeometry(10, 10, 300, 220);
    }
};

// The window as the screen shows it after its real repaints, not painted again for the picture.
QImage onScreen(QWidget& window)
{
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The window as the screen shows it right after the paint that ran the grid's fill, before any repaint
// the fill may have asked for.
QImage firstFilledPaint(QWidget& window, const FlexGrid& grid)
{
    if (!QTest::qWaitFor([&grid] { return !grid.fillPending(); }))
        return {};
    return window.screen()->grabWindow(window.winId()).toImage();
}

TEST(FlexGridFillWhenNeeded, AGridUnderAnOpaquePanelWaitsAndIsPaintedFilledWhenUncovered)
{
    StackedPanels later;
    later.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later.window));
    later.grid->fillWhenNeeded(tableFill);
    later.window.update();
    QTest::qWait(50);
    EXPECT_TRUE(later.grid->fillPending()) << "painting the panel over it leaves the grid alone";

    StackedPanels atOnce;
    tableFill(*atOnce.grid);
    atOnce.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atOnce.window));

    later.lower->raise();
    atOnce.lower->raise();
    const QImage shown = firstFilledPaint(later.window, *later.grid);
    const QImage expected = onScreen(atOnce.window);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(shown.isNull()) << "the grid's first paint fills it";
    EXPECT_EQ(shown, expected) << "the first paint shows the grid as filled at once, scroll bars and all";
}

TEST(FlexGridFillWhenNeeded, AGridInViewIsFilledAtOnceAndOneNotYetShownAtItsFirstPaint)
{
    StackedPanels inView;
    inView.lower->raise();
    inView.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&inView.window));
    inView.grid->fillWhenNeeded(tableFill);
    EXPECT_FALSE(inView.grid->fillPending());

    StackedPanels notYetShown;
    notYetShown.lower->raise();
    notYetShown.grid->fillWhenNeeded(tableFill);
    notYetShown.window.show();
    const QImage shown = firstFilledPaint(notYetShown.window, *notYetShown.grid);
    ASSERT_FALSE(shown.isNull()) << "the first paint of the window fills the grid";

    StackedPanels atOnce;
    atOnce.lower->raise();
    tableFill(*atOnce.grid);
    atOnce.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atOnce.window));
    const QImage expected = onScreen(atOnce.window);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(onScreen(inView.window), expected);
}

} // namespace
