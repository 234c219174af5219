/*
 * Gives the chart modules common rules for odd input: positions that are not finite, array
 * elements that are absent and values too large for a pixel. MaxValue reads its data through
 * number, so it treats gaps in the array as that function does.
 */
#include "ChartHelpers.h"

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace common::chart {

void printAt(platform::Canvas& pic, double left, double top, const QString& text, platform::PrintEnd end)
{
    if (!std::isfinite(left) || !std::isfinite(top))
        return;
    pic.setCurrentX(left);
    pic.setCurrentY(top);
    pic.print(text, end);
}

double number(const platform::VariantArray& data, int i, int j)
{
    return data.contains(i, j) ? platform::CDbl(data(i, j)) : 0;
}

platform::Variant MaxValue(int rows, int cols, const platform::VariantArray& data, Headroom headroom)
{
    platform::Variant largest(std::int16_t{0});
    // Values are compared as doubles, but the winning element is kept as its own Variant, so
    // without headroom its type survives. Data with no value above 0 gives the integer 0.
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            if (platform::CDbl(largest) < number(data, i, j))
                largest = data(i, j);
    if (headroom == Headroom::TenPercent)
        return platform::Variant(platform::CDbl(largest) * 1.1);
    return largest;
}

double widthOf(const platform::Canvas& pic, const QString& text) { return std::abs(pic.textWidth(text)); }
double heightOf(const platform::Canvas& pic, const QString& text) { return std::abs(pic.textHeight(text)); }

int pixelOf(double v)
{
    // Far beyond any picture, yet safe for the painter's own arithmetic.
    constexpr double limit = 1 << 24;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast
    // because converting an out-of-range double to int is undefined.
    return std::isfinite(v) ? static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit))) : 0;
}

} // namespace common::chart
