// The decision table of a document window in the running main window: Set Table Layout with its count
// checks, the layout of the four arrangements, and scores typed through the keyboard and the mouse into
// the grid, the in-cell editor and the edit line, with the rebuild question, the protection and tbDT2; and
// the current cell in the edit line and in view after every command that moves it or changes its text.
#include "TableFixture.h"

#include <state/DocumentState.h>
#include <tables/CellEditor.h>
#include <tables/TableLogos.h>
#include <tables/TableServices.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/Toolbar.h>

#include <QClipboard>
#include <platform/core/Units.h>
#include <QGuiApplication>

#include <functional>
#include <optional>
#include <utility>

using namespace platform;
using tabletest::TableFixture;

namespace {

// A null picture never matches, so a cell without a picture cannot pass by being compared with an
// equally missing logo.
bool samePicture(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

// The grid gives the picture of its current cell only, so this moves the current cell and leaves
// it there. Check row and column before calling it.
QPixmap pictureAt(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    return grid.cellPicture();
}

// Moves the current cell just as pictureAt does.
int alignmentAt(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    return grid.cellAlignment();
}

// Alternatives a1 to a3, attributes x (benefit) and y (cost), at stage 10 with a few scores.
struct SmallDecision : TableFixture {
    SmallDecision()
    {
        // The second name has stray blanks on both sides; the table must show it trimmed behind
        // the usual six blanks. "0" marks a benefit attribute and "1" a cost attribute.
        describe({"a1", "a2", "a3"}, {{"x", "0"}, {"  y ", "1"}});
        // Scores are addressed by alternative, then attribute, both from 0: 12.5 is a1 on x, "abc"
        // is a2 on x, 3 is a3 on y. The other three stay Empty.
        score(0, 0, Variant(12.5));
        score(1, 0, Variant(QStringLiteral("abc")));
        score(2, 1, Variant(3.0));
        state::SetWorkflowStage(window, 10);
        // Cleared last, so that a flag found set later comes from the test's own commands and not
        // from this preparation.
        doc.state.IsModified = false;
    }
};

TEST(DecisionTableLayout, SetTableLayoutLaysOutTheNormalTable)
{
    SmallDecision t;
    t.setTableLayout();
    FlexGrid& grid = t.grid;
    // These come first because alignmentAt and pictureAt below move the current cell.
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(t.window.txtEditBox->text(), "12.5");
    // Two attributes and three alternatives, each with one more line for the headings. The cell
    // checks below make sense only at this size.
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 0), "[ATTs\\ALTs]");
    EXPECT_EQ(alignmentAt(grid, 0, 0), FlexGrid::AlignCenterCenter);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), QStringLiteral("      a%1").arg(c));
        EXPECT_TRUE(samePicture(pictureAt(grid, 0, c), t.window.imgListLogo.image(tables::AlternativeLogo)));
    }
    EXPECT_EQ(grid.textMatrix(1, 0), "      x");
    EXPECT_EQ(grid.textMatrix(2, 0), "      y");
    EXPECT_TRUE(samePicture(pictureAt(grid, 1, 0), t.window.imgListLogo.image(tables::BenefitLogo)));
    EXPECT_TRUE(samePicture(pictureAt(grid, 2, 0), t.window.imgListLogo.image(tables::CostLogo)));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(alignmentAt(grid, r, c), FlexGrid::AlignRightCenter) << r << "," << c;
    // An Empty score shows empty, a number in its general form, a text unchanged.
    EXPECT_EQ(grid.textMatrix(1, 1), "12.5");
    EXPECT_EQ(grid.textMatrix(1, 2), "abc");
    EXPECT_EQ(grid.textMatrix(1, 3), "");
    // Row 2 is y and column 3 is a3, the score stored as 3.0; the general form drops the decimal.
    EXPECT_EQ(grid.textMatrix(2, 3), "3");
    EXPECT_EQ(grid.rowHeight(2), 300);

    EXPECT_EQ(t.stage(), 30);
    EXPECT_TRUE(t.doc.state.IsModified);
    EXPECT_EQ(t.window.tsTablePanels->selectedItem(), 2);
    EXPECT_EQ(state::CurrentTableTab, 2);
    EXPECT_EQ(t.app.main->sbStatusBar->panelText(1),
              " Input the alternatives' performances with respect to each of the attributes.");
    EXPECT_EQ(state::BusyState, state::Busy::Idle);
    EXPECT_TRUE(t.app.ui.messages().empty());
}

