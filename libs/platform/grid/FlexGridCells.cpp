/*
 * Stores a table's cells in two row-major arrays of equal length, one of texts and one of numbers
 * into a list of distinct formats. A read turns row and column into one offset and, for a format,
 * follows the number into the list. A format change goes through a hash lookup that reuses an
 * equal entry or appends a new one, so entries are shared and not edited in place. Resizing
 * rebuilds or extends both arrays between the model's begin and end calls, and afterwards may
 * discard unused formats and renumber the cells.
 */
#include "FlexGridCells.h"

#include <QBrush>
#include <QFont>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Two pixmaps are the same picture when they share their data, as the copies of one image-list entry do.
std::int64_t pictureKey(const QPixmap& picture) { return picture.isNull() ? 0 : picture.cacheKey(); }

// Keeps unset (0) apart from an explicit false (1) and true (2), so bold * 3 + italic is unique
// for each pair: bold true with italic unset gives 6.
int flag(const std::optional<bool>& value) { return value ? (*value ? 2 : 1) : 0; }

std::size_t hashOf(const CellFormat& f)
{
    std::size_t h = static_cast<std::size_t>(f.alignment + 1);
    const auto mix = [&h](std::size_t value) { h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(flag(f.bold) * 3 + flag(f.italic)));
    // An unset colour mixes in a value just above the 32-bit range of rgba(), so it is not taken
    // for transparent black, which is 0.
    mix(f.foreColor ? f.foreColor->rgba() : 0x1'0000'0000ULL);
    mix(f.backColor ? f.backColor->rgba() : 0x1'0000'0000ULL);
    mix(static_cast<std::size_t>(pictureKey(f.picture)));
    return h;
}

const QString& emptyText()
{
    // Static because text() returns a reference, which must outlive the call even for a cell
    // outside the grid.
    static const QString empty;
    return empty;
}

} // namespace

// Must stay in step with hashOf: formats equal here have to hash alike, or formatIndex would miss
// the existing entry and add a duplicate.
bool CellFormat::operator==(const CellFormat& other) const
{
    return alignment == other.alignment && bold == other.bold && italic == other.italic
        && foreColor == other.foreColor && backColor == other.backColor
        && pictureKey(picture) == pictureKey(other.picture);
}

