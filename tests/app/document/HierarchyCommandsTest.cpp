// The criteria hierarchy of a real document window: the Hierarchy menu, the arrangement commands, the
// commands' state by selected box, mouse drags, clicks and the pop-up menu on the boxes, and the window's
// own selection.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <document/frmATT.h>
#include <document/frmTemplate.h>
#include <document/HierarchyServices.h>
#include <shell/DecisionFileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>
#include <state/WorkflowStage.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using harness::MainWindowHarness;
using document::frmTemplate;

namespace {

// The returned reference is the live slot record, so a command run later changes what it reads.
// Tests that need a before picture must copy it into a DecisionRecords value, as the window
// selection test does.
common::DecisionRecords& recordsOf(frmTemplate& window) { return state::docSlot(window.slot()).records; }

// The control array entry is dereferenced without a check, so box k must be loaded. Index 1 is the
// goal and criteria start at 2; tests unsure whether a box exists ask isLoaded(k) first.
kontura::Ovalis& box(frmTemplate& window, int k) { return *window.hierarchy().ovslCrit[k]; }
platform::Line& line(frmTemplate& window, int k) { return *window.hierarchy().HierarchyLine[k]; }

// Positions are compared in twips through EXPECT_DOUBLE_EQ, which tolerates just a few units in
// the last place. Fractions such as 13408.75 are therefore part of the expected layout, not
// rounding noise.
void expectBoxAt(frmTemplate& window, int k, double left, double top)
{
    EXPECT_DOUBLE_EQ(box(window, k).leftTwips(), left) << "box " << k;
    EXPECT_DOUBLE_EQ(box(window, k).topTwips(), top) << "box " << k;
}

// Line k joins box k to its parent. The first point lies on the parent's edge and the second on
// the box's own, so for box 3 of a new document the line runs from 15363.75, 1064 under the goal
// to 16591.25, 1349 on top of the box.
void expectLine(frmTemplate& window, int k, double x1, double y1, double x2, double y2)
{
    const platform::Line& l = line(window, k);
    EXPECT_DOUBLE_EQ(l.x1(), x1) << "line " << k;
    EXPECT_DOUBLE_EQ(l.y1(), y1) << "line " << k;
    EXPECT_DOUBLE_EQ(l.x2(), x2) << "line " << k;
    EXPECT_DOUBLE_EQ(l.y2(), y2) << "line " << k;
}

// Frame colours are compared as signed 32-bit variants. A value with the high bit set, such as
// 0x8000000F, does not fit a positive int32 and becomes -2147483633 through the cast.
platform::Variant longColor(std::uint32_t ole) { return platform::Variant(static_cast<std::int32_t>(ole)); }

// The caption area of a box, which raises the mouse events, and a point in it.
QWidget* captionOf(frmTemplate& window, int k)
{
    kontura::Ovalis& b = box(window, k);
    // childAt gives null when no child covers the centre of the box. Mouse events sent to the
    // child found here take the route a user's click takes, instead of calling the window's
    // handlers directly.
    return b.childAt(b.rect().center());
}

} // namespace

// Follows one AddRight from the menu to its effects on the new box, the recentred goal, the lines,
// the counters, the attribute list and the modified flag.
TEST(HierarchyCommands, AddingACriterionToTheRightOfTheSelectedBox)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // Cleared after the document is created, so that the true value expected at the end can come
    // from the command alone.
    doc.state.IsModified = false;
    // The expected positions depend on this: the new box goes to the right of the selected box,
    // and in a new document that is box 3.
    ASSERT_EQ(document::SelectedCrit, 3);
    window.menus.click("mnuCBM_AddRight");

    // Box 3 starts at 15863.75 and is 1455 wide; a gap of 250 gives 15863.75 + 1455 + 250 =
    // 17568.75. The top stays 1349 because siblings share a level.
    expectBoxAt(window, 4, 17568.75, 1349);
    EXPECT_DOUBLE_EQ(box(window, 4).widthTwips(), 1455);
    EXPECT_DOUBLE_EQ(box(window, 4).heightTwips(), 315);
    EXPECT_EQ(box(window, 4).caption(), "Untitled Criterion");
    // The tag is a path with three characters per level. The new box adds 203 to its parent's 101,
    // being the third box on level 2; box 3 has 101202.
    EXPECT_EQ(box(window, 4).tag(), "101203");
    EXPECT_TRUE(box(window, 4).isShown());
    EXPECT_EQ(doc.records.DocHierarchy.CritTag[4], "101203");
    // The line ends at the middle of the box's top edge: 17568.75 + 1455 / 2 = 18296.25.
    EXPECT_DOUBLE_EQ(line(window, 4).x2(), 18296.25);
    EXPECT_DOUBLE_EQ(line(window, 4).y2(), 1349);
    // The goal is centred over its outermost children. Their lefts 13408.75 and 17568.75 average
    // 15488.75, and half a box width more gives the centre 16216.25. The goal is 727.5 wide, so
    // its left is 16216.25 - 363.75 = 15852.5.
    expectBoxAt(window, 1, 15852.5, 532);
    EXPECT_DOUBLE_EQ(line(window, 1).x2(), 16216.25);
    EXPECT_DOUBLE_EQ(line(window, 1).y2(), 532);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(line(window, k).x1(), 16216.25) << k;
        EXPECT_DOUBLE_EQ(line(window, k).y1(), 1064) << k;
    }
    EXPECT_EQ(window.lblCriterionNo->caption(), "3");
    EXPECT_EQ(window.lblAttributeNo->caption(), "3");
    const auto& ids = doc.records.DocAttributes.AttCritID;
    // An attribute is a box without sub-criteria, listed by box number. The goal, box 1, has
    // children and so is absent.
    EXPECT_EQ((std::vector<int>{ids[0], ids[1], ids[2]}), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 0);
    EXPECT_TRUE(app.ui.messages().empty());
    EXPECT_TRUE(doc.state.IsModified);
}

