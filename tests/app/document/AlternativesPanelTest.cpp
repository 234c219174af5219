// The alternatives panel of a real document window, driven as a user drives it: the add button, the
// boxes' pop-up menu under the mouse, the Hierarchy menu's alternative commands, the refusals and
// rebuild questions, the paging buttons, and the alternatives surviving a save and an open.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <state/WorkflowStage.h>
#include <state/DocumentFiles.h>
#include <shell/DecisionFileCommands.h>
#include <shell/DocumentOpen.h>
#include <shell/DocumentSave.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QMenu>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using document::frmTemplate;
using harness::MainWindowHarness;
using platform::Variant;

namespace {

// Colours carry red in the lowest byte and green in the next one. Normal does not fit a positive
// 32-bit integer, so it needs the cast and is negative.
constexpr std::int32_t Red = 255;
constexpr std::int32_t Normal = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t Green = 0xFF00;

common::DecisionRecords& recordsOf(frmTemplate& window) { return state::docSlot(window.slot()).records; }

// Boxes count from 1 while the records count from 0: box k shows alternative k - 1.
kontura::Ovalis& box(frmTemplate& window, int k) { return *window.hierarchy().ovslAlt[k]; }

// The stacking of the panel's top: boxes 1 to `boxes` in their order, under the add toolbar and the four
// paging buttons in theirs.
void expectBoxesUnderThePanelsControls(frmTemplate& window, int boxes)
{
    // Only the end of the child list is compared, so other children of the panel may lie beneath.
    // The order matters because boxes that are paged out slide towards the buttons and must pass
    // under them.
    QObjectList expected;
    for (int k = 1; k <= boxes; ++k)
        expected.append(&box(window, k));
    expected << window.tbAddAlt << window.cmdBackFast << window.cmdBack << window.cmdGo << window.cmdGoFast;
    const QObjectList& stacking = window.picAltPanel->children(); // the last is drawn on top
    // Without this check a list that is too short would give a negative start for mid().
    ASSERT_GE(stacking.size(), expected.size());
    EXPECT_EQ(stacking.mid(stacking.size() - expected.size()), expected);
}

void clickAddButton(frmTemplate& window)
{
    // The button is found by object name and clicked with the mouse, so the whole way from the
    // toolbar to the document is tested. A failed ASSERT leaves this helper only; the calling test
    // runs on.
    auto* button = window.tbAddAlt->findChild<QToolButton*>("AddAnAlt");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Where box k's caption area shows in its top-level window, in pixels.
QPoint boxPoint(frmTemplate& window, int k)
{
    kontura::Ovalis& b = box(window, k);
    return b.mapTo(b.window(), QPoint(b.width() / 2, b.height() / 2));
}

void mouseDown(frmTemplate& window, int k, Qt::MouseButton button)
{
    // Press and release go to the top-level window's handle, so hit testing and the change of
    // focus happen as they do for a real mouse.
    QTest::mousePress(box(window, k).window()->windowHandle(), button, {}, boxPoint(window, k));
    QTest::mouseRelease(box(window, k).window()->windowHandle(), button, {}, boxPoint(window, k));
}

struct PopupSeen {
    // Stays false when the menu was not visible at the time of the check, so a test can tell a
    // missing menu from a wrong effect of its item.
    bool opened = false;
    QPoint at;               // where the menu opened, global pixels
    // Kept here because the chosen command may recolour the box before the helper returns.
    Variant frameWhileOpen;  // the pressed box's frame colour while the menu was open
};

// A right-button press on box k opens the boxes' pop-up menu; the item with `caption` is chosen.
PopupSeen chooseFromPopup(frmTemplate& window, int k, const QString& caption)
{
    PopupSeen seen;
    // Set before the press, because the menu handles its events while the press is still being
    // delivered; a timer started afterwards would come too late to choose an item.
    QTimer::singleShot(50, &window, [&] {
        QMenu* popup = window.menus.menu("mnuABMPopUp");
        if (!popup->isVisible())
            return;
        seen.opened = true;
        seen.at = popup->pos();
        seen.frameWhileOpen = box(window, k).fillFrameColor();
        // The text is compared with its "&" access key mark, so callers have to pass the caption
        // in that form, such as "&Delete".
        for (QAction* item : popup->actions())
            if (item->text() == caption)
                popup->setActiveAction(item);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // By the time this returns, the chosen command has run and the callback has filled `seen`.
    mouseDown(window, k, Qt::RightButton);
    return seen;
}

// Four alternatives P, Q, R, S with distinct scores and values on the document's two attributes; their
// names stand in the boxes' tool tips.
void fourAlternatives(MainWindowHarness& app, frmTemplate& window)
{
    // A new document has two alternatives; two more make the four that the loop below fills.
    clickAddButton(window);
    clickAddButton(window);
    ASSERT_EQ(recordsOf(window).DecisionFileHeader.AltNum, 4);
    const char* names[] = {"P", "Q", "R", "S"};
    for (int a = 0; a < 4; ++a) {
        recordsOf(window).DocAlternatives.AltName[a] = QString::fromLatin1(names[a]);
        recordsOf(window).DocAlternatives.AltDescription[a] = QStringLiteral("about ") + names[a];
        // The names are written straight into the records, which leaves the boxes' tips alone, so
        // the tips are set by hand.
        box(window, a + 1).setToolTipText(QString::fromLatin1(names[a]));
        for (int t = 0; t < 2; ++t) {
            // Every cell gets a value of its own, so a row that moved wrongly shows. Q, with a =
            // 1, scores 20 and 21 and has the values 0.2 and 1.2.
            recordsOf(window).DocScores.AltPScore(a, t) = Variant(10.0 * (a + 1) + t);
            recordsOf(window).DocValues.AttVData(a, t) = (a + 1) / 10.0 + t;
        }
    }
    app.ui.messages();
}

// Checks that row a now holds what fourAlternatives gave to alternative `source`. For a = 2 and
// source = 1 that means Q's 20 and 21 with 0.2 and 1.2. Without a source the row must be blank: an
// empty string as score, not a zero, and 0 as value.
void expectRow(frmTemplate& window, int a, std::optional<int> source)
{
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(recordsOf(window).DocScores.AltPScore(a, t), source ? Variant(10.0 * (*source + 1) + t) : Variant(QString()))
            << "alternative " << a << ", attribute " << t;
        EXPECT_DOUBLE_EQ(recordsOf(window).DocValues.AttVData(a, t), source ? (*source + 1) / 10.0 + t : 0.0)
            << "alternative " << a << ", attribute " << t;
    }
}

TEST(AlternativesPanel, TheAddButtonAppendsAGreenBoxAndItsRecordsWithoutAQuestionBelowStage30)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    ASSERT_EQ(doc.records.DocStatus.WorkflowStage, 0);
    // Reset so that the flag seen at the end is set by the add.
    doc.state.IsModified = false;

    clickAddButton(window);

    EXPECT_EQ(doc.records.DecisionFileHeader.AltNum, 3);
    EXPECT_EQ(box(window, 3).caption(), "A3");
    EXPECT_EQ(box(window, 3).backColor(), Variant(Green));
    EXPECT_EQ(box(window, 3).fillFrameColor(), Variant(Normal));
    EXPECT_TRUE(box(window, 3).isShown());
    // The new alternative has the name "Alt.3" in the records, but its box gets no tool tip from
    // the add.
    EXPECT_EQ(box(window, 3).toolTipText(), "");
    EXPECT_EQ(window.lblAlternativeNo->caption(), "3");
    EXPECT_EQ(doc.records.DocAlternatives.AltName[2], "Alt.3");
    EXPECT_EQ(doc.records.DocAlternatives.AltDescription[2], "[none]");
    EXPECT_TRUE(app.ui.messages().empty());
    EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 0) << "the decision table is not entered";
    EXPECT_TRUE(doc.state.IsModified);

    // The row as placed: centred between the toolbar and the panel's right edge, 60 apart.
    const double panel = platform::controlWidth(*window.picAltPanel);
    const double toolbar = platform::controlWidth(*window.tbAddAlt);
    // The row fits when this free space exceeds 500 for each box, here 1500 for three. The check
    // guards the expectations below, since a row that does not fit is paged and not centred.
    ASSERT_GT(panel - 4 * platform::controlWidth(*window.cmdBack) - toolbar, 1500);
    // The centring reckons 500 for each box although the boxes stand 495 apart, 435 wide plus the
    // gap of 60. The sum is rounded to whole twips before it is halved, so a half twip can remain.
    EXPECT_DOUBLE_EQ(box(window, 1).leftTwips(), double(std::lround(toolbar + panel - 1500) / 2));
    EXPECT_DOUBLE_EQ(box(window, 2).leftTwips(), box(window, 1).leftTwips() + 495);
    EXPECT_DOUBLE_EQ(box(window, 3).leftTwips(), box(window, 1).leftTwips() + 990);
    EXPECT_DOUBLE_EQ(box(window, 3).topTwips(), 30);
    EXPECT_FALSE(window.cmdGo->isEnabled());

    // Every new box keeps the size of the designed box, whatever its caption.
    while (doc.records.DecisionFileHeader.AltNum < 12)
        clickAddButton(window);
    // Lets waiting layout and resize events run first, so a box that would stretch for a longer
    // caption such as "A10" is caught.
    QApplication::processEvents();
    for (int k = 1; k <= 12; ++k) {
        EXPECT_DOUBLE_EQ(box(window, k).widthTwips(), 435) << k;
        EXPECT_DOUBLE_EQ(box(window, k).heightTwips(), 315) << k;
    }
}

TEST(AlternativesPanel, AddAheadOnThePressedBoxMovesBoxesAndRecordsUpAndLeavesTheFrameOnItsOwner)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    fourAlternatives(app, window);
    // Worked out before the command runs, in global pixels like the menu's own position.
    const QPoint pointer = box(window, 2).window()->windowHandle()->mapToGlobal(boxPoint(window, 2));

