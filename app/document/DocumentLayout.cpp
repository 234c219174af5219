/*
 * Turns control sizes into rectangles and scroll ranges by plain arithmetic in twips, with nothing
 * kept between calls. splitPanels divides the window between hierarchy and tables; arrangeTables
 * and arrangeHierarchy place the controls inside each area. In these two, later rectangles are
 * computed from earlier ones, so the order of the assignments matters. reachBoxes starts from an
 * arranged scroll value and canvas place and widens the range to take in the boxes.
 */
#include "DocumentLayout.h"

#include <algorithm>
#include <cmath>

namespace document::layout {

namespace {
double nonNegative(double twips) { return std::max(0.0, twips); }
} // namespace

// The limits are tested in turn, the second on a position the first may have set to 0. In a window
// 8000 high, a drop at 1500 gives position 0 and tables 7940 high, while a drop at 7000 lies
// beyond 6000 and puts the bar at the bottom edge. With a height of 1500, a drop at 1000 sets both
// flags.
PanelSplit splitPanels(double position, double width, double height, double splitterHeight)
{
    PanelSplit split;
    double p = position;
    if (p < 2000) {
        p = 0;
        split.splitterTop = 0;
        split.tablesFirst = true;
    }
    // Filled in before p can move to the bottom, so with hierarchyOnly set this rectangle still
    // follows the drop position.
    split.tables = {0, p + 60, nonNegative(width), nonNegative(height - p - 60)};
    if (p > height - 2000) {
        p = nonNegative(height - splitterHeight);
        split.hierarchyOnly = true;
    }
    split.position = p;
    split.splitterTop = p;
    split.hierarchy = {0, 0, nonNegative(width), p};
    return split;
}

TableLayout arrangeTables(const TableSizes& s)
{
    TableLayout t;
    t.stripWidth = nonNegative(tableStripWidth(s.areaWidth));
    t.stripHeight = nonNegative(tableStripHeight(s.areaHeight));
    // A strip 8940 wide gives (8940 - 120) / 5 = 1764 for each tab.
    t.tabWidth = std::max(0.0, std::round((t.stripWidth - 120) / 5));
    t.panel = {s.stripClient.left, s.stripClient.top, nonNegative(s.stripClient.width - 30),
               nonNegative(s.stripClient.height)};
    if (s.areaWidth < 3000 || s.areaHeight < 2000)
        return t;
    t.contents = true;
    const double pw = t.panel.width, ph = t.panel.height;

    t.tbDS1 = {60, 60};
    t.tbDS2 = {t.tbDS1.left + s.tbDS1Width, 60, nonNegative(pw - s.tbDS1Width - 120)};
    t.picDecisionInfo = {60, t.tbDS1.top + s.tbDS1Height + 10, nonNegative(pw - 120), nonNegative(ph - 540)};
    t.lblTitleWidth = nonNegative(t.picDecisionInfo.width - s.lblTitleLeft - 120);
    // With a height of 1000 and rtBoxTop 580, 420 - 120 is exactly 300, so the box shows and is
    // 360 high.
    t.rtBoxShown = t.picDecisionInfo.height - s.rtBoxTop - 120 >= 300;
    if (t.rtBoxShown)
        t.rtBox = {20, s.rtBoxTop, nonNegative(t.picDecisionInfo.width - 100),
                   nonNegative(t.picDecisionInfo.height - s.rtBoxTop - 60)};

    t.tbDT1 = {60, 60};
    t.tbDT2 = {t.tbDT1.left + s.tbDT1Width, 60, nonNegative(pw - s.tbDT1Width - 120)};
    t.txtEditBoxWidth = nonNegative(t.tbDT2.width - s.txtEditBoxLeft - 120);
    t.gridDT = {60, t.tbDT1.top + s.tbDT1Height + 30, nonNegative(pw - 120), nonNegative(ph - s.gridDTTop - 10)};

    t.otherGrid = {60, 60, nonNegative(pw - 120), nonNegative(ph - 120)};
    return t;
}

HierarchyLayout arrangeHierarchy(const HierarchySizes& s)
{
    HierarchyLayout h;
    if (s.width < 3000 || s.height < 2000)
        return h;
    h.arranged = true;
    const double l = s.toolbarsShown ? s.toolsVWidth : 0;
    h.picMask = {l, 0, nonNegative(s.width - l - s.vscrWidth - 60),
                 nonNegative(s.height - s.viewBarHeight - s.altPanelHeight - 40)};

    if (s.arrangement == 0) {
        h.canvasPlaced = true;
        h.hscrValue = 0;
        h.vscrValue = 0;
        h.canvas = {-10000, 0, CanvasSize, CanvasSize};
    } else if (s.arrangement == 1) {
        h.canvasPlaced = true;
        h.hscrValue = -7000;
        h.vscrValue = 7000;
        h.canvas = {0, -10000, CanvasSize, CanvasSize};
    }

    h.vscr = {l + h.picMask.width, 0, s.vscrWidth, nonNegative(s.height - s.hscrHeight - s.altPanelHeight - 120)};
    h.viewBar = {l, s.height - s.viewBarHeight - s.altPanelHeight - 40, nonNegative(s.width - l - s.vscrWidth),
                 s.viewBarHeight};
    h.hscr = {s.tbViewBarWidth + 120, s.hscrTop, nonNegative(h.viewBar.width - s.tbViewBarWidth - 180), s.hscrHeight};
    h.protectionLeft = h.vscr.left + 60;
    h.protectionTop = h.viewBar.top + 60;
    h.altPanel = {60, s.height - s.altPanelHeight - 40, nonNegative(s.width - 180), s.altPanelHeight};

    h.tbAddAltLeft = 0;
    h.cmdBackFastLeft = h.tbAddAltLeft + s.tbAddAltWidth;
    h.cmdBackLeft = h.cmdBackFastLeft + s.cmdBackFastWidth;
    // Set from the panel's right edge first, because cmdGo's place is measured back from it.
    h.cmdGoFastLeft = h.altPanel.width - s.cmdGoFastWidth - 60;
    h.cmdGoLeft = h.cmdGoFastLeft - s.cmdGoWidth;
    return h;
}

// Take the range -7000 to 7000, value 0, canvas -10000 and view 8000: the view starts at canvas
// twip 10000 and offset is -10000. A first box at 1000 pulls min to 1000 - 120 - 10000 = -9120. A
// goal from 1000 to 2455 is out of view; centring it asks for -12273, which is held at -9120, and
// the canvas moves to -880, so the goal appears 120 twips inside the view.
ScrollAxis reachBoxes(const ScrollAxis& axis, double first, double last, double goalFirst, double goalLast)
{
    // A box a little inside the view's edge, not touching it.
    constexpr double Margin = 120;
    const double offset = axis.value + axis.canvas; // scroll value minus the first canvas twip in view
    const auto scrollValue = [](double v) {
        return static_cast<int>(std::clamp(std::round(v), -32768.0, 32767.0)); // 16-bit scroll values
    };
    ScrollAxis reach = axis;
    if (first <= last) {
        reach.min = std::min(axis.min, scrollValue(first - Margin + offset));
        reach.max = std::max(axis.max, scrollValue(last + Margin - axis.view + offset));
    }
    const double shownFirst = axis.value - offset;
    // A goal that merely touches the view's edge does not count as showing.
    const bool goalShows = goalLast > shownFirst && goalFirst < shownFirst + axis.view;
    if (!goalShows && goalFirst <= goalLast) {
        const double centred = (goalFirst + goalLast - axis.view) / 2;
        reach.value = std::clamp(scrollValue(centred + offset), reach.min, reach.max);
    }
    // A value that was not moved may lie outside the given range, so the range is stretched to
    // hold it.
    reach.min = std::min(reach.min, reach.value);
    reach.max = std::max(reach.max, reach.value);
    reach.canvas = axis.canvas - (reach.value - axis.value);
    return reach;
}

} // namespace document::layout
