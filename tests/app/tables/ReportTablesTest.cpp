// The report's tables as printed: the value table in blocks that each repeat the names, the judgements and
// the results of an MAVT, an AHP and a DEA decision read back from the PDF file under their section titles,
// and the line that stands for them before the document has weights or priorities.
#include "ReportFixture.h"
#include "TableFixture.h"

#include <PdfWords.h>

#include <tables/PRINTOUT.h>
#include <tables/TableServices.h>

#include <shell/DecisionFileCommands.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>

#include <platform/controls/StaticControls.h>
#include <platform/drawing/Printer.h>
#include <platform/testing/RecordingPrinter.h>

#include <QTemporaryDir>

using platform::RecordingPrinter;
using platform::Variant;

namespace {

// The texts printed, each with the y it was printed at.
struct Item {
    QString text;
    double y;
};

std::vector<Item> printedItems(const RecordingPrinter& printer)
{
    std::vector<Item> items;
    for (const platform::CanvasCall& call : printer.calls())
        if (call.kind == platform::CanvasCall::Kind::Print)
            items.push_back({call.text, call.from.y()});
    return items;
}

// The rows as printed: the texts of one y, in print order.
std::vector<QStringList> printedRows(const RecordingPrinter& printer)
{
    std::vector<QStringList> rows;
    double y = -1;
    for (const Item& item : printedItems(printer)) {
        if (rows.empty() || item.y != y)
            rows.emplace_back();
        rows.back() << item.text;
        y = item.y;
    }
    return rows;
}

// Twelve alternatives on two attributes, the value table built with the attributes as rows (the first
// arrangement): fourteen columns of which the first is empty and the last two spare.
TEST(ReportTables, EveryBlockOfTheValueTableRepeatsTheNames)
{
    tabletest::TableFixture t;
    const char* names[] = {"Alt1", "Alt2", "Alt3", "Alt4", "Alt5", "Alt6",
                           "Alt7", "Alt8", "Alt9", "Alt10", "Alt11", "Alt12"};
    t.describe({names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7], names[8], names[9],
                names[10], names[11]},
               {{"Price", "1"}, {"Range", "0"}});
    for (int a = 0; a < 12; ++a) {
        t.score(a, 0, Variant(10.0 + a));
        t.score(a, 1, Variant(100.0 + 10 * a));
    }
    state::SetWorkflowStage(t.window, 10);
    t.setTableLayout();
    t.window.menus.click(QStringLiteral("mnuPIniPerfVal"));
    QApplication::processEvents();
    ASSERT_EQ(t.stage(), 40);

    RecordingPrinter printer;
    tables::PrintUtilityData(printer, {&t.window, t.window.slot()});
    const std::vector<QStringList> rows = printedRows(printer);
    // The title, then three blocks of four alternatives, each a heading row and one row per attribute.
    ASSERT_EQ(rows.size(), 1u + 3 * 3);
    EXPECT_EQ(rows[0], QStringList{"UTILITY TABLE DATA"});
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const QStringList heading = rows[1 + 3 * b];
        ASSERT_EQ(heading.size(), 5);
        EXPECT_EQ(heading[0], "Utility Data");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(heading[k + 1], QString::fromLatin1(names[4 * b + k]));
        EXPECT_EQ(rows[2 + 3 * b].value(0), "Price");
        EXPECT_EQ(rows[3 + 3 * b].value(0), "Range");
        EXPECT_EQ(rows[2 + 3 * b].size(), 5);
        EXPECT_EQ(rows[3 + 3 * b].size(), 5);
    }
    // Price falls from 10 to 21: the first alternative's value is 1, the last one's 0.
    EXPECT_EQ(rows[2].value(1), "1.00");
    EXPECT_EQ(rows[8].value(4), "0.00");
}

