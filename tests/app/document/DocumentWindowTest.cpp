// The document window as a user meets it: its frame (load, splitter, scrolling, activation), its tabs and
// views, its menus and the save question when it closes.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using harness::MainWindowHarness;
using platform::ScriptedUi;

namespace {

// Tells whether the panel is the topmost visible one among its sibling containers. Only widgets
// whose object name starts with "Container" count, so a toolbar or grid lying above them does not
// affect the answer. The panel must have a parent, and the result is false when no container is
// visible, as in a window that is not shown.
bool inFront(const QWidget& panel)
{
    // The last of the visible siblings is drawn on top.
    const QObjectList& siblings = panel.parentWidget()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        if (auto* widget = qobject_cast<QWidget*>(*it); widget && widget->isVisible() && widget->objectName().startsWith("Container"))
            return widget == &panel;
    return false;
}

// These are the values a new document has before the user touches anything, so a change to the
// load sequence shows up here first. Window state 2 is maximised.
TEST(DocumentFrame, LoadMaximisesPlacesTheSplitterAtHalfTheScreenAndShowsTheDecisionSituation)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    EXPECT_EQ(window.formWindowState(), 2);
    // The screen height comes in pixels and the splitter is measured in twips, so it is converted
    // before halving.
    const double half = platform::pixelsToTwips(window.screen()->geometry().height()) / 2;
    EXPECT_EQ(window.splitterTop(), half);
    EXPECT_TRUE(inFront(*window.Container[0]));
    EXPECT_TRUE(window.tbHierarchyToolsH->buttonValue("SelectSingle"));
    EXPECT_TRUE(window.tbHierarchyToolsV->buttonValue("SelectSingle"));
    EXPECT_EQ(window.cmbFontName->text(), "Times New Roman");
    EXPECT_EQ(window.cmbFontSize->text(), "12");
    EXPECT_EQ(window.RTBoxDS->toPlainText(), "Decision Context: ");
    EXPECT_EQ(window.tbViewBar->buttonToolTip("HArrange"), "Horizontal View");
    EXPECT_EQ(window.tbAddAlt->buttonToolTip("AddAnAlt"), "Add an alternative");
    EXPECT_EQ(window.tbDT2->buttonToolTip("Yes"), "Accept the input");
    EXPECT_TRUE(window.txtGridData->isHidden());
    EXPECT_TRUE(window.imgHierarchyLock->isHidden());
}

// Pressing the group button releases the single one, which the assertion confirms before the
// resize; otherwise the final checks would pass without the resize doing anything.
TEST(DocumentFrame, AfterEveryResizeSingleSelectionIsPressedAgain)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    window.tbHierarchyToolsV->setButtonValue("SelectGroup", true);
    window.tbHierarchyToolsH->setButtonValue("SelectGroup", true);
    ASSERT_FALSE(window.tbHierarchyToolsV->buttonValue("SelectSingle"));
    // State 0 restores the maximised window and so changes its size; the pending events are then
    // run so that the resize handling has finished before the buttons are read.
    window.setFormWindowState(0);
    QApplication::processEvents();
    EXPECT_TRUE(window.tbHierarchyToolsV->buttonValue("SelectSingle"));
    EXPECT_TRUE(window.tbHierarchyToolsH->buttonValue("SelectSingle"));
}

// The canvas moves by the difference between the new scroll value and the remembered one, in the
// opposite direction. From -10000 a scroll from 0 to 500 gives -10500, and going back to 0 gives
// -10000 again.
TEST(DocumentFrame, ScrollingMovesTheCanvasByTheChangeExceptWhileTheHierarchyIsRedrawn)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    ASSERT_EQ(window.canvasLeft(), -10000);
    window.hscrHierarchy->setValue(500);
    EXPECT_EQ(window.canvasLeft(), -10500);
    EXPECT_EQ(state::LastHScrollValue, 500);
    window.hscrHierarchy->setValue(0);
    EXPECT_EQ(window.canvasLeft(), -10000);
    window.vscrHierarchy->setValue(1000);
    EXPECT_EQ(window.canvasTop(), -1000);

    // While the hierarchy is being redrawn a scroll must change neither the canvas nor the
    // remembered value. The state is shared by the whole program, so it goes back to idle before
    // the checks.
    state::BusyState = state::Busy::RedrawingHierarchy;
    window.hscrHierarchy->setValue(1500);
    state::BusyState = state::Busy::Idle;
    EXPECT_EQ(window.canvasLeft(), -10000);
    EXPECT_EQ(state::LastHScrollValue, 0);
    // The vertical value from the earlier scroll is still remembered, as each direction has its
    // own memory.
    EXPECT_EQ(state::LastVScrollValue, 1000);
}

