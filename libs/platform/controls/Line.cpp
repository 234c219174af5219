/*
 * Draws one straight line as a child widget no bigger than the line's bounding box and pen. The
 * single-coordinate setters go through setEnds, which checks and stores the twips and calls place
 * to derive the pixel geometry. paintEvent starts again from the stored twips, so rounding the
 * widget's position does not bend the line. Colour and style changes just repaint, while a change
 * of width also has to resize the widget.
 */
#include "Line.h"

#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PenAndBrush.h>

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

Line::Line(QWidget* parent) : QWidget(parent), borderColor_(static_cast<qint32>(vbWindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The box around the line is left unpainted, so the container shows through it.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    place();
    if (parent)
        lower();
}

void Line::setX1(double twips) { setEnds(twips, y1_, x2_, y2_); }
void Line::setY1(double twips) { setEnds(x1_, twips, x2_, y2_); }
void Line::setX2(double twips) { setEnds(x1_, y1_, twips, y2_); }
void Line::setY2(double twips) { setEnds(x1_, y1_, x2_, twips); }

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    // End points that cannot be drawn (not a number, beyond a widget's reach) are refused as a whole.
    constexpr double MaxTwips = TwipsPerPixel * QWIDGETSIZE_MAX;
    // The bound also keeps the pixel values in place() within the range of int.
    for (const double v : {x1, y1, x2, y2})
        if (!std::isfinite(v) || std::abs(v) > MaxTwips)
            return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderColor(qint32 color)
{
    borderColor_ = color;
    update();
}

void Line::setBorderStyle(qint16 style)
{
    borderStyle_ = std::clamp<qint16>(style, 0, 6);
    update();
}

void Line::setBorderWidth(qint16 width)
{
    borderWidth_ = std::max<qint16>(width, 1);
    place();
}

bool Line::event(QEvent* event)
{
    // A line placed into a container (a control array's new element) goes beneath the other controls.
    if (event->type() == QEvent::ParentChange && parentWidget())
        lower();
    return QWidget::event(event);
}

// The widget covers the line's bounding box and the pen's width around it.
void Line::place()
{
    // Half the pen lies on each side of the line, and one more pixel takes the antialiased edge:
    // width 5 gives a margin of 3.
    const int margin = borderWidth_ / 2 + 1;
    const int left = static_cast<int>(std::floor(twipsToPixels(std::min(x1_, x2_)))) - margin;
    const int top = static_cast<int>(std::floor(twipsToPixels(std::min(y1_, y2_)))) - margin;
    const int right = static_cast<int>(std::ceil(twipsToPixels(std::max(x1_, x2_)))) + margin;
    const int bottom = static_cast<int>(std::ceil(twipsToPixels(std::max(y1_, y2_)))) + margin;
    // Both edges are inclusive, hence the + 1. Ends at 2.4 and 10.2 pixels with width 1 give left
    // 1, right 12 and a width of 12.
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    // Swapping two ends can leave the box unchanged, and setGeometry alone would then not repaint.
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    if (borderStyle_ == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(oleToQColor(static_cast<OleColor>(borderColor_)));
    pen.setWidth(borderWidth_);
    pen.setStyle(borderPenStyle(borderStyle_, borderWidth_));
    painter.setPen(pen);
    // The painter's origin is the widget's corner, the end points are relative to the container.
    const QPointF origin(x(), y());
    painter.drawLine(QPointF(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                     QPointF(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
}

} // namespace platform