    const PopupSeen seen = chooseFromPopup(window, 2, "Add a New Alternative &Ahead");

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.frameWhileOpen, Variant(Red)) << "the pop-up takes no focus from the box";
    EXPECT_EQ(seen.at, pointer) << "the menu opens at the pointer";
    // The selection keeps its number, so it now points at the new box, while the red frame has
    // moved on to box 3 together with Q.
    EXPECT_EQ(state::SelectedAlt, 2);
    const common::DecisionRecords& records = recordsOf(window);
    ASSERT_EQ(records.DecisionFileHeader.AltNum, 5);
    // The new alternative is named after its place, 2, and not after the new count. The captions
    // A1 to A5 belong to the places too and do not travel, while names, tips and frames do.
    const char* names[] = {"P", "Alt.2", "Q", "R", "S"};
    const char* tips[] = {"P", "", "Q", "R", "S"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(records.DocAlternatives.AltName[k - 1], names[k - 1]);
        EXPECT_EQ(box(window, k).caption(), QStringLiteral("A%1").arg(k));
        EXPECT_EQ(box(window, k).toolTipText(), tips[k - 1]);
        EXPECT_EQ(box(window, k).fillFrameColor(), Variant(k == 3 ? Red : Normal)) << "the red frame moved with Q";
        EXPECT_TRUE(box(window, k).isShown());
    }
    EXPECT_EQ(records.DocAlternatives.AltDescription[1], "[none]");
    EXPECT_EQ(records.DocAlternatives.AltDescription[2], "about Q");
    // Read as new row and old row: P stays, row 1 is blank, and Q, R and S each move up by one.
    expectRow(window, 0, 0);
    expectRow(window, 1, std::nullopt);
    expectRow(window, 2, 1);
    expectRow(window, 3, 2);
    expectRow(window, 4, 3);
}

