/*
 * Hands the nine records of a finished read over to a wizard's copies, replacing what they held.
 */
#include "RelatedRecords.h"

#include <utility>

namespace common {

void TakeRelatedRecords(RelatedRecords& copies, DecisionRecords&& records)
{
    copies.DecisionFileHeader = std::move(records.DecisionFileHeader);
    copies.DocStatus = records.DocStatus;
    copies.DocAlternatives = std::move(records.DocAlternatives);
    copies.DocAttributes = std::move(records.DocAttributes);
    copies.DocScores = std::move(records.DocScores);
    copies.DocValues = std::move(records.DocValues);
    copies.DocValueFunctions = std::move(records.DocValueFunctions);
    copies.DocWeights = std::move(records.DocWeights);
    copies.DocResults = std::move(records.DocResults);
    // Nothing here ever clears the flag, so a failed read has to be recorded by the caller.
    copies.ReadSucceeded = true;
}

} // namespace common
