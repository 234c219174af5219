// The hypothetical alternatives of the trade-off method, free of windows: random scores proposed for a
// criterion, the rule that keeps either alternative from being better on both criteria, the automatic
// sequence of criteria pairs, and the mapping between scores and the square of the two-criteria graph.
// The DEA trade-off page draws and places its alternatives the same way.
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

// The square of the graph (twips) and one axis's low end and unit (a sixth of the range): the low end at
// the left (or bottom) edge, the high end at the right (or top) edge.
struct GraphSquare {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The Left (Top) that centres a control of the given width (height) on a score.
double CoordinateX(const GraphSquare& sq, double controlWidth, double score, float low, float unit);
double CoordinateY(const GraphSquare& sq, double controlHeight, double score, float high, float unit);
// The score at a position, rounded to four decimals. A range of no width gives its one score.
double XtoScore(const GraphSquare& sq, double x, float low, float unit);
double YtoScore(const GraphSquare& sq, double y, float high, float unit);

} // namespace tolvane
