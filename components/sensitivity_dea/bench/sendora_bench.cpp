// Times one whole evaluation of the DEA sensitivity wizard without a window: the corners and the
// aggregated values of 51 alternatives over 13 benefit and 13 cost attributes, the 51 constant-returns
// programs through the Simplo component, and the chart data; once with both references fixed
// (4,096 + 4,096 corners) and once with every interval open (8,192 + 8,192). The same programs are then
// solved by the bare solver in the same run, and the ratio of the two is printed. Last, the cone form
// (offscreen) on the model with the references fixed: a drop on a handle, from the preparation to the
// last of its 51 chart redraws; and the score-effect release on the model with every interval open:
// the aggregated values rebuilt from the working values, then one program. Then the bars form (offscreen)
// on the model with every interval open: a release of a mark, from the preparation over 8,192 + 8,192
// corners to the last of its 51 chart redraws; and the sliders form at its 100th run: 51 pair programs
// and 51 redraws of the runs' chart. Both beside the bare solver on the same programs, with the ratio.
// And the bars and sliders forms opened at 51 x 26 as the program opens them (the wizard object given the
// decision file, the form made, loaded, shown modally and painted, beside a shown window as the program's),
// first and median, beside the evaluation with every interval open. Asserts nothing.
//
//   sendora_bench [--seed N] [--rounds N]
//   sendora_bench --write-decision PATH   (only writes that decision file, for timing the forms by hand)
#include <DeaEngine.h>
#include <EfficiencyCharts.h>
#include <ModelPreparation.h>

#include <DeaBench.h>
#include <LargestDeaDecision.h>

#include <analysis/dea/DeaProgram.h>
#include <platform/components/Component.h>
#include <solver/clsSimplo.h>

#include <SliderScale.h>
#include <clsSnd_DEAObject.h>
#include <frmBars.h>
#include <frmCones.h>
#include <frmSliders.h>

#include <decision/DecisionFile.h>
#include <platform/forms/Form.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

using simplo::bench::Clock;
using simplo::bench::QuietNotifier;
using simplo::bench::Seconds;

constexpr int Alternatives = orvex::test::LargestDeaAlternatives;
constexpr int GroupSize = orvex::test::LargestDeaGroupSize;

class QuietView final : public snddea::EngineView {
public:
    void SendMasseges(const QString&) override {}
    void BeginBusy() override {}
    void EndBusy() override {}
    void Progress(int) override {}
};

// The largest decision as the wizard's data: the records a form's load reads of it.
snddea::mdMain Decision(std::mt19937_64& random, bool referencesOpen)
{
    const common::DecisionRecords r = orvex::test::LargestDeaDecision(random, referencesOpen);
    snddea::mdMain d;
    d.DecisionFileHeader.AttNum = r.DecisionFileHeader.AttNum;
    d.DecisionFileHeader.AltNum = r.DecisionFileHeader.AltNum;
    d.DocStatus.SimplexSettings = r.DocStatus.SimplexSettings;
    d.DocValueFunctions.MaxVal = r.DocValueFunctions.MaxVal;
    d.DocResults.ResultModel = r.DocResults.ResultModel;
    d.DocWeights = r.DocWeights;
    d.DocAttributes.AttProperty = r.DocAttributes.AttProperty;
    d.DocAlternatives = r.DocAlternatives;
    d.DocValues = r.DocValues;
    d.ReadSucceeded = true;
    return d;
}

// The programs of the given tables (alternatives' benefit and cost columns) solved by the bare solver
// with one workspace, laid out beforehand; seconds.
double BareSolve(const std::vector<std::vector<double>>& benefit, const std::vector<std::vector<double>>& cost,
                 bool variableReturns)
{
    std::vector<simplo::DeaProgram> programs;
    for (int k = 0; k < static_cast<int>(benefit.size()); ++k)
        programs.push_back(simplo::BuildDeaProgram(benefit, cost, k, variableReturns));
    QuietNotifier notifier;
    simplo::SolveState workspace;
    const simplo::Settings settings{1000, 1E-09};
    const auto start = Clock::now();
    for (auto& p : programs) {
        platform::Variant ObjVal(0.0);
        std::vector<double> X(static_cast<std::size_t>(p.NRealVar), 0.0);
        simplo::SolveRevisedSimplex(p.NRealVar, p.NConstraints, p.MatrixA, p.VectorB, p.ConstraintSigns, p.VectorC,
                                    ObjVal, X, settings, notifier, nullptr, &workspace);
    }
    return Seconds(Clock::now() - start);
}

