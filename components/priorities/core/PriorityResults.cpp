/*
 * Reads the decision's counts, values and results for the priority pages and shapes them into
 * ranks, grid texts, export arrays and chart frames. Every loop takes its limit from AttCount or
 * AltCount, which hold the stored counts within the size of the records. CalPriorityOrder is the
 * one function that writes to the wizard's data, and it needs AltPriorityVal filled first. The
 * chart functions share one frame builder, and callers then fill Data by item and series.
 */
#include "PriorityResults.h"

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>

#include <algorithm>

namespace prilvane {

int AttCount(const PCMainData& d) { return std::clamp<int>(d.DecisionFileHeader.AttNum, 0, common::MaxAttributes); }

int AltCount(const PCMainData& d)
{
    return std::clamp<int>(d.DecisionFileHeader.AltNum, 0, common::MaxAlternatives);
}

double AltValue(const PCMainData& d, int i, int j) { return d.DocValues.AttVData(i, j); }

void CalPriorityOrder(PCMainData& d)
{
    const int n = AltCount(d);
    auto& values = d.DocResults.AltPriorityVal;
    for (int i = 0; i < n; ++i) {
        // A priority without a number ranks as 0, the same way on both sides of the comparison.
        const double mine = values[i].numberOrZero();
        const auto greater = std::count_if(values.begin(), values.begin() + n,
                                           [&](const Variant& v) { return v.numberOrZero() > mine; });
        // Priorities 0.9, 0.9 and 0.5 get the ranks 1, 1 and 3. Only the order array is written,
        // so the values being compared stay unchanged during the loop.
        d.DocResults.AltPriOrder[i] = Variant(static_cast<Integer>(1 + greater));
    }
}

std::optional<QString> OverallValueText(const Variant& priority, Integer MaxVal)
{
    if (MaxVal != 1 && MaxVal != 10 && MaxVal != 100)
        return std::nullopt;
    // The percent sign in the format multiplies by 100, so 80 on a scale of 100 is divided to 0.8
    // and shown as 80.00%.
    return platform::Format(Variant(priority.numberOrZero() / MaxVal), QStringLiteral("0.00%"));
}

std::optional<WeightRows> VPRGridRows(const PCMainData& d, int Source)
{
    if (Source != 0 && Source != 1)
        return std::nullopt;
    WeightRows rows;
    for (int j = 0; j < AttCount(d); ++j) {
        const QString& orientation = d.DocAttributes.AttProperty[j];
        const bool benefit = common::IsBenefitAtt(orientation);
        // An attribute that is neither benefit nor exactly cost gets no row and uses up no number.
        if (!benefit && common::GroupOf(orientation) != common::AttGroup::Cost)
            continue;
        const Variant weight = Source == 0 ? Variant(d.DocWeights.Weights[j]) : d.DocResults.FinalWeights[j];
        std::vector<WeightRow>& group = benefit ? rows.benefit : rows.cost;
        // The size is read before the new row goes in, so the first row of a group is number 1.
        group.push_back({d.DocAttributes.AttName[j],
                         (benefit ? QStringLiteral("Wb") : QStringLiteral("Wc")) + QString::number(group.size() + 1),
                         platform::Format(weight, QStringLiteral("0.0000"))});
    }
    return rows;
}

void ExportPriorities(const PCMainData& d, PriorityExport& out)
{
    const int n = AltCount(d);
    out.AltPriorityVal = VariantArray(0, n - 1);
    out.AltPriOrder = VariantArray(0, n - 1);
    for (int i = 0; i < n; ++i) {
        // The Variants are copied without conversion, so a priority that was never computed is
        // exported as it is.
        out.AltPriorityVal(i) = d.DocResults.AltPriorityVal[i];
        out.AltPriOrder(i) = d.DocResults.AltPriOrder[i];
    }
}

namespace {

BarChart chartFrame(const PCMainData& d, int series, bool trimmed)
{
    const int n = AltCount(d);
    BarChart chart;
    chart.NumItems = static_cast<Integer>(n);
    chart.NumSeries = static_cast<Integer>(series);
    // One element more than there are items, since the names are addressed from 1 and element 0
    // stays blank.
    chart.ItemNames = QStringList(n + 1);
    chart.SeriesNames = QStringList(series + 1);
    chart.Data = VariantArray(0, n, 0, series);
    for (int i = 0; i < n; ++i) {
        const QString& name = d.DocAlternatives.AltName[i];
        chart.ItemNames[ItemOf(n, i)] = trimmed ? platform::Trim(name) : name;
    }
    return chart;
}

} // namespace

BarChart PriorityChart(const PCMainData& d)
{
    BarChart chart = TrimmedChartFrame(d, 1);
    // The priorities go in unscaled. With three alternatives, i = 0 fills row 3 and i = 2 fills
    // row 1.
    for (int i = 0; i < chart.NumItems; ++i)
        chart.Data(ItemOf(chart.NumItems, i), 1) = d.DocResults.AltPriorityVal[i];
    return chart;
}

BarChart StackChartFrame(const PCMainData& d, int series) { return chartFrame(d, series, false); }
BarChart TrimmedChartFrame(const PCMainData& d, int series) { return chartFrame(d, series, true); }

} // namespace prilvane
