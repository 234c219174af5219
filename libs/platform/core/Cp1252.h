// Windows-1252, the code page of every text inside a decision file.
//
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page; they decode to the C1
// control characters of the same number (U+0081 ...) and encode back to the same byte, so a file read
// and written again keeps its bytes. Every other character outside the code page encodes as '?'.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

QByteArray toCp1252(const QString& text);
QString fromCp1252(QByteArrayView bytes);

} // namespace platform
