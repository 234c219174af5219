// Times the printed report of the largest decision the records hold (51 alternatives with descriptions
// of 200 characters, 31 attributes with definitions, both tables built, weights and priorities on record)
// with its cover and all six sections, drawn into a PDF file and ended as the dialog's OK does it; median
// of 5 runs.
// Run under the offscreen platform:  QT_QPA_PLATFORM=offscreen build/bin/report_bench
#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <tables/PRINTOUT.h>
#include <tables/TableServices.h>
#include <document/frmTemplate.h>
#include <shell/bench/BenchProgram.h>

#include <platform/controls/StaticControls.h>
#include <platform/drawing/Printer.h>
#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Writes straight into the records and fills each array to its last index, so names and scores
// exist for all 51 x 31 cells.
void describeLargest(common::DecisionRecords& r)
{
    const QString text = QStringLiteral("A long description, with words of several lengths (and a few marks) to wrap. ");
    r.DecisionFileHeader.AltNum = common::MaxAlternatives;
    r.DecisionFileHeader.AttNum = common::MaxAttributes;
    for (int a = 0; a < common::MaxAlternatives; ++a) {
        r.DocAlternatives.AltName[a] = QStringLiteral("Alternative %1").arg(a + 1);
        // The sample text has 77 characters: three copies make 231, cut to 200, and two copies
        // make 154, cut to 120 for the attribute definitions.
        r.DocAlternatives.AltDescription[a] = text.repeated(3).left(200);
        // The remainder keeps scores between 0 and 96 and the same on each run: a = 2, j = 3 gives
        // 14 + 39 = 53, and a = 50, j = 30 gives 740 % 97 = 61.
        for (int j = 0; j < common::MaxAttributes; ++j)
            r.DocScores.AltPScore(a, j) = platform::Variant(double((a * 7 + j * 13) % 97));
    }
    for (int j = 0; j < common::MaxAttributes; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttDefinition[j] = text.repeated(2).left(120);
        r.DocAttributes.AttProperty[j] = j % 3 == 0 ? "1" : "0";
    }
}

// Direct-rating weights and the additive model's priorities, as the wizards leave them.
void analyse(common::DecisionRecords& r)
{
    // Has to match a key of the value-judgement table exactly, case included; with another text
    // that table gets no layout and stays empty.
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
    for (int j = 0; j < common::MaxAttributes; ++j) {
        // Equal weights that add up to 1, with bounds a fifth below and above: about 0.0323
        // between 0.0258 and 0.0387 for 31 attributes.
        const double w = 1.0 / common::MaxAttributes;
        r.DocWeights.Weights[j] = w;
        r.DocWeights.WeightsL[j] = 0.8 * w;
        r.DocWeights.WeightsH[j] = 1.2 * w;
        r.DocResults.FinalWeights[j] = platform::Variant(w);
    }
    for (int a = 0; a < common::MaxAlternatives; ++a) {
        // Spreads the priorities over 0.00 to 1.00 without repeats, since 101 is prime and a stays
        // below it: a = 1 gives 0.37, a = 3 gives 111 % 101 = 10, so 0.10.
        r.DocResults.AltPriorityVal[a] = platform::Variant((a * 37 % 101) / 100.0);
        r.DocResults.AltPriOrder[a] = platform::Variant(static_cast<common::Integer>(a + 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::BenchProgram program;
    document::frmTemplate* window = program.newDocument();
    if (!window)
        return 1;
    state::DocSlot& doc = state::docSlot(window->slot());
    describeLargest(doc.records);
    tables::EnterDecisionTable(*window);
    tables::BuildValueTable(*window);
    // The counts went directly into the records, so the window's two labels are set by hand to
    // agree with them.
    window->lblAlternativeNo->setCaption(QString::number(common::MaxAlternatives));
    window->lblAttributeNo->setCaption(QString::number(common::MaxAttributes));
    // Stage 40 is the sign that the value table was built; without this check the runs could time
    // a report that lacks its tables.
    if (doc.records.DocStatus.WorkflowStage != 40) {
        std::fprintf(stderr, "the tables were not built\n");
        return 1;
    }
    // Has to precede the formatting below, which chooses the grid's layout by VJType.
    analyse(doc.records);
    state::SetWorkflowStage(*window, state::Stage::Priorities);
    tables::FormatVJInfoTable(*window);
    tables::RefreshVJInfoTable(*window);
    tables::FormatPCInfoTable(*window);
    tables::RefreshPCInfoTable(*window);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    platform::PrinterCanvas printer(pdf);
    const tables::ReportDocument document{window, window->slot()};
    const std::vector<int> sections = {0, 1, 2, 3, 4, 5};
    constexpr int Runs = 5;
    std::vector<double> ms;
    int pages = 0;
    // Ending the job belongs to the measured time. The page number is read while the job is still
    // open.
    for (int k = 0; k < Runs; ++k) {
        QElapsedTimer timer;
        timer.start();
        tables::PrintReport(printer, document, sections, true, QDate(2023, 12, 15));
        pages = printer.page();
        if (!printer.endDoc()) {
            std::fprintf(stderr, "the report was not printed: %s\n", qPrintable(printer.lastError()));
            return 1;
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("Report with cover and six sections, 51 x 31 (%d pages, %lld bytes): median %.1f ms (min %.1f, max %.1f)\n",
                pages, static_cast<long long>(QFileInfo(pdf).size()), bench::Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    // The changes served the timing alone, so the document is marked unmodified before the program
    // object is destroyed.
    doc.state.IsModified = 0;
    return 0;
}