FlexGridCells::FlexGridCells(const QWidget& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
{
    // Registers the default entry, so that a format changed back to all unset finds number 0
    // again.
    formatsByHash_.emplace(hashOf(formats_[0]), 0);
}

int FlexGridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int FlexGridCells::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant FlexGridCells::data(const QModelIndex& index, int role) const
{
    const int row = index.row(), col = index.column();
    if (!index.isValid() || !contains(row, col))
        return {};
    const CellFormat& f = format(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QString& t = text(row, col);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Qt::FontRole:
        // Tests whether a value is set, not whether it is true: an explicit non-bold also needs
        // its own font when the grid's font is bold.
        return f.bold || f.italic ? QVariant(font(row, col)) : QVariant();
    case Qt::ForegroundRole:
        return f.foreColor ? QVariant(QBrush(*f.foreColor)) : QVariant();
    case Qt::BackgroundRole:
        return f.backColor ? QVariant(QBrush(*f.backColor)) : QVariant();
    case Qt::DecorationRole:
        return f.picture.isNull() ? QVariant() : QVariant(f.picture);
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridCells::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
        | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

void FlexGridCells::resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (cols != cols_) {
        // Row by row into the new width; what lies right of it goes.
        std::vector<QString> texts(static_cast<std::size_t>(rows_) * cols);
        std::vector<std::uint32_t> formats(texts.size(), 0);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c) {
                // A new width shifts every row after the first: going from 3 columns to 2, cell
                // (1, 0) moves from offset 3 to 2.
                texts[static_cast<std::size_t>(r) * cols + c] = texts_[at(r, c)];
                formats[static_cast<std::size_t>(r) * cols + c] = formatOf_[at(r, c)];
            }
        const bool growing = cols > cols_;
        if (growing)
            beginInsertColumns(QModelIndex(), cols_, cols - 1);
        else
            beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
        texts_ = std::move(texts);
        formatOf_ = std::move(formats);
        cols_ = cols;
        if (growing)
            endInsertColumns();
        else
            endRemoveColumns();
    }
    if (rows != rows_) {
        if (rows > rows_)
            beginInsertRows(QModelIndex(), rows_, rows - 1);
        else
            beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        const bool growing = rows > rows_;
        rows_ = rows;
        // Rows lie one after another, so resizing at the end leaves the remaining cells in place;
        // this relies on cols_ already holding the new width.
        texts_.resize(static_cast<std::size_t>(rows_) * cols_);
        formatOf_.resize(texts_.size(), 0);
        if (growing)
            endInsertRows();
        else
            endRemoveRows();
    }
    compactFormats();
}

const QString& FlexGridCells::text(int row, int col) const
{
    return contains(row, col) ? texts_[at(row, col)] : emptyText();
}

void FlexGridCells::setText(int row, int col, const QString& text)
{
    if (contains(row, col))
        texts_[at(row, col)] = text;
}

// The reference points into formats_, which changeFormats may reallocate and resize may replace,
// so it must not be kept across either.
const CellFormat& FlexGridCells::format(int row, int col) const
{
    return formats_[contains(row, col) ? formatOf_[at(row, col)] : 0];
}

QFont FlexGridCells::font(int row, int col) const
{
    QFont f = grid_.font();
    const CellFormat& own = format(row, col);
    if (own.bold)
        f.setBold(*own.bold);
    if (own.italic)
        f.setItalic(*own.italic);
    return f;
}

std::uint32_t FlexGridCells::formatIndex(const CellFormat& format)
{
    const std::size_t hash = hashOf(format);
    const auto [first, last] = formatsByHash_.equal_range(hash);
    // Different formats can share a hash, so each candidate is compared in full.
    for (auto it = first; it != last; ++it)
        if (formats_[it->second] == format)
            return it->second;
    const auto index = static_cast<std::uint32_t>(formats_.size());
    formats_.push_back(format);
    formatsByHash_.emplace(hash, index);
    return index;
}

void FlexGridCells::changeFormats(int row1, int col1, int row2, int col2,
                                  const std::function<void(CellFormat&)>& change)
{
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, rows_ - 1);
    col2 = std::min(col2, cols_ - 1);
    // Cells that shared a format share the changed one: each distinct format is changed once.
    std::unordered_map<std::uint32_t, std::uint32_t> changed;
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c) {
            std::uint32_t& own = formatOf_[at(r, c)];
            auto [it, added] = changed.try_emplace(own, 0);
            if (added) {
                // Works on a copy, as other cells may still use the old entry and formatIndex may
                // reallocate the list.
                CellFormat f = formats_[own];
                change(f);
                // Making 3000 default cells bold calls `change` once and adds at most one entry,
                // so `change` must depend on the format alone, not on which cell it is for.
                it->second = formatIndex(f);
            }
            own = it->second;
        }
}

// The margin of 64 spares small grids frequent rebuilding: with 100 cells, nothing happens until
// the table exceeds 164 entries.
void FlexGridCells::compactFormats()
{
    // Formats no cell uses any more are dropped once they outnumber the cells.
    if (formats_.size() <= formatOf_.size() + 64)
        return;
    std::vector<std::uint32_t> renumbered(formats_.size(), UINT32_MAX);
    std::vector<CellFormat> kept{formats_[0]};
    // Entry 0 stays first even if no cell uses it, since new cells and reads outside the grid rely
    // on it.
    renumbered[0] = 0;
    for (std::uint32_t& own : formatOf_) {
        // Numbers are given in order of first use: cells holding 5, 0, 5, 9 become 1, 0, 1, 2.
        if (renumbered[own] == UINT32_MAX) {
            renumbered[own] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(formats_[own]);
        }
        own = renumbered[own];
    }
    formats_ = std::move(kept);
    // The index still holds the old numbers, so it is rebuilt from the kept list.
    formatsByHash_.clear();
    for (std::uint32_t k = 0; k < formats_.size(); ++k)
        formatsByHash_.emplace(hashOf(formats_[k]), k);
}

} // namespace platform
