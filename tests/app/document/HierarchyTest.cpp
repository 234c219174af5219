// The hierarchy area's boxes and lines: the default picture of a new decision against its worked
// example, and the drawing record written from and read back into the boxes.
#include <document/AlternativesRow.h>
#include <document/DefaultHierarchy.h>
#include <document/HierarchyShapes.h>
#include <document/Selection.h>

#include <platform/controls/ControlProperties.h>

#include <gtest/gtest.h>

using namespace document;
using platform::Variant;

namespace {

// A canvas and an alternatives panel of the run-time sizes, with the three arrays on them.
struct Area {
    QWidget canvas;
    QWidget altPanel;
    // Declared after the two widgets because members are built in declaration order and the
    // constructor hands both to it. Destruction runs the other way, so the control arrays go
    // before the widgets they were given.
    HierarchyControls controls;

    explicit Area(double altPanelWidth = 9000) : controls(canvas, altPanel)
    {
        // The canvas width fixes the expected positions below: the goal's Left of 15000 is half of
        // 30000.
        platform::moveControl(canvas, 0, 0, 30000, 30000);
        platform::moveControl(altPanel, 0, 0, altPanelWidth, 435);
    }
};

// Also used for the ends of a line, where width and height stand for x2 and y2 and not for an
// extent.
struct Geometry {
    double left, top, width, height;
};

// A failed ASSERT leaves only this helper, not the test that called it. It keeps a null box from
// being dereferenced, and the caller goes on to its next check.
void expectBox(const kontura::Ovalis* box, Geometry g, const char* what)
{
    ASSERT_NE(box, nullptr) << what;
    EXPECT_DOUBLE_EQ(box->leftTwips(), g.left) << what;
    EXPECT_DOUBLE_EQ(box->topTwips(), g.top) << what;
    EXPECT_DOUBLE_EQ(box->widthTwips(), g.width) << what;
    EXPECT_DOUBLE_EQ(box->heightTwips(), g.height) << what;
}

// Takes the ends in the order x1, y1, x2, y2 through the fields of Geometry.
void expectLine(const platform::Line* line, Geometry ends, const char* what)
{
    ASSERT_NE(line, nullptr) << what;
    EXPECT_DOUBLE_EQ(line->x1(), ends.left) << what;
    EXPECT_DOUBLE_EQ(line->y1(), ends.top) << what;
    EXPECT_DOUBLE_EQ(line->x2(), ends.width) << what;
    EXPECT_DOUBLE_EQ(line->y2(), ends.height) << what;
}

// A Long is a signed 32-bit number, so a colour with the top bit set turns negative: 0x80000008
// becomes -2147483640. Expected colours go through here so that they are compared as Longs.
Variant longColor(std::uint32_t ole)
{
    return Variant(static_cast<std::int32_t>(ole));
}

} // namespace

TEST(HierarchyControls, AnElementLoadedFromElementZeroIsItsExactCopy)
{
    Area area;
    // Elements 1 to 3 are not loaded first; an index can be loaded on its own.
    kontura::Ovalis* box = area.controls.ovslCrit.load(4);
    ASSERT_NE(box, nullptr);
    // A loaded element starts hidden, so whoever loads one has to show it.
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(box->parentWidget(), &area.canvas);
    EXPECT_DOUBLE_EQ(box->widthTwips(), 1455);
    // At 15 twips to a pixel 375 is exactly 25 pixels, while 380 falls between two pixels. The box
    // therefore has to keep its size in twips and not derive it from the widget's whole pixels.
    EXPECT_DOUBLE_EQ(box->heightTwips(), 380) << "not snapped to 375 by the pixel grid";
    EXPECT_EQ(box->caption(), "Unnamed Criterion");
    EXPECT_EQ(box->borderColor(), longColor(0x80000008));
    EXPECT_EQ(box->fillFrameColor(), longColor(0x8000000F));
    EXPECT_EQ(box->borderStyle(), 1);
    EXPECT_EQ(box->borderWidth(), 1);
    EXPECT_EQ(box->shape(), 0);
    EXPECT_EQ(box->fontName(), "MS Sans Serif");
    EXPECT_EQ(box->fontSize(), 8);
    EXPECT_EQ(box->index(), 4);

    kontura::Ovalis* alt = area.controls.ovslAlt.load(1);
    // The alternatives' boxes sit on the panel, not on the canvas, so their positions are relative
    // to the panel.
    EXPECT_EQ(alt->parentWidget(), &area.altPanel);
    EXPECT_DOUBLE_EQ(alt->widthTwips(), 435);
    EXPECT_DOUBLE_EQ(alt->heightTwips(), 315);
    EXPECT_EQ(alt->caption(), "A88");
    EXPECT_FALSE(area.controls.HierarchyLine.load(1)->isShown());
}

