// Times the decision and value tables of the largest decision the records hold (51 alternatives, 31
// attributes) in a document window of the running main window: Set Table Layout (entering and filling the
// decision table), and Initialize Performance Values (computing, laying out, filling and showing the value
// table); median of 10 runs each.
// Run under the offscreen platform:  QT_QPA_PLATFORM=offscreen build/bin/tables_bench
#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>
#include <document/frmTemplate.h>
#include <shell/bench/BenchProgram.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>

#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void describeLargest(common::DecisionRecords& r)
{
    r.DecisionFileHeader.AltNum = common::MaxAlternatives;
    r.DecisionFileHeader.AttNum = common::MaxAttributes;
    for (int a = 0; a < common::MaxAlternatives; ++a) {
        r.DocAlternatives.AltName[a] = QStringLiteral("Alternative %1").arg(a + 1);
        for (int j = 0; j < common::MaxAttributes; ++j)
            r.DocScores.AltPScore(a, j) = platform::Variant(double((a * 7 + j * 13) % 97));
    }
    for (int j = 0; j < common::MaxAttributes; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttProperty[j] = j % 3 == 0 ? "1" : "0";
    }
}

struct Figures {
    double median, min, max;
};

Figures time(int runs, const std::function<void()>& prepare, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int k = 0; k < runs; ++k) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        QApplication::processEvents();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {bench::Median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end())};
}

void print(const char* what, const Figures& f)
{
    std::printf("%s: median %.1f ms (min %.1f, max %.1f)\n", what, f.median, f.min, f.max);
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::BenchProgram program;
    shell::NewDecisionDocument();
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    if (!window) {
        std::fprintf(stderr, "no document window\n");
        return 1;
    }
    state::DocSlot& doc = state::docSlot(window->slot());
    describeLargest(doc.records);

    constexpr int Runs = 10;
    const Figures enter = time(
        Runs, [&] { state::SetWorkflowStage(*window, 10); }, [&] { tables::EnterDecisionTable(*window); });
    if (window->gridDTScores->rows() != common::MaxAttributes + 1) {
        std::fprintf(stderr, "the decision table was not laid out\n");
        return 1;
    }
    const Figures build = time(
        Runs, [&] { state::SetWorkflowStage(*window, 30); }, [&] { tables::BuildValueTable(*window); });
    if (doc.records.DocStatus.WorkflowStage != 40 || window->gridVTValues->rows() != common::MaxAttributes + 4) {
        std::fprintf(stderr, "the value table was not built\n");
        return 1;
    }
    const Figures pivot = time(
        Runs, [] {}, [&] { window->tbDT1_ButtonClick(QStringLiteral("PivotTable")); });
    print("Set Table Layout, 51 x 31 (enter and fill the decision table)", enter);
    print("Initialize Performance Values, 51 x 31 (compute, lay out, fill and show the value table)", build);
    print("Pivot at stage 40 (both tables laid out and filled again)", pivot);
    doc.state.IsModified = false;
    return 0;
}