// Deleting Q pulls R and S down one place in records and boxes alike. The place that becomes free
// at the end must go back to defaults, or a later add would bring S's old data to light again.
TEST(AlternativesPanel, DeleteOnThePressedBoxMovesTheRestDownAndHidesTheLastBoxForReuse)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    fourAlternatives(app, window);

    ASSERT_TRUE(chooseFromPopup(window, 2, "&Delete").opened);

    const common::DecisionRecords& records = recordsOf(window);
    EXPECT_EQ(records.DecisionFileHeader.AltNum, 3);
    EXPECT_EQ(window.lblAlternativeNo->caption(), "3");
    // The fourth name lies beyond the new count of 3. It reads "Alt.4" again, the default for its
    // place.
    const char* names[] = {"P", "R", "S", "Alt.4"};
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(records.DocAlternatives.AltName[a], names[a]);
    EXPECT_EQ(records.DocAlternatives.AltDescription[3], "[none]");
    expectRow(window, 0, 0);
    expectRow(window, 1, 2);
    expectRow(window, 2, 3);
    expectRow(window, 3, std::nullopt);
    EXPECT_EQ(box(window, 2).caption(), "A2");
    EXPECT_EQ(box(window, 2).toolTipText(), "R");
    EXPECT_EQ(box(window, 3).caption(), "A3");
    EXPECT_EQ(box(window, 3).toolTipText(), "S");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(box(window, k).fillFrameColor(), Variant(Normal)) << "the red frame went with Q's box content";
    EXPECT_FALSE(box(window, 4).isShown());
    EXPECT_EQ(box(window, 4).caption(), "");
    EXPECT_EQ(box(window, 4).toolTipText(), "");

    // The highest loaded box number. If it is the same after the add, box 4 was shown again and no
    // further box was created.
    const int loaded = window.hierarchy().ovslAlt.upperBound();
    clickAddButton(window);
    EXPECT_EQ(window.hierarchy().ovslAlt.upperBound(), loaded) << "the hidden box is reused";
    EXPECT_TRUE(box(window, 4).isShown());
    EXPECT_EQ(box(window, 4).caption(), "A4");
    EXPECT_EQ(records.DecisionFileHeader.AltNum, 4);
}

