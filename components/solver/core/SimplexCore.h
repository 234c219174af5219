// Two-phase revised simplex method with an explicit inverse tableau.
//
// Minimises VectorC·X over X >= 0 subject to "<=", ">=" and "=" rows. The DEA callers read not only the
// optimum but the basis it ends in (u0, returns to scale, implied weights), so the pricing, ratio-test and
// tie-breaking rules below are fixed exactly, and so is the floating-point order of every sum.
//
// Free of widgets and of the component shell: the settings, the two user-facing signals (iteration-limit
// message, beep) and an optional observer of every pivot are parameters.
#pragma once

#include <platform/core/Variant.h>

#include <vector>

namespace simplo {

// Entries of the entering column at or below this are treated as zero wherever a pivot could follow:
// candidate rows of the ratio test, the unboundedness test, the choice of a column that replaces an
// artificial variable, and the end of phase 1. Pivoting on round-off (say 8.9E-16) blows the tableau up.
inline constexpr double PivotTolerance = 1e-9;

// The per-thread settings as SimploSettings stores them: the iteration limit of each phase and the
// tolerance a reduced cost must exceed to enter.
struct Settings {
    int iterationLimit = 0;
    double zeroValue = 0.0;
};

// What the method tells its user: the iteration-limit message and the beep of an empty ratio test.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void iterationLimitReached() = 0;
    virtual void beep() = 0;
};

enum class Phase {
    One,    // minimising the sum of artificial variables
    Change, // pivoting the artificial variables left basic out of the basis
    Two,    // minimising the caller's objective
};

// One pivot: entering column, leaving basis position and the variable that held it, and the objective
// of the phase after the pivot (T(0, m) in phase 1, T(1, m) otherwise).
struct PivotStep {
    Phase phase = Phase::One;
    int entering = -1;
    int position = -1;
    int leaving = -1;
    double objective = 0.0;
    friend bool operator==(const PivotStep&, const PivotStep&) = default;
};

// Sees every pivot and every removal of a redundant row, in order; for tests and the benchmark.
class PivotObserver {
public:
    virtual ~PivotObserver() = default;
    virtual void pivoted(const PivotStep& step) = 0;
    virtual void rowRemoved(int row) = 0;
};

// The inverse tableau: rows 0 and 1 the phase-1 and phase-2 multipliers with their objectives, rows 2+r
// B inverse (columns 0..m-1), the basic values (column m) and the entering column (column m+1).
// Removing a redundant row shrinks the logical size; the storage keeps its first width.
class Tableau {
public:
    explicit Tableau(int constraints);

    double& operator()(int row, int column) { return cells_[static_cast<std::size_t>(row * stride_ + column)]; }
    double operator()(int row, int column) const { return cells_[static_cast<std::size_t>(row * stride_ + column)]; }

    // Drops row 2+r and column r for a tableau of m constraint rows: later rows move up, columns r+1..m
    // (the remaining B-inverse columns and the value column) move left.
    void removeConstraint(int r, int constraints);

private:
    int stride_;
    std::vector<double> cells_;
};

// Ratio test on the entering column (column columns-1) over `rows` basis positions: the position that
// leaves, or -1 (after a beep) when no entry exceeds PivotTolerance. Exact ties of the ratio are broken
// lexicographically over the columns of B inverse.
int FindLeavingRow(int rows, const Tableau& T, int columns, Notifier& notifier);

// Pivots on row 2+r and the entering column lastColumn, over rows firstRow..lastRow and columns
// firstColumn..lastColumn.
void PivotTableau(int r, int firstRow, int lastRow, int firstColumn, int lastColumn, Tableau& T);

// Basis position r takes the variable at nonbasic-list position s, whose entry leaves the list with the
// later entries moving up (order kept). The artificial variable that left is listed nowhere.
void ReplaceArtificialInBasis(int r, int s, std::vector<int>& basis, std::vector<int>& nonbasic);

// The working data of one solve.
struct SolveState {
    SolveState(int columns, int constraints) : n(columns), m(constraints), T(constraints) {}

    int n;                     // structural plus slack and surplus columns; artificials are n, n+1, ...
    int m;                     // current number of constraint rows
    Tableau T;
    std::vector<int> basis;    // variable basic in each row position
    std::vector<int> nonbasic; // nonbasic structural, slack and surplus variables in list order
};

// Between the phases: every basis position still holding an artificial variable takes the first nonbasic
// column (in list order) with a usable entry in its row; a row where none qualifies is redundant and is
// removed, also from the caller's MatrixA and VectorB (later rows move up, the last keeps its contents).
void DriveOutArtificials(SolveState& state, std::vector<std::vector<double>>& MatrixA, std::vector<double>& VectorB,
                         const std::vector<double>& VectorC, PivotObserver* observer);

// The whole solve on the caller's arrays (MatrixA as a vector of rows); returns a simplo::Result code.
// Refuses malformed input without touching anything.
int SolveRevisedSimplex(int NRealVar, int NConstraints, std::vector<std::vector<double>>& MatrixA,
                        std::vector<double>& VectorB, std::vector<int>& ConstraintSigns, std::vector<double>& VectorC,
                        platform::Variant& ObjVal, std::vector<double>& X, const Settings& settings,
                        Notifier& notifier, PivotObserver* observer = nullptr);

} // namespace simplo
