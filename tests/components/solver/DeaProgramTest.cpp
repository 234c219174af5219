// Value-focused DEA programs laid out as the DEA pages build them (columns lambda, mu, then u0 as u0+ and
// u0-). Scores are -ObjVal; reference scores come from other LP solvers, and the u0 values and solutions
// that depend on which optimal basis is returned were traced by hand from the pivot rules.
#include <analysis/dea/DeaProgram.h>
#include "SolveRecorder.h"

#include <solver/clsSimplo.h>

#include <set>
#include <string>

namespace simplo::testing {
namespace {

using Table = std::vector<std::vector<double>>;

struct DeaOutcome {
    int result = -1;
    double score = 0.0;
    std::vector<double> X;
    int beeps = 0;
    int messages = 0;
};

DeaOutcome SolveDea(const Table& benefit, const Table& cost, int alternative, bool variableReturns,
                    Settings settings = DefaultSettings)
{
    DeaProgram p = BuildDeaProgram(benefit, cost, alternative, variableReturns);
    platform::Variant ObjVal(0.0);
    std::vector<double> X;
    Recorder recorder;
    DeaOutcome o;
    o.result = SolveRevisedSimplex(p.NRealVar, p.NConstraints, p.MatrixA, p.VectorB, p.ConstraintSigns, p.VectorC,
                                   ObjVal, X, settings, recorder);
    o.score = -ObjVal.doubleValue();
    o.X = X;
    o.beeps = recorder.beeps;
    o.messages = recorder.messages;
    return o;
}

// Two alternatives, one benefit and one cost corner: (0.8, 0.4) and (0.6, 0.6).
TEST(DeaPrograms, TwoAlternativesGiveTheWorkedScoresAndBases)
{
    const Table benefit{{0.8}, {0.6}};
    const Table cost{{0.4}, {0.6}};
    struct Case {
        const char* name;
        int alternative;
        bool variableReturns;
        double score;
        std::vector<double> X;
    };
    const Case cases[] = {
        {"constant returns, alternative 0", 0, false, 1, {1.25, 2.5, 0, 0.75}},
        {"constant returns, alternative 1", 1, false, 0.5, {5.0 / 6, 5.0 / 3, 0, 0.5}},
        // Alternative 0 ends with lambda 0 and u0 = -1, not with the other optimal basis.
        {"variable returns, alternative 0", 0, true, 1, {0, 2.5, 0, 1, 0, 0.5}},
        {"variable returns, alternative 1", 1, true, 2.0 / 3, {0, 5.0 / 3, 0, 2.0 / 3, 0, 1.0 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeaOutcome o = SolveDea(benefit, cost, c.alternative, c.variableReturns);
        EXPECT_EQ(o.result, Optimal);
        EXPECT_NEAR(o.score, c.score, 1e-9);
        ExpectValues(o.X, c.X, 1e-9);
    }
}

// Programs on which pivoting on round-off, or calling a reduced cost of 4E-15 a ray, gave a wrong answer:
// a score of 1.5 (no score exceeds 1), 1 for an inefficient alternative, and "unbounded" with no solution.
TEST(DeaPrograms, RoundOffNeitherPivotsNorCountsAsARay)
{
    struct Case {
        const char* name;
        Table benefit, cost;
        int alternative;
        bool variableReturns;
        double zeroValue;
        double score;
    };
    const Case cases[] = {
        {"six alternatives, three cost corners",
         {{0.8}, {0.8}, {0.8}, {0.5}, {0.8}, {0.8}},
         {{0.5, 0.8, 1}, {0.8, 0.8, 0.8}, {0.5, 0.8, 1}, {0.25, 0.8, 1}, {0.2, 0.8, 0.8}, {0.8, 1, 0.8}},
         0, false, 1e-9, 1},
        {"five alternatives, variable returns",
         {{1}, {0.6}, {0.6}, {1}, {0.25}},
         {{1, 0.6}, {1, 0.25}, {0.5, 0.2}, {0.5, 0.2}, {0.5, 0.3}},
         1, true, 1e-9, 0.8},
        {"tolerance below round-off",
         {{0.9, 0.5}, {0.3333, 0.9}, {1, 0.4}},
         {{1}, {0.25}, {0.6}},
         0, true, 1e-15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeaOutcome o = SolveDea(c.benefit, c.cost, c.alternative, c.variableReturns, Settings{100, c.zeroValue});
        EXPECT_EQ(o.result, Optimal);
        EXPECT_NEAR(o.score, c.score, 1e-9);
        EXPECT_EQ(o.beeps, 0);
    }
}

// Four alternatives over two benefit and two cost corners (aggregated values as the page computes them).
TEST(DeaPrograms, FourAlternativesGiveReferenceScoresAndU0)
{
    const Table benefit{{0.3999, 0.6001}, {0.7, 0.5}, {0.4667, 0.5333}, {0.2667, 0.2333}};
    const Table cost{{0.34, 0.3667}, {0.36, 0.4667}, {0.54, 0.4333}, {0.52, 0.4667}};
    const double ccr[] = {1, 1, 0.864968, 0.410187};
    const double bcc[] = {1, 1, 0.897667, 0.785730};
    const double u0[] = {-1, -0.500202, -0.538759, -0.785730};
    for (int a = 0; a < 4; ++a) {
        SCOPED_TRACE(a);
        const DeaOutcome c = SolveDea(benefit, cost, a, false);
        EXPECT_EQ(c.result, Optimal);
        EXPECT_NEAR(c.score, ccr[a], 1e-6);
        const DeaOutcome b = SolveDea(benefit, cost, a, true);
        EXPECT_EQ(b.result, Optimal);
        EXPECT_NEAR(b.score, bcc[a], 1e-6);
        ASSERT_GE(b.X.size(), 6u);
        EXPECT_NEAR(b.X[4] - b.X[5], u0[a], 1e-6); // u0+ minus u0-
    }
}

// 51 alternatives, three attributes per group, 64 corners per group: the largest alternative count,
// with corner aggregates computed exactly from integer values.
class DeaFamily : public ::testing::Test {
protected:
    static constexpr int Alternatives = 51;
    static constexpr int Corners = 64;

    static void SetUpTestSuite()
    {
        benefit_ = Table(Alternatives, std::vector<double>(Corners));
        cost_ = Table(Alternatives, std::vector<double>(Corners));
        for (int i = 0; i < Alternatives; ++i) {
            for (int p = 0; p < Corners; ++p) {
                long vb = 0;
                long vc = 0;
                for (int k = 0; k < 3; ++k) {
                    const int bw = Weight(k, 10 + 5 * (p % 8), 10 + 5 * (p / 8));
                    const int cw = Weight(k, 15 + 5 * (p % 8), 5 + 5 * (p / 8));
                    vb += bw * ((i * (7 + 6 * k) + 13 * k + 5) % 101);
                    vc += cw * ((i * (5 + 4 * k) + 17 * k + 9) % 97 + 3);
                }
                benefit_[i][p] = static_cast<double>(vb) / 10000;
                cost_[i][p] = static_cast<double>(vc) / 10000;
            }
        }
        for (int a = 0; a < Alternatives; ++a) {
            ccr_.push_back(SolveDea(benefit_, cost_, a, false));
            bcc_.push_back(SolveDea(benefit_, cost_, a, true));
        }
    }

    static int Weight(int k, int a, int b) { return k == 0 ? a : k == 1 ? b : 100 - a - b; }

    static std::set<int> Efficient(const std::vector<DeaOutcome>& outcomes)
    {
        std::set<int> out;
        for (int a = 0; a < Alternatives; ++a)
            if (outcomes[a].score >= 0.99995)
                out.insert(a);
        return out;
    }

    static double Sum(const std::vector<DeaOutcome>& outcomes)
    {
        double sum = 0.0;
        for (const auto& o : outcomes)
            sum += o.score;
        return sum;
    }

    static inline Table benefit_, cost_;
    static inline std::vector<DeaOutcome> ccr_, bcc_;
};

TEST_F(DeaFamily, EveryProgramIsOptimalWithAScoreInRange)
{
    for (int a = 0; a < Alternatives; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(ccr_[a].result, Optimal);
        EXPECT_EQ(bcc_[a].result, Optimal);
        EXPECT_EQ(ccr_[a].messages + bcc_[a].messages + ccr_[a].beeps + bcc_[a].beeps, 0);
        EXPECT_GE(ccr_[a].score, 0.0);
        EXPECT_LE(bcc_[a].score, 1.0 + 1e-9);
        // Variable returns relax the constant-returns program, so they never score lower.
        EXPECT_GE(bcc_[a].score, ccr_[a].score - 1e-9);
    }
}

TEST_F(DeaFamily, ScoresMatchTheReference)
{
    EXPECT_NEAR(Sum(ccr_), 36.303512, 1e-6);
    EXPECT_NEAR(Sum(bcc_), 37.902185, 1e-6);
    EXPECT_EQ(Efficient(ccr_), (std::set<int>{8, 12, 19, 20, 21, 30, 34, 37, 42}));
    EXPECT_EQ(Efficient(bcc_), (std::set<int>{8, 12, 13, 14, 19, 20, 21, 28, 30, 34, 35, 37, 42, 45}));

    struct Reference {
        int alternative;
        double ccr, bcc;
    };
    const Reference references[] = {
        {0, 0.583845, 0.710058}, {4, 0.251164, 0.289575}, {15, 0.109644, 0.258126}, {50, 0.922176, 0.948190}};
    for (const Reference& r : references) {
        SCOPED_TRACE(r.alternative);
        EXPECT_NEAR(ccr_[r.alternative].score, r.ccr, 1e-6);
        EXPECT_NEAR(bcc_[r.alternative].score, r.bcc, 1e-6);
    }
}

} // namespace
} // namespace simplo::testing
