// The weight charts of the trade-off method on the recording canvas: the estimates of three attributes
// (close 316/45, 364/75, 896/225 with spreads 1408/2025, 2552/5625, 16192/50625), positions worked out
// by hand in the chart's units (x -30 .. 140, y 120 .. -15).
#include <widgets/mdGraphs.h>

#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

using namespace common;
using platform::CanvasCall;
using platform::Variant;

namespace {

// The first close, about 7.0222, is the largest, so it sets the top of the bar chart's scale:
// 7.0222 * 1.1 = 7.7244.
const double Close[3] = {316.0 / 45, 364.0 / 75, 896.0 / 225};
const double Spread[3] = {1408.0 / 2025, 2552.0 / 5625, 16192.0 / 50625};

// Items and columns count from 1, so row 0 and column 0 stay Empty. With hlc the columns are high,
// low and close, the first two lying two spreads either side of the close: for item 1, 7.0222 plus
// and minus 1.3906 gives 8.4128 and 5.6316. Without it, column 1 holds the close alone.
platform::VariantArray series(bool hlc)
{
    platform::VariantArray data(0, 3, 0, 3);
    for (int i = 1; i <= 3; ++i) {
        if (!hlc) {
            data(i, 1) = Variant(Close[i - 1]);
        } else {
            data(i, 1) = Variant(Close[i - 1] + 2 * Spread[i - 1]);
            data(i, 2) = Variant(Close[i - 1] - 2 * Spread[i - 1]);
            data(i, 3) = Variant(Close[i - 1]);
        }
    }
    return data;
}

// Element k names item k; element 0 is not used.
const QStringList Names{"", " Cost ", "Quality", "Service"};

// The calls are copied in the order they were drawn, so an index into the result is a place in the
// drawing order.
std::vector<CanvasCall> of(const platform::RecordingCanvas& c, CanvasCall::Kind kind)
{
    std::vector<CanvasCall> v;
    for (const CanvasCall& call : c.calls())
        if (call.kind == kind)
            v.push_back(call);
    return v;
}

// Finds the first print of exactly this text, blanks included, or gives nullptr. The pointer leads
// into the canvas's own record, so use it before anything more is drawn.
const CanvasCall* printed(const platform::RecordingCanvas& c, const QString& text)
{
    for (const CanvasCall& call : c.calls())
        if (call.kind == CanvasCall::Kind::Print && call.text == text)
            return &call;
    return nullptr;
}

} // namespace

