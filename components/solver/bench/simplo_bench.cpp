// Times the solver on DEA programs of the sizes the DEA pages can produce: per alternative the
// constant- and variable-returns programs over all corners of two groups of attributes, and the pair
// programs of the robustness test. Deterministic from its seed; prints a table and asserts nothing.
// Built with GLPK (found optionally), it also times glp_simplex (presolve and messages off) on the same
// programs in the same run and prints the ratio of the medians per family; the solver never uses GLPK.
//
//   simplo_bench [--seed N] [--limit N] [--zero X] [--scale 1|100] [--alternatives N]
//                [--groups 6,9,12,13] [--pairs N]
#include <analysis/dea/DeaProgram.h>
#include <SimplexCore.h>
#include <solver/SimploResult.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/utsname.h>

#if SIMPLO_BENCH_GLPK
#include <glpk.h>
#endif

namespace {

using Table = std::vector<std::vector<double>>;
constexpr int DefaultLimit = 100; // the documents' default iteration limit, for the "over" columns

struct Options {
    std::uint64_t seed = 20261217;
    int limit = 32767;
    double zeroValue = 1e-9;
    int scale = 1;
    int alternatives = 51;
    std::vector<int> groups{6, 9, 12, 13}; // attributes per group: 64, 512, 4096 and 8192 corners
    int pairs = 8192;
};

// Uniform in [0, 1) from the top 53 bits, the same on every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::mt19937_64 engine_;
};

// Fixed point with four decimals, rounding half to even as the DEA pages' fixed-point type does.
std::int64_t RoundTo4(std::int64_t eightDecimals)
{
    std::int64_t q = eightDecimals / 10000;
    const std::int64_t rest = eightDecimals % 10000;
    if (rest > 5000 || (rest == 5000 && q % 2 != 0))
        ++q;
    return q;
}

// The corners of one group: every attribute's weight interval is open, a corner takes its lower or upper
// end per attribute; normalised to sum 1 and rounded to four decimals (values times 10,000).
std::vector<std::vector<std::int64_t>> Corners(int attributes, Random& random)
{
    std::vector<double> lower(attributes), upper(attributes);
    for (int j = 0; j < attributes; ++j) {
        lower[j] = 0.05 + 0.45 * random.uniform();
        upper[j] = lower[j] + 0.05 + 0.45 * random.uniform();
    }
    std::vector<std::vector<std::int64_t>> corners(std::size_t{1} << attributes, std::vector<std::int64_t>(attributes));
    for (std::size_t p = 0; p < corners.size(); ++p) {
        double sum = 0.0;
        for (int j = 0; j < attributes; ++j)
            sum += (p >> j & 1) ? upper[j] : lower[j];
        for (int j = 0; j < attributes; ++j)
            corners[p][j] = std::llround(((p >> j & 1) ? upper[j] : lower[j]) / sum * 10000);
    }
    return corners;
}