TEST(DefaultHierarchy, DrawsTheWorkedExampleAndWritesItsRecords)
{
    Area area;
    common::DecisionRecords records;
    // Set to a value other than the expected 0, so that the check further down proves the drawing
    // resets it.
    records.DocStatus.HierarchyArrange = 1;
    // The selection is shared state outside the area. The 7 lets the test see the old selection
    // move to PrevSelectedCrit when the drawing selects box 3.
    SelectedCrit = 7;
    DrawDefaultHierarchy(area.controls, records, platform::controlWidth(area.canvas),
                         platform::controlWidth(area.altPanel));
    const HierarchyControls& c = area.controls;

    expectBox(c.ovslCrit[1], {15000, 532, 727.5, 532}, "goal");
    // The two criteria are centred under the goal: together they reach from 13408.75 to 17318.75,
    // whose middle 15363.75 is also the goal's, 15000 + 727.5 / 2.
    expectBox(c.ovslCrit[2], {13408.75, 1349, 1455, 315}, "criterion 2");
    expectBox(c.ovslCrit[3], {15863.75, 1349, 1455, 315}, "criterion 3");
    EXPECT_EQ(c.ovslCrit[1]->caption(), "Decision Goal");
    EXPECT_EQ(c.ovslCrit[2]->caption(), "Untitled Criterion");
    EXPECT_EQ(c.ovslCrit[3]->caption(), "Untitled Criterion");
    EXPECT_EQ(c.ovslCrit[1]->backColor(), longColor(0x00FF00FF));
    EXPECT_EQ(c.ovslCrit[2]->backColor(), longColor(0x00FFFF00));
    EXPECT_EQ(c.ovslCrit[3]->backColor(), longColor(0x00FFFF00));
    // A child's code starts with its parent's: 101 is followed by 201 for the first criterion and
    // by 202 for the second.
    EXPECT_EQ(c.ovslCrit[1]->tag(), "101");
    EXPECT_EQ(c.ovslCrit[2]->tag(), "101201");
    EXPECT_EQ(c.ovslCrit[3]->tag(), "101202");
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(c.ovslCrit[k]->isShown()) << k;
    EXPECT_EQ(c.ovslCrit[3]->fillFrameColor(), longColor(255)) << "the selected box";
    EXPECT_EQ(c.ovslCrit[2]->fillFrameColor(), longColor(0x8000000F));
    EXPECT_EQ(SelectedCrit, 3);
    EXPECT_EQ(PrevSelectedCrit, 7);
    EXPECT_FALSE(c.ovslCrit.isLoaded(4));

    ASSERT_TRUE(c.HierarchyLine.isLoaded(1));
    EXPECT_FALSE(c.HierarchyLine[1]->isShown());
    EXPECT_EQ(c.HierarchyLine[1]->tag(), "");
    // Runs from the middle of the goal's lower edge, 532 + 532 = 1064, to the middle of the
    // criterion's upper edge, 13408.75 + 1455 / 2 = 14136.25.
    expectLine(c.HierarchyLine[2], {15363.75, 1064, 14136.25, 1349}, "line 2");
    expectLine(c.HierarchyLine[3], {15363.75, 1064, 16591.25, 1349}, "line 3");
    EXPECT_TRUE(c.HierarchyLine[2]->isShown());
    EXPECT_EQ(c.HierarchyLine[3]->tag(), "101202");

    // The two alternatives centred as if 880 wide with a gap of 60: ((9000 - 880) - 60) \ 2 = 4030.
    expectBox(c.ovslAlt[1], {4030, 30, 435, 315}, "A1");
    // The second box follows the first one's width and the gap: 4030 + 435 + 60 = 4525.
    expectBox(c.ovslAlt[2], {4525, 30, 435, 315}, "A2");
    EXPECT_EQ(c.ovslAlt[1]->caption(), "A1");
    EXPECT_EQ(c.ovslAlt[2]->caption(), "A2");
    EXPECT_EQ(c.ovslAlt[2]->backColor(), longColor(0x0000FF00));
    EXPECT_TRUE(c.ovslAlt[2]->isShown());
    EXPECT_FALSE(c.ovslAlt.isLoaded(3));

    const common::DocHierarchy& h = records.DocHierarchy;
    EXPECT_EQ(records.DocStatus.HierarchyArrange, 0);
    // Counts the goal as well, whereas CritCount in the header below leaves it out: 3 against 2.
    EXPECT_EQ(h.TotalCritNum, 3);
    EXPECT_EQ(h.LevelCritNum[1], 1);
    EXPECT_EQ(h.LevelCritNum[2], 2);
    EXPECT_FLOAT_EQ(h.HierarchyLeft, 15000);
    EXPECT_FLOAT_EQ(h.HierarchyTop, 532);
    EXPECT_EQ(h.CritName[1], "Decision Goal");
    EXPECT_EQ(h.CritName[3], "Untitled Criterion");
    EXPECT_EQ(h.CritDefinition[1], "Unknown");
    EXPECT_EQ(h.CritDefinition[2], "None");
    EXPECT_EQ(h.CritDefinition[3], "None");
    EXPECT_EQ(h.CritTag[1], "101");
    EXPECT_EQ(h.CritTag[2], "101201");
    EXPECT_EQ(h.CritTag[3], "101202");
    EXPECT_EQ(h.CritProperty[2], "0");
    // Indexed by the parent's box number: the goal has two children, criterion 2 has none.
    EXPECT_EQ(h.SubCritNum[1], 2);
    EXPECT_EQ(h.SubCritNum[2], 0);

    const common::DecisionFileHeader& header = records.DecisionFileHeader;
    EXPECT_EQ(header.CritCount, 2);
    EXPECT_EQ(header.AttNum, 2);
    EXPECT_EQ(header.AltNum, 2);
    EXPECT_EQ(header.DecisionTitle, "[unknown]");
    EXPECT_EQ(header.DecisionGoal,
              "Select the most desirable alternative through Multiple Criteria Decision Analysis.");
    // The attribute arrays start at 0 and hold box numbers, so the first attribute points to box
    // 2. The goal is not an attribute.
    EXPECT_EQ(records.DocAttributes.AttCritID[0], 2);
    EXPECT_EQ(records.DocAttributes.AttCritID[1], 3);
    EXPECT_EQ(records.DocAttributes.AttName[1], "Untitled Criterion");
    EXPECT_EQ(records.DocAttributes.AttDefinition[0], "[none]");
    // Alternatives also count from 0 in the records but from 1 in the control array, so this is
    // the name of ovslAlt[2].
    EXPECT_EQ(records.DocAlternatives.AltName[1], "A2");
    EXPECT_EQ(records.DocAlternatives.AltDescription[0], "[none]");
}

