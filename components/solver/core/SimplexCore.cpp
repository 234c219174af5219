#include "SimplexCore.h"

#include <solver/SimploResult.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace simplo {

namespace {

using Matrix = std::vector<std::vector<double>>;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A pivot smaller than this against its column's largest entry loses that many digits: the basis
// inverse is recomputed after it (and, if it was formed by pivots since the last recomputation, before
// it, in case the entry is round-off of a zero).
constexpr double SmallPivot = 1e-7;

// A solution counts as satisfying a row when the row misses its side by no more than this against the
// row's size (the larger of its side and the sum of its terms' magnitudes, at least 1); values this far
// below zero, per unit of the program's size, are round-off of zero.
constexpr double RowTolerance = 5e-10;

// The multipliers price the basic columns at their own costs to within this, per unit of the largest cost.
constexpr double DualTolerance = 1e-9;

// An objective that moves by less than this, relatively, has not improved; after StallRun such pivots
// in a row the entering column is the lowest-numbered candidate until it improves again.
constexpr double ProgressTolerance = 1e-11;
constexpr int StallRun = 24;

// A basis whose elimination meets no pivot above this, against its largest entry, is singular.
constexpr double SingularTolerance = 1e-13;

} // namespace

void Tableau::reset(int constraints)
{
    stride_ = constraints + 2;
    cells_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(stride_), 0.0);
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

namespace {

// The ratio test with its tie lists in the caller's storage; -1 when no entry exceeds PivotTolerance.
// Rows tie when the step of either keeps every row's value above -valueSlack (the bound below is the
// largest such step); among them the columns of B inverse decide, taking only rows whose entry is not
// negative and keeping those whose quotient is within round-off of the least.
int LeavingRow(int rows, const Tableau& T, int columns, const LeavingRule& rule, std::vector<int>& ties,
               std::vector<int>& kept)
{
    const int q = columns - 1;      // entering column
    const int values = columns - 2; // basic values

    bool found = false;
    double bound = 0.0;
    for (int r = 0; r < rows; ++r) {
        const double a = T(2 + r, q);
        if (!(a > PivotTolerance))
            continue;
        const double step = (T(2 + r, values) + rule.valueSlack) / a;
        if (!found || step < bound)
            bound = step;
        found = true;
    }
    if (!found)
        return -1;

    ties.clear();
    for (int r = 0; r < rows; ++r) {
        const double a = T(2 + r, q);
        if (a > PivotTolerance && T(2 + r, values) / a <= bound)
            ties.push_back(r);
    }

    if (rule.lowestIndexOf) {
        const std::vector<int>& basis = *rule.lowestIndexOf;
        int best = ties.front();
        for (const int r : ties)
            if (basis[At(r)] < basis[At(best)])
                best = r;
        return best;
    }

    // Column by column of B inverse, among the tied rows whose entry is not negative (not the textbook
    // rule, which would divide every tied row). A column in which no tied row qualifies is passed over;
    // a tie that survives every column leaves by its first row.
    for (int k = 0; k < rows && ties.size() > 1; ++k) {
        bool any = false;
        double smallest = 0.0;
        for (const int r : ties) {
            const double quotient = T(2 + r, k) / T(2 + r, q);
            if (!(quotient >= -TieTolerance))
                continue;
            if (!any || quotient < smallest)
                smallest = quotient;
            any = true;
        }
        if (!any)
            continue;
        const double limit = smallest + TieTolerance * std::max(1.0, std::abs(smallest));
        kept.clear();
        for (const int r : ties) {
            const double quotient = T(2 + r, k) / T(2 + r, q);
            if (quotient >= -TieTolerance && quotient <= limit)
                kept.push_back(r);
        }
        ties.swap(kept);
    }
    return ties.front();
}

// PivotTableau with the nonzero columns of the pivot row gathered in the caller's storage.
void Pivot(int r, int firstRow, int lastRow, int firstColumn, int lastColumn, Tableau& T, std::vector<int>& columns)
{
    const int p = 2 + r;
    const int q = lastColumn;
    const double pivot = T(p, q);
    // A zero in the pivot row subtracts only a signed zero and a zero in the entering column leaves its
    // row as it is, so both are passed over; no later comparison or product tells the zeros apart.
    columns.clear();
    for (int j = firstColumn; j < q; ++j)
        if (T(p, j) != 0.0)
            columns.push_back(j);
    for (int i = firstRow; i <= lastRow; ++i) {
        if (i == p)
            continue;
        const double factor = T(i, q);
        if (factor == 0.0)
            continue;
        for (const int j : columns)
            T(i, j) = T(i, j) - (T(p, j) * factor) / pivot;
        T(i, q) = factor - (pivot * factor) / pivot;
    }
    for (const int j : columns)
        T(p, j) = T(p, j) / pivot;
    T(p, q) = pivot / pivot;
}

} // namespace

