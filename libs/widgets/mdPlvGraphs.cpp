/*
 * Draws bar, legend and scatter charts on a Canvas. The Display_...Main methods choose an axis
 * maximum, clear the picture, let a grid method set a scale whose plot area is 0..100 on both axes
 * with y growing upward, and then draw the data against that maximum. Bars, regions and markers
 * are placed in that scale, so the grid has to come first. Several charts take their maximum from
 * MaxVal, which must be set before the call. PolyPoints is one scratch buffer for region corners
 * and marker shapes, so a region is filled before the markers are drawn.
 */
#include "mdPlvGraphs.h"

#include "ChartHelpers.h"
#include "PrintTextAt.h"
#include "SavedCanvas.h"
#include "VerticalBars.h"

#include <decision/StripTrailingPoint.h>

#include <platform/controls/ControlProperties.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/Canvas.h>
#include <platform/drawing/PictureBox.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <cmath>

namespace common {

using platform::Canvas;
using platform::CanvasPoint;
using platform::Variant;
using platform::VariantArray;

namespace {

constexpr platform::OleColor Black = platform::RGB(0, 0, 0);

using chart::heightOf;
using chart::nameAt;
using chart::number;
using chart::pixelOf;
using chart::printAt;
using chart::widthOf;

// The scale label of grid line k: the value k AxisMax / NumDiv in the pattern, without a final point.
QString scaleLabel(int k, const Variant& axisMax, int numDiv, const QString& pattern)
{
    return TrimDecimalPoint(platform::CStr(Variant(k * platform::CDbl(axisMax) / numDiv)), pattern);
}

// (k 100) / n with the product as a 16-bit integer and the quotient in double precision.
double gridStep(int k, int n) { return static_cast<std::int16_t>(k * 100) / static_cast<double>(n); }

// A box from the current position to the opposite corner (dx, dy) away; the position moves there. A
// size that is not finite (no axis maximum) draws nothing and leaves the position.
bool boxBy(Canvas& pic, double dx, double dy, std::optional<platform::OleColor> outline = std::nullopt)
{
    // Callers divide by the axis maximum, so a zero maximum arrives here as infinity or NaN. The
    // false result lets a caller that depends on the move make it itself.
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    pic.line(platform::Step(dx, dy), outline, platform::LineForm::Box);
    return true;
}

int half(int v) { return pixelOf(v / 2.0); }

// PolyPoints 1 .. n as the polygon's corners.
std::vector<QPoint> corners(const std::vector<QPoint>& points, int n)
{
    // Slot 0 of a point buffer is unused, so a buffer of 4 with n = 3 gives slots 1, 2 and 3. A
    // larger n is cut to what the buffer holds, and n below 1 or an empty buffer gives no corners.
    const int last = std::min<int>(n, static_cast<int>(points.size()) - 1);
    if (last < 1)
        return {};
    return std::vector<QPoint>(points.begin() + 1, points.begin() + last + 1);
}

} // namespace

// Series offsets can run past 15, for example s + 11 from series 5 on, and those series come out
// black.
platform::OleColor mdPlvGraphs::ChartPalette(int index)
{
    return index >= 0 && index <= 15 ? platform::QBColor(index) : Black;
}

// Draws one box from the current position and gives 54 series distinct looks from six colours.
// Group g = (series - 1) / 6 picks the pattern and series - 6 g + 8 the palette index, which stays
// in 9..14: series 1 is index 9 plain, series 7 is index 9 under a black hatch. On success the
// position ends at the far corner, which Draw_HorizontalBarsB uses for stacking; a false result
// means that nothing was drawn and the position is unchanged.
bool Draw_StackedBox(Canvas& Pic, int series, double width, double height)
{
    using platform::FillStyle;
    // Indexed by g. Entries 7 and 8 repeat the patterns of 1 and 2, but those groups are drawn in
    // the series' colour with no solid box below.
    static constexpr FillStyle hatch[] = {FillStyle::Solid,          FillStyle::DiagonalCross, FillStyle::Cross,
                                          FillStyle::DownwardDiagonal, FillStyle::UpwardDiagonal, FillStyle::VerticalLine,
                                          FillStyle::HorizontalLine, FillStyle::DiagonalCross, FillStyle::Cross};
    if (series < 1)
        return false;
    const int g = (series - 1) / 6;
    if (g > 8)
        return false;
    const platform::OleColor c = mdPlvGraphs::ChartPalette(series - 6 * g + 8);
    const double x = Pic.currentX();
    const double y = Pic.currentY();
    if (g >= 7) {
        // Hatching in the series' colour over what lies below.
        Pic.setFillStyle(hatch[g]);
        Pic.setFillColor(c);
        return boxBy(Pic, width, height);
    }
    Pic.setFillStyle(FillStyle::Solid);
    Pic.setFillColor(c);
    if (!boxBy(Pic, width, height))
        return false;
    if (g >= 1) {
        Pic.setFillStyle(hatch[g]);
        Pic.setFillColor(Black);
        // The solid box moved the position to its far corner, so the start is put back to lay the
        // hatch over the same area.
        Pic.setCurrentX(x);
        Pic.setCurrentY(y);
        boxBy(Pic, width, height);
    }
    return true;
}

// Leaves the canvas empty and in twips. The grid method that follows sets its own scale, so
// nothing can be placed in chart coordinates between the two calls.
void mdPlvGraphs::preparePicture(Canvas& Pic)
{
    // Persistent drawing first, so the cleared image is the one that is kept.
    if (auto* box = dynamic_cast<platform::PictureBox*>(&Pic))
        box->setAutoRedraw(true);
    Pic.cls();
    Pic.setScaleMode(platform::ScaleMode::Twips);
}

// ---- horizontal bar charts ----

void mdPlvGraphs::Display_HBarGraphMain(Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                        const VariantArray& Data)
{
    const Variant axisMax(MaxVal);
    // Tested before preparePicture, so a maximum of 0.0001 or less leaves the previous picture
    // standing.
    if (platform::CDbl(axisMax) <= 0.0001)
        return;
    preparePicture(Pic);
    Display_VerticalGrid(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    Draw_HorizontalBars(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdPlvGraphs::Display_HBarGraphAMain(Canvas& Pic, const QString& Caption, Integer NumItems,
                                         const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                         const VariantArray& Data)
{
    // The axis follows the data of this call, so MaxVal plays no part in this chart.
    const Variant axisMax = MaxValue(NumItems, NumSeries, Data);
    if (platform::CDbl(axisMax) <= 0.0001)
        return;
    preparePicture(Pic);
    Display_VerticalGrid(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    Draw_HorizontalBarsA(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdPlvGraphs::Display_HBarGraphBMain(Canvas& Pic, const QString& Caption, Integer NumItems,
                                         const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                         const VariantArray& Data)
{
    // Cleared before the maximum is checked, so here a missing maximum ends in a blank picture
    // rather than the old one.
    preparePicture(Pic);
    const Variant axisMax(MaxVal);
    if (platform::CDbl(axisMax) <= 0.0001)
        return;
    Display_VerticalGrid(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    Draw_HorizontalBarsB(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdPlvGraphs::Display_VerticalGrid(Canvas& Pic, const QString& Caption, Integer NumItems,
                                       const QStringList& ItemNames, Integer NumDiv, const Variant& AxisMax)
{
    Pic.setDrawWidth(1);
    // The top edge 110 is larger than the bottom edge -10, which makes y grow upward and puts item
    // 1 in the lowest band. The 30 units left of the axis hold the item names.
    Pic.scale(-30, 110, 110, -10);

    printAt(Pic, (100 - widthOf(Pic, Caption)) / 2, 102 + heightOf(Pic, Caption), Caption);

    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100});
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0});

    // Starts at 1 because the solid axis already stands at 0; the label for 0 is printed after the
    // loop.
    for (int k = 1; k <= NumDiv; ++k) {
        const float x = static_cast<float>(gridStep(k, NumDiv));
        Pic.setDrawStyle(platform::DrawStyle::Dot);
        Pic.line(CanvasPoint{x, 0}, CanvasPoint{x, 100}, ChartPalette(GridLineColor));
        const QString label = scaleLabel(k, AxisMax, NumDiv, QStringLiteral("#,##0.##"));
        printAt(Pic, x - widthOf(Pic, label) / 2, -8 + heightOf(Pic, label), label);
    }
    const QString zero = QStringLiteral("0");
    printAt(Pic, -widthOf(Pic, zero) / 2, -8 + heightOf(Pic, zero), zero);

    // Each tick closes the band of item k and the name is centred half a band lower: with 4 items,
    // item 1 has its tick at 25 and its name around 12.5. With no items the loop is skipped, and
    // the divisions by NumItems with it.
    for (int k = 1; k <= NumItems; ++k) {
        const float y = static_cast<float>(gridStep(k, NumItems));
        Pic.setDrawStyle(platform::DrawStyle::Solid);
        Pic.line(CanvasPoint{-1, y}, CanvasPoint{2, y});
        const QString name = nameAt(ItemNames, k);
        printAt(Pic, -1 - widthOf(Pic, name), y - 50.0 / NumItems + heightOf(Pic, name) / 2, name);
    }

    if (GridFullFrame) {
        Pic.setDrawStyle(platform::DrawStyle::Solid);
        Pic.line(CanvasPoint{0, 100}, CanvasPoint{100, 100});
        Pic.line(CanvasPoint{100, 100}, CanvasPoint{100, 0});
    }
}

namespace {

// The side-by-side bars of the first `drawn` series of every item, from x = 0, each BarH high where the
// bars of NumSeries series fill 75 % of the band; series s filled with fill(s) and outlined in `outline`
// (the foreground colour when empty). Each bar starts where the previous one ended in y.
template <class Fill>
void drawBarGroups(Canvas& pic, Integer NumItems, const VariantArray& Data, Integer NumSeries, const Variant& AxisMax,
                   int drawn, Fill fill, std::optional<platform::OleColor> outline)
{
    // Keeps the divisions below away from zero.
    if (NumItems < 1 || NumSeries < 1)
        return;
    const float band = 100.0f / NumItems;
    // With 4 items and 3 series, band is 25 and bar is 25 * 75 / 300 = 6.25, so the three bars
    // fill 18.75 of the band.
    const float bar = band * 75 / static_cast<Integer>(NumSeries * 100);
    const double top = platform::CDbl(AxisMax);
    pic.setFillStyle(platform::FillStyle::Solid);
    for (int k = 1; k <= NumItems; ++k) {
        // Centres the group in its band: in the same example item 1 starts at 25 - 12.5 - 9.375 =
        // 3.125 and ends at 21.875, level with the name beside the axis.
        pic.setCurrentY(k * band - band / 2 - NumSeries * bar / 2);
        for (int s = 1; s <= drawn; ++s) {
            // A drawn box leaves the position at its far corner, so x goes back to the axis while
            // y already stands where the next bar begins.
            pic.setCurrentX(0);
            pic.setFillColor(fill(s));
            // A value without a finite length does not move the position, so the bar's height is
            // added by hand to keep the later series in their own places.
            if (!boxBy(pic, static_cast<float>(number(Data, k, s) * 100 / top), bar, outline))
                pic.setCurrentY(pic.currentY() + bar);
        }
    }
}

} // namespace

// Series 1 to 4 take palette entries 12 to 15, and ChartPalette turns later ones black. With no
// outline given, the borders follow the foreground colour.
void mdPlvGraphs::Draw_HorizontalBars(Canvas& Pic, Integer NumItems, const VariantArray& Data, Integer NumSeries,
                                      const Variant& AxisMax)
{
    drawBarGroups(Pic, NumItems, Data, NumSeries, AxisMax, NumSeries, [](int s) { return ChartPalette(s + 11); },
                  std::nullopt);
}

// Two bars are drawn for each item, while NumSeries still sets their thickness and where the group
// starts; the pair is centred in its band when NumSeries is 2.
void mdPlvGraphs::Draw_HorizontalBarsA(Canvas& Pic, Integer NumItems, const VariantArray& Data, Integer NumSeries,
                                       const Variant& AxisMax)
{
    // Exactly the pair: series 1 pure red, series 2 pure blue.
    drawBarGroups(
        Pic, NumItems, Data, NumSeries, AxisMax, 2,
        [](int s) { return s == 1 ? platform::RGB(255, 0, 0) : platform::RGB(0, 0, 255); }, Black);
}

// Lays the series of an item end to end in one bar. Since x is not reset between boxes, each
// starts where the last one ended: values of 30 and 20 on a maximum of 100 cover 0..30 and 30..50.
// The axis maximum therefore has to cover an item's total, not just its largest value. A series
// that Draw_StackedBox refuses adds no length.
void mdPlvGraphs::Draw_HorizontalBarsB(Canvas& Pic, Integer NumItems, const VariantArray& Data, Integer NumSeries,
                                       const Variant& AxisMax)
{
    if (NumItems < 1)
        return;
    const float band = 100.0f / NumItems;
    const float bar = band * 75 / 100;
    const double top = platform::CDbl(AxisMax);
    for (int k = 1; k <= NumItems; ++k) {
        const float y0 = k * band - band / 2 - bar / 2;
        Pic.setCurrentX(0);
        Pic.setCurrentY(y0);
        for (int s = 1; s <= NumSeries; ++s) {
            Draw_StackedBox(Pic, s, static_cast<float>(number(Data, k, s) * 100 / top), bar);
            // The box moved the position by the bar's height as well as its length; only the
            // height is undone.
            Pic.setCurrentY(y0);
        }
    }
}

Variant mdPlvGraphs::MaxValue(Integer NumRows, Integer NumCols, const VariantArray& Data)
{
    return chart::MaxValue(NumRows, NumCols, Data, chart::Headroom::None);
}

// ---- markers, regions and lines ----

void mdPlvGraphs::DrawTriangle(Integer S, Integer& NPoints)
{
    // The marker builders fill slots 1 to NPoints with corners inside a box from (0, 0) to (S, S),
    // with y growing downward as in pixels. The assign call drops whatever the buffer held before,
    // region corners included.
    NPoints = 3;
    PolyPoints.assign(4, QPoint());
    PolyPoints[1] = QPoint(half(S), 0);
    PolyPoints[2] = QPoint(S, S);
    PolyPoints[3] = QPoint(0, S);
}

void mdPlvGraphs::DrawInvertTriangle(Integer S, Integer& NPoints)
{
    NPoints = 3;
    PolyPoints.assign(4, QPoint());
    PolyPoints[1] = QPoint(0, 0);
    PolyPoints[2] = QPoint(S, 0);
    PolyPoints[3] = QPoint(half(S), S);
}

void mdPlvGraphs::DrawDiamond(Integer S, Integer& NPoints)
{
    // The corners are the midpoints of the box's sides, clockwise from the top. For S = 16 they
    // are (8, 0), (16, 8), (8, 16) and (0, 8).
    NPoints = 4;
    PolyPoints.assign(5, QPoint());
    PolyPoints[1] = QPoint(half(S), 0);
    PolyPoints[2] = QPoint(S, half(S));
    PolyPoints[3] = QPoint(half(S), S);
    PolyPoints[4] = QPoint(0, half(S));
}

void mdPlvGraphs::DrawSquare(Integer S, Integer& NPoints)
{
    NPoints = 4;
    PolyPoints.assign(5, QPoint());
    PolyPoints[1] = QPoint(0, 0);
    PolyPoints[2] = QPoint(S, 0);
    PolyPoints[3] = QPoint(S, S);
    PolyPoints[4] = QPoint(0, S);
}

void mdPlvGraphs::DrawStar(Integer S, Integer& NPoints)
{
    // The order goes to every second tip, so the edges cross and form a star; listing the tips
    // around the outside would give a plain pentagon.
    NPoints = 5;
    PolyPoints.assign(6, QPoint());
    // 4 S as a 16-bit product before the division.
    const int x2 = pixelOf(static_cast<Integer>(4 * S) / 5.0);
    // For S = 16, x2 comes from 64 / 5.0 = 12.8 and y3 from 16 / 3.0, about 5.33, each before
    // pixelOf. The other lower tip uses S - x2, which keeps the two sides symmetric.
    const int y3 = pixelOf(S / 3.0);
    PolyPoints[1] = QPoint(half(S), 0);
    PolyPoints[2] = QPoint(x2, S);
    PolyPoints[3] = QPoint(0, y3);
    PolyPoints[4] = QPoint(S, y3);
    PolyPoints[5] = QPoint(S - x2, S);
}

// Draws a marker of S pixels centred on the current position. Working in pixels keeps markers the
// same size whatever scale the chart has, and SavedScale ends its hold on every way out, including
// the return for an unknown Shape. PolyPoints is overwritten, so corners stored with SetPolyPoint
// must have been used before this call.
void mdPlvGraphs::Draw_Polygon(Canvas& Pic, Integer Shape, Integer S, platform::OleColor FillColor)
{
    const SavedScale saved(Pic);
    Pic.setScaleMode(platform::ScaleMode::Pixels);
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setFillColor(FillColor);
    Pic.setDrawWidth(1);

    Integer n = 0;
    switch (Shape) {
    case Triangle: DrawTriangle(S, n); break;
    case InvertTriangle: DrawInvertTriangle(S, n); break;
    case Diamond: DrawDiamond(S, n); break;
    case Square: DrawSquare(S, n); break;
    case Star: DrawStar(S, n); break;
    default: return;
    }
    // Read after the switch to pixels, so a position that the caller set in chart coordinates
    // comes back in the same unit as the corners.
    const double cx = Pic.currentX();
    const double cy = Pic.currentY();
    // Moves the box's centre onto the position: with S = 16 and the position at pixel (100, 50),
    // the diamond's corner (8, 0) becomes (100, 42).
    for (int i = 1; i <= n; ++i)
        PolyPoints[i] = QPoint(pixelOf(cx + PolyPoints[i].x() - S / 2.0), pixelOf(cy + PolyPoints[i].y() - S / 2.0));
    // The star's crossing edges go round its centre twice. Winding mode fills that centre, while
    // alternate mode would leave it open.
    Pic.setPolyFillMode(platform::PolyFillMode::Winding);
    Pic.polygon(corners(PolyPoints, n));
}

// X and Y are in chart units, while Draw_FilledRegion reads the buffer as pixels, so corners are
// set while the grid's scale is active. Callers number them from 1 without gaps and pass the last
// index as the count.
void mdPlvGraphs::SetPolyPoint(Canvas& Pic, Integer Index, const Variant& X, const Variant& Y)
{
    PrintTextAt(Pic, PolyPoints, Index, platform::CSng(X), platform::CSng(Y));
}

void mdPlvGraphs::Draw_FilledRegion(Canvas& Pic, Integer NPoints, const std::vector<QPoint>& Points,
                                    platform::OleColor FillColor)
{
    // The corners are copied first: Points may be this module's own buffer.
    const std::vector<QPoint> polygon = corners(Points, NPoints);
    {
        // The pixel scale is meant for this block only; the axis lines after it need the chart's
        // 0..100 scale again.
        const SavedScale saved(Pic);
        Pic.setScaleMode(platform::ScaleMode::Pixels);
        Pic.setFillStyle(platform::FillStyle::Solid);
        Pic.setFillColor(FillColor);
        // The polygon's border uses the foreground colour, so giving it the fill colour leaves no
        // visible edge.
        Pic.setForeColor(FillColor);
        Pic.setDrawWidth(1);
        Pic.setPolyFillMode(platform::PolyFillMode::Winding);
        Pic.polygon(polygon);
    }
    // The fill can cover the axes, so both are drawn again on top. The foreground stays black for
    // what is printed next, such as the marker numbers.
    Pic.setForeColor(Black);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0}, Black);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100}, Black);
}

void mdPlvGraphs::Draw_SeriesLines(Canvas& Pic, Integer NumSeries, const VariantArray& Data, Integer NumPoints,
                                   const Variant& XMax, const Variant& YMax, Integer LineWidth)
{
    // Column p of Data is one point, with x in row 1 and the y of series s in row s + 1. Each axis
    // is scaled by its own maximum, so 30 on a maximum of 60 lands at 50. A series with a single
    // point draws no line.
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.setDrawWidth(LineWidth);
    const double xMax = platform::CDbl(XMax);
    const double yMax = platform::CDbl(YMax);
    const auto at = [&](int s, int p) {
        return QPointF(static_cast<float>(number(Data, 1, p) * 100 / xMax),
                       static_cast<float>(number(Data, s + 1, p) * 100 / yMax));
    };
    for (int s = 1; s <= NumSeries; ++s) {
        QPointF previous = at(s, 1);
        for (int p = 2; p <= NumPoints; ++p) {
            const QPointF next = at(s, p);
            Pic.setDrawWidth(LineWidth);
            // A point without finite coordinates drops the segments on both sides of it, and the
            // line resumes at the next usable pair.
            if (std::isfinite(previous.x()) && std::isfinite(previous.y()) && std::isfinite(next.x())
                && std::isfinite(next.y()))
                Pic.line(CanvasPoint{previous.x(), previous.y()}, CanvasPoint{next.x(), next.y()},
                         ChartPalette(s + 7));
            previous = next;
        }
    }
}

// ---- distribution charts ----

void mdPlvGraphs::Display_VBarGraphCMain(Canvas& Pic, const QString& Caption, Integer NumItems,
                                         const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                         const VariantArray& Data)
{
    const Variant axisMax(MaxVal);
    preparePicture(Pic);
    Display_HorizontalGridB(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    // A maximum of 0 still gives the grid with its labels; only the bars, which are measured
    // against it, are left out.
    if (platform::CDbl(axisMax) != 0)
        Draw_VerticalBars(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdPlvGraphs::Display_VBarGraphDMain(Canvas& Pic, const QString& Caption, Integer NumItems,
                                         const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                         const VariantArray& Data)
{
    // The axis is fixed at 100 and the grid is labelled as a percentage, so Data has to hold
    // percentages already.
    const Variant axisMax(Integer{100});
    preparePicture(Pic);
    Display_FrequencyGrid(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    Draw_VerticalBars(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdPlvGraphs::Display_HorizontalGridB(Canvas& Pic, const QString& Caption, Integer NumItems,
                                          const QStringList& ItemNames, Integer NumDiv, const Variant& AxisMax)
{
    // This pattern keeps two decimals, so 40 is labelled 40.00. The frequency grid's pattern
    // leaves out zero decimals, which is where trimming the final point matters.
    drawValueGrid(Pic, Caption, NumItems, ItemNames, NumDiv, AxisMax, 103, QStringLiteral("#,##0.00"), false);
}

void mdPlvGraphs::Display_FrequencyGrid(Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumDiv, const Variant& AxisMax)
{
    // The right edge is 106 rather than 103, which leaves more room for the axis text printed at x
    // = 101.
    drawValueGrid(Pic, Caption, NumItems, ItemNames, NumDiv, AxisMax, 106, QStringLiteral("#,##0.##"), true);
}

void mdPlvGraphs::Draw_VerticalBars(Canvas& Pic, Integer NumItems, const VariantArray& Data, Integer NumSeries,
                                    const Variant& AxisMax)
{
    // The qualifier selects the free function; without it the call would find this member again
    // and recurse without end.
    common::Draw_VerticalBars(Pic, NumItems, Data, NumSeries, AxisMax);
}

void mdPlvGraphs::drawValueGrid(Canvas& Pic, const QString& Caption, Integer NumItems, const QStringList& ItemNames,
                                Integer NumDiv, const Variant& AxisMax, double rightEdge, const QString& labelPattern,
                                bool frequency)
{
    Pic.setDrawWidth(1);
    Pic.scale(-8, 120, rightEdge, -12);

    // Set before the caption is measured, because its width and height depend on the font. The
    // smaller plain font is likewise set before the labels are measured.
    Pic.setFontSize(12);
    Pic.setFontBold(true);
    Pic.setForeColor(platform::RGB(192, 0, 0));
    printAt(Pic, (100 - widthOf(Pic, Caption)) / 2, 105 + heightOf(Pic, Caption), Caption);
    Pic.setForeColor(Black);

    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100}, Black);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0}, Black);

    Pic.setFontSize(8);
    Pic.setFontBold(false);
    Pic.setForeColor(Black);

    // Starts at 0, so the zero label comes from this loop as well.
    for (int k = 0; k <= NumDiv; ++k) {
        const double y = gridStep(k, NumDiv);
        Pic.setDrawStyle(platform::DrawStyle::Dot);
        Pic.line(CanvasPoint{0, y}, CanvasPoint{100, y}, ChartPalette(GridLineColor));
        const QString label = scaleLabel(k, AxisMax, NumDiv, labelPattern);
        printAt(Pic, -1 - widthOf(Pic, label), y + heightOf(Pic, label) / 2, label);
    }
    if (frequency)
        printAt(Pic, -3, 112, QStringLiteral("Frequency (%)"));

    for (int j = 1; j <= NumItems; ++j) {
        // Item j's band ends at its tick and the name is centred half a band to the left: with 5
        // items, item 2 has its tick at 40 and its name around 30. The cast keeps j / NumItems
        // from being an integer division.
        const double x = static_cast<double>(j) / NumItems * 100;
        Pic.setDrawStyle(platform::DrawStyle::Solid);
        Pic.line(CanvasPoint{x, -1}, CanvasPoint{x, 2}, Black);
        const QString name = nameAt(ItemNames, j);
        printAt(Pic, x - 50.0 / NumItems - widthOf(Pic, name) / 2, -2, name);
    }
    if (frequency)
        printAt(Pic, 101, 1, QStringLiteral("VES"));

    if (GridFullFrame) {
        Pic.setDrawStyle(platform::DrawStyle::Solid);
        Pic.line(CanvasPoint{0, 100}, CanvasPoint{100, 100}, Black);
        Pic.line(CanvasPoint{100, 100}, CanvasPoint{100, 0}, Black);
    }
}

// ---- legend panel ----

void mdPlvGraphs::Display_AltLegend(Canvas& Pic, Integer NumSeries, const QStringList& SeriesNames)
{
    // Swatches come from the same Draw_StackedBox as the stacked bars, so colours and hatches
    // match the chart. The canvas is neither cleared nor given a scale here, so the fixed offsets
    // count in whatever units the caller has set. Only a PictureBox is resized.
    auto* box = dynamic_cast<platform::PictureBox*>(&Pic);
    if (box)
        box->setAutoRedraw(true);
    if (NumSeries < 1) {
        if (box)
            platform::setControlHeight(*box, 1000);
        return;
    }
    // The spacing of every entry follows the first name.
    const double h = heightOf(Pic, nameAt(SeriesNames, 1));
    // With h = 200 and 4 series the height is 1.5 * 200 * 4 + 1000 = 2200, while the last entry
    // starts at 60 + 3 * 300 = 960.
    if (box)
        platform::setControlHeight(*box, 1.5 * h * NumSeries + 1000);
    double y = 60;
    for (int k = 1; k <= NumSeries; ++k) {
        Pic.setCurrentX(40);
        Pic.setCurrentY(y);
        // From series 55 on no swatch appears, but the name is still printed because its position
        // is set anew.
        Draw_StackedBox(Pic, k, 260, h);
        Pic.setCurrentX(380);
        Pic.setCurrentY(y - 1);
        Pic.print(nameAt(SeriesNames, k), platform::PrintEnd::Keep);
        y += 1.5 * h;
    }
}

// ---- scatter charts ----

namespace {

constexpr platform::OleColor GridGrey = platform::RGB(224, 224, 224);
constexpr platform::OleColor RegionGrey = platform::RGB(224, 224, 224);
constexpr platform::OleColor Blue = platform::RGB(0, 0, 255);
constexpr platform::OleColor Magenta = platform::RGB(255, 0, 255);
constexpr platform::OleColor Red = platform::RGB(255, 0, 0);
constexpr platform::OleColor Green = platform::RGB(0, 255, 0);
constexpr Integer MarkerSize = 16;

// XY keeps one point per column, with x in row 1 and the y of series s in row s + 1. Points count
// from 1; Draw_EnvelopFrontierB reads column 0 as its reference point.
double xOf(const VariantArray& XY, int i) { return number(XY, 1, i); }
double yOf(const VariantArray& XY, int i, int row = 2) { return number(XY, row, i); }

// The variable-returns frontier: from the highest of the leftmost points (the last on ties), each step to
// the first point of the steepest positive slope, up to the highest point. Chain members are columns
// of XY. A point straight above the current one has the steepest slope of all.
struct Chain {
    // Column of the highest point, the leftmost on ties, or 0 when no point has a y of 0 or more.
    int highest = 0;
    // Columns in the order climbed, with y strictly rising; empty when no x is at or below
    // xMinStart.
    std::vector<int> members;
};
// For points (10, 20), (20, 50), (40, 70) and (30, 55) the chain starts at the first. The slopes
// from there are 3, 1.67 and 1.75, so (20, 50) follows, and then (40, 70) with slope 1 against
// 0.5. The point (30, 55) stays below the chain.
Chain VariableReturnsChain(const VariantArray& XY, int NumPoints, double xMinStart)
{
    Chain chain;
    double xMin = xMinStart;
    int a = 0;
    for (int i = 1; i <= NumPoints; ++i)
        if (xOf(XY, i) <= xMin) {
            xMin = xOf(XY, i);
            a = i;
        }
    // When the first pass found no start, no x equals xMin either, so column 0 is not compared
    // here.
    for (int i = 1; i <= NumPoints; ++i)
        if (i != a && xOf(XY, i) == xMin && yOf(XY, i) >= yOf(XY, a))
            a = i;
    double yMax = 0;
    int b = 0;
    for (int i = 1; i <= NumPoints; ++i)
        if (yOf(XY, i) >= yMax) {
            yMax = yOf(XY, i);
            b = i;
        }
    for (int i = 1; i <= NumPoints; ++i)
        if (i != b && yOf(XY, i) == yMax && xOf(XY, i) <= xOf(XY, b))
            b = i;
    chain.highest = b;
    if (a == 0)
        return chain;
    chain.members.push_back(a);
    // Ends because each step reaches a strictly higher y, so no point can come up twice.
    for (;;) {
        const int cur = chain.members.back();
        double best = 0;
        int next = 0;
        for (int i = 1; i <= NumPoints; ++i) {
            if (i == cur)
                continue;
            const double dy = yOf(XY, i) - yOf(XY, cur);
            if (!(dy > 0))
                continue;
            const double dx = xOf(XY, i) - xOf(XY, cur);
            const double slope = dx == 0 ? std::numeric_limits<double>::infinity() : dy / dx;
            // Since best starts at 0, a higher point to the left, whose slope is negative, is not
            // taken. The strict comparison keeps the first point on equal slopes.
            if (slope > best) {
                best = slope;
                next = i;
            }
        }
        if (next == 0)
            return chain;
        chain.members.push_back(next);
    }
}

// The numbered diamonds: every point of every series, then the frontier's points, then the target's.
struct ScatterTarget {
    int column;
    platform::OleColor colour;
};
// Painting order decides what stays visible: frontier markers cover the ordinary ones at the same
// spot, and the target covers both. The frontier columns are marked in every series, the target
// only in the first.
void DrawScatterMarkers(mdPlvGraphs& charts, Canvas& Pic, Integer NumSeries, const VariantArray& XY,
                        Integer NumPoints, double scale, const std::vector<int>& frontier,
                        const std::function<platform::OleColor(int)>& every,
                        const std::function<platform::OleColor(int)>& onFrontier, std::optional<ScatterTarget> target)
{
    const auto mark = [&](int s, int i, platform::OleColor colour) {
        const double x = scale * xOf(XY, i);
        const double y = scale * yOf(XY, i, s + 1);
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        Pic.setCurrentX(x);
        Pic.setCurrentY(y);
        charts.Draw_Polygon(Pic, Diamond, MarkerSize, colour);
        const QString text = QString::number(i);
        printAt(Pic, x - widthOf(Pic, text) / 2, y + heightOf(Pic, text) / 2, text);
    };
    for (int s = 1; s <= NumSeries; ++s)
        for (int i = 1; i <= NumPoints; ++i)
            mark(s, i, every(s));
    for (int s = 1; s <= NumSeries; ++s)
        for (int i : frontier)
            mark(s, i, onFrontier(s));
    if (target)
        mark(1, target->column, target->colour);
}

} // namespace

void mdPlvGraphs::Display_EnvelopGraphAMain(Integer TargetAlt, Canvas& Pic, const QString& Caption, Integer NumRows,
                                            const QStringList& AxisLabels, Integer NumPoints, const VariantArray& XY)
{
    displayEnvelopment(TargetAlt, Pic, Caption, NumRows, AxisLabels, NumPoints, XY, true);
}

void mdPlvGraphs::Display_EnvelopGraphBMain(Integer TargetAlt, Canvas& Pic, const QString& Caption, Integer NumRows,
                                            const QStringList& AxisLabels, Integer NumPoints, const VariantArray& XY)
{
    displayEnvelopment(TargetAlt, Pic, Caption, NumRows, AxisLabels, NumPoints, XY, false);
}

void mdPlvGraphs::displayEnvelopment(Integer TargetAlt, Canvas& Pic, const QString& Caption, Integer NumRows,
                                     const QStringList& AxisLabels, Integer NumPoints, const VariantArray& XY,
                                     bool variableReturns)
{
    // Any value scale draws: a point v lands at 100 v / MaxVal on both axes.
    const Variant axisMax(MaxVal);
    preparePicture(Pic);
    Display_ScatterGrid(Pic, Caption, AxisLabels, 5, axisMax, axisMax);
    // Both frontier methods divide by this maximum, so without a positive one the chart stops at
    // the bare grid.
    if (MaxVal <= 0)
        return;
    // Row 1 holds the x values, so 3 rows mean 2 series.
    const auto NumSeries = static_cast<Integer>(NumRows - 1);
    if (variableReturns)
        Draw_EnvelopFrontierA(TargetAlt, Pic, NumSeries, XY, NumPoints, axisMax, axisMax);
    else
        Draw_EnvelopFrontierB(TargetAlt, Pic, NumSeries, XY, NumPoints, axisMax, axisMax);
}

void mdPlvGraphs::Display_AltScatterGraphMain(Canvas& Pic, const QString& Caption, Integer NumRows,
                                              const QStringList& AxisLabels, Integer NumPoints, const VariantArray& XY)
{
    const Variant axisMax(100);
    preparePicture(Pic);
    Display_ScatterGrid(Pic, Caption, AxisLabels, 5, axisMax, axisMax);
    Draw_AltScatterPoints(Pic, static_cast<Integer>(NumRows - 1), XY, NumPoints, axisMax, axisMax);
}

void mdPlvGraphs::Display_ScatterGrid(Canvas& Pic, const QString& Caption, const QStringList& AxisLabels,
                                      Integer NumDiv, const Variant& XMax, const Variant& YMax)
{
    drawScatterGrid(Pic, Caption, AxisLabels, NumDiv, XMax, YMax, QStringLiteral("0.##"));
}

void mdPlvGraphs::drawScatterGrid(Canvas& Pic, const QString& Caption, const QStringList& AxisLabels, Integer NumDiv,
                                  const Variant& XMax, const Variant& YMax, const QString& labelPattern)
{
    // Put back at the end, because the labels and axis captions change it; the chart's caption is
    // still printed in this colour.
    const platform::OleColor fore = Pic.foreColor();
    Pic.setDrawWidth(1);
    Pic.scale(-10, 110, 112, -12);

    printAt(Pic, (100 - widthOf(Pic, Caption)) / 2, 105 + heightOf(Pic, Caption), Caption);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100});
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0});
    Pic.setForeColor(Black);

