// The document window's layout as functions from sizes to rectangles, worked by hand in twips.
#include <document/DocumentLayout.h>

#include <gtest/gtest.h>

using namespace document::layout;

namespace {

// The rows sit on either side of two limits of 2000 twips. A drop at 1999 snaps to 0, while 2000
// stays where it fell. At 6000 exactly 2000 remain below and the drop holds; at 6001 only 1999
// remain, so the hierarchy takes all the height above the bar, 8000 - 100 = 7900. Where the tables
// are shown they start 60 below the position and run to the bottom, as in 8000 - 2060 = 5940.
TEST(SplitPanels, DropsNearTheTopOrBottomGiveOneAreaTheWholeWindow)
{
    struct Case {
        double drop;
        double position, splitterTop;
        bool hierarchyOnly;
        Rect hierarchy, tables;
    };
    // Inner size 9000 x 8000, splitter bar 100 high.
    const Case cases[] = {
        {1999, 0, 0, false, {0, 0, 9000, 0}, {0, 60, 9000, 7940}},
        {2000, 2000, 2000, false, {0, 0, 9000, 2000}, {0, 2060, 9000, 5940}},
        {6000, 6000, 6000, false, {0, 0, 9000, 6000}, {0, 6060, 9000, 1940}},
        {6001, 7900, 7900, true, {0, 0, 9000, 7900}, {}},
    };
    for (const Case& c : cases) {
        const PanelSplit split = splitPanels(c.drop, 9000, 8000, 100);
        EXPECT_EQ(split.position, c.position) << c.drop;
        EXPECT_EQ(split.splitterTop, c.splitterTop) << c.drop;
        EXPECT_EQ(split.hierarchyOnly, c.hierarchyOnly) << c.drop;
        EXPECT_EQ(split.hierarchy, c.hierarchy) << c.drop;
        // With the hierarchy alone the row gives no expected tables rectangle, so whatever the
        // function returns there is left open.
        if (!c.hierarchyOnly) {
            EXPECT_EQ(split.tables, c.tables) << c.drop;
        }
    }
}

TEST(SplitPanels, ATinyWindowRunsBothBranchesWithoutNegativeSizes)
{
    // 1500 high: the drop at 1000 goes to the top first (tables placed first), then, being within 2000
    // of the bottom, to the hierarchy alone at 1500 - 100.
    const PanelSplit split = splitPanels(1000, 2500, 1500, 100);
    // Both flags are set together, since the second branch does not undo the first.
    EXPECT_TRUE(split.tablesFirst);
    EXPECT_TRUE(split.hierarchyOnly);
    // The tables keep the rectangle worked out while the position was 0, 1500 - 60 = 1440 high;
    // the later position of 1400 does not change it.
    EXPECT_EQ(split.tables, (Rect{0, 60, 2500, 1440}));
    EXPECT_EQ(split.position, 1400);
    EXPECT_EQ(split.hierarchy, (Rect{0, 0, 2500, 1400}));
    // 40 high, less than the splitter: both panels keep their width and lose all their height.
    const PanelSplit flat = splitPanels(30, 50, 40, 100);
    // 40 - 100 would give -60 here and 40 - 60 would give -20 for the tables; both are held at 0.
    EXPECT_EQ(flat.position, 0);
    EXPECT_EQ(flat.tables, (Rect{0, 60, 50, 0}));
    EXPECT_EQ(flat.hierarchy, (Rect{0, 0, 50, 0}));
}

// Only the area size varies; the control sizes are fixed, so each expected rectangle can be traced
// back to the two arguments.
TableSizes tableSizes(double width, double height)
{
    TableSizes s;
    s.areaWidth = width;
    s.areaHeight = height;
    // A strip of (width - 60) x (height - 60) whose tabs take 360 at the top and whose frame 30 a side.
    s.stripClient = {30, 390, width - 60 - 60, height - 60 - 420};
    s.tbDS1Width = 420;
    s.tbDS1Height = 390;
    s.lblTitleLeft = 120;
    s.rtBoxTop = 960;
    s.tbDT1Width = 1200;
    s.tbDT1Height = 390;
    s.txtEditBoxLeft = 1260;
    s.gridDTTop = 480;
    return s;
}

TEST(ArrangeTables, TheStripThePanelsAndTheirContents)
{
    const TableLayout t = arrangeTables(tableSizes(9000, 4000));
    EXPECT_EQ(t.stripWidth, 8940);
    EXPECT_EQ(t.stripHeight, 3940);
    EXPECT_EQ(t.tabWidth, 1764); // (8940 - 120) / 5
    // The client area 8880 x 3520 at (30, 390); each panel 30 narrower.
    EXPECT_EQ(t.panel, (Rect{30, 390, 8850, 3520}));
    ASSERT_TRUE(t.contents);
    EXPECT_EQ(t.tbDS1, (Rect{60, 60}));
    EXPECT_EQ(t.tbDS2, (Rect{480, 60, 8310}));                  // 8850 - 420 - 120
    EXPECT_EQ(t.picDecisionInfo, (Rect{60, 460, 8730, 2980}));  // top 60 + 390 + 10; 3520 - 540
    EXPECT_EQ(t.lblTitleWidth, 8490);                           // 8730 - 120 - 120
    // The test for showing the box takes 120 off below its top, while the height it then gets
    // takes off only 60, so 1900 and 1960 both come from the same 2980.
    EXPECT_TRUE(t.rtBoxShown);                                  // 2980 - 960 - 120 = 1900
    EXPECT_EQ(t.rtBox, (Rect{20, 960, 8630, 1960}));            // 8730 - 100; 2980 - 960 - 60
    EXPECT_EQ(t.tbDT2, (Rect{1260, 60, 7530}));                 // 8850 - 1200 - 120
    EXPECT_EQ(t.txtEditBoxWidth, 6150);                         // 7530 - 1260 - 120
    EXPECT_EQ(t.gridDT, (Rect{60, 480, 8730, 3030}));           // 60 + 390 + 30; 3520 - 480 - 10
    // The height is 3520 - 120, and the width 8850 - 120 matches that of the decision grid.
    EXPECT_EQ(t.otherGrid, (Rect{60, 60, 8730, 3400}));
}

// Each pair falls short in one dimension only, so either limit alone must be enough to leave the
// contents unarranged. The strip and panels still follow: 2999 wide gives a strip of 2939 and a
// panel of 2849.
TEST(ArrangeTables, BelowThreeThousandByTwoThousandOnlyStripAndPanelsChange)
{
    for (const auto& [w, h] : {std::pair{2999.0, 4000.0}, std::pair{9000.0, 1999.0}}) {
        const TableLayout t = arrangeTables(tableSizes(w, h));
        EXPECT_FALSE(t.contents) << w << " x " << h;
        EXPECT_EQ(t.stripWidth, w - 60);
        EXPECT_EQ(t.panel.width, w - 120 - 30);
    }
}

TEST(ArrangeTables, TheDecisionSituationHidesBelowThreeHundredTwipsOfRoom)
{
    // picDecisionInfo height = client height - 540; the box needs height - 960 - 120 >= 300.
    struct Case {
        double areaHeight;
        bool shown;
    };
    // area 2940: client 2460, info 1920, room 840; area 2400: info 1380, room 300 exactly; 2399: 299.
    for (const Case& c : {Case{2940, true}, Case{2400, true}, Case{2399, false}}) {
        const TableLayout t = arrangeTables(tableSizes(9000, c.areaHeight));
        EXPECT_EQ(t.rtBoxShown, c.shown) << c.areaHeight;
    }
}

// Arrangement 0 is vertical and 1 is horizontal; 2 stands for a value that is neither.
HierarchySizes hierarchySizes(bool toolbarsShown, int arrangement)
{
    HierarchySizes s;
    s.width = 12000;
    s.height = 5000;
    s.toolbarsShown = toolbarsShown;
    s.toolsVWidth = 435;
    s.vscrWidth = 255;
    s.hscrHeight = 240;
    s.hscrTop = 0;
    s.viewBarHeight = 285;
    s.altPanelHeight = 435;
    s.tbViewBarWidth = 1200;
    s.arrangement = arrangement;
    s.tbAddAltWidth = 360;
    s.cmdBackFastWidth = 340;
    s.cmdBackWidth = 315;
    s.cmdGoWidth = 315;
    s.cmdGoFastWidth = 340;
    return s;
}

TEST(ArrangeHierarchy, TwelveThousandByFiveThousandWithTheToolbarsHidden)
{
    const HierarchyLayout h = arrangeHierarchy(hierarchySizes(false, 0));
    ASSERT_TRUE(h.arranged);
    // The heights stack up from the bottom: the alternatives panel starts at 5000 - 435 - 40 =
    // 4525, the view bar at 4525 - 285 = 4240, and the mask ends where that bar begins.
    EXPECT_EQ(h.picMask, (Rect{0, 0, 11685, 4240}));
    // The bar starts at the mask's right edge, 12000 - 255 - 60 = 11685, and stops 35 short of the
    // mask's height.
    EXPECT_EQ(h.vscr, (Rect{11685, 0, 255, 4205}));
    EXPECT_EQ(h.viewBar, (Rect{0, 4240, 11745, 285}));
    EXPECT_EQ(h.hscr, (Rect{1320, 0, 10365, 240})); // 1200 + 120; 11745 - 1200 - 180
    EXPECT_EQ(h.protectionLeft, 11745);
    EXPECT_EQ(h.protectionTop, 4300);
    EXPECT_EQ(h.altPanel, (Rect{60, 4525, 11820, 435}));
    // The left buttons run on from the 360 wide toolbar, 360 + 340 = 700, and the right ones are
    // placed back from the panel's end, 11420 - 315 = 11105.
    EXPECT_EQ(h.cmdBackFastLeft, 360);
    EXPECT_EQ(h.cmdBackLeft, 700);
    EXPECT_EQ(h.cmdGoFastLeft, 11420); // 11820 - 340 - 60
    EXPECT_EQ(h.cmdGoLeft, 11105);
}

TEST(ArrangeHierarchy, WithTheToolbarsShownEverythingStartsAfterTheVerticalToolbar)
{
    const HierarchyLayout h = arrangeHierarchy(hierarchySizes(true, 0));
    // The left edge moves by the toolbar's 435 and the width shrinks by the same amount, so the
    // right edge stays at 11685 and the vertical scroll bar keeps its place.
    EXPECT_EQ(h.picMask, (Rect{435, 0, 11250, 4240}));
    EXPECT_EQ(h.vscr.left, 11685);
    EXPECT_EQ(h.viewBar, (Rect{435, 4240, 11310, 285}));
    EXPECT_EQ(h.altPanel, (Rect{60, 4525, 11820, 435}));
}

// The canvas is 30000 square in both arrangements and is pulled back by 10000 across the direction
// of growth: leftwards when vertical, upwards when horizontal.
TEST(ArrangeHierarchy, TheCanvasAndScrollValuesFollowTheArrangement)
{
    const HierarchyLayout vertical = arrangeHierarchy(hierarchySizes(false, 0));
    EXPECT_TRUE(vertical.canvasPlaced);
    EXPECT_EQ(vertical.canvas, (Rect{-10000, 0, 30000, 30000}));
    EXPECT_EQ(vertical.hscrValue, 0);
    EXPECT_EQ(vertical.vscrValue, 0);
    const HierarchyLayout horizontal = arrangeHierarchy(hierarchySizes(false, 1));
    EXPECT_EQ(horizontal.canvas, (Rect{0, -10000, 30000, 30000}));
    EXPECT_EQ(horizontal.hscrValue, -7000);
    EXPECT_EQ(horizontal.vscrValue, 7000);
    EXPECT_FALSE(arrangeHierarchy(hierarchySizes(false, 2)).canvasPlaced);
}

TEST(ArrangeHierarchy, NothingMovesBelowThreeThousandByTwoThousand)
{
    // The zero height covers a window with no inner area at all, besides the two pairs that are
    // one twip under a limit.
    for (const auto& [w, h] : {std::pair{2999.0, 5000.0}, std::pair{12000.0, 1999.0}, std::pair{12000.0, 0.0}}) {
        HierarchySizes s = hierarchySizes(true, 0);
        s.width = w;
        s.height = h;
        EXPECT_FALSE(arrangeHierarchy(s).arranged) << w << " x " << h;
    }
}

} // namespace