int FindLeavingRow(int rows, const Tableau& T, int columns, Notifier& notifier, const LeavingRule& rule)
{
    std::vector<int> ties, kept;
    const int r = LeavingRow(rows, T, columns, rule, ties, kept);
    if (r < 0)
        notifier.beep();
    return r;
}

void PivotTableau(int r, int firstRow, int lastRow, int firstColumn, int lastColumn, Tableau& T)
{
    std::vector<int> columns;
    Pivot(r, firstRow, lastRow, firstColumn, lastColumn, T, columns);
}

void ReplaceArtificialInBasis(int r, int s, std::vector<int>& basis, std::vector<int>& nonbasic)
{
    basis[At(r)] = nonbasic[At(s)];
    nonbasic.erase(nonbasic.begin() + s);
}

void SolveState::reset(int columns, int constraints)
{
    n = columns;
    m = constraints;
    T.reset(constraints);
    basis.assign(At(constraints), 0);
    unitColumn.assign(At(constraints), 1);
    residual.assign(At(constraints), 0.0);
    magnitude.assign(At(constraints), 0.0);
    nonbasic.clear();
    removedRows.clear();
    removedCodes.clear();
    removedSides.clear();
}

namespace {

// Names the first check the input fails, or nullptr when it can be solved.
const char* InputFault(int NRealVar, int NConstraints, const Matrix& A, const std::vector<double>& B,
                       const std::vector<int>& signs, const std::vector<double>& C)
{
    if (NRealVar < 1)
        return "NRealVar must be at least 1";
    if (NConstraints < 1)
        return "NConstraints must be at least 1";
    const auto m = At(NConstraints);
    const auto n = At(NRealVar);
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

// Whether a row with sign code `code` and side `side` holds for a solution whose terms sum to `sum`,
// their magnitudes to `magnitude`: it may miss by RowTolerance of the row's size, at least 1.
bool RowHolds(int code, double sum, double magnitude, double side)
{
    const double miss = code == 1 ? sum - side : code == -1 ? side - sum : std::abs(sum - side);
    return miss <= RowTolerance * std::max({1.0, std::abs(side), magnitude});
}

struct Candidate {
    int position = -1; // in the nonbasic list; -1 when nothing enters
    double reducedCost = 0.0;
};

// One solve over the caller's arrays, with the procedures of the method as members.
class Method {
public:
    Method(SolveState& s, int NRealVar, Matrix& A, std::vector<double>& B, const std::vector<double>& C,
           const Settings& settings, Notifier& notifier, PivotObserver* observer)
        : s(s), structurals_(NRealVar), A(A), B(B), C(C), settings_(settings), notifier_(notifier),
          observer_(observer)
    {
    }

    void setUp();
    int phaseOne();
    int driveOutArtificials();
    int phaseTwo(platform::Variant& ObjVal, std::vector<double>& X);

private:
    // How an iteration goes on after a step that round-off could have misled.
    enum class Step {
        Go,     // on as planned: the step was sound, or the tableau fresh so the verdict stands
        Redo,   // the inverse was recomputed: the iteration is done again
        Failed, // the basis could not be inverted
    };

    Candidate price(int row, bool phaseTwo);
    void buildEnteringColumn(int j, Phase phase, double reducedCost);
    double rowTimesColumn(int row, int j) const;
    double enteringLargest() const;
    bool enteringUsable() const;
    int leavingRow();
    bool pivotIsSmall(int r, double largest) const;
    bool pivot(int r, int firstRow, double largest, Phase phase, int entering, int leaving);
    Step enter(const Candidate& c, int j, double largest, Phase phase);
    Step recheck();
    bool refactor();
    bool artificialAboveZero() const;
    bool checkSolution();
    void startRun(double objective);
    void progress(double objective);

    SolveState& s;
    int structurals_;
    Matrix& A;
    std::vector<double>& B;
    const std::vector<double>& C;
    const Settings& settings_;
    Notifier& notifier_;
    PivotObserver* observer_;

    double size_ = 1.0;     // the largest right-hand side, at least 1
    double costSize_ = 1.0; // the largest cost, at least 1
    int sinceRefactor_ = 0;
    double runObjective_ = 0.0;
    int runLength_ = 0;
    bool lowestIndex_ = false;
};

void Method::setUp()
{
    const int m = s.m;
    for (const double b : B)
        size_ = std::max(size_, std::abs(b));
    for (const double c : C)
        costSize_ = std::max(costSize_, std::abs(c));

    for (int j = 0; j < structurals_; ++j)
        s.nonbasic.push_back(j);
    int appended = structurals_;
    int artificial = s.n;
    for (int r = 0; r < m; ++r) {
        const int code = s.codes[At(r)];
        double phaseOneCost = 1.0;
        if (code == 1) {
            s.basis[At(r)] = appended++;
            phaseOneCost = 0.0;
        } else {
            if (code == -1)
                s.nonbasic.push_back(appended++);
            s.basis[At(r)] = artificial++;
        }
        s.T(2 + r, r) = 1.0;
        s.T(2 + r, m) = B[At(r)];
        s.T(0, r) = phaseOneCost;
        s.T(0, m) += phaseOneCost * B[At(r)];
    }
}

// Dantzig pricing over the nonbasic list in list order: the running maximum starts at 0 and is replaced
// only by a strictly larger value (the earliest of equal values wins); it enters only above zeroValue.
// After a run without progress the lowest-numbered column above zeroValue enters instead.
// The products are summed for all columns at once, row by row of MatrixA, which keeps each column's
// order k = 0, 1, .. and reads the caller's rows contiguously. A zero multiplier adds only a signed zero,
// which no comparison or later product can tell apart, so its row is skipped.
Candidate Method::price(int row, bool phaseTwo)
{
    s.sums.assign(At(s.n), 0.0);
    for (int k = 0; k < s.m; ++k) {
        const double multiplier = s.T(row, k);
        if (multiplier == 0.0)
            continue;
        const double* a = A[At(k)].data();
        double* out = s.sums.data();
        for (int j = 0; j < s.n; ++j)
            out[j] += multiplier * a[j];
    }

    Candidate best;
    double largest = 0.0;
    for (std::size_t i = 0; i < s.nonbasic.size(); ++i) {
        const auto j = At(s.nonbasic[i]);
        const double reduced = s.sums[j] - (phaseTwo ? C[j] : 0.0);
        if (lowestIndex_) {
            if (reduced > settings_.zeroValue && (best.position < 0 || s.nonbasic[i] < s.nonbasic[At(best.position)])) {
                best.position = static_cast<int>(i);
                largest = reduced;
            }
        } else if (reduced > largest) {
            largest = reduced;
            best.position = static_cast<int>(i);
        }
    }
    if (best.position < 0 || !(largest > settings_.zeroValue))
        return {};
    best.reducedCost = largest;
    return best;
}

// Row `row` of T times column j of MatrixA over the current constraint rows, summed from 0 in row order.
double Method::rowTimesColumn(int row, int j) const
{
    double sum = 0.0;
    for (int k = 0; k < s.m; ++k)
        sum += s.T(row, k) * A[At(k)][At(j)];
    return sum;
}

// Fills the entering column m+1 for variable j: B inverse times its column in rows 2.., its phase-2
// reduced cost in row 1 (computed here unless pricing with row 1 gave it), its phase-1 one in row 0.
// Each entry is the sum over k = 0, 1, .. in row order. Terms with a zero factor add only signed zeros
// and are passed over: the column's own zeros, and in a column of B inverse that is still a unit column
// every row but its own.
void Method::buildEnteringColumn(int j, Phase phase, double reducedCost)
{
    const int q = s.m + 1;
    s.entries.clear();
    for (int k = 0; k < s.m; ++k)
        if (A[At(k)][At(j)] != 0.0)
            s.entries.push_back(k);
    if (phase != Phase::Two) {
        double sum = 0.0;
        for (const int k : s.entries)
            sum += s.T(1, k) * A[At(k)][At(j)];
        s.T(1, q) = sum - C[At(j)];
        if (phase == Phase::One)
            s.T(0, q) = reducedCost;
    } else {
        s.T(1, q) = reducedCost;
    }
    for (int r = 0; r < s.m; ++r)
        s.T(2 + r, q) = 0.0;
    for (const int k : s.entries) {
        const double a = A[At(k)][At(j)];
        if (s.unitColumn[At(k)]) {
            s.T(2 + k, q) += s.T(2 + k, k) * a;
            continue;
        }
        for (int r = 0; r < s.m; ++r)
            s.T(2 + r, q) += s.T(2 + r, k) * a;
    }
}

double Method::enteringLargest() const
{
    double largest = 0.0;
    for (int r = 0; r < s.m; ++r)
        largest = std::max(largest, std::abs(s.T(2 + r, s.m + 1)));
    return largest;
}

bool Method::enteringUsable() const
{
    for (int r = 0; r < s.m; ++r)
        if (s.T(2 + r, s.m + 1) > PivotTolerance)
            return true;
    return false;
}

int Method::leavingRow()
{
    LeavingRule rule;
    rule.valueSlack = TieTolerance * size_;
    if (lowestIndex_)
        rule.lowestIndexOf = &s.basis;
    return LeavingRow(s.m, s.T, s.m + 2, rule, s.ties, s.kept);
}

bool Method::pivotIsSmall(int r, double largest) const
{
    return std::abs(s.T(2 + r, s.m + 1)) < SmallPivot * largest;
}

// Pivots on basis position r, reports the step and recomputes the inverse where the pivot was small or
// the interval is over; false when that recomputation finds the basis singular.
bool Method::pivot(int r, int firstRow, double largest, Phase phase, int entering, int leaving)
{
    const bool small = pivotIsSmall(r, largest);
    Pivot(r, firstRow, s.m + 1, 0, s.m + 1, s.T, s.pivotColumns);
    for (const int k : s.pivotColumns)
        if (k < s.m)
            s.unitColumn[At(k)] = 0;
    ++sinceRefactor_;
    if (observer_)
        observer_->pivoted(PivotStep{phase, entering, r, leaving, s.T(phase == Phase::One ? 0 : 1, s.m)});
    if (small || sinceRefactor_ >= RefactorInterval)
        return refactor();
    return true;
}

// Before a verdict reached on a tableau with pivots since its last recomputation: the inverse is
// recomputed and the iteration redone.
Method::Step Method::recheck()
{
    if (sinceRefactor_ == 0)
        return Step::Go;
    return refactor() ? Step::Redo : Step::Failed;
}

// The pivot of an iteration whose column j entered: the ratio test, a fresh inverse first where a small
// pivot comes from a stale one (it may be round-off of a zero), the basis update, the pivot and the
// progress of the phase's objective.
Method::Step Method::enter(const Candidate& c, int j, double largest, Phase phase)
{
    const int r = leavingRow();
    if (pivotIsSmall(r, largest) && sinceRefactor_ > 0)
        return refactor() ? Step::Redo : Step::Failed;
    const int leaving = s.basis[At(r)];
    if (leaving < s.n) {
        s.basis[At(r)] = j;
        s.nonbasic[At(c.position)] = leaving;
    } else {
        ReplaceArtificialInBasis(r, c.position, s.basis, s.nonbasic);
    }
    const int row = phase == Phase::One ? 0 : 1;
    if (!pivot(r, row, largest, phase, j, leaving))
        return Step::Failed;
    progress(s.T(row, s.m));
    return Step::Go;
}

// Recomputes B inverse from the caller's columns of the basic variables (unit columns for artificial
// ones), then the basic values from VectorB and both multiplier rows with their objectives, by
// Gauss-Jordan elimination with partial pivoting. False when the basis is singular.
bool Method::refactor()
{
    const int m = s.m;
    const int width = 2 * m;
    s.factors.assign(At(m) * At(width), 0.0);
    auto F = [&](int i, int j) -> double& { return s.factors[At(i) * At(width) + At(j)]; };
    double largest = 0.0;
    for (int r = 0; r < m; ++r) {
        const int j = s.basis[At(r)];
        for (int k = 0; k < m; ++k) {
            const double a = j >= s.n ? (k == r ? 1.0 : 0.0) : A[At(k)][At(j)];
            F(k, r) = a;
            largest = std::max(largest, std::abs(a));
        }
        F(r, m + r) = 1.0;
    }
    for (int c = 0; c < m; ++c) {
        int p = c;
        for (int i = c + 1; i < m; ++i)
            if (std::abs(F(i, c)) > std::abs(F(p, c)))
                p = i;
        if (!(std::abs(F(p, c)) > SingularTolerance * largest))
            return false;
        if (p != c)
            for (int j = 0; j < width; ++j)
                std::swap(F(p, j), F(c, j));
        const double pivot = F(c, c);
        for (int j = c; j < width; ++j)
            F(c, j) /= pivot;
        for (int i = 0; i < m; ++i) {
            if (i == c)
                continue;
            const double factor = F(i, c);
            if (factor == 0.0)
                continue;
            for (int j = c; j < width; ++j)
                F(i, j) -= factor * F(c, j);
        }
    }
    // Row r of the right half is row r of B inverse, the row of basis position r.
    for (int r = 0; r < m; ++r) {
        double value = 0.0;
        for (int k = 0; k < m; ++k) {
            s.T(2 + r, k) = F(r, m + k);
            value += F(r, m + k) * B[At(k)];
        }
        s.T(2 + r, m) = value;
    }
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k <= m; ++k) {
            double sum = 0.0;
            for (int r = 0; r < m; ++r) {
                const int j = s.basis[At(r)];
                const double cost = row == 0 ? (j >= s.n ? 1.0 : 0.0) : (j >= s.n ? 0.0 : C[At(j)]);
                sum += cost * s.T(2 + r, k);
            }
            s.T(row, k) = sum;
        }
    }
    for (int k = 0; k < m; ++k) {
        bool unit = true;
        for (int r = 0; r < m && unit; ++r)
            unit = s.T(2 + r, k) == (r == k ? 1.0 : 0.0);
        s.unitColumn[At(k)] = unit;
    }
    sinceRefactor_ = 0;
    if (observer_)
        observer_->refactored();
    return true;
}

