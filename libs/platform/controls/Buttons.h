// Command buttons, check boxes and option buttons with the classic Click rules: setting Value from code
// raises Click, as the user's click does (Qt raises clicked() only for the user).
#pragma once

#include "ControlEvents.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

class CommandButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool Default READ isDefaultButton WRITE setDefaultButton)
    Q_PROPERTY(bool Cancel READ isCancelButton WRITE setCancelButton)
public:
    explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    // Default: Enter anywhere on the form presses it (unless another command button has the focus).
    bool isDefaultButton() const { return default_; }
    void setDefaultButton(bool on);
    // Cancel: Escape anywhere on the form presses it.
    bool isCancelButton() const { return cancel_; }
    void setCancelButton(bool on) { cancel_ = on; }
    // Value = True presses the button from code: Click runs.
    void setValue(bool pressed);

signals:
    void Click();

private:
    ControlEvents* events_;
    bool default_ = false;
    bool cancel_ = false;
};

// Value 0 unchecked, 1 checked, 2 greyed. Setting Value from code to a different value raises Click.
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }
    int value() const;
    void setValue(int value);

signals:
    void Click();

protected:
    void nextCheckState() override; // the user toggles between checked and unchecked only

private:
    ControlEvents* events_;
};

// Option buttons form one group per container (their parent widget). Setting Value to True from code
// turns the others of the group off and raises Click when the button was not on already.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }
    bool value() const { return isChecked(); }
    void setValue(bool on);

signals:
    void Click();

private:
    ControlEvents* events_;
};

} // namespace platform
