/*
 * Holds the look and rectangle of a shape that has no widget of its own and draws it with the
 * host's painter. Accepted changes only ask the host to repaint the shape's rectangle; the drawing
 * happens when the host calls paint(), which fits the shape to its rectangle, then draws fill and
 * border together.
 */
#include "ShapeBack.h"

#include <platform/drawing/PenAndBrush.h>

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>

namespace kontura {

ShapeBack::ShapeBack(QWidget& host) : QObject(&host), host_(host)
{
    setObjectName(QStringLiteral("shpBack"));
}

bool ShapeBack::setShape(std::int16_t kind)
{
    // The range check relies on the enum running without gaps from Rectangle to RoundedSquare.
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

void ShapeBack::setGeometry(const QRect& rect)
{
    if (rect == geometry_)
        return;
    // The host repaints what the shape covered and what it covers now.
    update();
    geometry_ = rect;
    update();
}

void ShapeBack::update() const
{
    host_.update(geometry_);
}

void ShapeBack::paint(QPainter& painter) const
{
    QRect area(QPoint(0, 0), geometry_.size());
    if (shape_ == Square || shape_ == Circle || shape_ == RoundedSquare) {
        // The equal-sided kinds take the shorter side and are centred: in 100 by 60 the side is 60
        // and the shape starts at x 20, y 0.
        const int side = std::min(area.width(), area.height());
        area = QRect(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    }
    if (area.isEmpty())
        return;

    painter.save();
    painter.translate(geometry_.topLeft());
    // The host's own rectangle clips already; a clip of the painter's would only slow the drawing down.
    if (!geometry_.contains(host_.rect()))
        painter.setClipRect(QRect(QPoint(0, 0), geometry_.size()));
    painter.setBrush(platform::oleToQColor(fillColor_));
    const Qt::PenStyle penStyle = platform::borderPenStyle(borderStyle_, borderWidth_);
    bool drawn = true;
    if (penStyle == Qt::NoPen) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(platform::oleToQColor(borderColor_), borderWidth_, penStyle);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // Keep the whole border inside the shape's rectangle: a one-pixel pen on the outline
        // QRect(x, y, w - 1, h - 1) covers exactly the outer ring of pixels.
        const int inset = borderWidth_ / 2;
        // The pen straddles the outline, so half its width is taken off at each edge: a border of
        // 4 on 100 by 60 gives an outline at 2, 2 of 96 by 56, whose stroke reaches 0 and 100.
        const int shrink = borderWidth_;
        area = QRect(area.x() + inset, area.y() + inset, area.width() - shrink, area.height() - shrink);
        // A border wider than the shape leaves a negative size, and then neither border nor fill
        // is drawn.
        drawn = area.width() >= 0 && area.height() >= 0;
    }

    if (drawn) {
        switch (shape_) {
        case Oval:
        case Circle:
            painter.drawEllipse(area);
            break;
        case RoundedRectangle:
        case RoundedSquare: {
            // Corners take a quarter of the shorter side left after the border: 96 by 56 gives a
            // radius of 14.
            const double radius = std::min(area.width(), area.height()) / 4.0;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
        // Rectangle and Square both end here; the square was already cut to equal sides above.
        default:
            painter.drawRect(area);
            break;
        }
    }
    painter.restore();
}

} // namespace kontura
