#include "FlexGrid.h"

#include "FlexGridCells.h"
#include "FlexGridMerge.h"
#include <platform/core/Units.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr int DefaultRowPx = 16;  // 240 twips
constexpr int DefaultColPx = 64;  // 960 twips

Qt::Alignment alignmentFromCode(int code, const QString& text)
{
    if (code == FlexGrid::AlignGeneral) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    const int horizontal = std::clamp(code, 0, 8) / 3;
    const int vertical = std::clamp(code, 0, 8) % 3;
    const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return h[horizontal] | v[vertical];
}

// Splits clip text into rows and cells; a carriage return, a line feed or both end a row, and one
// ending after the last row adds no empty row.
std::vector<QStringList> clipRows(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList lines = normal.split(QLatin1Char('\r'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    std::vector<QStringList> rows;
    for (const QString& line : lines)
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

// Along one axis (rows or columns, sizes in pixels): the offset of line `index` from the start of the
// cell area, with the fixed lines first and then the lines from `first`; a line scrolled out of view
// lies before the fixed lines.
int offsetAlong(const std::vector<int>& sizes, int fixed, int first, int index)
{
    auto sum = [&](int from, int to) {
        int total = 0;
        for (int k = std::max(0, from); k < to && k < static_cast<int>(sizes.size()); ++k)
            total += sizes[k];
        return total;
    };
    const int head = sum(0, std::min(index, fixed));
    if (index < fixed)
        return head;
    return index >= first ? head + sum(first, index) : head - sum(index, first);
}

// The greatest first scrolling line at which the last lines still fill `space` after the fixed ones.
int lastFirstLine(const std::vector<int>& sizes, int fixed, int space)
{
    const int count = static_cast<int>(sizes.size());
    for (int k = 0; k < fixed && k < count; ++k)
        space -= sizes[k];
    int first = count - 1;
    for (int k = count - 1; k >= fixed; --k) {
        space -= sizes[k];
        if (space < 0)
            break;
        first = k;
    }
    return std::max(fixed, first);
}

} // namespace

// The program's style in all but the colour of the grid's lines, which is the grid's own. A style sheet
// would say the same in a line, but polishing a grid and its children through a style sheet costs more
// than building the grid. Not a QProxyStyle: given the program's style it would take ownership of it, and
// without one it would build a second style from the program's style's name.
class FlexGridStyle final : public QStyle {
public:
    QColor lineColor;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(lineColor.rgba());
        return app()->styleHint(hint, option, widget, returnData);
    }
    void polish(QWidget* widget) override { app()->polish(widget); }
    void unpolish(QWidget* widget) override { app()->unpolish(widget); }
    void polish(QApplication* application) override { app()->polish(application); }
    void unpolish(QApplication* application) override { app()->unpolish(application); }
    void polish(QPalette& palette) override { app()->polish(palette); }
    QRect itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags, bool enabled,
                       const QString& text) const override
    {
        return app()->itemTextRect(metrics, rect, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const override
    {
        return app()->itemPixmapRect(rect, flags, pixmap);
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        app()->drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override
    {
        app()->drawItemPixmap(painter, rect, alignment, pixmap);
    }
    QPalette standardPalette() const override { return app()->standardPalette(); }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        app()->drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        app()->drawControl(element, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->subElementRect(element, option, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        app()->drawComplexControl(control, option, painter, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        return app()->hitTestComplexControl(control, option, point, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        return app()->subControlRect(control, option, sub, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        return app()->sizeFromContents(type, option, size, widget);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->standardPixmap(pixmap, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->standardIcon(icon, option, widget);
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        return app()->generatedIconPixmap(mode, pixmap, option);
    }
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->layoutSpacing(control1, control2, orientation, option, widget);
    }

private:
    static QStyle* app() { return QApplication::style(); }
};

// Paints the classic look: grey fixed cells, the selection highlighted except the cell cursor, the
// focus rectangle on the cell cursor, alignment from the grid's codes.
class FlexGridDelegate : public QStyledItemDelegate {
    static constexpr int PictureMargin = 1; // pixels between the cell's left edge and its picture
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::DecorationRole).value<QPixmap>().isNull()) {
            // The picture is painted apart from the text (paint below); the text keeps the whole cell.
            option->features &= ~QStyleOptionViewItem::HasDecoration;
            option->icon = QIcon();
            option->decorationSize = QSize();
        }
        const int r = index.row(), c = index.column();
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option->displayAlignment = grid_->alignmentOf(r, c);
        const bool ownBack = index.data(Qt::BackgroundRole).isValid();
        if (grid_->isSelected(r, c)) {
            option->backgroundBrush = oleToQColor(vbHighlight);
            option->palette.setColor(QPalette::Text, oleToQColor(vbHighlightText));
        } else if (!ownBack) {
            option->backgroundBrush = oleToQColor(grid_->isFixed(r, c) ? vbButtonFace : vbWindowBackground);
        }
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The classic grid draws a cell's text across the whole cell and its picture over the text's left,
        // where the designed texts leave blanks for it; a picture taking its own room beside the text would
        // push the text out of the width designed for it.
        QStyledItemDelegate::paint(painter, option, index);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize();
            const QRect place(option.rect.left() + PictureMargin,
                              option.rect.top() + (option.rect.height() - size.height()) / 2, size.width(),
                              size.height());
            painter->save();
            painter->setClipRect(option.rect);
            painter->drawPixmap(place, picture);
            painter->restore();
        }
        // The ranges in force: the view is walking its spans while this paints.
        const QRect range = grid_->rangeInForce(grid_->row_, grid_->col_);
        if (grid_->focusRect_ == FlexGrid::FocusNone || index.row() != range.y() || index.column() != range.x()
            || grid_->isFixed(index.row(), index.column()))
            return;
        painter->save();
        QPen pen(Qt::black, grid_->focusRect_ == FlexGrid::FocusHeavy ? 2 : 1,
                 grid_->focusRect_ == FlexGrid::FocusHeavy ? Qt::SolidLine : Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

private:
    FlexGrid* grid_;
};

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent), cells_(new FlexGridCells(*this, this)), events_(new ControlEvents(this, viewport())),
      vbar_(new QScrollBar(Qt::Vertical, this)), hbar_(new QScrollBar(Qt::Horizontal, this)),
      corner_(new QWidget(this)), style_(std::make_unique<FlexGridStyle>())
{
    setStyle(style_.get());
    // The grid's look is the style's own palette, not the program's classic one, with the
    // application-workspace grey below and right of the last cell and between the scroll bars (the cells
    // paint their own backgrounds); its scroll bars have the style's palette unchanged.
    QPalette look = QApplication::style()->standardPalette();
    look.setResolveMask(~QPalette::ResolveMask(0));
    vbar_->setPalette(look);
    hbar_->setPalette(look);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        look.setColor(role, oleToQColor(vbApplicationWorkspace));
    setPalette(look);
    corner_->setPalette(look);
    corner_->setAutoFillBackground(true);
    // The view is set up before it is given its two by two cells: set up after, each setting would lay the
    // view out again, and the cells' growth from none would reset it.
    cells_->resize(2, 2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setItemDelegate(new FlexGridDelegate(this));
    setModel(cells_);
    setGridColor(vbButtonShadow);
    rowHeightPx_.assign(2, DefaultRowPx);
    colWidthPx_.assign(2, DefaultColPx);
    colAlignment_.assign(2, AlignGeneral);
    fixedAlignment_.assign(2, -1);
    for (int r = 0; r < 2; ++r)
        setRowHeight(r, pixelsToTwips(DefaultRowPx));
    for (int c = 0; c < 2; ++c)
        setColumnWidth(c, DefaultColPx);
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int value) { setTopRow(value); });
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int value) { setLeftCol(value); });
    layoutScrollBars();
}

FlexGrid::~FlexGrid()
{
    // The widget keeps using its style until it is gone; it lets go of this one before it is deleted.
    setStyle(nullptr);
}

// ---- fills put off

void FlexGrid::fillWhenNeeded(std::function<void(FlexGrid&)> fill)
{
    pendingFills_.push_back(std::move(fill));
    // A grid in view is needed now. Filled while it is painted, it would show its cells as they were for one
    // paint: a paint of the grid alone lays its children out anew only for the next.
    if (isVisible() && !visibleRegion().isEmpty())
        completeFill();
}

void FlexGrid::runPendingFills() const
{
    // Grids are never const themselves: a const member that reads one fills it first, as the grid it
    // stands for is the filled one. The fills are taken out before they run, so the members they call do
    // not run them again.
    auto& grid = const_cast<FlexGrid&>(*this);
    const std::vector<std::function<void(FlexGrid&)>> fills = std::exchange(grid.pendingFills_, {});
    for (const std::function<void(FlexGrid&)>& fill : fills)
        fill(grid);
}

bool FlexGrid::event(QEvent* event)
{
    // The grid's own frame is painted before its viewport and scroll bars, which are then painted as the
    // fill laid them out.
    if (event->type() == QEvent::Paint)
        completeFill();
    return QTableView::event(event);
}

// ---- shape

namespace {

// The first scrolling line after the fixed count changed: an unscrolled grid starts again right after the
// fixed lines (a grid without fixed lines at line 0); a scrolled one keeps its place, below the fixed lines.
int firstScrollingLine(int first, int oldFixed, int newFixed)
{
    return first <= oldFixed ? newFixed : std::max(first, newFixed);
}

} // namespace

int FlexGrid::rows() const
{
    completeFill();
    return rowCount();
}
int FlexGrid::cols() const
{
    completeFill();
    return colCount();
}

int FlexGrid::rowCount() const { return cells_->rowCount(); }
int FlexGrid::colCount() const { return cells_->columnCount(); }

void FlexGrid::setRows(int rows)
{
    completeFill();
    rows = std::max(0, rows);
    const int old = rowCount();
    cells_->resize(rows, colCount());
    rowHeightPx_.resize(rows, DefaultRowPx);
    for (int r = old; r < rows; ++r)
        verticalHeader()->resizeSection(r, DefaultRowPx);
    if (static_cast<int>(mergeRow_.size()) > rows)
        mergeRow_.resize(rows);
    const int oldFixed = fixedRows_;
    fixedRows_ = std::min(fixedRowsSet_, std::max(0, rows - 1));
    topRow_ = firstScrollingLine(topRow_, oldFixed, fixedRows_);
    clampCursor();
    applyScrolling();
    scheduleMerge();
}

void FlexGrid::setCols(int cols)
{
    completeFill();
    cols = std::max(0, cols);
    const int old = colCount();
    cells_->resize(rowCount(), cols);
    colWidthPx_.resize(cols, DefaultColPx);
    colAlignment_.resize(cols, AlignGeneral);
    fixedAlignment_.resize(cols, -1);
    for (int c = old; c < cols; ++c)
        horizontalHeader()->resizeSection(c, DefaultColPx);
    if (static_cast<int>(mergeCol_.size()) > cols)
        mergeCol_.resize(cols);
    const int oldFixed = fixedCols_;
    fixedCols_ = std::min(fixedColsSet_, std::max(0, cols - 1));
    leftCol_ = firstScrollingLine(leftCol_, oldFixed, fixedCols_);
    clampCursor();
    applyScrolling();
    scheduleMerge();
}

void FlexGrid::setFixedRows(int count)
{
    completeFill();
    fixedRowsSet_ = std::max(0, count);
    const int oldFixed = fixedRows_;
    fixedRows_ = std::min(fixedRowsSet_, std::max(0, rowCount() - 1));
    topRow_ = firstScrollingLine(topRow_, oldFixed, fixedRows_);
    clampCursor();
    applyScrolling();
    scheduleMerge();
}

void FlexGrid::setFixedCols(int count)
{
    completeFill();
    fixedColsSet_ = std::max(0, count);
    const int oldFixed = fixedCols_;
    fixedCols_ = std::min(fixedColsSet_, std::max(0, colCount() - 1));
    leftCol_ = firstScrollingLine(leftCol_, oldFixed, fixedCols_);
    clampCursor();
    applyScrolling();
    scheduleMerge();
}

void FlexGrid::clampCursor()
{
    const int lastRow = std::max(0, rowCount() - 1), lastCol = std::max(0, colCount() - 1);
    row_ = std::clamp(row_, 0, lastRow);
    col_ = std::clamp(col_, 0, lastCol);
    rowSel_ = std::clamp(rowSel_, 0, lastRow);
    colSel_ = std::clamp(colSel_, 0, lastCol);
    if (row_ < fixedRows_ && rowCount() > fixedRows_)
        row_ = rowSel_ = fixedRows_;
    if (col_ < fixedCols_ && colCount() > fixedCols_)
        col_ = colSel_ = fixedCols_;
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, lastRow));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, lastCol));
}

