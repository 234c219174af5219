// The priority charts on a recording canvas and on picture boxes: what is drawn, where and in which colour,
// checked against positions worked out by hand from the chart frames.
//
// The recording canvas measures a character as half the font size wide (size x 10 twips) and a line as
// 1.2 times the size high (size x 24 twips); each canvas here is made as many pixels as its chart frame has
// units, so one unit is one pixel and sizes follow from the metric directly.
#include <widgets/mdPlvGraphs.h>
#include <widgets/VerticalBars.h>

#include <platform/core/Variant.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/RecordingCanvas.h>

#include <ScatterChartProbes.h>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <random>

using common::mdPlvGraphs;
using platform::CanvasCall;
using platform::FillStyle;
using platform::RecordingCanvas;
using platform::Variant;
using platform::VariantArray;

namespace {

// Tolerance in chart units, a thousandth of a pixel on these canvases. It has to stay above the
// rounding of the expected values written out to four or five decimals, such as 33.3333 for a
// third of 100.
constexpr double eps = 1E-3;
using Kind = CanvasCall::Kind;

const platform::OleColor black = platform::RGB(0, 0, 0);
using orvex::test::calls;
using orvex::test::lightBlue;
using orvex::test::lightRed;

// Text sizes in pixels of the recording metric, which are chart units on these canvases.
double textWidth(const QString& text, double size = 8.25) { return text.size() * size * 10 / 15; }
// Dividing twips by 15 gives pixels. At the default size 8.25 a line is 13.2 units high and a
// character 5.5 units wide; at size 12 a line is 19.2 units high. Tests that expect another font
// size have to pass it to both functions, or their positions come out wrong.
double textHeight(double size = 8.25) { return size * 24 / 15; }

// Finds a printed text by exact match and returns the first one, or nullptr if there is none, so
// callers assert the pointer before they read it. A text that a chart prints more than once, such
// as the scatter charts' axis labels, needs a loop over the calls instead.
const CanvasCall* printed(const RecordingCanvas& pic, const QString& text)
{
    for (const CanvasCall* c : calls(pic, Kind::Print))
        if (c->text == text)
            return c;
    return nullptr;
}

// Looks for one line with these end points in this direction: a line drawn from the other end does
// not match, so the order of the points is part of what is tested. A colour or style left out
// matches whatever the line has.
bool hasLine(const RecordingCanvas& pic, QPointF from, QPointF to, std::optional<platform::OleColor> color = {},
             std::optional<platform::DrawStyle> style = {})
{
    for (const CanvasCall* c : calls(pic, Kind::Line))
        if (std::abs(c->from.x() - from.x()) < eps && std::abs(c->from.y() - from.y()) < eps
            && std::abs(c->to.x() - to.x()) < eps && std::abs(c->to.y() - to.y()) < eps
            && (!color || c->color == *color) && (!style || c->drawStyle == *style))
            return true;
    return false;
}

// An expected box in chart units, with the corners in the order in which they are drawn: (x1, y1)
// is where the box starts and they are not sorted by size. The vertical axis of the bar charts
// grows upward, so there y1 is the lower edge.
struct Box {
    double x1, y1, x2, y2;
    platform::OleColor fill;
    FillStyle style = FillStyle::Solid;
};

// Compares the recorded boxes with the expected ones in drawing order, so a hatched box has to
// follow the solid one it covers. The outline colour is not compared here; tests that care check
// it themselves. A wrong count ends this helper, since the loop would index past the end, but the
// calling test goes on.
void expectBoxes(const RecordingCanvas& pic, const std::vector<Box>& expected)
{
    const auto boxes = calls(pic, Kind::Box);
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CanvasCall& b = *boxes[i];
        const Box& e = expected[i];
        EXPECT_NEAR(b.from.x(), e.x1, eps) << i;
        EXPECT_NEAR(b.from.y(), e.y1, eps) << i;
        EXPECT_NEAR(b.to.x(), e.x2, eps) << i;
        EXPECT_NEAR(b.to.y(), e.y2, eps) << i;
        EXPECT_EQ(b.fillColor, e.fill) << i;
        EXPECT_EQ(b.fillStyle, e.style) << i;
    }
}

// Data (0 .. items, 0 .. series) with the values of item k in row k.
VariantArray table(const std::vector<std::vector<double>>& rows)
{
    // The first row sets the number of series, so there must be at least one row, and the others
    // must be no shorter than the first.
    const int series = static_cast<int>(rows.front().size());
    // Bounds are inclusive and data starts at 1: with {{35, 87.5}, {70, 17.5}} the value 17.5
    // lands in (2, 2). Row 0 and column 0 exist but keep their default Variant.
    VariantArray data(0, static_cast<int>(rows.size()), 0, series);
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (int s = 0; s < series; ++s)
            data(static_cast<int>(k) + 1, s + 1) = Variant(rows[k][static_cast<std::size_t>(s)]);
    return data;
}

// Slot 0 is an empty string so that the name of item k is found at index k, in step with the rows
// of table(). names(3) therefore has four elements.
QStringList names(int n)
{
    QStringList list{QString()};
    for (int k = 1; k <= n; ++k)
        list << QStringLiteral("Alt %1").arg(k);
    return list;
}

// A canvas of the horizontal bar charts' frame, x -30..110 and y -10..110: one unit per pixel.
RecordingCanvas barCanvas() { return RecordingCanvas(QSize(140, 120)); }

} // namespace

// ---- horizontal bar charts ----

TEST(PlvBarCharts, OneSeriesOnTheValueScale)
{
    mdPlvGraphs charts;
    // The value at which a bar reaches x = 100. With 1, the value 0.45 ends at 45; with 100, as in
    // the next test, the value 50 ends at 50.
    charts.MaxVal = 1;
    RecordingCanvas pic = barCanvas();
    charts.Display_HBarGraphMain(pic, QStringLiteral("Alternatives' Overall Performances"), 3, names(3), 1, {},
                                 table({{0.45}, {0.475}, {0.625}}));

    ASSERT_FALSE(pic.calls().empty());
    EXPECT_EQ(pic.calls().front().kind, Kind::Cls);
    // The frame is read from a recorded call, which keeps the scale that was in force when it was
    // drawn. The rectangle is left, top, width and height; the negative height means y grows
    // upward, from -10 at the bottom to 110 at the top.
    const QRectF frame = calls(pic, Kind::Box).front()->scale;
    EXPECT_EQ(frame, QRectF(-30, 110, 140, -120));

    const double h = textHeight();
    const CanvasCall* caption = printed(pic, QStringLiteral("Alternatives' Overall Performances"));
    ASSERT_NE(caption, nullptr);
    // A print position is the upper left corner of the text. Half the width is added to get its
    // middle, and since y grows upward a line height is subtracted to get its lower edge, here
    // 102, just above the plot area that ends at 100.
    EXPECT_NEAR(caption->from.x() + textWidth(caption->text) / 2, 50, eps);
    EXPECT_NEAR(caption->from.y() - h, 102, eps);

    const char* labels[] = {"0", "0.2", "0.4", "0.6", "0.8", "1"};
    for (int k = 0; k <= 5; ++k) {
        const CanvasCall* label = printed(pic, QString::fromLatin1(labels[k]));
        ASSERT_NE(label, nullptr) << labels[k];
        EXPECT_NEAR(label->from.x() + textWidth(label->text) / 2, 20 * k, eps) << labels[k];
        EXPECT_NEAR(label->from.y() - h, -8, eps) << labels[k];
        // At 0 stands the axis itself, which is checked further down without asking for a style,
        // so the dotted grid lines are looked for from 20 on.
        if (k > 0) {
            EXPECT_TRUE(hasLine(pic, {20.0 * k, 0}, {20.0 * k, 100}, black, platform::DrawStyle::Dot)) << k;
        }
    }
    // Three items divide the height of 100 into bands of 33.3333. A tick marks the upper end of a
    // band, while the item's name is centred on the middle of the band and ends just left of the
    // axis.
    const double ticks[] = {33.3333, 66.6667, 100};
    const double middles[] = {16.6667, 50, 83.3333};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(hasLine(pic, {-1, ticks[k - 1]}, {2, ticks[k - 1]}, black, platform::DrawStyle::Solid)) << k;
        const CanvasCall* name = printed(pic, QStringLiteral("Alt %1").arg(k));
        ASSERT_NE(name, nullptr);
        EXPECT_NEAR(name->from.x() + textWidth(name->text), -1, eps);
        EXPECT_NEAR(name->from.y() - h / 2, middles[k - 1], eps);
    }
    EXPECT_TRUE(hasLine(pic, {0, 0}, {0, 100}));
    EXPECT_TRUE(hasLine(pic, {0, 0}, {100, 0}));
    // No top or right edge on a fresh module.
    EXPECT_FALSE(hasLine(pic, {0, 100}, {100, 100}));
    // The direction matters for a negative check: these are the same end points, in the same
    // order, that the test of the grid settings finds once GridFullFrame is set.
    EXPECT_FALSE(hasLine(pic, {100, 100}, {100, 0}));

    // A bar fills three quarters of its band and leaves an eighth free on either side: of 33.3333
    // that is 25 for the bar and 4.16667 for the margin, so the first one runs from 4.16667 to
    // 29.16667. Item 1 has the lowest band.
    expectBoxes(pic, {{0, 4.16667, 45, 29.16667, lightRed},
                      {0, 37.5, 47.5, 62.5, lightRed},
                      {0, 70.8333, 62.5, 95.8333, lightRed}});
    for (const CanvasCall* b : calls(pic, Kind::Box))
        EXPECT_EQ(b->color, black); // outlined in the foreground colour
}