TEST(ReportTables, NoDataRecordedBeforeTheWeightsAndThePriorities)
{
    struct Case {
        std::int16_t stage;
        bool judgements;
        bool results;
    };
    for (const Case c : {Case{50, false, false}, Case{60, true, false}, Case{70, true, true}}) {
        SCOPED_TRACE(c.stage);
        tabletest::TableFixture t;
        t.doc.records = reporttest::ReportDecision();
        t.doc.records.DocStatus.WorkflowStage = c.stage;
        tables::FormatVJInfoTable(t.window);
        tables::RefreshVJInfoTable(t.window);
        tables::FormatPCInfoTable(t.window);
        tables::RefreshPCInfoTable(t.window);

        RecordingPrinter printer;
        tables::PrintProtocolData(printer, {&t.window, t.window.slot()});
        const qsizetype judgementsEnd = printedItems(printer).size();
        tables::PrintResults(printer, {&t.window, t.window.slot()});
        QStringList protocol, results;
        const std::vector<Item> items = printedItems(printer);
        for (std::size_t k = 0; k < items.size(); ++k)
            (static_cast<qsizetype>(k) < judgementsEnd ? protocol : results) << items[k].text;
        const QStringList none{"No data recorded."};
        const QStringList judgements{"Protocol", "APPROACH: Rating the attributes directly"};
        const QStringList priorities{"Performances", "MODEL: Multiple Attributes Additive Value Function"};
        EXPECT_EQ(protocol.mid(1, c.judgements ? 2 : 1), c.judgements ? judgements : none);
        EXPECT_EQ(results.mid(1, c.results ? 2 : 1), c.results ? priorities : none);
        EXPECT_EQ(protocol.size() == 2, !c.judgements);
        EXPECT_EQ(results.size() == 2, !c.results);
    }
}

// The report decision under one model, with its weights on record and its results: the alternatives'
// priority texts and ranks and the words each attribute's row shows after its name, as the tabs show them.
struct Modelled {
    const char* model = "";
    common::DecisionRecords records;
    std::vector<QStringList> alternativeRows; // name, priority, rank
    std::vector<QStringList> attributeRows;   // name and the texts after it
    QStringList descent;                      // the names best first
};

// The fourth attribute's name is as long as the attribute dialog takes: in the tables' last column it
// reaches past the page's edge unless it is cut.
const QString LongName = QStringLiteral("Noise-in-the-cabin-at-120");

common::DecisionRecords baseDecision(common::Integer model, const char* VJType, const char* resultModel,
                                     const double (&priorities)[3], const common::Integer (&ranks)[3])
{
    common::DecisionRecords r = reporttest::ReportDecision();
    r.DecisionFileHeader.SelMCDAMethod = model;
    r.DocAttributes.AttName[3] = LongName;
    r.DocHierarchy.CritName[5] = LongName;
    r.DocWeights.VJType = QString::fromLatin1(VJType);
    r.DocResults.ResultModel = QString::fromLatin1(resultModel);
    for (int i = 0; i < 3; ++i) {
        r.DocResults.AltPriorityVal[i] = Variant(priorities[i]);
        r.DocResults.AltPriOrder[i] = Variant(ranks[i]);
    }
    return r;
}

Modelled mavt()
{
    Modelled m;
    m.model = "MAVT";
    m.records = baseDecision(common::ModelMAVT, "MAVT_DIRECT", "Multiple Attributes Additive Value Function",
                             {0.7, 0.7125, 0.05}, {2, 1, 3});
    const double weights[] = {0.4, 0.3, 0.2, 0.1};
    for (int j = 0; j < 4; ++j)
        orvex::test::SetWeights(m.records, j, weights[j], weights[j] - 0.05, weights[j] + 0.05);
    m.alternativeRows = {{"Alder", "70.00%", "2"}, {"Birch", "71.25%", "1"}, {"Cedar", "5.00%", "3"}};
    m.attributeRows = {{"Speed", "0.4", "0.35", "0.45"},
                       {"Comfort", "0.3", "0.25", "0.35"},
                       {"Cost", "0.2", "0.15", "0.25"},
                       {LongName, "0.1", "0.05", "0.15"}};
    m.descent = {"Birch", "Alder", "Cedar"};
    return m;
}

