/*
 * Gives three Qt buttons a Click signal that fires for user clicks and for values set from code.
 * The constructors forward clicked(), which Qt's state setters do not emit, so each setValue()
 * emits Click itself.
 */
#include "Buttons.h"

namespace platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), events_(new ControlEvents(this))
{
    // In a QDialog, push buttons are auto-default unless told otherwise, and focus could then move
    // the default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setDefaultButton(bool on)
{
    default_ = on;
    setDefault(on); // the frame that marks the default button
}

void CommandButton::setValue(bool pressed)
{
    // A disabled button ignores the call, as it would a user's click.
    if (pressed && isEnabled())
        emit Click();
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent), events_(new ControlEvents(this))
{
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value == this->value())
        return;
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    emit Click();
}

void CheckBox::nextCheckState()
{
    // A greyed box goes to checked, so a click never produces the greyed state.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), events_(new ControlEvents(this))
{
    connect(this, &QRadioButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool on)
{
    if (on == isChecked())
        return;
    // Turning off raises no Click.
    if (!on) {
        // An exclusive button cannot be turned off by itself; the group may then have none on.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    setChecked(true);
    emit Click();
}

} // namespace platform
