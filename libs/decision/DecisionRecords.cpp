#include "DecisionRecords.h"

namespace common {

QString makeSituationText(const QString& plainText)
{
    constexpr qsizetype Cap = 4096;
    const QString marker = QStringLiteral(" \u00A4 ");
    // A document opened without its rich text shows the plain copy, marker included: the marker is the
    // copy's, not the user's, and is appended once however often the copy is saved again.
    const QString text = plainText.endsWith(marker) ? plainText.chopped(marker.size()) : plainText;
    if (text.size() > Cap)
        return text.left(Cap) + QStringLiteral("...");
    return text + marker;
}

} // namespace common