TEST(AlternativesPanel, MouseDownFramesOnlyThePressedBoxWhileAClickAddsAFrame)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    clickAddButton(window);
    // All frames start red, so the press has something to clear and the boxes it resets can be
    // told from ones it never touched.
    for (int k = 1; k <= 3; ++k)
        box(window, k).setFillFrameColor(Variant(Red));

    // The middle button selects like the others and does not bring up the pop-up menu, which
    // belongs to the right button.
    mouseDown(window, 2, Qt::MiddleButton);
    EXPECT_EQ(state::SelectedAlt, 2);
    EXPECT_TRUE(state::DefineSelectedOnly);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(box(window, k).fillFrameColor(), Variant(k == 2 ? Red : Normal)) << k;
    EXPECT_EQ(state::EditTargetKind, state::EditTarget::AlternativeBox) << "the box took the focus";

    // A click's own effect: the frame, no clearing of the others.
    box(window, 3).setFillFrameColor(Variant(Red));
    // The handler is called directly, because a real click would begin with a press, and the press
    // would clear the other frames.
    window.ovslAlt_Click(1);
    EXPECT_EQ(state::SelectedAlt, 1);
    // The box selected by the press before, number 2, is kept as the previous selection.
    EXPECT_EQ(state::PrevSelectedAlt, 2);
    EXPECT_EQ(box(window, 1).fillFrameColor(), Variant(Red));
    EXPECT_EQ(box(window, 3).fillFrameColor(), Variant(Red));

    // Leaving a box resets its own frame only.
    window.ovslAlt_LostFocus(3);
    EXPECT_EQ(box(window, 3).fillFrameColor(), Variant(Normal));
    EXPECT_EQ(box(window, 1).fillFrameColor(), Variant(Red));
}

