// The attribute groups of a decision: an attribute whose orientation text reads as the number 0 is a
// benefit attribute, any other a cost attribute. The program and every wizard split attributes by this
// one rule.
#pragma once

#include "DecisionRecords.h"

#include <QString>

namespace common {

// True when the orientation text's leading number is 0; a text that starts with no number (also "")
// reads as 0, so it is a benefit attribute.
bool IsBenefitAtt(const QString& AttProperty);

// The benefit attributes among 0 .. AttNum - 1 (at most the record's 31); 0 when AttNum is 0 or less.
int CountBenefitAtts(const DocAttributes& attributes, int AttNum);

} // namespace common