// Phase 1 is over when no artificial variable is basic above round-off of zero.
bool Method::artificialAboveZero() const
{
    for (int r = 0; r < s.m; ++r)
        if (s.basis[At(r)] >= s.n && s.T(2 + r, s.m) > PivotTolerance * size_)
            return true;
    return false;
}

void Method::startRun(double objective)
{
    runObjective_ = objective;
    runLength_ = 0;
    lowestIndex_ = false;
}

void Method::progress(double objective)
{
    if (objective < runObjective_ - ProgressTolerance * std::max(1.0, std::abs(runObjective_))) {
        startRun(objective);
        return;
    }
    if (++runLength_ >= StallRun)
        lowestIndex_ = true;
}

int Method::phaseOne()
{
    startRun(s.T(0, s.m));
    for (int counter = 1;;) {
        if (counter > settings_.iterationLimit) {
            notifier_.iterationLimitReached();
            return IterationLimit;
        }
        const Candidate c = price(0, false);
        Step step = Step::Go;
        if (c.position < 0) {
            if (!artificialAboveZero())
                return 0;
            step = recheck();
            if (step == Step::Go)
                return Infeasible;
        } else {
            const int j = s.nonbasic[At(c.position)];
            buildEnteringColumn(j, Phase::One, c.reducedCost);
            if (enteringUsable()) {
                step = enter(c, j, enteringLargest(), Phase::One);
            } else if ((step = recheck()) == Step::Go) {
                notifier_.beep();
                return Unbounded;
            }
        }
        if (step == Step::Failed)
            return NumericalFailure;
        if (step == Step::Redo)
            continue;
        if (!artificialAboveZero())
            return 0;
        ++counter;
    }
}