// The refusals and rebuild questions of the add and delete commands.
TEST(AlternativesPanel, RefusalsAndRebuildQuestions)
{
    const QString addQuestion =
        "You have to rebuild the decision table if you add a new alternative.\r Do you want to continue?";
    const QString deleteQuestion =
        "You have to rebuild the decision table if you delete an alternative.\r Do you want to continue?";
    const QString twoLeft =
        "You should not delete any alternative since it needs at least two alternatives\rfor the decision-making.";
    const QString limit = "The number of alternatives should be less than or equal to 51!";
    // The values also serve as positions in the icon table further down, so the order of the two
    // must agree.
    enum Kind { None, Question, Exclamation, Information };
    struct Case {
        const char* what;
        const char* command;
        int alternatives;
        int stage;
        int selected; // SelectedAlt when the command runs
        int answer;   // the button the user presses; 0 when no message is expected
        Kind kind;
        // Null where no message is expected; it is read only for the other kinds.
        const QString* text;
        int beeps;
        int altNumAfter;
        int stageAfter;
    };
    // Below stage 50 nothing is asked. At 50 both changes ask first, and Yes takes the document
    // back to 30. The fixed limits come before the question: with two alternatives left or 51
    // present, only the refusal appears, even at stage 50. Commands for a selected box do nothing
    // when the selection is 0 or lies above the number of alternatives. Questions and the
    // exclamation beep once, the information does not.
    const Case cases[] = {
        {"add at stage 10", "mnuCBM_AddAlt", 3, 10, 1, 0, None, nullptr, 0, 4, 10},
        {"add at stage 30 enters the table", "mnuCBM_AddAlt", 3, 30, 1, 0, None, nullptr, 0, 4, 30},
        {"add at stage 50, No", "mnuCBM_AddAlt", 3, 50, 1, platform::vbNo, Question, &addQuestion, 1, 3, 50},
        {"add at stage 50, Yes", "mnuCBM_AddAlt", 3, 50, 1, platform::vbYes, Question, &addQuestion, 1, 4, 30},
        {"add ahead at stage 50, Yes", "mnuABMPopUp_AddAhead", 3, 50, 2, platform::vbYes, Question, &addQuestion, 1, 4, 30},
        {"delete at stage 10", "mnuCBM_DeleteAlt", 3, 10, 3, 0, None, nullptr, 0, 2, 10},
        {"delete at stage 50, No", "mnuCBM_DeleteAlt", 3, 50, 3, platform::vbNo, Question, &deleteQuestion, 1, 3, 50},
        {"delete at stage 50, Yes", "mnuABMPopUp_Delete", 3, 50, 3, platform::vbYes, Question, &deleteQuestion, 1, 2, 30},
        {"two alternatives even at stage 50", "mnuCBM_DeleteAlt", 2, 50, 1, platform::vbOK, Exclamation, &twoLeft, 1, 2, 50},
        {"51 alternatives", "mnuCBM_AddAlt", 51, 50, 1, platform::vbOK, Information, &limit, 0, 51, 50},
        {"51 alternatives, add behind", "mnuABMPopUp_AddBehind", 51, 10, 4, platform::vbOK, Information, &limit, 0, 51, 10},
        {"delete with no box selected", "mnuCBM_DeleteAlt", 3, 10, 0, 0, None, nullptr, 0, 3, 10},
        {"delete with a box of another window", "mnuABMPopUp_Delete", 3, 10, 7, 0, None, nullptr, 0, 3, 10},
        {"add ahead with no box selected", "mnuABMPopUp_AddAhead", 3, 10, 0, 0, None, nullptr, 0, 3, 10},
        {"add behind a box of another window", "mnuABMPopUp_AddBehind", 3, 10, 4, 0, None, nullptr, 0, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowHarness app;
        frmTemplate& window = app.newDocument();
        state::DocSlot& doc = state::docSlot(window.slot());
        while (doc.records.DecisionFileHeader.AltNum < c.alternatives)
            window.AddAlt(doc.records.DecisionFileHeader.AltNum + 1);
        doc.records.DecisionFileHeader.AttNum = 2;
        // Written straight into the record, so a case can start at stage 50 without the tables and
        // entries that normally lead there.
        doc.records.DocStatus.WorkflowStage = static_cast<common::Integer>(c.stage);
        doc.state.IsModified = false;
        // Set after the adds and without a click, because some cases need a number that no box in
        // this window has, such as 7 among three alternatives.
        state::SelectedAlt = static_cast<std::int16_t>(c.selected);
        const QString firstName = doc.records.DocAlternatives.AltName[0];
        // An answer is prepared only when a message is due; one left over would have no message to
        // go to.
        if (c.answer)
            app.ui.answerMessage(c.answer);
        const int beepsBefore = app.ui.beeps();

        window.menus.click(c.command);

        // An ASSERT because the first message is read next; it also catches a second message that
        // follows the first.
        ASSERT_EQ(app.ui.messages().size(), c.kind == None ? 0u : 1u);
        if (c.kind != None) {
            const auto& shown = app.ui.messages()[0];
            EXPECT_EQ(shown.text, *c.text);
            EXPECT_EQ(shown.title, "Orvex");
            const int icon[] = {0, platform::vbQuestion, platform::vbExclamation, platform::vbInformation};
            EXPECT_EQ(shown.icon, icon[c.kind]);
            EXPECT_EQ(shown.buttons, c.kind == Question ? platform::vbYesNo : platform::vbOKOnly);
            if (c.kind == Question) {
                // The second button is No, so pressing Return without reading leaves the decision
                // table as it is.
                EXPECT_EQ(shown.defaultButton, platform::vbDefaultButton2);
            }
        }
        EXPECT_EQ(app.ui.beeps() - beepsBefore, c.beeps);
        EXPECT_EQ(doc.records.DecisionFileHeader.AltNum, c.altNumAfter);
        EXPECT_EQ(doc.records.DocStatus.WorkflowStage, c.stageAfter);
        const bool changed = c.altNumAfter != c.alternatives;
        // A command that was refused, answered with No or had no effect must not mark the document
        // as changed.
        EXPECT_EQ(doc.state.IsModified, changed);
        if (!changed) {
            EXPECT_EQ(doc.records.DocAlternatives.AltName[0], firstName);
        }
    }
}

TEST(AlternativesPanel, ASelectionInAnotherWindowDeletesNothingHere)
{
    MainWindowHarness app;
    frmTemplate& first = app.newDocument();
    // The first window ends up with three alternatives and the second with four, so box 3 exists
    // in both. A delete that looked at the number alone would remove one in the wrong window.
    clickAddButton(first);
    frmTemplate& second = app.newDocument();
    clickAddButton(second);
    clickAddButton(second);
    ASSERT_NE(&first, &second);

    app.main->activateChild(&first);
    // Lets the change of active window finish before the mouse is used, as the selection follows
    // the active window.
    QApplication::processEvents();
    mouseDown(first, 3, Qt::LeftButton);
    ASSERT_EQ(state::SelectedAlt, 3);

    app.main->activateChild(&second);
    QApplication::processEvents();
    second.menus.click("mnuCBM_DeleteAlt");
    // Still four, and no message either: with nothing selected in this window the command passes
    // silently.
    EXPECT_EQ(recordsOf(second).DecisionFileHeader.AltNum, 4);
    EXPECT_TRUE(app.ui.messages().empty());

    // Back in the first window its own selection holds again.
    app.main->activateChild(&first);
    QApplication::processEvents();
    EXPECT_EQ(state::SelectedAlt, 3);
    first.menus.click("mnuCBM_DeleteAlt");
    EXPECT_EQ(recordsOf(first).DecisionFileHeader.AltNum, 2);
}

TEST(AlternativesPanel, PagingButtonsWalkTheRowOfEightBoxes)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    // The panel of the worked example: the toolbar 435 wide, "<<" at 435 and "<" at 750, ">" at 4845.
    platform::moveControl(*window.picAltPanel, platform::controlLeft(*window.picAltPanel),
                          platform::controlTop(*window.picAltPanel), 5535);
    // The buttons are placed before the boxes are added, because each add lays out the row from
    // the positions it finds. The free space is 5535 - 4 * 315 - 435 = 3840: enough for seven
    // boxes at 500 each, not for eight.
    platform::moveControl(*window.tbAddAlt, 0, 0, 435);
    platform::moveControl(*window.cmdBackFast, 435, 0, 315);
    platform::moveControl(*window.cmdBack, 750, 0, 315);
    platform::moveControl(*window.cmdGo, 4845, 0, 315);
    platform::moveControl(*window.cmdGoFast, 5160, 0, 315);
    for (int k = 3; k <= 8; ++k)
        window.AddAlt(k);
    ASSERT_TRUE(window.cmdGo->isEnabled());
    // "<" ends at 750 + 315 = 1065, and the row starts 60 behind it.
    EXPECT_DOUBLE_EQ(box(window, 1).leftTwips(), 1125);
    // Boxes paged out of the stretch go under the buttons, never over them.
    expectBoxesUnderThePanelsControls(window, 8);

    struct Step {
        platform::CommandButton* button;
        double first;
        double last;
    };
    // A step moves the row by one box, 495. ">" takes box 1 from 1125 to 630; box 8 then ends at
    // 4095 + 435 = 4530, before 4845, so a second ">" does nothing. ">>" leaves 60 before ">":
    // 4350 + 435 = 4785. "<" moves 885 to 1380, and as box 1 then shows whole, the next "<"
    // changes nothing.
    const Step steps[] = {{window.cmdGo, 630, 4095},      {window.cmdGo, 630, 4095},
                          {window.cmdBackFast, 1125, 4590}, {window.cmdGoFast, 885, 4350},
                          {window.cmdBack, 1380, 4845},    {window.cmdBack, 1380, 4845}};
    // What shows of each box lies between "<" and ">": a box paged beyond them shows nowhere, not through
    // the gaps between the buttons or past ">>", and a box inside the stretch shows whole.
    const auto expectShownInTheStretch = [&] {
        // In whole pixels, from the first one behind "<" to the last one before ">". QRect's
        // right() is the last pixel inside the rectangle, hence the + 1 for the start and the - 1
        // for the width.
        const QRect stretch(window.cmdBack->geometry().right() + 1, 0,
                            window.cmdGo->x() - window.cmdBack->geometry().right() - 1, window.picAltPanel->height());
        for (int k = 1; k <= 8; ++k) {
            const QWidget& b = box(window, k);
            // A widget without a mask reports an empty region, which counts as fully shown. A box
            // that is paged out completely therefore needs a mask that misses its own rectangle;
            // an empty one would be taken for no mask.
            const QRegion shown = (b.mask().isEmpty() ? QRegion(b.rect()) : b.mask() & QRegion(b.rect()))
                                      .translated(b.pos());
            EXPECT_EQ(shown, QRegion(stretch.intersected(b.geometry()))) << "box " << k;
        }
    };
    expectShownInTheStretch();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button->objectName().toStdString());
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(box(window, 1).leftTwips(), step.first);
        EXPECT_DOUBLE_EQ(box(window, 8).leftTwips(), step.last);
        EXPECT_DOUBLE_EQ(box(window, 8).topTwips(), 30);
        expectShownInTheStretch();
    }

    // Back to seven: the row fits again, the buttons go off.
    window.menus.click("mnuCBM_AddAlt");
    // The command deletes the selected alternative, so the number is set by hand to take the last
    // one each time: nine, then eight.
    state::SelectedAlt = 9;
    window.menus.click("mnuCBM_DeleteAlt");
    state::SelectedAlt = 8;
    window.menus.click("mnuCBM_DeleteAlt");
    EXPECT_FALSE(window.cmdGo->isEnabled());
    EXPECT_FALSE(window.cmdBackFast->isEnabled());
    // Seven boxes count as 3500, so the row is centred again: (435 + 5535 - 3500) / 2 = 1235.
    EXPECT_DOUBLE_EQ(box(window, 1).leftTwips(), 1235);
}