TEST(PlvBarCharts, LabelsOfTheScaleAndASingleBand)
{
    mdPlvGraphs charts;
    charts.MaxVal = 100;
    RecordingCanvas pic = barCanvas();
    charts.Display_HBarGraphMain(pic, QString(), 1, names(1), 1, {}, table({{50}}));
    for (const char* label : {"0", "20", "40", "60", "80", "100"})
        EXPECT_NE(printed(pic, QString::fromLatin1(label)), nullptr) << label;
    EXPECT_TRUE(hasLine(pic, {-1, 100}, {2, 100}));
    // A single item owns the whole height, so the margin is 12.5 and the bar 75 high. Its tick
    // lies at the very top, at y = 100.
    expectBoxes(pic, {{0, 12.5, 50, 87.5, lightRed}});

    // No value scale: nothing at all, the picture not even cleared.
    charts.MaxVal = 0;
    // The record has to be emptied first: otherwise the calls of the previous chart would still be
    // in it and the check for no calls at all could not hold.
    pic.clearCalls();
    charts.Display_HBarGraphMain(pic, QString(), 1, names(1), 1, {}, table({{50}}));
    EXPECT_TRUE(pic.calls().empty());
}

TEST(PlvBarCharts, ThePairOfSeriesOnTheLargestValue)
{
    mdPlvGraphs charts;
    RecordingCanvas pic = barCanvas();
    // MaxVal is left unset because this chart takes its scale from the data. The largest value,
    // 87.5, becomes the right end, and the labels are fifths of it: 17.5, 35 and so on.
    charts.Display_HBarGraphAMain(pic, QString(), 2, names(2), 2, {}, table({{35, 87.5}, {70, 17.5}}));
    for (const char* label : {"0", "17.5", "35", "52.5", "70", "87.5"})
        EXPECT_NE(printed(pic, QString::fromLatin1(label)), nullptr) << label;
    // Lengths are shares of 87.5: 35 gives 40, 70 gives 80 and 17.5 gives 20. Two items make bands
    // of 50, and the three quarters used, 37.5, are split between the two series, 18.75 for each.
    // So the first band runs 6.25, 25, 43.75 with no gap between its bars.
    expectBoxes(pic, {{0, 6.25, 40, 25, lightRed},
                      {0, 25, 100, 43.75, lightBlue},
                      {0, 56.25, 80, 75, lightRed},
                      {0, 75, 20, 93.75, lightBlue}});
    for (const CanvasCall* b : calls(pic, Kind::Box))
        EXPECT_EQ(b->color, black);

    // All data 0: the chart already drawn stays, nothing is cleared.
    pic.clearCalls();
    charts.Display_HBarGraphAMain(pic, QString(), 2, names(2), 2, {}, table({{0, 0}, {0, 0}}));
    EXPECT_TRUE(pic.calls().empty());
}

TEST(PlvBarCharts, StackedSegmentsTakeTheirGroupsFill)
{
    mdPlvGraphs charts;
    charts.MaxVal = 100;
    RecordingCanvas pic = barCanvas();
    charts.Display_HBarGraphBMain(pic, QString(), 1, names(1), 7, {},
                                  table({{10, 10, 10, 10, 10, 10, 10}}));
    std::vector<Box> expected;
    // Each segment starts where the one before ended, so with seven values of 10 segment s covers
    // 10(s - 1) to 10s. The first six are drawn as one solid box each, in the colours 9 to 14.
    for (int s = 1; s <= 6; ++s)
        expected.push_back({10.0 * (s - 1), 12.5, 10.0 * s, 87.5, platform::QBColor(s + 8)});
    // Series 7 starts the colours over and is told apart from series 1 by hatching. That takes two
    // boxes at the same place, the solid colour first and the black hatching over it; the other
    // way round the hatching would be covered.
    expected.push_back({60, 12.5, 70, 87.5, lightBlue});
    expected.push_back({60, 12.5, 70, 87.5, black, FillStyle::DiagonalCross});
    expectBoxes(pic, expected);

    // 55 series: the segments of 1 to 54 lie end to end; the 55th leaves none.
    std::vector<double> row(55, 1.0);
    pic.clearCalls();
    charts.Display_HBarGraphBMain(pic, QString(), 1, names(1), 55, {}, table({row}));
    const auto boxes = calls(pic, Kind::Box);
    // Series 1 to 6 draw one solid box each, 7 to 42 a solid and a hatched one, and 43 to 54 a
    // hatched one alone: 6 + 72 + 12 = 90. Nothing is added for series 55.
    ASSERT_EQ(boxes.size(), 6u + 36u * 2 + 12u);
    EXPECT_NEAR(boxes.back()->to.x(), 54, eps);
    EXPECT_EQ(boxes.back()->fillStyle, FillStyle::Cross);
    // Series 54 closes the second group of hatching in colour, 49 to 54, and so has the sixth
    // colour of its group.
    EXPECT_EQ(boxes.back()->fillColor, platform::QBColor(14));
    const FillStyle hatches[] = {FillStyle::DiagonalCross, FillStyle::Cross, FillStyle::DownwardDiagonal,
                                 FillStyle::UpwardDiagonal, FillStyle::VerticalLine, FillStyle::HorizontalLine};
    // A group is six series of two boxes, so group g starts at index 6 + 12(g - 1) and the
    // hatching of its first series is one further on. For g = 2 that is box 19, which belongs to
    // series 13.
    for (int g = 1; g <= 6; ++g) {
        // The second box of the group's first series: black hatching over the solid fill.
        const CanvasCall& hatch = *boxes[6 + 12 * (g - 1) + 1];
        EXPECT_EQ(hatch.fillStyle, hatches[g - 1]) << g;
        EXPECT_EQ(hatch.fillColor, black) << g;
    }
    EXPECT_EQ(boxes[6 + 72]->fillStyle, FillStyle::DiagonalCross); // series 43: hatching in its colour only
    EXPECT_EQ(boxes[6 + 72]->fillColor, lightBlue);

    // No value scale: the picture is cleared and nothing more is drawn.
    charts.MaxVal = 0;
    pic.clearCalls();
    charts.Display_HBarGraphBMain(pic, QString(), 1, names(1), 7, {}, table({row}));
    // Display_HBarGraphMain records nothing when MaxVal is 0, but this chart clears first and then
    // stops, so exactly one call is expected here. Whoever moves the check for the scale changes
    // what remains visible in the picture.
    ASSERT_EQ(pic.calls().size(), 1u);
    EXPECT_EQ(pic.calls().front().kind, Kind::Cls);
}

