// The classic string helpers. Positions are 1-based as the design counts them; a length or position
// out of range never fails: it is taken to the nearest end of the text.
#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Remove blanks (" " only; tabs and line breaks stay) at both ends, at the start, at the end.
QString Trim(QStringView s);
QString LTrim(QStringView s);
QString RTrim(QStringView s);

// Character by character, so the result is as long as the text and positions in it stay valid
// ("ß" stays "ß" rather than becoming "SS").
QString UCase(QStringView s);
QString LCase(QStringView s);

// Position (from 1) of the first `needle` in `text` at or after `start` (taken as 1 when below); 0 when
// absent, when `text` is empty or when `start` lies past its end. An empty needle is found at `start`.
// Case matters.
int InStr(QStringView text, QStringView needle);
int InStr(int start, QStringView text, QStringView needle);

// The first or last `length` characters (all of the text when it is shorter, "" for length <= 0).
QString Left(QStringView s, int length);
QString Right(QStringView s, int length);
// From position `start` (1-based) to the end, or `length` characters from there.
QString Mid(QStringView s, int start);
QString Mid(QStringView s, int start, int length);

int Len(QStringView s);

} // namespace platform
