#include "CaptionLabel.h"

#include <labelcontrol/Ovalis.h>

#include <platform/drawing/PictureBox.h> // the classic mouse Button and Shift codes
#include <platform/core/Units.h>

#include <QMouseEvent>

namespace kontura {

CaptionLabel::CaptionLabel(Ovalis& box) : QLabel(&box), box_(box)
{
    setObjectName(QStringLiteral("lblCaption"));
    // The format first: a change of format sets the text again.
    setTextFormat(Qt::PlainText);
    setText(QStringLiteral("Label1"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, platform::oleToQColor(platform::RGB(0, 0, 0)));
    pal.setColor(QPalette::Window, platform::oleToQColor(backColor_));
    setPalette(pal);
}

void CaptionLabel::setBackColor(platform::OleColor color)
{
    backColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::oleToQColor(color));
    // The colour the area already shows, already its own, changes nothing; the palette's resolution
    // against the box and the program is spared (a control array puts element 0's colour on every box it
    // loads, most often the one the box has).
    if (pal == palette() && pal.resolveMask() == palette().resolveMask())
        return;
    setPalette(pal);
}

void CaptionLabel::setOwnFont(const QFont& newFont)
{
    // As for the back colour: a font equal to the label's, and as much its own, changes nothing.
    if (newFont == font() && newFont.resolveMask() == font().resolveMask())
        return;
    setFont(newFont);
}

void CaptionLabel::raiseMouse(MouseSignal signal, Qt::MouseButtons buttons, const QMouseEvent* event)
{
    const QPointF at = event->position();
    emit(box_.*signal)(static_cast<qint16>(platform::mouseButtonCode(buttons)),
                       static_cast<qint16>(platform::shiftCode(event->modifiers())),
                       static_cast<float>(platform::pixelsToTwips(at.x())),
                       static_cast<float>(platform::pixelsToTwips(at.y())));
}

void CaptionLabel::mousePressEvent(QMouseEvent* event)
{
    releaseEndsDoubleClick_ = false;
    raiseMouse(&Ovalis::MouseDown, event->button(), event);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    raiseMouse(&Ovalis::MouseUp, event->button(), event);
    const bool endsDoubleClick = releaseEndsDoubleClick_;
    releaseEndsDoubleClick_ = false;
    // Click is the left button released over the caption, as for the classic label.
    if (!endsDoubleClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit box_.Click();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Only the left button double-clicks; a quick second press of another button is a press.
        mousePressEvent(event);
        return;
    }
    releaseEndsDoubleClick_ = true;
    emit box_.DblClick();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A move carries the buttons held, not a button that changed.
    raiseMouse(&Ovalis::MouseMove, event->buttons(), event);
}

} // namespace kontura
