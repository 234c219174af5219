// The square chart on which the weights wizards' direct pages mark an interval of a weight ratio: two
// handles dragged with the mouse, two rays from the bottom-left corner to them and the filled cone
// between the rays, with the names and marks of the two attributes beside the axes. The slope of a ray is
// the ratio of the target's weight (vertical) to the reference's (horizontal).
//
// The handles' centres are kept exactly, as single-precision chart pixels, in the page's own array; the
// widgets show them at the nearest pixel. After a drag step the chart calls back the page, which checks
// the interval shown.
#pragma once

#include <analysis/weightratios/RatioJudgment.h>

#include <QObject>

#include <array>
#include <functional>

class QWidget;

namespace platform {
class ImageBox;
class Label;
class Line;
class PictureBox;
} // namespace platform

namespace common {

using weightratios::ChartPoint;

class RatioChart : public QObject {
    Q_OBJECT
public:
    // Builds the chart and its captions inside `container` (whose scale is twips); `centres` is the page's
    // store of the two handle centres. The page owns the chart object; its widgets belong to `container`.
    RatioChart(QWidget& container, std::array<ChartPoint, 2>& centres);

    platform::PictureBox* picTradeOffsRange;
    std::array<platform::Line*, 5> GridV{};
    std::array<platform::Line*, 5> GridH{};
    std::array<platform::PictureBox*, 2> picHandle{};
    std::array<platform::Line*, 2> BorderL{};
    platform::ImageBox* imgTargetAtt;
    platform::Label* lblChartTarAtt;
    platform::ImageBox* imgRefAtt;
    platform::Label* lblChartRefAtt;

    // S of the ratio mapping, in chart pixels.
    float ChartSize = 252;
    // A pair with one ratio (the DEA references): either handle dragged takes the other with it.
    bool dragsBothHandles = false;
    // After every drag step that moved a handle and redrew the cone.
    std::function<void()> dragged;

    // Handle k's centre, kept exactly; its widget at the nearest pixel and its ray's end.
    void setHandle(int k, ChartPoint centre);
    // Both handles, shown and in front.
    void placeHandles(ChartPoint c0, ChartPoint c1);
    // The cone between the rays to the two centres, filled light orange, drawn afresh.
    void Draw_PreferenceCone(ChartPoint c0, ChartPoint c1);
    // A handle follows the pointer (twips of the chart) over the chart; leaving it changes nothing.
    void picTradeOffsRange_DragOver(QWidget* Source, double X, double Y, int State);
    // The chart's and the handles' sizes for the validity test.
    weightratios::ChartFrame frame() const;

    const std::array<ChartPoint, 2>& centres() const { return centres_; }

private:
    std::array<ChartPoint, 2>& centres_;
};

} // namespace common