// The remembered scroll values are shared by all the windows, so activating a window has to reload
// them from its own bars. The status panel and the toolbar buttons are shared as well and must be
// set again from the activated document's method and stage.
TEST(DocumentFrame, ActivationTakesTheScrollMemoryFromTheWindowsOwnBarsAndReappliesItsState)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    first.hscrHierarchy->setValue(2000);
    // Method 1 shows as "AHP", while a new document shows "MAVT", so the panel text tells which
    // document was applied last.
    state::docSlot(first.slot()).records.DecisionFileHeader.SelMCDAMethod = 1;
    state::SetWorkflowStage(first, 60);
    document::frmTemplate& second = app.newDocument();
    second.hscrHierarchy->setValue(-3000);
    EXPECT_EQ(state::LastHScrollValue, -3000);
    EXPECT_EQ(app.main->sbStatusBar->panelText(2), "MAVT");
    app.main->activateChild(&first);
    // Activation is handled through events, so they are run before the shared values are read.
    QApplication::processEvents();
    EXPECT_EQ(state::LastHScrollValue, first.hscrHierarchy->value());
    EXPECT_EQ(app.main->sbStatusBar->panelText(2), "AHP");
    EXPECT_TRUE(app.main->tbValueFunctions->buttonEnabled("RankAlt"));
    // The next scroll moves the canvas by its own change only.
    const double left = first.canvasLeft();
    // With the other window's -3000 still remembered, this step would shift the canvas by
    // thousands of twips instead of 500.
    first.hscrHierarchy->setValue(first.hscrHierarchy->value() + 500);
    EXPECT_EQ(first.canvasLeft(), left - 500);
    Q_UNUSED(second);
}

// The drag is followed by a separate bar, picSplitter, which is visible only between press and
// drop. The panels are laid out once, at the drop, so the splitter and the tables must not have
// moved before that.
TEST(DocumentFrame, DraggingTheSplitterMovesOnlyTheGreyBarUntilTheDrop)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const double before = window.splitterTop();
    const double tablesTop = platform::controlTop(*window.picTablesContainer);
    QWidget* bar = window.imgSplitter;
    // The grip lies 2 pixels below the top of the bar, an offset that turns up again in the
    // expected drop position.
    const QPoint grip(bar->width() / 2, 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    ASSERT_TRUE(window.SplitterMoving);
    // The event is built by hand so that it reports the left button as held while no button has
    // changed, which is how Qt describes a move during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, -100)), bar->mapToGlobal(QPointF(grip + QPoint(0, -100))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_TRUE(window.picSplitter->isVisible());
    EXPECT_EQ(window.splitterTop(), before);
    EXPECT_EQ(platform::controlTop(*window.picTablesContainer), tablesTop);
    // The release uses the same point relative to the bar, which is still valid because the bar
    // itself has not moved.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, -100));
    EXPECT_FALSE(window.SplitterMoving);
    EXPECT_FALSE(window.picSplitter->isVisible());
    // At 15 twips to the pixel, 100 pixels are 1500 and the grip's 2 pixels are 30; the tolerance
    // is one pixel.
    EXPECT_NEAR(window.splitterTop(), before - 1500 + 30, 15); // 100 pixels up, from the grip 2 pixels down
    EXPECT_NEAR(platform::controlTop(*window.picTablesContainer), window.splitterTop() + 60, 15);
}

