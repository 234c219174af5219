#include "SimplexCore.h"

#include <solver/SimploResult.h>

#include <QtGlobal>

#include <cmath>
#include <cstddef>

namespace simplo {

Tableau::Tableau(int constraints)
    : stride_(constraints + 2), cells_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(stride_), 0.0)
{
}

void Tableau::removeConstraint(int r, int constraints)
{
    const int m = constraints;
    for (int i = 2 + r; i <= m; ++i)
        for (int j = 0; j <= m + 1; ++j)
            (*this)(i, j) = (*this)(i + 1, j);
    for (int i = 0; i <= m; ++i)
        for (int j = r; j < m; ++j)
            (*this)(i, j) = (*this)(i, j + 1);
}

int FindLeavingRow(int rows, const Tableau& T, int columns, Notifier& notifier)
{
    const int q = columns - 1;      // entering column
    const int values = columns - 2; // basic values

    bool found = false;
    double least = 0.0;
    for (int r = 0; r < rows; ++r) {
        if (!(T(2 + r, q) > PivotTolerance))
            continue;
        const double ratio = T(2 + r, values) / T(2 + r, q);
        if (!found || ratio < least)
            least = ratio;
        found = true;
    }
    if (!found) {
        notifier.beep();
        return -1;
    }

    std::vector<int> ties;
    for (int r = 0; r < rows; ++r)
        if (T(2 + r, q) > PivotTolerance && T(2 + r, values) / T(2 + r, q) == least)
            ties.push_back(r);

    // Exact ties are broken column by column of B inverse, among the tied rows whose entry is not
    // negative (not the textbook rule, which would divide every tied row). A column in which no tied row
    // qualifies is passed over; a tie that survives every column leaves by its first row.
    for (int k = 0; k < rows && ties.size() > 1; ++k) {
        bool any = false;
        double smallest = 0.0;
        for (const int r : ties) {
            if (!(T(2 + r, k) >= 0.0))
                continue;
            const double quotient = T(2 + r, k) / T(2 + r, q);
            if (!any || quotient < smallest)
                smallest = quotient;
            any = true;
        }
        if (!any)
            continue;
        std::vector<int> kept;
        for (const int r : ties)
            if (T(2 + r, k) >= 0.0 && T(2 + r, k) / T(2 + r, q) == smallest)
                kept.push_back(r);
        ties = std::move(kept);
    }
    return ties.front();
}

void PivotTableau(int r, int firstRow, int lastRow, int firstColumn, int lastColumn, Tableau& T)
{
    const int p = 2 + r;
    const int q = lastColumn;
    const double pivot = T(p, q);
    for (int i = firstRow; i <= lastRow; ++i) {
        if (i == p)
            continue;
        // Column q comes last, so every other column reads T(i, q) before it becomes 0.
        for (int j = firstColumn; j <= q; ++j)
            T(i, j) = T(i, j) - (T(p, j) * T(i, q)) / pivot;
    }
    for (int j = firstColumn; j <= q; ++j)
        T(p, j) = T(p, j) / pivot;
}

void ReplaceArtificialInBasis(int r, int s, std::vector<int>& basis, std::vector<int>& nonbasic)
{
    basis[static_cast<std::size_t>(r)] = nonbasic[static_cast<std::size_t>(s)];
    nonbasic.erase(nonbasic.begin() + s);
}

