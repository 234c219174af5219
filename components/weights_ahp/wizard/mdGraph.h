// This wizard's own chart module: the horizontal bar chart of a criterion's local priorities, written
// against Canvas so that it draws on the weights page's picture box and into a recording for tests alike.
//
// Positions are in the user scale (-30, 110) - (110, -10): the plotting area x 0 .. 100, y 0 .. 100 with
// y growing upwards, the item names left of it, the value labels below it and the title above it. Item i
// (1 .. count) fills slot i, the band ((i - 1) 100 / count, i 100 / count), slot 1 at the bottom.
#pragma once

#include <platform/core/Variant.h>
#include <platform/drawing/Canvas.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace tolvane_ahp {

// The driver: clears the picture, sets twips and draws the grid (maximum 1, five ticks) and the bars.
// itemNames holds names 1 .. itemCount; values (item 1 .. itemCount, series 1 .. seriesCount) the bar
// lengths; seriesNames is accepted and not read. Persistent drawing is the caller's to turn on, where the
// picture box is known.
void Display_HBarGraphCMain(platform::Canvas& pic, const QString& title, std::int16_t itemCount,
                            const std::vector<QString>& itemNames, std::int16_t seriesCount,
                            const std::vector<QString>& seriesNames, const platform::VariantArray& values);

// The title, the axes, the dotted vertical grid lines with their value labels ("#,##0.#"), the ticks and
// names of the items and the frame. Line width and style are handed back as they were found.
void Display_VerticalGridB(platform::Canvas& pic, const QString& title, std::int16_t itemCount,
                           const std::vector<QString>& itemNames, std::int16_t tickCount,
                           const platform::Variant& maxValue);

// One bar per item and series from x = 0, the bars of a slot together 75 % of its height and centred on
// it, series j filled with palette colour 11 + j and outlined in the fore colour.
void Draw_HorizontalBarsC(platform::Canvas& pic, std::int16_t itemCount, const platform::VariantArray& values,
                          std::int16_t seriesCount, const platform::Variant& maxValue);

} // namespace tolvane_ahp