TEST(AlternativesPanel, FromStage30TheDecisionTableIsBuiltAgainFromTheShiftedRecords)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    common::DecisionRecords& records = recordsOf(window);
    records.DocAlternatives.AltName[0] = "P";
    records.DocAlternatives.AltName[1] = "Q";
    // Scores 10 and 11 for P, 20 and 21 for Q; the grid's first row shows the first attribute, so
    // 10 and 20.
    for (int a = 0; a < 2; ++a)
        for (int t = 0; t < 2; ++t)
            records.DocScores.AltPScore(a, t) = Variant(10.0 * (a + 1) + t);
    state::SetWorkflowStage(window, 10); // where Set Table Layout is offered
    window.menus.click("mnuPSetLayout");
    ASSERT_EQ(records.DocStatus.WorkflowStage, 30);
    platform::FlexGrid& grid = *window.gridDTScores;
    ASSERT_EQ(grid.textMatrix(0, 1).trimmed(), "P"); // headings leave room for their picture

    state::SelectedAlt = 1;
    window.menus.click("mnuABMPopUp_AddAhead");

    // Attributes in rows, alternatives in columns: the new one first, empty, P and Q with their scores.
    ASSERT_EQ(grid.cols(), 4);
    const char* headings[] = {"Alt.1", "P", "Q"};
    const char* firstRow[] = {"", "10", "20"};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c).trimmed(), headings[c - 1]) << c;
        EXPECT_EQ(grid.textMatrix(1, c), firstRow[c - 1]) << c;
    }

    // At stage 50 the add asks first, and Yes builds the table again at stage 30.
    records.DocStatus.WorkflowStage = 50;
    app.ui.answerMessage(platform::vbYes);
    window.menus.click("mnuCBM_AddAlt");
    EXPECT_EQ(records.DocStatus.WorkflowStage, 30);
    EXPECT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.textMatrix(0, 4).trimmed(), "Alt.4");
}

