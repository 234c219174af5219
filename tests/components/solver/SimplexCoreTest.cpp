// The two-phase revised simplex method on the hand-worked programs: results and solutions, the ratio
// test and the input checks on their own; at the end, apart, the regression pins of the pivot order.
#include "ProgramTable.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace simplo::testing {
namespace {

class Fixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, GiveTheOptimumAndTheSolution)
{
    const FixtureCase& c = GetParam();
    const Outcome o = Solve(c.lp);
    ExpectOutcome(c, o.result, o.ObjVal, o.X, o.after);
    EXPECT_EQ(o.recorder.messages, 0);
    EXPECT_EQ(o.recorder.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, Fixtures, ::testing::ValuesIn(FixtureTable()),
                         [](const auto& info) { return info.param.name; });

TEST(SimplexCore, RedundantRowIsReportedToTheObserver)
{
    const auto& table = FixtureTable();
    const auto redundant = std::find_if(table.begin(), table.end(), [](const auto& c) { return c.name == "Redundant"; });
    ASSERT_NE(redundant, table.end());
    EXPECT_EQ(Solve(redundant->lp).recorder.removedRows, (std::vector<int>{0}));
}

TEST(SimplexCore, PhaseOneEndsWhenItsObjectiveIsRoundOff)
{
    // Phase 1 ends with a sum of artificial values that is round-off, not zero (the pins below trace it):
    // an exact end test would call this feasible program infeasible.
    EXPECT_EQ(Solve(PhaseOneRoundOff).result, Optimal);
}

struct LimitCase {
    std::string name;
    Lp lp;
    int limit;
    int result;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class IterationLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(IterationLimit, CountsEachPhaseFromOneAndChecksBeforePricing)
{
    const LimitCase& c = GetParam();
    const Outcome o = Solve(c.lp, Settings{c.limit, 1e-9}, {9, 9});
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.recorder.messages, c.result == simplo::IterationLimit ? 1 : 0);
    if (c.result == simplo::IterationLimit) {
        EXPECT_EQ(o.ObjVal, platform::Variant(Marker));
        EXPECT_EQ(o.X, std::vector<double>(o.after.VectorC.size(), 0.0));
    }
}

// Wyn needs no phase-1 pivot and two phase-2 pivots, so its optimality test is the third check; Rad
// needs three phase-1 pivots, the last of which ends phase 1 at once.
INSTANTIATE_TEST_SUITE_P(Limits, IterationLimit,
                         ::testing::Values(LimitCase{"WynTwo", Wyn, 2, simplo::IterationLimit},
                                           LimitCase{"WynThree", Wyn, 3, Optimal},
                                           LimitCase{"WynZero", Wyn, 0, simplo::IterationLimit},
                                           LimitCase{"WynNegative", Wyn, -1, simplo::IterationLimit},
                                           LimitCase{"RadTwo", Rad, 2, simplo::IterationLimit},
                                           LimitCase{"RadThree", Rad, 3, Optimal},
                                           LimitCase{"BeyondSixteenBits", Wyn, 40000, Optimal}),
                         [](const auto& info) { return info.param.name; });

struct RefuseCase {
    std::string name;
    int NRealVar;
    int NConstraints;
    Lp lp;
    const char* check; // what the one warning names
};

std::vector<QString>& Warnings()
{
    static std::vector<QString> warnings;
    return warnings;
}

void CaptureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        Warnings().push_back(text);
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    });
}

