/*
 * Probes a path by opening it for appending, turns the resulting reason into a sentence and shows
 * it through MsgBox.
 */
#include "FileNotSaved.h"

#include "MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString WhyNotWritable(const QString& path)
{
    // Must be asked before the open, which creates a missing file; the answer decides whether the
    // probe's file is removed again.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    // Appending writes nothing: an existing file keeps its bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    file.close();
    if (!existed)
        file.remove();
    return {};
}

QString FileNotSavedText(const QString& path, const QString& reason)
{
    QString ending = reason.trimmed();
    if (ending.endsWith(QLatin1Char('.')))
        ending.chop(1);
    // "Is a directory" becomes "is a directory", while "NFS error" keeps its capitals; the size
    // test guards the look at the second letter.
    if (ending.size() > 1 && ending.at(0).isUpper() && !ending.at(1).isUpper())
        ending[0] = ending.at(0).toLower();
    QString text = QStringLiteral("The file ") + QDir::toNativeSeparators(path) + QStringLiteral(" cannot be saved");
    if (!ending.isEmpty())
        text += QStringLiteral(": ") + ending;
    return text + QLatin1Char('.');
}

void ShowFileNotSaved(const QString& path, const QString& failure)
{
    const QString reason = WhyNotWritable(path);
    MsgBox(FileNotSavedText(path, reason.isEmpty() ? failure : reason), vbExclamation, QStringLiteral("Orvex"));
}

} // namespace platform
