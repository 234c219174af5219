/*
 * Writes an RtfDocument as 7-bit RTF bytes. writeRtf goes over the runs twice: first to gather
 * fonts and colours into tables, then, once the header holding those tables is written, to emit
 * runs that refer to them by index. Both passes use indexOf, which adds what it does not find, so
 * a font or colour first met in the second pass would get a number the header lacks.
 */
#include "RtfDocument.h"

#include <platform/core/Cp1252.h>

#include <cmath>

namespace platform {

namespace {

// Text as 7-bit RTF: Windows-1252 characters as \'hh, the rest as \uN with '?' for old readers.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            // Tested before the control characters below, which would drop it. The space ends the
            // control word and is not text.
            out += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
        } else if (u < 0x20) {
            continue; // control characters have no place in a run
        } else if (const QByteArray b = toCp1252(QString(c)); b.size() == 1 && b[0] != '?') {
            // An é comes out as \'e9. A real question mark was already written as plain ASCII, so
            // '?' here means no Windows-1252 character.
            out += "\\'" + QByteArray::number(static_cast<unsigned char>(b[0]), 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

template <typename T>
int indexOf(std::vector<T>& table, const T& value)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == value)
            return static_cast<int>(i);
    table.push_back(value);
    return static_cast<int>(table.size() - 1);
}

} // namespace

QByteArray writeRtf(const RtfDocument& document)
{
    std::vector<QString> fonts;
    std::vector<OleColor> colors;
    for (const RtfParagraph& p : document.paragraphs)
        for (const RtfRun& r : p.runs) {
            indexOf(fonts, r.format.font);
            if (r.format.color)
                indexOf(colors, *r.format.color);
        }
    // \deff0 and the bullets name font 0, so the table needs an entry even when there is no text.
    if (fonts.empty())
        fonts.push_back(RtfCharFormat{}.font);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escaped(fonts[i]) + ";}";
    // The empty first entry is the automatic colour, index 0; real colours start at 1, hence the +
    // 1 at \cf.
    out += "}\r\n{\\colortbl ;";
    for (OleColor c : colors)
        out += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF) + "\\blue"
               + QByteArray::number((c >> 16) & 0xFF) + ';';
    out += "}\r\n";

    for (const RtfParagraph& p : document.paragraphs) {
        out += "\\pard";
        if (p.bullet)
            out += "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}";
        out += p.alignment == RtfAlignment::Right ? "\\qr" : p.alignment == RtfAlignment::Centre ? "\\qc" : "\\ql";
        out += "\\li" + QByteArray::number(p.leftIndent) + "\\fi" + QByteArray::number(p.firstIndent) + "\\ri"
               + QByteArray::number(p.rightIndent);
        out += ' '; // ends the last control word
        for (const RtfRun& r : p.runs) {
            // The braces keep a run's formatting to itself, so only what is switched on is
            // written.
            const RtfCharFormat& f = r.format;
            // \fs counts half points, and an exact half rounds down: 8.25 gives ceil(16.0) = 16,
            // 8.3 gives ceil(16.1) = 17.
            out += "{\\f" + QByteArray::number(indexOf(fonts, f.font)) + "\\fs"
                   + QByteArray::number(static_cast<long>(std::ceil(f.size * 2 - 0.5))); // 8.25 points is written as 8
            if (f.bold)
                out += "\\b";
            if (f.italic)
                out += "\\i";
            if (f.underline)
                out += "\\ul";
            if (f.strike)
                out += "\\strike";
            if (f.color)
                out += "\\cf" + QByteArray::number(indexOf(colors, *f.color) + 1);
            // Offsets are written in half points, 10 twips each.
            if (f.offset > 0)
                out += "\\up" + QByteArray::number(std::lround(f.offset / 10.0));
            else if (f.offset < 0)
                out += "\\dn" + QByteArray::number(std::lround(-f.offset / 10.0));
            // Without the space, text starting with a digit would join the number before it: \fs16
            // and 5 would read as \fs165.
            out += ' ' + escaped(r.text) + '}';
        }
        out += "\\par\r\n"; // every paragraph ends with its mark, the last one too
    }
    out += "}\r\n";
    return out;
}

} // namespace platform
