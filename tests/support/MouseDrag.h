// The real mouse on a control in drag mode: pressed on it, moved over other controls (the dragged control
// holds the mouse, so positions are given in its coordinates), released; the controls layer's drag sees
// what a user's drag gives it.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace orvex::test {

inline QPoint centre(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

struct Drag {
    explicit Drag(QWidget* source) : source(source) { QTest::mousePress(source, Qt::LeftButton, {}, centre(source)); }
    QPoint in(QWidget* over, QPoint at) const { return source->mapFromGlobal(over->mapToGlobal(at)); }
    void moveTo(QWidget* over, QPoint at) { QTest::mouseMove(source, in(over, at)); }
    void moveTo(QWidget* over) { moveTo(over, centre(over)); }
    void dropOn(QWidget* over, QPoint at) { QTest::mouseRelease(source, Qt::LeftButton, {}, in(over, at)); }
    void dropOn(QWidget* over) { dropOn(over, centre(over)); }
    QWidget* source;
};

// Entered near the target's top edge, moved to its middle and dropped there.
inline void dragTo(QWidget* source, QWidget* target)
{
    Drag drag(source);
    drag.moveTo(target, QPoint(target->width() / 2, 4));
    drag.moveTo(target);
    drag.dropOn(target);
}

} // namespace orvex::test