void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(Refusal, ChangesNothingShowsNothingAndWarnsOnce)
{
    const RefuseCase& c = GetParam();
    Lp arrays = c.lp;
    platform::Variant ObjVal(Marker);
    std::vector<double> X{7, 8};
    Recorder recorder;
    Warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
    const int result = SolveRevisedSimplex(c.NRealVar, c.NConstraints, arrays.MatrixA, arrays.VectorB,
                                           arrays.ConstraintSigns, arrays.VectorC, ObjVal, X, DefaultSettings,
                                           recorder, &recorder);
    qInstallMessageHandler(previous);
    EXPECT_EQ(result, Refused);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_TRUE(Warnings().front().contains(QLatin1String(c.check))) << Warnings().front().toStdString();
    // Compared bit for bit, since a NaN never equals itself.
    ASSERT_EQ(arrays.MatrixA.size(), c.lp.MatrixA.size());
    for (std::size_t i = 0; i < arrays.MatrixA.size(); ++i)
        EXPECT_TRUE(SameBits(arrays.MatrixA[i], c.lp.MatrixA[i])) << "row " << i;
    EXPECT_TRUE(SameBits(arrays.VectorB, c.lp.VectorB));
    EXPECT_EQ(arrays.ConstraintSigns, c.lp.ConstraintSigns);
    EXPECT_TRUE(SameBits(arrays.VectorC, c.lp.VectorC));
    EXPECT_EQ(ObjVal, platform::Variant(Marker));
    EXPECT_EQ(X, (std::vector<double>{7, 8}));
    EXPECT_EQ(recorder.messages, 0);
    EXPECT_EQ(recorder.beeps, 0);
    EXPECT_TRUE(recorder.steps.empty());
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::testing::Values(RefuseCase{"NegativeRightHandSide", 1, 1, {1, {{1}}, {-1}, {0}, {1}}, "negative right-hand side"},
                      RefuseCase{"ExtraRow", 1, 1, {1, {{1}, {1}}, {1, 1}, {0, 0}, {1}}, "MatrixA must have NConstraints rows"},
                      RefuseCase{"ShortRow", 2, 2, {2, {{1, 1}, {1}}, {1, 1}, {1, 1}, {1, 1}}, "NRealVar entries"},
                      RefuseCase{"ShortCosts", 2, 1, {2, {{1, 1}}, {1}, {1}, {1}}, "VectorC must"},
                      RefuseCase{"ShortSigns", 1, 2, {1, {{1}, {1}}, {1, 1}, {1}, {1}}, "ConstraintSigns must"},
                      RefuseCase{"ShortRightHandSide", 1, 2, {1, {{1}, {1}}, {1}, {1, 1}, {1}}, "VectorB must"},
                      RefuseCase{"NoVariables", 0, 1, {0, {{}}, {1}, {1}, {}}, "NRealVar must"},
                      RefuseCase{"NoRows", 1, 0, {1, {}, {}, {}, {1}}, "NConstraints must"},
                      RefuseCase{"NaNInMatrix", 2, 1, {2, {{1, NaN}}, {1}, {1}, {1, 1}}, "MatrixA holds"},
                      RefuseCase{"InfiniteCost", 1, 1, {1, {{1}}, {1}, {1}, {-Inf}}, "VectorC holds"},
                      RefuseCase{"NaNRightHandSide", 1, 1, {1, {{1}}, {NaN}, {1}, {1}}, "VectorB holds"}),
    [](const auto& info) { return info.param.name; });

// A tableau of two basis positions with the given rows 2 and 3: B inverse, value, entering column.
Tableau TwoRows(const std::vector<double>& row0, const std::vector<double>& row1)
{
    Tableau T(2);
    for (int j = 0; j < 4; ++j) {
        T(2, j) = row0[static_cast<std::size_t>(j)];
        T(3, j) = row1[static_cast<std::size_t>(j)];
    }
    return T;
}

TEST(FindLeavingRow, WithoutAUsableEntryBeepsOnceAndFindsNothing)
{
    // 1E-12 is round-off, not a pivot.
    Recorder recorder;
    EXPECT_EQ(FindLeavingRow(2, TwoRows({1, 0, 3, -1}, {0, 1, 3, 1e-12}), 4, recorder), -1);
    EXPECT_EQ(recorder.beeps, 1);
}

TEST(FindLeavingRow, BreaksExactTiesColumnByColumn)
{
    struct Case {
        const char* name;
        std::vector<double> row0, row1;
        int expected;
    };
    const Case cases[] = {
        {"smallest ratio wins", {1, 0, 4, 2}, {0, 1, 3, 1}, 0},
        {"first column decides", {1, 0, 0, 1}, {0, 1, 0, 1}, 1},
        // Column 0 is negative in both tied rows, so it is passed over and column 1 decides.
        {"negative column passed over", {-1, 2, 0, 1}, {-1, 1, 0, 1}, 1},
        // Only the row with a non-negative entry takes part in column 0 and wins it.
        {"negative entry drops out", {-1, 0, 0, 1}, {0.5, 0, 0, 1}, 1},
        {"tie through every column leaves by the first row", {1, 1, 2, 1}, {1, 1, 2, 1}, 0},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        EXPECT_EQ(FindLeavingRow(2, TwoRows(c.row0, c.row1), 4, recorder), c.expected) << c.name;
        EXPECT_EQ(recorder.beeps, 0) << c.name;
    }
}

