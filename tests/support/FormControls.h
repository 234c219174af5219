// A form's controls found by their designed names (an array's element by its index), their texts, and
// mouse events in twips of a control with the fractions kept, as the score-effect and weight-effect
// forms of both sensitivity wizards are driven.
#pragma once

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orvex::test {

// Control `name`, element `index` of its array (0 for a single control), on `window`.
template <class T = QWidget>
T* control(QWidget& window, const char* name, int index = 0)
{
    for (T* w : window.findChildren<T*>(QString::fromLatin1(name)))
        if (w->property("Index").toInt() == index)
            return w;
    return nullptr;
}

inline QString text(QWidget& window, const char* name, int index = 0)
{
    if (auto* label = control<platform::Label>(window, name, index))
        return label->caption();
    if (auto* button = control<QAbstractButton>(window, name, index))
        return button->text();
    return QStringLiteral("<no %1(%2)>").arg(QString::fromLatin1(name)).arg(index);
}

inline QStringList texts(QWidget& window, const char* name, int count)
{
    QStringList all;
    for (int k = 0; k < count; ++k)
        all << text(window, name, k);
    return all;
}

inline platform::CommandButton* button(QWidget& window, const QString& caption)
{
    for (auto* b : window.findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// A mouse event with the button given (the left one unless told) at (x, y) twips of the widget;
// fractions are kept.
inline void mouse(QWidget& target, QEvent::Type type, double x, double y, Qt::MouseButton which = Qt::LeftButton)
{
    const QPointF local(x / 15.0, y / 15.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : which;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(which);
    QMouseEvent event(type, local, target.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Press at `from`, move through the points, release at the last one: all on the pressed widget, as the
// implicit grab sends them.
inline void drag(QWidget& target, double fromX, double y, std::initializer_list<double> toX)
{
    mouse(target, QEvent::MouseButtonPress, fromX, y);
    double last = fromX;
    for (double x : toX) {
        mouse(target, QEvent::MouseMove, x, y);
        last = x;
    }
    mouse(target, QEvent::MouseButtonRelease, last, y);
}

} // namespace orvex::test
