// The weights chart of mdGraph on a recording canvas: title, axes, grid, labels, ticks and names, and the
// bars for one, three and nine items, worked by hand from the chart's constants.
#include <mdGraph.h>

#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

using platform::CanvasCall;
using platform::RecordingCanvas;
using platform::Variant;
using platform::VariantArray;
using Kind = CanvasCall::Kind;

// Expected values are written to four decimals, as 4.1667 for 4.16667, and slot sizes pass through
// float; this margin takes in both roundings.
constexpr double Tolerance = 1e-4;

std::vector<CanvasCall> ofKind(const RecordingCanvas& c, Kind kind)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : c.calls())
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

// Compares the whole text, so a search for "0" does not stop at "0.2". Gives the first match, or
// null when the text was not printed, which the tests rule out before they read a position.
const CanvasCall* printOf(const RecordingCanvas& c, const QString& text)
{
    for (const CanvasCall& call : c.calls())
        if (call.kind == Kind::Print && call.text == text)
            return &call;
    return nullptr;
}

// Items listed top down, as the weights page passes them: item n + 1 - i is element i.
struct Chart {
    RecordingCanvas canvas;
    std::vector<QString> names;

    // Priorities come in element order and are laid out upside down: with three, element 1 goes to
    // item 3 and element 3 to item 1. Items and series count from 1, so name 0, row 0 and column 0
    // stay empty. Each series gets the same priorities.
    explicit Chart(const std::vector<double>& priorities, int series = 1)
    {
        const int n = static_cast<int>(priorities.size());
        names.assign(n + 1, QString());
        VariantArray values(0, n, 0, series);
        for (int i = 1; i <= n; ++i) {
            names[n + 1 - i] = QStringLiteral("Element %1").arg(i);
            for (int j = 1; j <= series; ++j)
                values(n + 1 - i, j) = Variant(priorities[i - 1]);
        }
        // Settings made before the chart is drawn, so the tests can tell which ones it takes over,
        // such as the fore colour, and which it changes and hands back, such as the line width.
        canvas.setForeColor(platform::RGB(10, 20, 30));
        canvas.setDrawStyle(platform::DrawStyle::Dash);
        canvas.setDrawWidth(3);
        Display_HBarGraphCMain(canvas, QStringLiteral("Sub-Criteria's Weights"), static_cast<std::int16_t>(n), names,
                               static_cast<std::int16_t>(series), std::vector<QString>(series + 1), values);
    }
    std::vector<CanvasCall> boxes() const { return ofKind(canvas, Kind::Box); }
};

// The first corner is the lower left and the second the upper right, since y grows upwards in the
// chart's scale. The same box given by its other corners would fail.
void expectBox(const CanvasCall& box, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(box.from.x(), x1, Tolerance);
    EXPECT_NEAR(box.from.y(), y1, Tolerance);
    EXPECT_NEAR(box.to.x(), x2, Tolerance);
    EXPECT_NEAR(box.to.y(), y2, Tolerance);
}

