/*
 * Paints an attribute's orientation mark on a new pixmap from back to front, ground, optional
 * frame, head, eyes and mouth, because each later layer covers part of the one before.
 */
#include "AttributeFaces.h"

#include <QPainter>
#include <QPainterPath>

namespace tolvane {

QPixmap AttributeFace(bool benefit, FaceGround ground)
{
    constexpr int Side = 18;
    QPixmap face(Side, Side);
    const QColor ink = benefit ? QColor(255, 0, 0) : QColor(0, 0, 255);
    QColor back = Qt::white;
    if (ground == FaceGround::Reference)
        back = benefit ? QColor(255, 0, 255) : QColor(0, 255, 255);
    face.fill(back);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ground == FaceGround::Framed) {
        painter.setPen(QPen(QColor(0, 128, 128), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1, 1, Side - 2, Side - 2));
    }
    painter.setPen(QPen(ink, 1.5));
    // On white ground the head is filled pale yellow to set it off; on a reference ground it takes
    // that colour.
    painter.setBrush(back == Qt::white ? QColor(255, 255, 224) : back);
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(6, 6.5, 2, 2));
    painter.drawEllipse(QRectF(10, 6.5, 2, 2));
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    if (benefit) {
        // Pixmap y grows downwards, so a control point at 14, below the ends at 10.5, bends the
        // line into a smile.
        mouth.moveTo(6, 10.5);
        mouth.quadTo(9, 14, 12, 10.5);
    } else {
        mouth.moveTo(6, 13);
        mouth.quadTo(9, 9.5, 12, 13);
    }
    painter.drawPath(mouth);
    return face;
}

} // namespace tolvane
