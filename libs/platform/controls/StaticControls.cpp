/*
 * Implements the label, frame, image box and timer, together with access keys and tab order.
 * Label, Frame and ImageBox get their Click from raiseClickOnRelease, which pairs the MouseDown
 * and MouseUp of their ControlEvents. A label's caption supplies both the text shown and an Alt
 * shortcut; the shortcut sends the focus to the successor given by SetTabOrder, or else to the
 * buddy. The timer runs only while it is enabled and has a positive interval.
 */
#include "StaticControls.h"

#include <platform/core/Units.h>

#include <QEvent>
#include <QShortcut>

#include <memory>
#include <vector>

namespace platform {

void raiseClickOnRelease(ControlEvents& events, QObject* receiver, std::function<void()> click)
{
    // Shared by the two handlers, which outlive this call.
    auto pressed = std::make_shared<bool>(false);
    QObject::connect(&events, &ControlEvents::MouseDown, receiver, [pressed](int button, int, double, double) {
        *pressed = button == 1;
    });
    QObject::connect(&events, &ControlEvents::MouseUp, receiver,
                     [pressed, &events, click](int button, int, double x, double y) {
                         // The mouse position comes in twips, so the widget's size is converted
                         // before comparing. A release outside the control raises no click.
                         const QWidget* control = events.control();
                         const bool inside = control && x >= 0 && y >= 0 && x < pixelsToTwips(control->width())
                             && y < pixelsToTwips(control->height());
                         if (*pressed && button == 1 && inside)
                             click();
                         *pressed = false;
                     });
}

QString withoutAccessKeys(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    // "Save && E&xit&" becomes "Save & Exit": the pair gives one ampersand, the marker before x
    // goes, and so does the one at the end.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows &
        else if (caption[i] == u'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent), events_(new ControlEvents(this))
{
    // Keeps Qt from reading a caption that looks like markup as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setCaption(caption);
    raiseClickOnRelease(*events_, this, [this] { emit Click(); });
}

void Label::setCaption(const QString& caption)
{
    // Kept with its ampersands, since updateAccessKey finds the key there and not in the text
    // shown.
    caption_ = caption;
    setText(withoutAccessKeys(caption));
    updateAccessKey();
}

void Label::setTabSuccessor(QWidget* control)
{
    successor_ = control;
    updateAccessKey();
}

bool Label::event(QEvent* event)
{
    // A buddy is often given after the caption: by the time the label shows, it is known.
    if (event->type() == QEvent::Show)
        updateAccessKey();
    return QLabel::event(event);
}

void Label::updateAccessKey()
{
    const QChar key = accessKeyOf(caption_);
    // With no key or no target the shortcut gives up its key sequence, but the object stays for
    // later use.
    if (key.isNull() || (!successor_ && !buddy())) {
        if (accessKey_)
            accessKey_->setKey(QKeySequence());
        return;
    }
    if (!accessKey_) {
        accessKey_ = new QShortcut(this);
        // The label itself does not hold the focus, so the key must work from anywhere in its
        // window.
        accessKey_->setContext(Qt::WindowShortcut);
        connect(accessKey_, &QShortcut::activated, this, &Label::focusNextControl);
    }
    accessKey_->setKey(QKeySequence(QStringLiteral("Alt+") + key.toUpper()));
}

void Label::focusNextControl()
{
    const auto takesFocus = [this](const QWidget* w) {
        return w->window() == window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy();
    };
    QWidget* start = successor_ ? successor_.data() : buddy();
    if (!start)
        return;
    // Follows the focus chain from the target to the first control that can take the focus, so a
    // disabled successor passes it on. The walk ends on coming back to the start or on reaching
    // this label.
    QWidget* w = start;
    do {
        if (w == this)
            return;
        if (takesFocus(w)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != start);
}

QChar accessKeyOf(const QString& caption)
{
    // In "A && &B" the pair is skipped and B is the key. An ampersand at the very end marks
    // nothing, and an empty caption gives a null character.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        ++i; // "&&" is a plain &
    }
    return {};
}

void SetTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    // For label, edit 1, label, label, edit 2, the first label leads to edit 1 and the other two
    // to edit 2, while the tab order links just the edits. Labels after the last control are given
    // no successor.
    std::vector<Label*> waiting; // labels whose successor is the next control listed
    for (QWidget* control : controls) {
        if (auto* label = qobject_cast<Label*>(control)) {
            waiting.push_back(label);
            continue;
        }
        for (Label* label : waiting)
            label->setTabSuccessor(control);
        waiting.clear();
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void setSunkenBorder(QFrame& label) { label.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); }

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent), events_(new ControlEvents(this))
{
    raiseClickOnRelease(*events_, this, [this] { emit Click(); });
}

ImageBox::ImageBox(QWidget* parent) : QLabel(parent), events_(new ControlEvents(this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raiseClickOnRelease(*events_, this, [this] { emit Click(); });
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    update();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    update();
}

void Timer::update()
{
    // An interval of 0 has to stop the timer, because a QTimer started with 0 fires on each pass
    // of the event loop. Starting a running timer begins its period anew.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace platform