TEST(DecisionTableLayout, PivotedTableIsTheTranspose)
{
    SmallDecision t;
    t.setTableLayout();
    // Texts are collected row by row, so normal[1] is cell (1, 2), "abc". In the pivoted table the
    // same text must stand at (2, 1), which is why the last loop swaps its indices.
    QStringList normal;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            normal << t.grid.textMatrix(r, c);
    t.doc.records.DocStatus.TableArrangement = 1;
    tables::DisplayDecisionTable(t.window, 1);
    ASSERT_EQ(t.grid.rows(), 4);
    ASSERT_EQ(t.grid.cols(), 3);
    EXPECT_EQ(t.grid.textMatrix(0, 0), "[ALTs\\ATTs]");
    EXPECT_EQ(t.grid.textMatrix(2, 0), "      a2");
    EXPECT_EQ(t.grid.textMatrix(0, 2), "      y");
    int k = 0;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(t.grid.textMatrix(c, r), normal[k++]) << r << "," << c;
}

TEST(DecisionTableLayout, GroupedArrangementsPutBenefitAttributesFirst)
{
    TableFixture t;
    // Attributes 0 and 2 are costs and 1 is a benefit, so the grouped order is 1, 0, 2. Within a
    // group the original order stays. The scores 10, 20, 30 of q must therefore read 20, 10, 30.
    t.describe({"p", "q"}, {{"first", "1"}, {"second", "0"}, {"third", "1"}});
    t.score(1, 0, Variant(10.0));
    t.score(1, 1, Variant(20.0));
    t.score(1, 2, Variant(30.0));
    for (int arrangement : {2, 3}) {
        SCOPED_TRACE(arrangement);
        // Arrangement 2 lists the attributes down the rows and 3 lists them across the columns.
        // The three lambdas below hide that difference, so one set of checks serves both.
        const bool rows = arrangement == 2;
        t.doc.state.IsModified = false;
        tables::DisplayDecisionTable(t.window, arrangement);
        const auto heading = [&](int k) { return rows ? t.grid.textMatrix(k, 0) : t.grid.textMatrix(0, k); };
        // The fixed index 2 is the line of q, the second alternative, behind the heading line.
        const auto scoreOfB = [&](int k) { return rows ? t.grid.textMatrix(k, 2) : t.grid.textMatrix(2, k); };
        const auto picture = [&](int k) { return rows ? pictureAt(t.grid, k, 0) : pictureAt(t.grid, 0, k); };
        EXPECT_EQ(heading(1), "      second");
        EXPECT_EQ(heading(2), "      first");
        EXPECT_EQ(heading(3), "      third");
        EXPECT_EQ(scoreOfB(1), "20");
        EXPECT_EQ(scoreOfB(2), "10");
        EXPECT_EQ(scoreOfB(3), "30");
        EXPECT_TRUE(samePicture(picture(1), t.window.imgListLogo.image(tables::BenefitLogo)));
        EXPECT_TRUE(samePicture(picture(2), t.window.imgListLogo.image(tables::CostLogo)));
        EXPECT_TRUE(samePicture(picture(3), t.window.imgListLogo.image(tables::CostLogo)));
        // Laying out changes neither the flag nor the stage.
        EXPECT_FALSE(t.doc.state.IsModified);
    }
}

TEST(DecisionTableLayout, TableWithoutScoreCellsLaysOutAndCommitsNothing)
{
    TableFixture t;
    // One attribute and no alternative give a grid of headings alone: two rows, one column, no
    // cell to hold a score.
    t.describe({}, {{"x", "0"}});
    tables::DisplayDecisionTable(t.window, 0);
    EXPECT_EQ(t.grid.rows(), 2);
    EXPECT_EQ(t.grid.cols(), 1);
    // Stage and tab are set by hand, since displaying the table does not move the stage and the
    // keys below must meet a table that is ready for entry.
    state::SetWorkflowStage(t.window, 30);
    t.window.tsTablePanels->setSelectedItem(2);
    t.grid.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &t.grid);
    t.type("5");
    t.key(Qt::Key_Return);
    EXPECT_FALSE(t.window.txtGridData->isVisible());
    EXPECT_EQ(t.grid.textMatrix(1, 0), "      x");
    t.doc.state.IsModified = false;
    t.window.txtGridData->setText(QStringLiteral("5"));
    // Both commit functions are called directly as well, past the grid's key handling. With no
    // score cell under the current position they must neither store the 5 nor set the flag.
    tables::CommitDecisionTableCell(t.window, *t.window.txtGridData, 40);
    int enter = 13;
    tables::CommitDecisionTableEdit(t.window, enter);
    EXPECT_EQ(t.score(0, 0), Variant());
    EXPECT_FALSE(t.doc.state.IsModified);
}

