/*
 * Estimates attribute weights from trade-off answers by least squares. RegressMain centres the
 * observations, inverts their cross-product matrix with InvertMatrix and multiplies it by the
 * response products to get the coefficients. It then tests whether the statistics can be computed,
 * and only after that fills the record, calls LowHighEstimation for the ranges and
 * ConsistencyComment for the verdict. A failure is returned as a code that RegressionMessage turns
 * into text.
 */
#include "TradeOffRegression.h"

#include <platform/core/Variant.h>

#include <algorithm>
#include <cmath>

namespace tolvane {

std::optional<std::vector<std::vector<double>>> InvertMatrix(std::vector<std::vector<double>> m)
{
    const int k = static_cast<int>(m.size());
    double largest = 0;
    for (const auto& row : m)
        for (const double v : row)
            largest = std::max(largest, std::abs(v));
    // Differences of four-decimal values leave round-off far above an exact zero: a pivot this small is
    // a column the other rows already explain.
    const double zero = 1e-10 * largest;
    // The comparison includes equality so that an all-zero matrix, whose threshold is 0, is still
    // recognised as having no inverse.
    const auto isZero = [zero](double v) { return std::abs(v) <= zero; };
    // The right half starts as the identity. Every row operation runs over both halves, so once
    // the left half is the identity the right half holds the inverse.
    std::vector<std::vector<double>> aug(k, std::vector<double>(2 * k, 0.0));
    for (int i = 0; i < k; ++i) {
        std::copy(m[i].begin(), m[i].end(), aug[i].begin());
        aug[i][k + i] = 1;
    }
    for (int i = 0; i < k; ++i) {
        // Adding a row keeps the inverse correct just as a swap would. {{0, 1}, {1, 0}} gets the
        // first row {1, 1 | 1, 1} and ends with its true inverse, {{0, 1}, {1, 0}}.
        if (isZero(aug[i][i])) {
            for (int r = i + 1; r < k; ++r) {
                if (!isZero(aug[r][i])) {
                    for (int j = 0; j < 2 * k; ++j)
                        aug[i][j] += aug[r][j];
                    break;
                }
            }
        }
        if (isZero(aug[i][i]))
            return std::nullopt;
        // The pivot is copied because the loop overwrites it at j = i; the factor f below is
        // copied for the same reason.
        const double p = aug[i][i];
        for (int j = 0; j < 2 * k; ++j)
            aug[i][j] = (1 / p) * aug[i][j];
        // Clears the column above the pivot as well as below it, so no back substitution is
        // needed.
        for (int r = 0; r < k; ++r) {
            if (r == i)
                continue;
            const double f = aug[r][i];
            for (int j = 0; j < 2 * k; ++j)
                aug[r][j] -= f * aug[i][j];
        }
    }
    std::vector<std::vector<double>> inverse(k, std::vector<double>(k));
    for (int i = 0; i < k; ++i)
        std::copy(aug[i].begin() + k, aug[i].end(), inverse[i].begin());
    return inverse;
}

Estimates LowHighEstimation(const std::vector<double>& coefficients, const std::vector<double>& spreads)
{
    Estimates e;
    e.close = coefficients;
    // Starting at 0 means that coefficients without a negative one are left alone.
    double m = 0;
    for (const double c : e.close)
        m = std::min(m, c);
    if (m < 0)
        for (double& c : e.close)
            c += -m;
    // The ranges are built after the shift so that they move with the weights. Coefficients {-0.1,
    // 0.3} with spreads 0.05 become {0, 0.4}, with low {-0.1, 0.3} and high {0.1, 0.5}; a low
    // estimate may thus be negative.
    for (std::size_t i = 0; i < e.close.size(); ++i) {
        e.low.push_back(e.close[i] - 2 * spreads[i]);
        e.high.push_back(e.close[i] + 2 * spreads[i]);
    }
    return e;
}

QString ConsistencyComment(double consistencyIndex)
{
    // Rounding comes before the thresholds so that the verdict fits the number shown: 0.75004 is
    // shown as 0.75 and gets the verdict for 0.75.
    const platform::Currency rounded = platform::Currency::fromDouble(consistencyIndex);
    const double c = rounded.toDouble();
    QString verdict;
    if (c <= 0.75)
        verdict = QStringLiteral(", which is not good. You had better adjust the pairwise comparisons among the criteria again.");
    else if (c <= 0.85)
        verdict = QStringLiteral(", which looks good. You may get more consistent judgments if you further adjust the "
                                 "pairwise comparisons among the criteria.");
    else if (c <= 0.9)
        verdict = QStringLiteral(". It is very good! ");
    else
        verdict = QStringLiteral(". It is extremely good!");
    return QStringLiteral("  Consistency index is ") + QString::number(c, 'g', 15) + verdict;
}

QString RegressionMessage(RegressionFailure failure)
{
    switch (failure) {
    case RegressionFailure::NoInverse:
        return QStringLiteral("  Since there is no invert matrix can be abtained, the regression results are not correct!");
    case RegressionFailure::ZeroTotalSum:
        return QStringLiteral("  mL(0,0)=0, can not calculate the whole coefficients!");
    case RegressionFailure::NegativeRegressionSum:
        return QStringLiteral("  The regression sum is less than zero, can not calculate the whole coefficients!");
    case RegressionFailure::NoDegreesOfFreedom:
        return QStringLiteral("  There are too few trade-offs to calculate the whole coefficients!");
    case RegressionFailure::None:
        break;
    }
    return {};
}

// The observations are taken by value, so an added anchor does not reach the caller's list. Each
// one needs at least attNum differences.
RegressionOutcome RegressMain(int attNum, std::vector<TradeOffObservation> observations)
{
    RegressionOutcome out;
    const int k = attNum;
    // Every answer 0: an anchor observation fixes the scale (answer 1 for differences of 1 everywhere).
    if (std::all_of(observations.begin(), observations.end(), [](const TradeOffObservation& o) { return o.y == 0; })) {
        observations.push_back({1, std::vector<double>(k, 1.0)});
        out.anchorAdded = true;
    }
    // Counted after the anchor, which therefore enters the means, the degrees of freedom and
    // NoOfObs. An empty list also receives the anchor, so n is at least 1 and the divisions below
    // are defined.
    const int n = static_cast<int>(observations.size());
    std::vector<double> xMean(k, 0.0);
    double yMean = 0;
    for (const TradeOffObservation& o : observations) {
        for (int j = 0; j < k; ++j)
            xMean[j] += o.x[j];
        yMean += o.y;
    }
    for (double& m : xMean)
        m /= n;
    yMean /= n;

    // Centred cross products of the regressors, with the response, and the response's total sum of squares.
    std::vector<std::vector<double>> l(k, std::vector<double>(k, 0.0));
    std::vector<double> ly(k, 0.0);
    double lyy = 0;
    for (const TradeOffObservation& o : observations) {
        // Working with deviations from the means removes the constant term from the equations; n -
        // k - 1 degrees of freedom account for it.
        const double dy = o.y - yMean;
        for (int i = 0; i < k; ++i) {
            const double di = o.x[i] - xMean[i];
            for (int j = 0; j < k; ++j)
                l[i][j] += (o.x[j] - xMean[j]) * di;
            ly[i] += di * dy;
        }
        lyy += dy * dy;
    }

    // No inverse exists when an attribute's difference is the same in every observation, when
    // differences depend linearly on each other, or when there are no more observations than
    // attributes.
    const auto inverse = InvertMatrix(l);
    if (!inverse) {
        out.failure = RegressionFailure::NoInverse;
        return out;
    }
    std::vector<double> coef(k, 0.0);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            coef[i] += (*inverse)[i][j] * ly[j];
    // The part of lyy explained by the fit; the remainder is the residual.
    double ssr = 0;
    for (int i = 0; i < k; ++i)
        ssr += coef[i] * ly[i];
    // The residual sum of squares is never below 0; round-off of a perfect fit would put it there and
    // turn every range around (low above high by a hair), so the stored bounds would not read as ranges.
    const double sse = std::max(0.0, lyy - ssr);
    const int df = n - k - 1;
    // The first matching test decides the message. Identical non-zero answers give lyy 0, since
    // the anchor is added only for zeros. Three attributes need five observations to leave one
    // degree of freedom.
    if (lyy == 0)
        out.failure = RegressionFailure::ZeroTotalSum;
    else if (ssr < 0)
        out.failure = RegressionFailure::NegativeRegressionSum;
    else if (df <= 0)
        out.failure = RegressionFailure::NoDegreesOfFreedom;
    // Must stay ahead of the divisions by lyy and df below; it also leaves data, weights and
    // comment empty.
    if (!out.succeeded())
        return out;

    MultiRegressionData& d = out.data;
    d.Constant = 0;
    d.RSquared = ssr / lyy;
    d.StdErr = std::sqrt(std::abs(sse / df));
    d.DF = static_cast<std::int16_t>(df);
    d.NoOfObs = static_cast<std::int16_t>(n);
    // R squared adjusted for the number of attributes, with n - k = df + 1 as divisor. For n = 6,
    // k = 3 and R squared 0.9 it is 1 - 0.1 * 5 / 3 = 0.8333. A poor fit can make it negative.
    d.ConsistencyIndex = 1 - (1 - d.RSquared) * (n - 1) / (df + 1);
    std::vector<double> spread(k);
    for (int i = 0; i < k; ++i)
        spread[i] = (sse / df) * (*inverse)[i][i];
    out.weights = LowHighEstimation(coef, spread);
    // The record has room for 31 attributes; later ones are found only in out.weights. Coef
    // receives the shifted estimates, not the raw coefficients.
    for (int j = 0; j < k && j < 31; ++j) {
        d.Coef[j] = out.weights.close[j];
        d.Spread[j] = spread[j];
        d.LowEst[j] = out.weights.low[j];
        d.HighEst[j] = out.weights.high[j];
    }
    out.comment = ConsistencyComment(d.ConsistencyIndex);
    return out;
}

} // namespace tolvane