// Aggregated values: exact sums of the four-decimal-rounded products of weight and value.
Table Aggregate(const std::vector<std::vector<std::int64_t>>& values, const std::vector<std::vector<std::int64_t>>& corners)
{
    Table out(values.size(), std::vector<double>(corners.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t p = 0; p < corners.size(); ++p) {
            std::int64_t sum = 0;
            for (std::size_t j = 0; j < corners[p].size(); ++j)
                sum += RoundTo4(corners[p][j] * values[i][j]);
            out[i][p] = static_cast<double>(sum) / 10000;
        }
    return out;
}

// Attribute values of the alternatives on the document's value scale, four decimals.
std::vector<std::vector<std::int64_t>> Values(int alternatives, int attributes, int scale, Random& random)
{
    std::vector<std::vector<std::int64_t>> v(alternatives, std::vector<std::int64_t>(attributes));
    for (auto& row : v)
        for (auto& x : row)
            x = std::llround(random.uniform() * scale * 10000);
    return v;
}

class Counter : public simplo::Notifier, public simplo::PivotObserver {
public:
    void iterationLimitReached() override {}
    void beep() override {}
    void pivoted(const simplo::PivotStep& step) override { ++pivots[static_cast<int>(step.phase)]; }
    void rowRemoved(int) override {}
    int pivots[3] = {0, 0, 0};
};

// GLPK's simplex on the same program, timed alone (building its problem object is not counted).
struct Reference {
    bool solved = false; // false: GLPK not built in
    double seconds = 0.0;
    bool optimal = false;
    double objective = 0.0;
};

Reference SolveWithGlpk(const simplo::DeaProgram& p)
{
    Reference out;
#if SIMPLO_BENCH_GLPK
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    glp_add_rows(lp, p.NConstraints);
    glp_add_cols(lp, p.NRealVar);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0.0};
    for (int i = 0; i < p.NConstraints; ++i) {
        const double b = p.VectorB[i];
        const int sign = p.ConstraintSigns[i];
        glp_set_row_bnds(lp, i + 1, sign == 1 ? GLP_UP : sign == -1 ? GLP_LO : GLP_FX, b, b);
        for (int j = 0; j < p.NRealVar; ++j)
            if (p.MatrixA[i][j] != 0.0) {
                ia.push_back(i + 1);
                ja.push_back(j + 1);
                ar.push_back(p.MatrixA[i][j]);
            }
    }
    for (int j = 0; j < p.NRealVar; ++j) {
        glp_set_col_bnds(lp, j + 1, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, j + 1, p.VectorC[j]);
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    const auto start = std::chrono::steady_clock::now();
    const int failed = glp_simplex(lp, &parm);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.solved = true;
    out.optimal = failed == 0 && glp_get_status(lp) == GLP_OPT;
    out.objective = glp_get_obj_val(lp);
    glp_delete_prob(lp);
#else
    (void)p;
#endif
    return out;
}

struct Run {
    int result = 0;
    double score = 0.0;
    double seconds = 0.0;
    int pivots[3] = {0, 0, 0};
    Reference glpk;
};

// The solver changes the arrays it is given: each program is copied, before the clock starts, into one
// caller's storage kept from program to program, as the DEA page lays out its programs.
struct Caller {
    simplo::SolveState workspace; // one solver object's workspace, reused by every call as the component does
    simplo::DeaProgram program;
    std::vector<double> X;
};

Run Solve(const simplo::DeaProgram& program, const Options& o, Caller& caller)
{
    simplo::DeaProgram& p = caller.program;
    p = program;
    platform::Variant ObjVal(0.0);
    std::vector<double>& X = caller.X;
    X.assign(static_cast<std::size_t>(p.NRealVar), 0.0);
    Counter counter;
    const auto start = std::chrono::steady_clock::now();
    Run run;
    run.result = simplo::SolveRevisedSimplex(p.NRealVar, p.NConstraints, p.MatrixA, p.VectorB, p.ConstraintSigns,
                                             p.VectorC, ObjVal, X, simplo::Settings{o.limit, o.zeroValue}, counter,
                                             &counter, &caller.workspace);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.score = -ObjVal.doubleValue();
    std::copy(std::begin(counter.pivots), std::end(counter.pivots), run.pivots);
    run.glpk = SolveWithGlpk(program);
    return run;
}

void PrintRuns(const char* name, int rows, int columns, const std::vector<Run>& runs)
{
    std::map<int, int> codes;
    for (const Run& r : runs)
        ++codes[r.result];
    std::string codeText;
    for (const auto& [code, count] : codes) {
        if (!codeText.empty())
            codeText += ' ';
        codeText += std::to_string(code);
        codeText += ':';
        codeText += std::to_string(count);
    }

    auto phaseText = [&](int phase) {
        double sum = 0;
        int most = 0;
        int over = 0;
        for (const Run& r : runs) {
            const int n = r.pivots[phase];
            sum += n;
            most = std::max(most, n);
            // Phase 1 may use the whole limit; phase 2 leaves its last check for the optimality test.
            if (phase == static_cast<int>(simplo::Phase::Two) ? n >= DefaultLimit : n > DefaultLimit)
                ++over;
        }
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%6.1f %5d %4d", sum / static_cast<double>(runs.size()), most, over);
        return std::string(buffer);
    };

    std::vector<double> times;
    double total = 0;
    int outOfRange = 0;
    for (const Run& r : runs) {
        times.push_back(r.seconds);
        total += r.seconds;
        if (r.result == simplo::Optimal && (r.score < -1e-9 || r.score > 1 + 1e-9))
            ++outOfRange;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%-8s %4d x %-6d %6zu  %-16s %s | %s | %8.3f %9.3f %9.3f %9.3f | %d\n", name, rows, columns,
                runs.size(), codeText.c_str(), phaseText(static_cast<int>(simplo::Phase::One)).c_str(),
                phaseText(static_cast<int>(simplo::Phase::Two)).c_str(), total, 1e3 * total / static_cast<double>(runs.size()),
                1e3 * median, 1e3 * times.back(), outOfRange);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Family {
    std::string name;
    std::vector<Run> runs;
};

// Per family the median time of one program for the solver and for GLPK, their ratio, and the programs
// on which the two disagree (one optimal and the other not, or objectives apart by more than 1E-7).
void PrintComparison(const std::vector<Family>& families)
{
    if (families.empty() || !families.front().runs.front().glpk.solved) {
        std::printf("\nGLPK: not built in (install libglpk-dev and reconfigure to compare)\n");
        return;
    }
    std::printf("\n%-22s %7s  %-14s %-14s %-8s %s\n", "per-program medians", "progs", "Simplo (us)", "GLPK (us)",
                "ratio", "disagree");
    for (const Family& f : families) {
        std::vector<double> ours, theirs;
        int disagree = 0;
        for (const Run& r : f.runs) {
            ours.push_back(r.seconds);
            theirs.push_back(r.glpk.seconds);
            const bool optimal = r.result == simplo::Optimal;
            if (optimal != r.glpk.optimal ||
                (optimal && std::abs(-r.score - r.glpk.objective) > 1e-7 * std::max(1.0, std::abs(r.score))))
                ++disagree;
        }
        const double a = Median(ours);
        const double b = Median(theirs);
        std::printf("%-22s %7zu  %-14.2f %-14.2f %-8.3f %d\n", f.name.c_str(), f.runs.size(), 1e6 * a, 1e6 * b, a / b,
                    disagree);
    }
}

int Violations(const std::vector<Run>& ccr, const std::vector<Run>& bcc)
{
    int n = 0;
    for (std::size_t i = 0; i < ccr.size(); ++i)
        if (bcc[i].score < ccr[i].score - 1e-9)
            ++n;
    return n;
}

std::string CpuModel()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0 || line.rfind("CPU part", 0) == 0)
            return line.substr(line.find(':') + 2);
    return "unknown";
}

