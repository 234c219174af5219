/*
 * Forwards each common dialog to whichever UiServices is current at the moment of the call, and
 * translates classic filter strings into the name filters Qt's file dialog takes.
 */
#include "Dialogs.h"

namespace platform {

FileDialogResult ShowOpen(const FileDialogRequest& request)
{
    return currentUi().openFile(request);
}

FileDialogResult ShowSave(const FileDialogRequest& request)
{
    return currentUi().saveFile(request);
}

std::optional<QColor> ShowColor(const ColorDialogRequest& request)
{
    return currentUi().chooseColor(request);
}

std::optional<QFont> ShowFont(const FontDialogRequest& request)
{
    return currentUi().chooseFont(request);
}

QStringList qtNameFilters(const QString& classicFilter)
{
    QStringList result;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    // Parts come in pairs, description then patterns. A trailing part without a partner is
    // dropped, and an empty filter splits into one empty part, so it yields an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            if (pattern == QLatin1String("*.*")) {
                patterns.append(QStringLiteral("*"));
                continue;
            }
            // For "*.ORX" the upper-case spelling is already in the list, so only "*.orx" is
            // added; a mixed "*.Orx" yields three patterns.
            for (const QString& spelling : {pattern, pattern.toUpper(), pattern.toLower()}) {
                if (!patterns.contains(spelling))
                    patterns.append(spelling);
            }
        }
        // Qt reads the patterns from the last parenthesis; a description that already shows its
        // pattern there ("Orvex Files (*.ORX)") loses it in favour of the full list.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (description.endsWith(QLatin1Char(')')) && open >= 0)
            description = description.left(open).trimmed();
        // Both values go in with one arg call, so a "%1" or "%2" inside the description stays as
        // text.
        result.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
    }
    return result;
}

} // namespace platform