TEST(DecisionTableEntry, CountChecks)
{
    struct Case {
        int alternatives, attributes;
        const char* text;
        const char* title;
    };
    // The first case fails both counts and must report the alternatives, so that check comes
    // first. The second has enough alternatives and reaches the criteria check, whose box has
    // another title.
    const Case cases[] = {
        {1, 1, "The number of alternatives to be evaluated in Tandril should be greater than or equal to 2!", "Orvex"},
        {2, 1, "The number of criteria to be used in Tandril should be greater than or equal to 2!", "OVXES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TableFixture t;
        t.doc.records.DecisionFileHeader.AltNum = static_cast<common::Integer>(c.alternatives);
        t.doc.records.DecisionFileHeader.AttNum = static_cast<common::Integer>(c.attributes);
        state::SetWorkflowStage(t.window, 10);
        t.doc.state.IsModified = false;
        // Remembered before the command, because a refused entry must leave the grid and the
        // selected tab as they were, along with stage and flag.
        const int rows = t.grid.rows(), tab = t.window.tsTablePanels->selectedItem();
        t.app.ui.answerMessage(vbOK);
        t.setTableLayout();
        t.expectMessages({{QString::fromLatin1(c.text), vbOKOnly + vbInformation}}, QString::fromLatin1(c.title));
        EXPECT_EQ(t.stage(), 10);
        EXPECT_FALSE(t.doc.state.IsModified);
        EXPECT_EQ(t.grid.rows(), rows);
        EXPECT_EQ(t.window.tsTablePanels->selectedItem(), tab);
    }
}

TEST(DecisionTableEntry, EnteringAgainTakesAnyStageBackTo30)
{
    SmallDecision t;
    t.setTableLayout();
    state::SetWorkflowStage(t.window, 70);
    t.doc.state.IsModified = false;
    // Entering the table lowers the stage from 70 without asking, unlike typing a score above
    // stage 30, which puts the rebuild question first.
    tables::EnterDecisionTable(t.window);
    EXPECT_EQ(t.stage(), 30);
    EXPECT_TRUE(t.doc.state.IsModified);
    EXPECT_TRUE(t.app.ui.messages().empty());
}

// Three alternatives and three attributes laid out normally, every score 0.
struct TypingTable : TableFixture {
    // In the normal arrangement a row is an attribute and a column an alternative, while score()
    // takes the alternative first and counts from 0. Cell (2, 3) is therefore score(2, 1), C on v.
    // The tests below rely on this swap.
    TypingTable()
    {
        describe({"A", "B", "C"}, {{"u", "0"}, {"v", "0"}, {"w", "1"}});
        for (int a = 0; a < 3; ++a)
            for (int j = 0; j < 3; ++j)
                score(a, j, Variant(0.0));
        state::SetWorkflowStage(window, 10);
        // Runs after the scores are in place, so the grid starts with "0" in each score cell and
        // the document at stage 30.
        setTableLayout();
    }
    QString cell(int row, int col) const { return grid.textMatrix(row, col); }
    std::pair<int, int> current() const { return {grid.row(), grid.col()}; }
};

TEST(DecisionTableTyping, EnterCommitsTheTypedScoreAndMovesDown)
{
    TypingTable t;
    t.readyToType(2, 3);
    t.type("2");
    // The first character stands once in a borderless editor over the cell, and the edit line mirrors it.
    EXPECT_TRUE(t.window.txtGridData->isVisible());
    EXPECT_FALSE(t.window.txtGridData->hasFrame());
    EXPECT_EQ(t.window.txtGridData->text(), "2");
    EXPECT_EQ(t.window.txtEditBox->text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), t.window.txtGridData);
    // The second character goes to the editor the first one opened. A first character entered
    // twice would show here as "225".
    t.type("5");
    EXPECT_EQ(t.window.txtGridData->text(), "25");
    EXPECT_EQ(t.window.txtEditBox->text(), "25");
    t.key(Qt::Key_Return);
    // Cell (2, 3) is the third alternative on the second attribute. The record gets a number, not
    // the typed text.
    EXPECT_EQ(t.score(2, 1), Variant(25.0));
    EXPECT_EQ(t.cell(2, 3), "25");
    EXPECT_EQ(t.current(), std::make_pair(3, 3));
    EXPECT_FALSE(t.window.txtGridData->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &t.grid);
    EXPECT_TRUE(t.doc.state.IsModified);
    EXPECT_TRUE(t.app.ui.messages().empty());
}

