/*
 * Draws a square chart with two draggable handles and keeps three things in step: the centres in
 * the caller's array, the handle widgets with their rays, and the filled cone. A drag goes through
 * setHandle, which stores and moves, then Draw_PreferenceCone, then the dragged callback. Controls
 * and lines are placed in twips while centres and the cone are in pixels, so values are converted
 * where the two meet.
 */
#include "RatioChart.h"

#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/Line.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

#include <cmath>

namespace common {

namespace {

// Where the chart lies in its container, in pixels.
constexpr double ChartLeft = 62;
constexpr double ChartTop = 26;
constexpr double ChartSide = 252;
constexpr double HandleSide = 6;
constexpr double Twips = platform::TwipsPerPixel;

platform::Label* label(QWidget& parent, double left, double top, double width, double height)
{
    auto* l = new platform::Label(QString(), &parent);
    platform::moveControl(*l, left * Twips, top * Twips, width * Twips, height * Twips);
    return l;
}

platform::ImageBox* mark(QWidget& parent, double left, double top)
{
    auto* image = new platform::ImageBox(&parent);
    platform::moveControl(*image, left * Twips, top * Twips, 18 * Twips, 18 * Twips);
    return image;
}

} // namespace

// Keeps a reference to the centres array, which must therefore outlive the chart. No centre is
// read or written here, so the handles sit in the top-left corner until placeHandles or setHandle
// is called.
RatioChart::RatioChart(QWidget& container, std::array<ChartPoint, 2>& centres)
    : QObject(),
      picTradeOffsRange(new platform::PictureBox(&container)),
      imgTargetAtt(mark(container, 36, 4)),
      lblChartTarAtt(label(container, 58, 6, 300, 16)),
      imgRefAtt(mark(container, ChartLeft + ChartSide + 4, ChartTop + ChartSide - 18)),
      lblChartRefAtt(label(container, ChartLeft, ChartTop + ChartSide + 4, ChartSide, 16)),
      centres_(centres)
{
    platform::PictureBox& chart = *picTradeOffsRange;
    chart.setBackColor(platform::RGB(255, 255, 255));
    chart.setAutoRedraw(true);
    platform::moveControl(chart, ChartLeft * Twips, ChartTop * Twips, ChartSide * Twips, ChartSide * Twips);
    // Handles are placed and drags read in chart pixels.
    chart.setScaleMode(platform::ScaleMode::Pixels);
    lblChartRefAtt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 0; k < 5; ++k) {
        // Five lines cut the side into six equal parts: 252 / 6 puts them at 42, 84, 126, 168 and
        // 210 pixels, converted to twips.
        const double at = (k + 1) * ChartSide / 6 * Twips;
        GridH[k] = new platform::Line(&chart);
        GridH[k]->setBorderColor(static_cast<qint32>(platform::RGB(224, 224, 224)));
        GridH[k]->setEnds(0, at, ChartSide * Twips, at);
        GridV[k] = new platform::Line(&chart);
        GridV[k]->setBorderColor(static_cast<qint32>(platform::RGB(224, 224, 224)));
        GridV[k]->setEnds(at, 0, at, ChartSide * Twips);
    }
    for (int k = 0; k < 2; ++k) {
        BorderL[k] = new platform::Line(&chart);
        BorderL[k]->setBorderColor(static_cast<qint32>(platform::RGB(192, 0, 0)));
        // Both ends start in the bottom-left corner, giving a ray of no length; setHandle later
        // moves only the second end.
        BorderL[k]->setEnds(0, ChartSide * Twips, 0, ChartSide * Twips);
        picHandle[k] = new platform::PictureBox(&chart);
        picHandle[k]->setBackColor(platform::RGB(128, 0, 0));
        platform::moveControl(*picHandle[k], 0, 0, HandleSide * Twips, HandleSide * Twips);
        platform::setDragMode(*picHandle[k], 1);
    }
    // The chart takes the drags of its handles; the handles themselves have no drag events, so the chart
    // goes on hearing the pointer while it is over one of them.
    connect(&platform::controlEvents(chart), &platform::ControlEvents::DragOver, this,
            [this](QWidget* s, double x, double y, int state) { picTradeOffsRange_DragOver(s, x, y, state); });
}

void RatioChart::setHandle(int k, ChartPoint centre)
{
    centres_[k] = centre;
    // The widget is placed by its top-left corner, half a handle from the centre: a centre at x =
    // 100.4 gives round(97.4) = 97, while the stored centre and the ray keep 100.4. The cone is
    // not redrawn here, so callers do that once their handles are set.
    picTradeOffsRange->placeChild(*picHandle[k], std::round(centre.x - HandleSide / 2),
                                  std::round(centre.y - HandleSide / 2));
    BorderL[k]->setEnds(0, ChartSide * Twips, centre.x * Twips, centre.y * Twips);
}

void RatioChart::placeHandles(ChartPoint c0, ChartPoint c1)
{
    setHandle(0, c0);
    setHandle(1, c1);
    for (platform::PictureBox* handle : picHandle) {
        handle->setVisible(true);
        platform::zOrder(*handle, 0);
    }
}

void RatioChart::Draw_PreferenceCone(ChartPoint c0, ChartPoint c1)
{
    platform::PictureBox& chart = *picTradeOffsRange;
    chart.cls();
    chart.setAutoRedraw(true);
    chart.setScaleMode(platform::ScaleMode::Pixels);
    chart.setFillStyle(platform::FillStyle::Solid);
    chart.setFillColor(platform::RGB(255, 224, 192));
    chart.setForeColor(platform::vbWindowBackground);
    chart.setDrawWidth(1);
    chart.setPolyFillMode(platform::PolyFillMode::Winding);
    // The height is read after the switch to pixels, so it is in the same unit as the centres.
    const auto v = weightratios::ConeVertices(c0, c1, static_cast<float>(chart.scaleHeight()));
    chart.polygon({QPoint(v[0][0], v[0][1]), QPoint(v[1][0], v[1][1]), QPoint(v[2][0], v[2][1])});
}

void RatioChart::picTradeOffsRange_DragOver(QWidget* Source, double X, double Y, int State)
{
    if (State == 1)
        return;
    // Anything dragged over the chart arrives here; a source that is neither handle gives -1 and
    // is ignored.
    const int k = Source == picHandle[0] ? 0 : Source == picHandle[1] ? 1 : -1;
    if (k < 0)
        return;
    const ChartPoint at{static_cast<float>(platform::twipsToPixels(X)), static_cast<float>(platform::twipsToPixels(Y))};
    setHandle(k, at);
    // With k = 0 the partner is 1 and the reverse, so both centres become equal and the two rays
    // coincide.
    if (dragsBothHandles)
        setHandle(1 - k, at);
    // The centres are stored and the cone redrawn before the callback, so its receiver finds the
    // new state.
    Draw_PreferenceCone(centres_[0], centres_[1]);
    if (dragged)
        dragged();
}

// Widths come back in twips and are divided down to pixels, the unit of ChartSize.
weightratios::ChartFrame RatioChart::frame() const
{
    return {ChartSize, static_cast<float>(platform::controlWidth(*picTradeOffsRange) / Twips),
            static_cast<float>(platform::controlWidth(*picHandle[0]) / Twips)};
}

} // namespace common
