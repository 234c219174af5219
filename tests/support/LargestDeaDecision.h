// The largest DEA decision the records hold, for the benchmarks that time it in the wizards and in the
// program: 51 alternatives over 13 benefit attributes (0 .. 12) and 13 cost attributes (13 .. 25), the
// first of each group its reference. Each attribute's weight ratio is an interval drawn in 0.3 .. 3 (a
// reference fixed at 1 unless every interval is open) and each value is drawn in 0.05 .. 1 on the value
// scale 1, from the given generator in that order. The records are those of a decision file at stage 70:
// DEA weights elicited directly, a flat hierarchy, and an efficiency and rank per alternative as a DEA
// evaluation under constant returns to scale left them.
#pragma once

#include "DecisionBuilder.h"

#include <decision/DecisionRecords.h>
#include <platform/core/Variant.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <random>

namespace orvex::test {

inline constexpr int LargestDeaAlternatives = 51;
inline constexpr int LargestDeaGroupSize = 13;

inline common::DecisionRecords LargestDeaDecision(std::mt19937_64& random, bool referencesOpen)
{
    constexpr int attributes = 2 * LargestDeaGroupSize;
    std::uniform_real_distribution<double> value(0.05, 1.0);
    std::uniform_real_distribution<double> ratio(0.3, 3.0);
    common::DecisionRecords r = NewDecision({.title = QStringLiteral("Largest"),
                                             .goal = QStringLiteral("The largest DEA model"),
                                             .model = common::ModelDEA,
                                             .attributes = attributes,
                                             .alternatives = LargestDeaAlternatives,
                                             .stage = 70});
    r.DocStatus.SimplexSettings = {1000, 1E-09};
    r.DocValueFunctions.MaxVal = 1;
    r.DocResults.ResultModel = QStringLiteral("Value-focused DEA model - CRTS");
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = platform::Variant(static_cast<std::int16_t>(0));
    r.DocWeights.CRefAttID = platform::Variant(static_cast<std::int16_t>(LargestDeaGroupSize));
    for (int j = 0; j < attributes; ++j) {
        const auto a = static_cast<std::size_t>(j);
        r.DocAttributes.AttName[a] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttProperty[a] = j < LargestDeaGroupSize ? QStringLiteral("0") : QStringLiteral("1");
        r.DocAttributes.AttCritID[a] = static_cast<common::Integer>(j + 2);
        const bool reference = j % LargestDeaGroupSize == 0;
        const double first = ratio(random);
        const double second = ratio(random);
        double lower = std::min(first, second);
        double upper = std::max(first, second);
        if (reference && !referencesOpen)
            lower = upper = 1;
        SetWeights(r, j, (lower + upper) / 2, lower, upper);
    }
    SetFlatHierarchy(r);
    for (int i = 0; i < LargestDeaAlternatives; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.DocAlternatives.AltName[k] = QStringLiteral("Alternative %1").arg(i + 1);
        for (int j = 0; j < attributes; ++j)
            r.DocValues.AttVData(i, j) = value(random);
        r.DocResults.AltPriorityVal[k] = platform::Variant(0.5 + 0.5 * i / LargestDeaAlternatives);
        r.DocResults.AltPriOrder[k] = platform::Variant(double(LargestDeaAlternatives - i));
    }
    return r;
}

} // namespace orvex::test
