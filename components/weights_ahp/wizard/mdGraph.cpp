/*
 * Draws a bar chart on a Canvas in two passes that share one user scale. The grid pass sets that
 * scale and draws title, axes, ticks and names; the bar pass sets no scale of its own and relies
 * on the one left in force, so it must come second. Both passes get the same maximum, which keeps
 * the bar lengths in step with the value labels.
 */
#include "mdGraph.h"

#include <widgets/ChartHelpers.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/OleColor.h>

namespace tolvane_ahp {

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::Variant;

constexpr int TickCount = 5;
constexpr int FirstSeriesColour = 11; // series j is palette colour 11 + j: the first light red

// Chart positions are single-precision values, as the chart's drawing has always been computed.
float single(double x) { return static_cast<float>(x); }

using common::chart::nameAt;
using common::chart::number;
using common::chart::printAt;

} // namespace

void Display_HBarGraphCMain(Canvas& pic, const QString& title, std::int16_t itemCount,
                            const std::vector<QString>& itemNames, std::int16_t seriesCount,
                            const std::vector<QString>& /*seriesNames*/, const platform::VariantArray& values)
{
    const Variant maxValue(std::int16_t{1});
    pic.cls();
    pic.setScaleMode(platform::ScaleMode::Twips);
    Display_VerticalGridB(pic, title, itemCount, itemNames, TickCount, maxValue);
    Draw_HorizontalBarsC(pic, itemCount, values, seriesCount, maxValue);
}

void Display_VerticalGridB(Canvas& pic, const QString& title, std::int16_t itemCount,
                           const std::vector<QString>& itemNames, std::int16_t tickCount, const Variant& maxValue)
{
    const int savedWidth = pic.drawWidth();
    const platform::DrawStyle savedStyle = pic.drawStyle();
    pic.setDrawWidth(1);
    // This scale is left in force on return, because Draw_HorizontalBarsC places its bars in it.
    pic.scale(-30, 110, 110, -10);

    printAt(pic, single((100 - pic.textWidth(title)) / 2), single(102 - pic.textHeight(title)), title);

    const platform::OleColor fore = pic.foreColor();
    pic.line({0, 0}, {0, 100}, fore);
    pic.line({0, 0}, {100, 0}, fore);

    const double top = platform::CDbl(maxValue);
    QString label;
    for (int t = 1; t <= tickCount; ++t) {
        // With five ticks and a maximum of 1, tick 2 stands at x = 40 and is labelled from 2 * 1 /
        // 5 = 0.4.
        const float x = single(t * 100.0 / tickCount);
        pic.setDrawStyle(platform::DrawStyle::Dot);
        pic.line({x, 0}, {x, 100}, platform::vbButtonFace);
        // The style goes back in each round, so the item ticks and the frame below are not dotted.
        pic.setDrawStyle(savedStyle);
        label = platform::Format(Variant(t * top / tickCount), QStringLiteral("#,##0.#"));
        printAt(pic, single(x - pic.textWidth(label) / 2), single(-8 - pic.textHeight(label)), label);
    }
    const QString zero = QStringLiteral("0");
    // The last tick label lends its height, which puts the zero on the same line as the others;
    // without ticks the label is empty and the zero's own height serves.
    printAt(pic, single(-pic.textWidth(zero) / 2), single(-8 - pic.textHeight(label.isEmpty() ? zero : label)), zero);

    for (int i = 1; i <= itemCount; ++i) {
        // The tick marks the upper edge of the slot and the name sits half a slot lower: with 4
        // items, item 1 has its tick at 25 and its name centred on 12.5.
        const float y = single(i * 100.0 / itemCount);
        pic.line({-1, y}, {2, y}, fore);
        const QString name = nameAt(itemNames, i);
        printAt(pic, single(-1 - pic.textWidth(name)), single(y - 50.0 / itemCount - pic.textHeight(name) / 2), name);
    }

    // Top and right edge come after the grid, since the last dotted line also lies at x = 100.
    pic.line({0, 100}, {100, 100}, fore);
    pic.line({100, 100}, {100, 0}, fore);
    pic.setDrawWidth(savedWidth);
    pic.setDrawStyle(savedStyle);
}

void Draw_HorizontalBarsC(Canvas& pic, std::int16_t itemCount, const platform::VariantArray& values,
                          std::int16_t seriesCount, const Variant& maxValue)
{
    // Both counts are divisors below.
    if (itemCount < 1 || seriesCount < 1)
        return;
    const double top = platform::CDbl(maxValue);
    const float slot = single(100.0 / itemCount);
    const float thickness = single(slot * 75.0 / (seriesCount * 100.0));
    pic.setFillStyle(platform::FillStyle::Solid);
    for (int i = 1; i <= itemCount; ++i) {
        // Half the stack's thickness below the slot's middle: with 4 items and one series the slot
        // is 25 and the bar 18.75 thick, so bar 1 runs from 3.125 to 21.875.
        pic.setCurrentY(single(i * slot - slot / 2.0 - seriesCount * thickness / 2.0));
        for (int j = 1; j <= seriesCount; ++j) {
            // Only x is reset between series; y carries on from the box before.
            pic.setCurrentX(0);
            pic.setFillColor(platform::QBColor(FirstSeriesColour + j));
            const float length = single(number(values, i, j) * 100.0 / top);
            // The box leaves the current point at its far corner, so the next series stands on it.
            pic.line(platform::Step(length, thickness), pic.foreColor(), platform::LineForm::Box);
        }
    }
}

} // namespace tolvane_ahp
