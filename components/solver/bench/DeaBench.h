// What the benchmarks of the solver's DEA callers share: their options, the offscreen start, the solver
// component beside them, a notifier that shows nothing for the bare solver, and seconds.
//
//   prilvane_bench/sendora_bench [--seed N] [--rounds N]
#pragma once

#include <SimplexCore.h>

#include <platform/components/Component.h>
#include <solver/clsSimplo.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace simplo::bench {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t seed = 20261217;
    int rounds = 3;
};

// Reads --seed and --rounds, and sets the offscreen platform unless another is named; before QApplication.
inline Options Start(int argc, char** argv)
{
    Options o;
    for (int a = 1; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--seed") == 0)
            o.seed = std::strtoull(argv[a + 1], nullptr, 10);
        else if (std::strcmp(argv[a], "--rounds") == 0)
            o.rounds = std::max(1, std::atoi(argv[a + 1]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return o;
}

// The Simplo component from bin/components/; empty, with a line on stderr, when it is missing.
inline std::shared_ptr<clsSimplo> Solver()
{
    auto solver = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
    if (!solver)
        std::fprintf(stderr, "no clsSimplo in %s\n", qPrintable(platform::componentsDirectory()));
    return solver;
}

class QuietNotifier final : public Notifier {
public:
    void iterationLimitReached() override {}
    void beep() override {}
};

inline double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace simplo::bench
