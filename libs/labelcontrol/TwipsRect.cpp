/*
 * Converts a rectangle in twips to a pixel QRect, leaving the stored doubles as they are.
 */
#include "TwipsRect.h"

#include <platform/core/Units.h>

namespace kontura {

QRect TwipsRect::toPixels() const
{
    using platform::twipsToPixelsRounded;
    return QRect(twipsToPixelsRounded(left), twipsToPixelsRounded(top), twipsToPixelsRounded(width),
                 twipsToPixelsRounded(height));
}

} // namespace kontura
