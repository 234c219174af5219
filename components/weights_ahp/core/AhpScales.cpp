/*
 * Builds the value and label tables of the four scales and looks judgements up in them.
 * BuildScaleTables fills the tables once by step; findStep goes back from a stored number to its
 * step, and judgmentLabel uses that step to pick the text. A step means the same strength on each
 * scale, which is what lets a judgement move between them.
 */
#include "AhpScales.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <algorithm>
#include <cmath>

namespace tolvane_ahp {

namespace {

// Single arithmetic made explicit, so no compiler setting can keep an intermediate in more precision.
float singleSub(float a, float b) { return static_cast<float>(static_cast<double>(a) - static_cast<double>(b)); }
float singleDiv(float a, float b) { return static_cast<float>(static_cast<double>(a) / static_cast<double>(b)); }

bool isScaleType(int type) { return type >= 0 && type < ScaleTypeCount; }

} // namespace

ScaleTables BuildScaleTables()
{
    ScaleTables t;
    auto& v = t.ScaleValue;
    auto& l = t.ScaleLabel;
    for (int s = 0; s < StepCount; ++s) {
        // Powers of two are exact in single precision: step 11 is 8 and step 5 is 0.125.
        v[0][s] = static_cast<float>(std::ldexp(1.0, s - EqualStep));
        l[0][s] = s >= EqualStep ? QString::number(1 << (s - EqualStep))
                                 : QStringLiteral("1/%1").arg(1 << (EqualStep - s));
        v[1][s] = static_cast<float>(s - EqualStep);
        l[1][s] = QString::number(s - EqualStep);
    }

    // Balanced: (1 - w) / w with w from 0.5 down by 0.05 per step, every operation rounded to single.
    const float step = 0.05f;
    // w is carried from step to step in single precision, so the rounding of each subtraction
    // enters the next value; computing w afresh per step could change the last bits. Step 8 gives
    // 0.5 / 0.5 = 1, step 9 about 0.55 / 0.45 = 1.22.
    float w = 0.5f;
    for (int s = EqualStep; s < StepCount; ++s) {
        v[2][s] = singleDiv(singleSub(1.0f, w), w);
        w = singleSub(w, step);
        v[3][s] = static_cast<float>(s - 7);
    }
    // The lower half divides by the upper half, so it can only be filled after the loop above has
    // finished.
    for (int type = 2; type <= 3; ++type) {
        for (int s = 0; s < EqualStep; ++s)
            v[type][s] = singleDiv(1.0f, v[type][16 - s]);
    }
    for (int s = 0; s < StepCount; ++s) {
        const int mirror = 16 - s;
        if (s == EqualStep) {
            l[2][s] = l[3][s] = QStringLiteral("1");
        } else if (s > EqualStep) {
            l[2][s] = platform::Format(platform::Variant(v[2][s]), QStringLiteral("0.00"));
            l[3][s] = QString::number(s - 7);
        } else {
            // The label shows the mirror's rounded value under a fraction bar, so step 7 reads
            // 1/1.22 and not 0.82.
            l[2][s] = QStringLiteral("1/") + platform::Format(platform::Variant(v[2][mirror]), QStringLiteral("0.00"));
            l[3][s] = QStringLiteral("1/%1").arg(mirror - 7);
        }
    }
    return t;
}

VerbalLevels FillVerbalLevels()
{
    return {QStringLiteral("EQUALLY"),
            QStringLiteral("between EQUALLY and MODERATELY"),
            QStringLiteral("MODERATELY"),
            QStringLiteral("between MODERATELY and STRONGLY"),
            QStringLiteral("STRONGLY"),
            QStringLiteral("between STRONGLY and VERY STRONGLY"),
            QStringLiteral("VERY STRONGLY"),
            QStringLiteral("between VERY STRONGLY and EXTREMELY"),
            QStringLiteral("EXTREMELY")};
}

float cellSingle(const platform::Variant& cell)
{
    return static_cast<float>(platform::tryCDbl(cell).value_or(0.0));
}

std::optional<int> findStep(const ScaleTables& tables, int type, float x)
{
    if (!isScaleType(type))
        return std::nullopt;
    const auto& values = tables.ScaleValue[type];
    for (int s = 0; s < StepCount; ++s)
        if (values[s] == x)
            return s;
    // The tolerance stays at 1e-6 for values up to 1 and grows with larger ones, about 9e-6 at 9.
    // Neighbouring steps lie much further apart, the closest being 1/256 and 1/128, so at most one
    // step can match.
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(static_cast<double>(x)));
    for (int s = 0; s < StepCount; ++s)
        if (std::fabs(static_cast<double>(values[s]) - static_cast<double>(x)) <= tolerance)
            return s;
    return std::nullopt;
}

QString judgmentLabel(const ScaleTables& tables, int type, float x)
{
    if (const std::optional<int> s = findStep(tables, type, x))
        return tables.ScaleLabel[type][*s];
    return platform::Format(platform::Variant(x), QStringLiteral("0.00"));
}

} // namespace tolvane_ahp
