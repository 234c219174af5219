/*
 * Implements the classic string functions on Qt views, with positions counted from 1 and 0 meaning
 * not found. Out-of-range positions and lengths are clamped before a view is cut, because first,
 * last and sliced require arguments within the text.
 */
#include "Strings.h"

#include <algorithm>

namespace platform {

namespace {

// Counts only the space character; tabs and line breaks stay.
qsizetype leadingBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return i;
}

qsizetype trailingBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[s.size() - 1 - i] == u' ')
        ++i;
    return i;
}

} // namespace

QString Trim(QStringView s)
{
    return RTrim(s.mid(leadingBlanks(s)));
}

QString LTrim(QStringView s)
{
    return s.mid(leadingBlanks(s)).toString();
}

QString RTrim(QStringView s)
{
    return s.first(s.size() - trailingBlanks(s)).toString();
}

// Maps unit by unit so the length never changes: "ß" stays one character, where QString::toUpper
// would give "SS".
QString UCase(QStringView s)
{
    QString folded(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        folded[i] = s[i].toUpper();
    return folded;
}

QString LCase(QStringView s)
{
    QString folded(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        folded[i] = s[i].toLower();
    return folded;
}

int InStr(QStringView text, QStringView needle)
{
    return InStr(1, text, needle);
}

// Matching is case-sensitive, and the result counts from the start of the text, not from `start`:
// InStr(3, "banana", "a") is 4.
int InStr(int start, QStringView text, QStringView needle)
{
    start = std::max(start, 1);
    // Tested before the empty needle, so an empty text gives 0 even then.
    if (text.isEmpty() || start > text.size())
        return 0;
    if (needle.isEmpty())
        return start;
    const qsizetype at = text.indexOf(needle, start - 1);
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

QString Left(QStringView s, int length)
{
    return s.first(std::clamp<qsizetype>(length, 0, s.size())).toString();
}

QString Right(QStringView s, int length)
{
    return s.last(std::clamp<qsizetype>(length, 0, s.size())).toString();
}

QString Mid(QStringView s, int start)
{
    // Widened before the subtraction so that the lowest int cannot overflow.
    return s.mid(std::clamp<qsizetype>(static_cast<qsizetype>(start) - 1, 0, s.size())).toString();
}

QString Mid(QStringView s, int start, int length)
{
    const qsizetype from = std::clamp<qsizetype>(static_cast<qsizetype>(start) - 1, 0, s.size());
    // Limited to what is left after `from`: Mid("abcdef", 5, 9) has from 4 and count 2, giving
    // "ef".
    const qsizetype count = std::clamp<qsizetype>(length, 0, s.size() - from);
    return s.sliced(from, count).toString();
}

int Len(QStringView s)
{
    return static_cast<int>(s.size());
}

} // namespace platform
