/*
 * Creates the wizard's labels and buttons as children of the given parent, places them in twips
 * and sets text colours.
 */
#include "PageLayout.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>

namespace curvana {

platform::Label* wrappedLabel(const QString& caption, QWidget* parent, double left, double top, double width,
                              double height)
{
    auto* l = new platform::Label(caption, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::moveControl(*l, left, top, width, height);
    return l;
}

platform::CommandButton* placedButton(const QString& caption, QWidget* parent, double left, double top, double width)
{
    auto* b = new platform::CommandButton(caption, parent);
    // With 1440 twips to the inch, a height of 375 is 25 pixels at 96 dpi (375 / 1440 * 96).
    platform::moveControl(*b, left, top, width, 375);
    return b;
}

void setTextColor(QWidget& control, platform::OleColor color)
{
    // Changing a copy keeps the palette's other roles; setColor without a group sets the colour
    // for the disabled state too.
    QPalette p = control.palette();
    p.setColor(QPalette::WindowText, platform::oleToQColor(color));
    control.setPalette(p);
}

} // namespace curvana
