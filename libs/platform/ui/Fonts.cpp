#include "Fonts.h"

#include <QApplication>
#include <QFont>

namespace platform {

QFont designScreenFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QFont substituteFont(const QString& family) { return QFont(QFont::substitute(family)); }

void installDesignFonts()
{
    // Liberation Sans has Arial's metrics, which are close to MS Sans Serif's at the small sizes the
    // forms use. The controls must draw in the design's font too: the desktop's default (DejaVu Sans at
    // 9 points) is a fifth wider and clips designed captions that the same text measured by TextWidth
    // says fit.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QApplication::setFont(designScreenFont());
}

} // namespace platform
