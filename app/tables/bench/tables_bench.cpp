// Times the decision and value tables of the largest decision the records hold (51 alternatives, 31
// attributes) in a document window of the running main window: Set Table Layout (entering and filling the
// decision table), and Initialize Performance Values (computing, laying out, filling and showing the value
// table), and the value-judgement and results tables laid out and filled under MAVT_DIRECT and
// DEA_TRADEOFFS; median of 10 runs each.
// Run under the offscreen platform:  QT_QPA_PLATFORM=offscreen build/bin/tables_bench
#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>
#include <document/frmTemplate.h>
#include <shell/bench/BenchProgram.h>

#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Sets both counts and fills the arrays up to them. Scores follow a fixed pattern from 0 to 96, so
// runs can be compared: a = 1, j = 2 gives 7 + 26 = 33, while a = 10, j = 5 gives 135 % 97 = 38.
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
        // Attributes 0, 3, 6 and so on up to 30 get "1", which makes 11 of the 31; the other 20
        // get "0", so both values occur in the tables.
        r.DocAttributes.AttProperty[j] = j % 3 == 0 ? "1" : "0";
    }
}

// All three are in milliseconds.
struct Figures {
    double median, min, max;
};

// Calls prepare before the timer starts, so resetting the document costs nothing in the figures.
// At least one run is needed: with no samples, min_element would return end(), which must not be
// dereferenced.
Figures time(int runs, const std::function<void()>& prepare, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int k = 0; k < runs; ++k) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        // Handles the events that the run left in the queue, such as pending repaints, so that
        // their cost counts towards this run and not the next one.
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
    document::frmTemplate* window = program.newDocument();
    if (!window)
        return 1;
    state::DocSlot& doc = state::docSlot(window->slot());
    describeLargest(doc.records);

    constexpr int Runs = 10;
    // Going back to stage 10 before each run makes every sample start from the same stage instead
    // of the one its predecessor left.
    const Figures enter = time(
        Runs, [&] { state::SetWorkflowStage(*window, 10); }, [&] { tables::EnterDecisionTable(*window); });
    // One row for each attribute and one more, 32 in total; another count means the timings above
    // measured something else.
    if (window->gridDTScores->rows() != common::MaxAttributes + 1) {
        std::fprintf(stderr, "the decision table was not laid out\n");
        return 1;
    }
    // Starts each run at stage 30. Success shows in two ways afterwards: the stage has reached 40
    // and the grid has 31 + 4 = 35 rows.
    const Figures build = time(
        Runs, [&] { state::SetWorkflowStage(*window, 30); }, [&] { tables::BuildValueTable(*window); });
    if (doc.records.DocStatus.WorkflowStage != 40 || window->gridVTValues->rows() != common::MaxAttributes + 4) {
        std::fprintf(stderr, "the value table was not built\n");
        return 1;
    }
    // Nothing is reset between these runs: each click works on the tables as the previous click
    // left them. It follows the row checks above, which count attributes as rows.
    const Figures pivot = time(
        Runs, [] {}, [&] { window->tbDT1_ButtonClick(QStringLiteral("PivotTable")); });
    print("Set Table Layout, 51 x 31 (enter and fill the decision table)", enter);
    print("Initialize Performance Values, 51 x 31 (compute, lay out, fill and show the value table)", build);
    print("Pivot at stage 40 (both tables laid out and filled again)", pivot);

    common::DecisionRecords& r = doc.records;
    r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
    r.DocValueFunctions.MaxVal = 1;
    // Priorities fall steadily from 1 to 1/51, so the order numbers 1 to 51 agree with their
    // ranking.
    for (int a = 0; a < common::MaxAlternatives; ++a) {
        r.DocResults.AltPriorityVal[a] = platform::Variant(1.0 / (a + 1));
        r.DocResults.AltPriOrder[a] = platform::Variant(static_cast<common::Integer>(a + 1));
    }
    // The bounds are half and twice the weight: j = 0 gives 0.5 between 0.25 and 1. The final
    // weights repeat the same figures.
    for (int j = 0; j < common::MaxAttributes; ++j) {
        r.DocWeights.Weights[j] = 1.0 / (j + 2);
        r.DocWeights.WeightsL[j] = 0.5 / (j + 2);
        r.DocWeights.WeightsH[j] = 2.0 / (j + 2);
        r.DocResults.FinalWeights[j] = platform::Variant(1.0 / (j + 2));
        r.DocResults.FinalWeightsL[j] = platform::Variant(0.5 / (j + 2));
        r.DocResults.FinalWeightsU[j] = platform::Variant(2.0 / (j + 2));
    }
    // The DEA layout of the value-judgement table hands these two to its ratio groups; its MAVT
    // layout does not read them.
    r.DocWeights.BRefAttID = platform::Variant(common::Integer(1));
    r.DocWeights.CRefAttID = platform::Variant(common::Integer(0));
    // One key for each layout of the value-judgement table: 31 + 9 = 40 rows and 6 columns for
    // MAVT_DIRECT, 31 + 11 = 42 rows and 5 columns for DEA_TRADEOFFS.
    for (const char* key : {"MAVT_DIRECT", "DEA_TRADEOFFS"}) {
        r.DocWeights.VJType = QString::fromLatin1(key);
        // Formatting is repeated in each run because the fill by itself lays out a grid again only
        // when it does not fit.
        const Figures judgements = time(Runs, [] {}, [&] {
            tables::FormatVJInfoTable(*window);
            tables::DisplayVJInfoTable(*window);
        });
        const Figures results = time(Runs, [] {}, [&] {
            tables::FormatPCInfoTable(*window);
            tables::DisplayPCInfoTable(*window);
        });
        // The lower limit of 40 rows suits both keys, as the DEA layout has two rows more.
        if (window->gridVJInfo->rows() < common::MaxAttributes + 9 || window->gridPCInfo->rows() != 96) {
            std::fprintf(stderr, "the information tables were not laid out\n");
            return 1;
        }
        print(qPrintable(QStringLiteral("Value-judgement table, 31 attributes, %1 (lay out and fill)").arg(key)),
              judgements);
        print(qPrintable(QStringLiteral("Results table, 51 x 31, %1 (lay out and fill)").arg(key)), results);
    }
    // Displaying the value-judgement table marks the document as modified, so the flag is cleared
    // once the timings are done.
    doc.state.IsModified = false;
    return 0;
}
