/*
 * Turns attribute weights and score ranges into willingness-to-pay figures and the texts shown for
 * them. MavtWtps normalises its weights itself, while DeaWtps expects a vector already scaled, as
 * ScaleGroupWeights returns it; both pass each entry through Wtp, whose empty result the text
 * functions show as "#DIV/0!". WeightsRefused belongs before either path, because the scaling
 * steps divide without testing their divisors.
 */
#include "WtpCalc.h"

#include <platform/core/Conversions.h>
#include <platform/core/Variant.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace paywick {

std::optional<double> Wtp(double monetaryRange, double range, double weight, double monetaryWeight)
{
    // With ranges 1000 and 50 and weights 0.2 and 0.4 this gives 1000 / 50 x 0.5 = 10. A zero
    // range or monetary weight makes the quotient infinite or not a number, which the next test
    // turns into an empty result.
    const double value = std::fabs(monetaryRange / range * (weight / monetaryWeight));
    if (!platform::Currency::inRange(value))
        return std::nullopt;
    return value;
}

bool WeightsRefused(const std::vector<double>& weights, int monetary, const ScoreRanges& ranges)
{
    // The index is tested before it is used to read the vector, so the order of these conditions
    // matters.
    if (monetary < 0 || monetary >= static_cast<int>(weights.size()) || IsNearZero(weights[monetary]))
        return true;
    for (const double w : weights)
        if (!std::isfinite(w) || w < 0)
            return true;
    for (std::size_t i = 0; i < ranges.minimum.size() && i < ranges.maximum.size(); ++i)
        if (!std::isfinite(ranges.of(static_cast<int>(i))))
            return true;
    return false;
}

std::vector<double> Normalised(std::vector<double> w)
{
    double s = 0;
    for (double v : w)
        s += v;
    for (double& v : w)
        v /= s;
    return w;
}

std::vector<std::optional<double>> MavtWtps(const std::vector<double>& weights, const ScoreRanges& ranges, int m)
{
    const std::vector<double> w = Normalised(weights);
    std::vector<std::optional<double>> wtp(w.size());
    for (std::size_t i = 0; i < w.size(); ++i)
        wtp[i] = Wtp(ranges.of(m), ranges.of(static_cast<int>(i)), w[i], w[m]);
    return wtp;
}

std::vector<double> ScaleGroupWeights(std::vector<double> w, int BAttCount, int BRefPos, int CRefPos, double RefAttWR)
{
    const int n = static_cast<int>(w.size());
    // Both divisors are read first, because the loops turn the reference entries themselves into
    // 1.
    const double rB = BRefPos < n ? w[BRefPos] : 0;
    const double rC = BAttCount + CRefPos < n ? w[BAttCount + CRefPos] : 0;
    for (int p = 0; p < BAttCount && p < n; ++p)
        w[p] /= rB;
    for (int p = BAttCount; p < n; ++p)
        w[p] /= rC;
    // With {0.2, 0.4} and {0.1, 0.3}, first entries as references and RefAttWR 2, the groups
    // become {0.5, 1} and {1, 3}, then are divided by 5.5.
    for (int p = 0; p < BAttCount && p < n; ++p)
        w[p] /= RefAttWR;
    return Normalised(std::move(w));
}

std::vector<std::optional<double>> DeaWtps(const std::vector<double>& scaled, const std::vector<int>& attOf,
                                           const ScoreRanges& ranges, int pm)
{
    std::vector<std::optional<double>> wtp(scaled.size());
    const int m = attOf[pm];
    for (std::size_t p = 0; p < scaled.size(); ++p)
        wtp[p] = Wtp(ranges.of(m), ranges.of(attOf[p]), scaled[p], scaled[pm]);
    return wtp;
}

QString WtpText(const std::optional<double>& wtp)
{
    if (!wtp)
        return QStringLiteral("#DIV/0!");
    return platform::CStr(platform::Variant(platform::Currency::fromDouble(*wtp)));
}

QString IntervalText(const std::optional<double>& lower, const std::optional<double>& upper)
{
    if (!lower || !upper)
        return QStringLiteral("#DIV/0!");
    const QString a = WtpText(std::min(*lower, *upper));
    const QString b = WtpText(std::max(*lower, *upper));
    // The texts are compared, not the numbers, so bounds that differ only beyond the fourth
    // decimal show as one value.
    return a == b ? a : QStringLiteral("[%1,    %2]").arg(a, b);
}

} // namespace paywick
