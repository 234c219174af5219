// Local priorities and consistency ratios against a transcription of the iteration made outside the code
// (double, sums from 0.0 in index order), closed forms and eigenvectors.
#include "AhpFixture.h"

#include <CalPriorities.h>

#include <platform/core/Format.h>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace tolvane_ahp::test {
namespace {

struct Case {
    const char* name;
    PairCompRecord record;
    int type;
    std::vector<double> priorities;
    double ratio;
    double ratioTolerance;
    const char* shown;
};

TEST(CalPriorities, TableOfMatrices)
{
    const double third = 1.0 / 3.0;
    const Case cases[] = {
        {"A fundamental 3, 5, 3", ratioMatrix(3, {3, 5, 3}), 3, {0.636986112, 0.258284712, 0.104729175},
         0.0370258956, 1e-9, "0.037"},
        {"B fundamental 4 x 4", ratioMatrix(4, {1.0f / 3, 1.0f / 5, 1.0f / 9, 1.0f / 3, 1.0f / 7, 1.0f / 5}), 3,
         {0.045725437, 0.094192831, 0.202695747, 0.657385985}, 0.0639232915, 1e-9, "0.064"},
        {"BAL balanced steps 12, 14, 11", ratioMatrix(3, {single(0x40155558), single(0x40800003), single(0x3fedb6de)}),
         2, {0.593973140, 0.261443168, 0.144583692}, 0.000684607, 1e-9, "0.001"},
        {"M multiplicative 4, 16, 8", ratioMatrix(3, {4, 16, 8}), 0, {0.732822703, 0.230824687, 0.036352610},
         0.0515578284, 1e-9, "0.052"},
        {"C consistent multiplicative 2, 4, 2", ratioMatrix(3, {2, 4, 2}), 0, {4.0 / 7, 2.0 / 7, 1.0 / 7}, 0, 1e-12,
         "0.000"},
        {"G cyclic 9s", ratioMatrix(3, {9, 1.0f / 9, 9}), 3, {third, third, third}, 6.8376068384, 1e-9, "6.838"},
        {"all 1 multiplicative", ratioMatrix(3, {1, 1, 1}), 0, {third, third, third}, 0, 1e-12, "0.000"},
        {"all 1 balanced", ratioMatrix(3, {1, 1, 1}), 2, {third, third, third}, 0, 1e-12, "0.000"},
        {"all 1 fundamental", ratioMatrix(3, {1, 1, 1}), 3, {third, third, third}, 0, 1e-12, "0.000"},
        {"2 x 2 fundamental 7", ratioMatrix(2, {7}), 3, {0.874999998, 0.125000002}, 0, 0, "0.000"},
        {"D additive 2 / -2", additiveMatrix(2, {2}), 1, {2.0 / 3, 1.0 / 3}, 0, 0, "0.000"},
        {"F additive 2, 4, 2", additiveMatrix(3, {2, 4, 2}), 1, {4.0 / 7, 2.0 / 7, 1.0 / 7}, 0, 0, "0.000"},
        {"CAP 256, 1, 256 (stops after 101 passes)", ratioMatrix(3, {256, 1, 256}), 0,
         {0.845813829, 0.133207331, 0.020978840}, 37.1533569199, 1e-9, "37.153"},
        {"one element", ratioMatrix(1, {}), 3, {1.0}, 0, 0, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairCompRecord r = c.record;
        CalPriorities(r, c.type);
        ASSERT_EQ(static_cast<int>(c.priorities.size()), r.CritNum);
        for (int i = 1; i <= r.CritNum; ++i) {
            ASSERT_EQ(r.Element(i, 0).type(), platform::VarType::Double);
            EXPECT_NEAR(r.Element(i, 0).doubleValue(), c.priorities[i - 1], 1e-9) << "element " << i;
        }
        ASSERT_EQ(r.Element(0, 0).type(), platform::VarType::Double);
        EXPECT_NEAR(r.Element(0, 0).doubleValue(), c.ratio, c.ratioTolerance);
        EXPECT_EQ(platform::Format(r.Element(0, 0), QStringLiteral("0.000")), c.shown);
        // Judgements and ids are left alone.
        for (int i = 1; i <= r.CritNum; ++i)
            EXPECT_EQ(r.Element(0, i), c.record.Element(0, i));
    }
}

TEST(CalPriorities, BalancedAndFundamentalStayNearTheEigenvector)
{
    // numpy.linalg.eig's principal eigenvectors: the loose stop rule keeps the vector within about 3E-4.
    PairCompRecord a = ratioMatrix(3, {3, 5, 3});
    CalPriorities(a, 3);
    const double eigA[] = {0.636985569, 0.258284996, 0.104729435};
    PairCompRecord bal = ratioMatrix(3, {single(0x40155558), single(0x40800003), single(0x3fedb6de)});
    CalPriorities(bal, 2);
    const double eigBal[] = {0.593973151, 0.261443165, 0.144583684};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(a.Element(i, 0).doubleValue(), eigA[i - 1], 3e-4);
        EXPECT_NEAR(bal.Element(i, 0).doubleValue(), eigBal[i - 1], 3e-4);
    }
}

TEST(CalPriorities, MultiplicativePrioritiesAreRowGeometricMeans)
{
    // 4 : 2^(1/3) : 2^(-7/3) for 4, 16, 8.
    PairCompRecord m = ratioMatrix(3, {4, 16, 8});
    CalPriorities(m, 0);
    const double g[] = {4.0, std::cbrt(2.0), std::pow(2.0, -7.0 / 3.0)};
    const double sum = g[0] + g[1] + g[2];
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(m.Element(i, 0).doubleValue(), g[i - 1] / sum, 1e-12);
}

TEST(CalPriorities, EmptyMatrixStoresOnlyTheRatio)
{
    PairCompRecord r;
    r.Element(1, 0) = Variant(0.5);
    r.Element(0, 0) = Variant(3.0);
    CalPriorities(r, 3);
    EXPECT_EQ(r.Element(0, 0), Variant(0.0));
    EXPECT_EQ(r.Element(1, 0), Variant(0.5));
}

// The random index checked through the ratio it divides, not against a copy of its table. On the
// circulant matrix a(i, i + 1) = 2, a(i + 1, i) = 1/2 (indices modulo n, every other cell 1) each row sums
// to n + 1/2, so the largest eigenvalue is n + 1/2 with the equal vector as its eigenvector, and
// CR = (1/2) / (n - 1) / RI(n), RI by the method's table of n and random index.
TEST(CalPriorities, TheRandomIndexOfEachSizeDividesTheConsistencyIndex)
{
    const std::pair<int, double> randomIndex[] = {{3, 0.52}, {4, 0.89}, {5, 1.12}, {6, 1.26},
                                                  {7, 1.36}, {8, 1.41}, {9, 1.46}};
    for (const auto& [n, ri] : randomIndex) {
        SCOPED_TRACE(n);
        PairCompRecord r;
        r.CritNum = static_cast<Integer>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                r.Element(i, j) = Variant(1.0f);
        for (int i = 1; i <= n; ++i) {
            const int next = i % n + 1;
            r.Element(i, next) = Variant(2.0f);
            r.Element(next, i) = Variant(0.5f);
        }
        CalPriorities(r, 3);
        EXPECT_NEAR(r.Element(0, 0).doubleValue(), 0.5 / (n - 1) / ri, 1e-12);
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(r.Element(i, 0).doubleValue(), 1.0 / n, 1e-12);
    }
    // Sizes beyond the table have no random index.
    EXPECT_EQ(RandomIndex(10), 0);
    EXPECT_EQ(RandomIndex(-1), 0);
}

} // namespace
} // namespace tolvane_ahp::test
