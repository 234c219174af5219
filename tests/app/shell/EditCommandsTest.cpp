// The Edit commands on a document window's grids and texts, run through the window's menu and keys: the
// clipboard text of a block, cut, paste and delete in the cells, the decision table's protection and
// rebuild question with the scores that the cells' changes store, and the text commands on the edit box
// and the decision situation.
#include <MainWindowHarness.h>
#include <ScoreMessages.h>

#include <state/WorkflowStage.h>
#include <shell/EditCommands.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Variant.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/MsgBox.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using harness::MainWindowHarness;
using namespace platform;

namespace {

using harness::ProtectedText;
using harness::RebuildText;

// The clipboard belongs to the whole application and outlives a single test, so tests put a known
// text there before they check that a command left it alone.
QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// A window whose main window is active, so that keys reach it as the user's would.
struct Fixture {
    // The order of these members matters: window is a document of app, and doc is the slot of
    // window, so each initialiser needs the member before it.
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());

    Fixture()
    {
        app.main->activateWindow();
        // Keys and focus reach widgets only in an active window, so the constructor waits for it.
        // EXPECT is used because an ASSERT returns from its function in a way a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.main));
        // PasteTargetKind is shared by all windows and tests; it is reset here and again in the
        // destructor, so no test starts with a mouse-down left by another.
        state::PasteTargetKind = state::PasteTarget::None;
    }
    ~Fixture() { state::PasteTargetKind = state::PasteTarget::None; }

    // The decision table's tab in front with the grid focused, at stage 30, as the last focused kind.
    FlexGrid& decisionTable()
    {
        // The grid's tab is brought to the front before the grid is focused, since a hidden widget
        // does not take the keyboard focus.
        state::SetWorkflowStage(window, 30);
        window.tsTablePanels->setSelectedItem(2);
        focusGrid(*window.gridDTScores);
        return *window.gridDTScores;
    }
    FlexGrid& valueTable()
    {
        // The value table works the same way one step later: stage 40 and tab 3, where the
        // decision table has stage 30 and tab 2.
        state::SetWorkflowStage(window, 40);
        window.tsTablePanels->setSelectedItem(3);
        focusGrid(*window.gridVTValues);
        return *window.gridVTValues;
    }
    // The recorded kind is set by hand after the focus, then the menus are brought in line with
    // it. IsModified is cleared last, so a test sees only the changes made by its own command.
    void focusGrid(FlexGrid& grid)
    {
        grid.setFocus();
        state::EditTargetKind = state::EditTarget::Grid;
        state::UpdateEditMenus(window);
        doc.state.IsModified = false;
    }
};

// Cell (r, c) holds the two digits r c.
void fillDigits(FlexGrid& grid, int rows, int cols)
{
    // The size is set before the texts, since the cells must exist to be filled; row 2, column 3
    // then holds "23".
    grid.setRows(rows);
    grid.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
}

// The current cell is set before the opposite corner, since moving the current cell of a FlexGrid
// collapses the selection onto it.
void select(FlexGrid& grid, int row, int col, int rowSel, int colSel)
{
    grid.setCol(col);
    grid.setRow(row);
    grid.setColSel(colSel);
    grid.setRowSel(rowSel);
}

// The first pair is the current cell, where the selection began, and the second its opposite
// corner. The second may be smaller: {3, 1, 2, 2} was selected upwards.
struct Block {
    int row, col, rowSel, colSel;
};

Block selectionOf(const FlexGrid& grid) { return {grid.row(), grid.col(), grid.rowSel(), grid.colSel()}; }

// Corners are compared, not the area covered: {1, 1, 2, 2} and {2, 2, 1, 1} cover the same cells
// but are unequal, so a turned selection is noticed.
bool operator==(const Block& a, const Block& b)
{
    return a.row == b.row && a.col == b.col && a.rowSel == b.rowSel && a.colSel == b.colSel;
}

