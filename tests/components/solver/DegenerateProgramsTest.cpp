// The method on degenerate programs, where round-off splits exact ties and piles up in the basis
// inverse: a few hundred programs whose outcome is known by construction, each answer held against
// that construction's certificate, never against the solver's own output.
#include "DegeneratePrograms.h"
#include "RoundOffPrograms.h"

#include <solver/SimploResult.h>

#include <string>

namespace simplo::testing {
namespace {

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j)
        sum += a[j] * b[j];
    return sum;
}

// The point and the multipliers prove the optimum: the point satisfies every row, each multiplier has
// the sign its row allows and is 0 unless its row is tight, the reduced costs c - A'y are not negative
// and are 0 wherever the point is positive, and c.x = b.y. All sums are of small integers, so exact.
void ExpectCertificate(const KnownProgram& p)
{
    const Lp& lp = p.lp;
    for (std::size_t i = 0; i < lp.MatrixA.size(); ++i) {
        EXPECT_LE(RelativeMiss(lp, p.point, i), 0.0) << "row " << i;
        const double y = p.multipliers[i];
        const int code = lp.ConstraintSigns[i];
        EXPECT_TRUE(code == 1 ? y <= 0 : code == -1 ? y >= 0 : true) << "row " << i;
        if (y != 0.0) {
            EXPECT_EQ(Dot(lp.MatrixA[i], p.point), lp.VectorB[i]) << "row " << i;
        }
    }
    for (std::size_t j = 0; j < p.point.size(); ++j) {
        double priced = 0.0;
        for (std::size_t i = 0; i < lp.MatrixA.size(); ++i)
            priced += lp.MatrixA[i][j] * p.multipliers[i];
        const double reduced = lp.VectorC[j] - priced;
        EXPECT_GE(reduced, 0.0) << "column " << j;
        EXPECT_GE(p.point[j], 0.0) << "column " << j;
        if (p.point[j] > 0.0) {
            EXPECT_EQ(reduced, 0.0) << "column " << j;
        }
    }
    EXPECT_EQ(Dot(lp.VectorC, p.point), Dot(lp.VectorB, p.multipliers));
}

TEST(DegeneratePrograms, EveryAnswerMatchesTheConstruction)
{
    // The seed is fixed; among its programs are two that the method without its round-off guards got
    // wrong: an "optimum" 0.037 above the true one, and a feasible program called infeasible.
    Dice dice(3);
    int counts[3] = {0, 0, 0};
    for (int t = 0; t < 400; ++t) {
        const int roll = dice.between(1, 100);
        const Verdict verdict = roll <= 70 ? Verdict::Optimal : roll <= 85 ? Verdict::Unbounded : Verdict::Infeasible;
        const int rows = dice.between(20, 60);
        const KnownProgram p = MakeProgram(dice, verdict, rows);
        ++counts[static_cast<int>(verdict)];
        if (verdict == Verdict::Optimal) {
            SCOPED_TRACE("certificate of program " + std::to_string(t));
            ExpectCertificate(p);
        }
        for (const ZeroValue& zero : ZeroValues) {
            SCOPED_TRACE("program " + std::to_string(t) + " at zero value " + zero.text);
            // A limit far above what these programs take, so that only cycling could reach it.
            const Outcome o = Solve(p.lp, Settings{2000, zero.value});
            EXPECT_EQ(o.recorder.messages, 0);
            EXPECT_EQ(o.recorder.beeps, 0);
            switch (verdict) {
            case Verdict::Optimal: {
                ASSERT_EQ(o.result, Optimal);
                const double optimum = Dot(p.lp.VectorC, p.point);
                const double tolerance = 1e-9 * std::max(1.0, std::abs(optimum));
                EXPECT_NEAR(o.ObjVal.doubleValue(), optimum, tolerance);
                EXPECT_NEAR(Dot(p.lp.VectorC, o.X), optimum, tolerance);
                ExpectSatisfies(p.lp, o.X);
                break;
            }
            case Verdict::Unbounded:
                EXPECT_EQ(o.result, Unbounded);
                break;
            case Verdict::Infeasible:
                EXPECT_EQ(o.result, Infeasible);
                EXPECT_EQ(o.ObjVal, platform::Variant(Marker));
                break;
            }
        }
    }
    // Each kind is well represented.
    EXPECT_GE(counts[0], 250);
    EXPECT_GE(counts[1], 40);
    EXPECT_GE(counts[2], 40);
}

TEST(DegeneratePrograms, TheRoundOffProgramsGetTheirExactOutcome)
{
    for (const RoundOffProgram& p : RoundOffPrograms()) {
        for (const ZeroValue& zero : ZeroValues) {
            SCOPED_TRACE(p.name + " at zero value " + zero.text);
            const Lp lp = ParseProgram(p);
            const Outcome o = Solve(lp, Settings{100, zero.value});
            EXPECT_EQ(o.result, p.result);
            EXPECT_EQ(o.recorder.messages, 0);
            if (p.objective) {
                EXPECT_NEAR(o.ObjVal.doubleValue(), *p.objective, 1e-7);
                ExpectSatisfies(lp, o.X);
            }
        }
    }
}

TEST(DegeneratePrograms, APivotOnASmallEntryIsFollowedByAFreshInverse)
{
    // min -x0; 1E-8 x0 <= 1E-8; x0 <= 2: x0 enters with the column (1E-8, 1) and row 0 leaves on a
    // pivot of 1E-8 against a largest entry of 1, so the inverse is recomputed from the columns at once.
    const Lp lp{1, {{1e-8}, {1}}, {1e-8, 2}, {1, 1}, {-1}};
    struct Steps : Recorder {
        void refactored() override { order.push_back(steps.size()); }
        std::vector<std::size_t> order; // pivots done at each recomputation
    };
    Steps recorder;
    Lp after = lp;
    platform::Variant ObjVal(Marker);
    std::vector<double> X;
    const int result = SolveRevisedSimplex(lp.NRealVar, lp.NConstraints(), after.MatrixA, after.VectorB,
                                           after.ConstraintSigns, after.VectorC, ObjVal, X, DefaultSettings,
                                           recorder, &recorder);
    EXPECT_EQ(result, Optimal);
    EXPECT_EQ(recorder.moves(), (std::vector<Move>{{Phase::Two, 0, 0, 1}}));
    EXPECT_EQ(recorder.order, (std::vector<std::size_t>{1}));
    EXPECT_NEAR(ObjVal.doubleValue(), -1, 1e-12);
    ExpectValues(X, {1, 0, 1}, 1e-12);
}

} // namespace
} // namespace simplo::testing
