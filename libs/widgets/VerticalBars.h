// The bars of a vertical bar chart, drawn on the chart frame its grid has set: item j has the slot from
// x = (j - 1) 100 / NumItems to j 100 / NumItems, y = 0 is the base line and y = 100 stands for AxisMax.
// The weights charts and the priority wizard's distribution charts draw their bars with it.
#pragma once

#include <platform/core/Variant.h>

#include <cstdint>

namespace platform {
class Canvas;
}

namespace common {

// The series' bars of each item side by side, together 75 % of the slot and centred in it; series s is
// filled solid with palette colour s + 8 and outlined in the foreground colour, its height
// 100 Data(j, s) / AxisMax from y = 0 (Empty and missing values count as 0). Nothing clips a bar. Each
// box leaves the drawing position at its opposite corner, so the next bar starts at its right edge.
void Draw_VerticalBars(platform::Canvas& Pic, std::int16_t NumItems, const platform::VariantArray& Data,
                       std::int16_t NumSeries, const platform::Variant& AxisMax);
// The bars of items first .. last alone, drawn where the chart of NumItems items puts them: a chart whose
// items are filled in one by one adds the new ones' bars to what it shows.
void Draw_VerticalBars(platform::Canvas& Pic, std::int16_t NumItems, const platform::VariantArray& Data,
                       std::int16_t NumSeries, const platform::Variant& AxisMax, int first, int last);

} // namespace common
