// Probes of the charts drawn on a recording canvas: the calls of one kind, and for the scatter and
// envelopment charts, drawn on a canvas of the scatter frame (x -10..112, y -12..110, one unit per
// pixel, so chart point (X, Y) is pixel (X + 10, 110 - Y)), the pixel of a chart point, the points as
// the charts take them and the diamonds marking them.
#pragma once

#include <platform/core/Variant.h>
#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingCanvas.h>

#include <QPoint>
#include <QPointF>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace orvex::test {

inline std::vector<const platform::CanvasCall*> calls(const platform::RecordingCanvas& pic,
                                                      platform::CanvasCall::Kind kind)
{
    std::vector<const platform::CanvasCall*> out;
    for (const platform::CanvasCall& c : pic.calls())
        if (c.kind == kind)
            out.push_back(&c);
    return out;
}

inline const platform::OleColor lightBlue = platform::RGB(0, 0, 255);
inline const platform::OleColor lightRed = platform::RGB(255, 0, 0);
inline const platform::OleColor magenta = platform::RGB(255, 0, 255);
inline const platform::OleColor regionGrey = platform::RGB(224, 224, 224);

inline QPoint pixelOf(QPointF chart)
{
    return QPoint(static_cast<int>(std::nearbyint(chart.x() + 10)), static_cast<int>(std::nearbyint(110 - chart.y())));
}

// XY (0 .. 2, 0 .. n): x (the cost side) in row 1, y in row 2, column 0 left Empty.
inline platform::VariantArray scatterPoints(const std::vector<QPointF>& points)
{
    platform::VariantArray xy(0, 2, 0, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        xy(1, static_cast<int>(i) + 1) = platform::Variant(points[i].x());
        xy(2, static_cast<int>(i) + 1) = platform::Variant(points[i].y());
    }
    return xy;
}

// The diamonds in drawing order as (colour, number of the point whose pixel is its centre).
inline std::vector<std::pair<platform::OleColor, int>> diamonds(const platform::RecordingCanvas& pic,
                                                                const std::vector<QPointF>& chart)
{
    std::vector<std::pair<platform::OleColor, int>> out;
    for (const platform::CanvasCall* c : calls(pic, platform::CanvasCall::Kind::Polygon)) {
        if (c->fillColor == regionGrey)
            continue;
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (QPoint p : c->pixels) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        EXPECT_EQ(right - left, 16);
        EXPECT_EQ(bottom - top, 16);
        const QPoint centre((left + right) / 2, (top + bottom) / 2);
        int number = 0;
        for (std::size_t i = 0; i < chart.size(); ++i)
            if ((pixelOf(chart[i]) - centre).manhattanLength() <= 1)
                number = static_cast<int>(i) + 1;
        out.emplace_back(c->fillColor, number);
    }
    return out;
}

} // namespace orvex::test