Modelled ahp()
{
    Modelled m;
    m.model = "AHP";
    m.records = baseDecision(common::ModelAHP, "AHP_PAIRWISE_COMPARISONS", "Multiplicative AHP model",
                             {0.38, 0.42, 0.2}, {2, 1, 3});
    const double weights[] = {0.125, 0.375, 0.25, 0.25};
    for (int j = 0; j < 4; ++j)
        orvex::test::SetWeights(m.records, j, weights[j], 0, 0);
    m.alternativeRows = {{"Alder", "38.00%", "2"}, {"Birch", "42.00%", "1"}, {"Cedar", "20.00%", "3"}};
    m.attributeRows = {{"Speed", "0.125", "0", "0"},
                       {"Comfort", "0.375", "0", "0"},
                       {"Cost", "0.25", "0", "0"},
                       {LongName, "0.25", "0", "0"}};
    m.descent = {"Birch", "Alder", "Cedar"};
    return m;
}

// Speed the benefit group's reference and Cost the cost group's; Comfort and the long name within
// intervals of ratios to them.
Modelled dea()
{
    Modelled m;
    m.model = "DEA";
    m.records = baseDecision(common::ModelDEA, "DEA_DIRECT", "Value-focused DEA model - CRTS", {0.9, 1, 0.625}, {2, 1, 3});
    m.records.DocWeights.BRefAttID = Variant(common::Integer{0});
    m.records.DocWeights.CRefAttID = Variant(common::Integer{2});
    orvex::test::SetWeights(m.records, 0, 1, 1, 1);
    orvex::test::SetWeights(m.records, 1, 0.75, 0.5, 1.25);
    orvex::test::SetWeights(m.records, 2, 1, 1, 1);
    orvex::test::SetWeights(m.records, 3, 0.5, 0.25, 0.8);
    m.alternativeRows = {{"Alder", "90.00%", "2"}, {"Birch", "100.00%", "1"}, {"Cedar", "62.50%", "3"}};
    m.attributeRows = {{"Speed", "Wb1/Wb1", "1"},
                       {"Comfort", "Wb2/Wb1", "[0.50,", "1.25]"},
                       {"Cost", "Wc1/Wc1", "1"},
                       {LongName, "Wc2/Wc1", "[0.25,", "0.80]"}};
    m.descent = {"Birch", "Alder", "Cedar"};
    return m;
}