TEST(DecisionTableTyping, MovesWrapDownAndRightAndStopUpAndLeft)
{
    struct Case {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    };
    // A wrap stays within its line: Right from (2, 3) goes to (2, 1), not on to row 3, and Enter
    // from (3, 2) goes to (1, 2). Left in column 1 and Up in row 1 stay where they are, yet still
    // commit the 7.
    const Case cases[] = {
        {3, 2, Qt::Key_Return, 1, 2}, {2, 1, Qt::Key_Left, 2, 1}, {1, 2, Qt::Key_Up, 1, 2},
        {2, 3, Qt::Key_Right, 2, 1},  {2, 2, Qt::Key_Down, 3, 2}, {2, 2, Qt::Key_Left, 2, 1},
    };
    TypingTable t;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " key " << c.key);
        t.readyToType(c.row, c.col);
        t.type("7");
        t.key(c.key);
        EXPECT_EQ(t.current(), std::make_pair(c.toRow, c.toCol));
        EXPECT_EQ(t.cell(c.row, c.col), "7");
    }
}

TEST(DecisionTableTyping, TextsThatAreNoPlainNumber)
{
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // The stored number is the leading part that reads as one: "1,5" gives 1 and "abc" gives 0,
    // though the cell goes on showing the text as typed. A second decimal point is different: it
    // never gets into the editor, so "1.5." already shows as "1.5" before Enter.
    const Case cases[] = {{"1,5", 1, "1,5"}, {"abc", 0, "abc"}, {"1.5.", 1.5, "1.5"}, {"-2.25", -2.25, "-2.25"}};
    TypingTable t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.readyToType(1, 1);
        t.type(c.typed);
        // Read before Enter, so this is what the typing itself let through.
        EXPECT_EQ(t.window.txtEditBox->text(), c.shown);
        t.key(Qt::Key_Return);
        EXPECT_EQ(t.score(0, 0), Variant(c.stored));
        EXPECT_EQ(t.cell(1, 1), c.shown);
    }
}

TEST(DecisionTableTyping, TheInCellEditorWidensWithItsTextAndFollowsTheCellOnePropertyAtATime)
{
    TypingTable t;
    t.readyToType(1, 1);
    t.type("123456789012");
    // At least 110 twips for each of the 12 characters, 1320 in all.
    EXPECT_GE(controlWidth(*t.window.txtGridData), 12 * 110);
    t.key(Qt::Key_Return);

    // Placed over (1, 1), then the cell moves to a row and a column of another width: each call corrects
    // one of top, left and width, in that order.
    t.grid.setColWidth(2, 2400);
    t.grid.setRow(1);
    t.grid.setCol(1);
    tables::PrepareCellEditor(*t.window.txtGridData, t.grid);
    const double top = controlTop(*t.window.txtGridData), left = controlLeft(*t.window.txtGridData);
    const double width = controlWidth(*t.window.txtGridData);
    t.grid.setRow(2);
    t.grid.setCol(2);
    // The first call changes the top only. Left and width still belong to cell (1, 1), so a caller
    // needs three calls before the editor fits a cell that differs in all three.
    tables::MoveCellEditor(*t.window.txtGridData, t.grid);
    EXPECT_GT(controlTop(*t.window.txtGridData), top);
    EXPECT_EQ(controlLeft(*t.window.txtGridData), left);
    EXPECT_EQ(controlWidth(*t.window.txtGridData), width);
    tables::MoveCellEditor(*t.window.txtGridData, t.grid);
    EXPECT_GT(controlLeft(*t.window.txtGridData), left);
    EXPECT_EQ(controlWidth(*t.window.txtGridData), width);
    tables::MoveCellEditor(*t.window.txtGridData, t.grid);
    // Inside the cell's grid lines: the column's width less the line on its last pixel.
    EXPECT_EQ(controlWidth(*t.window.txtGridData), 2400 - 15);
    // The height follows the same rule: a row of 300 gives an editor of 285.
    EXPECT_EQ(controlHeight(*t.window.txtGridData), t.grid.rowHeight(2) - 15);
}