    for (int k = 0; k <= NumDiv; ++k) {
        const float x = static_cast<float>(gridStep(k, NumDiv));
        Pic.setDrawStyle(platform::DrawStyle::Dot);
        Pic.line(CanvasPoint{x, 0}, CanvasPoint{x, 100}, GridGrey);
        const QString label = scaleLabel(k, XMax, NumDiv, labelPattern);
        printAt(Pic, x - widthOf(Pic, label) / 2, -7 + heightOf(Pic, label), label);
    }
    const QString xCaption = nameAt(AxisLabels, 1);
    Pic.setForeColor(Green);
    printAt(Pic, 102, -2 + heightOf(Pic, xCaption), xCaption);
    Pic.setForeColor(Black);

    for (int k = 0; k <= NumDiv; ++k) {
        const float y = static_cast<float>(gridStep(k, NumDiv));
        Pic.setDrawStyle(platform::DrawStyle::Dot);
        Pic.line(CanvasPoint{0, y}, CanvasPoint{100, y}, GridGrey);
        const QString label = scaleLabel(k, YMax, NumDiv, labelPattern);
        printAt(Pic, -1 - widthOf(Pic, label), y + heightOf(Pic, label) / 2, label);
    }
    const QString yCaption = nameAt(AxisLabels, 2);
    Pic.setForeColor(Magenta);
    printAt(Pic, 9 - widthOf(Pic, yCaption), 108, yCaption);

