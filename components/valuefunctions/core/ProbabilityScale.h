// The probability slider of the variable probability page: positions 0 to 10 between the values of a
// point's two neighbours, each kept 0.005 away; the width, the step and the probabilities are Singles.
#pragma once

#include "mdCvnMain.h"

namespace curvana {

inline constexpr int ProbabilityPositions = 10;

struct ProbabilityRange {
    float lo = 0;     // the smaller neighbour value
    float hi = 0;     // the larger neighbour value
    float width = 0;  // (hi - 0.005) - (lo + 0.005)
    float step = 0;   // width / 10: the probability per position
    int position = 0; // where the point's value stands, 0 .. 10
    // False when the neighbours lie 0.01 or less apart: there is no room for a position.
    bool usable() const { return width > 0; }
};

// The neighbour values of inner point i of att: the previous point's below the next one's for a benefit
// attribute, the other way round for a cost attribute.
void neighbourValues(const CvnMainData& data, int att, int i, float& lo, float& hi);

// The range for a point of value `value` between lo and hi; the position nearest the value (halves to the
// even one), held to 0 .. 10.
ProbabilityRange probabilityRange(float lo, float hi, float value);

// The probability at `position`: lo + 0.005 + position x step, kept as a Single.
float probabilityAt(float lo, float step, int position);

} // namespace curvana