TEST(DecisionTableTyping, GroupedTableStoresTheCostAttributeOfItsRow)
{
    TableFixture t;
    // The cost attribute is described first but grouped last, so the rows are b1, b2, cost. Row 3
    // must be stored under attribute 0; taking the row number for the attribute would put the 9
    // into b2.
    t.describe({"A", "B"}, {{"cost", "1"}, {"b1", "0"}, {"b2", "0"}});
    // Set before the layout command, which is not told the arrangement and takes it from the
    // document.
    t.doc.records.DocStatus.TableArrangement = 2;
    state::SetWorkflowStage(t.window, 10);
    t.setTableLayout();
    t.readyToType(3, 2);
    t.type("9");
    t.key(Qt::Key_Return);
    EXPECT_EQ(state::AttGroups::CostAttIDs[0], 0);
    EXPECT_EQ(t.score(1, 0), Variant(9.0));
}

TEST(DecisionTableTyping, PasteKeysInsertNothingInEitherEditor)
{
    TypingTable t;
    // A text unlike the typed 4 and 6, so that anything pasted would show up in the comparisons.
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    // While the menu command is enabled, Ctrl+V belongs to it and would not reach the editor. It
    // is disabled so that the editor itself has to refuse the key.
    t.window.menus.setEnabled(QStringLiteral("mnuEPaste"), false);
    t.readyToType(1, 1);
    t.type("4");
    t.key(Qt::Key_V, Qt::ControlModifier);
    t.key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(t.window.txtGridData->text(), "4");
    t.key(Qt::Key_Return);
    t.window.txtEditBox->setFocus();
    QApplication::processEvents();
    t.window.menus.setEnabled(QStringLiteral("mnuEPaste"), false); // the edit line's focus enabled it
    t.type("6");
    t.key(Qt::Key_V, Qt::ControlModifier);
    t.key(Qt::Key_Insert, Qt::ShiftModifier);
    // The Enter above moved the current cell to (2, 1), whose "0" stands in the edit line. Nothing
    // is selected, so the 6 is added behind it.
    EXPECT_EQ(t.window.txtEditBox->text(), "06");

    // With the Edit menu's Paste enabled, Ctrl+V is that command's.
    t.window.menus.setEnabled(QStringLiteral("mnuEPaste"), true);
    int pastes = 0;
    // Counts how often the command is triggered, which shows where the key went whatever the
    // command then does with the text.
    QObject::connect(t.window.menus.action(QStringLiteral("mnuEPaste")), &QAction::triggered, [&] { ++pastes; });
    t.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pastes, 1);
}

TEST(DecisionTableTyping, RebuildQuestionAboveStage30)
{
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        // Each answer gets a table of its own, because Yes lowers the stage and leaves an editor
        // open.
        TypingTable t;
        state::SetWorkflowStage(t.window, 40);
        t.readyToType(2, 2);
        t.app.ui.answerMessage(answer);
        t.type("7");
        // The second button is the default, so a hasty Enter means No and keeps the results.
        t.expectMessages({{tabletest::RebuildText, vbYesNo + vbQuestion + vbDefaultButton2}});
        EXPECT_TRUE(t.doc.state.IsModified);
        if (answer == vbNo) {
            EXPECT_EQ(t.stage(), 40);
            EXPECT_FALSE(t.window.txtGridData->isVisible());
        } else {
            EXPECT_EQ(t.stage(), 30);
            EXPECT_TRUE(t.window.txtGridData->isVisible());
            // The key that raised the question is not lost: after Yes it opens the editor as its
            // first character, with the caret behind it so that typing can go on.
            EXPECT_EQ(t.window.txtGridData->text(), "7");
            EXPECT_EQ(t.window.txtGridData->selStart(), 1);
        }
    }
}

TEST(DecisionTableTyping, ProtectedScoresRefuseEveryKey)
{
    TypingTable t;
    t.doc.records.DocStatus.ScoresProtected = -1;
    // One key that would open the editor, one that would move the current cell and one that would
    // commit. Each must be refused with the message.
    const Qt::Key keys[] = {Qt::Key_5, Qt::Key_Down, Qt::Key_Return};
    // The grid rounds come first on purpose: the edit line rounds do not choose a cell and rely on
    // (2, 2) still being current.
    for (bool editLine : {false, true}) {
        for (Qt::Key key : keys) {
            SCOPED_TRACE(testing::Message() << (editLine ? "edit line " : "grid ") << key);
            if (editLine) {
                t.window.txtEditBox->setFocus();
                QApplication::processEvents();
            } else {
                t.readyToType(2, 2);
            }
            t.doc.state.IsModified = false;
            const QString line = t.window.txtEditBox->text();
            // The messages pile up over all six rounds, so each round checks that exactly one was
            // added and looks at the last.
            const std::size_t before = t.app.ui.messages().size();
            t.app.ui.answerMessage(vbOK);
            t.key(key);
            ASSERT_EQ(t.app.ui.messages().size(), before + 1);
            EXPECT_EQ(t.app.ui.messages().back().text, tabletest::ProtectedText);
            EXPECT_EQ(t.app.ui.messages().back().icon, vbExclamation);
            EXPECT_EQ(t.current(), std::make_pair(2, 2));
            // Only the grid rounds require a hidden editor, because with the focus in the edit
            // line it may stand open over the cell as its mirror.
            EXPECT_FALSE(t.window.txtGridData->isVisible() && !editLine);
            EXPECT_EQ(t.window.txtEditBox->text(), line);
            EXPECT_FALSE(t.doc.state.IsModified);
        }
    }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(t.cell(r, c), "0");
    EXPECT_EQ(t.score(1, 1), Variant(0.0));
    EXPECT_EQ(t.stage(), 30);
}

