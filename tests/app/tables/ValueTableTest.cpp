// The value table of a document window in the running main window: Initialize Performance Values with its
// refusals and question, the layout and fill of the four arrangements, the arrangement commands, and what
// a save and a reopen keep of both tables.
#include "TableFixture.h"

#include <state/DocumentState.h>
#include <state/StatusText.h>
#include <state/DocumentFiles.h>
#include <tables/TableLogos.h>
#include <tables/TableServices.h>
#include <shell/DecisionFileCommands.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QStyle>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace platform;
using tabletest::TableFixture;

namespace {

// A null picture on the left gives false, so two missing pictures never count as a match and a
// cell without its logo fails the test. The comparison goes through the images because it is the
// pixels that count, not whether both pixmaps share one source.
bool samePicture(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

// The look is held by value, so the looks of two cells can be kept side by side although the grid
// only tells about its current cell.
struct CellLook {
    QPixmap picture;
    bool bold;
    OleColor colour;
};

// Picture, bold and colour are read from the grid's current cell, so this moves the selection
// there and leaves it there. A test that checks row() or col() after a command has to do so before
// calling this.
CellLook lookAt(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    return {grid.cellPicture(), grid.cellFontBold(), grid.cellForeColor()};
}

// Alternatives a1 to a3 with x (benefit) scored 10, 20, 30 and y (cost) scored 1, 2, 3, the decision table
// entered (stage 30).
struct ScoredDecision : TableFixture {
    // Everything the layout reads has to be in the records before setTableLayout: names, scores,
    // arrangement and pivot flag. The modified flag and the status text are set last, so that what
    // a test finds there later comes from the command under test and not from this preparation.
    explicit ScoredDecision(int arrangement = 0)
    {
        describe({"a1", "a2", "a3"}, {{"x", "0"}, {"y", "1"}});
        for (int a = 0; a < 3; ++a) {
            score(a, 0, Variant(10.0 * (a + 1)));
            score(a, 1, Variant(1.0 * (a + 1)));
        }
        doc.records.DocStatus.TableArrangement = static_cast<common::Integer>(arrangement);
        // Arrangements 1 and 3 have the alternatives in rows, 0 and 2 the attributes; 2 and 3 are
        // the grouped forms. The flag repeats what the number already says, and both have to
        // agree.
        doc.records.DocStatus.TablePivoted = arrangement == 1 || arrangement == 3 ? 1 : 0;
        state::SetWorkflowStage(window, 10);
        setTableLayout();
        doc.state.IsModified = false;
        state::SetStatusText(QStringLiteral(" before"));
    }
    FlexGrid& values() { return *window.gridVTValues; }
    // The events are processed before returning, so that work the click leaves in the queue is
    // done when the caller looks at the tables.
    void initialize() { window.menus.click(QStringLiteral("mnuPIniPerfVal")); QApplication::processEvents(); }
    QString status() const { return app.main->sbStatusBar->panelText(1); }
};

TEST(ValueTableBuild, NormalTableAtStage30)
{
    ScoredDecision t;
    t.initialize();
    FlexGrid& v = t.values();
    EXPECT_TRUE(t.app.ui.messages().empty());
    // The size is the item count plus four each way: an empty first row, the heading row and two
    // empty ones at the end. Two attributes give 6 rows, three alternatives give 7 columns.
    ASSERT_EQ(v.rows(), 6);
    ASSERT_EQ(v.cols(), 7);
    EXPECT_EQ(v.textMatrix(1, 1), "[ATTs\\ALTs]");
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(v.textMatrix(1, a + 1), QStringLiteral("      a%1").arg(a));
        const CellLook look = lookAt(v, 1, a + 1);
        EXPECT_TRUE(samePicture(look.picture, t.window.imgListLogo.image(tables::AlternativeValueLogo)));
        EXPECT_TRUE(look.bold);
        // OLE colours hold blue in the highest of the three bytes, so this is pure blue, while the
        // 192 of the attribute headings below is a darker red.
        EXPECT_EQ(look.colour, 0xFF0000u);
    }
    EXPECT_EQ(v.textMatrix(2, 1), "      x");
    EXPECT_EQ(v.textMatrix(3, 1), "      y");
    const CellLook x = lookAt(v, 2, 1), y = lookAt(v, 3, 1);
    EXPECT_TRUE(samePicture(x.picture, t.window.imgListLogo.image(tables::BenefitValueLogo)));
    EXPECT_TRUE(samePicture(y.picture, t.window.imgListLogo.image(tables::CostValueLogo)));
    EXPECT_TRUE(x.bold && y.bold);
    EXPECT_EQ(x.colour, 192u);
    EXPECT_EQ(y.colour, 192u);
    // Values run linearly between the lowest and highest score of an attribute, and a cost is
    // turned round. For a2 on x that is (20 - 10) / (30 - 10) = 0.50; for a1 on y it is (3 - 1) /
    // (3 - 1) = 1.00.
    const char* expected[2][3] = {{"0.00", "0.50", "1.00"}, {"1.00", "0.50", "0.00"}};
    for (int j = 0; j < 2; ++j)
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(v.textMatrix(j + 2, a + 2), expected[j][a]) << j << "," << a;
            EXPECT_FALSE(lookAt(v, j + 2, a + 2).bold);
        }
    // The last two rows and columns and row and column 0 stay empty.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(v.textMatrix(0, k), "");
        EXPECT_EQ(v.textMatrix(5, k), "");
    }
    EXPECT_EQ(v.textMatrix(2, 6), "");
    EXPECT_EQ(v.fixedRows(), 1) << "the heading row stays grey through the emptying before the new size";
    EXPECT_EQ(v.fixedCols(), 1);
    // At 15 twips to the pixel, 400 twips are 26.7 pixels; rounded to 27 pixels they read back as
    // 405.
    EXPECT_EQ(v.colWidth(0), 405); // 400 twips, in whole pixels
    EXPECT_GE(v.colWidth(1), 1500);
    EXPECT_GE(v.colWidth(2), 1500);

    EXPECT_EQ(t.stage(), 40);
    EXPECT_TRUE(t.doc.state.IsModified);
    EXPECT_EQ(t.window.tsTablePanels->selectedItem(), 3);
    // The chosen tab is held twice, in the window's strip and in this program-wide variable; the
    // command has to move both.
    EXPECT_EQ(state::CurrentTableTab, 3);
    EXPECT_EQ(t.status(), " Ready.");
    // An override cursor still set here would mean that the command did not take back its own, and
    // the cursor would stay for the whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A heading is drawn bold after the blanks its picture stands in: each name column is at least the
