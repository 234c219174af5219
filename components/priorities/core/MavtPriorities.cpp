/*
 * Computes the overall value of each alternative as a weighted sum, and prepares the stacked chart
 * and the export from the same record. PageWeights normalises the weights afresh for both the
 * calculation and the chart, which keeps the stacks in line with the stored values. The export
 * copies priorities and ranks as they stand, so CalMAVTPriorities and then CalPriorityOrder must
 * have run before it.
 */
#include "MavtPriorities.h"

#include <analysis/mavt/OverallValue.h>

#include <cmath>
#include <span>
#include <vector>

namespace prilvane {

namespace {

// The document's point weights of the attributes, normalised; nothing when they have no usable sum.
std::optional<std::vector<double>> PageWeights(const PCMainData& d)
{
    // Only the first AttCount entries take part, so leftovers in the unused tail of the array
    // cannot change the sum.
    return mavt::NormalisedWeights(std::span(d.DocWeights.Weights).first(AttCount(d)));
}

std::vector<double> AltValues(const PCMainData& d, int i)
{
    std::vector<double> values(AttCount(d));
    for (int j = 0; j < AttCount(d); ++j)
        values[j] = AltValue(d, i, j);
    return values;
}

} // namespace

void CalMAVTPriorities(PCMainData& d)
{
    const auto weights = PageWeights(d);
    for (int i = 0; i < AltCount(d); ++i) {
        // An overall value that is infinite or NaN is stored as 0, which keeps the later ranking
        // comparisons meaningful.
        const double V = weights ? mavt::OverallValue(*weights, AltValues(d, i)) : 0.0;
        d.DocResults.AltPriorityVal[i] = Variant(std::isfinite(V) ? V : 0.0);
    }
}

BarChart MAVTStackChart(const PCMainData& d)
{
    const int atts = AttCount(d);
    BarChart chart = StackChartFrame(d, atts);
    const auto weights = PageWeights(d);
    for (int j = 0; j < atts; ++j) {
        chart.SeriesNames[j + 1] = d.DocAttributes.AttName[j];
        // Each stack ends at the overall value beside it; weights without a usable sum give no segment.
        const double w = weights ? (*weights)[j] : 0.0;
        // Weights 1 and 3 normalise to 0.25 and 0.75; values 0.4 and 0.8 then give segments 0.1
        // and 0.6, a stack of 0.7.
        for (int i = 0; i < chart.NumItems; ++i)
            chart.Data(ItemOf(chart.NumItems, i), j + 1) = Variant(AltValue(d, i, j) * w);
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
