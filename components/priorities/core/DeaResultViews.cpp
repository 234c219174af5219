/*
 * Turns the page's numbers into grid rows, chart data and cell texts, with each function reading
 * only its arguments and returning a fresh value. The interval rows are built in two passes: the
 * first finds where each reference attribute stands in its group, the second writes the rows whose
 * ratios use that position as denominator. Both charts start from TrimmedChartFrame, which
 * supplies sizes and names, and place their bars through ItemOf. The ratio and weight texts go
 * through Currency for their four decimals and put an error text where the divisor is unusable.
 */
#include "DeaResultViews.h"

#include <decision/CountBenefitAtts.h>
#include <decision/StripTrailingPoint.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

namespace prilvane {

using platform::Variant;

namespace {

QString RegionText(const ValuePrefRegion& r)
{
    // Coinciding bounds mean a point, shown as the single Value; otherwise both bounds appear with
    // two decimals, so 0.5 and 2 give [0.50,    2.00].
    if (r.Lower == r.Upper)
        return common::TrimDecimalPoint(platform::CStr(Variant(r.Value)), QStringLiteral("0.##"));
    return QStringLiteral("[") + platform::Format(Variant(r.Lower), QStringLiteral("0.00")) + QStringLiteral(",    ")
           + platform::Format(Variant(r.Upper), QStringLiteral("0.00")) + QStringLiteral("]");
}

// An identifier never set (Empty) is attribute 0.
int ReferenceOf(const Variant& id) { return static_cast<int>(platform::CDbl(id)); }

bool IsCostRow(const QString& AttProperty) { return common::GroupOf(AttProperty) == common::AttGroup::Cost; }

} // namespace

VPRIntervalRows VPRIntervalGridRows(const DeaDecisionData& d, int attNum, const std::vector<ValuePrefRegion>& intervals)
{
    const int bRef = ReferenceOf(d.DocWeights.BRefAttID);
    const int cRef = ReferenceOf(d.DocWeights.CRefAttID);
    // The denominators count positions within the groups as the page builds them.
    int rB = 0;
    int rC = 0;
    // With the properties benefit, cost, benefit and bRef = 2, b reaches 2 at the reference, so
    // the benefit rows read Wb1/Wb2 and Wb2/Wb2.
    for (int j = 0, b = 0, c = 0; j < attNum; ++j) {
        if (common::IsBenefitAtt(d.DocAttributes.AttProperty[j])) {
            ++b;
            if (j == bRef)
                rB = b;
        } else {
            ++c;
            if (j == cRef)
                rC = c;
        }
    }
    VPRIntervalRows rows;
    for (int j = 0; j < attNum; ++j) {
        const QString& orientation = d.DocAttributes.AttProperty[j];
        const bool benefit = common::IsBenefitAtt(orientation);
        if (!benefit && !IsCostRow(orientation))
            continue;
        auto& group = benefit ? rows.benefit : rows.cost;
        const QString w = benefit ? QStringLiteral("Wb") : QStringLiteral("Wc");
        // The size is taken before the row is added, so the numbering starts at 1 in each group.
        const int k = static_cast<int>(group.size()) + 1;
        // An attribute beyond the end of intervals gets a default region instead of an
        // out-of-range read.
        const ValuePrefRegion region = static_cast<std::size_t>(j) < intervals.size() ? intervals[j] : ValuePrefRegion{};
        VPRIntervalRow row{d.DocAttributes.AttName[j], w + QString::number(k) + QStringLiteral("/") + w
                                                           + QString::number(benefit ? rB : rC),
                           {}, {}};
        // The reference's ratio is to itself, so its row shows the Value as a whole number and
        // never an interval.
        if (j == (benefit ? bRef : cRef)) {
            row.mark = QStringLiteral("¤");
            row.region = platform::Format(Variant(region.Value), QStringLiteral("0"));
        } else {
            row.region = RegionText(region);
        }
        group.push_back(std::move(row));
    }
    return rows;
}

BarChart OverallEfficienciesChart(const PCMainData& d)
{
    BarChart chart = TrimmedChartFrame(d, 1);
    const double scale = d.DocValueFunctions.MaxVal;
    // On a scale of 100 an efficiency of 0.8 becomes a bar of 80; with three alternatives, i = 0
    // goes to item 3.
    for (int i = 0; i < chart.NumItems; ++i)
        chart.Data(ItemOf(chart.NumItems, i), 1) = Variant(platform::CDbl(d.DocResults.AltPriorityVal[i]) * scale);
    return chart;
}

BarChart EffComparisonChart(const PCMainData& d, const std::vector<double>& OrigEfficiencies, int count)
{
    BarChart chart = TrimmedChartFrame(d, 2);
    const double scale = d.DocValueFunctions.MaxVal;
    for (int i = 0; i < chart.NumItems; ++i) {
        const int item = ItemOf(chart.NumItems, i);
        const double before = static_cast<std::size_t>(i) < OrigEfficiencies.size() ? OrigEfficiencies[i] : 0.0;
        chart.Data(item, 1) = Variant(scale * before);
        // From count on, AltPriorityVal is not read, so what it holds there does not reach the
        // chart.
        chart.Data(item, 2) = Variant(i < count ? platform::CDbl(d.DocResults.AltPriorityVal[i]) * scale : 0.0);
    }
    return chart;
}

QString AggRatioText(Currency AggB, Currency AggC)
{
    if (AggC.raw() <= 0)
        return QStringLiteral("#DIV/0!");
    return platform::CStr(Variant(Currency::fromDouble(AggB.toDouble() / AggC.toDouble())));
}

std::vector<QString> WeightViewRow(const platform::VariantArray& AttW, int i, int first, int count, int refPos,
                                   WeightView view)
{
    // Cells outside AttW count as 0, so a table without this row ends in a zero divisor and the
    // error text.
    const auto weight = [&](int j) { return AttW.contains(i, j) ? AttW(i, j).numberOrZero() : 0.0; };
    double divisor = 0.0;
    if (view == WeightView::Normalized) {
        for (int j = first; j < first + count; ++j)
            divisor += weight(j);
    } else {
        divisor = weight(first + refPos);
    }
    std::vector<QString> cells;
    // Weights 2 and 6 give 0.25 and 0.75 when normalised, and 1 and 3 relative to the first.
    for (int j = first; j < first + count; ++j)
        cells.push_back(divisor == 0.0 ? QStringLiteral("#DIV/0!")
                                       : platform::CStr(Variant(Currency::fromDouble(weight(j) / divisor))));
    return cells;
}

} // namespace prilvane