TEST(WeightsChart, FrameTitleGridAndLabels)
{
    const Chart chart({0.6369861123, 0.2582847123, 0.1047291754});
    const RecordingCanvas& c = chart.canvas;
    ASSERT_FALSE(c.calls().empty());
    EXPECT_EQ(c.calls().front().kind, Kind::Cls);
    // The first call after the clearing already carries the chart's scale: x runs from -30 to 110
    // and y from 110 at the top down to -10, with the plot itself between 0 and 100.
    const CanvasCall& first = c.calls()[1];
    EXPECT_EQ(first.scale, QRectF(-30, 110, 140, -120));

    // The recording canvas measures 8.25-point text 82.5 twips a character and 198 twips high; in this
    // scale a twip of the default 480 x 360 pixel area is 140 / 7200 units across and 120 / 5400 down.
    const double charWidth = 82.5 * 140 / 7200, textHeight = -198.0 * 120 / 5400;
    // 22 characters of 1.6042 units make 35.29, so the title starts at x = 32.35. Text is 4.4
    // units high, which puts its upper edge at 106.4.
    const CanvasCall* title = printOf(c, QStringLiteral("Sub-Criteria's Weights"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->from.x(), (100 - 22 * charWidth) / 2, Tolerance);
    EXPECT_NEAR(title->from.y() + textHeight, 102, Tolerance) << "lower edge at 102";

    const std::vector<CanvasCall> lines = ofKind(c, Kind::Line);
    // Ends are compared in order, so a line drawn from b to a does not count. The width must be 1
    // although the canvas came with 3.
    auto hasLine = [&](QPointF a, QPointF b, platform::OleColor color, platform::DrawStyle style) {
        for (const CanvasCall& l : lines)
            if (std::abs(l.from.x() - a.x()) < Tolerance && std::abs(l.from.y() - a.y()) < Tolerance &&
                std::abs(l.to.x() - b.x()) < Tolerance && std::abs(l.to.y() - b.y()) < Tolerance &&
                l.color == color && l.drawStyle == style && l.drawWidth == 1)
                return true;
        return false;
    };
    const platform::OleColor fore = platform::RGB(10, 20, 30);
    const auto solid = platform::DrawStyle::Dash; // the style found, handed back after the dotted lines
    EXPECT_TRUE(hasLine({0, 0}, {0, 100}, fore, solid));
    EXPECT_TRUE(hasLine({0, 0}, {100, 0}, fore, solid));
    EXPECT_TRUE(hasLine({0, 100}, {100, 100}, fore, solid));
    EXPECT_TRUE(hasLine({100, 100}, {100, 0}, fore, solid));
    const char* labels[] = {"0.2", "0.4", "0.6", "0.8", "1."};
    for (int t = 1; t <= 5; ++t) {
        SCOPED_TRACE(t);
        // A step of 0.2 is 20 units. At t = 5 the dotted line shares x = 100 with the right side
        // of the frame; colour, style and direction tell the two apart.
        EXPECT_TRUE(hasLine({20.0 * t, 0}, {20.0 * t, 100}, platform::vbButtonFace, platform::DrawStyle::Dot));
        const QString label = QString::fromLatin1(labels[t - 1]);
        const CanvasCall* p = printOf(c, label);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->from.x(), 20.0 * t - label.size() * charWidth / 2, Tolerance);
        EXPECT_NEAR(p->from.y() + textHeight, -8, Tolerance);
    }
    const CanvasCall* zero = printOf(c, QStringLiteral("0"));
    ASSERT_NE(zero, nullptr);
    EXPECT_NEAR(zero->from.x(), -charWidth / 2, Tolerance);
    EXPECT_NEAR(zero->from.y() + textHeight, -8, Tolerance);

    // Element 1 in the top slot: names right-aligned at x = -1, centred on their slots, ticks at the tops.
    const double slot = static_cast<float>(100.0 / 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Element 1 is item 3, with its top at 100 and the middle of its slot at 83.33. The nine
        // characters of its name take 14.44 units, so the text starts at x = -15.44.
        const int item = 4 - i;
        const double top = static_cast<float>(item * 100.0 / 3);
        EXPECT_TRUE(hasLine({-1, top}, {2, top}, fore, solid));
        const QString name = QStringLiteral("Element %1").arg(i);
        const CanvasCall* p = printOf(c, name);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->from.x() + name.size() * charWidth, -1, Tolerance);
        EXPECT_NEAR(p->from.y() + textHeight / 2, top - slot / 2, Tolerance);
    }
    EXPECT_EQ(c.drawWidth(), 3) << "line width handed back";
    EXPECT_EQ(c.drawStyle(), platform::DrawStyle::Dash);
}

