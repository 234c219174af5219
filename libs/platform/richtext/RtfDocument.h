// Rich text as paragraphs of formatted runs, with a reader and a writer of the Rich Text Format.
//
// The writer produces plain RTF 1.x (font and colour tables, \b \i \ul \strike \fs \cf \up \dn, \ql \qr
// \qc, \li \fi \ri, bullets) that word processors open. The reader takes what the writer writes and the
// RTF of common word processors: it keeps all body text with the formatting this model holds and skips
// what it does not know (pictures, fields' instructions, style sheets, unknown destinations). Malformed
// input gives an error, never a partial document.
#pragma once

#include <platform/drawing/OleColor.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

enum class RtfAlignment { Left = 0, Right = 1, Centre = 2 };

struct RtfCharFormat {
    QString font = QStringLiteral("Times New Roman");
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<OleColor> color; // none: the default text colour
    int offset = 0;                // twips above the baseline; negative is below
    friend bool operator==(const RtfCharFormat&, const RtfCharFormat&) = default;
};

struct RtfRun {
    QString text; // U+2028 is a line break within the paragraph, '\t' a tab
    RtfCharFormat format;
    friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

// Indents in twips: the first line starts at leftIndent + firstIndent, the other lines at leftIndent.
struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
    int rightIndent = 0;
    bool bullet = false;
    std::vector<RtfRun> runs;
    friend bool operator==(const RtfParagraph&, const RtfParagraph&) = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    // The text of all paragraphs, joined by "\r\n".
    QString plainText() const;
    friend bool operator==(const RtfDocument&, const RtfDocument&) = default;
};

struct RtfReadResult {
    std::optional<RtfDocument> document; // empty when the input is not well-formed RTF
    QString error;
};

RtfReadResult readRtf(QByteArrayView rtf);
QByteArray writeRtf(const RtfDocument& document);

} // namespace platform