TEST(PlvBarCharts, GridSettingsHoldForEveryLaterChart)
{
    mdPlvGraphs charts;
    charts.MaxVal = 1;
    // This is a colour number and not a colour value: 9 comes out as light blue. Both settings are
    // members of the module and stay in force for the charts it draws afterwards.
    charts.GridLineColor = 9;
    charts.GridFullFrame = true;
    RecordingCanvas pic = barCanvas();
    charts.Display_HBarGraphMain(pic, QString(), 2, names(2), 1, {}, table({{0.5}, {0.5}}));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(hasLine(pic, {20.0 * k, 0}, {20.0 * k, 100}, lightBlue, platform::DrawStyle::Dot)) << k;
    // The two closing lines of the frame are solid and black; GridLineColor applies to the dotted
    // grid lines and does not carry over to them.
    EXPECT_TRUE(hasLine(pic, {0, 100}, {100, 100}, black, platform::DrawStyle::Solid));
    EXPECT_TRUE(hasLine(pic, {100, 100}, {100, 0}, black, platform::DrawStyle::Solid));
}

TEST(PlvBarCharts, FiveSeriesAndMoreHaveNoPaletteColourAndDrawBlack)
{
    mdPlvGraphs charts;
    charts.MaxVal = 100;
    RecordingCanvas pic = barCanvas();
    charts.Display_HBarGraphMain(pic, QString(), 1, names(1), 5, {}, table({{10, 20, 30, 40, 50}}));
    const auto boxes = calls(pic, Kind::Box);
    ASSERT_EQ(boxes.size(), 5u);
    // With five series in one band, the fourth bar is filled white and the fifth black. White on a
    // white picture still shows through its outline.
    EXPECT_EQ(boxes[3]->fillColor, platform::RGB(255, 255, 255));
    EXPECT_EQ(boxes[4]->fillColor, black);
    // A number outside the palette gives black instead of failing, the same colour the fifth bar
    // has.
    EXPECT_EQ(mdPlvGraphs::ChartPalette(-1), black);
    EXPECT_EQ(mdPlvGraphs::ChartPalette(7), platform::RGB(192, 192, 192));
}

namespace {

// A library whose overall-efficiency chart draws its bars with the side-by-side routine.
class SideBySidePair : public mdPlvGraphs {
public:
    // The driver in the base class has to reach this through the virtual call. The override
    // keyword makes the compiler object if the parameters here and in mdPlvGraphs drift apart,
    // which would otherwise leave the base routine in use unnoticed.
    void Draw_HorizontalBarsA(platform::Canvas& Pic, common::Integer NumItems, const VariantArray& Data,
                              common::Integer NumSeries, const Variant& AxisMax) override
    {
        Draw_HorizontalBars(Pic, NumItems, Data, NumSeries, AxisMax);
    }
};

} // namespace

TEST(PlvBarCharts, ADerivedModuleDrawsThroughItsOverride)
{
    SideBySidePair derived;
    RecordingCanvas pic = barCanvas();
    derived.Display_HBarGraphAMain(pic, QString(), 1, names(1), 1, {}, table({{0.8}}));
    // The single value is also the largest one, so 0.8 fills the scale from 0 to 100.
    expectBoxes(pic, {{0, 12.5, 100, 87.5, lightRed}});
    EXPECT_EQ(calls(pic, Kind::Box).front()->color, black);

    mdPlvGraphs base;
    RecordingCanvas basePic = barCanvas();
    base.Display_HBarGraphAMain(basePic, QString(), 1, names(1), 2, {}, table({{0.8, 0.4}}));
    // The base class splits the 75 units of the bar area between its two series, 37.5 each, and
    // 0.4 of the largest value 0.8 reaches 50.
    expectBoxes(basePic, {{0, 12.5, 100, 50, lightRed}, {0, 50, 50, 87.5, lightBlue}});
}

TEST(PlvBarCharts, MaxValueIsTheLargestValueItself)
{
    mdPlvGraphs charts;
    VariantArray data(0, 2, 0, 2);
    // The cells hold different types on purpose: a 16-bit integer, a single, an Empty and a double
    // have to be compared by their numeric value.
    data(1, 1) = Variant(std::int16_t{3});
    data(1, 2) = Variant(2.5f);
    data(2, 1) = Variant(); // Empty counts as 0
    data(2, 2) = Variant(7.25);
    data(0, 0) = Variant(99.0); // row and column 0 are not data
    EXPECT_EQ(charts.MaxValue(2, 2, data), Variant(7.25));
    // The first two arguments limit the search. With 1 and 1 just the cell (1, 1) is looked at, so
    // 7.25 in (2, 2) must not be found, and the expected result keeps the integer type of that
    // cell.
    EXPECT_EQ(charts.MaxValue(1, 1, data), Variant(std::int16_t{3}));
    VariantArray negative(0, 1, 0, 1);
    negative(1, 1) = Variant(-4.0);
    // If all values are negative the result is 0 and not the largest of them, so callers can take
    // a result of 0 as a chart without a scale.
    EXPECT_EQ(charts.MaxValue(1, 1, negative), Variant(std::int16_t{0}));
}

// ---- markers, regions and lines ----

TEST(PlvMarkers, CornersOfTheShapes)
{
    struct Case {
        const char* shape;
        // The routines share one signature, so a pointer to the member lets a single loop run
        // them. They get the size and return the number of corners through the reference, while
        // the corners themselves go to PolyPoints.
        void (mdPlvGraphs::*make)(common::Integer, common::Integer&);
        common::Integer S;
        std::vector<QPoint> corners;
    };
    // Corners lie in a square from 0 to S with y growing downward. Half of an odd size is rounded
    // to the even number: size 5 has its tip at 2, size 7 at 4. The star's corners are listed in
    // drawing order, from the tip to the lower right and then across, so its edges cross.
    const Case cases[] = {
        {"triangle 8", &mdPlvGraphs::DrawTriangle, 8, {{4, 0}, {8, 8}, {0, 8}}},
        {"triangle 5", &mdPlvGraphs::DrawTriangle, 5, {{2, 0}, {5, 5}, {0, 5}}},
        {"triangle 7", &mdPlvGraphs::DrawTriangle, 7, {{4, 0}, {7, 7}, {0, 7}}},
        {"inverted triangle 7", &mdPlvGraphs::DrawInvertTriangle, 7, {{0, 0}, {7, 0}, {4, 7}}},
        {"star 10", &mdPlvGraphs::DrawStar, 10, {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}}},
        {"star 16", &mdPlvGraphs::DrawStar, 16, {{8, 0}, {13, 16}, {0, 5}, {16, 5}, {3, 16}}},
        {"diamond 16", &mdPlvGraphs::DrawDiamond, 16, {{8, 0}, {16, 8}, {8, 16}, {0, 8}}},
        {"square 5", &mdPlvGraphs::DrawSquare, 5, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        mdPlvGraphs charts;
        // The buffer starts longer than needed and full of a value that fits no corner. A routine
        // that kept old entries or failed to shorten it would then be caught.
        charts.PolyPoints.assign(12, QPoint(99, 99));
        common::Integer n = 0;
        (charts.*c.make)(c.S, n);
        EXPECT_EQ(n, static_cast<common::Integer>(c.corners.size())) << c.shape;
        // Slot 0 is unused, so four corners need five elements. The comparison after it starts at
        // begin() + 1 and relies on this size.
        ASSERT_EQ(charts.PolyPoints.size(), c.corners.size() + 1) << c.shape;
        EXPECT_EQ(std::vector<QPoint>(charts.PolyPoints.begin() + 1, charts.PolyPoints.end()), c.corners) << c.shape;
    }
}

