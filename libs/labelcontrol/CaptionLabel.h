// lblCaption: the opaque caption area of the box. It shows the caption over its own back colour, so the
// shape's fill shows only as the frame around it, and it is the one part of the box that reports the
// mouse, in twips relative to its own top-left corner: it raises the box's mouse events itself.
#pragma once

#include <platform/drawing/OleColor.h>
#include "TwipsRect.h"

#include <QLabel>

namespace kontura {

class Ovalis;

class CaptionLabel : public QLabel, public TwipsPlaced<CaptionLabel> {
    Q_OBJECT
    Q_PROPERTY(double Left READ leftTwips)
    Q_PROPERTY(double Top READ topTwips)
    Q_PROPERTY(double Width READ widthTwips)
    Q_PROPERTY(double Height READ heightTwips)

public:
    // The caption area of `box`, its parent.
    explicit CaptionLabel(Ovalis& box);

    platform::OleColor backColor() const { return backColor_; }
    void setBackColor(platform::OleColor color);
    // setFont() for the label's own font, a copy of font() with one attribute changed.
    void setOwnFont(const QFont& font);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    using MouseSignal = void (Ovalis::*)(qint16, qint16, float, float);
    // Raises a mouse event with the classic Button and Shift codes and X, Y in twips from this
    // label's top-left corner.
    void raiseMouse(MouseSignal signal, Qt::MouseButtons buttons, const QMouseEvent* event);

    Ovalis& box_;
    platform::OleColor backColor_ = platform::vbButtonFace;
    // Qt reports a double click as press, release, double-click, release; the release that ends a
    // double click raises MouseUp only, never a second Click.
    bool releaseEndsDoubleClick_ = false;
};

} // namespace kontura