// The words of the whole report as read: page by page, line by line from the top (words whose tops lie
// within two points of each other share a line), each line from the left.
QStringList wordsOf(const std::vector<orvex::test::PdfPage>& pages)
{
    QStringList words;
    for (const orvex::test::PdfPage& page : pages) {
        std::vector<orvex::test::PdfWord> byTop = page.words;
        std::stable_sort(byTop.begin(), byTop.end(), [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
        for (std::size_t first = 0; first < byTop.size();) {
            std::size_t end = first + 1;
            while (end < byTop.size() && byTop[end].box.top() - byTop[first].box.top() < 2)
                ++end;
            std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(first), byTop.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
            for (std::size_t k = first; k < end; ++k)
                words << byTop[k].text;
            first = end;
        }
    }
    return words;
}

qsizetype indexOfSequence(const QStringList& words, const QStringList& sequence, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i + sequence.size() <= to; ++i)
        if (words.mid(i, sequence.size()) == sequence)
            return i;
    return -1;
}

// Opened from its file as a user opens it, printed with all six sections into a PDF file, read back.
TEST(ReportTables, JudgementsAndResultsUnderTheirTitlesOnPaper)
{
    if (!orvex::test::havePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const Modelled& m : {mavt(), ahp(), dea()}) {
        SCOPED_TRACE(m.model);
        harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
        const state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
        const QString path = state::MyDecisionsFolder() + QStringLiteral("CAR.ORX");
        ASSERT_TRUE(common::writeDecisionFile(path, m.records).succeeded());
        app.ui.answerOpen(path);
        app.main->menus().click(QStringLiteral("mnuFOpen"));
        QApplication::processEvents();
        document::frmTemplate* window = shell::ActiveDocumentWindow();
        ASSERT_NE(window, nullptr);

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("car.pdf"));
        {
            platform::PrinterCanvas paper(pdf);
            tables::PrintReport(paper, {window, window->slot()}, {0, 1, 2, 3, 4, 5}, false, QDate(2023, 12, 15));
            ASSERT_TRUE(paper.endDoc()) << paper.lastError().toStdString();
        }
        const std::vector<orvex::test::PdfPage> pages = orvex::test::readPdfWords(pdf);
        ASSERT_FALSE(pages.empty());
        const QStringList words = wordsOf(pages);
        const qsizetype protocol = indexOfSequence(words, {"TRADE-OFF", "PROTOCOL"}, 0, words.size());
        const qsizetype results = indexOfSequence(words, {"DATA", "ON", "RESULT", "AND", "ANALYSIS"}, 0, words.size());
        ASSERT_GT(protocol, 0);
        ASSERT_GT(results, protocol);
        const qsizetype end = words.size();

        // Each attribute's weights under the judgements, and its final weights under the results.
        for (const QStringList& row : m.attributeRows) {
            EXPECT_GT(indexOfSequence(words, row, protocol, results), protocol) << row.join(' ').toStdString();
            const QStringList finalWeight = m.records.DecisionFileHeader.SelMCDAMethod == common::ModelDEA ? row : row.first(2);
            EXPECT_GT(indexOfSequence(words, finalWeight, results, end), results) << row.join(' ').toStdString();
        }
        EXPECT_GT(indexOfSequence(words, {"Protocol", "APPROACH:"}, protocol, results), protocol);
        EXPECT_GT(indexOfSequence(words, {"Weights"}, protocol, results), protocol);
        // Each alternative's priority and rank under the results, then best first and worst first.
        for (const QStringList& row : m.alternativeRows)
            EXPECT_GT(indexOfSequence(words, row, results, end), results) << row.join(' ').toStdString();
        const QStringList captions{"PERFORMANCES", "RANK", "ORDER"};
        QStringList descent = QStringList{"Rank", "in", "Descent"} + captions;
        QStringList ascent = QStringList{"Rank", "in", "Ascent"} + captions;
        const auto rowOf = [&m](const QString& name) {
            for (const QStringList& row : m.alternativeRows)
                if (row[0] == name)
                    return row;
            return QStringList{};
        };
        for (qsizetype k = 0; k < m.descent.size(); ++k) {
            descent << rowOf(m.descent[k]);
            ascent << rowOf(m.descent[m.descent.size() - 1 - k]);
        }
        EXPECT_GT(indexOfSequence(words, descent, results, end), results) << descent.join(' ').toStdString();
        EXPECT_GT(indexOfSequence(words, ascent, results, end), results) << ascent.join(' ').toStdString();
        // The model's line, its text printed once though the table shows it across two merged cells.
        EXPECT_EQ(words.mid(results, end - results).count(QStringLiteral("MODEL:")), 1);
        EXPECT_GT(indexOfSequence(words, QStringList{"MODEL:"} + m.records.DocResults.ResultModel.split(' '), results, end),
                  results);

        // Nothing past the right end of the header rule on any page, and no word over another.
        const double ruleEnd = orvex::test::headerRuleEnd(pages[0]);
        ASSERT_GT(ruleEnd, 0);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const QStringList faults = orvex::test::misplacedWords(pages[p], ruleEnd);
            EXPECT_TRUE(faults.isEmpty()) << "page " << p + 1 << ": " << faults.join("; ").toStdString();
        }
    }
}

} // namespace