// Saves the window's document to `name` in the program's decisions folder, closes the window and opens the
// file again; returns the window it opened in.
frmTemplate& saveCloseAndOpen(frmTemplate& window, const QString& name)
{
    const QString path = state::MyDecisionsFolder() + name;
    // An EXPECT because the ASSERT macros can be used only in functions that return nothing.
    EXPECT_TRUE(state::SaveDecisionFile(window.slot(), window, path));
    // With no unsaved change marked, the close has nothing to ask about.
    state::docSlot(window.slot()).state.IsModified = false;
    // After this the caller's window reference must not be used again; the returned window takes
    // its place, and records needed for comparison have to be copied beforehand.
    window.menus.click("mnuFClose");
    QApplication::processEvents();
    state::OpenDecisionFile(path);
    QApplication::processEvents();
    return *document::ActiveDocumentWindow();
}

TEST(AlternativesPanel, AddsAndDeletesSurviveASaveAndAnOpen)
{
    MainWindowHarness app;
    // Declared ahead of the window and kept to the end of the test, so both the save and the open
    // go through the program's own file code.
    state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    frmTemplate& window = app.newDocument();
    fourAlternatives(app, window);
    window.DeleteAlt(2); // P R S
    window.AddAlt(3);    // P R Alt.3 S
    window.AddAlt(5);    // P R Alt.3 S Alt.5
    // A copy, since the slot's records do not outlast the closing of the window.
    const common::DecisionRecords saved = recordsOf(window);

    frmTemplate& opened = saveCloseAndOpen(window, "alternatives.ORX");

    const common::DecisionRecords& read = recordsOf(opened);
    ASSERT_EQ(read.DecisionFileHeader.AltNum, 5);
    EXPECT_EQ(opened.lblAlternativeNo->caption(), "5");
    const char* names[] = {"P", "R", "Alt.3", "S", "Alt.5"};
    for (int a = 0; a < 5; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(read.DocAlternatives.AltName[a], names[a]);
        EXPECT_EQ(read.DocAlternatives.AltDescription[a], saved.DocAlternatives.AltDescription[a]);
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(read.DocScores.AltPScore(a, t), saved.DocScores.AltPScore(a, t)) << t;
        EXPECT_EQ(box(opened, a + 1).caption(), QStringLiteral("A%1").arg(a + 1));
        EXPECT_TRUE(box(opened, a + 1).isShown());
    }
    // A score not yet entered must come back as an empty string; read as 0, it would look like a
    // real score.
    EXPECT_EQ(read.DocScores.AltPScore(2, 0), Variant(QString())) << "the new alternative's empty score";
    EXPECT_EQ(box(opened, 4).toolTipText(), "S");
    // The opened window loads just as many boxes as the file has alternatives.
    EXPECT_FALSE(opened.hierarchy().ovslAlt.isLoaded(6));
    EXPECT_TRUE(app.ui.messages().empty());
}

