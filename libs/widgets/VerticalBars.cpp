#include "VerticalBars.h"

#include <platform/core/Conversions.h>
#include <platform/drawing/Canvas.h>

#include <cmath>

namespace common {

void Draw_VerticalBars(platform::Canvas& Pic, std::int16_t NumItems, const platform::VariantArray& Data,
                       std::int16_t NumSeries, const platform::Variant& AxisMax)
{
    if (NumItems < 1 || NumSeries < 1)
        return;
    const float slot = 100.0f / NumItems;
    const float bar = slot * 75 / static_cast<std::int16_t>(NumSeries * 100);
    const double top = platform::CDbl(AxisMax);
    Pic.setFillStyle(platform::FillStyle::Solid);
    for (int j = 1; j <= NumItems; ++j) {
        Pic.setCurrentX(j * slot - slot / 2 - NumSeries * bar / 2);
        for (int s = 1; s <= NumSeries; ++s) {
            Pic.setCurrentY(0);
            Pic.setFillColor(platform::QBColor(s + 8));
            const double value = Data.contains(j, s) ? platform::CDbl(Data(j, s)) : 0;
            const float height = static_cast<float>(value * 100 / top);
            if (std::isfinite(height))
                Pic.line(platform::Step(bar, height), std::nullopt, platform::LineForm::Box);
            else
                Pic.setCurrentX(Pic.currentX() + bar); // no axis maximum: the slot stays empty
        }
    }
}

} // namespace common
