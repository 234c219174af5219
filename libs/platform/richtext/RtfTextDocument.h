// Rich text between the RTF model and Qt's text document, which the rich text box edits.
#pragma once

#include "RtfDocument.h"

#include <QTextFormat>

class QTextDocument;
class QTextCharFormat;

namespace platform {

// The character offset in twips is kept exactly in this property; Qt's baseline offset shows it.
inline constexpr int CharOffsetProperty = QTextFormat::UserProperty + 1;

RtfDocument toRtfDocument(const QTextDocument& document);
// Replaces the document's content.
void fillTextDocument(QTextDocument& document, const RtfDocument& rtf);

// Sets the character offset (twips above the baseline) of a character format.
void setCharOffset(QTextCharFormat& format, int twips);
int charOffset(const QTextCharFormat& format);

} // namespace platform