TEST(PlvMarkers, AMarkerIsCentredOnThePositionInPixels)
{
    struct Case {
        const char* what;
        common::Integer shape, S;
        std::vector<QPoint> corners;
    };
    // The size is spread evenly round the position (50, 40): size 10 gives 45 to 55. For size 5
    // the edges would be 47.5 and 52.5, and halves go to the even number, so the square runs from
    // 48 to 52. Number 6 lies beyond the five shapes and draws nothing.
    const Case cases[] = {
        {"square 10", common::Square, 10, {{45, 35}, {55, 35}, {55, 45}, {45, 45}}},
        {"square 5", common::Square, 5, {{48, 38}, {52, 38}, {52, 42}, {48, 42}}},
        {"diamond 16", common::Diamond, 16, {{50, 32}, {58, 40}, {50, 48}, {42, 40}}},
        {"shape 6", 6, 10, {}},
    };
    for (const Case& c : cases) {
        mdPlvGraphs charts;
        RecordingCanvas pic = barCanvas();
        // The position is set while the scale is in pixels, and the chart frame is put in force
        // afterwards. It stays at pixel (50, 40), which is the chart point (20, 70), and the
        // marker has to be centred there.
        pic.setScaleMode(platform::ScaleMode::Pixels);
        pic.setCurrentX(50);
        pic.setCurrentY(40);
        pic.scale(-30, 110, 110, -10);
        pic.setForeColor(platform::RGB(0, 128, 0));
        charts.Draw_Polygon(pic, c.shape, c.S, lightRed);
        const auto polygons = calls(pic, Kind::Polygon);
        if (c.corners.empty()) {
            EXPECT_TRUE(polygons.empty()) << c.what;
        } else {
            ASSERT_EQ(polygons.size(), 1u) << c.what;
            EXPECT_EQ(polygons[0]->pixels, c.corners) << c.what;
            // The fill mode matters for the star, whose edges cross: with winding its middle is
            // filled, while alternate filling would leave it open. The other shapes look the same
            // either way.
            EXPECT_EQ(polygons[0]->polyFillMode, platform::PolyFillMode::Winding) << c.what;
            EXPECT_EQ(polygons[0]->fillColor, lightRed) << c.what;
            EXPECT_EQ(polygons[0]->fillStyle, FillStyle::Solid) << c.what;
            EXPECT_EQ(polygons[0]->color, platform::RGB(0, 128, 0)) << c.what;
        }
        // The chart frame is in force again, to the last digit.
        EXPECT_EQ(pic.scaleMode(), platform::ScaleMode::User);
        EXPECT_EQ(QRectF(pic.scaleLeft(), pic.scaleTop(), pic.scaleWidth(), pic.scaleHeight()),
                  QRectF(-30, 110, 140, -120))
            << c.what;
    }
}

TEST(PlvMarkers, AStarIsFilledWithItsInnerPentagon)
{
    // A real picture is needed here, as the recording canvas keeps the corners and the mode of a
    // polygon but says nothing about which pixels end up filled.
    platform::PictureBox box;
    box.resize(140, 120);
    box.setAutoRedraw(true);
    box.scale(-30, 110, 110, -10);
    mdPlvGraphs charts;
    box.setCurrentX(40);
    box.setCurrentY(50);
    charts.Draw_Polygon(box, common::Star, 40, lightRed);
    EXPECT_EQ(box.scaleLeft(), -30);
    EXPECT_EQ(box.scaleTop(), 110);
    // The centre of the star lies in the pentagon that the crossing edges enclose.
    EXPECT_EQ(box.point(40, 50), qint64(lightRed));
}

TEST(PlvRegions, SetPolyPointKeepsTheChartPointInPixels)
{
    mdPlvGraphs charts;
    RecordingCanvas pic = barCanvas();
    pic.scale(-30, 110, 110, -10);
    // The point is turned into pixels through the scale in force: x = 50 is 50 + 30 = 80 pixels
    // from the left and y = 40 is 110 - 40 = 70 from the top. The picture must therefore have its
    // final scale before points are collected.
    charts.SetPolyPoint(pic, 1, Variant(50.0), Variant(std::int16_t{40}));
    charts.SetPolyPoint(pic, 2, Variant(12.5), Variant(0.5));
    EXPECT_EQ(charts.PolyPoints.at(1), QPoint(80, 70));
    // Here both coordinates fall on a half, 42.5 and 109.5, and go to the even numbers 42 and 110.
    EXPECT_EQ(charts.PolyPoints.at(2), QPoint(42, 110));
    // The stored corner is rounded, but the current position keeps the exact chart point.
    EXPECT_NEAR(pic.currentX(), 12.5, eps);
    EXPECT_NEAR(pic.currentY(), 0.5, eps);
    EXPECT_TRUE(pic.calls().empty());

    for (int i = 3; i <= 10; ++i)
        charts.SetPolyPoint(pic, static_cast<common::Integer>(i), Variant(10.0 * i), Variant(0.0));
    // Writing slot 3 again cuts off slots 4 to 10 and keeps 1 and 2. The buffer always ends at the
    // slot last written, so the corners of a region have to be set in ascending order or the later
    // ones are lost.
    charts.SetPolyPoint(pic, 3, Variant(0.0), Variant(0.0));
    ASSERT_EQ(charts.PolyPoints.size(), 4u);
    EXPECT_EQ(charts.PolyPoints[1], QPoint(80, 70));
    EXPECT_EQ(charts.PolyPoints[2], QPoint(42, 110));
    EXPECT_EQ(charts.PolyPoints[3], QPoint(30, 110));
}

TEST(PlvRegions, AFilledRegionLeavesTheAxesAndTheForegroundBlack)
{
    platform::PictureBox box;
    box.resize(140, 120);
    box.setAutoRedraw(true);
    box.scale(-30, 110, 110, -10);
    // A foreground other than black is set beforehand; without it the check at the end that the
    // region leaves black behind would prove nothing.
    box.setForeColor(lightRed);
    // Read before anything is drawn, so that the comparison does not depend on which background
    // colour the picture has.
    const qint64 background = box.point(10, 40);
    mdPlvGraphs charts;
    const double corners[][2] = {{100, 90}, {100, 0}, {20, 0}, {20, 30}, {40, 70}, {80, 90}};
    // The array counts from 0 and the corners from 1. Ascending order is needed because
    // SetPolyPoint shortens the buffer to the slot it writes.
    for (int i = 0; i < 6; ++i)
        charts.SetPolyPoint(box, static_cast<common::Integer>(i + 1), Variant(corners[i][0]), Variant(corners[i][1]));
    const platform::OleColor grey = platform::RGB(224, 224, 224);
    charts.Draw_FilledRegion(box, 6, charts.PolyPoints, grey);
    EXPECT_EQ(box.point(60, 40), qint64(grey));
    EXPECT_EQ(box.point(10, 40), background); // left of the region
    // The region's lower edge runs along y = 0 from 20 to 100, so this pixel would be grey if the
    // axis were not drawn after the fill.
    EXPECT_EQ(box.point(50, 0), qint64(black)); // the x axis, over the region's lower edge
    EXPECT_EQ(box.point(0, 50), qint64(black));
    EXPECT_EQ(box.foreColor(), black);
    EXPECT_EQ(box.scaleLeft(), -30);

    // More vertices than the buffer holds: only those there are.
    charts.Draw_FilledRegion(box, 40, charts.PolyPoints, grey);
    EXPECT_EQ(box.point(60, 40), qint64(grey));
}

// ---- scatter and envelopment charts: a canvas of the scatter frame, x -10..112 and y -12..110, one
// unit per pixel, so chart point (X, Y) is pixel (X + 10, 110 - Y) ----

namespace {

using orvex::test::diamonds;
using orvex::test::magenta;
using orvex::test::pixelOf;
using orvex::test::regionGrey;
using orvex::test::scatterPoints;

} // namespace