// A selected leaf that gets a child stops being an attribute, and the child takes over its place
// in the attribute list. Scores and values entered for the old leaf must not pass to the child.
TEST(HierarchyCommands, CreatingASubCriterionUnderTheSelectedLeaf)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    common::DecisionRecords& r = recordsOf(window);
    // Column 1 belongs to box 3, the second attribute. Filling it with something other than blank
    // and zero makes the reset below visible.
    r.DocScores.AltPScore(0, 1) = platform::Variant(7.0);
    r.DocValues.AttVData(0, 1) = 0.5;
    window.menus.click("mnuCBM_CrtSubcrit");

    // The child keeps its parent's left and sits 600 twips below the parent's top: 1349 + 600 =
    // 1949. Its line crosses the gap from the parent's bottom edge, 1349 + 315 = 1664.
    expectBoxAt(window, 4, 15863.75, 1949);
    EXPECT_EQ(box(window, 4).tag(), "101202301");
    expectLine(window, 4, 16591.25, 1664, 16591.25, 1949);
    EXPECT_EQ(r.DocHierarchy.LevelCritNum[3], 1);
    EXPECT_EQ(r.DocHierarchy.SubCritNum[3], 1);
    // CritCount leaves the goal out, so four boxes count as 3. AttNum stays 2 because box 4
    // replaces box 3 as a leaf instead of adding one.
    EXPECT_EQ(r.DecisionFileHeader.CritCount, 3);
    EXPECT_EQ(r.DecisionFileHeader.AttNum, 2);
    EXPECT_EQ(r.DocAttributes.AttCritID[0], 2);
    EXPECT_EQ(r.DocAttributes.AttCritID[1], 4);
    for (int k = 0; k < r.DecisionFileHeader.AltNum; ++k) {
        EXPECT_EQ(r.DocScores.AltPScore(k, 1), platform::Variant(QString()));
        // The type is checked beside the value: a cleared score is an empty string, whereas a
        // cleared attribute value is the number 0.
        EXPECT_TRUE(r.DocScores.AltPScore(k, 1).isString());
        EXPECT_DOUBLE_EQ(r.DocValues.AttVData(k, 1), 0);
    }
}

// Switching the arrangement recomputes the boxes and lines, moves the scroll bars, and swaps which
// commands are visible in the menu and the pop-up. Switching back must restore the first
// coordinates exactly.
TEST(HierarchyCommands, DisplayCommandsSwitchTheArrangementAndBack)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    doc.state.IsModified = false;
    ASSERT_FALSE(window.menus.isVisible("mnuCBM_DislpayV"));
    window.menus.click("mnuCBM_DislpayH");

    // The goal is now centred by height. The children's middles are 13408.75 + 157.5 = 13566.25
    // and 15863.75 + 157.5 = 16021.25, which average 14793.75; half the goal's height less gives
    // 14793.75 - 266 = 14527.75.
    expectBoxAt(window, 1, 532, 14527.75);
    EXPECT_DOUBLE_EQ(doc.records.DocHierarchy.HierarchyLeft, 532);
    // HierarchyTop is not the goal's actual top: it holds 15000 while the centred goal stands at
    // 14527.75.
    EXPECT_DOUBLE_EQ(doc.records.DocHierarchy.HierarchyTop, 15000);
    // The children start 600 twips beyond the goal's right edge: 532 + 727.5 + 600 = 1859.5.
    expectBoxAt(window, 2, 1859.5, 13408.75);
    expectBoxAt(window, 3, 1859.5, 15863.75);
    expectLine(window, 2, 1259.5, 14793.75, 1859.5, 13566.25);
    // Bar values and canvas offsets are different scales. The value -7000 goes with an offset of
    // 0, and 7000 with -10000, so neither may be used in place of the other.
    EXPECT_EQ(window.hscrHierarchy->value(), -7000);
    EXPECT_EQ(window.vscrHierarchy->value(), 7000);
    EXPECT_DOUBLE_EQ(window.canvasLeft(), 0);
    EXPECT_DOUBLE_EQ(window.canvasTop(), -10000);
    EXPECT_EQ(doc.records.DocStatus.HierarchyArrange, 1);
    EXPECT_TRUE(window.tbViewBar->buttonValue("HArrange"));
    EXPECT_TRUE(doc.state.IsModified);
    for (const char* item : {"mnuCBM_DislpayV", "mnuCBM_AddTop", "mnuCBM_AddBottom", "mnuCBMPopUp_AddTop",
                             "mnuCBMPopUp_AddBottom"})
        EXPECT_TRUE(window.menus.isVisible(item)) << item;
    for (const char* item : {"mnuCBM_DislpayH", "mnuCBM_AddRight", "mnuCBM_AddLeft", "mnuCBMPopUp_AddRight",
                             "mnuCBMPopUp_AddLeft"})
        EXPECT_FALSE(window.menus.isVisible(item)) << item;

    // The vertical layout is computed afresh and has to land on the new document's coordinates,
    // with no drift left over from the horizontal one.
    window.menus.click("mnuCBM_DislpayV");
    expectBoxAt(window, 1, 15000, 532);
    expectBoxAt(window, 2, 13408.75, 1349);
    expectBoxAt(window, 3, 15863.75, 1349);
    EXPECT_TRUE(window.menus.isVisible("mnuCBM_DislpayH"));
    EXPECT_FALSE(window.menus.isVisible("mnuCBM_AddTop"));

    // A resize redraws twice and gives the same picture.
    window.resize(window.size() + QSize(-40, -30));
    // The resize is handled through events, so these must run before the positions are read.
    QApplication::processEvents();
    expectBoxAt(window, 1, 15000, 532);
    expectBoxAt(window, 3, 15863.75, 1349);
    expectLine(window, 3, 15363.75, 1064, 16591.25, 1349);
    // A redraw that left the busy state set would still give the right picture, so the state is
    // checked on its own.
    EXPECT_EQ(state::BusyState, state::Busy::Idle);
}

