// Runs the core solver on a small program and records everything it tells the outside: result,
// objective, solution, the caller's arrays afterwards, messages, beeps and the pivot trace.
#pragma once

#include <SimplexCore.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace simplo::testing {

using Matrix = std::vector<std::vector<double>>;

struct Lp {
    int NRealVar = 0;
    Matrix MatrixA;
    std::vector<double> VectorB;
    std::vector<int> ConstraintSigns;
    std::vector<double> VectorC;
    int NConstraints() const { return static_cast<int>(MatrixA.size()); }
};

// A pivot without its objective: which column entered, which basis position left and what it held.
struct Move {
    Phase phase;
    int entering;
    int position;
    int leaving;
    friend bool operator==(const Move&, const Move&) = default;
};

inline void PrintTo(const Move& m, std::ostream* os)
{
    const char* phase = m.phase == Phase::One ? "phase 1" : m.phase == Phase::Two ? "phase 2" : "change";
    *os << phase << ": in " << m.entering << " / out " << m.position << " (" << m.leaving << ")";
}

class Recorder : public Notifier, public PivotObserver {
public:
    void iterationLimitReached() override { ++messages; }
    void beep() override { ++beeps; }
    void pivoted(const PivotStep& step) override { steps.push_back(step); }
    void rowRemoved(int row) override { removedRows.push_back(row); }

    std::vector<Move> moves() const
    {
        std::vector<Move> out;
        for (const auto& s : steps)
            out.push_back({s.phase, s.entering, s.position, s.leaving});
        return out;
    }

    int messages = 0;
    int beeps = 0;
    std::vector<PivotStep> steps;
    std::vector<int> removedRows;
};

struct Outcome {
    int result = -1;
    platform::Variant ObjVal;
    std::vector<double> X;
    Lp after; // the caller's arrays as the solver left them
    Recorder recorder;
};

inline constexpr Settings DefaultSettings{100, 1e-9};
inline constexpr double Marker = 12345.0; // ObjVal passed in, to see whether it was written

inline Outcome Solve(const Lp& lp, Settings settings = DefaultSettings, std::vector<double> X = {})
{
    Outcome o;
    o.after = lp;
    o.ObjVal = Marker;
    o.X = std::move(X);
    o.result = SolveRevisedSimplex(lp.NRealVar, lp.NConstraints(), o.after.MatrixA, o.after.VectorB,
                                   o.after.ConstraintSigns, o.after.VectorC, o.ObjVal, o.X, settings, o.recorder,
                                   &o.recorder);
    return o;
}

inline void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "entry " << i;
}

} // namespace simplo::testing
