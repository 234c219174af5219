/*
 * Turns the robustness test's pair scores into two bar charts, one bar per pair and one bar per
 * score class. Both read the array from its own lower bound, treat an array that is not
 * one-dimensional as having no pairs, and count a score without a number as 0. The overview thins
 * its labels through OverviewLabelStep; the frequency chart sorts the scores with FrequencyClass
 * and shows shares in percent.
 */
#include "EffDistribution.h"

#include <platform/core/Conversions.h>

#include <array>

namespace prilvane {

namespace {

const QString ChartCaption = QStringLiteral("Distribution of Value-Efficiency");
const QString SeriesName = QStringLiteral("VES.");

// The class bounds as written, each the nearest double to its decimal value: 0.05 * m is not (0.05 * 3
// lies above 0.15), and a score of exactly 0.15 belongs to class 3.
constexpr std::array<double, 21> ClassBounds{0.0,  0.05, 0.1,  0.15, 0.2,  0.25, 0.3,  0.35, 0.4,  0.45, 0.5,
                                             0.55, 0.6,  0.65, 0.7,  0.75, 0.8,  0.85, 0.9,  0.95, 1.0};

} // namespace

int OverviewLabelStep(int nPairs)
{
    struct Step {
        int upTo;
        int step;
    };
    static constexpr Step steps[] = {{40, 0},    {80, 10},    {120, 20},   {160, 30},  {200, 40},  {240, 50},
                                     {280, 60},  {500, 80},   {1000, 100}, {2000, 200}, {3000, 400}};
    // The table must stay in ascending order, because the first limit not below nPairs decides: 41
    // pairs give step 10, and more than 3000 give 500.
    for (const Step& s : steps)
        if (nPairs <= s.upTo)
            return s.step;
    return 500;
}

int FrequencyClass(double score)
{
    // The loop covers classes 0 to 19 only. A NaN fails every comparison and so also ends in the
    // last class.
    for (int m = 0; m < FrequencyClasses - 1; ++m)
        if (score >= ClassBounds[static_cast<std::size_t>(m)] && score < ClassBounds[static_cast<std::size_t>(m) + 1])
            return m;
    return FrequencyClasses - 1;
}

EffChart EffOverviewChart(const platform::VariantArray& scores, int MaxVal)
{
    EffChart chart{ChartCaption, {}, {}, SeriesName};
    const int n = scores.dims() == 1 ? scores.count() : 0;
    const int step = OverviewLabelStep(n);
    chart.ItemNames.reserve(static_cast<std::size_t>(n));
    chart.Data.reserve(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) {
        // With 41 pairs only bars 10, 20, 30 and 40 carry their number; the others get a dot.
        chart.ItemNames.push_back(step == 0 || j % step == 0 ? QString::number(j) : QStringLiteral("."));
        chart.Data.push_back(scores(scores.lbound() + j - 1).numberOrZero() * MaxVal);
    }
    return chart;
}

EffChart EffFrequencyChart(const platform::VariantArray& scores, int MaxVal)
{
    EffChart chart{ChartCaption, {}, {}, SeriesName};
    const int n = scores.dims() == 1 ? scores.count() : 0;
    std::array<int, FrequencyClasses> counts{};
    for (int k = 0; k < n; ++k)
        ++counts[static_cast<std::size_t>(FrequencyClass(scores(scores.lbound() + k).numberOrZero()))];
    for (int j = 1; j <= FrequencyClasses; ++j) {
        // Each class is labelled with its lower bound: class index 3 reads 0.15 when MaxVal is 1
        // and 15 otherwise.
        const double bound = MaxVal == 1 ? 0.05 * (j - 1) : 5.0 * (j - 1);
        chart.ItemNames.push_back(platform::CStr(platform::Variant(bound)));
        // 5 of 20 pairs in a class give 25. Without pairs all 21 bars are still there, at 0.
        chart.Data.push_back(n > 0 ? static_cast<double>(counts[static_cast<std::size_t>(j) - 1]) / n * 100 : 0.0);
    }
    return chart;
}

} // namespace prilvane
