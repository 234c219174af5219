#include "Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace platform {

namespace {

// The file's lines without their line ends, and the line end it uses.
struct ProfileText {
    QStringList lines;
    QString newline = QStringLiteral("\n");
};

// Empty for a missing file; nullopt for one that exists but cannot be read (a write must not replace it).
std::optional<ProfileText> readProfile(const QString& path)
{
    ProfileText text;
    QFile file(path);
    if (!file.exists())
        return text;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    if (content.contains(QLatin1String("\r\n")))
        text.newline = QStringLiteral("\r\n");
    if (content.isEmpty())
        return text;
    text.lines = content.split(QLatin1Char('\n'));
    if (text.lines.back().isEmpty())
        text.lines.removeLast(); // the end of the last line, not a line
    for (QString& line : text.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return text;
}

// The section name of a "[name]" line.
std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// The key of a "key=value" line (comments and lines without "=" have none).
std::optional<QString> keyName(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (trimmed.startsWith(QLatin1Char(';')) || equals < 0)
        return std::nullopt;
    return trimmed.left(equals).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The lines [first, end) of the first section of this name, first being its header; nullopt when absent.
std::optional<std::pair<qsizetype, qsizetype>> findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QStringList& lines, std::pair<qsizetype, qsizetype> section, const QString& key)
{
    for (qsizetype i = section.first + 1; i < section.second; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

QString valueOf(const QString& line)
{
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString settingsFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::home().filePath(QStringLiteral(".config"));
}

QString profilePath(const QString& fileName)
{
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    return QDir(settingsFolder()).filePath(fileName);
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int size, const QString& fileName)
{
    if (size <= 0)
        return {};
    const ProfileText text = readProfile(profilePath(fileName)).value_or(ProfileText{});
    QString value;
    const auto sectionLines = findSection(text.lines, section);
    const auto keyLine = sectionLines ? findKey(text.lines, *sectionLines, key) : std::nullopt;
    if (keyLine) {
        value = valueOf(text.lines[*keyLine]);
    } else {
        // The classic function drops trailing blanks of the default.
        value = defaultValue;
        while (value.endsWith(QLatin1Char(' ')))
            value.chop(1);
    }
    return value.left(size - 1);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName)
{
    const QString path = profilePath(fileName);
    std::optional<ProfileText> existing = readProfile(path);
    if (!existing)
        return false;
    ProfileText& text = *existing;
    const QString entry = key.trimmed() + QLatin1Char('=') + value;

    if (const auto sectionLines = findSection(text.lines, section)) {
        if (const auto keyLine = findKey(text.lines, *sectionLines, key)) {
            text.lines[*keyLine] = entry;
        } else {
            // After the section's last entry, before the blank lines that separate it from the next.
            qsizetype at = sectionLines->second;
            while (at > sectionLines->first + 1 && text.lines[at - 1].trimmed().isEmpty())
                --at;
            text.lines.insert(at, entry);
        }
    } else {
        text.lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        text.lines.append(entry);
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((text.lines.join(text.newline) + text.newline).toUtf8());
    return file.commit();
}

} // namespace platform
