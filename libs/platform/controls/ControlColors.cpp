/*
 * Each setter writes one converted colour to the roles that a button or a plain widget reads; the
 * matching getter picks the single role that fits the widget's class, so the two agree for both
 * kinds.
 */
#include "ControlColors.h"

#include <QAbstractButton>

namespace platform {

void setControlBackColor(QWidget& control, OleColor color)
{
    QPalette palette = control.palette();
    const QColor c = oleToQColor(color);
    palette.setColor(QPalette::Button, c);
    palette.setColor(QPalette::Window, c);
    control.setPalette(palette);
    // A plain widget shows its Window colour as a ground once it fills its background; a button
    // paints its own face from the Button role.
    if (!qobject_cast<QAbstractButton*>(&control))
        control.setAutoFillBackground(true);
}

OleColor controlBackColor(const QWidget& control)
{
    const QPalette::ColorRole role =
        qobject_cast<const QAbstractButton*>(&control) ? QPalette::Button : QPalette::Window;
    return qColorToOle(control.palette().color(role));
}

void setControlForeColor(QWidget& control, OleColor color)
{
    QPalette palette = control.palette();
    const QColor c = oleToQColor(color);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::ButtonText, c);
    palette.setColor(QPalette::Text, c);
    control.setPalette(palette);
}

OleColor controlForeColor(const QWidget& control)
{
    const QPalette::ColorRole role =
        qobject_cast<const QAbstractButton*>(&control) ? QPalette::ButtonText : QPalette::WindowText;
    return qColorToOle(control.palette().color(role));
}

} // namespace platform
