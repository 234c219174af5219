/*
 * Qt widgets are placed and sized here in twips, which are converted to and from the whole pixels
 * a widget holds. No twip value is stored, so a getter gives what the rounded pixels come to, not
 * the number last set. Stacking order, a text tag kept as a property and the copying of one
 * widget's properties onto another complete the set.
 */
#include "ControlProperties.h"

#include "Units.h"

#include <QMetaProperty>
#include <QSet>

#include <algorithm>

namespace platform {

double controlLeft(const QWidget& w) { return pixelsToTwips(w.x()); }
double controlTop(const QWidget& w) { return pixelsToTwips(w.y()); }
double controlWidth(const QWidget& w) { return pixelsToTwips(w.width()); }
double controlHeight(const QWidget& w) { return pixelsToTwips(w.height()); }

void setControlLeft(QWidget& w, double twips) { w.move(twipsToPixelsRounded(twips), w.y()); }
void setControlTop(QWidget& w, double twips) { w.move(w.x(), twipsToPixelsRounded(twips)); }
// A negative width becomes 0. The height passes through in pixels, so it is not rounded again.
void setControlWidth(QWidget& w, double twips) { w.resize(std::max(0, twipsToPixelsRounded(twips)), w.height()); }
void setControlHeight(QWidget& w, double twips) { w.resize(w.width(), std::max(0, twipsToPixelsRounded(twips))); }

void moveControl(QWidget& w, double left, double top, double width, double height)
{
    // A negative width or height keeps the present pixel size, whereas a negative left or top is a
    // real position.
    const int pw = width < 0 ? w.width() : twipsToPixelsRounded(width);
    const int ph = height < 0 ? w.height() : twipsToPixelsRounded(height);
    w.setGeometry(twipsToPixelsRounded(left), twipsToPixelsRounded(top), pw, ph);
}

void zOrder(QWidget& w, int position)
{
    if (position == 0)
        w.raise();
    else
        w.lower();
}

QString controlTag(const QObject& control) { return control.property("Tag").toString(); }
void setControlTag(QObject& control, const QString& tag) { control.setProperty("Tag", tag); }

void copyControlProperties(const QWidget& from, QWidget& to)
{
    static const QSet<QByteArray> skipped = {"objectName", "visible", "checked", "focus", "windowTitle",
                                             "windowModality", "windowIcon", "windowFilePath", "windowOpacity",
                                             "windowIconText", "windowModified", "pos", "size", "rect",
                                             "currentIndex", "currentRow", "currentText", "cursorPosition",
                                             "selectedText", "hasSelectedText"};
    const QMetaObject* meta = from.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored() || skipped.contains(property.name()))
            continue;
        // A name the target's class does not declare becomes a dynamic property there.
        to.setProperty(property.name(), property.read(&from));
    }
    for (const QByteArray& name : from.dynamicPropertyNames())
        to.setProperty(name.constData(), from.property(name.constData()));
    // Comes last so that size limits copied in the loop already hold when the rectangle is
    // applied.
    to.setGeometry(from.geometry());
}

} // namespace platform