// Between the phases: every basis position still holding an artificial variable takes the first nonbasic
// column (in list order) with a usable entry in its row; a row where none qualifies is redundant and is
// removed, also from the caller's MatrixA and VectorB (later rows move up, the last keeps its contents).
int Method::driveOutArtificials()
{
    int r = 0;
    while (r < s.m) {
        const int artificial = s.basis[At(r)];
        if (artificial < s.n) {
            ++r;
            continue;
        }
        int chosen = -1;
        for (std::size_t i = 0; i < s.nonbasic.size() && chosen < 0; ++i)
            if (std::abs(rowTimesColumn(2 + r, s.nonbasic[i])) > PivotTolerance)
                chosen = static_cast<int>(i);
        if (chosen >= 0) {
            const int j = s.nonbasic[At(chosen)];
            buildEnteringColumn(j, Phase::Change, 0.0);
            const double largest = enteringLargest();
            if (pivotIsSmall(r, largest) && sinceRefactor_ > 0) {
                if (!refactor())
                    return NumericalFailure;
                continue;
            }
            ReplaceArtificialInBasis(r, chosen, s.basis, s.nonbasic);
            if (!pivot(r, 1, largest, Phase::Change, j, artificial))
                return NumericalFailure;
            ++r;
            continue;
        }
        const Step step = recheck();
        if (step == Step::Failed)
            return NumericalFailure;
        if (step == Step::Redo)
            continue;
        // Redundant row: kept aside for the final check, then the caller's later rows move up (the last
        // keeps its contents), the tableau loses row 2+r and column r, and the position that moves into
        // r is visited next.
        s.removedRows.push_back(A[At(r)]);
        s.removedSides.push_back(B[At(r)]);
        s.removedCodes.push_back(s.codes[At(r)]);
        for (int k = r; k + 1 < s.m; ++k) {
            A[At(k)] = A[At(k + 1)];
            B[At(k)] = B[At(k + 1)];
        }
        s.codes.erase(s.codes.begin() + r);
        s.unitColumn.erase(s.unitColumn.begin() + r);
        s.T.removeConstraint(r, s.m);
        s.basis.erase(s.basis.begin() + r);
        --s.m;
        if (observer_)
            observer_->rowRemoved(r);
    }
    return 0;
}