TEST(DecisionTableTyping, ProtectionSwitchedOnWhileTheEditorIsOpen)
{
    TypingTable t;
    t.readyToType(2, 2);
    t.type("5");
    // Switched on after the 5 has opened the editor, so the refusal of the first key can no longer
    // help and the commit has to check the protection itself.
    t.doc.records.DocStatus.ScoresProtected = -1;
    t.app.ui.answerMessage(vbOK);
    t.key(Qt::Key_Return);
    t.expectMessages({{tabletest::ProtectedText, vbOKOnly + vbExclamation}});
    EXPECT_EQ(t.score(1, 1), Variant(0.0));
    // The refused 5 must vanish from each place that showed it: cell, edit line and in-cell editor
    // all return to the stored 0.
    EXPECT_EQ(t.cell(2, 2), "0");
    EXPECT_EQ(t.window.txtEditBox->text(), "0");
    EXPECT_EQ(t.window.txtGridData->text(), "0");
    EXPECT_FALSE(t.window.txtGridData->isVisible());
}

TEST(DecisionTableEditLine, EnterCommitsMarksAndAsksAboveStage30)
{
    TypingTable t;
    t.readyToType(1, 2);
    t.window.txtEditBox->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(t.window.txtGridData->isVisible()); // mirrors the edit line over the cell
    // Without the selection the digits would be added to the "0" already there.
    t.window.txtEditBox->selectAll();
    t.type("42");
    EXPECT_EQ(t.window.txtGridData->text(), "42");
    t.key(Qt::Key_Return);
    // Cell (1, 2) is the second alternative on the first attribute.
    EXPECT_EQ(t.score(1, 0), Variant(42.0));
    EXPECT_EQ(t.cell(1, 2), "42");
    EXPECT_EQ(t.current(), std::make_pair(2, 2));
    EXPECT_TRUE(t.doc.state.IsModified);

    // Above stage 30 (results computed from the old scores) the commit asks first.
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        state::SetWorkflowStage(t.window, 70);
        t.readyToType(1, 3);
        t.window.txtEditBox->setFocus();
        QApplication::processEvents();
        // The text is set directly, so Enter is the only key pressed and the question can come
        // only from the commit.
        t.window.txtEditBox->setText(QStringLiteral("8"));
        const std::size_t before = t.app.ui.messages().size();
        t.app.ui.answerMessage(answer);
        t.key(Qt::Key_Return);
        ASSERT_EQ(t.app.ui.messages().size(), before + 1);
        EXPECT_EQ(t.app.ui.messages().back().text, tabletest::RebuildText);
        if (answer == vbNo) {
            EXPECT_EQ(t.score(2, 0), Variant(0.0));
            EXPECT_EQ(t.cell(1, 3), "0");
            // A refused commit also takes the 8 back out of the edit line, which returns to the
            // text of the cell.
            EXPECT_EQ(t.window.txtEditBox->text(), "0");
            EXPECT_EQ(t.stage(), 70);
        } else {
            EXPECT_EQ(t.score(2, 0), Variant(8.0));
            EXPECT_EQ(t.stage(), 30);
            EXPECT_TRUE(t.doc.state.IsModified);
        }
    }
}

