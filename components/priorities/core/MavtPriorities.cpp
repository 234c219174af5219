#include "MavtPriorities.h"

#include <cmath>

namespace prilvane {

void CalMAVTPriorities(PCMainData& d)
{
    const int atts = AttCount(d);
    double S = 0;
    for (int j = 0; j < atts; ++j)
        S += d.DocWeights.Weights[j];
    const bool weighted = S != 0 && std::isfinite(S);
    for (int i = 0; i < AltCount(d); ++i) {
        double V = 0;
        if (weighted)
            for (int j = 0; j < atts; ++j)
                V += AltValue(d, i, j) * (d.DocWeights.Weights[j] / S);
        d.DocResults.AltPriorityVal[i] = Variant(std::isfinite(V) ? V : 0.0);
    }
}

BarChart MAVTStackChart(const PCMainData& d)
{
    const int atts = AttCount(d);
    BarChart chart = StackChartFrame(d, atts);
    for (int j = 0; j < atts; ++j) {
        chart.SeriesNames[j + 1] = d.DocAttributes.AttName[j];
        for (int i = 0; i < chart.NumItems; ++i)
            chart.Data(ItemOf(chart.NumItems, i), j + 1) = Variant(AltValue(d, i, j) * d.DocWeights.Weights[j]);
    }
    return chart;
}

namespace {

VariantArray doubles(const std::array<double, common::MaxAttributes>& values, int n)
{
    VariantArray a(0, n - 1);
    for (int j = 0; j < n; ++j)
        a(j) = Variant(values[j]);
    return a;
}

} // namespace

PriorityExport MAVTExport(const PCMainData& d)
{
    const int atts = AttCount(d);
    PriorityExport out;
    out.FinalWeights = doubles(d.DocWeights.Weights, atts);
    out.FinalWeightsU = doubles(d.DocWeights.WeightsH, atts);
    out.FinalWeightsL = doubles(d.DocWeights.WeightsL, atts);
    ExportPriorities(d, out);
    return out;
}

} // namespace prilvane
