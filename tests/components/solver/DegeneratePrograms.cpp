#include "DegeneratePrograms.h"

#include <algorithm>
#include <cstddef>

namespace simplo::testing {

namespace {

struct Row {
    std::vector<long> a;
    long side = 0;
    int sign = 0;
    long multiplier = 0; // y of the row: <= 0 for "<=", >= 0 for ">=", 0 unless the row is tight at x
};

} // namespace

// Built around a point x with many zeros and multipliers y: every row holds at x, a row with y != 0 holds
// with equality, the reduced costs c - A'y are >= 0 and 0 wherever x is positive. So x is optimal, with
// c.x = b.y. Degenerate both ways: many rows tight at x (many with b = 0 as they only touch columns where
// x is 0), rows repeating earlier ones scaled, and many reduced costs 0 besides those x needs.
KnownProgram MakeProgram(Dice& dice, Verdict verdict, int rows)
{
    const int columns = dice.between(std::max(2, rows / 3), rows);
    const auto n = static_cast<std::size_t>(columns);
    std::vector<long> x(n, 0);
    for (auto& v : x)
        v = dice.chance(35) ? dice.between(1, 4) : 0;
    // The column that becomes a ray in an unbounded program is one where x is 0.
    const auto spare = static_cast<std::size_t>(dice.between(0, columns - 1));
    x[spare] = 0;

    std::vector<Row> program;
    for (int i = 0; i < rows; ++i) {
        Row row;
        row.a.assign(n, 0);
        if (i > 0 && dice.chance(12)) {
            const auto& other = program[static_cast<std::size_t>(dice.between(0, i - 1))].a;
            const long factor = dice.between(1, 5);
            for (std::size_t j = 0; j < n; ++j)
                row.a[j] = factor * other[j];
        } else {
            const bool zeroAtX = dice.chance(40);
            for (std::size_t j = 0; j < n; ++j)
                if (dice.chance(30) && (!zeroAtX || x[j] == 0))
                    row.a[j] = dice.between(-5, 5);
        }
        long v = 0;
        for (std::size_t j = 0; j < n; ++j)
            v += row.a[j] * x[j];
        if (v < 0) {
            for (auto& e : row.a)
                e = -e;
            v = -v;
        }
        row.sign = dice.between(-1, 1);
        row.side = v;
        if (row.sign != 0 && dice.chance(30))
            row.side = row.sign == 1 ? v + dice.between(1, 6) : std::max(0L, v - dice.between(1, 6));
        if (row.side == v && dice.chance(55)) {
            const long m = dice.between(1, 3);
            row.multiplier = row.sign == 1 ? -m : row.sign == -1 ? m : (dice.chance(50) ? m : -m);
        }
        if (row.sign == 0 && dice.chance(20))
            row.sign = 2;
        program.push_back(row);
    }

    std::vector<long> c(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        long reduced = 0;
        if (x[j] == 0 && dice.chance(60))
            reduced = dice.between(1, 4);
        long priced = 0;
        for (const Row& row : program)
            priced += row.a[j] * row.multiplier;
        c[j] = priced + reduced;
    }

    KnownProgram p;
    p.verdict = verdict;
    if (verdict == Verdict::Unbounded) {
        // The spare column loosens every inequality it meets, stays out of the equalities and costs less
        // than nothing: x plus any multiple of it is feasible and ever cheaper.
        for (Row& row : program)
            row.a[spare] = row.sign == 1 ? -dice.between(0, 3) : row.sign == -1 ? dice.between(0, 3) : 0;
        c[spare] = -dice.between(1, 3);
    } else if (verdict == Verdict::Infeasible) {
        // Two rows made "<=" and a row ">=" over their sum whose side exceeds the sum of theirs.
        const auto r1 = static_cast<std::size_t>(dice.between(0, rows - 1));
        const auto r2 = static_cast<std::size_t>(dice.between(0, rows - 1));
        program[r1].sign = 1;
        program[r2].sign = 1;
        Row sum;
        sum.a.resize(n);
        for (std::size_t j = 0; j < n; ++j)
            sum.a[j] = program[r1].a[j] + program[r2].a[j];
        sum.side = program[r1].side + program[r2].side + 1;
        sum.sign = -1;
        program.insert(program.begin() + dice.between(0, rows), sum);
    }

    p.lp.NRealVar = columns;
    for (const Row& row : program) {
        p.lp.MatrixA.emplace_back(row.a.begin(), row.a.end());
        p.lp.VectorB.push_back(static_cast<double>(row.side));
        p.lp.ConstraintSigns.push_back(row.sign);
        p.multipliers.push_back(static_cast<double>(row.multiplier));
    }
    p.lp.VectorC.assign(c.begin(), c.end());
    p.point.assign(x.begin(), x.end());
    return p;
}

} // namespace simplo::testing