TEST(DecisionTableEditLine, Toolbar2RestoresAndAcceptsWithoutStoring)
{
    TypingTable t;
    t.grid.setFocus();
    t.grid.setRow(2);
    t.grid.setCol(1);
    // Making a cell current records its text, and this is what the No button puts back.
    EXPECT_EQ(t.window.CellTextBeforeEdit, "0");
    t.window.txtEditBox->setText(QStringLiteral("17"));
    // This button leaves the typed text as it is.
    t.window.tbDT2_ButtonClick(QStringLiteral("EqualMark"));
    EXPECT_EQ(t.window.txtEditBox->text(), "17");
    t.window.tbDT2_ButtonClick(QStringLiteral("No"));
    EXPECT_EQ(t.window.txtEditBox->text(), "0");
    t.window.txtEditBox->setText(QStringLiteral("23"));
    t.window.tbDT2_ButtonClick(QStringLiteral("Yes"));
    // Yes only makes the edit line's text the new one to go back to. Record and cell keep their 0,
    // since storing is left to the commit keys.
    EXPECT_EQ(t.window.CellTextBeforeEdit, "23");
    EXPECT_EQ(t.score(0, 1), Variant(0.0));
    EXPECT_EQ(t.cell(2, 1), "0");
}

// The grid measures cells in twips and mouse events need pixels, hence the conversion. The cell
// asked for becomes the current one, so a test of clicking must move away again first.
QPoint cellCentre(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    return QPoint(twipsToPixelsRounded(grid.cellLeft() + grid.cellWidth() / 2),
                  twipsToPixelsRounded(grid.cellTop() + grid.cellHeight() / 2));
}

TEST(DecisionTableMouse, ClickDoubleClickAndScrollBars)
{
    TypingTable t;
    t.score(1, 2, Variant(6.5));
    // The new score is B on w, cell (3, 2). The table was laid out before it was set, so it is
    // displayed again to show 6.5.
    tables::DisplayDecisionTable(t.window, 0);
    const QPoint at = cellCentre(t.grid, 3, 2);
    // Moved away, with the edit line emptied, so that both the new position and the text 6.5 must
    // come from the click.
    t.grid.setRow(1);
    t.grid.setCol(1);
    t.window.txtEditBox->setText(QString());
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(t.current(), std::make_pair(3, 2));
    EXPECT_EQ(t.window.txtEditBox->text(), "6.5");
    EXPECT_EQ(t.window.CellTextBeforeEdit, "6.5");
    EXPECT_EQ(state::PasteTargetKind, state::PasteTarget::DecisionTableClicked);

    QTest::mouseDClick(t.grid.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t.window.txtEditBox);
    EXPECT_EQ(t.window.txtEditBox->text(), "6.5");

    // The in-cell editor's focus hides the grid's scroll bars; leaving it shows both again.
    t.readyToType(1, 1);
    EXPECT_EQ(t.grid.scrollBars(), FlexGrid::ScrollBoth);
    t.type("3");
    EXPECT_EQ(t.grid.scrollBars(), FlexGrid::ScrollNone);
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.grid.scrollBars(), FlexGrid::ScrollBoth);
}

// Fifty-one alternatives, each with its box, over three benefit attributes, the table entered at stage 30
// and wider than its grid. Alternative a scores a + 1 with the attribute's number as the decimal: 1.1 for
// the first alternative on the first attribute, 51.3 for the last on the last.
struct WideTable : TableFixture {
    static constexpr int Alternatives = 51;
    static constexpr int Attributes = 3;

    WideTable()
    {
        state::SetWorkflowStage(window, 10);
        // AddAlt is what raises AltNum, and the loop ends only through that. It also gives each
        // alternative its box, which a later test clicks.
        while (doc.records.DecisionFileHeader.AltNum < Alternatives)
            window.AddAlt(doc.records.DecisionFileHeader.AltNum + 1);
        for (int j = 0; j < Attributes; ++j) {
            doc.records.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
            doc.records.DocAttributes.AttProperty[j] = QStringLiteral("0");
        }
        doc.records.DecisionFileHeader.AttNum = Attributes;
        for (int a = 0; a < Alternatives; ++a)
            for (int j = 0; j < Attributes; ++j)
                score(a, j, Variant(scoreText(a, j).toDouble()));
        setTableLayout();
        // Lets the pending layout finish, because the tests go on to ask the view where its cells
        // lie.
        QApplication::processEvents();
    }
    static QString scoreText(int alternative, int attribute)
    {
        return QStringLiteral("%1.%2").arg(alternative + 1).arg(attribute + 1);
    }