TEST(FindLeavingRow, RatiosApartByRoundOffTieAndTheTieRuleDecides)
{
    // Row 1's ratio is 1, row 0's one bit above: a tie of exact arithmetic that round-off split, so row 1
    // does not win by its ratio. Column 0 of B inverse decides for row 0, and so does the lowest-index
    // rule, row 0 holding the lower basic variable.
    const double nextAboveOne = 1.0000000000000002;
    const std::vector<double> row0{0, 1, nextAboveOne, 1};
    const std::vector<double> row1{1, 0, 1, 1};
    const std::vector<int> basis{3, 7};
    Recorder recorder;
    EXPECT_EQ(FindLeavingRow(2, TwoRows(row0, row1), 4, recorder), 0);
    EXPECT_EQ(FindLeavingRow(2, TwoRows(row0, row1), 4, recorder, LeavingRule{TieTolerance, &basis}), 0);
    // Apart by more than round-off, the smaller ratio leaves whatever the columns say.
    EXPECT_EQ(FindLeavingRow(2, TwoRows({0, 1, 1.000001, 1}, row1), 4, recorder), 1);
    EXPECT_EQ(recorder.beeps, 0);
}

TEST(ReplaceArtificialInBasis, KeepsTheOrderOfTheNonbasicList)
{
    std::vector<int> basis{5, 6, 7};
    std::vector<int> nonbasic{0, 1, 2, 3};
    ReplaceArtificialInBasis(1, 1, basis, nonbasic);
    EXPECT_EQ(basis, (std::vector<int>{5, 1, 7}));
    EXPECT_EQ(nonbasic, (std::vector<int>{0, 2, 3}));
}

// ---- Regression pins ----
// What follows is traced from the solver's pivot rule and its fixed order of sums, not worked from the
// programs: the pivots each program takes and the round-off they leave. A sound change of the pivot rule
// or of the order of sums moves these pins (update them then); it must not move the optima and
// solutions checked above.

std::vector<FixtureCase> TracedFixtures()
{
    std::vector<FixtureCase> traced;
    for (const FixtureCase& c : FixtureTable())
        if (c.trace)
            traced.push_back(c);
    return traced;
}

class PivotOrderPins : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(PivotOrderPins, ThePivotsAsTraced)
{
    const FixtureCase& c = GetParam();
    EXPECT_EQ(Solve(c.lp).recorder.moves(), *c.trace);
}

INSTANTIATE_TEST_SUITE_P(Programs, PivotOrderPins, ::testing::ValuesIn(TracedFixtures()),
                         [](const auto& info) { return info.param.name; });

TEST(PivotOrderPinsRoundOff, RadPhaseOneObjectivesFollowTheFixedFloatingPointOrder)
{
    // 2.1, 0.5 and 0 in exact arithmetic; these doubles come only from the fixed order of sums and pivots.
    const Outcome o = Solve(Rad);
    ASSERT_EQ(o.recorder.steps.size(), 3u);
    EXPECT_EQ(o.recorder.steps[0].objective, 2.099999999999998);
    EXPECT_EQ(o.recorder.steps[1].objective, 0.4999999999999991);
    EXPECT_EQ(o.recorder.steps[2].objective, -6.661338147750939E-16);
}

TEST(PivotOrderPinsRoundOff, ReducedCostsAreSummedInRowOrder)
{
    const Outcome o = Solve(RowOrderSums);
    ASSERT_EQ(o.recorder.steps.size(), 1u);
    EXPECT_EQ(o.recorder.steps[0].objective, 0.0);
    EXPECT_EQ(o.recorder.removedRows, (std::vector<int>{0, 0}));
}

TEST(PivotOrderPinsRoundOff, PhaseOneOfTheRoundOffProgram)
{
    // The third pivot leaves 1 - 0.6666666666666665 / 0.6666666666666666 in the sum of artificial values.
    const Outcome o = Solve(PhaseOneRoundOff);
    std::vector<Move> phaseOne;
    for (const Move& m : o.recorder.moves())
        if (m.phase == P1)
            phaseOne.push_back(m);
    EXPECT_EQ(phaseOne, (std::vector<Move>{{P1, 0, 4, 8}, {P1, 5, 2, 7}, {P1, 3, 1, 6}}));
    ASSERT_GE(o.recorder.steps.size(), 3u);
    EXPECT_EQ(o.recorder.steps[2].objective, 2.220446049250313e-16);
}

} // namespace
} // namespace simplo::testing
