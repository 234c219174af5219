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
    // The controls keep the design's name, which no installed face carries, so the first text drawn in it
    // costs one fontconfig sort more than a face of its own would: Qt gathers every face as a fallback of
    // the missing name (unused once the substitute is found) before it takes the substitute, and then
    // sorts the substitute's fallbacks as for any face. Only Qt's private platform font database could
    // make the name an alias of the substitute's face.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QApplication::setFont(designScreenFont());
}

} // namespace platform
