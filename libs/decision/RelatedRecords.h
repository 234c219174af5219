// A wizard's copies of the decision it was launched for: records 1 to 9 as its reader returned them, and
// whether the last read succeeded. Each wizard object holds one set (inside its own data), so its pages
// and dialogs read the same copies and two objects never share them.
#pragma once

#include "DecisionRecords.h"

namespace common {

struct RelatedRecords {
    common::DecisionFileHeader DecisionFileHeader;
    common::DocStatus DocStatus;
    common::DocAlternatives DocAlternatives;
    common::DocAttributes DocAttributes;
    common::DocScores DocScores;
    common::DocValues DocValues;
    common::DocValueFunctions DocValueFunctions;
    common::DocWeights DocWeights;
    common::DocResults DocResults;
    // False until a read succeeds, and after a read that failed: there is nothing to work on.
    bool ReadSucceeded = false;
};

// Replaces the copies with records 1 to 9 of a good read.
void TakeRelatedRecords(RelatedRecords& copies, DecisionRecords&& records);

} // namespace common