// The bare solver on the programs of the corner tables' aggregated values; seconds.
double BareSolve(const snddea::mdMain& d)
{
    std::vector<std::vector<double>> benefit;
    std::vector<std::vector<double>> cost;
    for (const auto& row : d.AggValueTable) {
        benefit.emplace_back();
        cost.emplace_back();
        for (int c = 0; c < d.nVB + d.nVC; ++c)
            (c < d.nVB ? benefit.back() : cost.back()).push_back(row[c].toDouble());
    }
    return BareSolve(benefit, cost, false);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The largest decision with the references fixed as the decision file `path`: what the wizard reads when
// the program launches it.
bool WriteDecisionFile(const QString& path, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    const common::EncodedDecisionFile file = common::encodeDecisionFile(orvex::test::LargestDeaDecision(random, false));
    if (file.result.status != common::DecisionFileResult::Status::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(file.result.message));
        return false;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) <= 0) {
        std::fprintf(stderr, "the decision file cannot be written\n");
        return false;
    }
    return true;
}

// The host's side of a launch: the wizard made, given the file, and its close answered as the main
// program answers it.
struct Host final : clsSnd_DEAEvents {
    platform::WithEvents<clsSnd_DEA, clsSnd_DEAEvents> wizard;
    void ExportData(platform::VariantArray&, platform::VariantArray&, platform::VariantArray&, platform::VariantArray&,
                    platform::VariantArray&) override
    {
    }
    void UnloadSndDEA(std::int16_t FormID) override
    {
        if (!wizard)
            return;
        wizard->UnloadSndDEA(FormID);
        wizard.reset();
    }
    void SendMasseges(const QString&) override {}
};