    // The grey dotted lines for k = 0 run over both axes, so the axes are drawn again in black
    // once the grid is done.
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0}, Black);
    Pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100}, Black);
    Pic.setForeColor(fore);
}

void mdPlvGraphs::Draw_EnvelopFrontierA(Integer TargetAlt, Canvas& Pic, Integer NumSeries, const VariantArray& XY,
                                        Integer NumPoints, const Variant& XMax, const Variant& YMax)
{
    // The last argument limits the chain's start to points with an unscaled x of at most 100. If
    // there is none, only the markers are drawn.
    drawEnvelopFrontierA(TargetAlt, Pic, NumSeries, XY, NumPoints, XMax, YMax, 100);
}

namespace {

// The chain's region (right side, x axis, the drop from its first point, the chain, the level of its
// top) with each value v at scale v, then the chain as a grey line on the maxima given.
std::vector<int> DrawChainAndRegion(mdPlvGraphs& charts, Canvas& Pic, const VariantArray& XY, Integer NumPoints,
                                    double xMinStart, double scale, const Variant& XMax, const Variant& YMax)
{
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.setDrawWidth(1);
    const Chain chain = VariableReturnsChain(XY, NumPoints, xMinStart);
    if (chain.members.empty())
        return {};
    const int a = chain.members.front();
    // Three fixed corners come before the chain, and closing the polygon gives its level top edge.
    // For the chain (10, 20), (20, 50), (40, 70) at scale 1 the corners are (100, 70), (100, 0),
    // (10, 0) and then the three points.
    charts.SetPolyPoint(Pic, 1, Variant(100.0), Variant(scale * yOf(XY, chain.highest)));
    charts.SetPolyPoint(Pic, 2, Variant(100.0), Variant(0.0));
    charts.SetPolyPoint(Pic, 3, Variant(scale * xOf(XY, a)), Variant(0.0));
    // Laid out as Draw_SeriesLines reads it, from row 1 and column 1. The values stay unscaled
    // because that method divides by the maxima itself.
    VariantArray line(0, 2, 0, static_cast<int>(chain.members.size()));
    for (std::size_t k = 0; k < chain.members.size(); ++k) {
        const int i = chain.members[k];
        charts.SetPolyPoint(Pic, static_cast<Integer>(k + 4), Variant(scale * xOf(XY, i)), Variant(scale * yOf(XY, i)));
        line(1, static_cast<int>(k + 1)) = Variant(xOf(XY, i));
        line(2, static_cast<int>(k + 1)) = Variant(yOf(XY, i));
    }
    const auto count = static_cast<Integer>(chain.members.size());
    // The count includes the three fixed corners. The region is filled before the line is drawn,
    // or it would cover part of the line.
    charts.Draw_FilledRegion(Pic, static_cast<Integer>(count + 3), charts.PolyPoints, RegionGrey);
    charts.Draw_SeriesLines(Pic, 1, line, count, XMax, YMax, 2);
    Pic.setDrawWidth(1);
    return chain.members;
}

} // namespace

