/*
 * Computes corner-weighted sums of an alternative's values. AggregateGroup runs AggregatedValue
 * for each pair of alternative and corner, while WeightedSum does the same arithmetic for weights
 * that come as a plain span.
 */
#include "Aggregation.h"

namespace dea {

Currency WeightedSum(std::span<const double> weights, std::span<const double> values)
{
    Currency sum;
    // Stops at the shorter span, so surplus weights or values are ignored.
    for (std::size_t k = 0; k < weights.size() && k < values.size(); ++k)
        sum += Currency::fromDouble(weights[k] * values[k]);
    return sum;
}

Currency AggregatedValue(const VertexTable& table, int corner, std::span<const double> values)
{
    Currency sum;
    // Here the table sets the length: values must hold at least table.attributes() entries, as
    // nothing checks it.
    for (int k = 0; k < table.attributes(); ++k)
        sum += Currency::fromDouble(table(k, corner).toDouble() * values[static_cast<std::size_t>(k)]);
    return sum;
}

std::vector<std::vector<Currency>> AggregateGroup(const VertexTable& table,
                                                  const std::vector<std::vector<double>>& groupValues)
{
    std::vector<std::vector<Currency>> result;
    result.reserve(groupValues.size());
    for (const auto& values : groupValues) {
        std::vector<Currency> row(static_cast<std::size_t>(table.count()));
        for (int p = 0; p < table.count(); ++p)
            row[static_cast<std::size_t>(p)] = AggregatedValue(table, p, values);
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace dea