TEST(GridCopy, ClipboardTextByBlockAndMode)
{
    struct Row {
        const char* what;
        bool valueTable;
        bool blanks; // the 2 x 2 fixture "1", " 2", "", "4" at rows and columns 1 and 2; else the digits
        Block block;
        const char* item;
        // The value given to PasteTargetKind before the click. With 0, Copy Special yields an
        // empty text; with 6 it copies.
        int pasteKind;
        const char* expected;
    };
    // Plain copy runs from the current cell towards the opposite corner: upwards it yields
    // nothing, and leftwards only the current column, "22" and "32". Copy Special puts rows 0 and
    // 1 and columns 0 and 1 in front of the block, and those two heading rows end in an extra tab.
    // It does not leave out a heading that is also selected, so a block over column 1 shows "01"
    // twice.
    const Row rows[] = {
        {"trimmed, empty cell, CR after every row", false, true, {1, 1, 2, 2}, "mnuECopy", 0, "1\t2\r\t4\r"},
        {"selected upwards", false, false, {3, 1, 2, 2}, "mnuECopy", 0, ""},
        {"selected leftwards", false, false, {2, 2, 3, 1}, "mnuECopy", 0, "22\r32\r"},
        {"special before a mouse-down", false, false, {2, 2, 3, 3}, "mnuECopyS", 0, ""},
        {"special", false, false, {2, 2, 3, 3}, "mnuECopyS", 6,
         "00\t01\t02\t03\t\r10\t11\t12\t13\t\r20\t21\t22\t23\r30\t31\t32\t33\r"},
        {"special over column 1", false, false, {2, 1, 3, 2}, "mnuECopyS", 6,
         "00\t01\t01\t02\t\r10\t11\t11\t12\t\r20\t21\t21\t22\r30\t31\t31\t32\r"},
        {"special on the value table", true, false, {3, 3, 3, 3}, "mnuECopyS", 6, "00\t01\t03\t\r10\t11\t13\t\r30\t31\t33\r"},
        {"plain on the value table", true, false, {1, 2, 2, 3}, "mnuECopy", 0, "12\t13\r22\t23\r"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fixture f;
        FlexGrid& grid = row.valueTable ? f.valueTable() : f.decisionTable();
        fillDigits(grid, 4, 4);
        // One text has a blank in front and one behind; the expected "1\t2\r\t4\r" has neither, so
        // both ends are trimmed, while the empty cell keeps its place before the tab.
        if (row.blanks) {
            grid.setTextMatrix(1, 1, "1");
            grid.setTextMatrix(1, 2, " 2");
            grid.setTextMatrix(2, 1, "");
            grid.setTextMatrix(2, 2, "4 ");
        }
        select(grid, row.block.row, row.block.col, row.block.rowSel, row.block.colSel);
        state::PasteTargetKind = static_cast<state::PasteTarget>(row.pasteKind);
        // The old text tells a command that empties the clipboard from one that does not touch it:
        // the rows that expect "" must overwrite it.
        setClipboard("old");
        f.window.menus.click(row.item);
        EXPECT_EQ(clipboardText(), QString::fromLatin1(row.expected));
        // Copying must leave the selection, with its direction, and the modified mark as they
        // were.
        EXPECT_TRUE(selectionOf(grid) == row.block);
        EXPECT_FALSE(f.doc.state.IsModified);
    }
}

TEST(GridCopy, CtrlCOnTheGridCopiesAndCopySpecialIsForGridsOnly)
{
    Fixture f;
    FlexGrid& grid = f.decisionTable();
    fillDigits(grid, 3, 3);
    select(grid, 1, 1, 2, 1);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "11\r21\r");

    // The decision situation focused: Copy Special leaves the clipboard alone.
    state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
    f.window.RTBoxDS->setText("abc");
    f.window.RTBoxDS->setFocus();
    // Focusing the situation must itself record the new kind; otherwise the command below would
    // still be aimed at the grid.
    ASSERT_EQ(state::EditTargetKind, state::EditTarget::Situation);
    f.window.RTBoxDS->setSelStart(0);
    f.window.RTBoxDS->setSelLength(2);
    // Two letters are selected and the kind of paste target is set, so the clipboard could change
    // if Copy Special took texts as well.
    setClipboard("kept");
    f.window.menus.click("mnuECopyS");
    EXPECT_EQ(clipboardText(), "kept");
}