void mdPlvGraphs::drawEnvelopFrontierA(Integer TargetAlt, Canvas& Pic, Integer NumSeries, const VariantArray& XY,
                                       Integer NumPoints, const Variant& XMax, const Variant& YMax, double xMinStart)
{
    // One factor serves both axes for the region and markers, while the chain line divides y by
    // YMax. The line follows the region's edge only when both maxima are equal, as
    // displayEnvelopment passes them.
    const double scale = 100.0 / platform::CDbl(XMax);
    const std::vector<int> chain = DrawChainAndRegion(*this, Pic, XY, NumPoints, xMinStart, scale, XMax, YMax);
    // TargetAlt counts from 0 and the points from 1, so TargetAlt 2 marks column 3, which is also
    // the number printed on it.
    DrawScatterMarkers(*this, Pic, NumSeries, XY, NumPoints, scale, chain, [](int) { return Blue; },
                       [](int) { return Magenta; }, ScatterTarget{TargetAlt + 1, Red});
}

void mdPlvGraphs::Draw_EnvelopFrontierB(Integer TargetAlt, Canvas& Pic, Integer NumSeries, const VariantArray& XY,
                                        Integer NumPoints, const Variant& XMax, const Variant&)
{
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.setDrawWidth(1);
    // The slope from the reference point to each point of higher benefit; no cost difference is a slope
    // above every finite one.
    std::vector<std::optional<double>> ratio(static_cast<std::size_t>(std::max<int>(NumPoints, 0)) + 1);
    double rMax = 0;
    int best = 0;
    for (int i = 1; i <= NumPoints; ++i) {
        // Column 0 is the reference point. A point that is not above it keeps an empty ratio and
        // so cannot join the frontier.
        const double dy = yOf(XY, i) - yOf(XY, 0);
        if (!(dy > 0))
            continue;
        const double dx = xOf(XY, i) - xOf(XY, 0);
        ratio[i] = dx == 0 ? std::numeric_limits<double>::infinity() : dy / dx;
        if (*ratio[i] > rMax) {
            rMax = *ratio[i];
            best = i;
        }
    }
    // With no positive slope the method ends here, so the chart shows the grid alone, without
    // markers.
    if (best == 0)
        return;
    // The point where a line of slope rMax from the origin leaves the 0..100 square: slope 0.5
    // gives (100, 50), slope 2 gives (50, 100), and an infinite slope gives (0, 100) because 100 /
    // infinity is 0.
    const CanvasPoint end = rMax < 1 ? CanvasPoint{100, 100 * rMax} : CanvasPoint{rMax == 1 ? 100 : 100 / rMax, 100};
    Integer n = 0;
    SetPolyPoint(Pic, ++n, Variant(end.x), Variant(end.y));
    // A line that leaves through the top needs the square's upper right corner as well. Slope 2
    // gives (50, 100), (100, 100), (100, 0) and the reference point; slope 0.5 needs only three
    // corners.
    if (rMax > 1)
        SetPolyPoint(Pic, ++n, Variant(100.0), Variant(100.0));
    SetPolyPoint(Pic, ++n, Variant(100.0), Variant(0.0));
    SetPolyPoint(Pic, ++n, Variant(xOf(XY, 0)), Variant(yOf(XY, 0)));
    std::vector<int> frontier;
    // Collects every point tied for the steepest slope, not just best. The comparison is exact, so
    // points count as tied only when their quotients are the same double.
    for (int i = 1; i <= NumPoints; ++i)
        if (ratio[i] && *ratio[i] == rMax)
            frontier.push_back(i);
    Draw_FilledRegion(Pic, n, PolyPoints, RegionGrey);
    Pic.setDrawWidth(2);
    // Drawn after the region so that the fill does not cover it. It starts at the origin, so it
    // runs along the region's edge when column 0 holds (0, 0).
    Pic.line(CanvasPoint{0, 0}, end, platform::vbApplicationWorkspace);
    Pic.setDrawWidth(1);
    const double scale = 100.0 / platform::CDbl(XMax);
    DrawScatterMarkers(*this, Pic, NumSeries, XY, NumPoints, scale, frontier, [](int) { return Blue; },
                       [](int) { return Magenta; }, ScatterTarget{TargetAlt + 1, Red});
}

void mdPlvGraphs::Draw_AltScatterPoints(Canvas& Pic, Integer NumSeries, const VariantArray& XY, Integer NumPoints,
                                        const Variant& XMax, const Variant&)
{
    // The region in raw values and the line on the 0..100 scale, as the chart's data already are.
    const Variant hundred(100);
    // The chain is traced on the first series only, and its columns are then marked in every
    // series.
    const std::vector<int> chain = DrawChainAndRegion(*this, Pic, XY, NumPoints, 100, 1, hundred, hundred);
    const double scale = 100.0 / platform::CDbl(XMax);
    // A frontier marker takes the palette entry after its series' own, such as 10 over 9 for
    // series 1. This chart has no target point.
    DrawScatterMarkers(*this, Pic, NumSeries, XY, NumPoints, scale, chain, [](int s) { return ChartPalette(s + 8); },
                       [](int s) { return ChartPalette(s + 9); }, std::nullopt);
}

} // namespace common
