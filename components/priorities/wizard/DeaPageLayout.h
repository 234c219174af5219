// What the files of the DEA page share: its size, colours and caption, and the grid cell writes.
#pragma once

#include <platform/drawing/OleColor.h>
#include <platform/grid/FlexGrid.h>

#include <QString>

#include <cstdint>
#include <optional>

namespace prilvane::dea_layout {

constexpr double PageWidth = 12000;
constexpr double PageHeight = 6660;
constexpr double ButtonRowHeight = 660;
constexpr std::int32_t HelpContext = 4005030;
// The system colour of button faces, the classic background of a picture box used as a panel.
constexpr platform::OleColor ButtonFace = 0x8000000F;
constexpr platform::OleColor DarkRed = platform::RGB(192, 0, 0);
constexpr platform::OleColor Blue = platform::RGB(0, 0, 255);
extern const QString PageCaption;

// Writes one cell through the grid's cursor, as the cell properties address it, with its style.
inline void SetCell(platform::FlexGrid& grid, int row, int col, const QString& text,
                    std::optional<int> alignment = std::nullopt, bool bold = false,
                    std::optional<platform::OleColor> colour = std::nullopt)
{
    if (row >= grid.rows() || col >= grid.cols())
        return;
    grid.setRow(row);
    grid.setCol(col);
    if (alignment)
        grid.setCellAlignment(*alignment);
    if (bold)
        grid.setCellFontBold(true);
    if (colour)
        grid.setCellForeColor(*colour);
    grid.setText(text);
}

} // namespace prilvane::dea_layout
