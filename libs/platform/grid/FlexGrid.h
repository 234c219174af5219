// The grid of the classic grid model on QTableView: fixed rows and columns that stay in place while the
// rest scrolls (TopRow, LeftCol), a cell cursor (Row, Col) that addresses the Cell* properties, a
// selection from that anchor to the opposite corner (RowSel, ColSel, either side of the anchor), texts,
// twips geometry, classic alignment codes, merged cells and the Clip text. Its cells are kept compactly
// in FlexGridCells; the Cell* properties and Text act on the cell cursor, or with FillStyle Repeat on
// every cell of the selection.
//
// The grid edits nothing by itself: forms place their own editor over a cell (CellLeft ... CellHeight).
// Keys go to KeyDown/KeyPress first (events()); the arrows, Home, End and the page keys then move the
// cell cursor (with Shift: the selection's corner), unless KeyDown set the key code to 0.
//
// A fill may be put off until the grid is first needed (fillWhenNeeded): a grid under a panel that is
// not shown costs nothing until it is painted or the program reads or writes it, and whoever does sees
// it as filled at once.
#pragma once

#include <platform/controls/ControlEvents.h>
#include "FlexGridMerge.h"
#include <platform/drawing/OleColor.h>

#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class QScrollBar;

namespace platform {

class FlexGridCells;
class FlexGridStyle;
struct CellFormat;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Alignment codes: left, centre, right, each top, centre, bottom; 9 general (text left, numbers right).
    enum Alignment {
        AlignLeftTop = 0, AlignLeftCenter, AlignLeftBottom, AlignCenterTop, AlignCenterCenter, AlignCenterBottom,
        AlignRightTop, AlignRightCenter, AlignRightBottom, AlignGeneral
    };
    enum MergeMode { MergeNever = 0, MergeFree, MergeRestrictRows, MergeRestrictColumns, MergeRestrictAll };
    enum FocusRectStyle { FocusNone = 0, FocusLight, FocusHeavy };
    enum ScrollBarsMode { ScrollNone = 0, ScrollHorizontal, ScrollVertical, ScrollBoth };
    // What Text and the Cell* setters change: the cursor's cell only, or every cell of the selection.
    enum FillStyleMode { FillSingle = 0, FillRepeat };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    ControlEvents& events() { return *events_; }

    // Runs `fill` on the grid when it is first needed: before any of the members below reads or changes
    // it, and before it is painted. Fills put off one after another run in the order they were given, each
    // before anything asked of the grid after it. `fill` must not depend on what may change meanwhile: it
    // carries what it writes.
    void fillWhenNeeded(std::function<void(FlexGrid&)> fill);
    // Whether a fill put off has yet to run.
    bool fillPending() const { return !pendingFills_.empty(); }

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { completeFill(); return fixedRows_; }
    void setFixedRows(int count);
    int fixedCols() const { completeFill(); return fixedCols_; }
    void setFixedCols(int count);

    // The cell cursor. Setting Row or Col moves it there and collapses the selection to it.
    int row() const { completeFill(); return row_; }
    void setRow(int row);
    int col() const { completeFill(); return col_; }
    void setCol(int col);
    // The selection's corner opposite the anchor (Row, Col); it may lie above or left of the anchor.
    int rowSel() const { completeFill(); return rowSel_; }
    void setRowSel(int row);
    int colSel() const { completeFill(); return colSel_; }
    void setColSel(int col);

    QString text() const { return textMatrix(row(), col()); }
    void setText(const QString& text);
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Twips. Index -1 sets every column (row).
    double colWidth(int col) const;
    void setColWidth(int col, double twips);
    // The width in twips a column needs to show `text` whole in the grid's font, bold or not, with the
    // margins a cell keeps around its text.
    double textColWidth(const QString& text, bool bold) const;
    double rowHeight(int row) const;
    void setRowHeight(int row, double twips);
    // The current cell's rectangle in twips, relative to the grid's own top-left corner.
    double cellLeft() const;
    double cellTop() const;
    double cellWidth() const;
    double cellHeight() const;

