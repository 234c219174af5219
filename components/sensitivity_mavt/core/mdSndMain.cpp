#include "mdSndMain.h"

#include <utility>

namespace sendora {

void TakeRecords(SndMainData& data, common::DecisionRecords&& records)
{
    data.DecisionFileHeader = std::move(records.DecisionFileHeader);
    data.DocStatus = records.DocStatus;
    data.DocAlternatives = std::move(records.DocAlternatives);
    data.DocAttributes = std::move(records.DocAttributes);
    data.DocScores = std::move(records.DocScores);
    data.DocValues = std::move(records.DocValues);
    data.DocValueFunctions = std::move(records.DocValueFunctions);
    data.DocWeights = std::move(records.DocWeights);
    data.DocResults = std::move(records.DocResults);
}

} // namespace sendora