// Whether the basic solution satisfies every row of the program as the caller passed it, the removed
// rows too, to RowTolerance; whether its values are not negative beyond round-off; and whether the
// multipliers price every basic column at its cost. The solution, with round-off below zero set to zero,
// is left in s.solution. Row sums run column by column over the nonzero structural values.
bool Method::checkSolution()
{
    s.solution.assign(At(s.n), 0.0);
    for (int i = 0; i < s.m; ++i) {
        s.residual[At(i)] = 0.0;
        s.magnitude[At(i)] = 0.0;
    }
    for (int r = 0; r < s.m; ++r) {
        const int j = s.basis[At(r)];
        const double value = s.T(2 + r, s.m);
        if (j >= s.n || value < -RowTolerance * size_)
            return false;
        if (std::abs(s.sums[At(j)] - C[At(j)]) > DualTolerance * costSize_)
            return false;
        if (!(value > 0.0))
            continue;
        s.solution[At(j)] = value;
        if (j >= structurals_)
            continue;
        for (int i = 0; i < s.m; ++i) {
            const double term = A[At(i)][At(j)] * value;
            s.residual[At(i)] += term;
            s.magnitude[At(i)] += std::abs(term);
        }
    }
    for (int i = 0; i < s.m; ++i)
        if (!RowHolds(s.codes[At(i)], s.residual[At(i)], s.magnitude[At(i)], B[At(i)]))
            return false;
    for (std::size_t i = 0; i < s.removedRows.size(); ++i) {
        const std::vector<double>& row = s.removedRows[i];
        double sum = 0.0;
        double magnitude = 0.0;
        for (int j = 0; j < structurals_; ++j) {
            const double term = row[At(j)] * s.solution[At(j)];
            sum += term;
            magnitude += std::abs(term);
        }
        if (!RowHolds(s.removedCodes[i], sum, magnitude, s.removedSides[i]))
            return false;
    }
    return true;
}

