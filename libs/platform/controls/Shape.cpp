/*
 * Paints one of six figures inside a child widget whose geometry follows the stored twips. The
 * position and size setters go through move, which refuses bad values before storing anything, and
 * then place rounds to pixels. paintEvent lays up to three passes of the same figure over each
 * other: back colour, fill pattern, border. The appearance setters need no new geometry, because
 * the border is drawn inside the widget's rectangle.
 */
#include "Shape.h"

#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PenAndBrush.h>

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

Shape::Shape(QWidget* parent)
    : QWidget(parent), backColor_(vbWindowBackground),
      borderColor_(vbWindowText)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // What the figure does not cover, such as the corners around a circle, shows the container.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    place();
    if (parent)
        lower();
}

void Shape::setShape(qint16 shape)
{
    shape_ = std::clamp<qint16>(shape, 0, 5);
    update();
}

void Shape::setBackStyle(qint16 style)
{
    // Every value other than 0 counts as opaque, -1 included.
    backStyle_ = style == 0 ? 0 : 1;
    update();
}

void Shape::setBackColor(OleColor color)
{
    backColor_ = color;
    update();
}

void Shape::setFillColor(OleColor color)
{
    fillColor_ = color;
    update();
}

void Shape::setBorderColor(OleColor color)
{
    borderColor_ = color;
    update();
}

void Shape::setFillStyle(qint16 style)
{
    fillStyle_ = std::clamp<qint16>(style, 0, 7);
    update();
}

void Shape::setBorderStyle(qint16 style)
{
    borderStyle_ = std::clamp<qint16>(style, 0, 6);
    update();
}

void Shape::setBorderWidth(qint16 width)
{
    borderWidth_ = std::max<qint16>(width, 1);
    update();
}

void Shape::move(double left, double top, double width, double height)
{
    constexpr double MaxTwips = TwipsPerPixel * QWIDGETSIZE_MAX;
    for (const double v : {left, top, width, height})
        if (!std::isfinite(v) || std::abs(v) > MaxTwips)
            return;
    if (width < 0 || height < 0)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

bool Shape::event(QEvent* event)
{
    // A shape placed into a container (a control array's new element) goes beneath the other controls.
    if (event->type() == QEvent::ParentChange && parentWidget())
        lower();
    return QWidget::event(event);
}

void Shape::place()
{
    const int left = static_cast<int>(std::lround(twipsToPixels(left_)));
    const int top = static_cast<int>(std::lround(twipsToPixels(top_)));
    // The edges are rounded, not the size, so shapes that touch in twips also touch in pixels.
    // Left 10.4 and width 10.4 pixels give edges 10 and 21, and a neighbour starting at 20.8
    // begins at 21 too.
    const int right = static_cast<int>(std::lround(twipsToPixels(left_ + width_)));
    const int bottom = static_cast<int>(std::lround(twipsToPixels(top_ + height_)));
    // A size of zero still yields a widget one pixel wide or high.
    setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The figure: a square or circle takes the smaller side, centred in the control.
    QRectF box(rect());
    // In a control of 30 by 20 the side is 20 and the box starts at x = 5, y = 0.
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // A pen is centred on its outline, so a border of 4 moves the outline in by 2 to keep its
    // outer half from being clipped. Without a border the fill reaches the widget's edge.
    const double inset = borderStyle_ == 0 ? 0 : borderWidth_ / 2.0;
    box.adjust(inset, inset, -inset, -inset);
    const double radius = std::min(box.width(), box.height()) / 6;
    // Draws with whatever pen and brush are set, so each pass below changes only those.
    const auto draw = [&] {
        switch (shape_) {
        case 2:
        case 3: painter.drawEllipse(box); break;
        case 4:
        case 5: painter.drawRoundedRect(box, radius, radius); break;
        default: painter.drawRect(box); break;
        }
    };
    painter.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
        painter.setBrush(oleToQColor(backColor_));
        draw();
    }
    // Comes after the back colour, which stays visible between the lines of a pattern.
    if (fillStyle_ != 1) {
        painter.setBrush(QBrush(oleToQColor(fillColor_), brushStyleOf(static_cast<FillStyle>(fillStyle_))));
        draw();
    }
    if (borderStyle_ != 0) {
        QPen pen(oleToQColor(borderColor_));
        pen.setWidth(borderWidth_);
        pen.setStyle(borderPenStyle(borderStyle_, borderWidth_));
        painter.setPen(pen);
        // Otherwise the brush of an earlier pass would fill the figure again.
        painter.setBrush(Qt::NoBrush);
        draw();
    }
}

} // namespace platform
