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
            left += length;
        }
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

} // namespace prilvane