// ---- cursor and selection

void FlexGrid::setRow(int row)
{
    completeFill();
    moveCursor(row, col_, row, col_, false);
}
void FlexGrid::setCol(int col)
{
    completeFill();
    moveCursor(row_, col, row_, col, false);
}
void FlexGrid::setRowSel(int row)
{
    completeFill();
    moveCursor(row_, col_, row, colSel_, false);
}
void FlexGrid::setColSel(int col)
{
    completeFill();
    moveCursor(row_, col_, rowSel_, col, false);
}

void FlexGrid::moveCursor(int row, int col, int rowSel, int colSel, bool scrollIntoView)
{
    const int lastRow = rowCount() - 1, lastCol = colCount() - 1;
    if (lastRow < 0 || lastCol < 0)
        return;
    row = std::clamp(row, 0, lastRow);
    col = std::clamp(col, 0, lastCol);
    rowSel = std::clamp(rowSel, 0, lastRow);
    colSel = std::clamp(colSel, 0, lastCol);
    const bool cellChanges = row != row_ || col != col_;
    const bool selectionChanges = cellChanges || rowSel != rowSel_ || colSel != colSel_;
    if (cellChanges)
        emit LeaveCell();
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    if (scrollIntoView)
        ensureVisible(rowSel_, colSel_);
    if (cellChanges) {
        emit EnterCell();
        emit RowColChange();
    }
    if (selectionChanges) {
        emit SelChange();
        scheduleRepaint();
    }
}