// The selected tab and the table in use are two separate things. A tab that the document's stage
// does not reach yet stays selected in the strip, but the current table falls back to 1 and the
// decision situation is shown.
TEST(Tabs, BelowTheirStageTabsShowTheDecisionSituationAndStaySelected)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::SetWorkflowStage(window, 30);
    // The first cell is filled beforehand so that its text can be recognised in the edit box once
    // the decision table opens.
    window.gridDTScores->setTextMatrix(1, 1, "12.5");
    window.tsTablePanels->setSelectedItem(3);
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 3);
    EXPECT_EQ(state::CurrentTableTab, 1);
    EXPECT_TRUE(inFront(*window.Container[0]));

    // Stage 30 is enough for tab 2. Opening it selects cell 1, 1 and copies that cell's text into
    // the edit box.
    window.tsTablePanels->setSelectedItem(2);
    EXPECT_EQ(state::CurrentTableTab, 2);
    EXPECT_EQ(window.gridDTScores->row(), 1);
    EXPECT_EQ(window.gridDTScores->col(), 1);
    EXPECT_EQ(window.txtEditBox->text(), "12.5");
    EXPECT_TRUE(inFront(*window.Container[1]));

    // At stage 80 the remaining tabs open their own tables. Tabs count from 1 and containers from
    // 0, so tab 3 brings Container[2] to the front.
    state::SetWorkflowStage(window, 80);
    for (const int tab : {3, 4, 5}) {
        window.tsTablePanels->setSelectedItem(tab);
        EXPECT_EQ(state::CurrentTableTab, tab);
        EXPECT_TRUE(inFront(*window.Container[tab - 1])) << tab;
    }
}

TEST(Views, HierarchyOnlyTablesOnlyAndNormal)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // The position set at load is kept for comparison, because the normal view must return to
    // exactly this place from either extreme.
    const double normal = window.splitterTop();
    window.menus.click("mnuViewHierarchy");
    EXPECT_TRUE(window.picTablesContainer->isHidden());
    // The splitter sits at the bottom with just its own height left, as splitPanels places it for
    // the hierarchy alone.
    EXPECT_EQ(window.splitterTop(), window.scaleHeight() - platform::controlHeight(*window.imgSplitter));
    window.menus.click("mnuViewAll");
    EXPECT_FALSE(window.picTablesContainer->isHidden());
    EXPECT_FALSE(window.picHierarchyContainer->isHidden());
    EXPECT_EQ(window.splitterTop(), normal);
    window.menus.click("mnuViewTables");
    EXPECT_EQ(window.splitterTop(), 0);
    // In the tables view the hierarchy panel is squeezed to no height, whereas the hierarchy view
    // hides the tables.
    EXPECT_EQ(platform::controlHeight(*window.picHierarchyContainer), 0);
    // Normal on a restored window maximises it first.
    window.setFormWindowState(0);
    window.tbViewBar_ButtonClick("HierarchyAndTables");
    EXPECT_EQ(window.formWindowState(), 2);
    EXPECT_EQ(window.splitterTop(), normal);
}

