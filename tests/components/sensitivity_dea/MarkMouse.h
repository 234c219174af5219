// The mouse on a mark of the bars or sliders form: presses, moves and releases sent to the mark widget,
// the moves at fractional pixels worked out from the mark's place in its picture's scale, so that the
// mark's centre lands exactly where a test wants it.
#pragma once

#include <platform/drawing/PictureBox.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace snddea::test {

// One mouse event on the widget at a position in its own pixels.
inline void SendMouse(QWidget& w, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, w.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The pointer's X, in the mark's pixels, that puts the centre of a mark pressed at `down` on `target` of
// its picture's scale, with twipsPerUnit twips per unit of that scale.
inline double PixelXFor(const platform::PictureBox& pic, const platform::PictureBox& mark, QPointF down,
                        double twipsPerUnit, double target)
{
    const double tpp = mark.twipsPerPixel();
    const double left = pic.childPosition(mark).x();
    const double width = pic.childSize(mark).width();
    return (down.x() * tpp + (target - left - width / 2) * twipsPerUnit) / tpp;
}

// A drag of a mark with the given button: pressed at its middle as the window system delivers a press
// (so that the mark takes the focus by its policy), moved onto each target in turn (scale units of its
// picture), released on the last.
inline void DragMark(platform::PictureBox& pic, platform::PictureBox& mark, double twipsPerUnit,
                     std::vector<double> targets, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint pressed(mark.width() / 2, mark.height() / 2);
    QTest::mousePress(&mark, button, {}, pressed);
    const QPointF down(pressed);
    QPointF at = down;
    for (const double target : targets) {
        // Worked out from where the mark stands now: the mark follows the pointer, the press stays the
        // anchor.
        at = QPointF(PixelXFor(pic, mark, down, twipsPerUnit, target), down.y());
        SendMouse(mark, QEvent::MouseMove, at, Qt::NoButton, button);
    }
    SendMouse(mark, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

} // namespace snddea::test