int Method::phaseTwo(platform::Variant& ObjVal, std::vector<double>& X)
{
    startRun(s.T(1, s.m));
    for (int counter = 1;;) {
        if (counter > settings_.iterationLimit) {
            notifier_.iterationLimitReached();
            return IterationLimit;
        }
        const Candidate c = price(1, true);
        // With a zeroValue below round-off a reduced cost of a few 1E-15 can enter; on a column with no
        // usable entry that is noise, not a ray, and the basis is optimal.
        bool optimal = c.position < 0;
        Step step = Step::Go;
        if (!optimal) {
            const int j = s.nonbasic[At(c.position)];
            buildEnteringColumn(j, Phase::Two, c.reducedCost);
            if (enteringUsable()) {
                step = enter(c, j, enteringLargest(), Phase::Two);
            } else if (c.reducedCost > PivotTolerance) {
                if ((step = recheck()) == Step::Go) {
                    ObjVal = s.T(1, s.m);
                    return Unbounded;
                }
            } else {
                optimal = true;
            }
        }
        if (optimal) {
            if (checkSolution()) {
                ObjVal = s.T(1, s.m);
                X = s.solution;
                return Optimal;
            }
            // A solution that misses a row even from a fresh inverse is no answer.
            if ((step = recheck()) == Step::Go)
                return NumericalFailure;
        }
        if (step == Step::Failed)
            return NumericalFailure;
        if (step == Step::Redo)
            continue;
        ++counter;
    }
}

} // namespace

