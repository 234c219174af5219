/*
 * Paints the faces in code, so no picture files are needed. AttributeFace does the drawing, in
 * layers: ground, optional frame, head, eyes and mouth. The other two functions only call it for
 * the combinations a target list or a chart needs and put the results in their order or under
 * their keys.
 */
#include "AttributeFaces.h"

#include <platform/controls/Toolbar.h>

#include <QPainter>
#include <QPainterPath>

namespace common {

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
        // The 2 wide pen is centred on a rectangle inset by 1, so the frame fills the outermost
        // two pixels and is not clipped.
        painter.drawRect(QRectF(1, 1, Side - 2, Side - 2));
    }
    painter.setPen(QPen(ink, 1.5));
    // On a white ground the head is filled pale yellow; on a reference ground it takes the
    // ground's colour, and only the ink stands out.
    painter.setBrush(back == Qt::white ? QColor(255, 255, 224) : back);
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(6, 6.5, 2, 2));
    painter.drawEllipse(QRectF(10, 6.5, 2, 2));
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    // y grows downward, so a control point below the mouth's ends (14 against 10.5) bends it into
    // a smile and one above them (9.5 against 13) into a frown.
    if (benefit) {
        mouth.moveTo(6, 10.5);
        mouth.quadTo(9, 14, 12, 10.5);
    } else {
        mouth.moveTo(6, 13);
        mouth.quadTo(9, 9.5, 12, 13);
    }
    painter.drawPath(mouth);
    return face;
}

void AddAttributeFaces(platform::ImageList& images)
{
    for (const bool benefit : {true, false}) {
        const QString prefix = benefit ? QStringLiteral("Smiling") : QStringLiteral("Crying");
        images.add(prefix, AttributeFace(benefit, FaceGround::Plain));
        images.add(prefix + u'1', AttributeFace(benefit, FaceGround::Framed));
        images.add(prefix + u'2', AttributeFace(benefit, FaceGround::Reference));
    }
}

std::array<QPixmap, 4> AttributeMarks()
{
    return {AttributeFace(true, FaceGround::Plain), AttributeFace(true, FaceGround::Reference),
            AttributeFace(false, FaceGround::Plain), AttributeFace(false, FaceGround::Reference)};
}

} // namespace common
