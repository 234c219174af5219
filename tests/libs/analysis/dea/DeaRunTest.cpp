// The run both DEA wizards solve their programs by: the solver is the caller's callable, handed the
// settings and a program laid out afresh for every call; what it leaves short is padded.
#include <analysis/dea/DeaRun.h>

#include <gtest/gtest.h>

namespace dea {
namespace {

Currency C(double value)
{
    return Currency::fromDouble(value);
}

TEST(DeaRun, HandsTheSettingsAndAFreshProgramToTheCallersSolverAndPadsItsSolution)
{
    struct Call {
        common::SolverSettings settings;
        simplo::DeaProgram program;
    };
    std::vector<Call> calls;
    DeaRun run([&](const common::SolverSettings& settings, simplo::DeaProgram& program, platform::Variant& ObjVal,
                   std::vector<double>& X) {
        calls.push_back({settings, program});
        // As the solver does: it widens the program it is given and leaves a solution of its own length.
        for (auto& row : program.MatrixA)
            row.resize(5, 1.0);
        ObjVal = platform::Variant(-0.5);
        X.assign(1, 0.5);
        return 7;
    });
    // Two alternatives, one benefit and one cost corner each; alternative 1 is evaluated.
    ProgramTables tables = ProgramTablesOf({{C(0.8), C(0.4)}, {C(0.6), C(0.6)}}, 1, 1);
    ASSERT_EQ(tables.benefit, (std::vector<std::vector<double>>{{0.8}, {0.6}}));
    ASSERT_EQ(tables.cost, (std::vector<std::vector<double>>{{0.4}, {0.6}}));

    const common::SolverSettings settings{55, 1e-9};
    double ObjVal = 1.0;
    std::vector<double> X;
    EXPECT_EQ(run.Solve(tables, 1, false, settings, ObjVal, X), 7);
    EXPECT_EQ(ObjVal, -0.5);
    EXPECT_EQ(X, (std::vector<double>{0.5, 0.0}));

    // The second program finds none of what the solver did to the first.
    EXPECT_EQ(run.Solve(tables, 1, true, settings, ObjVal, X), 7);
    EXPECT_EQ(X, (std::vector<double>{0.5, 0.0, 0.0, 0.0}));
    ASSERT_EQ(calls.size(), 2u);
    for (const Call& call : calls)
        EXPECT_EQ(call.settings, settings);
    const simplo::DeaProgram& ccr = calls[0].program;
    EXPECT_EQ(ccr.NRealVar, 2);
    EXPECT_EQ(ccr.NConstraints, 3);
    EXPECT_EQ(ccr.MatrixA, (std::vector<std::vector<double>>{{0.8, -0.4}, {0.6, -0.6}, {0.0, 0.6}}));
    EXPECT_EQ(ccr.VectorC, (std::vector<double>{-0.6, 0.0}));
    const simplo::DeaProgram& bcc = calls[1].program;
    EXPECT_EQ(bcc.NRealVar, 4);
    EXPECT_EQ(bcc.MatrixA, (std::vector<std::vector<double>>{{0.8, -0.4, -1, 1}, {0.6, -0.6, -1, 1}, {0, 0.6, 0, 0}}));
    EXPECT_EQ(bcc.VectorC, (std::vector<double>{-0.6, 0.0, 1.0, -1.0}));
}

TEST(DeaRun, PairTablesReuseTheirStorageForEveryPair)
{
    ProgramTables pair;
    const std::vector<std::array<Currency, 2>> first{{C(0.8), C(0.4)}, {C(0.6), C(0.6)}, {C(0.1), C(0.2)}};
    LayOutPairTables(pair, first);
    EXPECT_EQ(pair.benefit, (std::vector<std::vector<double>>{{0.8}, {0.6}, {0.1}}));
    EXPECT_EQ(pair.cost, (std::vector<std::vector<double>>{{0.4}, {0.6}, {0.2}}));
    LayOutPairTables(pair, std::vector<std::array<Currency, 2>>{{C(0.5), C(0.25)}});
    EXPECT_EQ(pair.benefit, (std::vector<std::vector<double>>{{0.5}}));
    EXPECT_EQ(pair.cost, (std::vector<std::vector<double>>{{0.25}}));
}

TEST(DeaRun, U0AndEachGroupsImpliedShares)
{
    // Benefit corners (0.5, 0.5) and (0.25, 0.75), multipliers 2 and 0; the cost group's one corner 1,
    // multiplier 0.5; then u0+ 0.25 and u0- 0.75.
    const VertexTable benefit(2, {{C(0.5), C(0.5)}, {C(0.25), C(0.75)}});
    const VertexTable cost(1, {{C(1)}});
    const std::vector<double> X{2, 0, 0.5, 0.25, 0.75};
    EXPECT_EQ(U0Of(X, 3), -0.5);

    std::vector<double> row{9, 9, 9, 9};
    SharedGroups shared = ImpliedShares(benefit, cost, X, 2, row, 2);
    EXPECT_TRUE(shared.benefit);
    EXPECT_TRUE(shared.cost);
    EXPECT_EQ(row, (std::vector<double>{0.5, 0.5, 1, 0}));

    // A group whose multipliers are all 0 has nothing to share and keeps its zeros.
    shared = ImpliedShares(benefit, cost, std::vector<double>{0, 0, 0.5}, 2, row, 2);
    EXPECT_FALSE(shared.benefit);
    EXPECT_TRUE(shared.cost);
    EXPECT_EQ(row, (std::vector<double>{0, 0, 1, 0}));
}

TEST(DeaRun, ResultShapesKeptWhenTheyFitAndMadeAfreshWhenNot)
{
    std::vector<std::vector<double>> weights{{0.25, 0.75}, {1, 0}};
    std::vector<double> u0{-0.5, 0};
    std::vector<int> results{3, 1};
    EnsureRunShapes(weights, u0, results, 2, 2, 1);
    EXPECT_EQ(weights, (std::vector<std::vector<double>>{{0.25, 0.75}, {1, 0}}));
    EXPECT_EQ(u0, (std::vector<double>{-0.5, 0}));
    EXPECT_EQ(results, (std::vector<int>{3, 1}));

    EnsureRunShapes(weights, u0, results, 3, 1, 1);
    EXPECT_EQ(weights, (std::vector<std::vector<double>>(3, std::vector<double>{0})));
    EXPECT_EQ(u0, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1}));
}

} // namespace
} // namespace dea
