// Times Finish on the DEA priority page at the largest size, 51 alternatives over 13 + 13 attributes, in the
// running program (offscreen): the decision opened in a document window, the page launched from the
// Process menu as the program launches it and taken by its own buttons through the evaluation under
// constant returns to scale; then Finish, until the page's results are stored, the page is gone and the
// pending paints are done. Beside it, in the same run, the storing alone: the same results into the
// document, its results table laid out and filled, the document saved. Median of the runs and the ratio;
// the first Finish is printed apart. Asserts nothing.
//
//   dea_finish_bench [--seed N] [--rounds N]
#include <hosting/WizardData.h>
#include <hosting/WizardHost.h>
#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <document/DocumentWindowList.h>
#include <document/frmTemplate.h>
#include <shell/bench/BenchProgram.h>

#include <LargestDeaDecision.h>

#include <decision/DecisionFile.h>
#include <platform/controls/Buttons.h>
#include <platform/richtext/RichTextBox.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

const QString PageCaption = QStringLiteral("Priority Computation Wizard: DEA");

platform::CommandButton* Button(QWidget& page, const QString& caption)
{
    for (auto* b : page.findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// The page launched for `window` and taken to its results by Next, Next; then Finish, timed until the
// pending events and paints are done. Milliseconds; negative when the page did not get there.
double FinishOnce(document::frmTemplate& window)
{
    double ms = -1;
    QTimer::singleShot(0, [&] {
        QWidget* page = QApplication::activeModalWidget();
        if (!page || page->windowTitle() != PageCaption)
            return;
        for (int step = 0; step < 2; ++step)
            if (auto* next = Button(*page, QStringLiteral("&Next >")))
                next->setValue(true);
        QApplication::processEvents();
        platform::CommandButton* finish = Button(*page, QStringLiteral("&Finish"));
        if (!finish || !finish->isEnabled()) {
            if (auto* cancel = Button(*page, QStringLiteral("&Cancel")))
                cancel->setValue(true);
            return;
        }
        QElapsedTimer timer;
        timer.start();
        finish->setValue(true);
        QApplication::processEvents();
        ms = timer.nsecsElapsed() / 1e6;
    });
    hosting::DocumentMenuClick(window, QStringLiteral("mnuPEvaluateAltOverallP"));
    QApplication::processEvents();
    return ms;
}

// The storing alone: the results the last Finish stored, stored again as the host stores them.
double StoreOnce(document::frmTemplate& window)
{
    const common::DecisionRecords& r = state::docSlot(window.slot()).records;
    const int attNum = r.DecisionFileHeader.AttNum;
    const int altNum = r.DecisionFileHeader.AltNum;
    platform::VariantArray weights(0, attNum - 1), upper(0, attNum - 1), lower(0, attNum - 1);
    platform::VariantArray priorities(0, altNum - 1), order(0, altNum - 1);
    for (int j = 0; j < attNum; ++j) {
        weights(j) = r.DocResults.FinalWeights[j];
        upper(j) = r.DocResults.FinalWeightsU[j];
        lower(j) = r.DocResults.FinalWeightsL[j];
    }
    for (int i = 0; i < altNum; ++i) {
        priorities(i) = r.DocResults.AltPriorityVal[i];
        order(i) = r.DocResults.AltPriOrder[i];
    }
    const platform::VariantArray attW = r.DEAAttWeights;
    const QString model = r.DocResults.ResultModel;
    QElapsedTimer timer;
    timer.start();
    hosting::StoreResults(window, {weights, upper, lower, priorities, order}, model, &attW);
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 20261217;
    int rounds = 7;
    for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], "--seed") == 0)
            seed = std::strtoull(argv[a + 1], nullptr, 10);
        else if (std::strcmp(argv[a], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[a + 1]));
    }
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::BenchProgram program;

    const QString path = program.filePath(QStringLiteral("Largest.ORX"));
    std::mt19937_64 random(seed);
    if (!common::writeDecisionFile(path, orvex::test::LargestDeaDecision(random, false)).succeeded()) {
        std::fprintf(stderr, "the decision file cannot be written\n");
        return 1;
    }
    // A situation file beside it, so that the open shows no message about a missing one.
    platform::RichTextBox situation;
    situation.setText(QStringLiteral("The situation of the largest DEA decision."));
    situation.saveFile(program.filePath(QStringLiteral("Largest.RTF")));
    state::OpenDecisionFile(path);
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    if (!window) {
        std::fprintf(stderr, "the document window did not open\n");
        return 1;
    }

    std::vector<double> finishes;
    std::vector<double> stores;
    for (int round = 0; round < rounds; ++round) {
        const double finish = FinishOnce(*window);
        if (finish < 0) {
            std::fprintf(stderr, "the page did not reach Finish\n");
            return 1;
        }
        finishes.push_back(finish);
        stores.push_back(StoreOnce(*window));
    }
    const double first = finishes.front();
    const double finish = bench::Median(finishes);
    const double store = bench::Median(stores);
    std::printf("%-44s %9s %10s %10s %8s %8s\n", "DEA priority page, 51 x 26", "first ms", "median ms", "floor ms",
                "ratio", "target");
    std::printf("%-44s %9.1f %10.1f %10.1f %8.2f %8s\n", "Finish (floor: the storing of its results)", first, finish,
                store, finish / store, "200 ms");
    state::docSlot(window->slot()).state.IsModified = false;
    return 0;
}
