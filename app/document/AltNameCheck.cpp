/*
 * Looks for a stored alternative name that equals the trimmed entry and words the message for the
 * index found. The index is 0-based in both functions, so the result of the first can be passed to
 * the second unless it is -1.
 */
#include "AltNameCheck.h"

#include <platform/core/Strings.h>

#include <algorithm>

namespace document {

int FindDuplicateAltName(const common::DocAlternatives& alternatives, int altNum, int selected, const QString& nameBox)
{
    const QString candidate = platform::Trim(nameBox);
    // A negative altNum becomes 0, which skips the loop and yields -1; a count above
    // MaxAlternatives is cut to it.
    const int count = std::clamp(altNum, 0, common::MaxAlternatives);
    for (int i = 0; i < count; ++i)
        if (i != selected && alternatives.AltName[i].compare(candidate, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DuplicateAltNameMessage(int j)
{
    QString ordinal;
    switch (j) {
    case 0:
        ordinal = QStringLiteral("1st");
        break;
    case 1:
        ordinal = QStringLiteral("2nd");
        break;
    case 2:
        ordinal = QStringLiteral("3rd");
        break;
    default:
        ordinal = QString::number(j + 1) + QStringLiteral("th");
        break;
    }
    return QStringLiteral("The entered name is the same as the ") + ordinal + QStringLiteral(" alternative's name!")
        + QChar(13) + QStringLiteral("Please use other name for the current alternative.");
}

} // namespace document
