// A user's road through both tables in the running main window: File New with the goal dialog's OK, Set
// Table Layout, scores typed with Enter and an arrow key, Initialize Performance Values, Save, close and
// open again.
#include "TableFixture.h"

#include <state/DocumentFiles.h>
#include <shell/DecisionFileCommands.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>

#include <decision/DecisionFile.h>

using namespace platform;
using tabletest::TableFixture;

namespace {

// Takes one document through the running main window and checks the live records, the grids and
// finally the written file. Menu commands go through a helper that also drains the event queue, so
// work a command posts is done before the next check. The typed scores feed the computed values,
// and both must be saved before the close, because the second half knows them only from the file.
// The window pointer is fetched again after the reopening, since the first window is gone.
void openMenuItem(document::frmTemplate& window, const char* name)
{
    window.menus.click(QString::fromLatin1(name));
    QApplication::processEvents();
}

TEST(TablesEndToEnd, TypeComputeSaveAndReopen)
{
    harness::MainWindowHarness app;
    app.goalDialog.answer = [](document::frmDDG& dialog) { dialog.CmdOK_Click(); };
    const state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    app.main->mnuFNew_Click();
    QApplication::processEvents();
    app.main->activateWindow();
    // Qt gives keyboard focus only inside an active window, so the typing below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.main));
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(state::docSlot(window->slot()).records.DocStatus.WorkflowStage, 10);

    openMenuItem(*window, "mnuPSetLayout");
    ASSERT_EQ(window->gridDTScores->rows(), 3);
    ASSERT_EQ(window->gridDTScores->cols(), 3);
    window->gridDTScores->setFocus();
    QApplication::processEvents();
    // Alt.1 (column 1): 10 and 20; an arrow to column 2; Alt.2: 3 and 5.
    TableFixture::type("10");
    TableFixture::key(Qt::Key_Return);
    TableFixture::type("20");
    TableFixture::key(Qt::Key_Return);
    // For 3 to land in row 1, the Enter after 20 and this arrow must together bring the cursor
    // from the last row to the top of column 2.
    TableFixture::key(Qt::Key_Right);
    TableFixture::type("3");
    TableFixture::key(Qt::Key_Return);
    TableFixture::type("5");
    TableFixture::key(Qt::Key_Return);
    const common::DecisionRecords& typed = state::docSlot(window->slot()).records;
    // Records count from 0 with the alternative first, while the grid has alternatives as columns
    // from 1: AltPScore(0, 1), the 20, is cell (2, 1).
    EXPECT_EQ(typed.DocScores.AltPScore(0, 0), Variant(10.0));
    EXPECT_EQ(typed.DocScores.AltPScore(0, 1), Variant(20.0));
    EXPECT_EQ(typed.DocScores.AltPScore(1, 0), Variant(3.0));
    EXPECT_EQ(typed.DocScores.AltPScore(1, 1), Variant(5.0));

    openMenuItem(*window, "mnuPIniPerfVal");
    EXPECT_EQ(typed.DocStatus.WorkflowStage, 40);
    const FlexGrid& values = *window->gridVTValues;
    // Alternative 1 has the higher score on both attributes (10 against 3, 20 against 5), so its
    // column shows 1.00 and the other 0.00.
    EXPECT_EQ(values.textMatrix(2, 2), "1.00");
    EXPECT_EQ(values.textMatrix(3, 2), "1.00");
    EXPECT_EQ(values.textMatrix(2, 3), "0.00");
    EXPECT_EQ(values.textMatrix(3, 3), "0.00");

    const QString path = state::MyDecisionsFolder() + QStringLiteral("road.orx");
    app.ui.answerSave(path);
    openMenuItem(*window, "mnuFSave"); // through Save As, which names the file
    ASSERT_TRUE(QFile::exists(path));
    // The document has its name by now, so no further answer is scripted for this save.
    openMenuItem(*window, "mnuFSave");
    EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);
    openMenuItem(*window, "mnuFClose");
    ASSERT_TRUE(document::DocumentWindows().empty());

    state::OpenDecisionFile(path);
    QApplication::processEvents();
    window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    const state::DocSlot& reopened = state::docSlot(window->slot());
    EXPECT_FALSE(reopened.state.IsModified);
    EXPECT_EQ(reopened.records.DocStatus.WorkflowStage, 40);
    const FlexGrid& scores = *window->gridDTScores;
    EXPECT_EQ(scores.textMatrix(1, 1), "10");
    EXPECT_EQ(scores.textMatrix(2, 1), "20");
    EXPECT_EQ(scores.textMatrix(1, 2), "3");
    EXPECT_EQ(scores.textMatrix(2, 2), "5");
    EXPECT_EQ(window->gridVTValues->textMatrix(2, 2), "1.00");
    EXPECT_EQ(window->gridVTValues->textMatrix(3, 3), "0.00");

    // The file keeps the sample points with their number types: Single coordinates, Integer end values.
    common::DecisionRecords file;
    ASSERT_TRUE(common::readDecisionFile(path, file).succeeded());
    const common::DocValueFunctions& f = file.DocValueFunctions;
    EXPECT_EQ(f.SmpSize[0], 5);
    // Five points span the scores 3 to 10, so the middle one, index 2, is 3 + 7 / 2 = 6.5 with
    // value 0.5.
    EXPECT_EQ(f.SmpX(0, 0), Variant(3.0f));
    EXPECT_EQ(f.SmpX(0, 2), Variant(6.5f));
    EXPECT_EQ(f.SmpX(0, 4), Variant(10.0f));
    EXPECT_EQ(f.SmpY(0, 0), Variant(std::int16_t(0)));
    EXPECT_EQ(f.SmpY(0, 2), Variant(0.5f));
    EXPECT_EQ(f.SmpY(0, 4), Variant(std::int16_t(1)));
    EXPECT_EQ(f.MaxVal, 1);
    // Alternative first again: 20 is the top score of the second attribute, hence 1.
    EXPECT_EQ(file.DocValues.AttVData(0, 1), 1);
}

} // namespace
