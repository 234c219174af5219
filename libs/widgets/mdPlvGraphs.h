// The result charts of the priority wizard, shared with the DEA sensitivity wizard: horizontal bar
// charts (one bar per series, a red and blue pair, or stacked segments), the distribution charts of the
// robustness test, markers, shaded regions and line series, and the legend panel of the stacked charts.
//
// Chart frame: every chart first gives its picture a user scale in which the plot is the square 0..100
// by 0..100 with y growing upwards; a value v is drawn at 100 v / axis maximum. Texts are placed by
// their edges. Each wizard object owns one module: its grid settings, point buffer and value scale live
// in the object and last as long as it. The drivers reach their axis maximum, grid and bars through the
// virtual members below, so a library whose chart differs in one of them derives and overrides that
// member instead of copying the module.
#pragma once

#include <platform/core/Integer.h>
#include <platform/core/Variant.h>
#include <platform/drawing/OleColor.h>

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {
class Canvas;
}

namespace common {

using platform::Integer;

// Marker shape codes of Draw_Polygon.
enum MarkerShape : Integer { Triangle = 1, InvertTriangle = 2, Diamond = 3, Square = 4, Star = 5 };

// The box of series (or legend entry) `series` from the current position to the opposite corner
// (width, height) away, in the stacked bars' fill: group g = (series - 1) div 6 and palette colour
// c = series - 6 g + 8; solid c for series 1-6, solid c under black hatching for 7-42 (diagonal cross,
// cross, downward diagonal, upward diagonal, vertical, horizontal lines per group), hatching in c alone
// for 43-54, nothing beyond (false; the position stays). The outline is the foreground colour; the
// position ends at the opposite corner.
bool Draw_StackedBox(platform::Canvas& Pic, int series, double width, double height);

class mdPlvGraphs {
public:
    mdPlvGraphs() = default;
    virtual ~mdPlvGraphs() = default;
    mdPlvGraphs(const mdPlvGraphs&) = delete;
    mdPlvGraphs& operator=(const mdPlvGraphs&) = delete;

    // Palette index of the dotted grid lines of every grid; 0 (black) until a chart sets it.
    std::int32_t GridLineColor = 0;
    // True: the grids also draw the top and right edges of the plot square.
    bool GridFullFrame = false;
    // Polygon vertices in pixels of the picture, from element 1; element 0 is never used.
    std::vector<QPoint> PolyPoints;
    // The decision's value scale (1, 10 or 100), set by the owner after every good read of the decision.
    Integer MaxVal = 0;

    // The sixteen chart colours by index (0 black .. 9 light blue .. 12 light red .. 15 white); an index
    // outside 0 to 15 gives black.
    static platform::OleColor ChartPalette(int index);

    // ---- horizontal bar charts: x from -30 to 110, y from -10 (bottom) to 110 (top); item k is the
    // band from y = (k - 1) 100 / NumItems to k 100 / NumItems, item 1 the lowest. ItemNames element k
    // names item k; Data(k, s) is the value of item k in series s (row and column 0 unused, Empty and
    // missing values count as 0). SeriesNames is not drawn. ----