int SolveRevisedSimplex(int NRealVar, int NConstraints, Matrix& MatrixA, std::vector<double>& VectorB,
                        std::vector<int>& ConstraintSigns, std::vector<double>& VectorC, platform::Variant& ObjVal,
                        std::vector<double>& X, const Settings& settings, Notifier& notifier,
                        PivotObserver* observer, SolveState* workspace)
{
    if (const char* fault = InputFault(NRealVar, NConstraints, MatrixA, VectorB, ConstraintSigns, VectorC)) {
        qWarning("Simplo: program refused: %s", fault);
        return Refused;
    }

    SolveState local;
    SolveState& s = workspace ? *workspace : local;
    const int m = NConstraints;

    // One slack (+1) or surplus (-1) column per inequality row, in row order: every row grows once to its
    // final width, the new entries 0 but the row's own.
    int n = NRealVar;
    for (const int code : ConstraintSigns)
        if (code == 1 || code == -1)
            ++n;
    s.reset(n, m);
    s.codes.assign(ConstraintSigns.begin(), ConstraintSigns.end());
    for (auto& row : MatrixA)
        row.resize(At(n), 0.0);
    VectorC.resize(At(n), 0.0);
    int column = NRealVar;
    for (int i = 0; i < m; ++i) {
        const int code = s.codes[At(i)];
        if (code != 1 && code != -1)
            continue;
        MatrixA[At(i)][At(column++)] = code == 1 ? 1.0 : -1.0;
        ConstraintSigns[At(i)] = 0;
    }
    X.assign(At(n), 0.0);

    Method method(s, NRealVar, MatrixA, VectorB, VectorC, settings, notifier, observer);
    method.setUp();
    if (const int result = method.phaseOne())
        return result;
    if (const int result = method.driveOutArtificials())
        return result;
    return method.phaseTwo(ObjVal, X);
}

} // namespace simplo
