// The shared memory of one MAVT weights wizard: what the host handed over, the decision as last saved
// (record groups 1 to 8 of its decision file), and the working arrays that the pages write and read.
//
// One object per wizard object, shared by that wizard's pages only: two wizards of two documents never
// mix their decisions, document slots or weights.
#pragma once

#include <decision/CountBenefitAtts.h>
#include <decision/DecisionRecords.h>

#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace tolvane {

using platform::Variant;
using platform::VariantArray;

struct TlvMainData {
    // Given by the host in GetCurFileData.
    QString OrvexDir;
    std::int16_t FileIndex = 0;
    QString PathAndFileName;

    // The decision as read; groups after DocWeights are not read and stay fresh.
    common::DecisionRecords records;
    // The last read of the decision file succeeded and gave a decision the pages can work on.
    bool DecisionRead = false;

    // Working and result data, sized by the page that loads. On the direct page Weights, WeightsH and
    // WeightsL hold the middle, upper and lower ratio w(i) / w(RefAttID) of every attribute (Doubles).
    VariantArray Weights;
    VariantArray WeightsH;
    VariantArray WeightsL;
    std::int16_t RefAttID = 0;
    std::vector<std::int16_t> ImportanceOrder; // level of each attribute, 1 the most important
    std::vector<bool> Judged;
    std::int16_t OrderGrpNum = 0;
    std::vector<std::int16_t> OrderGrpSize; // 0 .. AttNum, levels 1 .. OrderGrpNum used
    QString RegressionComment;

    int AttNum() const { return records.DecisionFileHeader.AttNum; }
    const QString& AttName(int att) const { return records.DocAttributes.AttName.at(att); }
    const QString& AttDefinition(int att) const { return records.DocAttributes.AttDefinition.at(att); }
    // Benefit-oriented when the orientation text reads as the number 0, cost-oriented otherwise.
    bool IsBenefit(int att) const { return common::IsBenefitAtt(records.DocAttributes.AttProperty.at(att)); }
    // The score whose value is 0 and the score whose value is 1.
    double WorstScore(int att) const { return records.DocValueFunctions.ScoreSpare1.at(att); }
    double BestScore(int att) const { return records.DocValueFunctions.ScoreSpare2.at(att); }
    const common::DocWeights& storedWeights() const { return records.DocWeights; }
};

} // namespace tolvane
