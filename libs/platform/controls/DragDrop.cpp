/*
 * Runs a drag from an event filter that is a child of the dragged control; the filter's presence
 * is itself the automatic drag mode. A left press grabs the mouse, moves raise DragOver through
 * the watcher of the control under the pointer, and the release ends the drag before it raises
 * DragDrop. One cursor override is pushed at the start, changed on the way and popped at the end,
 * or by the destructor if the filter goes during a drag.
 */
#include "DragDrop.h"

#include "ControlEvents.h"
#include "ControlProperties.h"
#include <platform/core/Units.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace platform {

namespace {

// The control that receives drag events at a point of the form: the widget there or the nearest one
// around it that has events; the form itself on its free surface.
QWidget* dropTargetAt(QWidget* window, const QPoint& windowPos)
{
    QWidget* at = window->childAt(windowPos);
    for (QWidget* w = at; w; w = w->parentWidget()) {
        if (findControlEvents(*w))
            return w;
        if (w == window)
            break;
    }
    return findControlEvents(*window) ? window : nullptr;
}

class DragSource : public QObject {
public:
    explicit DragSource(QWidget* control) : QObject(control), control_(control)
    {
        setObjectName(QStringLiteral("DragSource"));
        // Qt runs the filter installed last first, so a watcher installed earlier on the same
        // control sees no press that starts a drag and raises no MouseDown for it.
        control->installEventFilter(this);
    }
    ~DragSource() override
    {
        if (dragging_)
            QApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        // Qt reports the second of two quick presses as a double click; it has to start a drag as
        // well.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !control_->isEnabled())
                return false;
            start(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_)
                return false;
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_)
                return false;
            drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        default:
            return false;
        }
    }

private:
    void start(const QPoint& global)
    {
        dragging_ = true;
        target_ = nullptr;
        control_->grabMouse();
        // Pushed before move(), because updatePointer() can only change an override that is
        // already on the stack.
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        move(global);
    }

    static void raiseOver(QWidget* target, QWidget* source, const QPoint& global, int state)
    {
        if (ControlEvents* events = target ? findControlEvents(*target) : nullptr) {
            const QPoint at = target->mapFromGlobal(global);
            emit events->DragOver(source, pixelsToTwips(at.x()), pixelsToTwips(at.y()), state);
        }
    }

    void move(const QPoint& global)
    {
        const QPointer<QWidget> source(control_);
        QWidget* window = control_->window();
        QWidget* target = dropTargetAt(window, window->mapFromGlobal(global));
        // The old target hears of the leaving before the new one hears of the entering: from A to
        // B, A gets 1 and B gets 0, and the next move over B gives 2.
        if (target != target_) {
            raiseOver(target_, control_, global, 1);
            target_ = target;
            raiseOver(target_, control_, global, 0);
        } else {
            raiseOver(target_, control_, global, 2);
        }
        // Comes after the handlers, so a MousePointer they set for this position shows at once.
        if (source)
            updatePointer();
    }

    // Ends the drag first, so the handler runs with the mouse released and the override gone. The
    // target is looked up afresh, and it gets no leaving DragOver before the drop.
    void drop(const QPoint& global)
    {
        end();
        QWidget* window = control_->window();
        QWidget* target = dropTargetAt(window, window->mapFromGlobal(global));
        if (ControlEvents* events = target ? findControlEvents(*target) : nullptr) {
            const QPoint at = target->mapFromGlobal(global);
            emit events->DragDrop(control_, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        }
    }

    void end()
    {
        dragging_ = false;
        target_ = nullptr;
        control_->releaseMouse();
        QApplication::restoreOverrideCursor();
    }

public:
    bool dragging() const { return dragging_; }

    void updatePointer()
    {
        const int code = mousePointer(*control_);
        const QPixmap icon = dragIcon(*control_);
        if (code != 0)
            QApplication::changeOverrideCursor(cursorShapeOf(code));
        else if (!icon.isNull())
            QApplication::changeOverrideCursor(QCursor(icon));
        else
            QApplication::changeOverrideCursor(Qt::DragMoveCursor);
    }

private:

    QWidget* control_;
    QPointer<QWidget> target_;
    bool dragging_ = false;
};

DragSource* findSource(const QWidget& control)
{
    // DragSource declares no Q_OBJECT, so its type matches here as a plain QObject; the object
    // name is what tells it from the control's other children.
    return control.findChild<DragSource*>(QStringLiteral("DragSource"), Qt::FindDirectChildrenOnly);
}

} // namespace

void setDragMode(QWidget& control, int mode)
{
    DragSource* source = findSource(control);
    if (mode == 1 && !source)
        new DragSource(&control);
    else if (mode != 1 && source)
        delete source;
}

int dragMode(const QWidget& control) { return findSource(control) ? 1 : 0; }

void setDragIcon(QWidget& control, const QPixmap& icon)
{
    control.setProperty("DragIcon", icon);
    if (DragSource* source = findSource(control); source && source->dragging())
        source->updatePointer();
}

// An unset property gives a null pixmap, which updatePointer() takes as no icon.
QPixmap dragIcon(const QWidget& control) { return control.property("DragIcon").value<QPixmap>(); }

} // namespace platform
