/*
 * Builds a frameless splash window of fixed size around one picture, centres it when it loads and
 * can switch its stay-on-top state.
 */
#include "frmStart.h"

#include <state/CenterFormOnScreen.h>
#include <state/ToolPictures.h>

#include <platform/controls/StaticControls.h>

namespace shell {

frmStart::frmStart()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCaption(QStringLiteral("StartSymbol"));
    auto* picture = new platform::ImageBox(this);
    picture->setPicture(state::SplashPicture());
    picture->setGeometry(0, 0, 422, 266);
    setFixedSize(422, 266);
}

void frmStart::onLoad() { state::CenterFormOnScreen(*this); }

void frmStart::setTopmost(bool topmost)
{
    // Qt hides a visible window when its flags change, so geometry and visibility are read first.
    const QRect geometry = this->geometry();
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    setGeometry(geometry);
    if (shown)
        show();
}

} // namespace shell