TEST(Views, TheArrangementButtonsSwapToolbarsAndItems)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // This is a reference to the slot's own record, so the later checks see what the toolbar
    // handler writes.
    auto& status = state::docSlot(window.slot()).records.DocStatus;
    // The item is made visible first, so that finding it hidden after the switch to horizontal
    // must be the work of that switch.
    window.menus.setVisible("mnuCBM_DislpayH", true);
    const double canvasLeft = window.canvasLeft();
    // Asking for the arrangement already in use must leave the record, the canvas and the menu
    // items alone.
    window.tbViewBar_ButtonClick("VArrange"); // vertical already: nothing
    EXPECT_EQ(status.HierarchyArrange, 0);
    EXPECT_EQ(window.canvasLeft(), canvasLeft);
    EXPECT_TRUE(window.menus.isVisible("mnuCBM_DislpayH"));

    window.tbViewBar_ButtonClick("HArrange");
    EXPECT_EQ(status.HierarchyArrange, 1);
    const QObjectList& siblings = window.tbHierarchyToolsH->parentWidget()->children();
    // A later place among the siblings means drawn on top, so the horizontal toolbar now covers
    // the vertical one.
    EXPECT_GT(siblings.indexOf(window.tbHierarchyToolsH), siblings.indexOf(window.tbHierarchyToolsV));
    // This is the canvas position arrangeHierarchy gives for arrangement 1.
    EXPECT_EQ(window.canvasTop(), -10000);
    for (const char* shown : {"mnuCBM_DislpayV", "mnuCBM_AddTop", "mnuCBM_AddBottom", "mnuCBMPopUp_AddTop",
                              "mnuCBMPopUp_AddBottom"})
        EXPECT_TRUE(window.menus.isVisible(shown)) << shown;
    // The left and right items give way to the top and bottom ones, in the menu and in the pop-up
    // alike.
    for (const char* hidden : {"mnuCBM_DislpayH", "mnuCBM_AddRight", "mnuCBM_AddLeft", "mnuCBMPopUp_AddRight",
                               "mnuCBMPopUp_AddLeft"})
        EXPECT_FALSE(window.menus.isVisible(hidden)) << hidden;
}

// The toolbar belongs to the main window, but each document has its own menus with a show item and
// a hide item. The command is given in one window and checked in all three, since changing only
// the asking window would leave the others offering the wrong item.
TEST(Views, HidingTheMainToolbarUpdatesEveryWindowsItems)
{
    MainWindowHarness app;
    document::frmTemplate& a = app.newDocument();
    document::frmTemplate& b = app.newDocument();
    document::frmTemplate& c = app.newDocument();
    b.menus.click("mnuVHideMainTB");
    EXPECT_TRUE(app.main->picTBPanel->isHidden());
    for (document::frmTemplate* window : {&a, &b, &c}) {
        EXPECT_TRUE(window->menus.isVisible("mnuVShowMainTB"));
        EXPECT_FALSE(window->menus.isVisible("mnuVHideMainTB"));
    }
    // Showing it again from a different window proves that the command does not depend on which
    // window hid the toolbar.
    a.menus.click("mnuVShowMainTB");
    EXPECT_FALSE(app.main->picTBPanel->isHidden());
    EXPECT_TRUE(c.menus.isVisible("mnuVHideMainTB"));
}

TEST(Views, HidingTheHierarchyToolbarsGivesTheirColumnToTheViewingWindow)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // The mask's left edge leaves room for the vertical toolbar, so it has to be above 0 here for
    // the later 0 to mean anything.
    const double withToolbars = platform::controlLeft(*window.picMask);
    EXPECT_GT(withToolbars, 0);
    window.menus.click("mnuVHideHierarchyTB");
    EXPECT_TRUE(window.tbHierarchyToolsV->isHidden());
    EXPECT_EQ(platform::controlLeft(*window.picMask), 0);
    EXPECT_TRUE(window.menus.isVisible("mnuVShowHierarchyTB"));
    window.menus.click("mnuVShowHierarchyTB");
    EXPECT_EQ(platform::controlLeft(*window.picMask), withToolbars);
}