int UsableCpus()
{
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                       : static_cast<int>(std::thread::hardware_concurrency());
}

std::vector<int> ParseList(const char* text)
{
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(std::atoi(item.c_str()));
    return out;
}

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--seed")
            o.seed = std::strtoull(value, nullptr, 10);
        else if (key == "--limit")
            o.limit = std::atoi(value);
        else if (key == "--zero")
            o.zeroValue = std::atof(value);
        else if (key == "--scale")
            o.scale = std::atoi(value);
        else if (key == "--alternatives")
            o.alternatives = std::atoi(value);
        else if (key == "--groups")
            o.groups = ParseList(value);
        else if (key == "--pairs")
            o.pairs = std::atoi(value);
        else
            return false;
    }
    return argc % 2 == 1 && o.alternatives >= 1 && o.scale >= 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: simplo_bench [--seed N] [--limit N] [--zero X] [--scale 1|100] "
                             "[--alternatives N] [--groups 6,9,12,13] [--pairs N]\n");
        return 2;
    }
    utsname host{};
    uname(&host);
    std::printf("machine: %s %s, %s, %d usable CPUs (the solver uses one)\n", host.sysname, host.machine,
                CpuModel().c_str(), UsableCpus());
    std::printf("build: %s, compiler %s\n", SIMPLO_BENCH_BUILD_TYPE, __VERSION__);
    std::printf("seed %llu, limit %d, zero value %g, value scale %d, %d alternatives\n\n",
                static_cast<unsigned long long>(o.seed), o.limit, o.zeroValue, o.scale, o.alternatives);
    std::printf("%-8s %-13s %6s  %-16s %-17s | %-17s | %-39s | %s\n", "", "rows x cols", "progs", "result codes",
                "phase-1 pivots", "phase-2 pivots", "solve time (s total; ms mean median max)", "score");
    std::printf("%-8s %-13s %6s  %-16s %-17s | %-17s | %-39s | %s\n", "", "", "", "", "  mean   max >100",
                "  mean   max>=100", "", "outside [0,1]");

    Random random(o.seed);
    Caller caller;
    std::vector<Family> families;
    const int rows = o.alternatives + 1;
    Table pairBenefit, pairCost; // the largest configuration's aggregates, for the pair programs
    for (const int g : o.groups) {
        const auto benefitValues = Values(o.alternatives, g, o.scale, random);
        const auto costValues = Values(o.alternatives, g, o.scale, random);
        const Table benefit = Aggregate(benefitValues, Corners(g, random));
        const Table cost = Aggregate(costValues, Corners(g, random));
        const int corners = static_cast<int>(benefit.front().size());
        std::vector<Run> ccr, bcc;
        for (int a = 0; a < o.alternatives; ++a) {
            ccr.push_back(Solve(simplo::BuildDeaProgram(benefit, cost, a, false), o, caller));
            bcc.push_back(Solve(simplo::BuildDeaProgram(benefit, cost, a, true), o, caller));
        }
        std::printf("-- %d + %d corners (%d + %d attributes)\n", corners, corners, g, g);
        PrintRuns("CCR", rows, 2 * corners, ccr);
        PrintRuns("BCC", rows, 2 * corners + 2, bcc);
        std::printf("   BCC below CCR: %d of %d alternatives\n", Violations(ccr, bcc), o.alternatives);
        const std::string size = std::to_string(rows) + " x ";
        families.push_back({"CCR " + size + std::to_string(2 * corners), ccr});
        families.push_back({"BCC " + size + std::to_string(2 * corners + 2), bcc});
        pairBenefit = benefit;
        pairCost = cost;
    }

    if (o.pairs > 0 && !pairBenefit.empty()) {
        // Robustness pairs: one benefit and one cost corner each, the evaluated alternative in turn.
        const int corners = static_cast<int>(pairBenefit.front().size());
        std::vector<Run> ccr, bcc;
        for (int k = 0; k < o.pairs; ++k) {
            const int p = random.below(corners);
            const int q = random.below(corners);
            Table b(o.alternatives, std::vector<double>(1)), c(o.alternatives, std::vector<double>(1));
            for (int i = 0; i < o.alternatives; ++i) {
                b[i][0] = pairBenefit[i][p];
                c[i][0] = pairCost[i][q];
            }
            const int a = k % o.alternatives;
            ccr.push_back(Solve(simplo::BuildDeaProgram(b, c, a, false), o, caller));
            bcc.push_back(Solve(simplo::BuildDeaProgram(b, c, a, true), o, caller));
        }
        std::printf("-- robustness pairs\n");
        PrintRuns("CCR", rows, 2, ccr);
        PrintRuns("BCC", rows, 4, bcc);
        std::printf("   BCC below CCR: %d of %d pairs\n", Violations(ccr, bcc), o.pairs);
        families.push_back({"CCR " + std::to_string(rows) + " x 2", ccr});
        families.push_back({"BCC " + std::to_string(rows) + " x 4", bcc});
    }
    PrintComparison(families);
    return 0;
}
