/*
 * Turns bar widths into scores, scores into attribute values, and numbers into captions.
 * SetScoreFromBar writes CurScores and CalAttValues reads it, so the values follow a dragged bar
 * only after the second call. The texts go through fourDecimals before they are formatted. RowAt
 * stands apart and maps a vertical position to a row.
 */
#include "ScoreEffect.h"

#include "Gnspl.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <array>
#include <cstdint>

namespace common {

namespace {

platform::Variant fourDecimals(double v) { return platform::Variant(platform::Currency::fromDouble(v)); }

} // namespace

double ScoreShare(double score, double minimum, double maximum)
{
    return maximum == minimum ? 0.0 : (score - minimum) / (maximum - minimum);
}

QString SetScoreFromBar(ScoreEffectState& state, int Row, float BarWidth)
{
    const auto a = static_cast<std::size_t>(static_cast<std::int16_t>(state.TopAtt + Row));
    const double minimum = state.MinScores.at(a);
    const double maximum = state.MaxScores.at(a);
    // With scores from 20 to 80, a bar 1005 wide gives 20 + 60 x 1005 / 3015 = 40.
    state.CurScores.at(a) = minimum + (maximum - minimum) * static_cast<double>(BarWidth) / ScoreBarFullWidth;
    return platform::Format(fourDecimals(state.CurScores[a]), QStringLiteral("0.0#"));
}

void CalAttValues(ScoreEffectState& state, const DocValueFunctions& functions, int AltIndex)
{
    std::int64_t factor = 0;
    switch (functions.MaxVal) {
    case 1: factor = 1; break;
    case 10: factor = 10; break;
    case 100: factor = 100; break;
    default: return;
    }
    auto& values = state.AttVData.at(static_cast<std::size_t>(AltIndex));
    for (std::size_t a = 0; a < state.CurScores.size() && a < values.size(); ++a) {
        const int n = functions.SmpSize[a];
        if (n < 1)
            continue;
        std::array<double, MaxSplinePoints> x{};
        std::array<double, MaxSplinePoints> y{};
        for (int k = 0; k < n && k < MaxSplinePoints; ++k) {
            x[k] = platform::CDbl(functions.SmpX(static_cast<int>(a), k));
            y[k] = platform::CDbl(functions.SmpY(static_cast<int>(a), k));
        }
        // The hint of -1 makes gnspl locate the interval and fill element 4. The end cubics run on
        // outside the sample points, hence the clamp that follows.
        double v = gnspl(x, y, n, -1, state.CurScores[a])[4];
        if (v > 1)
            v = 1;
        else if (v < 0)
            v = 0;
        // Four decimals first, then the scale: exact in fixed point, so 0.5537 becomes 55.37, not 55.370000000000005.
        const platform::Currency rounded = platform::Currency::fromDouble(v);
        values[a] = platform::Currency::fromRaw(rounded.raw() * factor).toDouble();
    }
}

QString PercentText(double share) { return platform::Format(fourDecimals(share), QStringLiteral("0.00%")); }

QString ShortText(double value) { return platform::CStr(fourDecimals(value)); }

QString PrintedScoreText(double score) { return platform::Format(fourDecimals(score), QStringLiteral("0.0")); }

std::optional<int> RowAt(double Y, int lastRow, RowTest test, double pitch)
{
    // The last row's lower edge follows the same rule as the loop: with lastRow 1 and pitch 240, a
    // Y of 480 is row 1, but nothing under BottomOutside.
    const bool inside = test == RowTest::BottomOutside ? Y < (lastRow + 1) * pitch
                                                       : Y <= (lastRow + 1) * pitch;
    if (lastRow < 0 || !inside)
        return std::nullopt;
    for (int r = 0; r <= lastRow; ++r) {
        const double top = r * pitch;
        const double bottom = top + pitch;
        // On the shared boundary Y = 240 at pitch 240, BothInside and TopOutside give row 0,
        // BottomOutside row 1.
        const bool hit = test == RowTest::BothInside  ? top <= Y && Y <= bottom
                         : test == RowTest::TopOutside ? top < Y && Y <= bottom
                                                       : top <= Y && Y < bottom;
        if (hit)
            return r;
    }
    // Reached for a negative Y, and for Y = 0 under TopOutside.
    return 0;
}

} // namespace common