// Items are looked up by name and their captions compared exactly, including the ampersand that
// marks the access key. The help contexts are the numbers F1 passes on for a highlighted item.
TEST(Menus, TheMenuBarCaptionsShortcutsAndHiddenMenus)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    platform::Menus& m = window.menus;
    EXPECT_FALSE(m.isVisible("mnuSearch"));
    EXPECT_FALSE(m.isVisible("mnuOptions"));
    // The two pop-up menus are kept among the window's menus but must not appear in the menu bar.
    EXPECT_FALSE(m.isVisible("mnuCBMPopUp"));
    EXPECT_FALSE(m.isVisible("mnuABMPopUp"));
    EXPECT_EQ(m.caption("mnuCBMPopUp"), "EditCritBoxMenu");
    EXPECT_EQ(m.caption("mnuABMPopUp"), "AltBoxMenu");
    EXPECT_EQ(m.shortcut("mnuFClose"), QKeySequence("Ctrl+F4"));
    EXPECT_EQ(m.shortcut("mnuSFindNext"), QKeySequence("F3"));
    EXPECT_EQ(m.helpContext("mnuFNew"), 103101);
    EXPECT_EQ(m.helpContext("mnuViewTables"), 103310);
    EXPECT_EQ(m.caption("mnuASA_DEA_Bars"), "&Bar Cahrt ...");
    EXPECT_FALSE(m.isEnabled("mnuSelELECTRE"));
    EXPECT_FALSE(m.isVisible("mnuTPUnprotCrtHirchy"));
    EXPECT_FALSE(m.isVisible("mnuVPivoteDT"));
    EXPECT_FALSE(m.isVisible("mnuV_Line1"));
    EXPECT_TRUE(m.isVisible("mnuAUA_MAVT_Proportion"));
    EXPECT_FALSE(m.isEnabled("mnuFPrintR"));
}

TEST(Menus, HelpNamesTheHelpFileAndF1OnAHighlightedItemItsContext)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // The answer is queued before the click, because the message box opens and is answered while
    // the click is still being handled.
    app.ui.answerMessage(platform::vbOK);
    window.menus.click("mnuHContents");
    app.ui.answerMessage(platform::vbOK);
    QMenu* file = window.menus.menu("mnuFile");
    // The menu is opened with popup, which returns at once, so the test can highlight an item and
    // send the key while the menu is up.
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(window.menus.action("mnuFNew"));
    QTest::keyClick(file, Qt::Key_F1);
    file->close();
    ASSERT_EQ(app.ui.messages().size(), 2u);
    EXPECT_TRUE(app.ui.messages()[0].text.contains(app.programFolder() + "/Orvex.HLP"));
    // 103101 is the context of mnuFNew, the highlighted item, which shows that F1 took the item's
    // number and not one belonging to the window.
    EXPECT_TRUE(app.ui.messages()[1].text.contains("103101"));
}

// A document's parent widget is its frame in the main window's area, so positions and sizes are
// read from the frames.
TEST(Menus, WindowCommandsArrangeTheDocuments)
{
    MainWindowHarness app;
    document::frmTemplate& a = app.newDocument();
    document::frmTemplate& b = app.newDocument();
    b.menus.click("mnuWTile");
    const QWidget* frameA = a.parentWidget();
    const QWidget* frameB = b.parentWidget();
    // Tiled documents lie one above the other: each takes the full width of the area and they
    // differ in y.
    EXPECT_EQ(frameA->width(), app.main->area()->viewport()->width());
    EXPECT_EQ(frameB->width(), frameA->width());
    EXPECT_NE(frameA->y(), frameB->y());
    b.menus.click("mnuWCascade");
    EXPECT_NE(frameA->pos(), frameB->pos());
    // The Window menu lists both documents.
    QMenu* list = b.menus.menu("mnuWindow");
    // The signal is sent by hand so that the code filling the list runs without the menu being
    // opened.
    emit list->aboutToShow();
    QStringList entries;
    for (QAction* action : list->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains("&1 Untitled1.ORX"));
    EXPECT_TRUE(entries.contains("&2 Untitled2.ORX"));
}