TEST(mdGraphs, BarChartWithGridLabelsAndLegend)
{
    platform::RecordingCanvas c(QSize(372, 284));
    mdGraphs g;
    g.GridLineColor = 9;
    g.ChartFrameOn = true;
    g.Display_VBarGraphMain(c, "Attribute Weights and Their Ranges", 3, Names, 1, {"", "Weights"}, series(false));

    // The scale top of 7.7244 is split into five equal steps of 1.5449, which fall on y 20, 40,
    // 60, 80 and 100.
    const QStringList labels{"1.5449", "3.0898", "4.6347", "6.1796", "7.7244"};
    for (int k = 0; k < 5; ++k) {
        const CanvasCall* label = printed(c, labels[k]);
        ASSERT_NE(label, nullptr) << labels[k].toStdString();
        EXPECT_NEAR(label->from.x() + c.textWidth(labels[k]), -3, 1e-3) << "right edge on -3";
        EXPECT_NEAR(label->from.y() + c.textHeight(labels[k]) / 2, 20 * (k + 1), 1e-3) << "centred on its line";
    }
    int dotted = 0;
    // The dotted style is what separates the grid lines from the frame and the ticks, which are
    // lines too.
    for (const CanvasCall& line : of(c, CanvasCall::Kind::Line))
        if (line.drawStyle == platform::DrawStyle::Dot) {
            ++dotted;
            EXPECT_EQ(line.color, platform::QBColor(9));
        }
    EXPECT_EQ(dotted, 5);
    // The direction counts: a line drawn from b to a does not match. The tolerance absorbs
    // rounding in the stored coordinates.
    const auto hasLine = [&](QPointF a, QPointF b) {
        for (const CanvasCall& line : of(c, CanvasCall::Kind::Line))
            if (std::abs(line.from.x() - a.x()) < 1e-3 && std::abs(line.from.y() - a.y()) < 1e-3 &&
                std::abs(line.to.x() - b.x()) < 1e-3 && std::abs(line.to.y() - b.y()) < 1e-3)
                return true;
        return false;
    };
    EXPECT_TRUE(hasLine({0, 100}, {100, 100})) << "the frame's top";
    EXPECT_TRUE(hasLine({100, 100}, {100, 0})) << "the frame's right";
    // Three items share a width of 100, so the ticks stand at the right edge of each item's slot,
    // at 33.33, 66.67 and 100.
    for (const double x : {100.0 / 3, 200.0 / 3, 100.0})
        EXPECT_TRUE(hasLine({x, -1}, {x, 2})) << "tick at " << x;
    const CanvasCall* cost = printed(c, " Cost ");
    ASSERT_NE(cost, nullptr) << "names untrimmed";
    // The name is centred in the first slot, which runs from 0 to 33.33 and has its middle at
    // 16.67.
    EXPECT_NEAR(cost->from.x() + c.textWidth(" Cost ") / 2, 50.0 / 3, 1e-3);
    EXPECT_NEAR(cost->from.y(), -2, 1e-9);
    const CanvasCall* title = printed(c, "Attribute Weights and Their Ranges");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->from.x() + c.textWidth(title->text) / 2, 50, 1e-3);
    EXPECT_NEAR(title->from.y() + c.textHeight(title->text), 105, 1e-3);

    const std::vector<CanvasCall> boxes = of(c, CanvasCall::Kind::Box);
    // This must stop the test on a wrong count, because the loop below indexes the boxes without a
    // check.
    ASSERT_EQ(boxes.size(), 4u) << "three bars and the legend's box";
    // A bar fills 25 of its slot's 33.33 units, leaving 4.1667 on either side: the lefts are
    // 4.1667, 33.3333 + 4.1667 = 37.5 and 66.6667 + 4.1667 = 70.8333.
    const double lefts[3] = {25.0 / 6, 37.5, 425.0 / 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].from.x(), lefts[i], 1e-4);
        EXPECT_NEAR(boxes[i].to.x() - boxes[i].from.x(), 25, 1e-4);
        // A value is scaled by 100 / top, which puts the tallest bar at 100 / 1.1 = 90.9091 and
        // the second at 4.8533 * 100 / 7.7244 = 62.83.
        EXPECT_NEAR(boxes[i].to.y(), Close[i] * 100 / (Close[0] * 1.1), 1e-4);
        EXPECT_EQ(boxes[i].fillColor, platform::QBColor(9));
    }
    EXPECT_NEAR(boxes[0].to.y(), 90.9091, 1e-4);
    EXPECT_NE(printed(c, "Weights"), nullptr);
}