TEST(AlternativesPanel, AnOpenedRowTooLongForThePanelPassesUnderThePagingButtons)
{
    MainWindowHarness app;
    state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    frmTemplate& window = app.newDocument();
    // 51 is the largest number the commands allow, so this is the longest row a document can have.
    while (recordsOf(window).DecisionFileHeader.AltNum < 51)
        window.AddAlt(recordsOf(window).DecisionFileHeader.AltNum + 1);

    frmTemplate& opened = saveCloseAndOpen(window, "many.ORX");

    ASSERT_TRUE(opened.cmdGo->isEnabled()) << "the row does not fit";
    // On opening, the boxes are made in a window that already has its buttons, and they must still
    // end up beneath them.
    expectBoxesUnderThePanelsControls(opened, 51);
}

TEST(AlternativesPanel, ADEADocumentSavedAfterAnAddOpensWithoutAReadError)
{
    MainWindowHarness app;
    state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    frmTemplate& window = app.newDocument();
    // Chosen before the add, so the add itself has to keep the DEA data in step with the number of
    // alternatives.
    recordsOf(window).DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    clickAddButton(window);

    frmTemplate& opened = saveCloseAndOpen(window, "dea.ORX");

    EXPECT_TRUE(app.ui.messages().empty()) << "no read error";
    EXPECT_EQ(recordsOf(opened).DecisionFileHeader.AltNum, 3);
    EXPECT_EQ(recordsOf(opened).DecisionFileHeader.SelMCDAMethod, common::ModelDEA);
    // One weight for each alternative and attribute: 3 * 2 = 6. Had the add left the matrix at two
    // alternatives, it would hold 4, and the file would not match its own header.
    EXPECT_EQ(recordsOf(opened).DEAAttWeights.elements().size(), 3u * 2u);
}

} // namespace
