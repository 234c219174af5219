/*
 * Paints the priority pages' pictures at run time and returns them in keyed image lists. The bar
 * icons come from rows of segment lengths and palette indices, the returns-to-scale pictures from
 * one set of points with two different frontiers. The order of the add calls matters too, since
 * the pictures are also known by number.
 */
#include "PlvChartPictures.h"

#include <widgets/mdPlvGraphs.h>

#include <platform/drawing/OleColor.h>

#include <QPainter>

#include <functional>
#include <vector>

namespace prilvane {

namespace {

constexpr int Size = 16; // the toolbar's icon size

QColor paletteColour(int index) { return platform::oleToQColor(common::mdPlvGraphs::ChartPalette(index)); }

// Three horizontal bars along a value axis; each bar's segments as (length, palette colour), left to right.
QPixmap bars(const std::vector<std::vector<std::pair<int, int>>>& rows)
{
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(1, 0, 1, Size - 2);
    p.drawLine(1, Size - 2, Size - 1, Size - 2);
    int top = 1;
    for (const auto& segments : rows) {
        int left = 2;
        for (const auto& [length, colour] : segments) {
            p.fillRect(left, top, length, 3, paletteColour(colour));
            p.drawRect(left, top, length, 3);
            // Neighbouring segments share an outline column: lengths 4, 3 and 4 start at 2, 6 and
            // 9, and the bar ends at 13.
            left += length;
        }
        // The tops fall at 1, 6 and 11. An outline of height 3 reaches three rows below its top,
        // so the third bar ends at row 14, on the horizontal axis.
        top += 5;
    }
    return picture;
}

} // namespace

platform::ImageList PriorityChartPictures()
{
    platform::ImageList list;
    list.add(QStringLiteral("HBarA"), bars({{{10, 12}}, {{7, 12}}, {{12, 12}}}));
    list.add(QStringLiteral("HBarB"), bars({{{4, 9}, {3, 10}, {4, 11}}, {{3, 9}, {4, 10}, {2, 11}},
                                            {{5, 9}, {2, 10}, {5, 11}}}));
    return list;
}

platform::ImageList ReturnsToScalePictures()
{
    constexpr int W = 150;
    constexpr int H = 120;
    // Alternatives as points of (cost, benefit), y upwards from the bottom axis.
    const std::vector<QPointF> points{{30, 40}, {50, 75}, {75, 60}, {95, 95}, {120, 70}, {60, 30}};
    // Leaves a margin of 10 pixels and turns y round, as pixel rows count downwards: (50, 75)
    // lands at pixel (60, 35).
    const auto at = [&](QPointF p) { return QPointF(10 + p.x(), H - 10 - p.y()); };
    const auto picture = [&](const std::vector<QPointF>& frontier, bool region) {
        QPixmap image(W, H);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (region) {
            // The outline runs from the right edge at the last frontier height down to the axis,
            // back to below the first frontier point, then along the frontier. It is filled first,
            // so that axes, frontier and points stay visible on top.
            QPolygonF area;
            area << at({W - 15.0, frontier.back().y()}) << at({W - 15.0, 0}) << at({frontier.front().x(), 0});
            for (QPointF f : frontier)
                area << at(f);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(224, 224, 224));
            p.drawPolygon(area);
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(at({0, 0}), at({W - 15.0, 0}));
        p.drawLine(at({0, 0}), at({0, H - 15.0}));
        p.setPen(QPen(QColor(128, 128, 128), 2));
        for (std::size_t k = 1; k < frontier.size(); ++k)
            p.drawLine(at(frontier[k - 1]), at(frontier[k]));
        p.setPen(QPen(Qt::black, 1));
        for (QPointF pt : points) {
            p.setBrush(QColor(0, 0, 255));
            p.drawEllipse(at(pt), 3.5, 3.5);
        }
        return image;
    };
    // The ray through the best ratio of benefit to cost (point (50, 75)), and the chain from the leftmost
    // point up the steepest slopes.
    const std::vector<QPointF> ray{{0, 0}, {50, 75}, {70, 105}};
    // The slopes fall from 35/20 = 1.75 to 20/45 = 0.44, so the chain bends over and the other
    // three points lie below it.
    const std::vector<QPointF> chain{{30, 40}, {50, 75}, {95, 95}};
    platform::ImageList list;
    list.add(QStringLiteral("CRTS1"), picture(ray, false));
    list.add(QStringLiteral("CRTS2"), picture(ray, true));
    list.add(QStringLiteral("VRTS1"), picture(chain, false));
    list.add(QStringLiteral("VRTS2"), picture(chain, true));
    return list;
}

} // namespace prilvane