TEST(DefaultHierarchy, NewAlternativesAreCentredWithTheFixedWidths)
{
    // An odd remainder is cut down, not rounded up: 9001 leaves 8061 and gives 4030, 9003 leaves
    // 8063 and gives 4031. A panel of 940 leaves nothing to share out and gives 0.
    struct Case {
        double panel;
        double left;
    };
    // ((W - 880) - 60) \ 2 with the integer division's operands rounded half to even.
    for (const Case& c : {Case{9000, 4030}, Case{9001, 4030}, Case{9003, 4031}, Case{940, 0}})
        EXPECT_DOUBLE_EQ(NewAlternativesLeft(c.panel), c.left) << c.panel;
}

TEST(HierarchyShapes, TheRecordHoldsTheBoxesAndLinesAsDrawn)
{
    Area area;
    common::DecisionRecords records;
    DrawDefaultHierarchy(area.controls, records, 30000, 9000);
    common::DocHierarchyShapes shapes;
    SaveHierarchyShapes(area.controls, shapes, 3);

    const common::CritBoxRecord& box = shapes.CritBox[2];
    EXPECT_EQ(box.Caption, "Untitled Criterion");
    // The quarter twips used here are exact in single precision, so storing the position as a
    // Single loses nothing.
    EXPECT_FLOAT_EQ(box.Left, 13408.75f);
    EXPECT_FLOAT_EQ(box.Height, 315);
    EXPECT_FLOAT_EQ(box.Top, 1349);
    EXPECT_EQ(box.Tag, "101201");
    EXPECT_FLOAT_EQ(box.Width, 1455);
    EXPECT_EQ(box.BackColor, longColor(0x00FFFF00));
    EXPECT_EQ(box.BorderColor, Variant(std::int32_t(-2147483640))) << "0x80000008 as a Long";
    EXPECT_EQ(box.FillFrameColor, longColor(0x8000000F));
    EXPECT_EQ(box.BorderWidth, 1);
    EXPECT_EQ(box.BorderStyle, 1);
    EXPECT_EQ(box.Font, "MS Sans Serif");
    EXPECT_EQ(box.FontSize, 8);
    EXPECT_EQ(box.Shape, 0);
    // True is stored as -1 and False as 0, so a visible box must not be written as 1.
    EXPECT_EQ(box.Visible, -1);
    EXPECT_EQ(shapes.CritBox[3].FillFrameColor, longColor(255));
    EXPECT_FLOAT_EQ(shapes.CritBox[1].Width, 727.5f);

    const common::CritLineRecord& line = shapes.CritLine[3];
    EXPECT_EQ(line.BorderColor, std::int32_t(0x80000008u));
    EXPECT_EQ(line.BorderStyle, 1);
    EXPECT_EQ(line.BorderWidth, 1);
    EXPECT_EQ(line.Tag, "101202");
    EXPECT_EQ(line.Visible, -1);
    EXPECT_FLOAT_EQ(line.X1, 15363.75f);
    EXPECT_FLOAT_EQ(line.Y1, 1064);
    EXPECT_FLOAT_EQ(line.X2, 16591.25f);
    EXPECT_FLOAT_EQ(line.Y2, 1349);
    // The goal's line gets a record too, marked hidden, so that record and control indices stay
    // the same.
    EXPECT_EQ(shapes.CritLine[1].Visible, 0);
    EXPECT_EQ(shapes.CritLine[1].Tag, "");
}