TEST(GridCut, CopiesEmptiesCollapsesFocusesAndMarksModified)
{
    Fixture f;
    FlexGrid& grid = f.valueTable();
    fillDigits(grid, 4, 4);
    select(grid, 1, 2, 2, 3);
    f.window.RTBoxDS->setFocus(); // the command must give the focus back to the grid
    f.focusGrid(grid);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "12\t13\r22\t23\r");
    for (auto [r, c] : {std::pair{1, 2}, {1, 3}, {2, 2}, {2, 3}})
        EXPECT_EQ(grid.textMatrix(r, c), "") << r << "," << c;
    // The neighbours to the left of and below the block keep their digits, so the clearing stays
    // inside it.
    EXPECT_EQ(grid.textMatrix(1, 1), "11");
    EXPECT_EQ(grid.textMatrix(3, 2), "32");
    // A cut collapses the selection onto the cell where it began, (1, 2).
    EXPECT_TRUE(selectionOf(grid) == (Block{1, 2, 1, 2}));
    EXPECT_EQ(f.window.focusWidget(), &grid);
    EXPECT_TRUE(f.doc.state.IsModified);

    // Upwards: nothing copied, nothing cleared; the command still marks the document.
    f.doc.state.IsModified = false;
    fillDigits(grid, 4, 4);
    select(grid, 3, 2, 2, 2);
    // The toolbar button is used this time, so the same command is also reached by a route other
    // than the key.
    QTest::mouseClick(f.app.main->tbFileAndEdit->buttonWidget("EditCut"), Qt::LeftButton);
    // The clipboard held the block of the first cut; an upward cut replaces it with an empty text
    // although no cell is cleared.
    EXPECT_EQ(clipboardText(), "");
    EXPECT_EQ(grid.textMatrix(2, 2), "22");
    EXPECT_EQ(grid.textMatrix(3, 2), "32");
    EXPECT_TRUE(f.doc.state.IsModified);
}