    // The grid's scrolling area moved to its last columns and rows, as far as the scroll bars go.
    void scrollToTheEnd()
    {
        grid.setLeftCol(grid.cols() - 1);
        grid.setTopRow(grid.rows() - 1);
        QApplication::processEvents();
    }
    // Where the view itself lays the cell out: nowhere while its row or column is scrolled away.
    std::optional<QRect> shownCell(int row, int col) const
    {
        if (grid.isRowHidden(row) || grid.isColumnHidden(col))
            return std::nullopt;
        // In pixels of the viewport, the coordinates that mouse events use.
        return grid.visualRect(grid.model()->index(row, col));
    }
    // A cell cut off at an edge counts as out of view, and so does one that is scrolled away and
    // has no place at all.
    bool wholeInView(int row, int col) const
    {
        const std::optional<QRect> cell = shownCell(row, col);
        return cell && grid.viewport()->rect().contains(*cell);
    }
    // The cell must be wholly in view beforehand, else the click could miss it. The last check
    // makes sure it landed. A failed ASSERT leaves only this method, and the calling test runs on.
    void click(int row, int col)
    {
        const std::optional<QRect> cell = shownCell(row, col);
        ASSERT_TRUE(cell && wholeInView(row, col)) << row << "," << col;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell->center());
        QApplication::processEvents();
        ASSERT_EQ(std::make_pair(grid.row(), grid.col()), std::make_pair(row, col));
    }
};

TEST(DecisionTableEditLine, ShowsTheCurrentCellInViewAfterEveryCommandThatChangesIt)
{
    using Cell = std::pair<int, int>;
    struct Command {
        const char* what;
        bool scrolledToTheEnd; // before the click
        Cell clicked;
        std::function<void(WideTable&)> run;
        Cell current; // afterwards
        QString text; // the current cell's, worked out from the scores and the command
    };
    // The lambda keeps just the pointer to the item's name, which is enough because string
    // literals last as long as the program.
    const auto menu = [](const char* item) { return [item](WideTable& t) { t.window.menus.click(item); }; };
    // Cells are row, then column, with attributes down the rows: (2, 3) holds 3.2, (1, 51) holds
    // 51.1 and (3, 51) holds 51.3. In both layouts (1, 1) is the first alternative on the first
    // attribute, 1.1.
    const Command commands[] = {
        {"Edit > Paste", false, {2, 3},
         [](WideTable& t) {
             // The scores end in .1, .2 or .3, so 51.9 can have come only from the clipboard.
             QGuiApplication::clipboard()->setText(QStringLiteral("51.9"));
             t.window.menus.click("mnuEPaste");
         },
         {2, 3}, QStringLiteral("51.9")},
        {"Edit > Cut", false, {2, 3}, menu("mnuECut"), {2, 3}, QString()},
        {"Edit > Delete", false, {2, 3}, menu("mnuEDelete"), {2, 3}, QString()},
        // The table is entered again with its first cell current.
        {"Delete the Selected Alternative, scrolled to the last one", true, {1, 51},
         [](WideTable& t) {
             // Clicking the box makes the last alternative the selected one, which the menu
             // command then deletes. Column 51, where the current cell stood, goes with it.
             t.window.ovslAlt_Click(WideTable::Alternatives);
             t.window.menus.click("mnuCBM_DeleteAlt");
         },
         {1, 1}, WideTable::scoreText(0, 0)},
        {"Pivot Decision Table, scrolled to the last alternative", true, {3, 51},
         [](WideTable& t) {
             QTest::mouseClick(t.window.tbDT1->buttonWidget(QStringLiteral("PivotTable")), Qt::LeftButton);
         },
         {1, 1}, WideTable::scoreText(0, 0)},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.what);
        // A fresh table for each command, since several of them change the scores, the
        // alternatives or the arrangement.
        WideTable t;
        // Scrolled before the click, because click() needs its cell in view and column 51 is not
        // at first. Cell (1, 1) is then scrolled away, so a command that ends there must bring it
        // back.
        if (command.scrolledToTheEnd)
            t.scrollToTheEnd();
        t.click(command.clicked.first, command.clicked.second);
        // Edit line and cell agree before the command, so a difference found afterwards is the
        // command's doing.
        ASSERT_EQ(t.window.txtEditBox->text(), t.grid.text());

        command.run(t);
        QApplication::processEvents();

        EXPECT_EQ(std::make_pair(t.grid.row(), t.grid.col()), command.current);
        // The expected text comes from the table above and not from the grid, so a grid and an
        // edit line that are wrong in the same way still fail.
        EXPECT_EQ(t.grid.text(), command.text);
        EXPECT_EQ(t.window.txtEditBox->text(), command.text);
        // The text to go back to must follow too, otherwise the No button would bring back what
        // stood there before the command.
        EXPECT_EQ(t.window.CellTextBeforeEdit, command.text);
        EXPECT_TRUE(t.wholeInView(command.current.first, command.current.second));
        EXPECT_TRUE(t.app.ui.messages().empty());
    }
}

} // namespace
