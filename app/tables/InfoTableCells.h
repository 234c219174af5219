// Writing one cell of an information table: make it current, then set its alignment, boldness and colour
// where the table's style gives them, and its text last. What a style leaves unset stays as the cell has
// it, since the grid keeps a cell's format when its text changes.
#pragma once

#include <platform/drawing/OleColor.h>
#include <platform/grid/FlexGrid.h>

#include <QString>

#include <optional>

namespace tables {

inline constexpr platform::OleColor TitleColor = 192;        // dark red
inline constexpr platform::OleColor CaptionColor = 0xFF0000; // blue
inline constexpr platform::OleColor ValueColor = 0;          // black

struct CellStyle {
    std::optional<int> alignment;
    std::optional<bool> bold;
    std::optional<platform::OleColor> color;
};

inline constexpr CellStyle Unstyled{};
inline constexpr CellStyle TitleStyle{std::nullopt, true, TitleColor};
inline constexpr CellStyle LeftTitleStyle{platform::FlexGrid::AlignLeftCenter, true, TitleColor};
inline constexpr CellStyle CaptionStyle{std::nullopt, true, CaptionColor};
inline constexpr CellStyle LeftCaptionStyle{platform::FlexGrid::AlignLeftCenter, true, CaptionColor};
inline constexpr CellStyle CentredCaptionStyle{platform::FlexGrid::AlignCenterCenter, true, CaptionColor};
inline constexpr CellStyle LeftValueStyle{platform::FlexGrid::AlignLeftCenter, false, ValueColor};
inline constexpr CellStyle CentredValueStyle{platform::FlexGrid::AlignCenterCenter, false, ValueColor};

// Makes the cell current and gives it the style; its text stays.
inline void StyleCell(platform::FlexGrid& grid, int row, int col, const CellStyle& style)
{
    grid.setRow(row);
    grid.setCol(col);
    if (style.alignment)
        grid.setCellAlignment(*style.alignment);
    if (style.bold)
        grid.setCellFontBold(*style.bold);
    if (style.color)
        grid.setCellForeColor(*style.color);
}

inline void WriteCell(platform::FlexGrid& grid, int row, int col, const CellStyle& style, const QString& text)
{
    StyleCell(grid, row, col, style);
    grid.setText(text);
}

// Empties every cell's text, keeping the cells' formats.
inline void ClearTexts(platform::FlexGrid& grid)
{
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setRow(r);
            grid.setCol(c);
            grid.setText(QString());
        }
}

} // namespace tables
