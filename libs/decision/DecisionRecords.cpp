#include "DecisionRecords.h"

namespace common {

QString makeSituationText(const QString& plainText)
{
    constexpr qsizetype Cap = 4096;
    if (plainText.size() > Cap)
        return plainText.left(Cap) + QStringLiteral("...");
    return plainText + QStringLiteral(" \u00A4 ");
}

} // namespace common
