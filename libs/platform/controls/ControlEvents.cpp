/*
 * Turns Qt's key, mouse and focus events into the classic signals. An event filter sits on the
 * control, on its registered parts and on its mouse source; the key helpers return whether the
 * event stops there, while mouse events are reported and passed on. Focus changes are judged from
 * the last control that lost the focus, which the watchers share, and from a mark kept on the
 * widget, so a loss must be judged before the gain that follows it.
 */
#include "ControlEvents.h"

#include <platform/core/KeyCodes.h>
#include <platform/core/Units.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace platform {

namespace {

// The control that last lost the focus: where a focus arriving now comes from.
QPointer<const QWidget> lastFocusLoser;

// The form a control belongs to: its nearest ancestor that is a form or a window of its own (a document
// window inside the main window's workspace is a form, not a window).
const QWidget* formOf(const QWidget* widget)
{
    while (widget && !widget->inherits("platform::Form") && !widget->isWindow())
        widget = widget->parentWidget();
    return widget;
}

// Searches submenus depth first. A disabled entry hides its whole submenu, and an entry that opens
// a submenu counts through its children, not by a shortcut of its own.
bool menuHasCommand(const QList<QAction*>& actions, const QKeySequence& sequence)
{
    for (QAction* action : actions) {
        if (!action->isEnabled())
            continue;
        if (QMenu* sub = action->menu()) {
            if (menuHasCommand(sub->actions(), sequence))
                return true;
        } else if (!action->shortcut().isEmpty() && action->shortcut().matches(sequence) == QKeySequence::ExactMatch) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isWindowCommandKey(const QWidget* control, const QKeySequence& sequence)
{
    const QWidget* window = control->window();
    if (menuHasCommand(window->actions(), sequence))
        return true;
    const auto bars = window->findChildren<QMenuBar*>();
    for (const QMenuBar* bar : bars) {
        if (bar->isVisible() && menuHasCommand(bar->actions(), sequence))
            return true;
    }
    return false;
}

bool isClassicFocusChange(const QFocusEvent& event, const QWidget& control)
{
    // A control that lost the focus to a pop-up menu, a message box, another window or another form is
    // parked: it raises no LostFocus, and no GotFocus when the focus comes back to it.
    static constexpr const char* Parked = "orvexFocusParked";
    const Qt::FocusReason reason = event.reason();
    const bool activation = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason
                            || reason == Qt::MenuBarFocusReason;
    auto& widget = const_cast<QWidget&>(control);
    if (event.lostFocus()) {
        lastFocusLoser = &control;
        // Qt names the new focus widget before it sends FocusOut, so this is where the focus goes.
        // It is null when no widget takes it, and then the reason alone decides.
        const QWidget* next = QApplication::focusWidget();
        const bool parks = activation || (next && formOf(next) != formOf(&control));
        widget.setProperty(Parked, parks);
        return !parks;
    }
    const QWidget* previous = lastFocusLoser.data();
    const bool fromElsewhere = activation || (previous && previous != &control && formOf(previous) != formOf(&control));
    // Read before the mark is cleared; a control that was never parked reads false, so its first
    // focus is reported even from another window. Example: a loss with ActiveWindowFocusReason
    // sets the mark, and the return with the same reason finds both conditions true and raises
    // nothing.
    const bool returning = widget.property(Parked).toBool();
    widget.setProperty(Parked, false);
    return !(fromElsewhere && returning);
}

ControlEvents* findControlEvents(const QWidget& control)
{
    // Direct children only: a recursive search could return the watcher of a control inside this
    // container.
    return control.findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
}

ControlEvents& controlEvents(QWidget& control)
{
    ControlEvents* events = findControlEvents(control);
    return events ? *events : *new ControlEvents(&control);
}

ControlEvents::ControlEvents(QWidget* control, QWidget* mouseSource)
    : QObject(control), control_(control), mouseSource_(mouseSource ? mouseSource : control)
{
    control->installEventFilter(this);
    if (mouseSource_ != control_)
        mouseSource_->installEventFilter(this);
}

void ControlEvents::watchKeysOf(QWidget* part)
{
    keySources_.append(part);
    // The list holds plain pointers, so a part has to leave it when destroyed; its address may be
    // used again.
    connect(part, &QObject::destroyed, this, [this, part] { keySources_.removeAll(part); });
    part->installEventFilter(this);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_ || keySources_.contains(watched)) {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // A line edit claims Ctrl+V, Delete and the like for itself; the form's commands come first.
            auto* key = static_cast<QKeyEvent*>(event);
            if (isWindowCommandKey(control_, QKeySequence(key->keyCombination()))) {
                // Filtering the ignored event keeps the control from accepting the override. Qt
                // then tries the key as a shortcut instead of sending it on as a plain key press.
                event->ignore();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            // The replacement sent by keyPress() comes through this filter too; it must reach the
            // control without raising KeyDown and KeyPress again.
            if (!forwarding_)
                return keyPress(static_cast<QKeyEvent*>(event), watched);
            break;
        case QEvent::KeyRelease:
            return keyRelease(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (watched == control_ && isClassicFocusChange(*static_cast<QFocusEvent*>(event), *control_))
                emit GotFocus();
            break;
        case QEvent::FocusOut:
            if (watched == control_ && isClassicFocusChange(*static_cast<QFocusEvent*>(event), *control_))
                emit LostFocus();
            break;
        default:
            break;
        }
    }
    if (watched == mouseSource_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            mouse(event->type(), static_cast<QMouseEvent*>(event), mouseSource_);
            break;
        // Qt sends the second press of a double click as this type, so it raises DblClick and no
        // MouseDown; the release after it still raises MouseUp.
        case QEvent::MouseButtonDblClick:
            emit DblClick();
            break;
        default:
            break;
        }
    }
    return false;
}

bool ControlEvents::keyPress(QKeyEvent* event, QObject* target)
{
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    int keyCode = keyCodeOf(event->key(), keypad);
    const int original = keyCode;
    emit KeyDown(keyCode, shiftMaskOf(event->modifiers()));
    if (!control_)
        return true; // the handler unloaded the control
    const int typed = keyAsciiOf(event->text());
    // A key that types nothing ends here. Its code counts as swallowed only if it was nonzero
    // before the handlers, since a key without a classic code starts at 0.
    if (typed == 0)
        return original != 0 && keyCode == 0;

    int keyAscii = typed;
    emit KeyPress(keyAscii);
    if (!control_ || keyAscii == 0)
        return true;
    if (keyAscii == typed)
        return false;
    // The handler asked for another character: the control types that one instead.
    const QString text(QChar(static_cast<char16_t>(keyAscii)));
    // The text alone carries the new character: a handler that turns 97 into 65 makes the control
    // receive a press with key 0 and the text "A".
    QKeyEvent replacement(QEvent::KeyPress, 0, event->modifiers() & ~Qt::ShiftModifier, text);
    forwarding_ = true;
    QApplication::sendEvent(target, &replacement);
    forwarding_ = false;
    return true;
}

bool ControlEvents::keyRelease(QKeyEvent* event)
{
    // A held key sends a release with each repeat; KeyUp waits for the real one.
    if (event->isAutoRepeat())
        return false;
    int keyCode = keyCodeOf(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    const int original = keyCode;
    emit KeyUp(keyCode, shiftMaskOf(event->modifiers()));
    return original != 0 && keyCode == 0;
}

void ControlEvents::mouse(QEvent::Type type, QMouseEvent* event, QWidget* source)
{
    // Mapping needs a source inside the control: with a viewport at (2, 2), its point (10, 5) is
    // reported as pixel (12, 7) before the change to twips.
    const QPointF at = source == control_ ? event->position() : QPointF(source->mapTo(control_, event->position().toPoint()));
    const int shift = shiftMaskOf(event->modifiers());
    const double x = pixelsToTwips(at.x());
    const double y = pixelsToTwips(at.y());
    if (type == QEvent::MouseButtonPress)
        emit MouseDown(buttonMaskOf(event->button()), shift, x, y);
    else if (type == QEvent::MouseButtonRelease)
        emit MouseUp(buttonMaskOf(event->button()), shift, x, y);
    else
        emit MouseMove(buttonMaskOf(event->buttons()), shift, x, y);
}

} // namespace platform