// Selecting a box decides which commands are enabled, alike in the menu, the pop-up and the
// toolbar of the current arrangement. The goal allows neither a sibling, a sub-criterion nor a
// delete; a leaf allows them; a criterion that already has a child allows siblings and a delete
// but no CrtSubcrit.
TEST(HierarchyCommands, TheCommandsFollowTheSelectedBox)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.menus.click("mnuCBM_CrtSubcrit"); // box 3 gets box 4 below it

    struct Case {
        int box;
        bool subCriterion;
        bool siblings;
    };
    // The order matters. The goal comes first and disables the commands, so box 4 shows that they
    // are enabled again; box 3 then takes just CrtSubcrit away, and box 2 gives it back.
    const Case cases[] = {{1, false, false}, {4, true, true}, {3, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The other arrangement's toolbar keeps whatever it had.
        window.tbHierarchyToolsH->setButtonEnabled("AddTop", false);
        // The two buttons get opposite states, so that code enabling or disabling both of them
        // would be noticed whichever way it went.
        window.tbHierarchyToolsH->setButtonEnabled("AddBottom", true);
        window.ovslCrit_Click(c.box);
        EXPECT_EQ(document::SelectedCrit, c.box);
        EXPECT_EQ(window.tbHierarchyToolsV->buttonEnabled("AddSubCrit"), c.subCriterion);
        EXPECT_EQ(window.tbHierarchyToolsV->buttonEnabled("AddRight"), c.siblings);
        EXPECT_EQ(window.tbHierarchyToolsV->buttonEnabled("AddLeft"), c.siblings);
        for (const char* menu : {"mnuCBM_", "mnuCBMPopUp_"}) {
            const QString m = QString::fromLatin1(menu);
            EXPECT_EQ(window.menus.isEnabled(m + "CrtSubcrit"), c.subCriterion) << menu;
            EXPECT_EQ(window.menus.isEnabled(m + "AddRight"), c.siblings) << menu;
            EXPECT_EQ(window.menus.isEnabled(m + "AddLeft"), c.siblings) << menu;
            EXPECT_EQ(window.menus.isEnabled(m + "Delete"), c.siblings) << menu;
        }
        EXPECT_FALSE(window.tbHierarchyToolsH->buttonEnabled("AddTop"));
        EXPECT_TRUE(window.tbHierarchyToolsH->buttonEnabled("AddBottom"));
        EXPECT_EQ(box(window, c.box).fillFrameColor(), longColor(255));
    }
    // Horizontally, the horizontal toolbar follows.
    window.menus.click("mnuCBM_DislpayH");
    // The goal is clicked first to disable the buttons, which gives the later click on box 2
    // something to change.
    window.ovslCrit_Click(1);
    EXPECT_FALSE(window.tbHierarchyToolsH->buttonEnabled("AddTop"));
    EXPECT_FALSE(window.tbHierarchyToolsH->buttonEnabled("AddBottom"));
    EXPECT_FALSE(window.menus.isEnabled("mnuCBM_AddBottom"));
    window.ovslCrit_Click(2);
    EXPECT_TRUE(window.tbHierarchyToolsH->buttonEnabled("AddBottom"));
    EXPECT_TRUE(window.menus.isEnabled("mnuCBMPopUp_AddTop"));
}

// With SelectGroup down, a click frames the box together with its descendants, so clicking the
// goal frames the whole tree. SelectSingle removes the frames but leaves the selection where it
// was.
TEST(HierarchyCommands, GroupSelectionFramesTheSubtreeAndTheSelectButtonsClearIt)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.tbHierarchyToolsV->setButtonValue("SelectGroup", true);
    // Setting one button's value releases the other, since the two work as a pair.
    ASSERT_FALSE(window.tbHierarchyToolsV->buttonValue("SelectSingle"));
    window.ovslCrit_Click(1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(box(window, k).fillFrameColor(), longColor(255)) << k;
    window.tbHierarchyToolsV_ButtonClick("SelectSingle");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(box(window, k).fillFrameColor(), longColor(0x8000000F)) << k;
    EXPECT_EQ(document::SelectedCrit, 1);
}

