/*
 * Weights each alternative's values with the weights implied for one target and adds them up per
 * group, which gives one cost and one benefit coordinate per point.
 */
#include "EnvelopmentData.h"

#include <analysis/dea/Aggregation.h>

namespace snddea {

VariantArray EnvelopmentTable(const mdMain& d, int target)
{
    VariantArray XY(0, 2, 0, d.AltNum());
    const auto t = static_cast<std::size_t>(target);
    // A target without a row of implied weights leaves the points Empty.
    if (target < 0 || t >= d.ImpliedAttWeights.size())
        return XY;
    const std::vector<double>& W = d.ImpliedAttWeights[t];
    const auto group = [&](const std::vector<int>& list, int count, int first, int i) {
        std::vector<double> weights;
        std::vector<double> values;
        for (int p = 0; p < count; ++p) {
            const auto column = static_cast<std::size_t>(first + p);
            // Benefit weights come first in W, so with nB = 2 the cost weights start at column 2;
            // a missing column weighs 0.
            weights.push_back(column < W.size() ? W[column] : 0.0);
            values.push_back(d.DocValues.AttVData(i, list[static_cast<std::size_t>(p)]));
        }
        return dea::WeightedSum(weights, values);
    };
    for (int i = 0; i < d.AltNum(); ++i) {
        XY(1, i + 1) = Variant(group(d.CList, d.nC, d.nB, i));
        XY(2, i + 1) = Variant(group(d.BList, d.nB, 0, i));
    }
    return XY;
}

} // namespace snddea
