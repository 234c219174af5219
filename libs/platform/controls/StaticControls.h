// Labels, frames, images and timers.
#pragma once

#include "ControlEvents.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <initializer_list>

class QShortcut;

namespace platform {

// A caption whose & marks an access key is shown without the &; "&&" shows one &. Click and DblClick
// come from the mouse, as on every classic control. Alt with the access key moves the focus to the
// control that follows the label in the form's tab order (SetTabOrder) or to its buddy, skipping
// controls that cannot take it (hidden, disabled, no tab stop). A label with neither, such as one showing
// a document's text, takes no key from the window's menus.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The control after the label in the tab order; SetTabOrder sets it.
    void setTabSuccessor(QWidget* control);

protected:
    bool event(QEvent* event) override;

signals:
    void Click();

private:
    void updateAccessKey();
    void focusNextControl();

    ControlEvents* events_;
    QString caption_;
    QShortcut* accessKey_ = nullptr;
    QPointer<QWidget> successor_;
};

// The access key of a caption: the character after the first single &; a null character when there is none.
QChar accessKeyOf(const QString& caption);

// Sets a form's tab order to the controls in the order given, labels included: Tab walks the controls
// that take the focus, and each label's access key leads to the control listed after it.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// The caption with its access-key marks removed: "&Open" shows "Open", "A && B" shows "A & B".
QString withoutAccessKeys(const QString& caption);

// A label with the classic BorderStyle 1 (fixed single) in its 3-D look: a sunken box around a shown value.
// It is drawn as the style frames the text boxes, closed on every side: a shaded panel's light lower and
// right edges vanish against the light dialog face and the white of a value box.
void setSunkenBorder(QFrame& label);

// A frame groups controls: option buttons placed in it form their own group.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);
    ControlEvents& events() { return *events_; }

signals:
    void Click();

private:
    ControlEvents* events_;
};

// An image control: a picture shown at its own size, or stretched to the control when Stretch is set.
class ImageBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
public:
    explicit ImageBox(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }
    void setPicture(const QPixmap& picture) { setPixmap(picture); }
    bool stretch() const { return hasScaledContents(); }
    void setStretch(bool on) { setScaledContents(on); }

signals:
    void Click();

private:
    ControlEvents* events_;
};

// Interval in milliseconds; 0 stops the timer, as does Enabled = False. Tick is the classic Timer event.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const { return timer_.isActive(); }

signals:
    void Tick();

private:
    void update();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Raises `click` for a left-button press and release on the same control, as the classic controls that
// have no click of their own (labels, frames, images) did.
void raiseClickOnRelease(ControlEvents& events, QObject* receiver, std::function<void()> click);

} // namespace platform
