// The tables of a document just opened, each filled when it is first needed: read, printed and saved on
// tabs never shown they are what the shown tabs show, and a change of the document before a tab is shown
// is what the tab shows.
#include "ReportFixture.h"
#include "TableFixture.h"

#include <tables/PRINTOUT.h>
#include <tables/TableRules.h>
#include <tables/TableServices.h>

#include <shell/DecisionFileCommands.h>
#include <shell/DocumentWindows.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>

#include <platform/controls/TabStrip.h>
#include <platform/core/Clock.h>
#include <platform/core/Conversions.h>
#include <platform/testing/RecordingPrinter.h>

#include <QFile>

#include <tuple>
#include <vector>

using platform::FlexGrid;

namespace {

// The moment the documents are opened at, which the value-judgement and results tables show.
const QDateTime Opening(QDate(2023, 12, 15), QTime(15, 4, 5));

// The main window shown, and decisions opened in it from their files as a user opens them, at Opening; the
// decision of the printed report to open.
struct OpenedDocuments {
    harness::MainWindowHarness app{harness::closeWelcome, platform::ScriptedUi::Mode::Lenient};
    state::ScopedDocumentFiles real{shell::ProgramDocumentFiles()};
    platform::ClockOverride opening{Opening};
    const common::DecisionRecords decision = reporttest::ReportDecision();

    OpenedDocuments()
    {
        app.main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.main));
    }

    document::frmTemplate* open(const QString& name, const common::DecisionRecords& records)
    {
        const QString path = state::MyDecisionsFolder() + name;
        EXPECT_TRUE(common::writeDecisionFile(path, records).succeeded());
        state::OpenDecisionFile(path);
        QApplication::processEvents();
        return shell::ActiveDocumentWindow();
    }
};

std::vector<FlexGrid*> tablesOf(document::frmTemplate& window)
{
    return {window.gridDTScores, window.gridVTValues, window.gridVJInfo, window.gridPCInfo};
}

// Everything a caller reads of a table through the grid: its shape, cursor, widths and heights, and each
// cell's text and format; last the whole table selected and copied. The cursor is put back after.
struct Contents {
    std::vector<double> shape;
    QStringList texts;
    std::vector<int> formats;
    bool operator==(const Contents&) const = default;
};

Contents contentsOf(FlexGrid& grid)
{
    const int row = grid.row(), col = grid.col(), rowSel = grid.rowSel(), colSel = grid.colSel();
    Contents seen;
    seen.shape = {double(grid.rows()), double(grid.cols()), double(grid.fixedRows()), double(grid.fixedCols()),
                  double(row), double(col), double(rowSel), double(colSel), double(grid.mergeCells()),
                  double(grid.focusRect())};
    for (int c = 0; c < grid.cols(); ++c)
        seen.shape.push_back(grid.colWidth(c));
    for (int r = 0; r < grid.rows(); ++r) {
        seen.shape.push_back(grid.rowHeight(r));
        for (int c = 0; c < grid.cols(); ++c) {
            seen.texts << grid.textMatrix(r, c);
            grid.setRow(r);
            grid.setCol(c);
            seen.formats.insert(seen.formats.end(), {grid.cellAlignment(), grid.cellFontBold(), grid.cellFontItalic(),
                                                     int(grid.cellForeColor()), int(grid.cellPicture().cacheKey() != 0)});
        }
    }
    grid.setRow(0);
    grid.setCol(0);
    grid.setRowSel(grid.rows() - 1);
    grid.setColSel(grid.cols() - 1);
    seen.texts << grid.clip();
    grid.setRow(row);
    grid.setCol(col);
    grid.setRowSel(rowSel);
    grid.setColSel(colSel);
    return seen;
}

// Each tab clicked as a user clicks it, the main window repainted after each.
void showEveryTab(document::frmTemplate& window)
{
    for (std::int16_t tab = 2; tab <= 5; ++tab) {
        window.tsTablePanels->setSelectedItem(tab);
        window.tsTablePanels_Click();
        QTest::qWait(20);
    }
}

using Printed = std::tuple<int, double, double, double, double, QString>;

std::vector<Printed> reportOf(document::frmTemplate& window)
{
    platform::RecordingPrinter printer;
    tables::PrintReport(printer, {&window, window.slot()}, {0, 1, 2, 3, 4, 5}, false, QDate(2023, 12, 15));
    std::vector<Printed> printed;
    for (const platform::CanvasCall& call : printer.calls())
        printed.emplace_back(int(call.kind), call.from.x(), call.from.y(), call.to.x(), call.to.y(), call.text);
    return printed;
}

