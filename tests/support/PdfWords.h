// The words of a printed PDF file with their boxes, as poppler's pdftotext -bbox reads them back, and the
// checks every printout must pass on paper: nothing runs past the right end of the header rule (the text
// block the printouts are laid out for) or off the sheet, and no two words are printed over each other.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvex::test {

struct PdfWord {
    QString text;
    QRectF box; // in points from the sheet's top-left corner
};

struct PdfPage {
    double width = 0; // the sheet in points
    double height = 0;
    std::vector<PdfWord> words;
};

inline bool havePdfTools() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

inline QString unescapeXml(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Every page of the file with its words; empty when the file cannot be read.
inline std::vector<PdfPage> readPdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wordRe(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (const QString& chunk : html.split(QStringLiteral("</page>"))) {
        const auto page = pageRe.match(chunk);
        if (!page.hasMatch())
            continue;
        PdfPage& out = pages.emplace_back();
        out.width = page.captured(1).toDouble();
        out.height = page.captured(2).toDouble();
        for (auto it = wordRe.globalMatch(chunk, page.capturedEnd()); it.hasNext();) {
            const auto w = it.next();
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            out.words.push_back({unescapeXml(w.captured(5)), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// What a page shows out of place: each word reaching past `rightEdge` or off the sheet, and each pair of
// words whose boxes overlap by more than a sliver (pdftotext's boxes include the glyphs' side bearings).
inline QStringList misplacedWords(const PdfPage& page, double rightEdge)
{
    QStringList faults;
    for (const PdfWord& w : page.words) {
        if (w.box.left() < 0 || w.box.right() > rightEdge || w.box.top() < 0 || w.box.bottom() > page.height)
            faults << QStringLiteral("\"%1\" at %2..%3, %4..%5 leaves the text block")
                          .arg(w.text)
                          .arg(w.box.left())
                          .arg(w.box.right())
                          .arg(w.box.top())
                          .arg(w.box.bottom());
    }
    constexpr double Sliver = 0.5;
    for (std::size_t a = 0; a < page.words.size(); ++a)
        for (std::size_t b = a + 1; b < page.words.size(); ++b) {
            const QRectF both = page.words[a].box.intersected(page.words[b].box);
            if (both.width() > Sliver && both.height() > Sliver)
                faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(page.words[a].text, page.words[b].text);
        }
    return faults;
}

// The right end of the header rule in points: nine tenths of the sheet's width from the printable area's
// left edge, which lies 800 twips (40 points) left of the header's first word "Orvex", printed 800 twips
// down; -1 on a page without a header (a cover).
inline double headerRuleEnd(const PdfPage& page)
{
    for (const PdfWord& w : page.words)
        if (w.text == QLatin1String("Orvex") && w.box.top() < 72)
            return w.box.left() - 40.0 + 0.9 * page.width;
    return -1;
}

} // namespace orvex::test