    // Axis maximum MaxVal; nothing at all (the picture not even cleared) when it is at most 0.0001.
    virtual void Display_HBarGraphMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                       const QStringList& ItemNames, Integer NumSeries, const QStringList& SeriesNames,
                                       const platform::VariantArray& Data);
    // Axis maximum MaxValue of the data, with the same guard; bars by Draw_HorizontalBarsA.
    virtual void Display_HBarGraphAMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumSeries,
                                        const QStringList& SeriesNames, const platform::VariantArray& Data);
    // Clears first, then axis maximum MaxVal (at most 0.0001: nothing more); stacked bars.
    virtual void Display_HBarGraphBMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumSeries,
                                        const QStringList& SeriesNames, const platform::VariantArray& Data);
    // Frame, axes, dotted value grid with labels "#,##0.##" below the plot, item ticks and names left of
    // it, the caption above it, and the top and right edges when GridFullFrame.
    virtual void Display_VerticalGrid(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                      const QStringList& ItemNames, Integer NumDiv, const platform::Variant& AxisMax);
    // Side-by-side bars from x = 0, together 75 % of the band; series s in palette colour s + 11.
    virtual void Draw_HorizontalBars(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                     Integer NumSeries, const platform::Variant& AxisMax);
    // Series 1 pure red, series 2 pure blue above it, outlined black; NumSeries sets only the height.
    virtual void Draw_HorizontalBarsA(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                      Integer NumSeries, const platform::Variant& AxisMax);
    // One bar per item, 75 % of the band, whose segments are the series end to end (Draw_StackedBox).
    virtual void Draw_HorizontalBarsB(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                      Integer NumSeries, const platform::Variant& AxisMax);
    // The largest of Data(i, j), i = 1 .. NumRows, j = 1 .. NumCols, as the value it is; the integer 0
    // when none is greater.
    virtual platform::Variant MaxValue(Integer NumRows, Integer NumCols, const platform::VariantArray& Data);

    // ---- markers, regions and lines ----

    // Each fills PolyPoints 1 .. NPoints with the corners of its shape in the box of side S pixels whose
    // top-left corner is (0, 0), y downwards; halves round to the even neighbour.
    void DrawTriangle(Integer S, Integer& NPoints);
    void DrawInvertTriangle(Integer S, Integer& NPoints);
    void DrawDiamond(Integer S, Integer& NPoints);
    void DrawSquare(Integer S, Integer& NPoints);
    void DrawStar(Integer S, Integer& NPoints);
    // A marker of size S pixels centred on the current position, filled with FillColor under the winding
    // rule and outlined in the foreground colour; a Shape outside 1 to 5 draws nothing. The picture's
    // scale is the same afterwards.
    void Draw_Polygon(platform::Canvas& Pic, Integer Shape, Integer S, platform::OleColor FillColor);
    // Moves the current position to (X, Y) of the chart frame and keeps it in pixels as vertex Index of
    // PolyPoints (resized to 0 .. Index, keeping what it holds); nothing is drawn.
    void SetPolyPoint(platform::Canvas& Pic, Integer Index, const platform::Variant& X, const platform::Variant& Y);
    // Fills the polygon of Points 1 .. NPoints (pixels) in FillColor, outline included, then redraws the
    // two axes in black; the foreground colour is black afterwards.
    void Draw_FilledRegion(platform::Canvas& Pic, Integer NPoints, const std::vector<QPoint>& Points,
                           platform::OleColor FillColor);
    // Each series s as a polyline through (100 Data(1, p) / XMax, 100 Data(s + 1, p) / YMax),
    // p = 1 .. NumPoints, in palette colour s + 7, LineWidth pixels wide.
    void Draw_SeriesLines(platform::Canvas& Pic, Integer NumSeries, const platform::VariantArray& Data,
                          Integer NumPoints, const platform::Variant& XMax, const platform::Variant& YMax,
                          Integer LineWidth);

    // ---- distribution charts: x from -8 to 103 (overview) or 106 (frequency), y from -12 to 120; item j
    // is the slot from x = (j - 1) 100 / NumItems to j 100 / NumItems, item 1 the leftmost ----

    // Axis maximum MaxVal, grid Display_HorizontalGridB.
    virtual void Display_VBarGraphCMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumSeries,
                                        const QStringList& SeriesNames, const platform::VariantArray& Data);
    // Axis maximum 100 (percent), grid Display_FrequencyGrid.
    virtual void Display_VBarGraphDMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                        const QStringList& ItemNames, Integer NumSeries,
                                        const QStringList& SeriesNames, const platform::VariantArray& Data);
    // Bold 12-point dark red caption, axes, dotted value grid with labels "#,##0.00" left of the plot,
    // item ticks and names below it; 8-point black text afterwards.
    virtual void Display_HorizontalGridB(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                         const QStringList& ItemNames, Integer NumDiv,
                                         const platform::Variant& AxisMax);
    // As Display_HorizontalGridB with the frame's right edge at 106, labels "#,##0.##" and the axis
    // captions "Frequency (%)" and "VES".
    virtual void Display_FrequencyGrid(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                       const QStringList& ItemNames, Integer NumDiv, const platform::Variant& AxisMax);
    // The bars of the distribution charts (VerticalBars.h).
    virtual void Draw_VerticalBars(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                   Integer NumSeries, const platform::Variant& AxisMax);

    // ---- scatter charts in the plane of aggregated values: x the cost side from -10 to 112, y the
    // benefit side from -12 (bottom) to 110 (top); XY(1, i) and XY(2, i) are point i's x and y
    // (i = 1 .. NumPoints, alternative i - 1), column 0 the reference point (Empty: the origin). Points
    // are plotted at 100 v / MaxVal on the envelopment charts, at 100 v / 100 on the alternatives' chart. ----

    // The envelopment chart under variable returns to scale: the chain from the highest leftmost point
    // up the steepest slopes. TargetAlt is 0-based.
    void Display_EnvelopGraphAMain(Integer TargetAlt, platform::Canvas& Pic, const QString& Caption, Integer NumRows,
                                   const QStringList& AxisLabels, Integer NumPoints, const platform::VariantArray& XY);
    // The envelopment chart under constant returns to scale: the ray through the best ratio.
    void Display_EnvelopGraphBMain(Integer TargetAlt, platform::Canvas& Pic, const QString& Caption, Integer NumRows,
                                   const QStringList& AxisLabels, Integer NumPoints, const platform::VariantArray& XY);
    // Every alternative with the variable-returns frontier, no target, on the 0..100 scale.
    void Display_AltScatterGraphMain(platform::Canvas& Pic, const QString& Caption, Integer NumRows,
                                     const QStringList& AxisLabels, Integer NumPoints, const platform::VariantArray& XY);
    // Frame, the dotted (224, 224, 224) grid with labels "0.##" of both axes, the caption above the plot
    // and the axis captions AxisLabels(1) (x, green) and AxisLabels(2) (y, magenta).
    virtual void Display_ScatterGrid(platform::Canvas& Pic, const QString& Caption, const QStringList& AxisLabels,
                                     Integer NumDiv, const platform::Variant& XMax, const platform::Variant& YMax);
    // The chain, its region and the markers (every point blue, the chain magenta, the target red); the
    // running minimum that finds the leftmost point starts at 100.
    virtual void Draw_EnvelopFrontierA(Integer TargetAlt, platform::Canvas& Pic, Integer NumSeries,
                                       const platform::VariantArray& XY, Integer NumPoints,
                                       const platform::Variant& XMax, const platform::Variant& YMax);
    // The ray through the best ratio of benefit to cost, its region and the markers. A point of no cost
    // and some benefit has a ratio above every finite one: its ray is the y axis.
    void Draw_EnvelopFrontierB(Integer TargetAlt, platform::Canvas& Pic, Integer NumSeries,
                               const platform::VariantArray& XY, Integer NumPoints, const platform::Variant& XMax,
                               const platform::Variant& YMax);
    // The chain and its region in raw values, every point in palette colour s + 8, the chain s + 9.
    void Draw_AltScatterPoints(platform::Canvas& Pic, Integer NumSeries, const platform::VariantArray& XY,
                               Integer NumPoints, const platform::Variant& XMax, const platform::Variant& YMax);

    // ---- legend panel, in the picture's own twips (y down) ----

    // One entry per series: a box 260 twips wide and one name high in the series' stacked fill at x = 40,
    // its name with the left edge at 380; entry k at 60 + 1.5 h (k - 1), h the height of name 1. A
    // picture box is made 1.5 h NumSeries + 1000 twips high (1000 when there is no entry).
    void Display_AltLegend(platform::Canvas& Pic, Integer NumSeries, const QStringList& SeriesNames);

