// The willingness to pay, without widgets: for the monetary attribute m and an attribute i, how much of
// m's score range the whole score range of i is worth, | range(m) / range(i) x (w(i) / w(m)) |, with the
// texts the grids show.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace paywick {

// A monetary weight at or below this is refused before anything is computed; so is one that is no number.
inline constexpr double NearZeroWeight = 1E-08;
inline bool IsNearZero(double weight) { return !(weight > NearZeroWeight); }

// The score range of each attribute, ScoreMaximum - ScoreMinimum.
struct ScoreRanges {
    std::vector<double> minimum;
    std::vector<double> maximum;
    double of(int i) const { return maximum[i] - minimum[i]; }
};

// Whether the WTPs of a weight vector are refused as a near-zero monetary weight is: the weight at
// `monetary` near zero, or any weight that is not a finite number of 0 or more, or any score range that
// is not finite. The sum and the quotients would spread such a weight over every cell, and the absolute
// value would show a negative one as a positive WTP.
bool WeightsRefused(const std::vector<double>& weights, int monetary, const ScoreRanges& ranges);

// The WTP of one attribute: nothing when it is not a finite number the fixed-point type can hold (a
// zero range, a zero weight).
std::optional<double> Wtp(double monetaryRange, double range, double weight, double monetaryWeight);

// A vector divided by its sum.
std::vector<double> Normalised(std::vector<double> w);

// Every attribute's WTP in attribute order from weights in attribute order (MAVT and AHP).
std::vector<std::optional<double>> MavtWtps(const std::vector<double>& weights, const ScoreRanges& ranges, int m);

// The DEA scaling of a weight vector in group order: each group as ratios to its reference, the benefit
// group on the cost group's scale by RefAttWR, then divided by the sum. The divisors are taken before any
// division.
std::vector<double> ScaleGroupWeights(std::vector<double> w, int BAttCount, int BRefPos, int CRefPos, double RefAttWR);

// Every position's WTP from a scaled vector in group order; attOf(p) is the attribute at position p and pm
// the monetary attribute's position.
std::vector<std::optional<double>> DeaWtps(const std::vector<double>& scaled, const std::vector<int>& attOf,
                                           const ScoreRanges& ranges, int pm);

// The cell text of a WTP: four decimals in the shortest form, or "#DIV/0!".
QString WtpText(const std::optional<double>& wtp);
// An interval's text: the smaller bound first as "[a,    b]", one number when both read the same, and
// "#DIV/0!" when either bound is not a number.
QString IntervalText(const std::optional<double>& lower, const std::optional<double>& upper);

} // namespace paywick
