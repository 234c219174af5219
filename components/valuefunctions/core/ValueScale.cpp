/*
 * Brings a typed text or a received number to a 16-bit scale of at least 1 and picks the labels
 * that go with a list item.
 */
#include "ValueScale.h"

#include <platform/core/Conversions.h>

namespace curvana {

std::optional<std::int16_t> typedValueScale(const QString& text)
{
    const double scale = platform::roundHalfEven(platform::Val(text));
    // "2.5" rounds to 2 and passes; "0.5" rounds to 0 and is refused, as a NaN would be.
    if (!(scale >= 1 && scale <= 32767))
        return std::nullopt;
    return static_cast<std::int16_t>(scale);
}

QStringList valueScaleLabels(int listIndex)
{
    if (listIndex == 1)
        return {QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("25"),
                QStringLiteral("0")};
    return {QStringLiteral("1.00"), QStringLiteral("0.75"), QStringLiteral("0.50"), QStringLiteral("0.25"),
            QStringLiteral("0.00")};
}

std::int16_t startingValueScale(std::int16_t received) { return received < 1 ? std::int16_t{1} : received; }

} // namespace curvana
