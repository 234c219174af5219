// The solver as hosts use it: created by class identifier from bin/components/, settings per thread and
// shared by the thread's objects, the iteration-limit message and the beep through the message service.
#include <analysis/dea/DeaProgram.h>
#include "ProgramTable.h"
#include "RoundOffPrograms.h"

#include <platform/components/Component.h>
#include <platform/ui/MsgBox.h>
#include <platform/testing/ScriptedUi.h>
#include <SimplexCore.h>
#include <UserNotifier.h>

#include <thread>

namespace simplo::testing {
namespace {

// Solves programs through the created component object instead of the core function, with a
// scripted user interface standing in for the message service so that messages and beeps can be
// counted. Data goes from a constant Lp through SolveThrough into a Solved, which keeps what the
// call wrote. Limit and zero value come from SimploSettings, which has to run on the solving
// thread before the solve. Where the limit is to be hit, the answer to the message is scripted
// first and expectOneLimitMessage counts it afterwards.
const QString LimitText = QStringLiteral("Simplo program excesses the maximum iteration times. Please adjust the "
                                         "settings for linear programming model and restart.");
const QString LimitTitle = QStringLiteral("Revised Simplex Method for Simplo program");

// ObjVal starts as Marker, so a solve that leaves it alone can be told from one that writes it. X
// starts empty: its size after the call is the solver's doing.
struct Solved {
    int result = -1;
    platform::Variant ObjVal{Marker};
    std::vector<double> X;
    Lp after;
};

Solved SolveThrough(clsSimplo& solver, const Lp& lp)
{
    Solved s;
    // The solver works on the arrays it is given, so it gets a copy; a shared program such as Wyn
    // can then be solved again unchanged.
    s.after = lp;
    s.result = solver.Simplo_SimplexMethodInput(lp.NRealVar, lp.NConstraints(), s.after.MatrixA, s.after.VectorB,
                                                s.after.ConstraintSigns, s.after.VectorC, s.ObjVal, s.X);
    return s;
}

class SimploComponent : public ::testing::Test {
protected:
    // May return null: a function with a return value cannot use ASSERT, so the failure is only
    // recorded here and callers assert the pointer before using it.
    std::shared_ptr<clsSimplo> create()
    {
        auto solver = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
        EXPECT_TRUE(solver) << "no clsSimplo in " << platform::componentsDirectory().toStdString();
        return solver;
    }

    // Expects exactly one iteration-limit message since the last call, shown as designed.
    void expectOneLimitMessage(std::size_t& seen)
    {
        // Has to be fatal, since back() below needs a non-empty list.
        ASSERT_EQ(ui.messages().size(), seen + 1);
        const auto& m = ui.messages().back();
        EXPECT_EQ(m.text, LimitText);
        EXPECT_EQ(m.title, LimitTitle);
        EXPECT_EQ(m.icon, platform::vbInformation);
        EXPECT_EQ(m.buttons, platform::vbOKOnly);
        // Moves the mark on for the next call: with seen at 1, the second failing solve must bring
        // the list to exactly 2.
        seen = ui.messages().size();
    }