// designed width (1500 twips, the letter "A" times the longest name's characters) and shows its headings
// whole, with the cell's margins, in both directions of the table. Wide letters need more than the design.
TEST(ValueTableBuild, HeadingsAsDrawnFitTheirColumns)
{
    for (const int arrangement : {0, 1}) {
        SCOPED_TRACE(arrangement);
        TableFixture t;
        t.describe({"North Park", "WWWWWWWWWWWW", "a3"}, {{"Labour pool", "0"}, {"MMMMMMMMMMMMMMMM", "1"}});
        // The scores 1 + a + j differ between the alternatives on each attribute (1, 2, 3 and 2,
        // 3, 4), so the build is not refused for equal scores.
        for (int a = 0; a < 3; ++a)
            for (int j = 0; j < 2; ++j)
                t.score(a, j, Variant(1.0 + a + j));
        t.doc.records.DocStatus.TableArrangement = static_cast<common::Integer>(arrangement);
        // The arrangement number can serve as the pivot flag only because the loop stays with 0
        // and 1, where the two are the same.
        t.doc.records.DocStatus.TablePivoted = static_cast<common::Integer>(arrangement);
        state::SetWorkflowStage(t.window, 10);
        t.setTableLayout();
        t.window.menus.click(QStringLiteral("mnuPIniPerfVal"));
        QApplication::processEvents();
        FlexGrid& v = *t.window.gridVTValues;
        // Two fonts are measured: the bold one for the room a heading really takes, the plain one
        // for the letter "A" of the designed width.
        QFont bold = v.font();
        bold.setBold(true);
        const QFontMetrics drawn(bold);
        const double letterA = pixelsToTwips(QFontMetricsF(v.font()).horizontalAdvance(QLatin1Char('A')));
        // Qt's item views keep the focus frame margin plus one pixel free on either side of a
        // cell's text, so that much of the column is not available to the heading.
        const int margins = 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
        const auto fits = [&](int row, int col) {
            const QString heading = v.textMatrix(row, col);
            const int room = twipsToPixelsRounded(v.colWidth(col)) - margins;
            EXPECT_LE(drawn.horizontalAdvance(heading), room) << heading.toStdString();
            // The six leading blanks are not part of the name and are taken off its length. The 15
            // twips allow for one pixel lost when the width is rounded to whole pixels.
            EXPECT_GE(v.colWidth(col), std::max(1500.0, letterA * (heading.size() - 6)) - 15) << heading.toStdString();
        };
        // Headings start at index 2 in both directions; only the counts change places when the
        // table is pivoted.
        const int rowItems = arrangement == 0 ? 2 : 3;
        const int colItems = arrangement == 0 ? 3 : 2;
        for (int r = 0; r < rowItems; ++r)
            fits(r + 2, 1);
        for (int c = 0; c < colItems; ++c)
            fits(1, c + 2);
    }
}

