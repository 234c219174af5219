#include "VerticalBars.h"

#include <platform/core/Conversions.h>
#include <platform/drawing/Canvas.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace common {

void Draw_VerticalBars(platform::Canvas& Pic, std::int16_t NumItems, const platform::VariantArray& Data,
                       std::int16_t NumSeries, const platform::Variant& AxisMax)
{
    Draw_VerticalBars(Pic, NumItems, Data, NumSeries, AxisMax, 1, NumItems);
}

void Draw_VerticalBars(platform::Canvas& Pic, std::int16_t NumItems, const platform::VariantArray& Data,
                       std::int16_t NumSeries, const platform::Variant& AxisMax, int first, int last)
{
    if (NumItems < 1 || NumSeries < 1)
        return;
    const float slot = 100.0f / NumItems;
    const float bar = slot * 75 / static_cast<std::int16_t>(NumSeries * 100);
    const double top = platform::CDbl(AxisMax);
    Pic.setFillStyle(platform::FillStyle::Solid);
    // Thousands of bars are drawn as Boxes of a few hundred each: one painter for many, in memory that
    // stays the same from one batch to the next.
    constexpr std::size_t Batch = 512;
    std::vector<platform::CanvasBox> boxes;
    boxes.reserve(Batch + static_cast<std::size_t>(NumSeries));
    for (int j = std::max(first, 1); j <= std::min(last, static_cast<int>(NumItems)); ++j) {
        if (boxes.size() >= Batch) {
            Pic.boxes(boxes);
            boxes.clear();
        }
        std::optional<double> x = j * slot - slot / 2 - NumSeries * bar / 2;
        for (int s = 1; s <= NumSeries; ++s) {
            const platform::OleColor fill = platform::QBColor(s + 8);
            const double value = Data.contains(j, s) ? platform::CDbl(Data(j, s)) : 0;
            const float height = static_cast<float>(value * 100 / top);
            if (std::isfinite(height)) {
                boxes.push_back({x, 0, bar, height, fill});
            } else {
                // No axis maximum: the slot stays empty.
                Pic.boxes(boxes);
                boxes.clear();
                if (x)
                    Pic.setCurrentX(*x);
                Pic.setFillColor(fill);
                Pic.setCurrentY(0);
                Pic.setCurrentX(Pic.currentX() + bar);
            }
            x.reset(); // the next series from where this one ends
        }
    }
    Pic.boxes(boxes);
}

} // namespace common
