// Times the DEA page's robustness test of one alternative under variable returns to scale, window and
// painting included (offscreen): 51 alternatives, eight attributes per group whose seven intervals
// beside the reference are open, so 128 x 128 corner pairs. The page is shown and exposed as a window of
// the program is, then loaded, evaluated and taken to the robustness step by its own buttons; the time is
// that of Next into the step, which tests the first alternative and repaints its chart as it goes, and of
// the window's paint after it. Beside it in the same run, round by round: the page's computation alone, with a view that
// shows nothing, and the same 16,384 programs through the bare solver (each laid out untimed just before
// its solve, one workspace). Each row prints its median over the rounds and its ratio to the two floors.
//
// Then the region editor: a release of an arrow mark (corners, aggregated values, the 51 programs of the
// re-evaluation, the comparison chart band by band, the target) on the test decision "DEA51" after its
// Att0 was narrowed, and on the largest model, 13 attributes per group with every interval open; and the
// editor's set-up (both scales drawn) for the widest range the model accepts, 0.000001 .. 1000000.
// Asserts nothing. With --write-decision, the robustness test's decision of the first round is also
// written to FILE, to be opened in the program.
//
//   prilvane_bench [--seed N] [--rounds N] [--write-decision FILE]
#include <DeaPageCore.h>
#include <frmPlvDEA.h>
#include <mdPCMain.h>

#include <DeaBench.h>
#include <DeaDecisions.h>

#include <analysis/dea/Aggregation.h>
#include <decision/DecisionFile.h>
#include <analysis/dea/DeaProgram.h>
#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/drawing/PictureBox.h>
#include <solver/clsSimplo.h>
#include <widgets/mdPlvGraphs.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using simplo::bench::Clock;
using simplo::bench::QuietNotifier;
using simplo::bench::Seconds;

constexpr int Alternatives = 51;
constexpr int GroupSize = 8;         // the reference and seven open intervals
constexpr int LargestGroupSize = 13; // the most either group may hold

class QuietView final : public prilvane::DeaPageView {
public:
    void SendMasseges(const QString&) override {}
    void BeginBusy() override {}
    void EndBusy() override {}
    void SetCellText(prilvane::DeaGrid, int, int, const QString&) override {}
    void SetLabelCaption(prilvane::DeaLabel, const QString&) override {}
    void RunProgress(prilvane::DeaRunMode, int) override {}
    void DrawEffOverview(const prilvane::EffChart&, int) override {}
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Benefit attributes 0 .. n - 1, cost attributes n .. 2n - 1; the first of each group is its reference,
// fixed at 1 unless every interval is open.
common::DecisionRecords Decision(std::mt19937_64& random, int groupSize = GroupSize, bool referencesOpen = false)
{
    std::uniform_real_distribution<double> value(0.05, 1.0);
    std::uniform_real_distribution<double> ratio(0.3, 3.0);
    common::DecisionRecords r;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = 2 * groupSize;
    r.DecisionFileHeader.AltNum = Alternatives;
    r.DocStatus.WorkflowStage = 60;
    r.DocStatus.SimplexSettings = {1000, 1E-09};
    r.DocValueFunctions.MaxVal = 1;
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = platform::Variant(static_cast<std::int16_t>(0));
    r.DocWeights.CRefAttID = platform::Variant(static_cast<std::int16_t>(groupSize));
    for (int j = 0; j < 2 * groupSize; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Att%1").arg(j);
        r.DocAttributes.AttProperty[j] = j < groupSize ? QStringLiteral("0") : QStringLiteral("1");
        double lower = 1;
        double upper = 1;
        if (referencesOpen || j % groupSize != 0) {
            const double a = ratio(random);
            double b = ratio(random);
            while (b == a)
                b = ratio(random);
            lower = std::min(a, b);
            upper = std::max(a, b);
        }
        r.DocWeights.WeightsL[j] = lower;
        r.DocWeights.WeightsH[j] = upper;
        r.DocWeights.Weights[j] = (lower + upper) / 2;
    }
    for (int i = 0; i < Alternatives; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("Alternative %1").arg(i + 1);
        for (int j = 0; j < 2 * groupSize; ++j)
            r.DocValues.AttVData(i, j) = value(random);
    }
    return r;
}

void Press(platform::CommandButton* b)
{
    b->setValue(true);
}

// Shown and exposed, as a window of the program is before its buttons are pressed: until then a repaint
// paints nothing.
void ShowExposed(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        std::fprintf(stderr, "the page was not exposed: its repaints paint nothing\n");
    QApplication::processEvents();
}

using Family = prilvane::frmPlvDEA::MarkFamily;

// A page taken by its buttons to the region editor, after an evaluation under constant returns to scale.
struct EditorPage {
    explicit EditorPage(const common::DecisionRecords& records)
        : data(std::make_shared<prilvane::PCMainData>()), charts(std::make_shared<common::mdPlvGraphs>())
    {
        prilvane::TakeRecords(*data, common::DecisionRecords(records));
        data->ReadSucceeded = true;
        charts->MaxVal = data->DocValueFunctions.MaxVal;
        page = std::make_unique<prilvane::frmPlvDEA>(data, charts);
        page->load();
        page->show();
        Press(page->cmdNext);
        page->optCRTS->setValue(true);
        Press(page->cmdNext);
        Press(page->cmdNext);
        page->optAppCones->setValue(true);
        Press(page->cmdNext);
        if (page->state().CurStep != 4)
            std::fprintf(stderr, "the page did not reach the region editor\n");
    }
    // A mark pressed, moved by `units` chart units (none: no move) and released; the time of the release.
    double release(Family family, int index, double units = 0)
    {
        const int group = family == Family::BL || family == Family::BU ? prilvane::BenefitGroup : prilvane::CostGroup;
        page->picMark_MouseDown(family, index, platform::LeftButton, 0, 0, 0);
        if (units != 0)
            page->picMark_MouseMove(family, index, platform::LeftButton, 0,
                                    units * page->regionEditor().scale(group).UnitWidth, 0);
        const auto start = Clock::now();
        page->picMark_MouseUp(family, index, platform::LeftButton, 0, 0, 0);
        return Seconds(Clock::now() - start);
    }

