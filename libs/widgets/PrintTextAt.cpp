#include "PrintTextAt.h"

#include <platform/drawing/Canvas.h>

#include <algorithm>
#include <cmath>

namespace common {

void PrintTextAt(platform::Canvas& pic, std::vector<QPoint>& polyPoints, int k, double x, double y)
{
    if (k < 0)
        return;
    pic.setCurrentX(static_cast<float>(x));
    pic.setCurrentY(static_cast<float>(y));

    const platform::ScaleMode mode = pic.scaleMode();
    const double top = pic.scaleTop();
    const double left = pic.scaleLeft();
    const double width = pic.scaleWidth();
    const double height = pic.scaleHeight();
    pic.setScaleMode(platform::ScaleMode::Pixels);
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setDrawWidth(1);

    polyPoints.resize(static_cast<std::size_t>(k) + 1);
    // nearbyint rounds halves to even in the default rounding mode. A point far outside the picture is
    // kept at the edge of what a pixel position can hold.
    const auto pixel = [](double v) {
        constexpr double limit = 1 << 24;
        return std::isfinite(v) ? static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit))) : 0;
    };
    polyPoints[k] = QPoint(pixel(pic.currentX()), pixel(pic.currentY()));

    pic.setScaleMode(mode);
    if (mode == platform::ScaleMode::User) {
        pic.setScaleTop(top);
        pic.setScaleLeft(left);
        pic.setScaleWidth(width);
        pic.setScaleHeight(height);
    }
}

} // namespace common