TEST(GridPaste, WritesInsideTheSelectionWhateverTheLineEnds)
{
    struct Row {
        const char* clip;
        Block block;
        // Each entry is a cell as row and column with the text expected there after the paste;
        // cells outside the written part are listed with their old digits.
        std::vector<std::pair<std::pair<int, int>, const char*>> cells; // expected texts
    };
    // CR, LF and both together end a row alike. The selection limits what is written: with the
    // single cell (2, 2) only "7" lands, and (2, 3) and (3, 2) keep their digits. Unlike a copy, a
    // paste into a block selected upwards fills it from its top left cell. An empty clipboard
    // counts as one empty cell, so (1, 1) is cleared and (1, 2) stays "12".
    const Row rows[] = {
        {"7\t8\r9\t10\r", {1, 1, 2, 2}, {{{1, 1}, "7"}, {{1, 2}, "8"}, {{2, 1}, "9"}, {{2, 2}, "10"}, {{3, 3}, "33"}}},
        {"7\t8\n9\t10\n", {1, 1, 2, 2}, {{{1, 1}, "7"}, {{1, 2}, "8"}, {{2, 1}, "9"}, {{2, 2}, "10"}}},
        {"7\t8\r\n9\t10\r\n", {1, 1, 2, 2}, {{{1, 1}, "7"}, {{1, 2}, "8"}, {{2, 1}, "9"}, {{2, 2}, "10"}}},
        {"7\t8\r9\t10\r", {2, 2, 2, 2}, {{{2, 2}, "7"}, {{2, 3}, "23"}, {{3, 2}, "32"}}},
        {"7\t8\r9\t10\r", {2, 2, 1, 1}, {{{1, 1}, "7"}, {{1, 2}, "8"}, {{2, 1}, "9"}, {{2, 2}, "10"}}}, // upwards too
        {"", {1, 1, 2, 2}, {{{1, 1}, ""}, {{1, 2}, "12"}, {{2, 1}, "21"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromLatin1(row.clip).toStdString());
        Fixture f;
        FlexGrid& grid = f.valueTable();
        fillDigits(grid, 4, 4);
        select(grid, row.block.row, row.block.col, row.block.rowSel, row.block.colSel);
        setClipboard(QString::fromLatin1(row.clip));
        f.window.RTBoxDS->setFocus();
        f.focusGrid(grid);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        for (const auto& [cell, text] : row.cells)
            EXPECT_EQ(grid.textMatrix(cell.first, cell.second), QString::fromLatin1(text))
                << cell.first << "," << cell.second;
        EXPECT_EQ(f.window.focusWidget(), &grid);
        EXPECT_TRUE(f.doc.state.IsModified);
        // A paste keeps the selection as it was, where a cut or a delete collapses it.
        EXPECT_TRUE(selectionOf(grid) == row.block);
    }
}

TEST(GridDelete, ClearsOnlyAfterADecisionTableMouseDownAndMarksOnlyTheDecisionTable)
{
    for (bool decisionTable : {false, true}) {
        SCOPED_TRACE(decisionTable ? "decision table" : "value table");
        Fixture f;
        FlexGrid& grid = decisionTable ? f.decisionTable() : f.valueTable();
        fillDigits(grid, 4, 4);
        select(grid, 2, 2, 3, 3);
        // The fixture left PasteTargetKind at None, so this first Delete must do nothing on either
        // table.
        QTest::keyClick(&grid, Qt::Key_Delete);
        EXPECT_EQ(grid.textMatrix(2, 2), "22");
        EXPECT_FALSE(f.doc.state.IsModified);

        // The same recorded mouse-down opens the command for both tables, although it is named
        // after the decision table alone.
        state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
        QTest::keyClick(&grid, Qt::Key_Delete);
        for (auto [r, c] : {std::pair{2, 2}, {2, 3}, {3, 2}, {3, 3}})
            EXPECT_EQ(grid.textMatrix(r, c), "") << r << "," << c;
        EXPECT_EQ(grid.textMatrix(1, 1), "11");
        EXPECT_TRUE(selectionOf(grid) == (Block{2, 2, 2, 2}));
        // Both tables lose their cells, but only on the decision table does the command set the
        // modified mark.
        EXPECT_EQ(f.doc.state.IsModified, decisionTable);
    }
}

// The decision table laid out for the new document's two attributes (rows) and two alternatives
// (columns), every score a Double.
struct ScoreTable : Fixture {
    // The base class is built before this member, so the window is already active when
    // decisionTable() focuses the grid.
    FlexGrid& grid = decisionTable();

    ScoreTable()
    {
        // The layout below is written for two attributes and two alternatives; these checks report
        // it if a new document comes with other counts.
        EXPECT_EQ(doc.records.DecisionFileHeader.AttNum, 2);
        EXPECT_EQ(doc.records.DecisionFileHeader.AltNum, 2);
        grid.setRows(3);
        grid.setCols(3);
        for (int att = 0; att < 2; ++att)
            for (int alt = 0; alt < 2; ++alt) {
                const double score = 10 * (att + 1) + alt + 1; // attribute 0: 11, 12; attribute 1: 21, 22
                // The record takes the alternative first, while the cell has the attribute as its
                // row: score (1, 0) is 12 and stands in row 1, column 2. The record holds a Double
                // and the cell a text, so a later comparison with 11.0 also shows that an
                // untouched score was not stored anew as text.
                doc.records.DocScores.AltPScore(alt, att) = Variant(score);
                grid.setTextMatrix(att + 1, alt + 1, QString::number(score));
            }
        state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
        select(grid, 1, 1, 2, 2);
        doc.state.IsModified = false;
    }
    Variant score(int alt, int att) const { return doc.records.DocScores.AltPScore(alt, att); }

    // One beep and one message box titled "Orvex" with this text and style.
    void expectOneMessage(const QString& text, int style) const
    {
        // A failed ASSERT returns from this helper before the first message is read, which would
        // not exist.
        ASSERT_EQ(app.ui.messages().size(), 1u);
        const auto& shown = app.ui.messages()[0];
        EXPECT_EQ(shown.text, text);
        // The box keeps its buttons, icon and default button apart; their sum is compared with the
        // constants as the caller adds them.
        EXPECT_EQ(shown.buttons + shown.icon + shown.defaultButton, style);
        EXPECT_EQ(shown.title, "Orvex");
        EXPECT_EQ(app.ui.beeps(), 1);
    }
};

struct ScoreCommand {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// These are the keys whose commands change cells. Copy is missing because it has its own
// expectation: it works on protected scores.
const ScoreCommand scoreCommands[] = {
    {"cut", Qt::Key_X, Qt::ControlModifier},
    {"paste", Qt::Key_V, Qt::ControlModifier},
    {"delete", Qt::Key_Delete, Qt::NoModifier},
};

TEST(DecisionTableEdits, RefusedWhileTheScoresAreProtectedCopyIsNot)
{
    for (const ScoreCommand& command : scoreCommands) {
        SCOPED_TRACE(command.name);
        ScoreTable t;
        t.window.menus.click("mnuTPProtPerfScor");
        // The mark is cleared after the menu click, so the check below concerns the refused
        // command alone.
        t.doc.state.IsModified = false;
        // The text serves two ends: a paste would write it over the scores, and a cut would
        // replace it, so finding it unchanged shows that neither took place.
        setClipboard("5\t6\r7\t8\r");
        t.app.ui.answerMessage(vbOK);
        QTest::keyClick(&t.grid, command.key, command.modifiers);
        t.expectOneMessage(ProtectedText, vbOKOnly + vbExclamation);
        EXPECT_EQ(t.grid.textMatrix(1, 1), "11");
        EXPECT_EQ(t.grid.textMatrix(2, 2), "22");
        EXPECT_EQ(clipboardText(), "5\t6\r7\t8\r");
        EXPECT_FALSE(t.doc.state.IsModified);
        EXPECT_TRUE(t.score(0, 0) == Variant(11.0));
    }
    // A fresh table is used with no answer queued, since copying protected scores must not bring
    // up a message.
    ScoreTable t;
    t.window.menus.click("mnuTPProtPerfScor");
    QTest::keyClick(&t.grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "11\t12\r21\t22\r");
    EXPECT_TRUE(t.app.ui.messages().empty());
}

TEST(DecisionTableEdits, AboveStage30AskFirstAndStoreTheChangedCellsAsTextScores)
{
    for (const ScoreCommand& command : scoreCommands) {
        for (int answer : {vbNo, vbYes}) {
            SCOPED_TRACE(std::string(command.name) + (answer == vbYes ? " yes" : " no"));
            ScoreTable t;
            // The table was built at stage 30, where edits ask nothing; stage 70 makes each of the
            // commands ask first.
            state::SetWorkflowStage(t.window, 70);
            select(t.grid, 1, 2, 2, 2); // alternative 1 on both attributes
            setClipboard("7\r\r");      // attribute 0 gets "7", attribute 1 ""
            t.app.ui.answerMessage(answer);
            QTest::keyClick(&t.grid, command.key, command.modifiers);
            t.expectOneMessage(RebuildText, vbYesNo + vbQuestion + vbDefaultButton2);
            // After No nothing may have happened yet. For the cut this includes the clipboard, so
            // the question must come before the copying.
            if (answer == vbNo) {
                EXPECT_EQ(t.doc.records.DocStatus.WorkflowStage, 70);
                EXPECT_EQ(t.grid.textMatrix(1, 2), "12");
                EXPECT_FALSE(t.doc.state.IsModified);
                EXPECT_EQ(clipboardText(), "7\r\r");
                continue;
            }
            // Yes takes the document back to stage 30, and the command then runs on the selected
            // cells.
            EXPECT_EQ(t.doc.records.DocStatus.WorkflowStage, 30);
            EXPECT_FALSE(t.window.menus.isEnabled("mnuPElicitAttWeights")); // stage 30 applied
            EXPECT_TRUE(t.doc.state.IsModified);
            const bool paste = std::string(command.name) == "paste";
            EXPECT_EQ(t.grid.textMatrix(1, 2), paste ? "7" : "");
            EXPECT_EQ(t.grid.textMatrix(2, 2), "");
            // The changed cells are stored as texts, no longer as Doubles: a paste makes score (1,
            // 0) the text "7", a cut or a delete an empty text.
            EXPECT_TRUE(t.score(1, 0) == Variant(QString(paste ? "7" : "")));
            EXPECT_TRUE(t.score(1, 1) == Variant(QString()));
            // Alternative 0 was not touched.
            EXPECT_TRUE(t.score(0, 0) == Variant(11.0));
            EXPECT_TRUE(t.score(0, 1) == Variant(21.0));
        }
    }
}

TEST(DecisionTableEdits, APastedCellIsTheScoreOfItsAlternativeAndAttributeInThePivotedTable)
{
    ScoreTable t;
    // Pivoted: alternatives as rows, attributes as columns.
    t.doc.records.DocStatus.TableArrangement = 1;
    // With alternatives as rows, row 1 is alternative 0 and column 2 is attribute 1. In the usual
    // layout the same cell is alternative 1 and attribute 0, which is why that score is checked to
    // be still 12.
    select(t.grid, 1, 2, 1, 2); // alternative 0, attribute 1
    setClipboard("abc");
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    // A text that is no number is stored as it stands, and at stage 30 without a question.
    EXPECT_TRUE(t.score(0, 1) == Variant(QStringLiteral("abc")));
    EXPECT_TRUE(t.score(1, 0) == Variant(12.0));
    EXPECT_TRUE(t.app.ui.messages().empty());
}

TEST(TextEdits, TheEditKeysActOnTheEditBoxAndTheDecisionSituation)
{
    struct Row {
        const char* what;
        bool situation;
        const char* text;
        int selStart, selLength;
        Qt::Key key;
        const char* clipBefore;
        const char* textAfter;
        const char* clipAfter;
        bool modified;
    };
    // Delete without a selection removes what follows the caret, a paragraph end counting as one:
    // "ab\r\ncd" at 2 becomes "abcd". At the end of the text it changes nothing and must not mark
    // the document. Delete leaves the clipboard at "c", while a copy with nothing selected empties
    // it.
    const Row rows[] = {
        {"delete between two letters", false, "ab", 1, 0, Qt::Key_Delete, "c", "a", "c", true},
        {"delete at the end", false, "ab", 2, 0, Qt::Key_Delete, "c", "ab", "c", false},
        {"delete a selection", false, "abcd", 1, 2, Qt::Key_Delete, "c", "ad", "c", true},
        {"cut", false, "one two", 4, 3, Qt::Key_X, "c", "one ", "two", true},
        {"copy with nothing selected", false, "one", 1, 0, Qt::Key_C, "c", "one", "", false},
        {"paste over the selection", false, "one two", 0, 3, Qt::Key_V, "six", "six two", "six", true},
        {"situation: delete a paragraph end", true, "ab\r\ncd", 2, 0, Qt::Key_Delete, "c", "abcd", "c", true},
        {"situation: delete between letters", true, "ab", 1, 0, Qt::Key_Delete, "c", "a", "c", true},
        {"situation: delete at the end", true, "ab", 2, 0, Qt::Key_Delete, "c", "ab", "c", false},
        {"situation: cut", true, "one two", 0, 4, Qt::Key_X, "c", "two", "one ", true},
        {"situation: copy", true, "one two", 4, 3, Qt::Key_C, "c", "one two", "two", false},
        {"situation: paste", true, "one two", 3, 0, Qt::Key_V, " and", "one and two", " and", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fixture f;
        QWidget* box = nullptr;
        if (row.situation) {
            f.window.RTBoxDS->setText(QString::fromLatin1(row.text));
            f.window.RTBoxDS->setFocus();
            ASSERT_EQ(state::EditTargetKind, state::EditTarget::Situation);
            f.window.RTBoxDS->setSelStart(row.selStart);
            f.window.RTBoxDS->setSelLength(row.selLength);
            box = f.window.RTBoxDS;
        } else {
            f.decisionTable();
            // Taking the focus puts the current cell's text into the edit box: the text to edit comes after.
            f.window.txtEditBox->setFocus();
            f.window.txtEditBox->setText(QString::fromLatin1(row.text));
            state::EditTargetKind = state::EditTarget::EditBox;
            state::UpdateEditMenus(f.window);
            f.window.txtEditBox->setSelStart(row.selStart);
            f.window.txtEditBox->setSelLength(row.selLength);
            box = f.window.txtEditBox;
        }
        // The key is sent to this box directly, but the commands go by the window's focus, so both
        // must agree before the key is pressed.
        ASSERT_EQ(f.window.focusWidget(), box);
        setClipboard(QString::fromLatin1(row.clipBefore));
        // Preparing the texts must not count as an edit, so the mark is cleared right before the
        // key.
        f.doc.state.IsModified = false;
        QTest::keyClick(box, row.key, row.key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
        const QString after = row.situation ? f.window.RTBoxDS->text() : f.window.txtEditBox->text();
        EXPECT_EQ(after, QString::fromLatin1(row.textAfter));
        EXPECT_EQ(clipboardText(), QString::fromLatin1(row.clipAfter));
        EXPECT_EQ(f.doc.state.IsModified, row.modified);
    }
}

TEST(TextEdits, AWordCutAndPastedElsewhereInTheSituationMoves)
{
    Fixture f;
    RichTextBox& box = *f.window.RTBoxDS;
    box.setText(QString());
    box.setFocus();
    QTest::keyClicks(&box, "first second third");
    // Position 6 is just past "first ", and the 7 characters selected include the blank after the
    // word, so the cut leaves one blank between the remaining words.
    box.setSelStart(6);
    box.setSelLength(7); // "second "
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "first third");
    // The caret goes to the end and a blank is typed before the paste, which gives "first third "
    // and then "second " with its own blank.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Space);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "first third second ");
    // The word stays on the clipboard after the paste and could be pasted again.
    EXPECT_EQ(clipboardText(), "second ");
}

TEST(EditCommands, AFocusThatIsNotOfTheRecordedKindIsLeftAlone)
{
    Fixture f;
    FlexGrid& grid = f.decisionTable();
    fillDigits(grid, 3, 3);
    f.window.RTBoxDS->setText("abc");
    setClipboard("x");

    // The grid recorded, a text focused; a text recorded, a button focused.
    f.window.RTBoxDS->setFocus();
    // The kind is set after the focus, because focusing the situation records its own kind and
    // would undo the mismatch wanted here.
    state::EditTargetKind = state::EditTarget::Grid;
    shell::EditCutProc();
    shell::EditPasteProc();
    // With the mouse-down recorded, only the focus on the text can hold back the deletion of
    // cells.
    state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
    shell::DeleteGridSelection();
    EXPECT_EQ(f.window.RTBoxDS->text(), "abc");
    EXPECT_EQ(grid.textMatrix(1, 1), "11");

    f.window.cmdGo->setFocus();
    // Both values are tried with a button focused. Each command, the copy included, must then
    // leave the clipboard and the modified mark alone.
    for (int kind : {0, 5}) {
        state::EditTargetKind = static_cast<state::EditTarget>(kind);
        shell::EditCutProc();
        shell::EditPasteProc();
        shell::EditCopyProc(shell::PlainCopyMode);
        shell::EditDeleteProc(f.window.slot());
    }
    EXPECT_EQ(clipboardText(), "x");
    EXPECT_FALSE(f.doc.state.IsModified);
}

} // namespace