TEST(WeightsChart, ThreeBarsTopDownFromTheFirstElement)
{
    const std::vector<double> p{0.6369861123, 0.2582847123, 0.1047291754};
    const Chart chart(p);
    const std::vector<CanvasCall> boxes = chart.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Drawn from the bottom slot up: element 3, 2, 1.
    expectBox(boxes[0], 0, 4.1667, 100 * p[2], 29.1667);
    // Slots are 33.3333 high and a bar takes three quarters, 25, which leaves 4.1667 free on
    // either side: the middle bar begins at 33.3333 + 4.1667 = 37.5.
    expectBox(boxes[1], 0, 37.5, 100 * p[1], 62.5);
    expectBox(boxes[2], 0, 70.8333, 100 * p[0], 95.8333);
    for (const CanvasCall& b : boxes) {
        EXPECT_EQ(b.fillColor, platform::RGB(255, 0, 0));
        EXPECT_EQ(b.fillStyle, platform::FillStyle::Solid);
        EXPECT_EQ(b.color, platform::RGB(10, 20, 30)) << "outlined in the fore colour";
    }
    EXPECT_FLOAT_EQ(static_cast<float>(boxes[0].to.y() - boxes[0].from.y()), 25.0f);
}

TEST(WeightsChart, OneItemFillsThreeQuartersOfTheHeightAndExtremesReachTheFrameOrTheAxis)
{
    // A priority of 0 must still give a box, of no width, on the axis; 1 gives one that ends at
    // 100. The only slot is 100 high, so the bar takes 75 of it and begins at 12.5.
    for (const double p : {1.0, 0.0, 0.42}) {
        SCOPED_TRACE(p);
        const Chart chart({p});
        const std::vector<CanvasCall> boxes = chart.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        expectBox(boxes[0], 0, 12.5, 100 * p, 87.5);
        const CanvasCall* name = printOf(chart.canvas, QStringLiteral("Element 1"));
        ASSERT_NE(name, nullptr);
    }
}

TEST(WeightsChart, NineItemsAndTwoStackedSeries)
{
    std::vector<double> p(9);
    for (int i = 0; i < 9; ++i)
        p[i] = (i + 1) / 45.0;
    const Chart chart(p);
    const std::vector<CanvasCall> boxes = chart.boxes();
    ASSERT_EQ(boxes.size(), 9u);
    const double slot = static_cast<float>(100.0 / 9);
    const double thickness = static_cast<float>(slot * 0.75);
    for (int item = 1; item <= 9; ++item) {
        SCOPED_TRACE(item);
        // Item 1 shows element 9: its middle is 5.5556 and half the thickness 4.1667, so the bar
        // runs from 1.3889 to 9.7222 and is 20 long.
        const double bottom = item * slot - slot / 2 - thickness / 2;
        expectBox(boxes[item - 1], 0, bottom, 100 * p[9 - item], bottom + thickness);
    }

    // A second series stands on the first: the box leaves the current point at its far corner.
    const Chart two({0.5, 0.5}, 2);
    // Boxes come item by item, both series of an item together. The slot is 50 high and the bar
    // 37.5, shared by the series at 18.75 each; lengths are not added up, so both start at x = 0.
    const std::vector<CanvasCall> stacked = two.boxes();
    ASSERT_EQ(stacked.size(), 4u);
    expectBox(stacked[0], 0, 6.25, 50, 25);
    expectBox(stacked[1], 0, 25, 50, 43.75);
    EXPECT_EQ(stacked[1].fillColor, platform::QBColor(13));
}

TEST(WeightsChart, NoItemsDrawTheFrameAndLabelsButNoSlotOrBar)
{
    // With no items the chart gets one blank name and a count of 0, and must still draw everything
    // that does not depend on an item.
    const Chart chart({});
    EXPECT_TRUE(chart.boxes().empty());
    EXPECT_NE(printOf(chart.canvas, QStringLiteral("Sub-Criteria's Weights")), nullptr);
    EXPECT_NE(printOf(chart.canvas, QStringLiteral("1.")), nullptr);
    // Axes, five grid lines and the frame; no tick.
    EXPECT_EQ(ofKind(chart.canvas, Kind::Line).size(), 9u);
}

} // namespace
} // namespace tolvane_ahp::test
