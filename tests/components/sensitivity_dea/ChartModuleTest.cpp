// This wizard's own chart members: on a recording canvas the scatter grid's labels, the value-efficiency
// bars' places and fills, and the variable-returns envelopment drawn through this module's frontier; on a
// picture box the fill of each value-efficiency series, read back pixel by pixel.
#include <mdGraphs.h>

#include <ScatterChartProbes.h>

#include <platform/core/Variant.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/RecordingCanvas.h>

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace snddea::test {
namespace {

using platform::CanvasCall;
using platform::Variant;
using platform::VariantArray;

QStringList Printed(const platform::RecordingCanvas& pic)
{
    QStringList texts;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == CanvasCall::Kind::Print)
            texts << c.text;
    return texts;
}

TEST(SensChartModule, ScatterGridLabelsHaveTwoDecimals)
{
    for (const auto& [max, labels] :
         {std::pair{1, QStringList{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}},
          std::pair{100, QStringList{"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}}}) {
        SCOPED_TRACE(max);
        mdGraphs charts;
        charts.MaxVal = static_cast<common::Integer>(max);
        platform::RecordingCanvas pic;
        charts.Display_ScatterGrid(pic, QString(), QStringList{QString(), "Agg.C.", "Agg.B."}, 5, Variant(max),
                                   Variant(max));
        const QStringList printed = Printed(pic);
        for (const QString& label : labels)
            EXPECT_EQ(printed.count(label), 2) << label.toStdString(); // on both axes
        EXPECT_TRUE(printed.contains("Agg.C."));
        EXPECT_TRUE(printed.contains("Agg.B."));
    }
}

TEST(SensChartModule, ValueEfficiencyBarsFillThreeQuartersOfTheirBandInTheStackedStyles)
{
    mdGraphs charts;
    platform::RecordingCanvas pic;
    VariantArray data(0, 4, 0, 3);
    for (int i = 1; i <= 4; ++i)
        for (int s = 1; s <= 3; ++s)
            data(i, s) = Variant(0.5);
    charts.Display_VBarGraphDMain(pic, QStringLiteral("Value-efficiency Scores"), 4,
                                  QStringList{QString(), "1", "2", "3", "4"}, 3, QStringList(), data);
    std::vector<const CanvasCall*> boxes;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == CanvasCall::Kind::Box && c.fillStyle != platform::FillStyle::Transparent)
            boxes.push_back(&c);
    ASSERT_GE(boxes.size(), 12u);
    const double left[3] = {3.125, 9.375, 15.625};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_NEAR(std::min(boxes[s]->from.x(), boxes[s]->to.x()), left[s], 1e-9);
        EXPECT_NEAR(std::abs(boxes[s]->to.x() - boxes[s]->from.x()), 6.25, 1e-9);
        EXPECT_NEAR(std::max(boxes[s]->from.y(), boxes[s]->to.y()), 50, 1e-9);
        EXPECT_EQ(boxes[s]->fillColor, common::mdPlvGraphs::ChartPalette(9 + s));
        EXPECT_EQ(boxes[s]->fillStyle, platform::FillStyle::Solid);
    }
    // The value labels run 0.00 to 1.00 whatever the data: the maximum is 1.
    const QStringList printed = Printed(pic);
    for (const char* label : {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(label))) << label;
}

// Each marker's colour with the number printed on it next.
std::vector<std::pair<platform::OleColor, int>> MarkerNumbers(const platform::RecordingCanvas& pic)
{
    std::vector<std::pair<platform::OleColor, int>> out;
    const CanvasCall* marker = nullptr;
    for (const CanvasCall& c : pic.calls()) {
        if (c.kind == CanvasCall::Kind::Polygon && c.fillColor != orvex::test::regionGrey)
            marker = &c;
        else if (c.kind == CanvasCall::Kind::Print && marker) {
            out.emplace_back(marker->fillColor, c.text.toInt());
            marker = nullptr;
        }
    }
    return out;
}

// Hulls traced by hand. Points are numbered from 1; the frontier is the chain from the leftmost point
// (the highest of equal leftmost ones, the last of equal highest) by the steepest rise, the first of
// equal slopes winning, to the highest point; the region runs from the right edge at the chain's top
// down to the x axis, back to the chain's start and along the chain.
TEST(SensChartModule, TheVariableReturnsFrontierAndItsRegion)
{
    using Points = std::vector<QPointF>;
    struct Case {
        const char* name;
        int MaxVal;
        Points points;
        int target;    // 0-based
        Points region; // chart units
        std::vector<int> frontier;
    };
    const Points five{{0.2, 0.6}, {0.4, 0.8}, {0.5, 0.3}, {0.3, 0.75}, {0.6, 0.8}};
    Points fiveOn100;
    for (QPointF p : five)
        fiveOn100.push_back(p * 100);
    const Points fiveRegion{{100, 80}, {100, 0}, {20, 0}, {20, 60}, {30, 75}, {40, 80}};
    const Case cases[] = {
        {"steepest rise, the left one of the two highest ends it", 1, five, 2, fiveRegion, {1, 4, 2}},
        {"equal slopes: the first point wins", 1, {{0.125, 0.125}, {0.375, 0.375}, {0.25, 0.25}, {0.625, 0.5}}, 0,
         {{100, 50}, {100, 0}, {12.5, 0}, {12.5, 12.5}, {37.5, 37.5}, {62.5, 50}}, {1, 2, 4}},
        {"equal leftmost and highest: the last starts", 1, {{0.2, 0.5}, {0.2, 0.7}, {0.4, 0.9}, {0.2, 0.7}}, 3,
         {{100, 90}, {100, 0}, {20, 0}, {20, 70}, {40, 90}}, {4, 3}},
        {"one point: the rectangle from it", 1, {{0.3, 0.6}}, 0, {{100, 60}, {100, 0}, {30, 0}, {30, 60}}, {1}},
        {"value scale 100: values placed as they are", 100, fiveOn100, 2, fiveRegion, {1, 4, 2}},
        {"value scale 7", 7, {{1.4, 4.2}, {2.8, 5.6}, {4.2, 2.1}}, 1, {{100, 80}, {100, 0}, {20, 0}, {20, 60}, {40, 80}},
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdGraphs charts;
        charts.MaxVal = static_cast<common::Integer>(c.MaxVal);
        platform::RecordingCanvas pic(QSize(122, 122));
        const auto n = static_cast<common::Integer>(c.points.size());
        charts.Display_EnvelopGraphAMain(static_cast<common::Integer>(c.target), pic, QString(), 2,
                                         QStringList{QString(), "Agg.C.", "Agg.B."}, n,
                                         orvex::test::scatterPoints(c.points));

        std::vector<std::vector<QPoint>> regions;
        for (const CanvasCall* call : orvex::test::calls(pic, CanvasCall::Kind::Polygon))
            if (call->fillColor == orvex::test::regionGrey)
                regions.push_back(call->pixels);
        std::vector<QPoint> region;
        for (QPointF p : c.region)
            region.push_back(orvex::test::pixelOf(p));
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_EQ(regions[0], region);

        // Blue at every point, then magenta along the frontier, then red on the target, each diamond at its
        // point (which names the last of the points at its place) and numbered with the point it marks.
        Points chart;
        for (QPointF p : c.points)
            chart.push_back(p * (100.0 / c.MaxVal));
        const auto named = [&](int i) {
            int last = i;
            for (int j = 1; j <= n; ++j)
                if (chart[j - 1] == chart[i - 1])
                    last = j;
            return last;
        };
        std::vector<std::pair<platform::OleColor, int>> expected;
        for (int i = 1; i <= n; ++i)
            expected.emplace_back(orvex::test::lightBlue, named(i));
        for (int i : c.frontier)
            expected.emplace_back(orvex::test::magenta, named(i));
        expected.emplace_back(orvex::test::lightRed, named(c.target + 1));
        EXPECT_EQ(orvex::test::diamonds(pic, chart), expected);
        std::vector<std::pair<platform::OleColor, int>> numbered;
        for (int i = 1; i <= n; ++i)
            numbered.emplace_back(orvex::test::lightBlue, i);
        for (int i : c.frontier)
            numbered.emplace_back(orvex::test::magenta, i);
        numbered.emplace_back(orvex::test::lightRed, c.target + 1);
        EXPECT_EQ(MarkerNumbers(pic), numbered);
    }
}

// The fill of each value-efficiency series read back from a picture box: solid in palette colour 9 for
// the first six; then black hatches over it; then hatches in the colour alone; no bar past the last.
TEST(SensChartModule, ValueEfficiencyBarsShowTheirSeriesFillOnThePicture)
{
    enum class Pattern { Solid, DiagonalCross, Cross, Downward, Upward, Vertical, Horizontal, None };
    struct Row {
        int series;
        Pattern pattern;
        bool blackHatch; // the hatch in black over the solid colour, else in the colour over the background
    };
    const Row rows[] = {
        {1, Pattern::Solid, false},          {7, Pattern::DiagonalCross, true}, {13, Pattern::Cross, true},
        {19, Pattern::Downward, true},       {25, Pattern::Upward, true},       {31, Pattern::Vertical, true},
        {37, Pattern::Horizontal, true},     {43, Pattern::DiagonalCross, false}, {49, Pattern::Cross, false},
        {55, Pattern::None, false},
    };
    constexpr int series = 55;
    platform::PictureBox box;
    box.resize(3000, 500);
    mdGraphs charts;
    VariantArray data(0, 1, 0, series);
    for (int s = 1; s <= series; ++s)
        data(1, s) = Variant(1.0);
    charts.Display_VBarGraphDMain(box, QString(), 1, QStringList{QString(), "1"}, series, QStringList(), data);
    const QImage image = box.image();
    const QRgb colour = QColor(0, 0, 255).rgb(); // palette colour 9
    const QRgb black = QColor(0, 0, 0).rgb();
    const double w = 75.0 / series;
    const double left = 50 - series * w / 2;
    const QRgb background = image.pixel(box.toPixels(left - 2 * w, 50).toPoint());

    for (const Row& r : rows) {
        SCOPED_TRACE(r.series);
        // The bar's inside, two pixels in from each edge, between the grid lines at 20 and 40 (the hatches
        // in the colour alone let the grid show through).
        const QPointF a = box.toPixels(left + (r.series - 1) * w, 38);
        const QPointF b = box.toPixels(left + r.series * w, 22);
        const QRect inside = QRectF(a, b).normalized().toAlignedRect().adjusted(2, 2, -2, -2);
        ASSERT_GE(inside.width(), 12);
        ASSERT_GE(inside.height(), 40);
        const QRgb ink = r.blackHatch ? black : colour;
        const QRgb ground = r.blackHatch ? colour : background;
        std::set<QRgb> seen;
        const auto inked = [&](int x, int y) { return image.pixel(x, y) == ink; };
        int fullRows = 0, fullColumns = 0, downward = 0, upward = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            bool full = true;
            for (int x = inside.left(); x <= inside.right(); ++x) {
                seen.insert(image.pixel(x, y));
                full = full && inked(x, y);
                if (x < inside.right() && y < inside.bottom() && inked(x, y) && inked(x + 1, y + 1))
                    ++downward;
                if (x < inside.right() && y > inside.top() && inked(x, y) && inked(x + 1, y - 1))
                    ++upward;
            }
            fullRows += full;
        }
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool full = true;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                full = full && inked(x, y);
            fullColumns += full;
        }
        switch (r.pattern) {
        case Pattern::None:
            EXPECT_EQ(seen, (std::set<QRgb>{background}));
            continue;
        case Pattern::Solid:
            EXPECT_EQ(seen, (std::set<QRgb>{colour}));
            continue;
        default:
            break;
        }
        EXPECT_EQ(seen, (std::set<QRgb>{ink, ground}));
        const bool lines = r.pattern == Pattern::Cross || r.pattern == Pattern::Horizontal;
        const bool columns = r.pattern == Pattern::Cross || r.pattern == Pattern::Vertical;
        const bool down = r.pattern == Pattern::DiagonalCross || r.pattern == Pattern::Downward;
        const bool up = r.pattern == Pattern::DiagonalCross || r.pattern == Pattern::Upward;
        EXPECT_EQ(fullRows > 0, lines) << fullRows;
        EXPECT_EQ(fullColumns > 0, columns) << fullColumns;
        if (!lines && !columns) {
            EXPECT_EQ(downward > 0, down) << downward;
            EXPECT_EQ(upward > 0, up) << upward;
        }
    }
}

} // namespace
} // namespace snddea::test
