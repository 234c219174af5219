/*
 * Paints one attribute group at a time, either as ratio bars or as a slider panel, in a coordinate
 * system where the rows fill y 0 to 100 and the header lies above at negative y. A full drawing
 * sets the scale, paints frame, ticks and bars, and returns the bar rectangles by position. The
 * redraw routines take those rectangles back and repaint single bars without clearing the canvas,
 * so they rely on the scale the full drawing left. Shapes are filled first and outlined last,
 * because a later fill would cover the outline.
 */
#include "RatioBarsDrawing.h"

#include <ConeModel.h>

#include <widgets/Draw3DFrame.h>

#include <platform/core/Format.h>
#include <platform/drawing/Canvas.h>

#include <cmath>
#include <cstdint>

namespace snddea {

namespace {

using platform::DrawStyle;
using platform::LineForm;
using platform::OleColor;

constexpr OleColor Black = 0;
constexpr OleColor White = platform::RGB(255, 255, 255);
constexpr OleColor Red = platform::RGB(255, 0, 0);
constexpr OleColor Green = platform::RGB(0, 255, 0);
constexpr OleColor Blue = platform::RGB(0, 0, 255);
constexpr OleColor Teal = platform::RGB(0, 128, 128);
constexpr OleColor Olive = platform::RGB(128, 128, 0);
constexpr OleColor LightYellow = platform::RGB(255, 255, 128);
constexpr OleColor LightCyan = platform::RGB(128, 255, 255);
constexpr OleColor ButtonFace = platform::vbButtonFace;
constexpr OleColor Workspace = platform::vbApplicationWorkspace;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

OleColor BarColour(RatioSide side)
{
    return side == RatioSide::Reciprocal ? Olive : Teal;
}

OleColor SliderColour(RatioSide side)
{
    return side == RatioSide::Reciprocal ? LightYellow : LightCyan;
}

void Tick(platform::Canvas& pic, double x, double top)
{
    pic.line({x, top}, {x, -0.5});
}

// "¤" in red, horizontally centred on x with its top at y -4.
void ReferenceSign(platform::Canvas& pic, double x)
{
    const QString sign = QStringLiteral("\u00A4");
    pic.setForeColor(Red);
    pic.setCurrentX(x - pic.textWidth(sign) / 2);
    pic.setCurrentY(-4);
    pic.print(sign);
    pic.setForeColor(Black);
}

void Rows(platform::Canvas& pic, int n)
{
    for (int i = 1; i <= n; ++i) {
        // The row's lower edge: with 4 rows the lines fall at 25, 50, 75 and 100. With no rows the
        // loop does not run, so nothing is divided by zero.
        const double y = 100.0 * i / n;
        pic.line({-1, y}, {101, y}, Workspace);
    }
}

// The height of the name of the attribute at the row's position, which places its bar in the row
// although the name is not printed.
double NameHeight(platform::Canvas& pic, const mdMain& d, int group, int row)
{
    // Rows count from 1 and the group's list from 0, so row 1 reads element 0.
    return pic.textHeight(d.DocAttributes.AttName[at(GroupList(d, group)[at(row - 1)])]);
}

void FilledBar(platform::Canvas& pic, const BarRect& r, OleColor fill)
{
    pic.line({r.X1, r.YTop}, {r.X2, r.YBottom}, fill, LineForm::FilledBox);
    pic.line({r.X1, r.YTop}, {r.X2, r.YBottom}, Black, LineForm::Box);
}

} // namespace

std::vector<BarRect> DrawRatioBarsOn(platform::Canvas& pic, const mdMain& d, int group, const RatioScale& scale)
{
    const int n = GroupCount(d, group);
    pic.cls();
    pic.setDrawWidth(1);
    pic.setDrawStyle(DrawStyle::Solid);
    pic.setFillStyle(platform::FillStyle::Transparent);
    // The width, 102 - (-6) = 108, has to agree with BarsScaleWidth. The scale is set before
    // anything is drawn or measured, since the coordinates below and the returned rectangles are
    // in these units.
    pic.scale(-6, -9, 102, 101);
    pic.setForeColor(Black);

    pic.line({-1, -8}, {101, 0}, ButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -1, -8, 101, -5);
    pic.line({-1, -8}, {101, 0}, Black, LineForm::Box);
    pic.line({-5, 0.5}, {-1, 100}, ButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -5, 0.5, -3, 100);
    pic.line({-5, 0.5}, {-1, 100}, Black, LineForm::Box);
    pic.line({-5, -8}, {-1, 100}, Black, LineForm::Box);
    pic.line({-1, 0}, {101, 100}, White, LineForm::FilledBox);
    pic.line({-1, 0}, {101, 100}, Black, LineForm::Box);
    Rows(pic, n);

    // The cost group's ticks right of the reference are one unit long.
    const double rightTop = group == 1 ? -1.5 : -2.5;
    // Gives the pixel column an x falls in, which lets the scale drop ticks that would land on the
    // same column. It depends on the canvas scale set above.
    const auto column = [&pic](double x) { return static_cast<std::int64_t>(std::llround(pic.toPixels(x, 0).x())); };
    for (const weightratios::RatioTick& tick : scale.ticks(column)) {
        Tick(pic, tick.x, tick.kind == weightratios::RatioTick::Kind::Right ? rightTop : -2.5);
        if (tick.kind != weightratios::RatioTick::Kind::Reference)
            continue;
        ReferenceSign(pic, scale.oneX());
        pic.setDrawStyle(DrawStyle::DashDot);
        pic.line({scale.oneX(), 0.2}, {scale.oneX(), 99.8}, Green);
        // Back to solid at once, otherwise the remaining ticks and the bar outlines would be
        // dash-dotted too.
        pic.setDrawStyle(DrawStyle::Solid);
    }

    std::vector<BarRect> bars;
    for (int i = 1; i <= n; ++i) {
        // EntryAt takes the position from 0, while BarOf and NameHeight take the row from 1. The
        // bar for row i therefore ends up at index i - 1 of the result.
        const BarRect r = BarOf(scale, EntryAt(d, group, i - 1), i, n, NameHeight(pic, d, group, i));
        FilledBar(pic, r, BarColour(r.Side));
        bars.push_back(r);
    }
    return bars;
}

void RedrawRatioBar(platform::Canvas& pic, const BarRect& drawn, const BarRect& current, RatioSide side)
{
    // The fill covers the whole original bar and so erases the interval painted before. Its colour
    // comes from the side argument, not from drawn.Side.
    pic.line({drawn.X1, drawn.YTop}, {drawn.X2, drawn.YBottom}, BarColour(side), LineForm::FilledBox);
    // The insets keep a rim of the bar visible around the interval: a current bar from x 20 to 40
    // and y 10 to 20 is painted from 20.2 to 39.8 and 11.4 to 18.7.
    pic.line({current.X1 + 0.2, current.YTop + 1.4}, {current.X2 - 0.2, current.YBottom - 1.3}, LightYellow,
             LineForm::FilledBox);
    pic.line({drawn.X1, drawn.YTop}, {drawn.X2, drawn.YBottom}, Black, LineForm::Box);
}

std::vector<BarRect> DrawSliderPanelOn(platform::Canvas& pic, const mdMain& d, int group, const SliderScale& scale)
{
    const int n = GroupCount(d, group);
    pic.cls();
    pic.setDrawWidth(1);
    pic.setDrawStyle(DrawStyle::Solid);
    pic.setFillStyle(platform::FillStyle::Transparent);
    // Wider than the bars form's scale, to make room for the weight strip from x 101 to 111. The
    // strip is only outlined here; PrintSliderWeights fills it.
    pic.scale(-6, -6, 112, 101);
    pic.setForeColor(Black);

    pic.line({-1, -5}, {101, 0}, ButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -1, -5, 101, 0);
    pic.line({-1, -5}, {101, 0}, Black, LineForm::Box);
    pic.line({-5, 0}, {-1, 100}, ButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -5, 0.5, -3, 100);
    pic.line({-5, 0}, {-1, 100}, Black, LineForm::Box);
    pic.line({101, 0}, {111, 100}, Black, LineForm::Box);
    pic.line({-1, 0}, {101, 100}, White, LineForm::FilledBox);
    pic.line({-1, 0}, {101, 100}, Black, LineForm::Box);
    Rows(pic, n);

    // Both ends are included: HalfTicks = 5 gives 11 ticks, j = 0 to 10, with the centre at j = 5.
    for (int j = 0; j <= 2 * scale.HalfTicks; ++j) {
        const double x = j * static_cast<double>(scale.Unit);
        pic.line({x, -2.5}, {x, -0.5}, Black);
        if (j == scale.HalfTicks) {
            ReferenceSign(pic, scale.CenterX);
            // The ticks right of the centre are drawn while the dash-dot style is on.
            pic.setDrawStyle(DrawStyle::DashDot);
            pic.line({scale.CenterX, 0.2}, {scale.CenterX, 99.8}, Green);
        }
    }

    std::vector<BarRect> bars;
    for (int k = 1; k <= n; ++k) {
        const BarRect r = SliderBar(EntryAt(d, group, k - 1), scale, k, n, NameHeight(pic, d, group, k));
        // Ends the dash-dot style left on by the centre line before the first bar is outlined.
        pic.setDrawStyle(DrawStyle::Solid);
        FilledBar(pic, r, SliderColour(r.Side));
        pic.line({scale.CenterX, r.YTop + 1.4}, {scale.CenterX, r.YBottom - 1.3}, Red);
        bars.push_back(r);
    }
    // With an empty group the bar loop never runs, and this line alone restores the solid style.
    pic.setDrawStyle(DrawStyle::Solid);
    return bars;
}

void PrintSliderWeights(platform::Canvas& pic, const mdMain& d, int group, const std::vector<BarRect>& bars)
{
    // Clears the old numbers first, since printing new ones over them would leave both visible.
    pic.line({101, 0}, {111, 100}, White, LineForm::FilledBox);
    pic.line({101, 0}, {111, 100}, Black, LineForm::Box);
    pic.setForeColor(Blue);
    // Stops at the shorter of the group and the bar list, so an empty list just leaves a cleared
    // strip.
    for (int p = 0; p < GroupCount(d, group) && at(p) < bars.size(); ++p) {
        pic.setCurrentX(102);
        pic.setCurrentY(bars[at(p)].YTop);
        pic.print(platform::Format(platform::Variant(SliderWeightAt(d, group, p)), QStringLiteral("0.00")));
    }
    pic.setForeColor(Black);
}

void RedrawSliderBar(platform::Canvas& pic, const BarRect& bar, float X, RatioSide side)
{
    // Refilling the bar wipes the previous red mark, so the caller need not know where it was. X
    // is in panel units, like the bar's own edges.
    pic.line({bar.X1, bar.YTop}, {bar.X2, bar.YBottom}, SliderColour(side), LineForm::FilledBox);
    pic.line({X, bar.YTop + 1.4}, {X, bar.YBottom - 1.3}, Red);
    pic.line({bar.X1, bar.YTop}, {bar.X2, bar.YBottom}, Black, LineForm::Box);
}

} // namespace snddea
