/*
 * Turns seven value-function formulas, held as rich-text strings, into pixmaps and returns them as
 * a keyed image list. One loop pairs each string with its key and has a helper lay out and paint
 * it. Nothing is cached, so each call paints the set again, and, as with other QPixmap work, a
 * QGuiApplication must be running.
 */
#include "FormulaPictures.h"

#include <FunctionFormula.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace curvana {

namespace {

// x_min and x_max with their subscripts, the minus sign and the exponents set as rich text.
const char* const Formulas[7] = {
    "v(x) = (x &minus; x<sub>min</sub>) / (x<sub>max</sub> &minus; x<sub>min</sub>) = a&middot;x + b",
    "v(x) = (x &minus; x<sub>max</sub>) / (x<sub>min</sub> &minus; x<sub>max</sub>) = a&middot;x + b",
    "v(x) = a&middot;[1 &minus; e<sup>b&middot;(x &minus; x<sub>min</sub>) / (x<sub>max</sub> &minus; "
    "x<sub>min</sub>)</sup>]",
    "v(x) = a&middot;[1 &minus; e<sup>b&middot;(x &minus; x<sub>max</sub>) / (x<sub>min</sub> &minus; "
    "x<sub>max</sub>)</sup>]",
    "v(x) = a + b&middot;(x &minus; x<sub>k</sub>) + c&middot;(x &minus; x<sub>k</sub>)<sup>2</sup> + "
    "d&middot;(x &minus; x<sub>k</sub>)<sup>3</sup>",
    "v(x) = v(g),&nbsp; g = (1/a)&middot;log<sub>2</sub>[(x &minus; x<sub>min</sub>) / (x<sub>max</sub> &minus; "
    "x<sub>min</sub>) &middot; 2<sup>a&middot;b</sup>]",
    "v(x) = v(g),&nbsp; g = (1/a)&middot;log<sub>2</sub>[(x<sub>max</sub> &minus; x) / (x<sub>max</sub> &minus; "
    "x<sub>min</sub>) &middot; 2<sup>a&middot;b</sup>]",
};

QPixmap render(const QString& html)
{
    QTextDocument doc;
    QFont font(QStringLiteral("Serif"));
    font.setPointSizeF(11);
    font.setItalic(true);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(4);
    doc.setHtml(html);
    // No text width is set, so the formula stays on one line and its natural extent, margin
    // included, sets the picture's size.
    const QSize size = doc.size().toSize();
    // toSize rounds to the nearest pixel, 200.4 to 200 for example; the two spare pixels keep the
    // edge from being cut.
    QPixmap picture(size.width() + 2, size.height() + 2);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    doc.drawContents(&painter);
    return picture;
}

} // namespace

platform::ImageList formulaPictures()
{
    platform::ImageList list;
    // Key and formula share the index k, so reordering one table means reordering the other.
    for (int k = 0; k < 7; ++k)
        list.add(FormulaKeys[k], render(QString::fromUtf8(Formulas[k])));
    return list;
}

} // namespace curvana