    std::shared_ptr<prilvane::PCMainData> data;
    std::shared_ptr<common::mdPlvGraphs> charts;
    std::unique_ptr<prilvane::frmPlvDEA> page;
};

} // namespace

int main(int argc, char** argv)
{
    const simplo::bench::Options options = simplo::bench::Start(argc, argv);
    const std::uint64_t seed = options.seed;
    const int rounds = options.rounds;
    QApplication app(argc, argv);
    for (int a = 1; a + 1 < argc; ++a)
        if (std::strcmp(argv[a], "--write-decision") == 0) {
            std::mt19937_64 random(seed);
            const QString path = QString::fromLocal8Bit(argv[a + 1]);
            common::DecisionRecords records = Decision(random);
            records.DocHierarchy.TotalCritNum = 1; // a saved document has at least its goal
            const common::DecisionFileResult written = common::writeDecisionFile(path, records);
            if (written.status != common::DecisionFileResult::Status::Ok)
                std::fprintf(stderr, "%s: %s\n", argv[a + 1], qPrintable(written.message));
        }
    const auto solver = simplo::bench::Solver();
    if (!solver)
        return 1;

    std::vector<double> pageTimes;
    std::vector<double> coreTimes;
    std::vector<double> bareTimes;
    int pairs = 0;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        std::mt19937_64 random(seed + static_cast<std::uint64_t>(round));
        const common::DecisionRecords records = Decision(random);

        // The page, by its buttons: variable returns, evaluation, robustness.
        auto data = std::make_shared<prilvane::PCMainData>();
        prilvane::TakeRecords(*data, common::DecisionRecords(records));
        data->ReadSucceeded = true;
        auto charts = std::make_shared<common::mdPlvGraphs>();
        charts->MaxVal = data->DocValueFunctions.MaxVal;
        prilvane::frmPlvDEA page(data, charts);
        page.load();
        ShowExposed(page);
        Press(page.cmdNext);
        page.optVRTS->setValue(true);
        Press(page.cmdNext);
        Press(page.cmdNext);
        page.optAppRobustness->setValue(true);
        QApplication::processEvents();
        const auto pageStart = Clock::now();
        Press(page.cmdNext);
        QApplication::processEvents();
        pageTimes.push_back(Seconds(Clock::now() - pageStart));
        pairs = page.state().NBVert * page.state().NCVert;
        failed = page.state().FailedPairs;
        if (page.state().CurStep != 5)
            std::fprintf(stderr, "the page did not reach the robustness step\n");

        // The computation alone, with a view that shows nothing.
        common::DecisionRecords coreRecords = records;
        QuietView quiet;
        prilvane::DeaPageCore core(prilvane::DeaDecisionData::of(coreRecords), quiet, solver);
        core.BuildAttGroups();
        core.LoadVPRIntervals();
        core.setRTSType(prilvane::ReturnsToScale::Variable);
        core.CalVPRVertices();
        core.CalAggValues();
        core.RunValueFocusedDEA();
        const auto coreStart = Clock::now();
        core.TestAndRankRobustness(0);
        coreTimes.push_back(Seconds(Clock::now() - coreStart));

        // The same programs through the bare solver: each pair's aggregated values as the page computes
        // them, laid out (untimed) into one program's storage just before its solve, one workspace.
        const prilvane::DeaPageState& s = core.state();
        std::vector<std::vector<double>> benefitValues(Alternatives), costValues(Alternatives);
        for (int i = 0; i < Alternatives; ++i)
            for (int k = 0; k < GroupSize; ++k) {
                benefitValues[i].push_back(records.DocValues.AttVData(i, s.BAttIdx[k]));
                costValues[i].push_back(records.DocValues.AttVData(i, s.CAttIdx[k]));
            }
        QuietNotifier notifier;
        simplo::SolveState workspace;
        const simplo::Settings settings{1000, 1E-09};
        simplo::DeaProgram program;
        std::vector<std::vector<double>> benefit(Alternatives, std::vector<double>(1));
        std::vector<std::vector<double>> cost(Alternatives, std::vector<double>(1));
        std::vector<double> X;
        Clock::duration bare{};
        for (int q = 0; q < s.NCVert; ++q)
            for (int p = 0; p < s.NBVert; ++p) {
                for (int i = 0; i < Alternatives; ++i) {
                    benefit[i][0] = dea::AggregatedValue(s.BVertexTable, p, benefitValues[i]).toDouble();
                    cost[i][0] = dea::AggregatedValue(s.CVertexTable, q, costValues[i]).toDouble();
                }
                simplo::LayOutDeaProgram(program, benefit, cost, 0, true);
                platform::Variant ObjVal(0.0);
                X.assign(static_cast<std::size_t>(program.NRealVar), 0.0);
                const auto bareStart = Clock::now();
                simplo::SolveRevisedSimplex(program.NRealVar, program.NConstraints, program.MatrixA, program.VectorB,
                                            program.ConstraintSigns, program.VectorC, ObjVal, X, settings, notifier,
                                            nullptr, &workspace);
                bare += Clock::now() - bareStart;
            }
        bareTimes.push_back(Seconds(bare));
    }

    const double page = Median(pageTimes);
    const double computation = Median(coreTimes);
    const double bare = Median(bareTimes);
    std::printf("%-34s %8s %10s %14s %14s\n", "robustness test of one alternative", "pairs", "median s",
                "/ computation", "/ bare solver");
    std::printf("%-34s %8d %10.3f %14.2f %14.2f\n", "page (window, painting)", pairs, page, page / computation,
                page / bare);
    std::printf("%-34s %8d %10.3f %14.2f %14.2f\n", "page's computation alone", pairs, computation, 1.0,
                computation / bare);
    std::printf("%-34s %8d %10.3f %14s %14.2f\n", "bare solver", pairs, bare, "-", 1.0);
    std::printf("(%d rounds)\n", rounds);
    if (failed > 0)
        std::printf("pairs without optimum: %d\n", failed);

    // The region editor.
    double fixtureC = 1e300;
    double largest = 1e300;
    double widest = 1e300;
    int fixtureCCorners = 0;
    int largestCorners = 0;
    for (int round = 0; round < rounds; ++round) {
        {
            EditorPage c(prilvane::testing::RecordsOf(prilvane::testing::FixtureC()));
            // Att0's upper mark from 65 to 63, which takes Att2 along.
            fixtureC = std::min(fixtureC, c.release(Family::BU, 0, -2));
            fixtureCCorners = c.page->state().NBVert + c.page->state().NCVert;
        }
        {
            std::mt19937_64 random(seed + static_cast<std::uint64_t>(round));
            EditorPage l(Decision(random, LargestGroupSize, true));
            largest = std::min(largest, l.release(Family::BL, 0));
            largestCorners = l.page->state().NBVert + l.page->state().NCVert;
        }
        {
            EditorPage a(prilvane::testing::RecordsOf(prilvane::testing::FixtureA()));
            a.page->core().setVPRInterval(1, {0.000001f, 1.0f, 1000000.0f});
            const auto start = Clock::now();
            a.page->InitVPREditor();
            widest = std::min(widest, Seconds(Clock::now() - start));
        }
    }
    std::printf("\n%-46s %8s %10s\n", "region editor", "corners", "seconds");
    std::printf("%-46s %8d %10.3f\n", "release on DEA51 (51 alternatives)", fixtureCCorners, fixtureC);
    std::printf("%-46s %8d %10.3f\n", "release, 13 + 13 open intervals, 51 alternatives", largestCorners, largest);
    std::printf("%-46s %8s %10.3f\n", "set-up, range 0.000001 .. 1000000", "-", widest);
    return 0;
}
