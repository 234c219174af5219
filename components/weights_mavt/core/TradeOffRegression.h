// The weights of the trade-off method: a multiple linear regression of the user's answers on the value
// differences of the two alternatives of every trade-off, without an intercept in the estimates, with a
// low and a high estimate per attribute, the regression statistics and a verbal comment on how consistent
// the answers are. Free of windows; the page shows the outcome and its message.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// One stored trade-off: the answer (-3 .. 3, 0 for "equally attractive") and the value difference
// v(A) - v(B) on every attribute (0 for the attributes not compared).
struct TradeOffObservation {
    double y = 0;
    std::vector<double> x;
};

// The inverse of a square matrix by Gauss-Jordan elimination that adds a later row to a zero pivot's row
// (rows are never swapped). A pivot counts as zero when it is within 1E-10 of the largest entry of the
// matrix; empty when the matrix has no inverse.
std::optional<std::vector<std::vector<double>>> InvertMatrix(std::vector<std::vector<double>> m);

// The record of the last regression, in the order the page keeps it.
struct MultiRegressionData {
    double Constant = 0;
    double StdErr = 0;
    double RSquared = 0;
    std::int16_t NoOfObs = 0;
    std::int16_t DF = 0;
    double ConsistencyIndex = 0;
    std::array<double, 31> Coef{};
    std::array<double, 31> Spread{};
    std::array<double, 31> LowEst{};
    std::array<double, 31> HighEst{};
};

struct Estimates {
    std::vector<double> close;
    std::vector<double> low;
    std::vector<double> high;
};

// Close estimates shifted so that the most negative becomes 0, and two spreads below and above them.
Estimates LowHighEstimation(const std::vector<double>& coefficients, const std::vector<double>& spreads);

// "  Consistency index is " with the index rounded to four decimals and the verdict of that rounded value.
QString ConsistencyComment(double consistencyIndex);

enum class RegressionFailure { None, NoInverse, ZeroTotalSum, NegativeRegressionSum, NoDegreesOfFreedom };

// The message the page shows for a failure (beep, exclamation, "Orvex"); empty for none.
QString RegressionMessage(RegressionFailure failure);

struct RegressionOutcome {
    RegressionFailure failure = RegressionFailure::None;
    bool anchorAdded = false;   // every answer was 0: one observation of answer 1 and differences 1 was added
    MultiRegressionData data;   // filled only when the regression succeeded
    Estimates weights;          // close, low and high per attribute; empty when it failed
    QString comment;
    bool succeeded() const { return failure == RegressionFailure::None; }
};

// The regression over `observations` for `attNum` attributes. A failure stores nothing: no weights, no
// statistics, no comment.
RegressionOutcome RegressMain(int attNum, std::vector<TradeOffObservation> observations);

} // namespace tolvane