// The save question: Cancel keeps everything, No closes, Yes saves (through Save As when untitled).
TEST(ClosePrompt, TheAnswersToTheSaveQuestion)
{
    // Each row holds the user's answers and the outcome of the save, followed by whether the
    // window closes and how many saves are attempted. A failed save still counts as an attempt.
    struct Case {
        const char* name;
        int answer;
        bool saveAsCancelled;
        bool saveSucceeds;
        bool closes;
        int saves;
    };
    const Case cases[] = {
        {"cancel", platform::vbCancel, false, true, false, 0},
        {"no", platform::vbNo, false, true, true, 0},
        {"yes", platform::vbYes, false, true, true, 1},
        {"yes, Save As cancelled", platform::vbYes, true, true, false, 0},
        {"yes, save failed", platform::vbYes, false, false, false, 1},
    };
    // Every row builds its own harness, so the counts of questions, dialogs and saves below belong
    // to that row alone.
    for (const Case& c : cases) {
        MainWindowHarness app;
        document::frmTemplate& window = app.newDocument();
        const int slot = window.slot();
        state::SetWorkflowStage(window, 30);
        state::docSlot(slot).records.DecisionFileHeader.DecisionTitle = "Fleet";
        state::docSlot(slot).state.IsModified = true;
        app.saves.succeed = c.saveSucceeds;
        app.ui.answerMessage(c.answer);
        // Only Yes leads to the Save As dialog, so a dialog answer is queued for that case alone.
        if (c.answer == platform::vbYes) {
            if (c.saveAsCancelled)
                app.ui.cancelDialog(ScriptedUi::DialogKind::Save);
            else
                app.ui.answerSave(app.programFolder() + "/My Decisions/fleet");
        }
        // Closing may delete the window, and the pointer then turns null. The check below takes
        // either a deleted or a hidden window as closed.
        QPointer<document::frmTemplate> alive(&window);
        window.menus.click("mnuFClose");
        QApplication::processEvents();

        ASSERT_EQ(app.ui.messages().size(), 1u) << c.name;
        const auto& question = app.ui.messages()[0];
        EXPECT_EQ(question.text, "The contents in [Untitled1.ORX] has changed.\r\nDo you want to save the changes?");
        EXPECT_EQ(question.title, "Orvex");
        EXPECT_EQ(question.buttons, platform::vbYesNoCancel);
        EXPECT_EQ(question.icon, platform::vbExclamation);
        // Cancelling Save As ends the close before any save is tried, while a failing save is
        // tried once and then keeps the window open.
        EXPECT_EQ(static_cast<int>(app.saves.calls.size()), c.saves) << c.name;
        if (c.answer == platform::vbYes) {
            ASSERT_EQ(app.ui.fileDialogs().size(), 1u);
            EXPECT_EQ(app.ui.fileDialogs()[0].fileName, "Untitled1");
            EXPECT_EQ(app.ui.fileDialogs()[0].title, "Save As");
        }
        if (c.saves == 1) {
            // A name without an extension is saved as .ORX, by the asking window for its own slot.
            EXPECT_EQ(app.saves.calls[0].path, app.programFolder() + "/My Decisions/fleet.ORX");
            EXPECT_EQ(app.saves.calls[0].slot, slot);
        }
        EXPECT_EQ(alive.isNull() || !alive->isVisible(), c.closes) << c.name;
        if (c.closes) {
            // The slot is read by its number because the window may be gone. A closed document
            // frees the slot and sets its stage back to 0.
            EXPECT_TRUE(state::docSlot(slot).state.IsFree) << c.name;
            EXPECT_EQ(state::docSlot(slot).records.DocStatus.WorkflowStage, 0);
        } else {
            // After Cancel, a cancelled dialog or a failed save, the document must still be
            // modified and complete, so that the user can try again. The window still exists in
            // this branch, which is why its caption can be read.
            EXPECT_FALSE(state::docSlot(slot).state.IsFree) << c.name;
            EXPECT_TRUE(state::docSlot(slot).state.IsModified) << c.name;
            EXPECT_EQ(state::docSlot(slot).records.DecisionFileHeader.DecisionTitle, "Fleet") << c.name;
            EXPECT_EQ(state::docSlot(slot).records.DocStatus.WorkflowStage, 30) << c.name;
            EXPECT_EQ(window.caption(), "Untitled1.ORX") << c.name;
        }
    }
}

TEST(ClosePrompt, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const int slot = window.slot();
    // The record is changed but the modified flag is not set, so no question may appear: the flag
    // decides, not the contents. The 0 at the end shows that closing clears the record.
    state::docSlot(slot).records.DecisionFileHeader.AttNum = 2;
    window.close();
    QApplication::processEvents();
    EXPECT_TRUE(app.ui.messages().empty());
    EXPECT_TRUE(state::docSlot(slot).state.IsFree);
    EXPECT_EQ(state::docSlot(slot).records.DecisionFileHeader.AttNum, 0);
}

