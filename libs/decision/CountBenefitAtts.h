// The number of benefit-oriented attributes: those whose orientation text reads as the number 0
// (its leading number, 0 when there is none, so "0", "0.0", "" and "x" all count).
#pragma once

#include "DecisionRecords.h"

namespace common {

int CountBenefitAtts(const DocAttributes& attributes, int AttNum);

} // namespace common
