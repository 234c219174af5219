// The hypothetical alternatives of the trade-off method, free of windows: random scores proposed for a
// criterion, the rule that keeps either alternative from being better on both criteria, the automatic
// sequence of criteria pairs. The graph's mapping between scores and positions is weightratios' GraphSquare.
#pragma once

#include <utility>

namespace tolvane {

// A score drawn in the lower part of the range between the worst and the best score (taken as Singles):
// lo + r ((hi - lo) / 1.6 + 1), folded back below hi as hi - (hi - lo) / x when it passes hi, rounded to
// four decimals. A fold that still leaves the range gives lo + r (hi - lo). r is uniform in [0, 1).
double RandomScore(float worst, float best, double r);

// Neither alternative may be better on both criteria: with the criteria of one orientation, A's and B's
// first scores are exchanged when B is above (or below) A on both; with opposite orientations, when B is
// above on one and below on the other. Strict comparisons: a tie leaves the scores.
void KeepNeitherDominant(double& a1, double& b1, double a2, double b2, bool sameOrientation);

// The pair after (first, second) in the automatic run: (second, second + 1), wrapping to 0 after k - 1.
std::pair<int, int> NextAutomaticPair(int second, int attNum);

} // namespace tolvane
