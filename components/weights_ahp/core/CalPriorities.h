// Local priorities and consistency ratio of one comparison matrix.
//
// Multiplicative, balanced and fundamental scales run the power iteration: start from ones, multiply,
// take the Euclidean length as lambda, stop after more than 100 passes or when lambda changes by less
// than 1E-4. The ratio is (lambda - n) / (n - 1) over the random index of n (0 for n <= 2). The
// balanced and fundamental priorities are the vector that entered the last multiplication; the
// multiplicative ones the rows' geometric means; the additive ones sqrt(2) raised to the rows' arithmetic
// means, with no iteration and ratio 0. Priorities are normalised to sum 1.
#pragma once

#include "mdTlvMain.h"

namespace tolvane_ahp {

// The random index of a matrix of n elements.
double RandomIndex(int n);

// Computes the priorities of the record's matrix on scale `type` and writes them into Element(i, 0) and
// the ratio into Element(0, 0) (Doubles). One element has priority 1 and ratio 0; none stores ratio 0.
void CalPriorities(PairCompRecord& record, int type);

} // namespace tolvane_ahp