// From the launch of the form `frmID` (the wizard object made, the file read, the form made, loaded and
// shown modally) until it is drawn: the first turn of its modal loop, after the pending paints. Then
// Cancel. Milliseconds.
double OpenForm(const QTemporaryDir& dir, const QString& path, std::int16_t frmID)
{
    Host host;
    QElapsedTimer timer;
    double ms = -1;
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        ms = timer.nsecsElapsed() / 1e6;
        host.UnloadSndDEA(frmID);
    });
    timer.start();
    host.wizard.set(std::make_shared<snddea::clsSnd_DEAObject>(), host);
    platform::Variant folder(dir.path());
    host.wizard->GetCurFileData(folder, 1, path);
    host.wizard->ShowSendora_DEA(frmID);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const simplo::bench::Options options = simplo::bench::Start(argc, argv);
    const std::uint64_t seed = options.seed;
    const int rounds = options.rounds;
    QApplication app(argc, argv);
    for (int a = 1; a + 1 < argc; ++a)
        if (std::strcmp(argv[a], "--write-decision") == 0)
            return WriteDecisionFile(QString::fromLocal8Bit(argv[a + 1]), seed) ? 0 : 1;
    const auto solver = simplo::bench::Solver();
    if (!solver)
        return 1;

    std::vector<double> evaluationOpen;
    std::printf("%-22s %8s %8s %12s %12s %8s\n", "case", "cornersB", "cornersC", "evaluation s", "solver s",
                "ratio");
    for (const bool open : {false, true}) {
        std::mt19937_64 random(seed);
        double best = 1e300;
        double bestBare = 1e300;
        int nVB = 0;
        int nVC = 0;
        for (int round = 0; round < rounds; ++round) {
            snddea::mdMain d = Decision(random, open);
            QuietView view;
            snddea::DeaEngine engine(d, view, solver);

            const auto start = Clock::now();
            snddea::PrepareGroups(d);
            snddea::SaveOrigEfficiencies(d);
            snddea::CalVPRVertices(d);
            snddea::CalAggValues(d);
            engine.RunValueFocusedDEA();
            const snddea::BarChart chart = snddea::EffComparisonChart(d, Alternatives);
            best = std::min(best, Seconds(Clock::now() - start));
            if (open)
                evaluationOpen.push_back(Seconds(Clock::now() - start));
            nVB = d.nVB;
            nVC = d.nVC;

            // The same programs, laid out beforehand, through the bare solver with one workspace.
            bestBare = std::min(bestBare, BareSolve(d));
            if (chart.NumItems != Alternatives)
                std::fprintf(stderr, "unexpected chart\n");
        }
        std::printf("%-22s %8d %8d %12.3f %12.3f %8.2f\n", open ? "every interval open" : "references fixed", nVB,
                    nVC, best, bestBare, best / bestBare);
    }

    // The bars and sliders forms opened at 51 x 26 as the program opens them, beside the evaluation with
    // every interval open (the computation of one release).
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Largest.ORX"));
        WriteDecisionFile(path, seed);
        const double floor = 1e3 * Median(evaluationOpen);
        // In the program the main window is shown and painted before any form opens, so the fonts and
        // the style are ready: a window with text stands for it, and the first opening pays what it pays
        // there (the first large allocations and pictures).
        QLabel mainWindow(QStringLiteral("Orvex"));
        mainWindow.show();
        QApplication::processEvents();
        std::printf("\n%-34s %9s %10s %10s %8s %8s\n", "form opened to drawn, 51 x 26", "first ms", "median ms",
                    "floor ms", "ratio", "target");
        for (const std::int16_t id : {std::int16_t(0), std::int16_t(2)}) {
            std::vector<double> opens;
            for (int round = 0; round < std::max(rounds, 5); ++round)
                opens.push_back(OpenForm(dir, path, id));
            const double ms = Median(opens);
            std::printf("%-34s %9.1f %10.1f %10.1f %8.2f %8s\n", id == 0 ? "bars form" : "sliders form", opens.front(),
                        ms, floor, ms / floor, "200 ms");
        }
        std::printf("\n");
    }

    // The cone form: a drop on a handle of the largest model with the references fixed.
    double bestDrop = 1e300;
    for (int round = 0; round < rounds; ++round) {
        std::mt19937_64 random(seed);
        auto data = std::make_shared<snddea::mdMain>(Decision(random, false));
        snddea::frmCones form(data, std::make_shared<snddea::mdGraphs>());
        form.load();
        const auto start = Clock::now();
        form.picHandle_DragDrop(0);
        bestDrop = std::min(bestDrop, Seconds(Clock::now() - start));
    }
    std::printf("%-22s %8s %8s %12.3f\n", "cone form, one drop", "4096", "4096", bestDrop);

    // The score-effect release: every alternative's aggregated values from the working values, then the
    // one program of the changed alternative, with every interval open.
    double bestRelease = 1e300;
    for (int round = 0; round < rounds; ++round) {
        std::mt19937_64 random(seed);
        snddea::mdMain d = Decision(random, true);
        QuietView view;
        snddea::DeaEngine engine(d, view, solver,
                                 {.store = snddea::EngineOptions::Store::OverallValues, .keepImpliedWeights = false});
        snddea::PrepareGroups(d);
        snddea::CalVPRVertices(d);
        std::vector<std::vector<double>> working(Alternatives, std::vector<double>(2 * GroupSize));
        for (int i = 0; i < Alternatives; ++i)
            for (int j = 0; j < 2 * GroupSize; ++j)
                working[i][j] = d.DocValues.AttVData(i, j);
        working[7][3] = 0.99;
        const auto start = Clock::now();
        engine.AggregateWorkingValues(working);
        engine.RunValueFocusedDEA(7);
        bestRelease = std::min(bestRelease, Seconds(Clock::now() - start));
    }
    std::printf("%-22s %8s %8s %12.3f\n", "score effect, release", "8192", "8192", bestRelease);

    // The bars form: Upkeep-like release of a mark with every interval open.
    double bestBars = 1e300;
    double bestBarsBare = 1e300;
    for (int round = 0; round < rounds; ++round) {
        std::mt19937_64 random(seed);
        auto data = std::make_shared<snddea::mdMain>(Decision(random, true));
        snddea::frmBars form(data, std::make_shared<snddea::mdGraphs>());
        form.resize(700, 448);
        form.load();
        const auto start = Clock::now();
        form.picMark_MouseUp(0, snddea::frmBars::Upper, 1, platform::LeftButton);
        bestBars = std::min(bestBars, Seconds(Clock::now() - start));
        bestBarsBare = std::min(bestBarsBare, BareSolve(*data));
    }
    std::printf("%-22s %8s %8s %12.3f %12.3f %8.2f\n", "bars form, one release", "8192", "8192", bestBars,
                bestBarsBare, bestBars / bestBarsBare);

    // The sliders form: the release that makes run 100.
    double bestSliders = 1e300;
    double bestSlidersBare = 1e300;
    for (int round = 0; round < rounds; ++round) {
        std::mt19937_64 random(seed);
        auto data = std::make_shared<snddea::mdMain>(Decision(random, false));
        snddea::frmSliders form(data, std::make_shared<snddea::mdGraphs>());
        form.load();
        // Runs 2 to 99 as the first one: the chart draws 100 runs at the release.
        for (auto& runs : form.engine().RunScores)
            runs.resize(100, runs.at(1));
        form.RunCount = 99;
        const auto start = Clock::now();
        form.picSlider_MouseUp(0, snddea::frmSliders::Bottom, 1, platform::LeftButton);
        bestSliders = std::min(bestSliders, Seconds(Clock::now() - start));
        std::vector<std::vector<double>> benefit;
        std::vector<std::vector<double>> cost;
        for (const auto& pair : snddea::CalAggValuesForPair(*data)) {
            benefit.push_back({pair[0].toDouble()});
            cost.push_back({pair[1].toDouble()});
        }
        bestSlidersBare = std::min(bestSlidersBare, BareSolve(benefit, cost, false));
    }
    std::printf("%-22s %8s %8s %12.3f %12.3f %8.2f\n", "sliders form, run 100", "1", "1", bestSliders,
                bestSlidersBare, bestSliders / bestSlidersBare);
    return 0;
}