TEST(ClosePrompt, AnUntitledCaptionLongerThanNineCharactersProposesItsFirstNine)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    window.setCaption("Untitled12.ORX");
    state::docSlot(window.slot()).state.IsModified = true;
    app.ui.answerMessage(platform::vbYes);
    // The dialog is cancelled, so nothing is saved and the test looks only at the name it
    // proposed.
    app.ui.cancelDialog(ScriptedUi::DialogKind::Save);
    window.close();
    ASSERT_EQ(app.ui.fileDialogs().size(), 1u);
    EXPECT_EQ(app.ui.fileDialogs()[0].fileName, "Untitled1");
}

// Closing the main window asks each modified document once; a Cancel in a later window leaves the
// earlier one open with its records as they were.
TEST(ClosePrompt, MainWindowCloseCancelledByALaterWindowKeepsTheEarlierOnesRecords)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    document::frmTemplate& second = app.newDocument();
    // Both documents get the same distinctive records, so the loop after the cancelled close can
    // tell kept data from cleared data in either slot.
    for (document::frmTemplate* window : {&first, &second}) {
        auto& records = state::docSlot(window->slot()).records;
        records.DecisionFileHeader.DecisionTitle = "Fleet";
        records.DecisionFileHeader.AltNum = 3;
        records.DecisionFileHeader.AttNum = 2;
        records.DocScores.AltPScore(2, 1) = platform::Variant(7.5);
        state::SetWorkflowStage(*window, 60);
        state::docSlot(window->slot()).state.IsModified = true;
    }
    // The answers are used in order: No for the first window, then Cancel for the second. The No
    // must not clear the first document yet, because the later Cancel calls off the whole close.
    app.ui.answerMessage(platform::vbNo);
    app.ui.answerMessage(platform::vbCancel);
    // close returns false when the close is refused.
    EXPECT_FALSE(app.main->close());
    ASSERT_EQ(app.ui.messages().size(), 2u);
    for (document::frmTemplate* window : {&first, &second}) {
        EXPECT_TRUE(window->isVisible());
        const auto& records = state::docSlot(window->slot()).records;
        EXPECT_EQ(records.DecisionFileHeader.DecisionTitle, "Fleet");
        EXPECT_EQ(records.DecisionFileHeader.AltNum, 3);
        EXPECT_EQ(records.DocScores.AltPScore(2, 1), platform::Variant(7.5));
        EXPECT_EQ(records.DocStatus.WorkflowStage, 60);
        // The mark for closing together with the main window must be taken back, or a later close
        // of the document alone would still look like part of the main window's close.
        EXPECT_FALSE(window->isClosingWithMainWindow());
    }
    EXPECT_FALSE(state::ProgramEnded() && app.main->isVisible() == false);
}

// Closing the main window while another document is in front: the document asked about comes to the
// front before its question, and stays there when the close is cancelled.
TEST(ClosePrompt, TheDocumentAskedAboutComesToTheFrontFirst)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    document::frmTemplate& second = app.newDocument();
    // Only the document at the back is modified, so the single question must be about that one.
    state::docSlot(first.slot()).state.IsModified = true;
    ASSERT_EQ(document::ActiveDocumentWindow(), &second);
    app.ui.answerMessage(platform::vbCancel);
    EXPECT_FALSE(app.main->close());
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_EQ(app.ui.messages()[0].text, "The contents in [Untitled1.ORX] has changed.\r\nDo you want to save the changes?");
    // The first document came forward for its question and keeps the front although the close was
    // called off.
    EXPECT_EQ(document::ActiveDocumentWindow(), &first);
    EXPECT_TRUE(second.isVisible());
}