// Sends real mouse events to the caption widgets. A left drag moves a box along its level, left to
// right when vertical and up or down when horizontal, and takes its descendants along.
TEST(HierarchyCommands, DraggingWithTheMouseMovesTheSubtreeAcrossTheLevels)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.show();
    QApplication::processEvents();
    state::DocSlot& doc = state::docSlot(window.slot());
    doc.state.IsModified = false;

    QWidget* grip = captionOf(window, 2);
    ASSERT_NE(grip, nullptr);
    const QPoint at = grip->rect().center();
    // The press records the grip point that later moves are measured from, so it has to come
    // before them.
    QTest::mousePress(grip, Qt::LeftButton, {}, at);
    // Every move is measured in the box as it stands then: the pointer stays 30 pixels right of the grip.
    QTest::mouseMove(grip, at + QPoint(15, 0));
    QTest::mouseMove(grip, at + QPoint(15, 0));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, at + QPoint(15, 0));
    // Two moves of 15 pixels at 15 twips per pixel make 450 twips. The sideways drag leaves the
    // top at 1349.
    expectBoxAt(window, 2, 13408.75 + 450, 1349);
    EXPECT_DOUBLE_EQ(line(window, 2).x2(), 14586.25);
    EXPECT_DOUBLE_EQ(line(window, 2).x1(), 15363.75);
    expectBoxAt(window, 3, 15863.75, 1349);
    expectLine(window, 3, 15363.75, 1064, 16591.25, 1349);
    EXPECT_TRUE(doc.state.IsModified);

    // The right button moves nothing.
    QWidget* third = captionOf(window, 3);
    // The pop-up runs its own event loop inside the mouse press. The closing timer must be set
    // beforehand, or the press would wait for a user.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::mousePress(third, Qt::RightButton, {}, third->rect().center());
    QTest::mouseMove(third, third->rect().center() + QPoint(20, 20));
    QTest::mouseRelease(third, Qt::RightButton, {}, third->rect().center() + QPoint(20, 20));
    expectBoxAt(window, 3, 15863.75, 1349);

    // Horizontally only the tops change; the goal takes every box along.
    window.menus.click("mnuCBM_DislpayH");
    const double left3 = box(window, 3).leftTwips();
    const double top3 = box(window, 3).topTwips();
    QWidget* goal = captionOf(window, 1);
    QTest::mousePress(goal, Qt::LeftButton, {}, goal->rect().center());
    // The pointer moves 10 pixels across and 20 down. The 10 is dropped in this arrangement, and
    // the 20 becomes 20 * 15 = 300 twips for box 3, a child of the dragged goal.
    QTest::mouseMove(goal, goal->rect().center() + QPoint(10, 20));
    QTest::mouseRelease(goal, Qt::LeftButton, {}, goal->rect().center() + QPoint(10, 20));
    EXPECT_DOUBLE_EQ(box(window, 3).leftTwips(), left3);
    EXPECT_DOUBLE_EQ(box(window, 3).topTwips(), top3 + 300);
}

// A right click first selects the box and then opens the menu at the pointer. On the goal it
// selects without a menu.
TEST(HierarchyCommands, RightClickSelectsAndOffersThePopUpMenuExceptOnTheGoal)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.show();
    QApplication::processEvents();
    window.menus.click("mnuCBM_AddRight"); // box 4: three attributes, so a delete is allowed

    int popups = 0;
    QString title;
    bool framed = false;
    QPoint shownAt;
    // Queues a reply to the next pop-up and must be called before the click that opens it. The
    // choice is captured by value because the argument is gone when the timer fires; the results
    // are captured by reference so the test can read them.
    const auto answer = [&](const QString& choose) {
        QTimer::singleShot(0, [&, choose] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            ++popups;
            title = popup->title();
            shownAt = popup->pos();
            // Read while the menu is still open, which proves that the selection frame is set
            // before the menu appears and not after it closes.
            framed = box(window, 4).fillFrameColor() == longColor(255);
            QAction* chosen = window.menus.action(choose);
            // The menu is closed before the chosen action is triggered, so the command does not
            // run under an open pop-up.
            popup->close();
            if (chosen && !choose.isEmpty())
                chosen->trigger();
        });
    };

    answer({});
    QWidget* goal = captionOf(window, 1);
    QTest::mousePress(goal, Qt::RightButton, {}, goal->rect().center());
    QTest::mouseRelease(goal, Qt::RightButton, {}, goal->rect().center());
    // No menu opens here, so nothing has run the queued timer yet. It must fire now and find no
    // pop-up; left pending, it would answer the next click with an empty choice.
    QApplication::processEvents();
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(document::SelectedCrit, 1);

    answer("mnuCBMPopUp_Delete");
    QWidget* fourth = captionOf(window, 4);
    const QPoint point = fourth->rect().center();
    QTest::mousePress(fourth, Qt::RightButton, {}, point);
    QTest::mouseRelease(fourth, Qt::RightButton, {}, point);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(title, "EditCritBoxMenu");
    EXPECT_TRUE(framed);
    // The small tolerance allows for rounding between the widget's pixels and the menu's position.
    EXPECT_LE((shownAt - fourth->mapToGlobal(point)).manhattanLength(), 2);
    // Delete hides the box and does not unload it, so box 4 can still be read here.
    EXPECT_FALSE(box(window, 4).isShown()) << "the pop-up's Delete acted on the box";
    EXPECT_EQ(recordsOf(window).DecisionFileHeader.AttNum, 2);
}

