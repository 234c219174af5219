/*
 * Draws six small heading pictures with QPainter and adds them to an image list. FillTableLogos
 * asks picture for each image; picture prepares the transparent pixmap and hands its painter to
 * one of three drawing routines, whose arguments choose colour, direction or variant. The order of
 * the add calls is part of the contract, because the tables fetch the pictures by the numbers of
 * TableLogo.
 */
#include "TableLogos.h"

#include <platform/controls/Toolbar.h>

#include <QPainter>
#include <QPolygon>

#include <functional>

namespace tables {

namespace {

const QColor Ink(0, 0, 0);
const QColor Benefit(0, 150, 0);
const QColor Cost(200, 0, 0);
const QColor Alternative(0, 0, 200);
const QColor Sheet(255, 255, 220);

QPixmap picture(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(18, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Without antialiasing the thin lines stay whole pixels in their full colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return pixmap;
}

// An arrow up (more is better) or down (less is better) beside a small scale.
void attribute(QPainter& p, const QColor& colour, bool up)
{
    p.setPen(Ink);
    for (int y = 2; y <= 14; y += 3)
        p.drawLine(2, y, 4, y);
    p.drawLine(5, 2, 5, 14);
    p.setPen(colour);
    p.setBrush(colour);
    // The shaft meets the flat side of the head: from y 7 down to 14 for an up arrow, from y 2
    // down to 9 for a down arrow.
    p.drawRect(10, up ? 7 : 2, 2, 7);
    const QPolygon head = up ? QPolygon({QPoint(7, 7), QPoint(11, 2), QPoint(15, 7)})
                             : QPolygon({QPoint(7, 9), QPoint(11, 14), QPoint(15, 9)});
    p.drawPolygon(head);
}

// A value line on a small chart: rising for a benefit attribute, falling for a cost attribute.
void attributeValue(QPainter& p, const QColor& colour, bool rising)
{
    p.setPen(Ink);
    p.drawLine(2, 1, 2, 14);
    p.drawLine(2, 14, 16, 14);
    QPen line(colour);
    line.setWidth(2);
    p.setPen(line);
    // Painter y grows downwards, so going from y 12 to y 3 is a rise on the screen.
    if (rising)
        p.drawLine(4, 12, 15, 3);
    else
        p.drawLine(4, 3, 15, 12);
}

// A card with lines of text: one alternative.
void alternative(QPainter& p, bool valued)
{
    p.setPen(Ink);
    p.setBrush(Sheet);
    p.drawRect(2, 2, 13, 11);
    p.setPen(Alternative);
    p.setBrush(Alternative);
    p.drawRect(2, 2, 13, 2);
    p.setPen(QColor(90, 90, 90));
    // With values, the text lines end at x 9 instead of 13, which leaves room for the two bars at
    // x 11 and 13.
    for (int y = 7; y <= 11; y += 2)
        p.drawLine(4, y, valued ? 9 : 13, y);
    if (valued) {
        p.setPen(Alternative);
        p.drawLine(11, 11, 11, 8);
        p.drawLine(13, 11, 13, 6);
    }
}

} // namespace

void FillTableLogos(platform::ImageList& imgListLogo)
{
    // A new picture belongs at the end: one put in between would shift the numbers of those after
    // it.
    imgListLogo.add(QStringLiteral("BenefitAtt"), picture([](QPainter& p) { attribute(p, Benefit, true); }));
    imgListLogo.add(QStringLiteral("CostAtt"), picture([](QPainter& p) { attribute(p, Cost, false); }));
    imgListLogo.add(QStringLiteral("Alternative"), picture([](QPainter& p) { alternative(p, false); }));
    imgListLogo.add(QStringLiteral("BenefitAttValue"), picture([](QPainter& p) { attributeValue(p, Benefit, true); }));
    imgListLogo.add(QStringLiteral("CostAttValue"), picture([](QPainter& p) { attributeValue(p, Cost, false); }));
    imgListLogo.add(QStringLiteral("AlternativeValue"), picture([](QPainter& p) { alternative(p, true); }));
}

} // namespace tables
