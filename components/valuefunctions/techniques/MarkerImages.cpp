/*
 * Paints the marker pictures in code at the requested pixel size and returns them as a two-entry
 * image list, the resting look first and the pressed look second.
 */
#include "MarkerImages.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace curvana {

namespace {

QPixmap marker(QSize size, MarkerShape shape, const QColor& body)
{
    QPixmap image(size);
    image.fill(QColor(212, 208, 200)); // button face, as the picture under the marker
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(body);
    // The outline runs through pixel positions 0 to size - 1, so the last row and column stay
    // inside the image.
    const double w = size.width() - 1;
    const double h = size.height() - 1;
    if (shape == MarkerShape::Arrow) {
        // For 15 x 7 pixels the tip is at (0, 3), the head ends at x = 4 and the shaft spans y 2
        // to 4.
        const QPolygonF arrow{QPointF(0, h / 2), QPointF(h / 2 + 1, 0), QPointF(h / 2 + 1, h / 2 - 1), QPointF(w, h / 2 - 1),
                              QPointF(w, h / 2 + 1), QPointF(h / 2 + 1, h / 2 + 1), QPointF(h / 2 + 1, h)};
        painter.drawPolygon(arrow);
    } else if (shape == MarkerShape::Knob) {
        painter.drawRect(QRectF(0, 0, w, h));
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(QPointF(1, 1), QPointF(w - 1, 1));
        painter.drawLine(QPointF(1, 1), QPointF(1, h - 1));
    } else {
        // For 9 x 15 pixels the tip is at (4, 0) and the shoulders are at y = 4.
        const QPolygonF pointer{QPointF(w / 2, 0), QPointF(w, w / 2), QPointF(w, h), QPointF(0, h), QPointF(0, w / 2)};
        painter.drawPolygon(pointer);
    }
    return image;
}

} // namespace

platform::ImageList markerImages(QSize size, MarkerShape shape)
{
    platform::ImageList images;
    const QColor rest(0, 0, 160);
    images.add(QStringLiteral("rest"), marker(size, shape, rest));
    images.add(QStringLiteral("pressed"), marker(size, shape, shape == MarkerShape::Arrow ? rest : QColor(255, 0, 0)));
    return images;
}

} // namespace curvana