TEST(HierarchyShapes, LoadingRestoresHiddenAndMovedBoxesAndSelectsTheObjective)
{
    Area drawn;
    common::DecisionRecords records;
    DrawDefaultHierarchy(drawn.controls, records, 30000, 9000);
    drawn.controls.ovslCrit[2]->moveTwips(100.5, 7000.25); // where no layout would put it
    // The box and its line are hidden separately, because each has its own Visible in the record.
    drawn.controls.ovslCrit[3]->setVisible(false);
    drawn.controls.HierarchyLine[3]->setVisible(false);
    common::DocHierarchyShapes saved;
    SaveHierarchyShapes(drawn.controls, saved, 3);
    // A colour stored by another program as a Double comes back as a Long.
    saved.CritBox[2].BackColor = Variant(65535.0);

    // A second area with nothing drawn on it, so whatever the checks find there can only come from
    // the saved record.
    Area opened;
    // Set here so that the expected PrevSelectedCrit of 3 does not depend on what the drawing
    // above left behind.
    SelectedCrit = 3;
    LoadHierarchyShapes(opened.controls, saved, 3);
    const HierarchyControls& c = opened.controls;
    expectBox(c.ovslCrit[2], {100.5, 7000.25, 1455, 315}, "moved box");
    // A hidden box still gets its place and size back, ready for being shown again.
    expectBox(c.ovslCrit[3], {15863.75, 1349, 1455, 315}, "hidden box");
    EXPECT_FALSE(c.ovslCrit[3]->isShown());
    EXPECT_FALSE(c.HierarchyLine[3]->isShown());
    EXPECT_TRUE(c.ovslCrit[2]->isShown());
    EXPECT_EQ(c.ovslCrit[2]->backColor(), longColor(65535));
    // Loading selects the goal and gives it the selection frame, although its record was saved
    // with the ordinary one.
    EXPECT_EQ(c.ovslCrit[1]->fillFrameColor(), longColor(255));
    EXPECT_EQ(SelectedCrit, 1);
    EXPECT_EQ(PrevSelectedCrit, 3);

    // Read back again, only box 1's frame differs from what was saved.
    common::DocHierarchyShapes again;
    SaveHierarchyShapes(opened.controls, again, 3);
    // The two differences that loading makes are entered into the expected records first: the
    // colour's type in box 2 and the selection frame of box 1. Without them the comparison of
    // whole records would fail.
    saved.CritBox[2].BackColor = longColor(65535);
    saved.CritBox[1].FillFrameColor = longColor(255);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(again.CritBox[k], saved.CritBox[k]) << k;
        EXPECT_EQ(again.CritLine[k], saved.CritLine[k]) << k;
    }
}

