/*
 * Measures ever shorter beginnings of the text until one fits.
 */
#include "FittedText.h"

#include "Canvas.h"

namespace platform {

QString FittedText(const Canvas& canvas, const QString& text, double room)
{
    if (canvas.textWidth(text) <= room)
        return text;
    const QString cut = QStringLiteral("...");
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        // Trimmed so "ab cd" cut at 3 gives "ab...".
        const QString shorter = text.left(n).trimmed() + cut;
        if (canvas.textWidth(shorter) <= room)
            return shorter;
    }
    // Not measured, so it can be wider than `room`.
    return cut;
}

} // namespace platform