// A double click on the goal opens the goal dialog, and one on a criterion opens frmATT limited to
// that criterion.
TEST(HierarchyCommands, DoubleClickDefinesTheGoalOrTheCriterion)
{
    MainWindowHarness app;
    int goalDialogs = 0;
    // The harness calls this for a goal dialog. Cancelling closes it, so the double click returns.
    app.goalDialog.answer = [&](document::frmDDG& dialog) {
        ++goalDialogs;
        dialog.CmdCancel_Click();
    };
    frmTemplate& window = app.newDocument();
    // Reset here so that a goal dialog answered while the document was being created is not
    // counted.
    goalDialogs = 0;
    window.show();
    QApplication::processEvents();

    QWidget* goal = captionOf(window, 1);
    QTest::mouseDClick(goal, Qt::LeftButton, {}, goal->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(goalDialogs, 1);

    bool single = false;
    QString caption;
    // Set before the double click, which does not return until the dialog is closed. The search
    // asks for a visible frmATT, since a hidden one would give the wrong caption.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<document::frmATT*>(w); dialog && dialog->isVisible()) {
                single = dialog->selectedOnly();
                caption = dialog->caption();
                dialog->CmdCancel_Click();
            }
    });
    QWidget* second = captionOf(window, 2);
    QTest::mouseDClick(second, Qt::LeftButton, {}, second->rect().center());
    EXPECT_TRUE(single);
    EXPECT_EQ(caption, "Defining the selected Criterion");
    EXPECT_EQ(document::SelectedCrit, 2);
    EXPECT_EQ(goalDialogs, 1);
}

// SelectedCrit is one variable shared by the windows, so activating a window has to put that
// window's own selection back into it. Otherwise a command in B would act on the box chosen in A.
TEST(HierarchyCommands, EachWindowActsOnItsOwnSelection)
{
    MainWindowHarness app;
    frmTemplate& a = app.newDocument();
    a.menus.click("mnuCBM_AddRight");
    frmTemplate& b = app.newDocument();
    b.menus.click("mnuCBM_AddRight");
    b.tbDS1_ButtonClick("SetObj"); // selects B's goal
    QApplication::processEvents();

    app.main->activateChild(&a);
    QApplication::processEvents();
    a.ovslCrit_Click(2);
    // These are copies, not references, because they are compared after the delete has been tried.
    const common::DecisionRecords beforeA = recordsOf(a);
    const common::DecisionRecords beforeB = recordsOf(b);

    app.main->activateChild(&b);
    QApplication::processEvents();
    EXPECT_EQ(document::SelectedCrit, 1);
    // B has its goal selected, which cannot be deleted, so nothing may change. Had A's selection
    // of box 2 leaked over, box 2 of B would be gone.
    b.menus.click("mnuCBM_Delete");
    EXPECT_TRUE(recordsOf(b) == beforeB);
    EXPECT_TRUE(recordsOf(a) == beforeA);
    EXPECT_TRUE(box(b, 2).isShown());
    EXPECT_TRUE(app.ui.messages().empty());

    // Back in A, its own selection is the one the commands act on.
    app.main->activateChild(&a);
    QApplication::processEvents();
    EXPECT_EQ(document::SelectedCrit, 2);
}

// Builds a tree with an added sibling, a sub-criterion, a dragged box and the horizontal
// arrangement, saves it, and compares the window opened from the file with the one still open.
TEST(HierarchyCommands, AnEditedHierarchyComesBackFromItsFileUnmodified)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.menus.click("mnuCBM_AddRight");
    window.ovslCrit_Click(4);
    window.menus.click("mnuCBM_CrtSubcrit");
    // The handlers are called directly here: box 2, button 1, no shift keys, then the pointer
    // position. The drag happens before the arrangement is switched.
    window.ovslCrit_MouseDown(2, 1, 0, 100, 100);
    window.ovslCrit_MouseMove(2, 1, 0, 130, 100);
    window.menus.click("mnuCBM_DislpayH");
    ASSERT_EQ(window.hierarchy().ovslCrit.upperBound(), 5);

    QTemporaryDir dir;
    const QString path = dir.filePath("Tree.ORX");
    ASSERT_TRUE(shell::ProgramDocumentFiles().SaveDecisionFile(window.slot(), window, path));
    shell::ProgramDocumentFiles().OpenDecisionFile(path);
    QApplication::processEvents();
    frmTemplate* opened = document::ActiveDocumentWindow();
    ASSERT_NE(opened, nullptr);
    // Opening must give a second window. Were it the same one, the comparisons below would hold
    // without proving anything.
    ASSERT_NE(opened, &window);

    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const kontura::Ovalis& a = box(window, k);
        const kontura::Ovalis& b = box(*opened, k);
        EXPECT_DOUBLE_EQ(b.leftTwips(), a.leftTwips());
        EXPECT_DOUBLE_EQ(b.topTwips(), a.topTwips());
        EXPECT_EQ(b.tag(), a.tag());
        EXPECT_EQ(b.caption(), a.caption());
        EXPECT_EQ(b.isShown(), a.isShown());
        if (k > 1) {
            EXPECT_DOUBLE_EQ(line(*opened, k).x1(), line(window, k).x1());
            EXPECT_DOUBLE_EQ(line(*opened, k).y1(), line(window, k).y1());
            EXPECT_DOUBLE_EQ(line(*opened, k).x2(), line(window, k).x2());
            EXPECT_DOUBLE_EQ(line(*opened, k).y2(), line(window, k).y2());
            EXPECT_EQ(line(*opened, k).tag(), line(window, k).tag());
        }
    }
    const common::DecisionRecords& before = recordsOf(window);
    const common::DecisionRecords& after = recordsOf(*opened);
    // TotalCritNum includes the goal and is 5, while CritCount leaves it out and is 4. The
    // attributes are boxes 2, 3 and 5, because box 4 has a child.
    EXPECT_EQ(after.DocHierarchy.TotalCritNum, 5);
    EXPECT_EQ(after.DocHierarchy.CritTag, before.DocHierarchy.CritTag);
    EXPECT_EQ(after.DocHierarchy.SubCritNum, before.DocHierarchy.SubCritNum);
    EXPECT_EQ(after.DocHierarchy.LevelCritNum, before.DocHierarchy.LevelCritNum);
    EXPECT_TRUE(after.DocAttributes == before.DocAttributes);
    EXPECT_EQ(after.DecisionFileHeader.CritCount, 4);
    EXPECT_EQ(after.DecisionFileHeader.AttNum, 3);
    EXPECT_EQ(after.DocStatus.HierarchyArrange, 1);
    // Loading fills the same controls that editing does, yet must not leave the document marked as
    // changed.
    EXPECT_FALSE(state::docSlot(opened->slot()).state.IsModified);
    EXPECT_TRUE(opened->menus.isVisible("mnuCBM_DislpayV"));
    EXPECT_FALSE(opened->menus.isEnabled("mnuCBM_Delete")) << "the opened goal is selected";
    EXPECT_EQ(opened->cmbFontName->text(), "Times New Roman");
    EXPECT_EQ(opened->cmbFontSize->text(), "12");
}