TEST(mdGraphs, HighLowCloseForms)
{
    platform::RecordingCanvas a(QSize(372, 284));
    mdGraphs g;
    g.Display_HLCGraphAMain(a, "Attribute Weights and Their Ranges", 3, Names, 3, {"", "High Est.", "Low Est.", "Close Est."},
                            series(true));
    EXPECT_NE(printed(a, "1.8508"), nullptr);
    EXPECT_NE(printed(a, "9.2541"), nullptr);
    // Here the highest high sets the scale, not the highest close: 8.4128 * 1.1 = 9.2541, the top
    // label above, and a fifth of it is 1.8508.
    const double top = (Close[0] + 2 * Spread[0]) * 1.1;
    // Height and colour together identify a tick. The bound on x keeps out matching lines in the
    // right half of the picture, where the legend stands.
    const auto find = [&](const platform::RecordingCanvas& c, double y, platform::OleColor colour) -> const CanvasCall* {
        for (const CanvasCall& line : c.calls())
            if (line.kind == CanvasCall::Kind::Line && std::abs(line.from.y() - y) < 1e-3 && line.color == colour &&
                line.from.x() < 50)
                return &line;
        return nullptr;
    };
    const CanvasCall* high = find(a, 90.9091, platform::QBColor(13));
    ASSERT_NE(high, nullptr);
    // The high and low ticks are inset by 2 on both sides of the 25-unit slot width: 4.1667 + 2 =
    // 6.1667 and 29.1667 - 2 = 27.1667. The close tick below spans the full width and is drawn
    // thicker.
    EXPECT_NEAR(high->from.x(), 6.16667, 1e-4);
    EXPECT_NEAR(high->to.x(), 27.1667, 1e-4);
    EXPECT_EQ(high->drawWidth, 1);
    // The low is 5.6316 * 100 / 9.2541 = 60.8551, on the same scale as the high.
    const double low = (Close[0] - 2 * Spread[0]) * 100 / top;
    EXPECT_NEAR(low, 60.8551, 1e-4);
    ASSERT_NE(find(a, low, platform::QBColor(9)), nullptr);
    const CanvasCall* closeTick = find(a, Close[0] * 100 / top, platform::QBColor(12));
    ASSERT_NE(closeTick, nullptr);
    EXPECT_NEAR(closeTick->from.x(), 25.0 / 6, 1e-4);
    EXPECT_NEAR(closeTick->to.x(), 29.1667, 1e-4);
    EXPECT_EQ(closeTick->drawWidth, 2);
    EXPECT_NEAR(closeTick->from.y(), 75.8821, 1e-4);
    // The legend rows drawn low, close, high, each above the one before (y grows upwards); the pen left at 2.
    const QStringList order{"Low Est.", "Close Est.", "High Est."};
    // This lies below every position on the chart, so the first row passes the comparison.
    double previous = -1e9;
    for (const QString& name : order) {
        const CanvasCall* row = printed(a, name);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->from.x(), 112, 1e-9);
        EXPECT_GT(row->from.y(), previous);
        previous = row->from.y();
    }
    EXPECT_EQ(a.drawWidth(), 2);

    platform::RecordingCanvas b(QSize(372, 284));
    g.Display_HLCGraphBMain(b, "Attribute Weights and Their Ranges", 3, Names, 3, {"", "Ranges", "Close Est.", ""}, series(true));
    // In this form one filled box per item spans low to high, with the same inset as the ticks of
    // the other form: the first runs from y 60.8551 to 90.9091.
    const std::vector<CanvasCall> filled = of(b, CanvasCall::Kind::FilledBox);
    ASSERT_EQ(filled.size(), 4u) << "three ranges and the legend's sample";
    EXPECT_NEAR(filled[0].from.x(), 6.16667, 1e-4);
    EXPECT_NEAR(filled[0].from.y(), 60.8551, 1e-4);
    EXPECT_NEAR(filled[0].to.x(), 27.1667, 1e-4);
    EXPECT_NEAR(filled[0].to.y(), 90.9091, 1e-4);
    EXPECT_EQ(filled[0].color, platform::QBColor(10));
    EXPECT_NE(printed(b, "Ranges"), nullptr);
    EXPECT_NE(printed(b, "Close Est."), nullptr);
    EXPECT_EQ(printed(b, ""), nullptr) << "the third, empty name is not shown";
}

TEST(mdGraphs, ScaleTopAndAnEmptyChart)
{
    // The smallest chart, one item in one series. The top is 0.5 * 1.1 = 0.55, which gives label
    // steps of 0.11 printed with four decimals.
    platform::VariantArray half(0, 1, 0, 1);
    half(1, 1) = Variant(0.5);
    EXPECT_NEAR(platform::CDbl(mdGraphs::MaxValue(1, 1, half)), 0.55, 1e-15);
    platform::RecordingCanvas c;
    mdGraphs g;
    g.Display_VBarGraphMain(c, "T", 1, {"", "Only"}, 1, {"", "Weights"}, half);
    for (const char* label : {"0.1100", "0.2200", "0.3300", "0.4400", "0.5500"})
        EXPECT_NE(printed(c, label), nullptr) << label;
    ASSERT_EQ(of(c, CanvasCall::Kind::Box).size(), 2u);
    // The bar still reaches 100 / 1.1 = 90.909: the largest value ends at this height whatever its
    // size.
    EXPECT_NEAR(of(c, CanvasCall::Kind::Box)[0].to.y(), 90.909, 1e-3);
    const CanvasCall* only = printed(c, "Only");
    ASSERT_NE(only, nullptr);
    EXPECT_NEAR(only->from.x() + c.textWidth("Only") / 2, 50, 1e-3) << "one item centred on 50";

    // No positive value: no scale, an empty picture.
    platform::VariantArray none(0, 1, 0, 1);
    none(1, 1) = Variant(-0.2);
    platform::RecordingCanvas empty;
    g.Display_VBarGraphMain(empty, "T", 1, {"", "Only"}, 1, {"", "Weights"}, none);
    // The one call is the clearing, so an earlier picture does not stay behind when there is
    // nothing to draw.
    ASSERT_EQ(empty.calls().size(), 1u);
    EXPECT_EQ(empty.calls()[0].kind, CanvasCall::Kind::Cls);
}
