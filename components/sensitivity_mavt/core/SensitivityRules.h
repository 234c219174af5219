// The arithmetic of the MAVT sensitivity analyses, without widgets: the weights the analyses start from,
// the redistribution of the weights when one is dragged and the share of the percentage scale a value
// fills (the overall value is the shared rule of OverallValue.h; the texts and the row rule are the shared
// ones of ScoreEffect.h).
#pragma once

#include <mdSndMain.h>

#include <optional>
#include <vector>

namespace sendora {

// The weights of the weights-effect analysis: CurWeights are shown and used; WorkWeights take the equal
// shares of every change and keep negative remainders, so a weight pushed to 0 comes back where it was.
struct WeightState {
    std::vector<double> CurWeights;
    std::vector<double> WorkWeights;
};

// Sets attribute i to NewWeight and spreads the difference (from its current weight) equally over the
// others' working weights; the shown weights are the working ones clamped at 0 and the others rescaled
// to fill 1 - NewWeight. When no other weight stays above 0 the dragged one becomes 1.
void AdjustWeights(WeightState& weights, int i, double NewWeight);

// The document's point weights of its attributes as the analyses use them: divided by their sum, as the
// priorities were computed, so that an alternative at its own values shows its stored overall value.
// Nothing when the sum is 0 or not a finite number: the analyses refuse such a document.
std::optional<std::vector<double>> AnalysisWeights(const SndMainData& data);

// An overall value as the panels show it: on the percentage scale v / MaxVal, or nothing for a scale
// other than 1, 10 or 100.
std::optional<double> PercentShare(double value, int MaxVal);
// The value on the printouts' percentage scale: divided by MaxVal only for 10 and 100.
double PrintedShare(double value, int MaxVal);

} // namespace sendora
