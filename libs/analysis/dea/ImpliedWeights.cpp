/*
 * Recovers attribute weights from a solution's multipliers and can scale them to shares, the first
 * function producing the vector that the second changes in place.
 */
#include "ImpliedWeights.h"

namespace dea {

std::vector<double> ImpliedWeights(const VertexTable& table, std::span<const double> X, std::size_t first)
{
    std::vector<double> weights(static_cast<std::size_t>(table.attributes()), 0.0);
    for (int k = 0; k < table.attributes(); ++k) {
        double sum = 0.0;
        for (int p = 0; p < table.count(); ++p) {
            const std::size_t column = first + static_cast<std::size_t>(p);
            // A column beyond the end of X counts as multiplier 0.
            const double multiplier = column < X.size() ? X[column] : 0.0;
            sum += table(k, p).toDouble() * multiplier;
        }
        weights[static_cast<std::size_t>(k)] = sum;
    }
    return weights;
}

bool NormaliseShares(std::span<double> weights)
{
    double sum = 0.0;
    for (double w : weights)
        sum += w;
    // Written as a negated comparison so that a NaN sum is refused along with zero and negative
    // ones.
    if (!(sum > 0.0))
        return false;
    for (double& w : weights)
        w /= sum;
    return true;
}

} // namespace dea
