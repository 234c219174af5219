#include "SensitivityRules.h"

#include <analysis/mavt/OverallValue.h>

#include <algorithm>
#include <span>

namespace sendora {

void AdjustWeights(WeightState& weights, int i, double NewWeight)
{
    auto& cur = weights.CurWeights;
    auto& work = weights.WorkWeights;
    const int n = static_cast<int>(cur.size());
    if (i < 0 || i >= n)
        return;
    const double d = NewWeight - cur[i];
    work[i] = NewWeight;
    for (int j = 0; j < n; ++j)
        if (j != i)
            work[j] -= d / (n - 1);
    for (int j = 0; j < n; ++j)
        cur[j] = work[j] >= 0 ? work[j] : 0.0;
    double S = 0;
    int c = 0;
    for (int j = 0; j < n; ++j) {
        if (j != i && cur[j] > 0) {
            S += cur[j];
            ++c;
        }
    }
    if (S == 0 || c == 0) {
        for (int j = 0; j < n; ++j)
            cur[j] = j == i ? 1.0 : 0.0;
        return;
    }
    for (int j = 0; j < n; ++j)
        if (j != i && cur[j] > 0)
            cur[j] = (1 - cur[i]) * cur[j] / S;
}

std::optional<std::vector<double>> AnalysisWeights(const SndMainData& data)
{
    const auto atts = static_cast<std::size_t>(std::clamp(data.AttNum(), 0, common::MaxAttributes));
    return mavt::NormalisedWeights(std::span(data.DocWeights.Weights).first(atts));
}

std::optional<double> PercentShare(double value, int MaxVal)
{
    if (MaxVal == 1 || MaxVal == 10 || MaxVal == 100)
        return value / MaxVal;
    return std::nullopt;
}

double PrintedShare(double value, int MaxVal) { return MaxVal == 10 || MaxVal == 100 ? value / MaxVal : value; }

} // namespace sendora