bool FlexGrid::isSelected(int row, int col) const
{
    if (row == row_ && col == col_)
        return false; // the cell cursor shows its focus rectangle instead
    if (isFixed(row, col))
        return false;
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_)
        && col <= std::max(col_, colSel_);
}

// ---- texts

QString FlexGrid::textMatrix(int row, int col) const
{
    completeFill();
    return cells_->text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    completeFill();
    if (row < 0 || col < 0 || row >= rowCount() || col >= colCount())
        return;
    cells_->setText(row, col, text);
    scheduleMerge();
    scheduleRepaint();
}

void FlexGrid::setText(const QString& text)
{
    completeFill();
    if (fillStyle_ == FillSingle) {
        setTextMatrix(row_, col_, text);
        return;
    }
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            setTextMatrix(r, c, text);
}

void FlexGrid::scheduleRepaint()
{
    // Once asked, the whole viewport is repainted at the next paint, however many cells change before.
    if (repaintScheduled_)
        return;
    repaintScheduled_ = true;
    viewport()->update();
}

QString FlexGrid::clip() const
{
    completeFill();
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    QStringList lines;
    for (int r = r1; r <= r2; ++r) {
        QStringList cells;
        for (int c = c1; c <= c2; ++c)
            cells << textMatrix(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::setClip(const QString& text)
{
    completeFill();
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    const std::vector<QStringList> rows = clipRows(text);
    for (int i = 0; i < static_cast<int>(rows.size()) && r1 + i <= r2; ++i)
        for (int j = 0; j < rows[i].size() && c1 + j <= c2; ++j)
            setTextMatrix(r1 + i, c1 + j, rows[i][j]);
}

// ---- geometry

int FlexGrid::rowPx(int row) const { return row >= 0 && row < static_cast<int>(rowHeightPx_.size()) ? rowHeightPx_[row] : 0; }
int FlexGrid::colPx(int col) const { return col >= 0 && col < static_cast<int>(colWidthPx_.size()) ? colWidthPx_[col] : 0; }

double FlexGrid::colWidth(int col) const
{
    completeFill();
    return pixelsToTwips(colPx(col));
}

double FlexGrid::textColWidth(const QString& text, bool bold) const
{
    completeFill();
    QFont drawn = font();
    drawn.setBold(bold);
    // The item delegate keeps the focus frame's margin and one pixel more on either side of a cell's text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return pixelsToTwips(std::ceil(QFontMetricsF(drawn).horizontalAdvance(text)) + 2 * margin + 1);
}
double FlexGrid::rowHeight(int row) const
{
    completeFill();
    return pixelsToTwips(rowPx(row));
}

void FlexGrid::setColWidth(int col, double twips)
{
    completeFill();
    // A width changes neither the scroll position nor which columns are scrolled away: only the
    // sections shown and the scroll bars follow it.
    const int px = std::max(0, twipsToPixelsRounded(twips));
    for (int c = col < 0 ? 0 : col; c < colCount() && (col < 0 || c == col); ++c) {
        colWidthPx_[c] = px;
        if (!isColumnHidden(c))
            horizontalHeader()->resizeSection(c, px);
    }
    layoutScrollBars();
    scheduleRepaint();
}

void FlexGrid::setRowHeight(int row, double twips)
{
    completeFill();
    const int px = std::max(0, twipsToPixelsRounded(twips));
    for (int r = row < 0 ? 0 : row; r < rowCount() && (row < 0 || r == row); ++r) {
        rowHeightPx_[r] = px;
        if (!isRowHidden(r))
            verticalHeader()->resizeSection(r, px);
    }
    layoutScrollBars();
    scheduleRepaint();
}

int FlexGrid::rowTopPx(int row) const { return offsetAlong(rowHeightPx_, fixedRows_, topRow_, row); }
int FlexGrid::colLeftPx(int col) const { return offsetAlong(colWidthPx_, fixedCols_, leftCol_, col); }

double FlexGrid::cellLeft() const
{
    completeFill();
    return pixelsToTwips(viewport()->x() + colLeftPx(col_));
}
double FlexGrid::cellTop() const
{
    completeFill();
    return pixelsToTwips(viewport()->y() + rowTopPx(row_));
}
double FlexGrid::cellWidth() const
{
    completeFill();
    return colWidth(col_);
}
double FlexGrid::cellHeight() const
{
    completeFill();
    return rowHeight(row_);
}

// ---- formats

int FlexGrid::colAlignment(int col) const
{
    completeFill();
    return col >= 0 && col < static_cast<int>(colAlignment_.size()) ? colAlignment_[col] : AlignGeneral;
}

void FlexGrid::setColAlignment(int col, int code)
{
    completeFill();
    for (int c = col < 0 ? 0 : col; c < colCount() && (col < 0 || c == col); ++c)
        colAlignment_[c] = std::clamp(code, 0, 9);
    scheduleRepaint();
}

int FlexGrid::fixedAlignment(int col) const
{
    completeFill();
    if (col < 0 || col >= static_cast<int>(fixedAlignment_.size()))
        return AlignGeneral;
    return fixedAlignment_[col] < 0 ? colAlignment(col) : fixedAlignment_[col];
}

void FlexGrid::setFixedAlignment(int col, int code)
{
    completeFill();
    for (int c = col < 0 ? 0 : col; c < colCount() && (col < 0 || c == col); ++c)
        fixedAlignment_[c] = std::clamp(code, 0, 9);
    scheduleRepaint();
}

int FlexGrid::alignmentCode(int row, int col) const
{
    const int own = cells_->format(row, col).alignment;
    return own >= 0 ? own : (isFixed(row, col) ? fixedAlignment(col) : colAlignment(col));
}

Qt::Alignment FlexGrid::alignmentOf(int row, int col) const
{
    return alignmentFromCode(alignmentCode(row, col), cells_->text(row, col));
}

void FlexGrid::setFillStyle(int style)
{
    completeFill();
    fillStyle_ = std::clamp(style, 0, 1);
}

void FlexGrid::changeFormats(const std::function<void(CellFormat&)>& change)
{
    if (fillStyle_ == FillSingle)
        cells_->changeFormats(row_, col_, row_, col_, change);
    else
        cells_->changeFormats(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                              std::max(col_, colSel_), change);
    scheduleRepaint();
}

const CellFormat& FlexGrid::cursorFormat() const { return cells_->format(row_, col_); }

int FlexGrid::cellAlignment() const
{
    completeFill();
    return alignmentCode(row_, col_);
}

void FlexGrid::setCellAlignment(int code)
{
    completeFill();
    changeFormats([code = std::clamp(code, 0, 9)](CellFormat& f) { f.alignment = code; });
}

bool FlexGrid::cellFontBold() const
{
    completeFill();
    return cells_->font(row_, col_).bold();
}
void FlexGrid::setCellFontBold(bool bold)
{
    completeFill();
    changeFormats([bold](CellFormat& f) { f.bold = bold; });
}
bool FlexGrid::cellFontItalic() const
{
    completeFill();
    return cells_->font(row_, col_).italic();
}
void FlexGrid::setCellFontItalic(bool italic)
{
    completeFill();
    changeFormats([italic](CellFormat& f) { f.italic = italic; });
}

OleColor FlexGrid::cellForeColor() const
{
    completeFill();
    const std::optional<QColor>& own = cursorFormat().foreColor;
    return own ? qColorToOle(*own) : vbWindowText;
}

void FlexGrid::setCellForeColor(OleColor color)
{
    completeFill();
    changeFormats([c = oleToQColor(color)](CellFormat& f) { f.foreColor = c; });
}

OleColor FlexGrid::cellBackColor() const
{
    completeFill();
    if (const std::optional<QColor>& own = cursorFormat().backColor)
        return qColorToOle(*own);
    return isFixed(row_, col_) ? vbButtonFace : vbWindowBackground;
}

void FlexGrid::setCellBackColor(OleColor color)
{
    completeFill();
    changeFormats([c = oleToQColor(color)](CellFormat& f) { f.backColor = c; });
}

QPixmap FlexGrid::cellPicture() const
{
    completeFill();
    return cursorFormat().picture;
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    completeFill();
    changeFormats([&picture](CellFormat& f) { f.picture = picture; });
}

void FlexGrid::setGridColor(OleColor color)
{
    completeFill();
    style_->lineColor = oleToQColor(color);
    scheduleRepaint();
}

// ---- merging

void FlexGrid::setMergeCells(int mode)
{
    completeFill();
    mergeCells_ = std::clamp(mode, 0, 4);
    scheduleMerge();
}

bool FlexGrid::mergeRow(int row) const
{
    completeFill();
    return row >= 0 && row < static_cast<int>(mergeRow_.size()) && mergeRow_[row];
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    completeFill();
    if (row < 0 || row >= rowCount())
        return;
    if (static_cast<int>(mergeRow_.size()) <= row)
        mergeRow_.resize(row + 1, false);
    mergeRow_[row] = merge;
    scheduleMerge();
}

bool FlexGrid::mergeCol(int col) const
{
    completeFill();
    return col >= 0 && col < static_cast<int>(mergeCol_.size()) && mergeCol_[col];
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    completeFill();
    if (col < 0 || col >= colCount())
        return;
    if (static_cast<int>(mergeCol_.size()) <= col)
        mergeCol_.resize(col + 1, false);
    mergeCol_[col] = merge;
    scheduleMerge();
}

void FlexGrid::scheduleMerge()
{
    // Texts are usually written cell by cell; the ranges are worked out once, when the events are next
    // processed or before the next paint, whichever comes first.
    if (mergeDirty_)
        return;
    mergeDirty_ = true;
    QTimer::singleShot(0, this, [this] { applyMerges(); });
}

void FlexGrid::applyMerges()
{
    if (!mergeDirty_)
        return;
    mergeDirty_ = false;
    clearSpans();
    MergeLayout layout;
    layout.rows = rowCount();
    layout.cols = colCount();
    layout.fixedRows = fixedRows_;
    layout.fixedCols = fixedCols_;
    layout.mergeCells = mergeCells_;
    layout.mergeRow = mergeRow_;
    layout.mergeCol = mergeCol_;
    layout.text = [this](int r, int c) { return cells_->text(r, c); };
    spans_ = mergedSpans(layout);
    for (const CellSpan& span : spans_)
        setSpan(span.row, span.col, span.rowSpan, span.colSpan);
    scheduleRepaint();
}

QRect FlexGrid::mergedRange(int row, int col)
{
    completeFill();
    applyMerges();
    return rangeInForce(row, col);
}

QRect FlexGrid::rangeInForce(int row, int col) const
{
    for (const CellSpan& span : spans_)
        if (row >= span.row && row < span.row + span.rowSpan && col >= span.col && col < span.col + span.colSpan)
            return QRect(span.col, span.row, span.colSpan, span.rowSpan);
    return QRect(col, row, 1, 1);
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    // A long computation may write cells and repaint at once, with no event processed between: the ranges
    // it left pending change here, before the view walks its spans, never while it does. A viewport painted
    // alone still shows a fill put off.
    completeFill();
    applyMerges();
    repaintScheduled_ = false;
    QTableView::paintEvent(event);
}

// ---- scrolling

void FlexGrid::setTopRow(int row)
{
    completeFill();
    setScrollPosition(row, leftCol_);
}
void FlexGrid::setLeftCol(int col)
{
    completeFill();
    setScrollPosition(topRow_, col);
}

void FlexGrid::showCurrentCell()
{
    completeFill();
    ensureVisible(row_, col_);
}

void FlexGrid::setScrollPosition(int topRow, int leftCol)
{
    topRow = std::clamp(topRow, fixedRows_, std::max(fixedRows_, maxTopRow()));
    leftCol = std::clamp(leftCol, fixedCols_, std::max(fixedCols_, maxLeftCol()));
    if (topRow == topRow_ && leftCol == leftCol_)
        return;
    topRow_ = topRow;
    leftCol_ = leftCol;
    applyScrolling();
    emit Scroll();
}

int FlexGrid::maxTopRow() const { return lastFirstLine(rowHeightPx_, fixedRows_, viewport()->height()); }
int FlexGrid::maxLeftCol() const { return lastFirstLine(colWidthPx_, fixedCols_, viewport()->width()); }

void FlexGrid::ensureVisible(int row, int col)
{
    // Scrolls just far enough that the cell lies wholly below and right of the fixed cells.
    auto span = [](const std::vector<int>& sizes, int from, int to) {
        int total = 0;
        for (int k = from; k <= to && k < static_cast<int>(sizes.size()); ++k)
            total += sizes[k];
        return total;
    };
    int top = topRow_, left = leftCol_;
    if (row >= fixedRows_) {
        const int fixedHeight = span(rowHeightPx_, 0, fixedRows_ - 1);
        top = std::min(top, row);
        while (top < row && fixedHeight + span(rowHeightPx_, top, row) > viewport()->height())
            ++top;
    }
    if (col >= fixedCols_) {
        const int fixedWidth = span(colWidthPx_, 0, fixedCols_ - 1);
        left = std::min(left, col);
        while (left < col && fixedWidth + span(colWidthPx_, left, col) > viewport()->width())
            ++left;
    }
    setScrollPosition(top, left);
}

void FlexGrid::applyScrolling()
{
    // Scrolled-away rows and columns are hidden, so the fixed ones stay where they are.
    for (int r = 0; r < rowCount(); ++r) {
        const bool hidden = r >= fixedRows_ && r < topRow_;
        setRowHidden(r, hidden);
        if (!hidden)
            verticalHeader()->resizeSection(r, rowPx(r));
    }
    for (int c = 0; c < colCount(); ++c) {
        const bool hidden = c >= fixedCols_ && c < leftCol_;
        setColumnHidden(c, hidden);
        if (!hidden)
            horizontalHeader()->resizeSection(c, colPx(c));
    }
    layoutScrollBars();
    scheduleRepaint();
}

void FlexGrid::layoutScrollBars()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QRect inner = contentsRect();
    // Decide with the whole area first, then with the room the other bar leaves.
    auto needs = [&](bool vertical, int width, int height) {
        if (vertical) {
            int total = 0;
            for (int r = 0; r < rowCount(); ++r)
                total += rowPx(r);
            return total > height;
        }
        int total = 0;
        for (int c = 0; c < colCount(); ++c)
            total += colPx(c);
        return total > width;
    };
    const bool allowV = scrollBars_ == ScrollVertical || scrollBars_ == ScrollBoth;
    const bool allowH = scrollBars_ == ScrollHorizontal || scrollBars_ == ScrollBoth;
    bool showV = allowV && needs(true, inner.width(), inner.height());
    bool showH = allowH && needs(false, inner.width() - (showV ? extent : 0), inner.height());
    if (!showV && showH)
        showV = allowV && needs(true, inner.width(), inner.height() - extent);
    // Setting the margins lays the viewport out again even when they stay as they are.
    const QMargins margins(0, 0, showV ? extent : 0, showH ? extent : 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
    vbar_->setVisible(showV);
    hbar_->setVisible(showH);
    corner_->setVisible(showV && showH);
    corner_->setGeometry(inner.right() + 1 - extent, inner.bottom() + 1 - extent, extent, extent);
    vbar_->setGeometry(inner.right() + 1 - extent, inner.top(), extent, inner.height() - (showH ? extent : 0));
    hbar_->setGeometry(inner.left(), inner.bottom() + 1 - extent, inner.width() - (showV ? extent : 0), extent);
    const QSignalBlocker blockV(vbar_), blockH(hbar_);
    vbar_->setRange(fixedRows_, std::max(fixedRows_, maxTopRow()));
    vbar_->setValue(topRow_);
    vbar_->setPageStep(std::max(1, maxTopRow() > fixedRows_ ? 5 : 1));
    hbar_->setRange(fixedCols_, std::max(fixedCols_, maxLeftCol()));
    hbar_->setValue(leftCol_);
}

void FlexGrid::setFocusRect(int style)
{
    completeFill();
    focusRect_ = std::clamp(style, 0, 2);
    scheduleRepaint();
}

void FlexGrid::setScrollBars(int mode)
{
    completeFill();
    scrollBars_ = std::clamp(mode, 0, 3);
    layoutScrollBars();
}

void FlexGrid::scrollContentsBy(int, int)
{
    // The grid scrolls by hiding rows and columns; Qt's own pixel scrolling stays at 0.
    scheduleRepaint();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutScrollBars();
}

// ---- user input

int FlexGrid::cellAt(const QPoint& viewportPos, int* col) const
{
    *col = columnAt(viewportPos.x());
    return rowAt(viewportPos.y());
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    completeFill();
    setFocus(Qt::MouseFocusReason);
    int c = -1;
    const int r = cellAt(event->position().toPoint(), &c);
    pressedInCell_ = r >= 0 && c >= 0;
    mouseRow_ = pressedInCell_ ? r : -1;
    mouseCol_ = pressedInCell_ ? c : -1;
    if (!pressedInCell_ || event->button() != Qt::LeftButton)
        return;
    if (r < fixedRows_ && c >= fixedCols_) {
        // A fixed heading selects its whole column, a fixed row heading its whole row.
        moveCursor(fixedRows_, c, rowCount() - 1, c, false);
    } else if (c < fixedCols_ && r >= fixedRows_) {
        moveCursor(r, fixedCols_, r, colCount() - 1, false);
    } else if (!isFixed(r, c)) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            moveCursor(row_, col_, r, c, true);
        else
            moveCursor(r, c, r, c, true);
        dragging_ = true;
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    int c = -1;
    const int r = cellAt(event->position().toPoint(), &c);
    if (r >= fixedRows_ && c >= fixedCols_)
        moveCursor(row_, col_, r, c, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    if (pressedInCell_ && event->button() == Qt::LeftButton)
        emit Click();
    pressedInCell_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event); // the second press of a double click; DblClick comes from events()
}

void FlexGrid::wheelEvent(QWheelEvent* event)
{
    completeFill();
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setTopRow(topRow_ - 3 * steps);
    event->accept();
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    completeFill();
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const int baseRow = extend ? rowSel_ : row_;
    const int baseCol = extend ? colSel_ : col_;
    const int firstRow = std::min(fixedRows_, rowCount() - 1), lastRow = rowCount() - 1;
    const int firstCol = std::min(fixedCols_, colCount() - 1), lastCol = colCount() - 1;
    int r = baseRow, c = baseCol;
    const int page = std::max(1, maxTopRow() > fixedRows_ ? (viewport()->height() / std::max(1, DefaultRowPx)) - fixedRows_ : 1);
    switch (event->key()) {
    case Qt::Key_Up: r = std::max(firstRow, r - 1); break;
    case Qt::Key_Down: r = std::min(lastRow, r + 1); break;
    case Qt::Key_Left: c = std::max(firstCol, c - 1); break;
    case Qt::Key_Right: c = std::min(lastCol, c + 1); break;
    case Qt::Key_Home: c = firstCol; break;
    case Qt::Key_End: c = lastCol; break;
    case Qt::Key_PageUp: r = std::max(firstRow, r - page); break;
    case Qt::Key_PageDown: r = std::min(lastRow, r + page); break;
    default:
        QWidget::keyPressEvent(event); // no built-in editing, no keyboard search
        return;
    }
    if (extend)
        moveCursor(row_, col_, r, c, true);
    else
        moveCursor(r, c, r, c, true);
}

} // namespace platform
