// Two-phase revised simplex method with an explicit inverse tableau.
//
// Minimises VectorC·X over X >= 0 subject to "<=", ">=" and "=" rows. The DEA callers read not only the
// optimum but the basis it ends in (u0, returns to scale, implied weights), so the pricing, ratio-test and
// tie-breaking rules below are fixed, and so is the floating-point order of every sum.
//
// Round-off never decides the outcome on its own: ratios that only round-off sets apart count as ties,
// so the tie rule decides them; the basis inverse is recomputed from the caller's columns after a pivot
// on a small entry, every RefactorInterval pivots, and before any verdict reached on a tableau with pivots
// since its last recomputation; a run of pivots without progress falls back to the lowest-index rule;
// phase 1 ends when no artificial variable is left above zero in the basis, whatever its objective cell
// has accumulated; and no solution is reported optimal before it has been checked against every row of
// the program. These act only where round-off would otherwise decide.
//
// Free of widgets and of the component shell: the settings, the two user-facing signals (iteration-limit
// message, beep) and an optional observer of every pivot are parameters.
#pragma once

#include <platform/core/Variant.h>

#include <vector>

namespace simplo {

// Entries of the entering column at or below this are treated as zero wherever a pivot could follow:
// candidate rows of the ratio test, the unboundedness test, the choice of a column that replaces an
// artificial variable. Pivoting on round-off (say 8.9E-16) blows the tableau up.
inline constexpr double PivotTolerance = 1e-9;

// Rows of the ratio test tie when taking either leaves no basic value below zero by more than this, per
// unit of the program's size (its largest right-hand side, at least 1); the ratios of exact ties split by
// round-off lie far closer. Quotients of the tie rule's columns tie within this much, relatively.
inline constexpr double TieTolerance = 1e-11;

// The basis inverse is recomputed after this many pivots, so round-off cannot pile up without end.
inline constexpr int RefactorInterval = 32;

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

// Sees every pivot, every removal of a redundant row and every recomputation of the basis inverse, in
// order; for tests and the benchmark.
class PivotObserver {
public:
    virtual ~PivotObserver() = default;
    virtual void pivoted(const PivotStep& step) = 0;
    virtual void rowRemoved(int row) = 0;
    virtual void refactored() {}
};

// The inverse tableau: rows 0 and 1 the phase-1 and phase-2 multipliers with their objectives, rows 2+r
// B inverse (columns 0..m-1), the basic values (column m) and the entering column (column m+1).
// Removing a redundant row shrinks the logical size; the storage keeps its first width.
class Tableau {
public:
    Tableau() = default;
    explicit Tableau(int constraints) { reset(constraints); }

    // All zero for a program of `constraints` rows; the storage is kept and grows only when needed.
    void reset(int constraints);

    double& operator()(int row, int column) { return cells_[static_cast<std::size_t>(row * stride_ + column)]; }
    double operator()(int row, int column) const { return cells_[static_cast<std::size_t>(row * stride_ + column)]; }

    // Drops row 2+r and column r for a tableau of m constraint rows: later rows move up, columns r+1..m
    // (the remaining B-inverse columns and the value column) move left.
    void removeConstraint(int r, int constraints);

private:
    int stride_ = 0;
    std::vector<double> cells_;
};

// How the ratio test chooses among its tied rows.
struct LeavingRule {
    // How far below zero a basic value may go when rows tie (TieTolerance times the program's size).
    double valueSlack = TieTolerance;
    // When set, the tied row whose basic variable has the lowest number leaves (the lowest-index rule);
    // otherwise the columns of B inverse decide.
    const std::vector<int>* lowestIndexOf = nullptr;
};

// Ratio test on the entering column (column columns-1) over `rows` basis positions: the position that
// leaves, or -1 (after a beep) when no entry exceeds PivotTolerance. Ties are broken lexicographically
// over the columns of B inverse, or by the lowest basic variable where the rule says so.
int FindLeavingRow(int rows, const Tableau& T, int columns, Notifier& notifier, const LeavingRule& rule = {});

// Pivots on row 2+r and the entering column lastColumn, over rows firstRow..lastRow and columns
// firstColumn..lastColumn. Entries whose result cannot change (a zero in the pivot row or in the
// entering column) are passed over.
void PivotTableau(int r, int firstRow, int lastRow, int firstColumn, int lastColumn, Tableau& T);

// Basis position r takes the variable at nonbasic-list position s, whose entry leaves the list with the
// later entries moving up (order kept). The artificial variable that left is listed nowhere.
void ReplaceArtificialInBasis(int r, int s, std::vector<int>& basis, std::vector<int>& nonbasic);

// The working data of solves. One object serves one solve after another: its storage is sized by the
// largest program seen and reused, so a solve of a program no larger allocates nothing of its own.
struct SolveState {
    SolveState() = default;

    // Starts a solve of `columns` structural, slack and surplus columns over `constraints` rows.
    void reset(int columns, int constraints);

    int n = 0;                 // structural plus slack and surplus columns; artificials are n, n+1, ...
    int m = 0;                 // current number of constraint rows
    Tableau T;
    std::vector<int> basis;    // variable basic in each row position
    std::vector<int> nonbasic; // nonbasic structural, slack and surplus variables in list order

    // Scratch of the method, kept for the next solve.
    std::vector<int> codes;                    // the sign codes as passed, one per current row
    std::vector<char> unitColumn;              // per column of B inverse: still the unit column it began as
    std::vector<double> sums;                  // a multiplier row times every column
    std::vector<double> solution;              // the solution being checked
    std::vector<double> residual, magnitude;   // per row: the structural sum of the solution, its size
    std::vector<int> entries;                  // nonzero rows of the entering column
    std::vector<int> pivotColumns;             // nonzero columns of the pivot row
    std::vector<int> ties, kept;               // tie lists of the ratio test
    std::vector<double> factors;               // the basis and its inverse while it is recomputed
    std::vector<std::vector<double>> removedRows; // rows removed as redundant, with their codes and sides
    std::vector<int> removedCodes;
    std::vector<double> removedSides;
};

// The whole solve on the caller's arrays (MatrixA as a vector of rows); returns a simplo::Result code.
// Refuses malformed input without touching anything. `workspace` carries storage from one solve to the
// next; without one, the solve uses its own.
int SolveRevisedSimplex(int NRealVar, int NConstraints, std::vector<std::vector<double>>& MatrixA,
                        std::vector<double>& VectorB, std::vector<int>& ConstraintSigns, std::vector<double>& VectorC,
                        platform::Variant& ObjVal, std::vector<double>& X, const Settings& settings,
                        Notifier& notifier, PivotObserver* observer = nullptr, SolveState* workspace = nullptr);

} // namespace simplo
