// The two charts of a robustness test's pair scores: one bar per pair (labels thinned as the number of
// pairs grows) and the frequency of the scores in 21 classes of width 0.05.
#pragma once

#include "DeaPageView.h"

#include <platform/core/Variant.h>

namespace prilvane {

inline constexpr int FrequencyClasses = 21;

// Every how many bars the overview labels one: 0 when every bar is labelled (up to 40 bars).
int OverviewLabelStep(int nPairs);
// The class of a pair score: class m (1..19) holds 0.05 m <= s < 0.05 (m + 1) with the bounds as the
// decimal constants, class 0 holds 0 <= s < 0.05, class 20 everything else (s >= 1 and s < 0).
int FrequencyClass(double score);

// scores(k): the score of pair k as a Variant (Empty for a pair not yet solved, which counts 0);
// MaxVal the document's value scale.
EffChart EffOverviewChart(const platform::VariantArray& scores, int MaxVal);
EffChart EffFrequencyChart(const platform::VariantArray& scores, int MaxVal);

} // namespace prilvane
