// Where the document window's areas and controls go, as functions from sizes to rectangles in exact
// twips. The window reads the sizes of its controls, asks these functions, and moves the controls; the
// widgets then snap to whole pixels, so the arithmetic is tested here, not on the widgets.
#pragma once

namespace document::layout {

// Left, Top, Width, Height in twips; a negative width or height keeps the control's own.
struct Rect {
    double left = 0;
    double top = 0;
    double width = -1;
    double height = -1;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The splitter between the hierarchy area (above) and the table area (below).
struct PanelSplit {
    double position = 0;    // the split applied (the caller's position after the call)
    double splitterTop = 0; // top of the splitter bar
    // Within 2000 twips of the top: the tables are placed (and laid out) before anything else.
    bool tablesFirst = false;
    bool hierarchyOnly = false; // within 2000 twips of the bottom: the table area is hidden
    Rect hierarchy;             // the hierarchy area
    Rect tables;                // the table area: where it is shown, or placed first
};

// The split for a drop at `position` in a window whose inner size is width x height, with a splitter bar
// `splitterHeight` high. No size comes out negative, however small the window.
PanelSplit splitPanels(double position, double width, double height, double splitterHeight);

// The table area: the tab strip, the five panels stacked over its client area, and the contents of the
// decision-situation and decision-table panels and of the three other grids.
struct TableSizes {
    double areaWidth = 0;
    double areaHeight = 0;
    // The tab strip's client area once the strip has its new size (in the table area).
    Rect stripClient;
    double tbDS1Width = 0;
    double tbDS1Height = 0;
    double lblTitleLeft = 0;
    double rtBoxTop = 0; // RTBoxDS's own top inside picDecisionInfo
    double tbDT1Width = 0;
    double tbDT1Height = 0;
    double txtEditBoxLeft = 0;
    double gridDTTop = 0; // gridDTScores's top before the layout moves it
};

struct TableLayout {
    double stripWidth = 0;
    double stripHeight = 0;
    double tabWidth = 0; // each of the five tabs, to the nearest whole twip
    Rect panel;          // Container(0) to Container(4)
    bool contents = false; // false: the area is under 3000 x 2000 and the panels' contents stay put
    Rect tbDS1;
    Rect tbDS2;
    Rect picDecisionInfo;
    double lblTitleWidth = 0; // lblObjective takes the same
    bool rtBoxShown = false;
    Rect rtBox;
    Rect tbDT1;
    Rect tbDT2;
    double txtEditBoxWidth = 0;
    Rect gridDT;
    Rect otherGrid; // gridVTValues, gridVJInfo, gridPCInfo in their panels
};

// The size the tab strip takes first; its client area then follows from the platform's tab control.
inline double tableStripWidth(double areaWidth) { return areaWidth - 60; }
inline double tableStripHeight(double areaHeight) { return areaHeight - 60; }

TableLayout arrangeTables(const TableSizes& sizes);

// The hierarchy area: viewing window, canvas and scroll bars, view bar, protection symbol and the
// alternatives panel with its buttons.
struct HierarchySizes {
    double width = 0;
    double height = 0;
    bool toolbarsShown = true;     // "Hide Hierarchy Toolbar" is the visible item
    double toolsVWidth = 0;        // tbHierarchyToolsV
    double vscrWidth = 0;          // vscrHierarchy
    double hscrHeight = 0;         // hscrHierarchy
    double hscrTop = 0;            // hscrHierarchy's own top inside the view bar
    double viewBarHeight = 0;      // picHierarchyViewBar
    double altPanelHeight = 0;     // picAltPanel
    double tbViewBarWidth = 0;
    int arrangement = 0;           // the document's HierarchyArrange
    double tbAddAltWidth = 0;
    double cmdBackFastWidth = 0;
    double cmdBackWidth = 0;
    double cmdGoWidth = 0;
    double cmdGoFastWidth = 0;
};

struct HierarchyLayout {
    bool arranged = false; // false: the area is under 3000 x 2000 and nothing moves
    Rect picMask;
    bool canvasPlaced = false; // the arrangement is 0 or 1
    int hscrValue = 0;
    int vscrValue = 0;
    Rect canvas;
    Rect vscr;
    Rect viewBar;
    Rect hscr;
    double protectionLeft = 0; // imgCHProtection (size unchanged)
    double protectionTop = 0;
    Rect altPanel;
    double tbAddAltLeft = 0; // the five controls of the alternatives panel all at top 0
    double cmdBackFastLeft = 0;
    double cmdBackLeft = 0;
    double cmdGoLeft = 0;
    double cmdGoFastLeft = 0;
};

HierarchyLayout arrangeHierarchy(const HierarchySizes& sizes);

// The canvas's size at run time.
inline constexpr double CanvasSize = 30000;

// The scroll bars' designed ranges around the canvas's place in each arrangement.
inline constexpr int HScrollMin = -7000;
inline constexpr int HScrollMax = 7000;
inline constexpr int VScrollMin = 0;
inline constexpr int VScrollMax = 14000;

// One direction of the hierarchy's scrolling. The canvas moves one twip per scroll unit; at the scroll
// value `value` it lies at `canvas` (its Left or Top, as the arrangement places it), so the view shows
// the canvas from value - (value + canvas) onwards, `view` twips long.
struct ScrollAxis {
    int min = 0;
    int max = 0;
    int value = 0;
    double canvas = 0;
    double view = 0;
};

// The range and value that keep every box between `first` and `last` (canvas twips) within reach, the
// range never narrower than the design's `axis`, and the goal's extent in view when none of it shows at
// the arranged value. The canvas place follows from the value: canvas - (value - axis.value).
ScrollAxis reachBoxes(const ScrollAxis& axis, double first, double last, double goalFirst, double goalLast);


} // namespace document::layout
