/*
 * Converts rich text both ways between the RTF model, whose indents are in twips, and a
 * QTextDocument, whose margins are in pixels. toRtfDocument walks the blocks and their fragments
 * and builds paragraphs and runs through fromQt; fillTextDocument rebuilds the blocks from those
 * through toQt. The character offset travels as exact twips in a custom format property, and Qt's
 * baseline offset is derived from it for display only.
 */
#include "RtfTextDocument.h"

#include <platform/core/Units.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace platform {

namespace {

// Rounds to the nearest twip: a product of 99.9999 gives 100, where a plain cast would give 99.
int toTwips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel)); }

RtfCharFormat fromQt(const QTextCharFormat& f, const QFont& fallback)
{
    RtfCharFormat r;
    const QStringList families = f.fontFamilies().toStringList();
    r.font = families.isEmpty() ? fallback.family() : families.first();
    r.size = f.fontPointSize() > 0 ? f.fontPointSize() : fallback.pointSizeF();
    // Weights are reduced to two: Bold and heavier read as bold, DemiBold and lighter as normal.
    r.bold = f.fontWeight() >= QFont::Bold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    if (f.foreground().style() != Qt::NoBrush)
        r.color = qColorToOle(f.foreground().color());
    r.offset = charOffset(f);
    return r;
}

QTextCharFormat toQt(const RtfCharFormat& r)
{
    QTextCharFormat f;
    f.setFontFamilies({r.font});
    f.setFontPointSize(r.size);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.color)
        f.setForeground(oleToQColor(*r.color));
    // Comes after the size is set, since the displayed percentage is worked out from it.
    setCharOffset(f, r.offset);
    return f;
}

} // namespace

void setCharOffset(QTextCharFormat& format, int twips)
{
    format.setProperty(CharOffsetProperty, twips);
    // Qt shows the offset as a percentage of the font's height.
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : 12.0;
    // At 12 points, 60 twips is 60 / 240, or 25 percent. A format without a point size is taken as
    // 12 points.
    format.setBaselineOffset(twips == 0 ? 0.0 : twips / (points * TwipsPerPoint) * 100.0);
}

// Gives 0 for a format without the property, so a baseline offset set directly in Qt is not seen.
int charOffset(const QTextCharFormat& format) { return format.intProperty(CharOffsetProperty); }

RtfDocument toRtfDocument(const QTextDocument& document)
{
    RtfDocument rtf;
    const QFont fallback = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph p;
        const QTextBlockFormat bf = block.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Justified text falls through to Left.
        p.alignment = (a & Qt::AlignRight) ? RtfAlignment::Right
                      : (a & Qt::AlignHCenter) ? RtfAlignment::Centre
                                               : RtfAlignment::Left;
        p.leftIndent = toTwips(bf.leftMargin());
        p.firstIndent = toTwips(bf.textIndent());
        p.rightIndent = toTwips(bf.rightMargin());
        // A list of any style counts, so a numbered one becomes bullets too.
        p.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text();
            // Images and other embedded objects hold their place with this character; a fragment
            // made only of them leaves no run.
            text.remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty())
                continue;
            const RtfCharFormat format = fromQt(fragment.charFormat(), fallback);
            // Qt splits text wherever its own formats differ; neighbours that are equal as
            // RtfCharFormat become one run again.
            if (!p.runs.empty() && p.runs.back().format == format)
                p.runs.back().text += text;
            else
                p.runs.push_back({text, format});
        }
        rtf.paragraphs.push_back(std::move(p));
    }
    return rtf;
}

void fillTextDocument(QTextDocument& document, const RtfDocument& rtf)
{
    document.clear();
    QTextCursor cursor(&document);
    // One edit: the text is laid out once when it is all in, not again after every paragraph and run.
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    for (size_t n = 0; n < rtf.paragraphs.size(); ++n) {
        const RtfParagraph& p = rtf.paragraphs[n];
        QTextBlockFormat bf;
        bf.setAlignment(p.alignment == RtfAlignment::Right    ? Qt::AlignRight
                        : p.alignment == RtfAlignment::Centre ? Qt::AlignHCenter
                                                              : Qt::AlignLeft);
        bf.setLeftMargin(p.leftIndent / TwipsPerPixel);
        bf.setTextIndent(p.firstIndent / TwipsPerPixel);
        bf.setRightMargin(p.rightIndent / TwipsPerPixel);
        const QTextCharFormat blockChars = p.runs.empty() ? QTextCharFormat() : toQt(p.runs.front().format);
        // clear() leaves one empty block, so the first paragraph formats that one; inserting here
        // would leave a blank line on top.
        if (n == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(blockChars);
        } else {
            cursor.insertBlock(bf, blockChars);
        }
        // Consecutive bullet paragraphs share one QTextList; a plain paragraph between them ends
        // it, and the next bullet starts another.
        if (p.bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
            // A list sets its own indent; the paragraph's stays as written.
            cursor.mergeBlockFormat(bf);
        } else {
            list = nullptr;
        }
        for (const RtfRun& r : p.runs)
            cursor.insertText(r.text, toQt(r.format));
    }
    cursor.endEditBlock();
}

} // namespace platform
