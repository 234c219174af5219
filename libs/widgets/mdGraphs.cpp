/*
 * Draws complete item charts on a canvas: bars, or high-low-close marks in two styles. The three
 * public drivers differ only in the mark style they hand to drive, which finds the scale top,
 * clears the picture, and draws the grid, the marks and the legend in that order. The grid step
 * sets the coordinate system that the later steps draw in, so it has to come first. Draw width,
 * fill style and colours are state of the canvas that carries over from step to step, which is why
 * the methods set them again before they draw.
 */
#include "mdGraphs.h"

#include "ChartHelpers.h"
#include "VerticalBars.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/Canvas.h>
#include <platform/drawing/PictureBox.h>

#include <array>
#include <cmath>

namespace common {

using platform::Canvas;
using platform::Variant;
using platform::VariantArray;

using chart::nameAt;
using chart::number;
using chart::printAt;

// The headroom keeps the highest mark below the top grid line: a largest value of 50 gives a top
// of 55, and that value is drawn at 50 * 100 / 55, about 90.9.
Variant mdGraphs::MaxValue(Integer ItemCount, Integer SeriesCount, const VariantArray& ChartData)
{
    return chart::MaxValue(ItemCount, SeriesCount, ChartData, chart::Headroom::TenPercent);
}

void mdGraphs::drive(Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
                     Integer SeriesCount, const QStringList& SeriesNames, const VariantArray& ChartData, Marks marks)
{
    const Variant top = MaxValue(ItemCount, SeriesCount, ChartData);
    // AutoRedraw belongs to picture boxes only, so another kind of canvas skips it. It is switched
    // on before the clearing and drawing so that they go into the kept image.
    if (auto* box = dynamic_cast<platform::PictureBox*>(&Pic))
        box->setAutoRedraw(true);
    Pic.cls();
    Pic.setScaleMode(platform::ScaleMode::Twips);
    // Nothing above 0 has no scale: the picture stays empty.
    if (ItemCount < 1 || platform::CDbl(top) <= 0)
        return;
    // Five divisions put the value lines at 20, 40, 60, 80 and 100.
    Display_HorizontalGrid(Pic, ChartTitle, ItemCount, ItemNames, 5, top);
    switch (marks) {
    case Marks::Bars:
        Draw_VerticalBars(Pic, ItemCount, ChartData, SeriesCount, top);
        Display_BarLegend(Pic, SeriesCount, SeriesNames);
        break;
    // Both high-low-close styles read data columns 1 to 3 whatever SeriesCount says; the count
    // matters to them only through the scale top.
    case Marks::HLCA:
        Draw_VerticalHLCA(Pic, ItemCount, ChartData, top);
        Display_HLCLegendA(Pic, SeriesNames);
        break;
    case Marks::HLCB:
        Draw_VerticalHLCB(Pic, ItemCount, ChartData, top);
        Display_HLCLegendB(Pic, SeriesNames);
        break;
    }
}

void mdGraphs::Display_VBarGraphMain(Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
                                     Integer SeriesCount, const QStringList& SeriesNames, const VariantArray& ChartData)
{
    drive(Pic, ChartTitle, ItemCount, ItemNames, SeriesCount, SeriesNames, ChartData, Marks::Bars);
}

void mdGraphs::Display_HLCGraphAMain(Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
                                     Integer SeriesCount, const QStringList& SeriesNames, const VariantArray& ChartData)
{
    drive(Pic, ChartTitle, ItemCount, ItemNames, SeriesCount, SeriesNames, ChartData, Marks::HLCA);
}

void mdGraphs::Display_HLCGraphBMain(Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
                                     Integer SeriesCount, const QStringList& SeriesNames, const VariantArray& ChartData)
{
    drive(Pic, ChartTitle, ItemCount, ItemNames, SeriesCount, SeriesNames, ChartData, Marks::HLCB);
}

void mdGraphs::Display_HorizontalGrid(Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
                                      Integer GridDivisions, const Variant& ChartTop)
{
    // The high-low-close legends leave the width at 2, so a redraw on the same canvas would
    // otherwise get thick axes.
    Pic.setDrawWidth(1);
    // The top value is larger than the bottom one, which turns the y axis upwards. The window is
    // 170 units wide and 135 high, leaving margins for labels, title and legend around the plot.
    Pic.scale(-30, 120, 140, -15);
    // Centres the title over the plot, not over the whole picture: a width of 40 starts it at x =
    // 30.
    const float titleX = static_cast<float>((100 - Pic.textWidth(ChartTitle)) / 2);
    printAt(Pic, titleX, static_cast<float>(105 - Pic.textHeight(ChartTitle)), ChartTitle);
    Pic.setDrawStyle(platform::DrawStyle::Solid);
    Pic.line({0, 0}, {0, 100});
    Pic.line({0, 0}, {100, 0});
    const double top = platform::CDbl(ChartTop);
    for (int g = 1; g <= GridDivisions; ++g) {
        // The cast comes before the division, so 3 divisions give 33.33 and not a truncated 33.
        const float y = static_cast<float>(g * 100) / GridDivisions;
        Pic.setDrawStyle(platform::DrawStyle::Dot);
        Pic.line({0, y}, {100, y}, platform::QBColor(GridLineColor));
        Pic.setDrawStyle(platform::DrawStyle::Solid);
        const QString label = platform::Format(Variant(top * g / GridDivisions), QStringLiteral("#,##0.0000"));
        printAt(Pic, static_cast<float>(-3 - Pic.textWidth(label)), static_cast<float>(y - Pic.textHeight(label) / 2), label);
    }
    for (int i = 1; i <= ItemCount; ++i) {
        // x is the right edge of the item's slot, where the tick goes; the name is centred half a
        // slot back. With 4 items the first tick is at 25 and the first name around 12.5, the
        // centre its marks use too.
        const float x = static_cast<float>(i * 100) / ItemCount;
        Pic.line({x, -1}, {x, 2});
        const QString name = nameAt(ItemNames, i);
        printAt(Pic, static_cast<float>(x - 50.0f / ItemCount - Pic.textWidth(name) / 2), -2, name);
    }
    // The two axes already form the left and bottom sides.
    if (ChartFrameOn) {
        Pic.line({0, 100}, {100, 100});
        Pic.line({100, 100}, {100, 0});
    }
}

void mdGraphs::Display_BarLegend(Canvas& Pic, Integer SeriesCount, const QStringList& SeriesNames)
{
    const double h = Pic.textHeight(nameAt(SeriesNames, 1));
    Pic.setFillStyle(platform::FillStyle::Solid);
    // Centres the column of entries about y = 50. Each row takes 1.5 h, so four rows start at 50 +
    // 3h and follow at 50 + 1.5h, 50 and 50 - 1.5h.
    float y = static_cast<float>(h * 1.5 * SeriesCount / 2 + 50);
    for (int s = 1; s <= SeriesCount; ++s) {
        // The same s + 8 as in Draw_VerticalBars; the two must change together or the legend names
        // the wrong bars.
        Pic.setFillColor(platform::QBColor(s + 8));
        Pic.line({102, y}, platform::Step(8, static_cast<float>(-h)), std::nullopt, platform::LineForm::Box);
        printAt(Pic, 112, y + 8, nameAt(SeriesNames, s));
        y = static_cast<float>(y - h * 1.5);
    }
}

namespace {

// The slot centre, the tick widths and the three heights of item i.
struct HlcItem {
    // c is the slot centre, w the close tick's width and w2 the narrower width of the high and low
    // marks; yH, yL and yC are heights on the 0 to 100 scale.
    float c, w, w2, yH, yL, yC;
};

// With 4 items the slot is 25, w is 18.75 and w2 is 14.75, and item 2 is centred at 37.5; a high
// of 44 under a top of 55 lands at 80. The heights divide by top, which drive has checked to be
// above 0.
HlcItem hlcItem(int i, int itemCount, const VariantArray& data, double top)
{
    const float slot = 100.0f / itemCount;
    const float w = slot * 75 / 100;
    return {i * slot - slot / 2, w, w - 4, static_cast<float>(number(data, i, 1) * 100 / top),
            static_cast<float>(number(data, i, 2) * 100 / top), static_cast<float>(number(data, i, 3) * 100 / top)};
}

// Leaves the draw width at 2, so the callers set it back to 1 for the next item and after the
// last.
void closeTick(Canvas& Pic, const HlcItem& it)
{
    Pic.setDrawWidth(2);
    Pic.line({it.c - it.w / 2, it.yC}, {it.c + it.w / 2, it.yC}, platform::QBColor(12));
}

} // namespace

void mdGraphs::Draw_VerticalHLCA(Canvas& Pic, Integer ItemCount, const VariantArray& ChartData, const Variant& ChartTop)
{
    const double top = platform::CDbl(ChartTop);
    Pic.setFillStyle(platform::FillStyle::Solid);
    for (int i = 1; i <= ItemCount; ++i) {
        const HlcItem it = hlcItem(i, ItemCount, ChartData, top);
        Pic.setDrawWidth(1);
        Pic.line({it.c - it.w2 / 2, it.yH}, {it.c + it.w2 / 2, it.yH}, platform::QBColor(13));
        Pic.setDrawWidth(1);
        Pic.line({it.c - it.w2 / 2, it.yL}, {it.c + it.w2 / 2, it.yL}, platform::QBColor(9));
        Pic.line({it.c, it.yL}, {it.c, it.yH}, platform::QBColor(0));
        // Drawn last so that the thick tick lies over the line joining low and high.
        closeTick(Pic, it);
    }
    Pic.setDrawWidth(1);
}

void mdGraphs::Draw_VerticalHLCB(Canvas& Pic, Integer ItemCount, const VariantArray& ChartData, const Variant& ChartTop)
{
    const double top = platform::CDbl(ChartTop);
    Pic.setFillStyle(platform::FillStyle::Solid);
    for (int i = 1; i <= ItemCount; ++i) {
        const HlcItem it = hlcItem(i, ItemCount, ChartData, top);
        Pic.setDrawWidth(1);
        // The range is one filled box from the low left corner to the high right one. The close
        // tick must follow it, or the fill would cover the tick; being 4 units wider, the tick
        // stands out 2 units on each side.
        Pic.line({it.c - it.w2 / 2, it.yL}, {it.c + it.w2 / 2, it.yH}, platform::QBColor(10), platform::LineForm::FilledBox);
        closeTick(Pic, it);
    }
    Pic.setDrawWidth(1);
}

void mdGraphs::Display_HLCLegendA(Canvas& Pic, const QStringList& SeriesNames)
{
    const int h = static_cast<int>(std::lround(Pic.textHeight(nameAt(SeriesNames, 1))));
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setDrawWidth(2);
    float y = static_cast<float>(h * 1.5 + 50);
    // Pairs of palette colour and series index, in row order: low, close, high. The colours repeat
    // those Draw_VerticalHLCA uses for the same series.
    const std::array<std::pair<int, int>, 3> rows{{{9, 2}, {12, 3}, {13, 1}}};
    for (const auto& [colour, series] : rows) {
        Pic.line({105, y - 4}, platform::Step(5, 0), platform::QBColor(colour));
        printAt(Pic, 112, y, nameAt(SeriesNames, series));
        y = static_cast<float>(y - h * 1.5);
    }
}

// Takes its names from other places than style A: index 1 names the range box and index 2 the
// close tick, although the close values are still in data column 3.
void mdGraphs::Display_HLCLegendB(Canvas& Pic, const QStringList& SeriesNames)
{
    const int h = static_cast<int>(std::lround(Pic.textHeight(nameAt(SeriesNames, 1))));
    Pic.setFillStyle(platform::FillStyle::Solid);
    Pic.setDrawWidth(2);
    float y = static_cast<float>(h * 1.5 + 50);
    Pic.line({105, y - 4}, platform::Step(5, 5), platform::QBColor(10), platform::LineForm::FilledBox);
    printAt(Pic, 112, y + 2, nameAt(SeriesNames, 1));
    // A step of 2h instead of the 1.5h used in style A, since the first swatch is a box 5 units
    // high and not a line.
    y = static_cast<float>(y - 2 * h);
    Pic.line({105, y - 4}, platform::Step(5, 0), platform::QBColor(12));
    printAt(Pic, 112, y, nameAt(SeriesNames, 2));
}

} // namespace common
