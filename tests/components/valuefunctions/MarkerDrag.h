// A sample-point marker dragged with the mouse as a person does it: pressed at its centre, moved by
// (dx, dy) pixels in one move with the left button held, released there.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace curvana::test {

inline void dragMarker(QWidget& marker, int dx, int dy)
{
    const QPoint centre(marker.width() / 2, marker.height() / 2);
    const QPoint end = centre + QPoint(dx, dy);
    QTest::mousePress(&marker, Qt::LeftButton, {}, centre);
    if (dx != 0 || dy != 0) { // a click has no move between press and release
        QMouseEvent move(QEvent::MouseMove, QPointF(end), marker.mapToGlobal(QPointF(end)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&marker, &move);
    }
    QTest::mouseRelease(&marker, Qt::LeftButton, {}, end);
}

} // namespace curvana::test