// At stage 40, adding a criterion would invalidate the decision table, so the user is asked first.
// No must leave the records untouched; Yes adds the box and takes the stage back to 30.
TEST(HierarchyCommands, AboveStage30TheQuestionComesFirstAndYesRebuildsTheDecisionTable)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::SetWorkflowStage(window, 40);
    const common::DecisionRecords before = recordsOf(window);

    app.ui.answerMessage(platform::vbNo);
    window.menus.click("mnuCBM_AddRight");
    EXPECT_TRUE(recordsOf(window) == before);
    // Box 4 was not created, so reading it through box() would dereference a missing entry;
    // isLoaded asks without doing so.
    EXPECT_FALSE(window.hierarchy().ovslCrit.isLoaded(4));

    app.ui.answerMessage(platform::vbYes);
    window.menus.click("mnuCBM_AddRight");
    // One question for each of the two clicks. The size is asserted before the second message is
    // read by index.
    ASSERT_EQ(app.ui.messages().size(), 2u);
    EXPECT_EQ(app.ui.messages()[1].text, QStringLiteral("You have to rebuild the decision table if you add a new "
                                                        "criterion.")
                                             + QChar(13) + " Do you want to continue?");
    EXPECT_EQ(recordsOf(window).DocStatus.WorkflowStage, 30);
    EXPECT_TRUE(box(window, 4).isShown());
    // The decision table has a row for each of the three attributes under its heading row.
    EXPECT_EQ(window.gridDTScores->rows(), 4);
}

// Clicks the real toolbar widgets, so the path from button to command is covered too. The
// selection stays on the box that was clicked, not on the box just added, and the later positions
// build on that.
TEST(HierarchyCommands, TheToolbarButtonsRunTheirArrangementsCommands)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.show();
    QApplication::processEvents();
    QTest::mouseClick(window.tbHierarchyToolsV->buttonWidget("AddRight"), Qt::LeftButton);
    ASSERT_TRUE(window.hierarchy().ovslCrit.isLoaded(4));
    EXPECT_EQ(box(window, 4).tag(), "101203");
    QTest::mouseClick(window.tbHierarchyToolsV->buttonWidget("AddSubCrit"), Qt::LeftButton);
    EXPECT_EQ(box(window, 5).tag(), "101202301") << "under the selected box 3";

    window.menus.click("mnuCBM_DislpayH");
    window.ovslCrit_Click(2);
    QTest::mouseClick(window.tbHierarchyToolsH->buttonWidget("AddBottom"), Qt::LeftButton);
    ASSERT_TRUE(window.hierarchy().ovslCrit.isLoaded(6));
    EXPECT_DOUBLE_EQ(box(window, 6).leftTwips(), box(window, 2).leftTwips());
    // Siblings now stack by height: 315 for the box plus the gap of 250 makes 565.
    EXPECT_DOUBLE_EQ(box(window, 6).topTwips(), box(window, 2).topTwips() + 565);
    QTest::mouseClick(window.tbHierarchyToolsH->buttonWidget("AddSubCrit"), Qt::LeftButton);
    ASSERT_TRUE(window.hierarchy().ovslCrit.isLoaded(7));
    // One level further in means 1455 for the box plus a gap of 600, which is 2055.
    EXPECT_DOUBLE_EQ(box(window, 7).leftTwips(), box(window, 2).leftTwips() + 2055) << "to the right";
    // The leaves are boxes 4, 5, 6 and 7. Boxes 2 and 3 stopped counting when they got their
    // children.
    EXPECT_EQ(recordsOf(window).DecisionFileHeader.AttNum, 4);
}