    // Declared before scope, which refers to it, and therefore destroyed after it.
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
};

TEST_F(SimploComponent, SolvesTheProgramTableThroughItsInterface)
{
    const auto solver = create();
    ASSERT_TRUE(solver);
    for (const FixtureCase& c : FixtureTable()) {
        SCOPED_TRACE(c.name);
        solver->SimploSettings(100, 1e-9);
        const Solved s = SolveThrough(*solver, c.lp);
        ExpectOutcome(c, s.result, s.ObjVal, s.X, s.after);
    }
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(SimploComponent, SolvesADeaProgramToTheBasisTheCallersRead)
{
    // Variable returns, alternatives (0.8, 0.4) and (0.6, 0.6), alternative 0: score 1 with lambda 0 and
    // u0 = -1 (columns lambda, mu, u0+, u0-, two slacks).
    const auto solver = create();
    ASSERT_TRUE(solver);
    DeaProgram p = BuildDeaProgram({{0.8}, {0.6}}, {{0.4}, {0.6}}, 0, true);
    platform::Variant ObjVal(0.0);
    std::vector<double> X;
    solver->SimploSettings(100, 1e-12);
    EXPECT_EQ(solver->Simplo_SimplexMethodInput(p.NRealVar, p.NConstraints, p.MatrixA, p.VectorB, p.ConstraintSigns,
                                                p.VectorC, ObjVal, X),
              Optimal);
    EXPECT_NEAR(ObjVal.doubleValue(), -1, 1e-9);
    // By hand: mu = 1 / 0.4 = 2.5, alternative 0 has slack 2.5 * 0.4 - 1 = 0 and alternative 1 has
    // 2.5 * 0.6 - 1 = 0.5.
    ExpectValues(X, {0, 2.5, 0, 1, 0, 0.5}, 1e-9);
}

TEST_F(SimploComponent, DegenerateProgramsGetTheirExactOutcomeAtTheDefaultLimit)
{
    // One object for all of them, as a caller solves program after program.
    const auto solver = create();
    ASSERT_TRUE(solver);
    for (const RoundOffProgram& p : RoundOffPrograms()) {
        for (const ZeroValue& zero : ZeroValues) {
            SCOPED_TRACE(p.name + " at zero value " + zero.text);
            const Lp lp = ParseProgram(p);
            solver->SimploSettings(100, zero.value);
            const Solved s = SolveThrough(*solver, lp);
            EXPECT_EQ(s.result, p.result);
            if (p.objective) {
                EXPECT_NEAR(s.ObjVal.doubleValue(), *p.objective, 1e-7);
                ExpectSatisfies(lp, s.X);
            } else {
                // A program without an objective still gets an X of zeros, as long as VectorC is
                // after the call.
                EXPECT_EQ(s.X, std::vector<double>(s.after.VectorC.size(), 0.0));
            }
        }
    }
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(SimploComponent, IterationLimitShowsItsMessageOncePerFailingCall)
{
    const auto solver = create();
    ASSERT_TRUE(solver);
    std::size_t seen = 0;
    for (const int limit : {2, 0}) {
        SCOPED_TRACE(limit);
        solver->SimploSettings(limit, 1e-9);
        // The box opens inside the solve, so its answer has to be waiting beforehand.
        ui.answerMessage(platform::vbOK);
        const Solved s = SolveThrough(*solver, Wyn);
        EXPECT_EQ(s.result, IterationLimit);
        EXPECT_EQ(s.ObjVal, platform::Variant(Marker));
        EXPECT_EQ(s.X, std::vector<double>(5, 0.0));
        expectOneLimitMessage(seen);
    }
}

TEST_F(SimploComponent, ObjectsOfOneThreadShareTheSettings)
{
    const auto first = create();
    const auto second = create();
    ASSERT_TRUE(first && second);
    first->SimploSettings(100, 1e-9);
    // The second object was never given settings itself; it reaches the optimum on those stored
    // through the first.
    EXPECT_EQ(SolveThrough(*second, Wyn).result, Optimal);
    EXPECT_TRUE(ui.messages().empty());

    // Wyn needs three iterations of phase 2; a limit of 2 set through the second object stops the first.
    second->SimploSettings(2, 1e-9);
    ui.answerMessage(platform::vbOK);
    std::size_t seen = 0;
    EXPECT_EQ(SolveThrough(*first, Wyn).result, IterationLimit);
    expectOneLimitMessage(seen);
}

TEST_F(SimploComponent, EachThreadKeepsItsOwnSettings)
{
    const auto solver = create();
    ASSERT_TRUE(solver);
    solver->SimploSettings(100, 1e-9);
    // join makes sure the other thread has stored its limit of 0 before this thread solves;
    // settings shared between threads would stop that solve.
    std::thread([&] { solver->SimploSettings(0, 0.0); }).join();
    EXPECT_EQ(SolveThrough(*solver, Wyn).result, Optimal);
    EXPECT_TRUE(ui.messages().empty());

    // A thread that never stored settings has limit 0: every solve stops with the message.
    ui.answerMessage(platform::vbOK);
    int result = -1;
    std::thread([&] { result = SolveThrough(*solver, Wyn).result; }).join();
    EXPECT_EQ(result, IterationLimit);
    std::size_t seen = 0;
    expectOneLimitMessage(seen);
}

TEST_F(SimploComponent, RatioTestWithoutARowBeepsOnce)
{
    // Entering column (rows 2, 3 of column 3): -1 and 1E-12, neither usable as a pivot.
    Tableau T(2);
    T(2, 0) = 1;
    T(3, 1) = 1;
    T(2, 2) = 3;
    T(3, 2) = 3;
    T(2, 3) = -1;
    T(3, 3) = 1e-12;
    // The real notifier instead of a recorder, so the beep has to travel to the user interface to
    // be counted.
    UserNotifier notifier;
    EXPECT_EQ(FindLeavingRow(2, T, 4, notifier), -1);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SimploComponent, EventsCanBeAttached)
{
    struct Sink : clsSimploEvents {
        void LoadSimplo() override { ++raised; }
        void UnloadSimplo() override { ++raised; }
        int raised = 0;
    } sink;
    const auto solver = create();
    ASSERT_TRUE(solver);
    platform::EventConnection connection = solver->Advise(sink);
    EXPECT_TRUE(connection.connected());
    solver->SimploSettings(100, 1e-9);
    SolveThrough(*solver, Rad);
    // Neither storing settings nor a complete solve raises an event.
    EXPECT_EQ(sink.raised, 0);
}

} // namespace
} // namespace simplo::testing