namespace {

using Matrix = std::vector<std::vector<double>>;

// Row `row` of T times column j of MatrixA over the current constraint rows, summed from 0 in row order.
double RowTimesColumn(const SolveState& s, int row, const Matrix& A, int j)
{
    double sum = 0.0;
    for (int k = 0; k < s.m; ++k)
        sum += s.T(row, k) * A[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
    return sum;
}

struct Candidate {
    int position = -1; // in the nonbasic list; -1 when nothing enters
    double reducedCost = 0.0;
};

// Dantzig pricing over the nonbasic list in list order: the running maximum starts at 0 and is replaced
// only by a strictly larger value (the earliest of equal values wins); it enters only above zeroValue.
// The products are summed for all columns at once, row by row of MatrixA, which keeps each column's
// order k = 0, 1, .. and reads the caller's rows contiguously. A zero multiplier adds only a signed zero,
// which no comparison or later product can tell apart, so its row is skipped.
Candidate Price(const SolveState& s, int row, const Matrix& A, const std::vector<double>* costs, double zeroValue,
                std::vector<double>& sums)
{
    sums.assign(static_cast<std::size_t>(s.n), 0.0);
    for (int k = 0; k < s.m; ++k) {
        const double multiplier = s.T(row, k);
        if (multiplier == 0.0)
            continue;
        const double* a = A[static_cast<std::size_t>(k)].data();
        double* out = sums.data();
        for (int j = 0; j < s.n; ++j)
            out[j] += multiplier * a[j];
    }

    Candidate best;
    double largest = 0.0;
    for (std::size_t i = 0; i < s.nonbasic.size(); ++i) {
        const auto j = static_cast<std::size_t>(s.nonbasic[i]);
        const double reduced = sums[j] - (costs ? (*costs)[j] : 0.0);
        if (reduced > largest) {
            largest = reduced;
            best.position = static_cast<int>(i);
        }
    }
    if (best.position < 0 || !(largest > zeroValue))
        return {};
    best.reducedCost = largest;
    return best;
}

// Fills the entering column m+1 for variable j: B inverse times its column in rows 2.., its phase-2
// reduced cost in row 1 (computed here unless pricing with row 1 gave it), its phase-1 one in row 0.
void BuildEnteringColumn(SolveState& s, const Matrix& A, const std::vector<double>& C, int j, Phase phase,
                         double reducedCost)
{
    const int q = s.m + 1;
    if (phase == Phase::One) {
        s.T(0, q) = reducedCost;
        s.T(1, q) = RowTimesColumn(s, 1, A, j) - C[static_cast<std::size_t>(j)];
    } else if (phase == Phase::Two) {
        s.T(1, q) = reducedCost;
    } else {
        s.T(1, q) = RowTimesColumn(s, 1, A, j) - C[static_cast<std::size_t>(j)];
    }
    for (int r = 0; r < s.m; ++r)
        s.T(2 + r, q) = RowTimesColumn(s, 2 + r, A, j);
}

void Observe(PivotObserver* observer, Phase phase, int entering, int position, int leaving, double objective)
{
    if (observer)
        observer->pivoted(PivotStep{phase, entering, position, leaving, objective});
}

// Names the first check the input fails, or nullptr when it can be solved.
const char* InputFault(int NRealVar, int NConstraints, const Matrix& A, const std::vector<double>& B,
                       const std::vector<int>& signs, const std::vector<double>& C)
{
    if (NRealVar < 1)
        return "NRealVar must be at least 1";
    if (NConstraints < 1)
        return "NConstraints must be at least 1";
    const auto m = static_cast<std::size_t>(NConstraints);
    const auto n = static_cast<std::size_t>(NRealVar);
    if (A.size() != m)
        return "MatrixA must have NConstraints rows";
    for (const auto& row : A)
        if (row.size() != n)
            return "every row of MatrixA must have NRealVar entries";
    if (B.size() != m)
        return "VectorB must have NConstraints entries";
    if (signs.size() != m)
        return "ConstraintSigns must have NConstraints entries";
    if (C.size() != n)
        return "VectorC must have NRealVar entries";
    for (const auto& row : A)
        for (const double a : row)
            if (!std::isfinite(a))
                return "MatrixA holds a value that is not finite";
    for (const double b : B) {
        if (!std::isfinite(b))
            return "VectorB holds a value that is not finite";
        if (b < 0.0)
            return "VectorB holds a negative right-hand side";
    }
    for (const double c : C)
        if (!std::isfinite(c))
            return "VectorC holds a value that is not finite";
    return nullptr;
}

void WriteOptimum(const SolveState& s, platform::Variant& ObjVal, std::vector<double>& X)
{
    ObjVal = s.T(1, s.m);
    for (int r = 0; r < s.m; ++r) {
        const int variable = s.basis[static_cast<std::size_t>(r)];
        if (variable < s.n)
            X[static_cast<std::size_t>(variable)] = s.T(2 + r, s.m);
    }
}

} // namespace

void DriveOutArtificials(SolveState& s, Matrix& MatrixA, std::vector<double>& VectorB,
                         const std::vector<double>& VectorC, PivotObserver* observer)
{
    int r = 0;
    while (r < s.m) {
        const int artificial = s.basis[static_cast<std::size_t>(r)];
        if (artificial < s.n) {
            ++r;
            continue;
        }
        // The first column in list order with a usable entry in this row replaces the artificial; only
        // when none has one is the row a combination of the others.
        int chosen = -1;
        for (std::size_t i = 0; i < s.nonbasic.size() && chosen < 0; ++i)
            if (std::abs(RowTimesColumn(s, 2 + r, MatrixA, s.nonbasic[i])) > PivotTolerance)
                chosen = static_cast<int>(i);
        if (chosen >= 0) {
            const int j = s.nonbasic[static_cast<std::size_t>(chosen)];
            BuildEnteringColumn(s, MatrixA, VectorC, j, Phase::Change, 0.0);
            PivotTableau(r, 1, s.m + 1, 0, s.m + 1, s.T);
            ReplaceArtificialInBasis(r, chosen, s.basis, s.nonbasic);
            Observe(observer, Phase::Change, j, r, artificial, s.T(1, s.m));
            ++r;
            continue;
        }
        // Redundant row: the caller's later rows move up (the last keeps its contents), the tableau loses
        // row 2+r and column r, and the position that moves into r is visited next.
        for (int k = r; k + 1 < s.m; ++k) {
            MatrixA[static_cast<std::size_t>(k)] = MatrixA[static_cast<std::size_t>(k + 1)];
            VectorB[static_cast<std::size_t>(k)] = VectorB[static_cast<std::size_t>(k + 1)];
        }
        s.T.removeConstraint(r, s.m);
        s.basis.erase(s.basis.begin() + r);
        --s.m;
        if (observer)
            observer->rowRemoved(r);
    }
}

int SolveRevisedSimplex(int NRealVar, int NConstraints, Matrix& MatrixA, std::vector<double>& VectorB,
                        std::vector<int>& ConstraintSigns, std::vector<double>& VectorC, platform::Variant& ObjVal,
                        std::vector<double>& X, const Settings& settings, Notifier& notifier,
                        PivotObserver* observer)
{
    if (const char* fault = InputFault(NRealVar, NConstraints, MatrixA, VectorB, ConstraintSigns, VectorC)) {
        qWarning("Simplo: program refused: %s", fault);
        return Refused;
    }

    const int m = NConstraints;
    // The initial basis needs the codes as passed; the caller's copy is zeroed as columns are appended.
    const std::vector<int> codes = ConstraintSigns;

    int n = NRealVar;
    for (int i = 0; i < m; ++i) {
        const int code = codes[static_cast<std::size_t>(i)];
        if (code != 1 && code != -1)
            continue;
        for (int k = 0; k < m; ++k)
            MatrixA[static_cast<std::size_t>(k)].push_back(k == i ? (code == 1 ? 1.0 : -1.0) : 0.0);
        VectorC.push_back(0.0);
        ConstraintSigns[static_cast<std::size_t>(i)] = 0;
        ++n;
    }
    X.assign(static_cast<std::size_t>(n), 0.0);

    SolveState s(n, m);
    s.basis.resize(static_cast<std::size_t>(m));
    for (int j = 0; j < NRealVar; ++j)
        s.nonbasic.push_back(j);
    std::vector<int> surplus;
    int appended = NRealVar;
    int artificial = n;
    for (int r = 0; r < m; ++r) {
        const int code = codes[static_cast<std::size_t>(r)];
        double phaseOneCost = 1.0;
        if (code == 1) {
            s.basis[static_cast<std::size_t>(r)] = appended++;
            phaseOneCost = 0.0;
        } else {
            if (code == -1)
                surplus.push_back(appended++);
            s.basis[static_cast<std::size_t>(r)] = artificial++;
        }
        s.T(2 + r, r) = 1.0;
        s.T(2 + r, m) = VectorB[static_cast<std::size_t>(r)];
        s.T(0, r) = phaseOneCost;
        s.T(0, m) += phaseOneCost * VectorB[static_cast<std::size_t>(r)];
    }
    s.nonbasic.insert(s.nonbasic.end(), surplus.begin(), surplus.end());

    std::vector<double> sums;

    // Phase 1: minimise the sum of the artificial variables.
    for (int counter = 1;; ++counter) {
        if (counter > settings.iterationLimit) {
            notifier.iterationLimitReached();
            return IterationLimit;
        }
        const Candidate c = Price(s, 0, MatrixA, nullptr, settings.zeroValue, sums);
        if (c.position < 0) {
            if (s.T(0, s.m) > PivotTolerance)
                return Infeasible;
            break;
        }
        const int j = s.nonbasic[static_cast<std::size_t>(c.position)];
        BuildEnteringColumn(s, MatrixA, VectorC, j, Phase::One, c.reducedCost);
        const int r = FindLeavingRow(s.m, s.T, s.m + 2, notifier);
        if (r < 0)
            return Unbounded;
        PivotTableau(r, 0, s.m + 1, 0, s.m + 1, s.T);
        const int leaving = s.basis[static_cast<std::size_t>(r)];
        if (leaving < n) {
            s.basis[static_cast<std::size_t>(r)] = j;
            s.nonbasic[static_cast<std::size_t>(c.position)] = leaving;
        } else {
            ReplaceArtificialInBasis(r, c.position, s.basis, s.nonbasic);
        }
        Observe(observer, Phase::One, j, r, leaving, s.T(0, s.m));
        // A phase-1 objective within round-off of 0 is 0: a feasible program must not end as infeasible
        // at 2.2E-16; artificial variables still basic at such values are pivoted out next.
        if (!(s.T(0, s.m) > PivotTolerance))
            break;
    }

    DriveOutArtificials(s, MatrixA, VectorB, VectorC, observer);

    // Phase 2: minimise the caller's objective.
    for (int counter = 1;; ++counter) {
        if (counter > settings.iterationLimit) {
            notifier.iterationLimitReached();
            return IterationLimit;
        }
        const Candidate c = Price(s, 1, MatrixA, &VectorC, settings.zeroValue, sums);
        if (c.position < 0) {
            WriteOptimum(s, ObjVal, X);
            return Optimal;
        }
        const int j = s.nonbasic[static_cast<std::size_t>(c.position)];
        BuildEnteringColumn(s, MatrixA, VectorC, j, Phase::Two, c.reducedCost);
        bool bounded = false;
        for (int r = 0; r < s.m && !bounded; ++r)
            bounded = s.T(2 + r, s.m + 1) > PivotTolerance;
        if (!bounded) {
            // With a zeroValue below round-off a reduced cost of a few 1E-15 can enter; on a column with
            // no usable entry that is noise, not a ray, and the basis is optimal.
            if (!(c.reducedCost > PivotTolerance)) {
                WriteOptimum(s, ObjVal, X);
                return Optimal;
            }
            ObjVal = s.T(1, s.m);
            return Unbounded;
        }
        const int r = FindLeavingRow(s.m, s.T, s.m + 2, notifier);
        if (r < 0)
            return Unbounded;
        PivotTableau(r, 1, s.m + 1, 0, s.m + 1, s.T);
        const int leaving = s.basis[static_cast<std::size_t>(r)];
        s.basis[static_cast<std::size_t>(r)] = j;
        s.nonbasic[static_cast<std::size_t>(c.position)] = leaving;
        Observe(observer, Phase::Two, j, r, leaving, s.T(1, s.m));
    }
}

} // namespace simplo