// Losing the focus clears the frame of the box that lost it, even in a group selection, where its
// descendants stay framed. Gaining it makes a criterion box the current edit target.
TEST(HierarchyCommands, LosingTheFocusClearsOnlyThatBoxsFrame)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.tbHierarchyToolsV->setButtonValue("SelectGroup", true);
    window.ovslCrit_Click(1);
    window.ovslCrit_LostFocus(1);
    EXPECT_EQ(box(window, 1).fillFrameColor(), longColor(0x8000000F));
    EXPECT_EQ(box(window, 2).fillFrameColor(), longColor(255));
    EXPECT_EQ(box(window, 3).fillFrameColor(), longColor(255));
    window.ovslCrit_GotFocus(2);
    EXPECT_EQ(state::EditTargetKind, state::EditTarget::CriterionBox);
}

// Opening a file whose boxes lie near the canvas corner has to fit the scroll bars to the drawing,
// not the drawing to the bars. The boxes are reachable at the bars' ends, and saving again writes
// the positions unchanged.
TEST(HierarchyCommands, BoxesAFileKeepsOutsideTheDesignedReachCanBeScrolledToAndTheGoalOpensInView)
{
    // A file written elsewhere: every box between 500 and 3,000 twips, in either arrangement.
    for (const int arrangement : {0, 1}) {
        SCOPED_TRACE(arrangement);
        MainWindowHarness app;
        frmTemplate& window = app.newDocument();
        QTemporaryDir dir;
        const QString path = dir.filePath("Corner.ORX");
        ASSERT_TRUE(shell::ProgramDocumentFiles().SaveDecisionFile(window.slot(), window, path));
        common::DecisionRecords written;
        ASSERT_TRUE(common::readDecisionFile(path, written).succeeded());
        const int count = written.DocHierarchy.TotalCritNum;
        ASSERT_EQ(count, 3);
        for (int k = 1; k <= count; ++k) {
            common::CritBoxRecord& b = written.DocHierarchyShapes.CritBox[static_cast<std::size_t>(k)];
            // The boxes go in a row when vertical, with lefts 500, 1500 and 2500, and in a column
            // with those tops when horizontal. These values are exact in a float, so the later
            // comparisons can be exact too.
            b.Left = static_cast<float>(arrangement == 0 ? 500 + 1000 * (k - 1) : 500);
            b.Top = static_cast<float>(arrangement == 0 ? 500 : 500 + 1000 * (k - 1));
        }
        written.DocStatus.HierarchyArrange = static_cast<common::Integer>(arrangement);
        ASSERT_TRUE(common::writeDecisionFile(path, written).succeeded());

        shell::ProgramDocumentFiles().OpenDecisionFile(path);
        QApplication::processEvents();
        frmTemplate& opened = *document::ActiveDocumentWindow();
        ASSERT_NE(&opened, &window);
        const double viewWidth = platform::controlWidth(*opened.picMask);
        const double viewHeight = platform::controlHeight(*opened.picMask);
        // What the view shows of the canvas, in canvas twips.
        const auto shownLeft = [&] { return -opened.canvasLeft(); };
        // The canvas slides behind picMask, so a canvas top of -10000 means that the view begins
        // at 10000. Both values are functions because the offset changes whenever a bar moves.
        const auto shownTop = [&] { return -opened.canvasTop(); };

        const kontura::Ovalis& goal = box(opened, 1);
        EXPECT_GE(goal.leftTwips(), shownLeft()) << "the goal opens in view";
        EXPECT_LE(goal.leftTwips() + goal.widthTwips(), shownLeft() + viewWidth);
        EXPECT_GE(goal.topTwips(), shownTop());
        EXPECT_LE(goal.topTwips() + goal.heightTwips(), shownTop() + viewHeight);

        // Scrolled to either end, as the user drags the bars, the outermost boxes come into view.
        opened.hscrHierarchy->setValue(opened.hscrHierarchy->min());
        opened.vscrHierarchy->setValue(opened.vscrHierarchy->min());
        for (int k = 1; k <= count; ++k) {
            EXPECT_GE(box(opened, k).leftTwips(), shownLeft()) << k;
            EXPECT_GE(box(opened, k).topTwips(), shownTop()) << k;
        }
        opened.hscrHierarchy->setValue(opened.hscrHierarchy->max());
        opened.vscrHierarchy->setValue(opened.vscrHierarchy->max());
        for (int k = 1; k <= count; ++k) {
            EXPECT_LE(box(opened, k).leftTwips() + box(opened, k).widthTwips(), shownLeft() + viewWidth) << k;
            EXPECT_LE(box(opened, k).topTwips() + box(opened, k).heightTwips(), shownTop() + viewHeight) << k;
        }

        // Nothing of the drawing moved: saved again, every box is where the file had it.
        const QString again = dir.filePath("Again.ORX");
        ASSERT_TRUE(shell::ProgramDocumentFiles().SaveDecisionFile(opened.slot(), opened, again));
        common::DecisionRecords reread;
        ASSERT_TRUE(common::readDecisionFile(again, reread).succeeded());
        for (int k = 1; k <= count; ++k) {
            const auto index = static_cast<std::size_t>(k);
            // Left and Top are compared exactly. A shift by a rounding step during load or save
            // would fail.
            EXPECT_EQ(reread.DocHierarchyShapes.CritBox[index].Left, written.DocHierarchyShapes.CritBox[index].Left);
            EXPECT_EQ(reread.DocHierarchyShapes.CritBox[index].Top, written.DocHierarchyShapes.CritBox[index].Top);
        }
    }
}

