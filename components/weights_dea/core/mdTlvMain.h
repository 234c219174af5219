// The shared memory of one DEA weights wizard: what the host handed over, the decision as last saved
// (record groups 1 to 8 of its decision file), the trade-off points, and what each page leaves for the
// next (the method, the two groups' importance levels, the references, the starting or judged ratios).
//
// One object per wizard object, shared by that wizard's pages only: two wizards of two documents never
// mix their decisions, document slots, points or weights.
#pragma once

#include <decision/DecisionRecords.h>

#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace tlvdea {

using platform::Variant;
using platform::VariantArray;

// The trade-off points of one attribute: A and B on the scores of the attribute and of its group's
// reference, the orientation code the trade-off page keeps with them and the corners of the uncertainty
// region.
struct ABPointRec {
    float AX = 0;
    float AY = 0;
    float BX = 0;
    float BY = 0;
    std::int16_t AOrientation = 0;
    float ALX = 0;
    float ALY = 0;
    float AUX = 0;
    float AUY = 0;

    friend bool operator==(const ABPointRec&, const ABPointRec&) = default;
};

struct TlvMainData {
    // Given by the host in GetCurFileData.
    QString OrvexDir;
    std::int16_t FileIndex = 0;
    QString PathAndFileName;

    // The decision as read; groups after DocWeights are not read and stay fresh.
    common::DecisionRecords records;
    // The last read of the decision file succeeded.
    bool DecisionRead = false;

    // The working copy of the trade-off points and the copy as the host gave them, AttNum each. After a
    // read both are zero records; TranferABCoordinates fills both and sets ABPointsHandedOver.
    std::vector<ABPointRec> ABPoints;
    std::vector<ABPointRec> ABPointsSaved;
    bool ABPointsHandedOver = false;

    std::int16_t SelectedMethod = 0;       // 0 direct judgements, 1 trade-off judgements
    std::int16_t InconsistencyControl = 1; // 1 the judgement pages check entered intervals
    std::int16_t BAttNum = 0;              // benefit attributes
    std::int16_t CAttNum = 0;              // cost attributes
    std::vector<std::int16_t> ImportanceOrder; // level of each attribute inside its group, 1 the most important
    std::int16_t BLevelNum = 0;
    std::int16_t CLevelNum = 0;
    std::vector<std::int16_t> BFinalOrder; // attributes per benefit level, 0 .. BLevelNum, element 0 = 0
    std::vector<std::int16_t> CFinalOrder; // the same for the cost levels
    std::int16_t BRefAttID = 0;
    std::int16_t CRefAttID = 0;
    // Per attribute the weight ratio to its group's reference: point value and bounds (Doubles).
    VariantArray Weights;
    VariantArray WeightsL;
    VariantArray WeightsH;
    std::vector<bool> Judged;
    Variant RefAttWR; // the ratio between the two references
    // The ranking or a reference differs from the stored judgement.
    bool OrdersChanged = false;

    int AttNum() const { return records.DecisionFileHeader.AttNum; }
    const QString& AttName(int att) const { return records.DocAttributes.AttName.at(att); }
    const QString& AttProperty(int att) const { return records.DocAttributes.AttProperty.at(att); }
    // The score whose value is 0 and the score whose value is 1.
    double WorstScore(int att) const { return records.DocValueFunctions.ScoreSpare1.at(att); }
    double BestScore(int att) const { return records.DocValueFunctions.ScoreSpare2.at(att); }
    const common::DocWeights& storedWeights() const { return records.DocWeights; }
};

} // namespace tlvdea
