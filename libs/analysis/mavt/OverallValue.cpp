/*
 * Turns point weights into shares of their sum and adds up values by them; OverallValue does no
 * dividing itself, so it needs the weights NormalisedWeights returns.
 */
#include "OverallValue.h"

#include <algorithm>
#include <cmath>

namespace mavt {

std::optional<std::vector<double>> NormalisedWeights(std::span<const double> weights)
{
    double S = 0;
    for (const double w : weights)
        S += w;
    // The finite test also catches a NaN weight, which a comparison with 0 lets through.
    if (S == 0 || !std::isfinite(S))
        return std::nullopt;
    std::vector<double> normalised(weights.begin(), weights.end());
    for (double& w : normalised)
        w /= S;
    return normalised;
}

double OverallValue(std::span<const double> weights, std::span<const double> values)
{
    const std::size_t n = std::min(weights.size(), values.size());
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j)
        sum += weights[j] * values[j];
    return sum;
}

} // namespace mavt
