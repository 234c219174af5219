/*
 * Centres a form on its own screen, or on the primary one when it has none, working in twips.
 */
#include "CenterFormOnScreen.h"

#include <platform/core/Units.h>
#include <platform/forms/Form.h>

#include <QGuiApplication>
#include <QScreen>

namespace state {

void CenterFormOnScreen(platform::Form& frm)
{
    const QScreen* screen = frm.screen() ? frm.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const double width = platform::pixelsToTwips(area.width()), height = platform::pixelsToTwips(area.height());
    // Adding the screen's origin keeps the form on a second monitor; widths 28800 and 5760 give an
    // offset of 11520.
    frm.moveForm(platform::pixelsToTwips(area.x()) + (width - frm.width()) / 2,
                 platform::pixelsToTwips(area.y()) + (height - frm.height()) / 2);
}

} // namespace state