    int colAlignment(int col) const;
    void setColAlignment(int col, int code);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int code);
    int cellAlignment() const;
    void setCellAlignment(int code);
    bool cellFontBold() const;
    void setCellFontBold(bool bold);
    bool cellFontItalic() const;
    void setCellFontItalic(bool italic);
    OleColor cellForeColor() const;
    void setCellForeColor(OleColor color);
    OleColor cellBackColor() const;
    void setCellBackColor(OleColor color);
    void setGridColor(OleColor color);
    // A picture in the current cell, drawn at the cell's left and centred vertically over the text, which
    // keeps the whole cell (designed texts leave blanks where the picture stands).
    QPixmap cellPicture() const;
    void setCellPicture(const QPixmap& picture);

    int mergeCells() const { completeFill(); return mergeCells_; }
    void setMergeCells(int mode);
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    // The merged range holding a cell, as (row, col, rows, cols); a lone cell is a 1 x 1 range.
    QRect mergedRange(int row, int col);

    // The cell under the last press of a mouse button, fixed cells included; -1 before any press and for a
    // press outside the cells. A press on a heading moves Row and Col to a scrolling cell, so a Click
    // handler that needs the clicked cell reads these.
    int mouseRow() const { completeFill(); return mouseRow_; }
    int mouseCol() const { completeFill(); return mouseCol_; }

    // The first scrolling row and column shown below and right of the fixed ones.
    int topRow() const { completeFill(); return topRow_; }
    void setTopRow(int row);
    int leftCol() const { completeFill(); return leftCol_; }
    void setLeftCol(int col);
    // Scrolls just far enough that the current cell lies whole below and right of the fixed cells, as
    // moving the cursor by the keyboard does.
    void showCurrentCell();

    int fillStyle() const { completeFill(); return fillStyle_; }
    void setFillStyle(int style);

    int focusRect() const { completeFill(); return focusRect_; }
    void setFocusRect(int style);
    int scrollBars() const { completeFill(); return scrollBars_; }
    void setScrollBars(int mode);

    // The selection's texts: cells joined by tabs, rows by carriage returns, top row first whichever
    // way the selection was made. Setting it writes the rows and columns of the text into the selection
    // from its top-left cell; what lies outside the selection is dropped.
    QString clip() const;
    void setClip(const QString& text);

signals:
    void Click();
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Scroll();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class FlexGridDelegate;

    // Runs the fills put off, if any. Const: a grid read is a grid filled, the fill being what the grid
    // already stands for.
    void completeFill() const
    {
        if (!pendingFills_.empty())
            runPendingFills();
    }
    void runPendingFills() const;
    // The counts as they stand, for the grid's own upkeep, which leaves a fill put off where it is.
    int rowCount() const;
    int colCount() const;

    // The cells the Cell* setters change: the cursor's, or with FillStyle Repeat the selection's.
    void changeFormats(const std::function<void(CellFormat&)>& change);
    const CellFormat& cursorFormat() const;
    // The view repaints the cells once, whatever number of them changed since it last painted.
    void scheduleRepaint();
    void moveCursor(int row, int col, int rowSel, int colSel, bool scrollIntoView);
    void setScrollPosition(int topRow, int leftCol);
    void ensureVisible(int row, int col);
    int maxTopRow() const;
    int maxLeftCol() const;
    void applyScrolling();
    int rowPx(int row) const;
    int colPx(int col) const;
    int rowTopPx(int row) const;
    int colLeftPx(int col) const;
    void layoutScrollBars();
    void scheduleMerge();
    void applyMerges();
    // The merged range holding a cell as the spans stand, pending changes not applied.
    QRect rangeInForce(int row, int col) const;
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool isSelected(int row, int col) const;
    Qt::Alignment alignmentOf(int row, int col) const;
    int alignmentCode(int row, int col) const;
    int cellAt(const QPoint& viewportPos, int* col) const;
    void clampCursor();

    FlexGridCells* cells_;
    ControlEvents* events_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    QWidget* corner_;
    std::unique_ptr<FlexGridStyle> style_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    // The counts last set: a grid shrunk to fewer rows or columns than are fixed (one row, while it is
    // emptied before a new size) gets its headings back when it grows again.
    int fixedRowsSet_ = 1;
    int fixedColsSet_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    int mergeCells_ = MergeNever;
    int focusRect_ = FocusLight;
    int scrollBars_ = ScrollBoth;
    int fillStyle_ = FillSingle;
    std::vector<int> rowHeightPx_;
    std::vector<int> colWidthPx_;
    std::vector<int> colAlignment_;
    std::vector<int> fixedAlignment_; // -1: as ColAlignment
    std::vector<bool> mergeRow_;
    std::vector<bool> mergeCol_;
    std::vector<CellSpan> spans_;
    bool mergeDirty_ = false;
    bool repaintScheduled_ = false;
    bool dragging_ = false;
    bool pressedInCell_ = false;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    std::vector<std::function<void(FlexGrid&)>> pendingFills_;
};

} // namespace platform