TEST(PlvScatterCharts, EnvelopmentByReturnsToScale)
{
    using Points = std::vector<QPointF>;
    // Benefit over cost is 1.5, 1.75, 1.2, 1.125 and 0.67 for these points. The second is the best
    // under constant returns; under variable returns the first, second and fourth form the upper
    // chain, and the third and fifth lie beneath it or to its right.
    const Points five{{0.2, 0.3}, {0.4, 0.7}, {0.5, 0.6}, {0.8, 0.9}, {0.3, 0.2}};
    struct Case {
        const char* name;
        bool variable;
        int MaxVal;
        Points points; // values
        int target;    // 0-based
        Points region; // chart units; empty: none
        std::optional<QPointF> rayEnd;
        Points chainLine; // chart units
        // Point numbers counted from 1, as printed in the chart, whereas target counts from 0. A
        // point may be both, and is then drawn in either role.
        std::vector<int> frontier;
    };
    // With constant returns the ray runs from the origin through the best ratio to the edge of the
    // chart. Ratio 1.75 leaves at the top, at x = 100 / 1.75 = 57.142857; ratio 0.5 leaves at the
    // right, at y = 50; ratio 1 hits the corner, so its region has one vertex less. With variable
    // returns the region starts at the highest chain point's level on the right edge, goes round
    // the bottom and then follows the chain.
    const Case cases[] = {
        {"variable returns", true, 1, five, 2,
         {{100, 90}, {100, 0}, {20, 0}, {20, 30}, {40, 70}, {80, 90}}, {}, {{20, 30}, {40, 70}, {80, 90}}, {1, 2, 4}},
        {"constant returns", false, 1, five, 2,
         {{57.142857, 100}, {100, 100}, {100, 0}, {0, 0}}, QPointF(57.142857, 100), {}, {2}},
        {"best ratio 1", false, 1, {{0.5, 0.5}, {0.8, 0.4}}, 1, {{100, 100}, {100, 0}, {0, 0}}, QPointF(100, 100), {}, {1}},
        {"best ratio 2", false, 1, {{0.25, 0.5}, {0.5, 0.5}}, 1,
         {{50, 100}, {100, 100}, {100, 0}, {0, 0}}, QPointF(50, 100), {}, {1}},
        {"best ratio below 1", false, 100, {{80, 40}, {50, 20}}, 0, {{100, 50}, {100, 0}, {0, 0}}, QPointF(100, 50), {}, {1}},
        {"one alternative", true, 1, {{0.3, 0.6}}, 0, {{100, 60}, {100, 0}, {30, 0}, {30, 60}}, {}, {}, {1}},
        {"two leftmost: the chain starts at the higher", true, 1, {{0.2, 0.3}, {0.2, 0.5}, {0.6, 0.8}}, 0,
         {{100, 80}, {100, 0}, {20, 0}, {20, 50}, {60, 80}}, {}, {{20, 50}, {60, 80}}, {2, 3}},
        {"two highest: the chain ends at the left one", true, 1, {{0.2, 0.3}, {0.5, 0.9}, {0.7, 0.9}}, 0,
         {{100, 90}, {100, 0}, {20, 0}, {20, 30}, {50, 90}}, {}, {{20, 30}, {50, 90}}, {1, 2}},
        {"no cost: the ray is the y axis", false, 1, {{0, 0.5}, {0.4, 0.7}}, 1,
         {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, QPointF(0, 100), {}, {1}},
        {"a value scale of 10", true, 10, {{5, 2.5}}, 0, {{100, 25}, {100, 0}, {50, 0}, {50, 25}}, {}, {}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdPlvGraphs charts;
        charts.MaxVal = static_cast<common::Integer>(c.MaxVal);
        RecordingCanvas pic(QSize(122, 122));
        const QStringList axisLabels{QString(), QStringLiteral("Agg.C."), QStringLiteral("Agg.B.")};
        const auto n = static_cast<common::Integer>(c.points.size());
        const VariantArray xy = scatterPoints(c.points);
        // The same points serve both charts: the first driver draws the chain of variable returns,
        // the second the ray of constant returns.
        if (c.variable)
            charts.Display_EnvelopGraphAMain(static_cast<common::Integer>(c.target), pic, QString(), 2, axisLabels, n, xy);
        else
            charts.Display_EnvelopGraphBMain(static_cast<common::Integer>(c.target), pic, QString(), 2, axisLabels, n, xy);

        std::vector<QPoint> region;
        for (QPointF p : c.region)
            region.push_back(pixelOf(p));
        // The markers are polygons too, so the region is picked out by its grey fill. There has to
        // be exactly one, with its vertices in the listed order.
        std::vector<std::vector<QPoint>> regions;
        for (const CanvasCall* call : calls(pic, Kind::Polygon))
            if (call->fillColor == regionGrey)
                regions.push_back(call->pixels);
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_EQ(regions[0], region);

        std::vector<const CanvasCall*> rays;
        std::vector<const CanvasCall*> chain;
        for (const CanvasCall* call : calls(pic, Kind::Line)) {
            // A best alternative without cost would mean dividing by 0, and an infinite or
            // undefined coordinate could slip past the comparisons by colour. So the ends of all
            // lines are checked, whatever they belong to.
            EXPECT_TRUE(std::isfinite(call->from.x()) && std::isfinite(call->from.y()) && std::isfinite(call->to.x())
                        && std::isfinite(call->to.y()));
            // Ray and chain are told apart by colour alone; the grid lines have other colours and
            // fall through both conditions.
            if (call->color == platform::vbApplicationWorkspace)
                rays.push_back(call);
            if (call->color == mdPlvGraphs::ChartPalette(8))
                chain.push_back(call);
        }
        if (c.rayEnd) {
            ASSERT_EQ(rays.size(), 1u);
            EXPECT_EQ(rays[0]->drawWidth, 2);
            EXPECT_NEAR(rays[0]->from.x(), 0, 1e-4);
            EXPECT_NEAR(rays[0]->from.y(), 0, 1e-4);
            EXPECT_NEAR(rays[0]->to.x(), c.rayEnd->x(), 1e-4);
            EXPECT_NEAR(rays[0]->to.y(), c.rayEnd->y(), 1e-4);
        } else {
            EXPECT_TRUE(rays.empty());
        }
        // A chain of n points is drawn as n - 1 lines. An empty list is handled apart, since its
        // size less one would wrap round to a huge unsigned number.
        ASSERT_EQ(chain.size(), c.chainLine.empty() ? 0u : c.chainLine.size() - 1);
        for (std::size_t k = 0; k < chain.size(); ++k) {
            EXPECT_EQ(chain[k]->drawWidth, 2);
            EXPECT_NEAR(chain[k]->from.x(), c.chainLine[k].x(), 1e-4);
            EXPECT_NEAR(chain[k]->from.y(), c.chainLine[k].y(), 1e-4);
            EXPECT_NEAR(chain[k]->to.x(), c.chainLine[k + 1].x(), 1e-4);
            EXPECT_NEAR(chain[k]->to.y(), c.chainLine[k + 1].y(), 1e-4);
        }

        // Blue at every point, magenta on the frontier, red on the target, each numbered on its centre.
        Points chart;
        // Values are brought to chart units, as the marks are searched for there: on a scale of 10
        // the point (5, 2.5) lies at (50, 25).
        for (QPointF p : c.points)
            chart.push_back(p * (100.0 / c.MaxVal));
        std::vector<std::pair<platform::OleColor, int>> expected;
        for (int i = 1; i <= n; ++i)
            expected.emplace_back(lightBlue, i);
        for (int i : c.frontier)
            expected.emplace_back(magenta, i);
        // The order of this list is the drawing order: all points in blue, then the frontier, then
        // the target. Since they share a centre, the later diamond covers the earlier one, and a
        // target on the frontier ends up red.
        expected.emplace_back(lightRed, c.target + 1);
        EXPECT_EQ(diamonds(pic, chart), expected);
        // Text alone does not identify a number, because on a scale of 1 the axes print a 1 as
        // well. The position is therefore compared too, half a width left of the point and half a
        // line above it.
        for (int i = 1; i <= n; ++i) {
            const QString number = QString::number(i);
            std::vector<const CanvasCall*> prints;
            for (const CanvasCall* call : calls(pic, Kind::Print))
                if (call->text == number && std::abs(call->from.x() - (chart[i - 1].x() - textWidth(number) / 2)) < eps
                    && std::abs(call->from.y() - (chart[i - 1].y() + textHeight() / 2)) < eps)
                    prints.push_back(call);
            // Once on each of its diamonds.
            const auto marks = 1 + std::count(c.frontier.begin(), c.frontier.end(), i) + (i == c.target + 1 ? 1 : 0);
            // A point that is on the frontier and is also the target carries its number three
            // times, as the lone alternative does; a point that is neither has it once.
            EXPECT_EQ(prints.size(), static_cast<std::size_t>(marks)) << "number " << i;
            for (const CanvasCall* p : prints)
                EXPECT_EQ(p->color, black);
        }
    }
}

TEST(PlvScatterCharts, GridLabelsOnTheValueScaleAndNothingWithoutBenefit)
{
    struct Case {
        int MaxVal;
        QStringList labels;
    };
    const Case cases[] = {{1, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
                          {100, {"0", "20", "40", "60", "80", "100"}},
                          {10, {"0", "2", "4", "6", "8", "10"}}};
    for (const Case& c : cases) {
        mdPlvGraphs charts;
        charts.MaxVal = static_cast<common::Integer>(c.MaxVal);
        RecordingCanvas pic(QSize(122, 122));
        // No alternative has a benefit: the constant-returns chart is its grid alone.
        const VariantArray xy = scatterPoints({{0.2 * c.MaxVal, 0}, {0.5 * c.MaxVal, 0}});
        // With no benefit anywhere no ratio is above 0, so there is neither ray nor region, and
        // the markers are left out as well.
        charts.Display_EnvelopGraphBMain(0, pic, QString(), 2, {QString(), "Agg.C.", "Agg.B."}, 2, xy);
        EXPECT_TRUE(calls(pic, Kind::Polygon).empty()) << c.MaxVal;
        for (int k = 0; k <= 5; ++k) {
            const QString& label = c.labels[k];
            int below = 0, left = 0;
            // Both axes carry the same labels, so printed() would find one of the two and miss the
            // other. The loop sorts each match by its place and counts, which also catches a label
            // printed twice.
            for (const CanvasCall* call : calls(pic, Kind::Print)) {
                if (call->text != label)
                    continue;
                // Centred under grid line k at y -7, and right of -1 beside grid line k.
                if (std::abs(call->from.x() - (20 * k - textWidth(label) / 2)) < eps
                    && std::abs(call->from.y() - (-7 + textHeight())) < eps)
                    ++below;
                if (std::abs(call->from.x() - (-1 - textWidth(label))) < eps
                    && std::abs(call->from.y() - (20 * k + textHeight() / 2)) < eps)
                    ++left;
            }
            EXPECT_EQ(below, 1) << label.toStdString();
            EXPECT_EQ(left, 1) << label.toStdString();
            // Unlike in the bar charts, the grid here includes dotted lines at 0, so k starts at 0
            // in both directions.
            EXPECT_TRUE(hasLine(pic, {20.0 * k, 0}, {20.0 * k, 100}, regionGrey, platform::DrawStyle::Dot)) << k;
            EXPECT_TRUE(hasLine(pic, {0, 20.0 * k}, {100, 20.0 * k}, regionGrey, platform::DrawStyle::Dot)) << k;
        }
        const CanvasCall* x = printed(pic, "Agg.C.");
        const CanvasCall* y = printed(pic, "Agg.B.");
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->color, platform::RGB(0, 255, 0));
        // The cost label starts to the right of the plot area, which ends at 100; the benefit
        // label ends at x = 9 near the top of the vertical axis.
        EXPECT_NEAR(x->from.x(), 102, eps);
        EXPECT_EQ(y->color, magenta);
        EXPECT_NEAR(y->from.x() + textWidth("Agg.B."), 9, eps);
        EXPECT_NEAR(y->from.y(), 108, eps);
    }
}

TEST(PlvScatterCharts, TheAlternativesChartTakesValuesOnTheHundredScale)
{
    mdPlvGraphs charts;
    // Set to a value that would show if it were used: taken on a scale of 1, a cost of 20 would
    // land at 2000, far outside the frame.
    charts.MaxVal = 1; // not used by this chart
    RecordingCanvas pic(QSize(122, 122));
    const std::vector<QPointF> points{{20, 30}, {40, 70}, {80, 90}};
    charts.Display_AltScatterGraphMain(pic, QString(), 2, {QString(), "Agg.C.", "Agg.B."}, 3, scatterPoints(points));
    // The three points are marked twice, first all of them in colour 9 and then all again in
    // colour 10. Comparing the whole list fixes that order as well as the number of marks.
    std::vector<std::pair<platform::OleColor, int>> expected;
    for (int i = 1; i <= 3; ++i)
        expected.emplace_back(mdPlvGraphs::ChartPalette(9), i);
    for (int i = 1; i <= 3; ++i)
        expected.emplace_back(mdPlvGraphs::ChartPalette(10), i);
    EXPECT_EQ(diamonds(pic, points), expected);
    EXPECT_TRUE(hasLine(pic, {20, 30}, {40, 70}, mdPlvGraphs::ChartPalette(8)));
}

TEST(PlvLines, EachSeriesIsAPolylineInItsColour)
{
    mdPlvGraphs charts;
    RecordingCanvas pic = barCanvas();
    pic.scale(-30, 110, 110, -10);
    // Row 1 holds the x values and row 2 the y values of the series, with one column for each
    // point.
    VariantArray data(0, 2, 0, 3);
    const double points[][3] = {{0.2, 0.5, 1.0}, {0.1, 0.4, 0.3}};
    for (int p = 1; p <= 3; ++p) {
        data(1, p) = Variant(points[0][p - 1]);
        data(2, p) = Variant(points[1][p - 1]);
    }
    // One point gives no line, since a line needs a point before it.
    charts.Draw_SeriesLines(pic, 1, data, 1, Variant(std::int16_t{1}), Variant(std::int16_t{1}), 2);
    EXPECT_TRUE(calls(pic, Kind::Line).empty());

    // Each axis has its own maximum. With 1 for x and 0.5 for y, the point (0.2, 0.1) lands at
    // (20, 20), (0.5, 0.4) at (50, 80) and (1, 0.3) at (100, 60).
    charts.Draw_SeriesLines(pic, 1, data, 3, Variant(std::int16_t{1}), Variant(0.5), 2);
    const auto lines = calls(pic, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(hasLine(pic, {20, 20}, {50, 80}, platform::RGB(128, 128, 128)));
    EXPECT_TRUE(hasLine(pic, {50, 80}, {100, 60}, platform::RGB(128, 128, 128)));
    for (const CanvasCall* line : lines) {
        EXPECT_EQ(line->drawWidth, 2);
        EXPECT_EQ(line->drawStyle, platform::DrawStyle::Solid);
    }
}

// ---- distribution charts ----

namespace {

// The overview chart's frame, x -8..103 and y -12..120; the frequency chart's, x -8..106.
RecordingCanvas overviewCanvas() { return RecordingCanvas(QSize(111, 132)); }
// The sizes follow from the frames: 106 + 8 = 114 across and 120 + 12 = 132 down. With other sizes
// a unit would no longer be a pixel, and textWidth and textHeight would not fit the positions.
RecordingCanvas frequencyCanvas() { return RecordingCanvas(QSize(114, 132)); }

QStringList fourNames() { return {QString(), "A", "B", "C", "D"}; }

} // namespace

TEST(PlvDistributionCharts, OverviewOnTheValueScale)
{
    mdPlvGraphs charts;
    charts.MaxVal = 1;
    RecordingCanvas pic = overviewCanvas();
    const QString caption = QStringLiteral("Distribution of Value-Efficiency");
    charts.Display_VBarGraphCMain(pic, caption, 4, fourNames(), 1, {}, table({{0.25}, {0.5}, {0.75}, {1}}));
    EXPECT_EQ(calls(pic, Kind::Box).front()->scale, QRectF(-8, 120, 111, -132));

    const CanvasCall* title = printed(pic, caption);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, 12);
    EXPECT_EQ(title->color, platform::RGB(192, 0, 0));
    // The caption is set in size 12, so its width and height must be computed with 12; its lower
    // edge is expected at 105, above the highest grid line.
    EXPECT_NEAR(title->from.x() + textWidth(caption, 12) / 2, 50, eps);
    EXPECT_NEAR(title->from.y() - textHeight(12), 105, eps);

    const char* labels[] = {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"};
    for (int k = 0; k <= 5; ++k) {
        const CanvasCall* label = printed(pic, QString::fromLatin1(labels[k]));
        ASSERT_NE(label, nullptr) << labels[k];
        // The caption's large bold font must not carry over to the labels that belong to the axes.
        EXPECT_EQ(label->font.size, 8);
        EXPECT_FALSE(label->font.bold);
        EXPECT_NEAR(label->from.x() + textWidth(label->text, 8), -1, eps) << labels[k];
        EXPECT_NEAR(label->from.y() - textHeight(8) / 2, 20 * k, eps) << labels[k];
        EXPECT_TRUE(hasLine(pic, {0, 20.0 * k}, {100, 20.0 * k}, black, platform::DrawStyle::Dot)) << k;
    }
    const double middles[] = {12.5, 37.5, 62.5, 87.5};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_TRUE(hasLine(pic, {25.0 * j, -1}, {25.0 * j, 2}, black, platform::DrawStyle::Solid)) << j;
        const CanvasCall* name = printed(pic, fourNames()[j]);
        ASSERT_NE(name, nullptr);
        EXPECT_NEAR(name->from.x() + textWidth(name->text, 8) / 2, middles[j - 1], eps);
        EXPECT_NEAR(name->from.y(), -2, eps);
    }
    // Four slots of 25 are filled to three quarters: the bar is 18.75 wide with 3.125 free on
    // either side, so the first runs from 3.125 to 21.875. The height is the value's share of
    // MaxVal.
    expectBoxes(pic, {{3.125, 0, 21.875, 25, lightBlue},
                      {28.125, 0, 46.875, 50, lightBlue},
                      {53.125, 0, 71.875, 75, lightBlue},
                      {78.125, 0, 96.875, 100, lightBlue}});

    charts.MaxVal = 100;
    pic.clearCalls();
    charts.Display_VBarGraphCMain(pic, caption, 4, fourNames(), 1, {}, table({{25}, {50}, {75}, {100}}));
    for (const char* label : {"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"})
        EXPECT_NE(printed(pic, QString::fromLatin1(label)), nullptr) << label;

    // No value scale: the grid and its labels, no bar.
    charts.MaxVal = 0;
    // Without a scale this chart still draws its grid, in contrast to the horizontal bar charts,
    // where a MaxVal of 0 leaves the picture untouched or merely cleared.
    pic.clearCalls();
    charts.Display_VBarGraphCMain(pic, caption, 4, fourNames(), 1, {}, table({{25}, {50}, {75}, {100}}));
    EXPECT_TRUE(calls(pic, Kind::Box).empty());
    EXPECT_NE(printed(pic, QStringLiteral("0.00")), nullptr);
}

TEST(PlvDistributionCharts, FrequencyInPercent)
{
    mdPlvGraphs charts;
    charts.GridLineColor = 9;
    charts.GridFullFrame = true;
    RecordingCanvas pic = frequencyCanvas();
    QStringList itemNames = fourNames();
    itemNames[3] = QString();
    // MaxVal is not set here: the values are percentages already, and a frequency of 40 gives a
    // bar 40 high.
    charts.Display_VBarGraphDMain(pic, QStringLiteral("Distribution of Value-Efficiency"), 4, itemNames, 1, {},
                                  table({{10}, {40}, {30}, {20}}));
    EXPECT_EQ(calls(pic, Kind::Box).front()->scale, QRectF(-8, 120, 114, -132));
    for (int k = 0; k <= 5; ++k) {
        const QString text = QString::number(20 * k);
        const CanvasCall* label = printed(pic, text);
        ASSERT_NE(label, nullptr) << k;
        EXPECT_NEAR(label->from.x() + textWidth(text, 8), -1, eps);
        EXPECT_TRUE(hasLine(pic, {0, 20.0 * k}, {100, 20.0 * k}, lightBlue, platform::DrawStyle::Dot)) << k;
    }
    const CanvasCall* valueAxis = printed(pic, QStringLiteral("Frequency (%)"));
    ASSERT_NE(valueAxis, nullptr);
    EXPECT_NEAR(valueAxis->from.x(), -3, eps);
    EXPECT_NEAR(valueAxis->from.y(), 112, eps);
    const CanvasCall* itemAxis = printed(pic, QStringLiteral("VES"));
    ASSERT_NE(itemAxis, nullptr);
    EXPECT_NEAR(itemAxis->from.x(), 101, eps);
    EXPECT_NEAR(itemAxis->from.y(), 1, eps);
    // The unnamed slot keeps its tick.
    EXPECT_EQ(printed(pic, QStringLiteral("C")), nullptr);
    // The third slot ends at x = 75, so this is the tick of the item whose name was made empty
    // above.
    EXPECT_TRUE(hasLine(pic, {75, -1}, {75, 2}));
    EXPECT_TRUE(hasLine(pic, {0, 100}, {100, 100}, black));
    EXPECT_TRUE(hasLine(pic, {100, 100}, {100, 0}, black));
    expectBoxes(pic, {{3.125, 0, 21.875, 10, lightBlue},
                      {28.125, 0, 46.875, 40, lightBlue},
                      {53.125, 0, 71.875, 30, lightBlue},
                      {78.125, 0, 96.875, 20, lightBlue}});
}

TEST(PlvDistributionCharts, VerticalBarsOfSeveralSeriesFillThreeQuartersOfTheSlot)
{
    RecordingCanvas pic = overviewCanvas();
    // Draw_VerticalBars is called without a driver here, so the chart frame has to be set first;
    // the bars are placed in the scale that is in force.
    pic.scale(-8, 120, 103, -12);
    common::Draw_VerticalBars(pic, 1, table({{50, 100}}), 2, Variant(std::int16_t{100}));
    // One item has the whole width of 100. The bars share 75 of it, 37.5 for each series, and meet
    // at 50.
    expectBoxes(pic, {{12.5, 0, 50, 50, lightBlue}, {50, 0, 87.5, 100, platform::QBColor(10)}});
}

// A chart of far more bars than pixels, as the robustness overview's 16,384 in about 500: its bars drawn
// together, on a picture, are the pixels of each bar drawn alone by the Line verb with its own painter.
// The scores come in runs of efficient and of zero pairs and scattered between, as a test's do.
TEST(PlvDistributionCharts, ThousandsOfBarsInAFewHundredPixelsLookAsEachBarDrawnAlone)
{
    constexpr int n = 16384;
    // A fixed seed gives the same scores on each run, so a difference between the two pictures can
    // be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> between(0.0, 1.0);
    VariantArray data(0, n, 0, 1);
    // The first condition wins: items 700 to 789 get 1, while 900 to 939 fail it and get 0. The
    // plot is 455 pixels wide, which puts about 36 bars on one pixel column, so full, empty and
    // mixed columns all occur.
    for (int j = 1; j <= n; ++j)
        data(j, 1) = Variant(j % 700 < 90 ? 1.0 : j % 900 < 40 ? 0.0 : between(random));
    const Variant axisMax(std::int16_t{1});
    const auto frame = [](platform::Canvas& pic) { pic.scale(-8, 120, 103, -12); };

    RecordingCanvas recording(QSize(505, 280));
    frame(recording);
    common::Draw_VerticalBars(recording, n, data, 1, axisMax);
    // The recorded boxes are the reference: they give the exact corners and fill of the bars,
    // which are replayed one at a time on the second picture.
    const auto boxes = calls(recording, Kind::Box);
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(n));

    // Makes an empty picture of the same size, background and frame as the recording, so the
    // recorded coordinates mean the same pixels on it.
    const auto picture = [&] {
        auto pic = std::make_unique<platform::PictureBox>();
        pic->resize(505, 280);
        pic->setAutoRedraw(true);
        pic->setBackColor(platform::RGB(255, 255, 255));
        frame(*pic);
        return pic;
    };
    auto together = picture();
    {
        // The pass lives just for this block, so it has ended before the picture's image is read
        // for the comparison.
        const platform::PaintPass pass(*together);
        common::Draw_VerticalBars(*together, n, data, 1, axisMax);
    }
    auto alone = picture();
    alone->setFillStyle(FillStyle::Solid);
    for (const CanvasCall* b : boxes) {
        alone->setFillColor(b->fillColor);
        alone->line({b->from.x(), b->from.y()}, {b->to.x(), b->to.y()}, std::nullopt, platform::LineForm::Box);
    }
    EXPECT_EQ(together->image(), alone->image());
    // Guards the comparison above: two pictures on which nothing was drawn would be equal too, so
    // the reference must differ from an empty one.
    EXPECT_NE(alone->image(), picture()->image());
}

// ---- legend panel ----

TEST(PlvLegend, EntriesFollowTheFirstNamesHeight)
{
    mdPlvGraphs charts;
    RecordingCanvas pic(QSize(300, 400));
    const double h = 8.25 * 24; // twips
    charts.Display_AltLegend(pic, 1, {QString(), "Rent"});
    // The panel is measured in twips with y growing downward, unlike the charts. The box is as
    // high as the name, 198 twips, and spans 40 to 300.
    expectBoxes(pic, {{40, 60, 300, 60 + h, lightBlue}});
    const CanvasCall* name = printed(pic, QStringLiteral("Rent"));
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->from.x(), 380, eps);
    EXPECT_NEAR(name->from.y(), 59, eps);

    // The second name has two lines and is twice as high. The spacing must still come from the
    // first name, or the entries after it would move down.
    QStringList many{QString(), "Rent", "A second,\ntaller name"};
    for (int k = 3; k <= 31; ++k)
        many << QStringLiteral("Attribute %1").arg(k);
    pic.clearCalls();
    charts.Display_AltLegend(pic, 31, many);
    const auto boxes = calls(pic, Kind::Box);
    ASSERT_EQ(boxes.size(), 6u + 25u * 2);
    // Entry k's first box; entries 7 to 31 draw two.
    const auto firstBox = [&](int k) { return boxes[k <= 6 ? k - 1 : 6 + 2 * (k - 7)]; };
    // Entries are 1.5 x 198 = 297 twips apart, so the third starts at 60 + 594 = 654, whatever the
    // height of the names between.
    for (int k = 1; k <= 31; ++k)
        EXPECT_NEAR(firstBox(k)->from.y(), 60 + 1.5 * h * (k - 1), eps) << k;
    EXPECT_EQ(firstBox(7)->fillColor, lightBlue);
    EXPECT_EQ(boxes[7]->fillStyle, FillStyle::DiagonalCross);
    EXPECT_EQ(boxes[7]->fillColor, black);
    // Colours repeat after six entries, so 31 has the first colour again, as 1, 7, 13, 19 and 25
    // do. The hatching tells them apart: 31 opens the fifth hatched group, which has vertical
    // lines.
    EXPECT_EQ(firstBox(31)->fillColor, lightBlue);
    EXPECT_EQ(boxes.back()->fillStyle, FillStyle::VerticalLine);
    EXPECT_EQ(boxes.back()->fillColor, black);
    const CanvasCall* third = printed(pic, QStringLiteral("Attribute 3"));
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->from.y(), 60 + 3 * h - 1, eps);
}