// The prompt saves the asking window's own document, even while another window is current.
TEST(ClosePrompt, DuringTheMainWindowsCloseEachWindowSavesItsOwnSlot)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    document::frmTemplate& second = app.newDocument();
    // A caption, folder and file name make this a document that already has a file, so Yes saves
    // straight to that path and no dialog answer is needed.
    first.setCaption("FLEET.ORX");
    state::docSlot(first.slot()).state.FileFolder = "/data/";
    state::docSlot(first.slot()).state.FileName = "fleet.ORX";
    state::docSlot(first.slot()).state.IsModified = true;
    // The other window is confirmed as current first; a save that went by the current window would
    // then record the wrong slot.
    ASSERT_EQ(document::ActiveDocumentWindow(), &second);
    // One answer is enough, as the second document is not modified and closes without a question.
    app.ui.answerMessage(platform::vbYes);
    app.saves.succeed = true;
    app.main->close();
    QApplication::processEvents();
    ASSERT_EQ(app.saves.calls.size(), 1u);
    EXPECT_EQ(app.saves.calls[0].kind, "SaveDecisionFile");
    // The first new document takes slot 0.
    EXPECT_EQ(app.saves.calls[0].slot, 0);
    EXPECT_EQ(app.saves.calls[0].path, "/data/fleet.ORX");
    EXPECT_TRUE(document::DocumentWindows().isEmpty());
    EXPECT_TRUE(state::ProgramEnded());
}

TEST(FileCommands, SaveAsRenamesOnlyAfterASuccessfulSave)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const int slot = window.slot();
    // The first attempt fails after the name has been chosen, and neither the caption nor the
    // stored path may have taken the new name by then.
    app.saves.succeed = false;
    app.ui.answerSave("/data/plan.orx");
    window.menus.click("mnuFSaveAs");
    EXPECT_EQ(window.caption(), "Untitled1.ORX");
    EXPECT_TRUE(state::DocumentPath(slot).isEmpty());
    EXPECT_EQ(app.ui.fileDialogs()[0].fileName, "Untitled1");
    app.saves.succeed = true;
    app.ui.answerSave("/data/plan.orx");
    window.menus.click("mnuFSaveAs");
    // The caption shows the file name in capitals, while the path keeps the spelling the user
    // gave. The name already has an extension, so none is added.
    EXPECT_EQ(window.caption(), "PLAN.ORX");
    EXPECT_EQ(state::DocumentPath(slot), "/data/plan.orx");
    // The busy state must be idle again after the save, since other handlers check it before they
    // act.
    EXPECT_EQ(state::BusyState, state::Busy::Idle);
}

} // namespace

namespace {

// What the window's command state needs of the tables: entering the decision table applies stage 30 and
// marks the document modified; the Show...Tab routines select their tab, which runs the tab handling.
TEST(TableServices, EnteringTheDecisionTableAndSelectingTabs)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const int slot = window.slot();
    // Displaying the table by itself must leave the document unmodified; only entering it below
    // applies the stage and sets the flag.
    tables::DisplayDecisionTable(window, 0);
    EXPECT_FALSE(state::docSlot(slot).state.IsModified);
    tables::EnterDecisionTable(window);
    EXPECT_EQ(state::docSlot(slot).records.DocStatus.WorkflowStage, 30);
    EXPECT_TRUE(state::docSlot(slot).state.IsModified);
    // The menu item follows from stage 30, so its being enabled shows that the command state was
    // refreshed along with the record.
    EXPECT_TRUE(window.menus.isEnabled("mnuPIniPerfVal"));
    tables::ShowDecisionTableTab(window);
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 2);
    EXPECT_EQ(state::CurrentTableTab, 2);
    tables::ShowValueTableTab(window); // below its stage: the decision situation, tab 3 selected
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 3);
    EXPECT_EQ(state::CurrentTableTab, 1);
    // The flag is cleared so that the last check can only be met by DisplayValueTable, which marks
    // the document where DisplayDecisionTable did not.
    state::docSlot(slot).state.IsModified = false;
    tables::DisplayValueTable(window, 0);
    EXPECT_TRUE(state::docSlot(slot).state.IsModified);
}

} // namespace
