/*
 * Paints the two method illustrations into new pixmaps. Each function first calls drawAxes, which
 * clears the ground and returns the plot rectangle, and then places its shapes as fractions of
 * that rectangle, so the picture scales with the size asked for. The margins, fonts and markers
 * keep fixed pixel sizes. The helpers leave their pen and brush set on the painter, so callers set
 * their own before they draw further.
 */
#include "MethodPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace tlvdea {

namespace {

// White ground, the two axes from the origin at the lower left, their names at the ends.
struct Axes {
    // In pixels with y growing downward, which is why the origin is the bottom left corner.
    QRectF plot;
    QPointF origin() const { return plot.bottomLeft(); }
};

Axes drawAxes(QPainter& p, QSize size, const QString& xName, const QString& yName)
{
    // A new QPixmap has undefined content, so the fill has to come before anything else.
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 34 on the left, 14 at the top and right and 30 below: a size of 200 by 150 gives a
    // plot 152 by 106, from (34, 14) to (186, 120).
    const QRectF plot(34, 14, size.width() - 48, size.height() - 44);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(plot.bottomLeft(), plot.topLeft() - QPointF(0, 6));
    p.drawLine(plot.bottomLeft(), plot.bottomRight() + QPointF(6, 0));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(plot.right() - 60, plot.bottom() + 6, 66, 16), Qt::AlignRight, xName);
    // The rotation would otherwise apply to everything drawn later. Within it x runs up the page,
    // so the right-aligned name ends level with the top of the plot.
    p.save();
    p.translate(plot.left() - 8, plot.top() + 70);
    p.rotate(-90);
    p.drawText(QRectF(0, -12, 70, 14), Qt::AlignRight, yName);
    p.restore();
    return {plot};
}

void drawHandle(QPainter& p, QPointF at)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRectF(at - QPointF(4, 4), QSizeF(8, 8)));
}

void drawPoint(QPainter& p, QPointF at, const QString& name, const QColor& colour)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    p.drawEllipse(at, 5, 5);
    p.setPen(Qt::black);
    p.drawText(at + QPointF(8, -6), name);
}

} // namespace

QPixmap DirectMethodPicture(QSize size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    const Axes a = drawAxes(p, size, QStringLiteral("Weight 1"), QStringLiteral("Weight 2"));
    const QPointF o = a.origin();
    // The ratio interval: the region between a steep and a flat line from the origin.
    const QPointF upper(a.plot.left() + a.plot.width() * 0.55, a.plot.top() + a.plot.height() * 0.08);
    // Mirrors the upper end: that one lies 55% across and 92% up, this one 92% across and 55% up.
    const QPointF lower(a.plot.left() + a.plot.width() * 0.92, a.plot.top() + a.plot.height() * 0.45);
    QPainterPath region(o);
    region.lineTo(upper);
    region.lineTo(lower);
    region.closeSubpath();
    // Filled before the two lines so that they stay whole on top of it.
    p.fillPath(region, QColor(192, 192, 255));
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.drawLine(o, upper);
    p.drawLine(o, lower);
    drawHandle(p, upper);
    drawHandle(p, lower);
    return picture;
}

QPixmap TradeOffMethodPicture(QSize size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    const Axes a = drawAxes(p, size, QStringLiteral("Attribute 1"), QStringLiteral("Attribute 2"));
    const QRectF& r = a.plot;
    // The score ranges from the worst corner at the origin to the best at the top right.
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(Qt::black);
    p.drawText(r.bottomLeft() + QPointF(-28, 14), QStringLiteral("Worst"));
    p.drawText(r.topRight() + QPointF(-30, -2), QStringLiteral("Best"));
    // A scores low on the first attribute and high on the second (25% and 70%), B the reverse (70%
    // and 30%).
    const QPointF A(r.left() + r.width() * 0.25, r.top() + r.height() * 0.3);
    const QPointF B(r.left() + r.width() * 0.7, r.top() + r.height() * 0.7);
    p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DotLine));
    p.drawLine(A, B);
    // Drawn after the dotted line so that the discs cover its ends.
    drawPoint(p, A, QStringLiteral("A"), QColor(255, 0, 0));
    drawPoint(p, B, QStringLiteral("B"), QColor(0, 160, 0));
    return picture;
}

} // namespace tlvdea