namespace {

// Every shown box of the window's hierarchy comes into view when the bars are dragged to their ends, the
// goal shows where the bars stand now, and the scroll memory holds the bars' values.
void expectHierarchyInReach(frmTemplate& window, const char* after)
{
    SCOPED_TRACE(after);
    const double viewWidth = platform::controlWidth(*window.picMask);
    const double viewHeight = platform::controlHeight(*window.picMask);
    const auto shownLeft = [&] { return -window.canvasLeft(); };
    const auto shownTop = [&] { return -window.canvasTop(); };
    // Checked before the bars are moved below, while they still stand where the redraw left them.
    EXPECT_EQ(state::LastHScrollValue, window.hscrHierarchy->value());
    EXPECT_EQ(state::LastVScrollValue, window.vscrHierarchy->value());
    const kontura::Ovalis& goal = box(window, 1);
    EXPECT_GE(goal.leftTwips(), shownLeft()) << "the goal is in view";
    EXPECT_LE(goal.leftTwips() + goal.widthTwips(), shownLeft() + viewWidth);
    EXPECT_GE(goal.topTwips(), shownTop());
    EXPECT_LE(goal.topTwips() + goal.heightTwips(), shownTop() + viewHeight);

    const int h = window.hscrHierarchy->value();
    const int v = window.vscrHierarchy->value();
    // The upper bound also counts boxes that were deleted, which stay loaded but hidden. Hence the
    // isShown test in both loops.
    const int count = window.hierarchy().ovslCrit.upperBound();
    window.hscrHierarchy->setValue(window.hscrHierarchy->min());
    window.vscrHierarchy->setValue(window.vscrHierarchy->min());
    for (int k = 1; k <= count; ++k)
        if (box(window, k).isShown()) {
            EXPECT_GE(box(window, k).leftTwips(), shownLeft()) << k;
            EXPECT_GE(box(window, k).topTwips(), shownTop()) << k;
        }
    window.hscrHierarchy->setValue(window.hscrHierarchy->max());
    window.vscrHierarchy->setValue(window.vscrHierarchy->max());
    for (int k = 1; k <= count; ++k)
        if (box(window, k).isShown()) {
            EXPECT_LE(box(window, k).leftTwips() + box(window, k).widthTwips(), shownLeft() + viewWidth) << k;
            EXPECT_LE(box(window, k).topTwips() + box(window, k).heightTwips(), shownTop() + viewHeight) << k;
        }
    // The bars go back to where they were, so that the check does not change the starting point of
    // the step that follows.
    window.hscrHierarchy->setValue(h);
    window.vscrHierarchy->setValue(v);
}

} // namespace

// Takes one document through opening, reactivation and both display commands, and checks after
// each that the boxes can be reached and the goal is in view.
TEST(HierarchyCommands, EveryRedrawKeepsTheBoxesInReachAndADisplayCommandShowsTheGoal)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.menus.click("mnuCBM_AddRight");
    window.menus.click("mnuCBM_DislpayH");
    QTemporaryDir dir;
    const QString path = dir.filePath("Dragged.ORX");
    ASSERT_TRUE(shell::ProgramDocumentFiles().SaveDecisionFile(window.slot(), window, path));
    // The horizontal tree dragged up to tops of about 2,000 twips, above what the designed bars reach.
    common::DecisionRecords written;
    ASSERT_TRUE(common::readDecisionFile(path, written).succeeded());
    const int count = written.DocHierarchy.TotalCritNum;
    ASSERT_EQ(count, 4);
    for (int k = 1; k <= count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Boxes and line ends move up by the same 13000, so the lines stay attached. The left and
        // X values are untouched, as in a drag in the horizontal arrangement.
        written.DocHierarchyShapes.CritBox[index].Top -= 13000;
        written.DocHierarchyShapes.CritLine[index].Y1 -= 13000;
        written.DocHierarchyShapes.CritLine[index].Y2 -= 13000;
    }
    // Makes sure that the goal really landed near the top; otherwise the reach checks could pass
    // without exercising anything.
    ASSERT_LT(written.DocHierarchyShapes.CritBox[1].Top, 3000);
    ASSERT_TRUE(common::writeDecisionFile(path, written).succeeded());

    shell::ProgramDocumentFiles().OpenDecisionFile(path);
    QApplication::processEvents();
    frmTemplate& opened = *document::ActiveDocumentWindow();
    ASSERT_NE(&opened, &window);
    expectHierarchyInReach(opened, "open");

    // Another document comes to the front and this one back through the Window menu, which redraws it.
    frmTemplate& other = app.newDocument();
    ASSERT_EQ(document::ActiveDocumentWindow(), &other);
    app.main->activateChild(&opened);
    QApplication::processEvents();
    document::RedrawHierarchy(opened);
    expectHierarchyInReach(opened, "activation");
    // The redraw only scrolled: the drawing is where the file has it.
    for (int k = 1; k <= count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // The file keeps floats and the controls give doubles. Widening a float is exact, so the
        // two can be compared directly.
        EXPECT_DOUBLE_EQ(box(opened, k).leftTwips(), written.DocHierarchyShapes.CritBox[index].Left) << k;
        EXPECT_DOUBLE_EQ(box(opened, k).topTwips(), written.DocHierarchyShapes.CritBox[index].Top) << k;
    }

    // A display command lays the tree out anew, so file positions no longer apply and just the
    // reach and the goal's visibility are checked.
    opened.menus.click("mnuCBM_DislpayV");
    expectHierarchyInReach(opened, "Display Vertically");
    opened.menus.click("mnuCBM_DislpayH");
    expectHierarchyInReach(opened, "Display Horizontally");
}
