// The cells of a FlexGrid: their texts and formats, kept compactly and handed to the view as its model.
//
// A grid of a few thousand cells is written cell by cell (a text, a bold, an alignment each), so a cell
// holds only its text and the number of its format in a table of the distinct formats in use: the cells
// without a format of their own share entry 0, and a change of one cell's format looks up (or adds) the
// entry it now needs instead of copying a font into the cell. Writing a cell tells the view nothing by
// itself: the grid repaints once for a whole fill.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QWidget;

namespace platform {

// What a cell sets for itself; what it leaves unset comes from the grid (font, colours) or its column
// (alignment).
struct CellFormat {
    int alignment = -1; // a classic alignment code; -1: the column's
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    QPixmap picture;

    bool operator==(const CellFormat& other) const;
};

class FlexGridCells : public QAbstractTableModel {
public:
    // `grid` supplies the font a cell's own bold and italic apply to.
    explicit FlexGridCells(const QWidget& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Keeps the cells that stay in place; new cells are empty, without formats of their own.
    void resize(int rows, int cols);

    // Cells outside the grid read as empty and unformatted and ignore writes.
    const QString& text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    const CellFormat& format(int row, int col) const;
    // Applies `change` to the format of every cell from (row1, col1) to (row2, col2), both included.
    void changeFormats(int row1, int col1, int row2, int col2, const std::function<void(CellFormat&)>& change);
    // The grid's font with the cell's own bold and italic.
    QFont font(int row, int col) const;

    // How many distinct formats the table holds (entry 0, the shared default, included).
    int formatCount() const { return static_cast<int>(formats_.size()); }

private:
    bool contains(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    std::size_t at(int row, int col) const { return static_cast<std::size_t>(row) * cols_ + col; }
    std::uint32_t formatIndex(const CellFormat& format);
    void compactFormats();

    const QWidget& grid_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> texts_;
    std::vector<std::uint32_t> formatOf_;
    std::vector<CellFormat> formats_{CellFormat{}};
    std::unordered_multimap<std::size_t, std::uint32_t> formatsByHash_;
};

} // namespace platform