QByteArray savedBy(document::frmTemplate& window, const QString& name)
{
    const QString path = state::MyDecisionsFolder() + name;
    EXPECT_TRUE(state::SaveDecisionFile(window.slot(), window, path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(OpenedTables, OnTabsNeverShownTheyReadPrintAndSaveAsTheShownTabsShowThem)
{
    OpenedDocuments documents;
    const common::DecisionRecords& decision = documents.decision;
    document::frmTemplate* shown = documents.open(QStringLiteral("SHOWN.ORX"), decision);
    ASSERT_NE(shown, nullptr);
    showEveryTab(*shown);
    for (FlexGrid* grid : tablesOf(*shown))
        EXPECT_FALSE(grid->fillPending()) << grid->objectName().toStdString();

    document::frmTemplate* printedUnseen = documents.open(QStringLiteral("PRINTED.ORX"), decision);
    ASSERT_NE(printedUnseen, nullptr);
    document::frmTemplate* readUnseen = documents.open(QStringLiteral("READ.ORX"), decision);
    ASSERT_NE(readUnseen, nullptr);
    for (FlexGrid* grid : tablesOf(*printedUnseen))
        EXPECT_TRUE(grid->fillPending()) << grid->objectName().toStdString() << " waits while its tab is not shown";
    // Filled a minute later, the tables still show the moment of the open.
    const platform::ClockOverride later(Opening.addSecs(60));
    const std::vector<Printed> report = reportOf(*printedUnseen);
    EXPECT_EQ(report, reportOf(*shown));
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(contentsOf(*tablesOf(*printedUnseen)[k]) == contentsOf(*tablesOf(*shown)[k])) << k;

    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(contentsOf(*tablesOf(*readUnseen)[k]) == contentsOf(*tablesOf(*shown)[k])) << k;
    EXPECT_EQ(readUnseen->gridPCInfo->textMatrix(3, 1), "TIME: 3:04:05 PM");

    // Saved with its decision table never shown or read: the save takes the scores from the table, which
    // holds them as they were opened, not as a change without a fill (which no command makes) left them.
    document::frmTemplate* saved = documents.open(QStringLiteral("SAVED.ORX"), decision);
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(saved->gridDTScores->fillPending());
    state::docSlot(saved->slot()).records.DocScores.AltPScore(0, 0) = platform::Variant(99.0);
    const QByteArray unseen = savedBy(*saved, QStringLiteral("FROMUNSEEN.ORX"));
    common::DecisionRecords file;
    ASSERT_TRUE(common::readDecisionFile(state::MyDecisionsFolder() + QStringLiteral("FROMUNSEEN.ORX"), file).succeeded());
    EXPECT_EQ(platform::CDbl(file.DocScores.AltPScore(0, 0)), platform::CDbl(decision.DocScores.AltPScore(0, 0)));
    showEveryTab(*saved);
    EXPECT_EQ(unseen, savedBy(*saved, QStringLiteral("FROMSHOWN.ORX"))) << "the same file once the tabs were shown";
}

TEST(OpenedTables, AChangeBeforeATabIsShownIsWhatTheTabShows)
{
    OpenedDocuments documents;
    const common::DecisionRecords& decision = documents.decision;

    // Pivoted: both tables laid out anew.
    document::frmTemplate* pivoted = documents.open(QStringLiteral("PIVOTED.ORX"), decision);
    ASSERT_NE(pivoted, nullptr);
    pivoted->mnuVPivoteDT_Click();
    showEveryTab(*pivoted);
    common::DecisionRecords pivotedOnFile = decision;
    const tables::Arrangement turned =
        tables::PivotTable({decision.DocStatus.TablePivoted, decision.DocStatus.TableArrangement});
    pivotedOnFile.DocStatus.TablePivoted = turned.TablePivoted;
    pivotedOnFile.DocStatus.TableArrangement = turned.TableArrangement;
    document::frmTemplate* openedPivoted = documents.open(QStringLiteral("TURNED.ORX"), pivotedOnFile);
    ASSERT_NE(openedPivoted, nullptr);
    document::frmTemplate* unchanged = documents.open(QStringLiteral("UNCHANGED.ORX"), decision);
    ASSERT_NE(unchanged, nullptr);
    for (FlexGrid* tables::TableWindow::*table : {&tables::TableWindow::gridDTScores, &tables::TableWindow::gridVTValues}) {
        const Contents seen = contentsOf(*(pivoted->*table));
        EXPECT_TRUE(seen == contentsOf(*(openedPivoted->*table)));
        EXPECT_FALSE(seen == contentsOf(*(unchanged->*table)));
    }

    // New results as a wizard stores them, then the results tab shown.
    document::frmTemplate* ranked = documents.open(QStringLiteral("RANKED.ORX"), decision);
    ASSERT_NE(ranked, nullptr);
    common::DocResults& results = state::docSlot(ranked->slot()).records.DocResults;
    results.ResultModel = QStringLiteral("Another model");
    results.AltPriOrder[0] = platform::Variant(3.0);
    results.AltPriOrder[2] = platform::Variant(2.0);
    tables::DisplayPCInfoTable(*ranked);
    showEveryTab(*ranked);
    EXPECT_EQ(ranked->gridPCInfo->textMatrix(1, 1), "MODEL: Another model");
    EXPECT_EQ(ranked->gridPCInfo->textMatrix(7, 3), "3");
    EXPECT_EQ(ranked->gridPCInfo->textMatrix(9, 3), "2");

    // Records changed without a fill, as no command does: the tab shows the document as it was opened, as a
    // table filled at the open would.
    document::frmTemplate* untouched = documents.open(QStringLiteral("UNTOUCHED.ORX"), decision);
    ASSERT_NE(untouched, nullptr);
    state::docSlot(untouched->slot()).records.DocWeights.VJType = QStringLiteral("No approach used");
    state::docSlot(untouched->slot()).records.DocAlternatives.AltName[0] = QStringLiteral("Renamed");
    showEveryTab(*untouched);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(contentsOf(*tablesOf(*untouched)[k]) == contentsOf(*tablesOf(*unchanged)[k])) << k;

    // Closed with its tables unfilled, the file changed and opened again: the new document.
    untouched->menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();
    common::DecisionRecords renamed = decision;
    renamed.DocAlternatives.AltName[1] = QStringLiteral("Juniper");
    document::frmTemplate* reopened = documents.open(QStringLiteral("UNTOUCHED.ORX"), renamed);
    ASSERT_NE(reopened, nullptr);
    showEveryTab(*reopened);
    EXPECT_EQ(reopened->gridPCInfo->textMatrix(8, 1), "Juniper");
    EXPECT_TRUE(contentsOf(*reopened->gridDTScores).texts.contains(tables::HeadingText(QStringLiteral("Juniper"))));
}

} // namespace