TEST(ValueTableBuild, PivotedAndGroupedTables)
{
    {
        ScoredDecision t(1);
        t.initialize();
        ASSERT_EQ(t.values().rows(), 7);
        ASSERT_EQ(t.values().cols(), 6);
        EXPECT_EQ(t.values().textMatrix(1, 1), "[ALTs\\ATTs]");
        EXPECT_EQ(t.values().textMatrix(1, 3), "      y");
        EXPECT_EQ(t.values().textMatrix(4, 1), "      a3");
        // Both corners are 0.00 for opposite reasons: a3 has the highest cost on y, a1 the lowest
        // benefit on x.
        EXPECT_EQ(t.values().textMatrix(4, 3), "0.00");
        EXPECT_EQ(t.values().textMatrix(2, 2), "0.00");
    }
    {
        TableFixture t;
        // Grouping puts the benefits ("0") before the costs ("1") and keeps the entered order
        // within each group, so the rows become second, first, third.
        t.describe({"p", "q"}, {{"first", "1"}, {"second", "0"}, {"third", "1"}});
        for (int j = 0; j < 3; ++j) {
            t.score(0, j, Variant(0.0));
            t.score(1, j, Variant(4.0));
        }
        t.doc.records.DocStatus.TableArrangement = 2;
        state::SetWorkflowStage(t.window, 10);
        t.setTableLayout();
        t.window.menus.click(QStringLiteral("mnuPIniPerfVal"));
        FlexGrid& v = *t.window.gridVTValues;
        EXPECT_EQ(v.textMatrix(2, 1), "      second");
        EXPECT_EQ(v.textMatrix(3, 1), "      first");
        EXPECT_EQ(v.textMatrix(4, 1), "      third");
        // q scores 4 against 0 for p, which is the best value on the benefit in row 2 and the
        // worst on the cost in row 3.
        EXPECT_EQ(v.textMatrix(2, 3), "1.00");
        EXPECT_EQ(v.textMatrix(3, 3), "0.00");
        EXPECT_TRUE(samePicture(lookAt(v, 2, 1).picture, t.window.imgListLogo.image(tables::BenefitValueLogo)));
        EXPECT_TRUE(samePicture(lookAt(v, 3, 1).picture, t.window.imgListLogo.image(tables::CostValueLogo)));
    }
}

