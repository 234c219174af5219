#include "ShapeBack.h"

#include <platform/drawing/PenAndBrush.h>

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace kontura {

ShapeBack::ShapeBack(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shpBack"));
    // Mouse actions over the frame belong to the control, which raises nothing for them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ShapeBack::setShape(std::int16_t kind)
{
    if (kind < Rectangle || kind > RoundedSquare)
        return false;
    shape_ = kind;
    update();
    return true;
}

bool ShapeBack::setBorderStyle(std::int16_t style)
{
    if (style < Transparent || style > InsideSolid)
        return false;
    borderStyle_ = style;
    update();
    return true;
}

bool ShapeBack::setBorderWidth(std::int16_t width)
{
    if (width < 1 || width > MaxBorderWidth)
        return false;
    borderWidth_ = width;
    update();
    return true;
}

void ShapeBack::setBorderColor(platform::OleColor color)
{
    borderColor_ = color;
    update();
}

void ShapeBack::setFillColor(platform::OleColor color)
{
    fillColor_ = color;
    update();
}

void ShapeBack::paintEvent(QPaintEvent*)
{
    QRect area = rect();
    if (shape_ == Square || shape_ == Circle || shape_ == RoundedSquare) {
        const int side = std::min(area.width(), area.height());
        area = QRect(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    }
    if (area.isEmpty())
        return;

    QPainter painter(this);
    painter.setBrush(platform::oleToQColor(fillColor_));
    const Qt::PenStyle penStyle = platform::borderPenStyle(borderStyle_, borderWidth_);
    if (penStyle == Qt::NoPen) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(platform::oleToQColor(borderColor_), borderWidth_, penStyle);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // Keep the whole border inside the shape's rectangle: a one-pixel pen on the outline
        // QRect(x, y, w - 1, h - 1) covers exactly the outer ring of pixels.
        const int inset = borderWidth_ / 2;
        const int shrink = borderWidth_;
        area = QRect(area.x() + inset, area.y() + inset, area.width() - shrink, area.height() - shrink);
        if (area.width() < 0 || area.height() < 0)
            return;
    }

    switch (shape_) {
    case Oval:
    case Circle:
        painter.drawEllipse(area);
        break;
    case RoundedRectangle:
    case RoundedSquare: {
        const double radius = std::min(area.width(), area.height()) / 4.0;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    default:
        painter.drawRect(area);
        break;
    }
}

} // namespace kontura
