// The attribute groups of a decision, by one rule that the program and every wizard use: an
// attribute's orientation text read as a number (its leading number; a text without one, "" included,
// reads as 0) is 0 for a benefit and 1 for a cost attribute. The program writes only "0" and "1"; a text
// that reads as another number is of neither group, and each caller says where it goes: the groups a
// model is computed on count it with the cost attributes, the listings of one group leave it out, and
// the orientation captions call it "Benefit-oriented". (The value table's first best and worst scores
// alone compare the text with "0" itself.)
#pragma once

#include "DecisionRecords.h"

#include <QString>

namespace common {

enum class AttGroup { Benefit, Cost, Other };

// The group of an orientation text: numeric value 0 benefit, exactly 1 cost, any other value Other.
AttGroup GroupOf(const QString& AttProperty);
// The group of attribute att (0 .. 30) of the record.
AttGroup GroupOf(const DocAttributes& records, int att);

// True when the orientation text's group is Benefit.
bool IsBenefitAtt(const QString& AttProperty);

// The benefit attributes among 0 .. AttNum - 1 (at most the record's 31); 0 when AttNum is 0 or less.
int CountBenefitAtts(const DocAttributes& attributes, int AttNum);

} // namespace common