TEST(PlvLegend, ThePanelIsMadeTallEnoughForItsEntries)
{
    platform::PictureBox panel;
    panel.resize(300, 50);
    const double h = panel.textHeight(QStringLiteral("Rent"));
    mdPlvGraphs charts;
    charts.Display_AltLegend(panel, 1, {QString(), "Rent"});
    // A widget's height is a whole number of pixels, 15 twips each, so the result may be off by
    // half a pixel, 7.5 twips.
    EXPECT_NEAR(panel.height() * 15.0, 1.5 * h + 1000, 7.5);
    // The first entry's box, light blue, between x 40 and 300 twips.
    EXPECT_EQ(panel.point(170, 60 + h / 2), qint64(lightBlue));

    QStringList many{QString()};
    for (int k = 1; k <= 31; ++k)
        many << QStringLiteral("Attribute %1").arg(k);
    charts.Display_AltLegend(panel, 31, many);
    // 31 entries of 1.5 lines make 46.5 lines. The panel grows from its earlier height here and
    // shrinks again in the next call.
    EXPECT_NEAR(panel.height() * 15.0, 46.5 * h + 1000, 7.5);

    // No entry leaves the fixed 1000 twips. The list has nothing beyond slot 0, so the first name
    // must not be looked up.
    charts.Display_AltLegend(panel, 0, {QString()});
    EXPECT_NEAR(panel.height() * 15.0, 1000, 7.5);
}

