// The decision situation's formatting commands, font lists and selection shortcuts on a rich text box.
#include <MainWindowHarness.h>

#include <state/WorkflowStage.h>
#include <state/DocumentFiles.h>
#include <document/DecisionSituation.h>
#include <document/DS.h>
#include <document/frmDDG.h>
#include <document/Selection.h>
#include <shell/DecisionFileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/ListControls.h>

#include <QAbstractItemView>
#include <QTest>

#include <platform/controls/ControlProperties.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <gtest/gtest.h>

using namespace document;
using platform::RichTextBox;

namespace {

// A length of 0 places a bare caret, which the indent and shortcut tests rely on.
void select(RichTextBox& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

TEST(DecisionSituation, FontListsApplyTheirEntriesToTheSelection)
{
    RichTextBox box;
    box.setText("Car choice");
    select(box, 0, 3);
    // The arguments are list indexes, not values: font 1 is Arial and size 4 is 16 points.
    EXPECT_TRUE(ApplySituationFontName(box, 1));
    EXPECT_TRUE(ApplySituationFontSize(box, 4));
    EXPECT_EQ(box.selFontName(), "Arial");
    EXPECT_EQ(box.selFontSize(), 16.0);
    select(box, 4, 6);
    EXPECT_NE(box.selFontName(), "Arial") << "only the selection changed";

    select(box, 0, 3);
    // Indexes outside the lists are refused with false and leave the selection as it was. Name
    // index 2 and size index 8 still exist, as the last checks show, while 3 and 9 do not.
    EXPECT_FALSE(ApplySituationFontName(box, 3));
    EXPECT_FALSE(ApplySituationFontSize(box, -1));
    EXPECT_FALSE(ApplySituationFontSize(box, 9));
    EXPECT_EQ(box.selFontName(), "Arial");
    EXPECT_EQ(box.selFontSize(), 16.0);
    EXPECT_EQ(SituationFontName(2), "MS Sans Serif");
    EXPECT_EQ(SituationFontSize(8), 24);
}

TEST(DecisionSituation, ToolbarKeysFormatTheSelection)
{
    platform::ScriptedUi ui;
    // The scripted services have to be in place before any command runs, since the colour dialog
    // and the error message are both answered through them.
    platform::ScopedUiServices scope(ui);
    RichTextBox box;
    box.setText("Car choice");
    select(box, 0, 3);
    // Gives the toggle a known start: the first FontBold turns bold off, the second turns it on
    // again.
    box.setSelBold(true);

    using R = SituationFormatResult;
    EXPECT_EQ(ApplySituationFormat(box, "FontBold"), R::Applied);
    EXPECT_EQ(box.selBold(), false);
    EXPECT_EQ(ApplySituationFormat(box, "FontBold"), R::Applied);
    EXPECT_EQ(box.selBold(), true);
    EXPECT_EQ(ApplySituationFormat(box, "FontItalic"), R::Applied);
    EXPECT_EQ(ApplySituationFormat(box, "FontUnderline"), R::Applied);
    EXPECT_EQ(box.selItalic(), true);
    EXPECT_EQ(box.selUnderline(), true);

    // Each step moves the text by 20, so three up give 60 and one down returns to 40.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ApplySituationFormat(box, "OffsetUp"), R::Applied);
    EXPECT_EQ(box.selCharOffset(), 60);
    EXPECT_EQ(ApplySituationFormat(box, "OffsetDown"), R::Applied);
    EXPECT_EQ(box.selCharOffset(), 40);

    struct Align {
        const char* key;
        int alignment;
    };
    // AlignLeft comes last so that its expected 0 is reached from another alignment and not merely
    // found as the initial value.
    for (const Align& a : {Align{"Center", 2}, Align{"AlignRight", 1}, Align{"AlignLeft", 0}}) {
        EXPECT_EQ(ApplySituationFormat(box, a.key), R::Applied);
        EXPECT_EQ(box.selAlignment(), a.alignment) << a.key;
    }
    EXPECT_EQ(ApplySituationFormat(box, "Bullets"), R::Applied);
    EXPECT_EQ(box.selBullet(), true);

    ui.answerColor(QColor(255, 0, 0));
    EXPECT_EQ(ApplySituationFormat(box, "FontColor"), R::Applied);
    EXPECT_EQ(box.selColor(), platform::RGB(255, 0, 0));
    // The second colour dialog is cancelled: the command reports Cancelled, which is distinct from
    // Failed, and the red from the first stays.
    ui.cancelDialog(platform::ScriptedUi::DialogKind::Color);
    EXPECT_EQ(ApplySituationFormat(box, "FontColor"), R::Cancelled);
    EXPECT_EQ(box.selColor(), platform::RGB(255, 0, 0));
    EXPECT_EQ(ui.colorDialogs().size(), 2u);

    // A key the function does not know has a result of its own and shows no message.
    EXPECT_EQ(ApplySituationFormat(box, "Placeholder"), R::NotAKey);
    EXPECT_TRUE(ui.messages().empty()) << "nothing so far says anything";

    // A selection that is partly bold has no bold to turn round.
    select(box, 0, 10);
    ui.answerMessage(platform::vbOK);
    EXPECT_EQ(ApplySituationFormat(box, "FontBold"), R::Failed);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Unknown error in editing text.");
    EXPECT_EQ(ui.messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    select(box, 0, 3);
    EXPECT_EQ(box.selBold(), true);
}

TEST(DecisionSituation, IndentBackMovesOnlyTheFirstLineByOneStep)
{
    RichTextBox box;
    // The width matters: once a right margin is set, the indent step is scaled by margin over
    // width.
    platform::moveControl(box, 0, 0, 6000, 2000);
    box.setText("One paragraph that is long enough");
    select(box, 2, 0);
    box.setSelIndent(1000);
    EXPECT_DOUBLE_EQ(SituationIndentStep(box), 220) << "no right margin set";

    EXPECT_EQ(ApplySituationFormat(box, "IndentBack"), SituationFormatResult::Applied);
    // 1000 - 220 = 780 for the first line, and the hanging indent of 220 brings the following
    // lines back to 780 + 220 = 1000.
    EXPECT_EQ(box.selIndent(), 780);
    EXPECT_EQ(box.selHangingIndent(), 220) << "the following lines stay at 1000";
    EXPECT_EQ(ApplySituationFormat(box, "IndentForward"), SituationFormatResult::Applied);
    EXPECT_EQ(box.selIndent(), 1000);

    // After the opening's formatting the step is 220 x 5620 / 6000 = 206.07, applied as 206.
    FormatDecisionSituation(box);
    // The opening's formatting sets the margin 380 below the box's width of 6000 and replaces the
    // earlier indent of 1000 with 120.
    EXPECT_EQ(box.rightMargin(), 5620);
    EXPECT_EQ(box.selIndent(), 120);
    EXPECT_NEAR(SituationIndentStep(box), 206.0667, 1e-3);
    EXPECT_EQ(ApplySituationFormat(box, "IndentForward"), SituationFormatResult::Applied);
    // 120 + 206 = 326.
    EXPECT_EQ(box.selIndent(), 326);
}

TEST(DecisionSituation, FormattingIndentsOnlyTheCurrentParagraph)
{
    RichTextBox box;
    platform::moveControl(box, 0, 0, 6000, 2000);
    box.setText("First\r\nSecond");
    // Position 9 lies inside "Second" whether the line break counts as one character or two, so
    // this is the paragraph to be formatted.
    select(box, 9, 0);
    FormatDecisionSituation(box);
    EXPECT_EQ(box.selIndent(), 120);
    select(box, 1, 0);
    EXPECT_EQ(box.selIndent(), 0);
}

TEST(DecisionSituation, ShortcutsSelectTheWordOrSentenceAroundTheCaret)
{
    RichTextBox box;
    box.setText("Which car? The small one.");
    // `shift` is a bit mask with 1 for Shift, 2 for Ctrl and 4 for Alt, so 3 means Ctrl+Shift and
    // 6 means Ctrl+Alt. The key codes are those of the capital letters: 87 is W, 83 is S and 65 is
    // A.
    struct Case {
        int keyCode;
        int shift;
        int caret;
        int selStart;
        int selLength;
    };
    const Case cases[] = {
        {87, 2, 2, 0, 5},    // Ctrl+W in "Which": the word, without the blank
        {83, 2, 7, 0, 9},    // Ctrl+S: up to, not including, the "?"
        {83, 2, 16, 10, 14}, // the second sentence begins after the "?", blank included
        {87, 3, 1, 5, 0},    // Ctrl+Shift+W: the caret to the word's end
        {83, 3, 12, 24, 0},  // Ctrl+Shift+S: the caret to the sentence's end
    };
    for (const Case& c : cases) {
        // The caret is placed anew for each case, because the shortcut before it has moved the
        // selection. In the third case the sentence runs from 10 for 14 characters, up to position
        // 24, where the final full stop stands.
        select(box, c.caret, 0);
        EXPECT_TRUE(HandleSituationShortcut(box, c.keyCode, c.shift)) << c.caret;
        EXPECT_EQ(box.selStart(), c.selStart) << c.keyCode << "/" << c.shift << " at " << c.caret;
        EXPECT_EQ(box.selLength(), c.selLength) << c.keyCode << "/" << c.shift << " at " << c.caret;
    }
    select(box, 2, 0);
    EXPECT_FALSE(HandleSituationShortcut(box, 87, 0)) << "W alone is typing";
    EXPECT_FALSE(HandleSituationShortcut(box, 87, 6)) << "Ctrl+Alt+W is not a shortcut";
    EXPECT_FALSE(HandleSituationShortcut(box, 65, 2));
    // A refused shortcut must also leave the caret where it was, so that the key can still be
    // handled as ordinary input.
    EXPECT_EQ(box.selStart(), 2);
}

// In the document window, as the user meets it.

namespace {

// Returns a reference, so the tests can clear IsModified through it as well as read it.
state::DocSlotState& stateOf(const frmTemplate& window) { return state::docSlot(window.slot()).state; }

// Chooses the entry `text` of a drop-down list with the mouse.
void chooseWithMouse(platform::ComboBox& list, const QString& text)
{
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    // A failed ASSERT leaves just this helper and the calling test goes on; such a check also
    // requires the helper to return void.
    ASSERT_TRUE(view->isVisible());
    const int row = list.findText(text);
    ASSERT_GE(row, 0);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // The open list ignores a release that follows its opening too closely, as a double click would, unless
    // the pointer has moved on from where the list was opened: it moves to the entry, as a hand does, and
    // clicks there.
    const QPoint entry = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry);
    QApplication::processEvents();
    if (view->isVisible()) {
        // A narrow list's popup may miss the click under the offscreen platform: the keys of the open list.
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Checked for both ways of choosing, mouse and keys, so the callers can rely on the entry
    // being current.
    EXPECT_EQ(list.currentText(), text);
}

} // namespace

TEST(SituationWindow, TypingAndFormattingMarkTheDocumentAndTheTextIsSavedAsTyped)
{
    harness::MainWindowHarness app;
    // The saved file is read back from disk below, so the program's own file services are put in
    // place for the length of this test.
    state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    frmTemplate& window = app.newDocument();
    ASSERT_FALSE(stateOf(window).IsModified);
    window.RTBoxDS->setText("");
    // Focus is what makes the situation text the target of the Edit menu, which in turn enables
    // Cut.
    window.RTBoxDS->setFocus();
    EXPECT_EQ(state::EditTargetKind, state::EditTarget::Situation);
    EXPECT_TRUE(window.menus.isEnabled("mnuECut"));

    QTest::keyClicks(window.RTBoxDS, "Car");
    QTest::keyClick(window.RTBoxDS, Qt::Key_Return);
    QTest::keyClicks(window.RTBoxDS, "Van");
    EXPECT_TRUE(stateOf(window).IsModified);
    const QString path = state::MyDecisionsFolder() + "typed.ORX";
    ASSERT_TRUE(state::SaveDecisionFile(window.slot(), window, path));
    common::DecisionRecords read;
    ASSERT_TRUE(common::readDecisionFile(path, read).succeeded());
    // The Return key is stored as CR LF, and the saved text ends in a blank, the sign U+00A4 and
    // another blank, none of which were typed.
    EXPECT_EQ(read.DecisionFileHeader.SituationText, QString("Car\r\nVan \u00A4 "));

    // Ctrl+W in the first of two words, typed: the word without the blank; Ctrl+Shift+W to its end.
    window.RTBoxDS->setText("Car choice");
    window.RTBoxDS->setSelStart(1);
    QTest::keyClick(window.RTBoxDS, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(window.RTBoxDS->selText(), "Car");
    EXPECT_TRUE(document::DocumentWindows().contains(&window)) << "Ctrl+W reaches the text, not the window";
    // The caret is now inside "choice", the last word, so its end is also the end of the text, at
    // 10.
    window.RTBoxDS->setSelStart(5);
    QTest::keyClick(window.RTBoxDS, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.RTBoxDS->selStart(), 10);
    EXPECT_EQ(window.RTBoxDS->selLength(), 0);

    // The lists with the mouse, then the toolbar: each marks the document.
    window.RTBoxDS->setSelStart(0);
    window.RTBoxDS->setSelLength(3);
    // The typing above has already set the flag; clearing it makes the next check depend on the
    // font size list alone. The same is done before each toolbar command.
    stateOf(window).IsModified = false;
    chooseWithMouse(*window.cmbFontSize, "16");
    EXPECT_TRUE(stateOf(window).IsModified);
    chooseWithMouse(*window.cmbFontName, "Arial");
    EXPECT_EQ(window.RTBoxDS->selFontName(), "Arial");
    EXPECT_EQ(window.RTBoxDS->selFontSize(), 16.0);
    stateOf(window).IsModified = false;
    window.tbDS2_ButtonClick("FontBold");
    EXPECT_EQ(window.RTBoxDS->selBold(), true);
    EXPECT_TRUE(stateOf(window).IsModified);
    stateOf(window).IsModified = false;
    app.ui.cancelDialog(platform::ScriptedUi::DialogKind::Color);
    window.tbDS2_ButtonClick("FontColor");
    EXPECT_FALSE(stateOf(window).IsModified) << "a cancelled colour changes nothing";
    EXPECT_TRUE(app.ui.messages().empty());
}

TEST(SituationWindow, SetObjSelectsTheObjectiveAndOpensTheGoalDialog)
{
    harness::MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    // The test depends on a new document starting with node 3 selected, since 3 must later turn up
    // as the previous selection.
    ASSERT_EQ(SelectedCrit, 3);
    bool shown = false;
    // Stands in for the user while the goal dialog is open: it records the showing and closes the
    // dialog through Cancel.
    app.goalDialog.answer = [&](frmDDG& dialog) {
        shown = true;
        dialog.CmdCancel_Click();
    };
    window.tbDS1_ButtonClick("SetObj");
    EXPECT_TRUE(shown);
    // The selection moves to node 1 and the old one is remembered; cancelling the dialog does not
    // put it back.
    EXPECT_EQ(SelectedCrit, 1);
    EXPECT_EQ(PrevSelectedCrit, 3);
    // Cleared so that the unknown key is seen to open no dialog.
    shown = false;
    window.tbDS1_ButtonClick("Other");
    EXPECT_FALSE(shown);
}