protected:
    // The envelopment chart's drivers: the grid on the value scale, then the frontier of either kind.
    void displayEnvelopment(Integer TargetAlt, platform::Canvas& Pic, const QString& Caption, Integer NumRows,
                            const QStringList& AxisLabels, Integer NumPoints, const platform::VariantArray& XY,
                            bool variableReturns);
    // The scatter grid with the scale labels in `labelPattern`.
    void drawScatterGrid(platform::Canvas& Pic, const QString& Caption, const QStringList& AxisLabels, Integer NumDiv,
                         const platform::Variant& XMax, const platform::Variant& YMax, const QString& labelPattern);
    // The variable-returns chain, region and markers; the search for the leftmost point starts at xMinStart.
    void drawEnvelopFrontierA(Integer TargetAlt, platform::Canvas& Pic, Integer NumSeries,
                              const platform::VariantArray& XY, Integer NumPoints, const platform::Variant& XMax,
                              const platform::Variant& YMax, double xMinStart);
    // A driver's second step: persistent drawing, cleared, scale twips.
    static void preparePicture(platform::Canvas& Pic);
    // The value grid of the distribution charts with its frame's right edge and its labels' pattern;
    // the captions of the frequency chart when `frequency`.
    void drawValueGrid(platform::Canvas& Pic, const QString& Caption, Integer NumItems, const QStringList& ItemNames,
                       Integer NumDiv, const platform::Variant& AxisMax, double rightEdge,
                       const QString& labelPattern, bool frequency);
};

} // namespace common