TEST(AlternativesRow, StartsCentredWhenTheAlternativesFitElseAtTheHomePosition)
{
    // Panel 9000, tbAddAlt 600, cmdBack 340 at Left 940: the free width is 9000 - 4 x 340 - 600 = 7040.
    struct Case {
        int altNum;
        AlternativesRow row;
    };
    // Eleven more alternatives move the start left by 2750, from 4050 to 1300, which is 250 for
    // each. Fifteen no longer fit, so the row starts at 1340 and its flag is true.
    for (const Case& c : {Case{3, {4050, false}}, Case{14, {1300, false}}, Case{15, {1340, true}}})
        EXPECT_EQ(PlaceAlternativesRow(9000, 600, 940, 340, c.altNum), c.row) << c.altNum;

    Area area;
    common::DocAlternatives alternatives;
    alternatives.AltName[0] = "Volvo";
    alternatives.AltName[1] = "A2 estate";
    alternatives.AltName[2] = "a3";
    // 4050 is the start found above for three alternatives. Each next box lies 435 + 60 = 495
    // further right: 4545, then 5040.
    LoadAlternativeBoxes(area.controls.ovslAlt, alternatives, 3, 4050);
    expectBox(area.controls.ovslAlt[1], {4050, 30, 435, 315}, "A1");
    expectBox(area.controls.ovslAlt[2], {4545, 30, 435, 315}, "A2");
    expectBox(area.controls.ovslAlt[3], {5040, 30, 435, 315}, "A3");
    // The caption shows only the short A-number, so the tooltip carries the alternative's own
    // name.
    EXPECT_EQ(area.controls.ovslAlt[1]->toolTipText(), "Volvo");
    EXPECT_EQ(area.controls.ovslAlt[2]->toolTipText(), "A2 estate");
    EXPECT_EQ(area.controls.ovslAlt[3]->toolTipText(), "") << "a name equal to the caption in any case";
    EXPECT_EQ(area.controls.ovslAlt[3]->caption(), "A3");
    EXPECT_EQ(area.controls.ovslAlt[3]->backColor(), longColor(65280));
    EXPECT_TRUE(area.controls.ovslAlt[3]->isShown());
}