// ---- every driver on a picture box, saved as a picture ----

TEST(PlvCharts, EveryDriverDrawsOnAPictureBox)
{
    // The folder and the pictures in it are deleted when the test ends; what is checked is that
    // the drawing runs through and the image can be saved, not how it looks.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // One module serves all drawings, so settings made in one remain for those after it: the grid
    // colour and full frame set for VBarGraphCMain.png also apply to the later charts. Reordering
    // the list changes the pictures.
    mdPlvGraphs charts;
    charts.MaxVal = 1;
    const QStringList alternatives{QString(), "Flat A", "Flat B", "Flat C", "Flat D"};
    const QString caption = QStringLiteral("Alternatives' Overall Performances");
    struct Chart {
        const char* file;
        std::function<void(platform::PictureBox&)> draw;
    };
    const std::vector<Chart> drawings{
        {"HBarGraphMain.png",
         [&](auto& pic) {
             charts.Display_HBarGraphMain(pic, caption, 4, alternatives, 1, {}, table({{0.45}, {0.8}, {0.625}, {0.3}}));
         }},
        {"HBarGraphAMain.png",
         [&](auto& pic) {
             charts.Display_HBarGraphAMain(pic, QStringLiteral("Overall Efficiencies"), 4, alternatives, 2, {},
                                           table({{0.9, 1}, {0.7, 0.75}, {1, 1}, {0.4, 0.5}}));
         }},
        {"HBarGraphBMain.png",
         [&](auto& pic) {
             std::vector<std::vector<double>> rows(4, std::vector<double>(8, 0.05));
             // The last value of item 2 is raised, so its bar adds up to 7 x 0.05 + 0.2 = 0.55 of
             // the scale while the others reach 0.4. Eight series take the chart into the hatched
             // fills.
             rows[1][7] = 0.2;
             charts.Display_HBarGraphBMain(pic, caption, 4, alternatives, 8, {}, table(rows));
         }},
        {"VBarGraphCMain.png",
         [&](auto& pic) {
             charts.GridLineColor = 9;
             charts.GridFullFrame = true;
             charts.Display_VBarGraphCMain(pic, QStringLiteral("Distribution of Value-Efficiency"), 4, alternatives, 1,
                                           {}, table({{0.25}, {0.5}, {0.75}, {1}}));
         }},
        {"VBarGraphDMain.png",
         [&](auto& pic) {
             charts.Display_VBarGraphDMain(pic, QStringLiteral("Distribution of Value-Efficiency"), 4,
                                           {QString(), "0.70", "0.80", "0.90", "1.00"}, 1, {},
                                           table({{10}, {40}, {30}, {20}}));
         }},
        {"Markers.png",
         [&](auto& pic) {
             charts.Display_VBarGraphCMain(pic, QStringLiteral("Markers and a region"), 1, {QString(), ""}, 1, {},
                                           table({{0}}));
             // What follows is drawn by the single routines, which rely on the caller's scale, so
             // the frame of the overview chart is put in force explicitly.
             pic.scale(-8, 120, 103, -12);
             const double region[][2] = {{100, 90}, {100, 0}, {20, 0}, {20, 30}, {40, 70}, {80, 90}};
             for (int i = 0; i < 6; ++i)
                 charts.SetPolyPoint(pic, static_cast<common::Integer>(i + 1), Variant(region[i][0]),
                                     Variant(region[i][1]));
             charts.Draw_FilledRegion(pic, 6, charts.PolyPoints, platform::RGB(224, 224, 224));
             VariantArray line(0, 2, 0, 3);
             const double xs[] = {20, 40, 80}, ys[] = {30, 70, 90};
             for (int p = 1; p <= 3; ++p) {
                 line(1, p) = Variant(xs[p - 1]);
                 line(2, p) = Variant(ys[p - 1]);
             }
             charts.Draw_SeriesLines(pic, 1, line, 3, Variant(std::int16_t{100}), Variant(std::int16_t{100}), 2);
             // Draws the five shapes side by side at x = 15 to 75, above the plot area. The
             // position has to be set anew for each, as Draw_Polygon centres the marker on it.
             for (int shape = 1; shape <= 5; ++shape) {
                 pic.setCurrentX(15.0 * shape);
                 pic.setCurrentY(105);
                 charts.Draw_Polygon(pic, static_cast<common::Integer>(shape), 16, platform::RGB(255, 0, 255));
             }
         }},
    };
    for (const Chart& chart : drawings) {
        platform::PictureBox pic;
        pic.resize(420, 340);
        chart.draw(pic);
        const QImage image = pic.image();
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QString::fromLatin1(chart.file))) << chart.file;
    }

    platform::PictureBox panel;
    panel.resize(300, 50);
    QStringList attributes{QString()};
    for (int k = 1; k <= 14; ++k)
        attributes << QStringLiteral("Attribute %1").arg(k);
    // Fourteen entries include six solid ones, the first full hatched group and the start of the
    // second.
    charts.Display_AltLegend(panel, 14, attributes);
    EXPECT_TRUE(panel.image().save(folder + QStringLiteral("/AltLegend.png")));
}