TEST(ValueTableBuild, RefusalsChangeNothing)
{
    struct Case {
        const char* what;
        // A column 0 stands for the whole row: the text then goes into the cells of all three
        // alternatives, which makes their scores equal.
        int row, col; // the cell changed in the laid-out decision table
        const char* text;
        QString message;
    };
    // The decision table has its headings in row 0 and column 0, so row 2 is attribute y and
    // column 2 is a2. The messages count and name the items accordingly.
    const Case cases[] = {
        {"empty cell", 2, 3, "", "You have to enter all data into the decision table before building a value table!"},
        {"equal scores", 2, 0, "5",
         "It is hard to discriminate the alternatives' performance scores with respect to the 2th attribute.\r"
         "You should adjust the performance scores!"},
        {"no number", 2, 2, "abc", "The score of a2 on y is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoredDecision t;
        if (c.col == 0)
            for (int col = 1; col <= 3; ++col)
                t.grid.setTextMatrix(c.row, col, QString::fromLatin1(c.text));
        else
            t.grid.setTextMatrix(c.row, c.col, QString::fromLatin1(c.text));
        // The selection is put on another cell first, so that finding it on the refused score
        // afterwards shows that the command moved it.
        t.grid.setRow(1);
        t.grid.setCol(1);
        // The answer has to be ready before the command starts, because the message comes up while
        // the click is still being handled.
        t.app.ui.answerMessage(vbOK);
        t.initialize();
        t.expectMessages({{c.message, vbOKOnly + vbExclamation}});
        EXPECT_EQ(t.stage(), 30);
        EXPECT_FALSE(t.doc.state.IsModified);
        EXPECT_EQ(t.status(), " Initialize the single-attribute values.") << "no \" Ready.\" after a refusal";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(t.doc.records.DocValues.AttVData(0, 0), 0);
        // Only the score that is not a number is expected to be selected; for the other two
        // refusals the test makes no demand on the selection.
        if (c.col > 0 && QString::fromLatin1(c.text) == "abc") {
            EXPECT_EQ(t.grid.row(), c.row);
            EXPECT_EQ(t.grid.col(), c.col);
        }
    }
}

// Two documents whose attributes group differently: the refused score of one is selected in its own table's
// grouped order, although the other's table was laid out after this one was activated, and although this
// table, no longer laid out for its document's counts, is not read back first.
TEST(ValueTableBuild, ARefusedScoreIsSelectedInItsOwnDocumentsGroups)
{
    TableFixture a;
    a.describe({"a1", "a2", "a3"}, {{"x", "1"}, {"y", "1"}, {"z", "0"}}); // grouped order: z, x, y
    for (int alt = 0; alt < 3; ++alt)
        for (int att = 0; att < 3; ++att)
            a.score(alt, att, Variant(1.0 + alt + 3 * att));
    a.score(1, 2, Variant(QStringLiteral("abc")));
    a.doc.records.DocStatus.TableArrangement = 2;
    state::SetWorkflowStage(a.window, 10);
    a.setTableLayout();
    // The grid still has three alternatives while the records now count two. This mismatch is what
    // keeps the table from being read back before the scores are checked.
    a.doc.records.DecisionFileHeader.AltNum = 2; // a3 gone from the records since the layout

    document::frmTemplate& b = a.app.newDocument();
    common::DecisionRecords& other = state::docSlot(b.slot()).records;
    other.DecisionFileHeader.AltNum = 2;
    other.DecisionFileHeader.AttNum = 3;
    for (int att = 0; att < 3; ++att)
        other.DocAttributes.AttProperty[att] = att == 2 ? QStringLiteral("1") : QStringLiteral("0"); // order 0, 1, 2
    other.DocStatus.TableArrangement = 2;
    // The order of these steps matters: this window is made active first and the other table is
    // laid out after it, so the latest grouping worked out is the other document's. By that order
    // z would be looked for in row 3 instead of row 1.
    a.app.main->activateChild(&a.window);
    QApplication::processEvents();
    tables::DisplayDecisionTable(b, 2);

    a.app.ui.answerMessage(vbOK);
    a.window.menus.click(QStringLiteral("mnuPIniPerfVal"));
    QApplication::processEvents();
    a.expectMessages({{"The score of a2 on z is not a number.", vbOKOnly + vbExclamation}});
    // z stands first in this document's order: row 1; a2 in column 2.
    EXPECT_EQ(a.grid.row(), 1);
    EXPECT_EQ(a.grid.col(), 2);
}

TEST(ValueTableBuild, CloseScoresAndAZeroScore)
{
    // The two cases enclose the limit: scores 1, 1.001, 1 lie 0.001 apart and are refused, while a
    // distance of 0.0011 is enough.
    for (const auto& [second, refused] : {std::pair{"1.001", true}, std::pair{"1.0011", false}}) {
        SCOPED_TRACE(second);
        ScoredDecision t;
        t.grid.setTextMatrix(1, 1, QStringLiteral("1"));
        t.grid.setTextMatrix(1, 2, QString::fromLatin1(second));
        t.grid.setTextMatrix(1, 3, QStringLiteral("1"));
        t.grid.setTextMatrix(2, 1, QStringLiteral("0")); // a score 0 counts as entered
        if (refused)
            t.app.ui.answerMessage(vbOK);
        t.initialize();
        EXPECT_EQ(t.app.ui.messages().size(), refused ? 1u : 0u);
        EXPECT_EQ(t.stage(), refused ? 30 : 40);
    }
}

TEST(ValueTableBuild, QuestionAboveStage30)
{
    for (const int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        ScoredDecision t;
        t.initialize();
        state::SetWorkflowStage(t.window, 60);
        // A rebuild gives a1 the value 0 on x, its lowest score, so 0.25 left in this cell shows
        // that nothing was rebuilt.
        t.doc.records.DocValues.AttVData(0, 0) = 0.25;
        // Another tab is chosen so that the check for tab 3 proves a move; the command goes there
        // after either answer.
        t.window.tsTablePanels->setSelectedItem(2);
        t.app.ui.answerMessage(answer);
        t.initialize();
        t.expectMessages({{QStringLiteral("You will clear all data in the Value Table if you choose YES button.\r Do you "
                                          "want to continue?"),
                           vbYesNo + vbQuestion + vbDefaultButton2}});
        EXPECT_EQ(t.window.tsTablePanels->selectedItem(), 3);
        // Yes takes the document back from stage 60 to 40, because the later stages rested on the
        // values now cleared; No keeps the stage.
        EXPECT_EQ(t.stage(), answer == vbYes ? 40 : 60);
        EXPECT_EQ(t.doc.records.DocValues.AttVData(0, 0), answer == vbYes ? 0 : 0.25);
        EXPECT_EQ(t.status(), " Ready.");
    }
}

TEST(TableArrangementCommands, DecisionTableAloneAt30AndBothTablesAbove)
{
    ScoredDecision t;
    t.doc.state.IsModified = false;
    // Pivoting takes arrangement 0 to 1. The decision table then has a heading row and three
    // alternatives, 4 rows in all.
    t.window.tbDT1_ButtonClick(QStringLiteral("PivotTable"));
    EXPECT_EQ(t.doc.records.DocStatus.TablePivoted, 1);
    EXPECT_EQ(t.doc.records.DocStatus.TableArrangement, 1);
    EXPECT_EQ(t.grid.rows(), 4);
    EXPECT_EQ(t.values().rows(), 2) << "no value table below stage 40";
    EXPECT_TRUE(t.doc.state.IsModified);

    t.doc.state.IsModified = false;
    // The table is already ungrouped, and a command that asks for the present state must not mark
    // the document as modified.
    t.window.tbDT1_ButtonClick(QStringLiteral("NormalAtt")); // nothing to change
    EXPECT_FALSE(t.doc.state.IsModified);

    t.initialize();
    t.window.tbDT1_ButtonClick(QStringLiteral("GroupAtt"));
    // Grouping keeps the pivot: arrangement 1 becomes 3, not 2. Both tables are laid out again now
    // that the stage is 40.
    EXPECT_EQ(t.doc.records.DocStatus.TableArrangement, 3);
    EXPECT_EQ(t.values().rows(), 7);
    EXPECT_EQ(t.values().textMatrix(1, 1), "[ALTs\\ATTs]");
    // The View menu's hidden item pivots back to the grouped table.
    t.window.mnuVPivoteDT_Click();
    EXPECT_EQ(t.doc.records.DocStatus.TablePivoted, 0);
    EXPECT_EQ(t.doc.records.DocStatus.TableArrangement, 2);
    EXPECT_EQ(t.grid.rows(), 3);
    EXPECT_EQ(t.values().rows(), 6);
    EXPECT_EQ(t.values().textMatrix(1, 1), "[ATTs\\ALTs]");
}

TEST(TableArrangementCommands, APastedScoreSurvivesAPivot)
{
    ScoredDecision t;
    t.grid.setFocus();
    // Paste finds its target through these program-wide variables, so they are set by hand to what
    // a click into the decision table stands for.
    state::EditTargetKind = state::EditTarget::Grid;
    state::PasteTargetKind = state::PasteTarget::DecisionTableClicked;
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    t.grid.setRow(2);
    t.grid.setCol(3);
    t.window.mnuEPaste_Click();
    t.window.tbDT1_ButtonClick(QStringLiteral("PivotTable"));
    // Row 2, column 3 was y for a3; after the pivot the same score stands in row 3, column 2. A
    // layout from records without the pasted text would show the old 3 here.
    EXPECT_EQ(t.grid.textMatrix(3, 2), "77");
}

// Saves through the program's own files into a temporary folder and opens the file again.
struct RealFiles {
    // As a member the scope lasts as long as the RealFiles object. Declared after the fixture in a
    // test, it ends before the fixture does.
    state::ScopedDocumentFiles scope{shell::ProgramDocumentFiles()};
};

TEST(TablesInFiles, AStage40FileOpensFilledAndUnmodified)
{
    ScoredDecision t;
    RealFiles real;
    t.initialize();
    // The pivot comes before the save, so the file has to carry an arrangement other than 0 and
    // the reopened tables must follow it.
    t.window.tbDT1_ButtonClick(QStringLiteral("PivotTable"));
    const QString path = state::MyDecisionsFolder() + QStringLiteral("tables.orx");
    t.app.ui.answerSave(path);
    ASSERT_TRUE(state::SaveActiveDocument(t.window.slot(), t.window));
    t.doc.state.IsModified = false;
    t.window.menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();
    // With no window left, the active window found after opening can only be the one from the
    // file.
    ASSERT_TRUE(document::DocumentWindows().empty());

    state::OpenDecisionFile(path);
    QApplication::processEvents();
    // From here on the checks use the new window and its slot; the fixture's own window belongs to
    // the document that was closed.
    document::frmTemplate& window = *document::ActiveDocumentWindow();
    const state::DocSlot& doc = state::docSlot(window.slot());
    // Filling both tables on opening must not count as a change by the user.
    EXPECT_FALSE(doc.state.IsModified);
    EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 40);
    EXPECT_EQ(doc.records.DocStatus.TableArrangement, 1);
    EXPECT_EQ(window.gridDTScores->rows(), 4);
    EXPECT_EQ(window.gridDTScores->textMatrix(3, 1), "30");
    EXPECT_EQ(window.gridVTValues->rows(), 7);
    // Row 4 is a3: its 30 on the benefit x is the best value, its 3 on the cost y the worst.
    EXPECT_EQ(window.gridVTValues->textMatrix(4, 2), "1.00");
    EXPECT_EQ(window.gridVTValues->textMatrix(4, 3), "0.00");
}

} // namespace
