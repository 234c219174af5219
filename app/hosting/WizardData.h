// What the program hands to the wizards, built from a document's records, and what it copies back from
// their events into the records. Widget-free: every function here works on the records alone.
//
// Event arrays are the wizards' own and lent for the duration of an event: the copy functions take what
// they need and keep nothing. They copy only elements that exist on both sides (the document's counts,
// the records' sizes, the event array's bounds), so a short or oversized array never writes outside a
// record.
#pragma once

#include <decision/DecisionRecords.h>

#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>
#include <optional>

namespace hosting {

using platform::Variant;
using platform::VariantArray;

// The arrays of the value-function wizard's TransferData and TransferVFunData, lower bounds 0.
struct CurvanaData {
    VariantArray AltPScore, AttVData;                // (alternative, attribute)
    VariantArray AttName, AttDefinition, AttProperty; // attribute
    VariantArray ScoreMinimum, ScoreMiddle, ScoreMaximum;
    VariantArray VFTechniqueID, SmpSize, VFunType;
    VariantArray SmpX, SmpY; // (attribute, sample point 0 .. 10)
    VariantArray VFunParA, VFunParB, VFunParC, VFunParD;
};
CurvanaData BuildCurvanaData(const common::DecisionRecords& records);

// TransferCritInfo's arrays: 0 .. TotalCritNum, element 0 left empty.
struct CritInfoData {
    std::int16_t TotalCritNum = 0;
    VariantArray CritName, CritProperty, CritDefinition, CritTag, SubCritNum;
};
CritInfoData BuildCritInfo(const common::DecisionRecords& records);

// TranferPairCompData's matrices for one node: (0 .. CritNum, 0 .. CritNum), CritNum at most 9.
struct PairCompData {
    bool Created = false;
    std::int16_t CritNum = 0;
    std::int16_t SelScaleType = 0;
    VariantArray Element, ElementLow, ElementHigh;
};
PairCompData BuildPairCompData(const common::DocPCData& record);

// TranferABCoordinates' arrays: attribute 0 .. AttNum - 1.
struct ABCoordData {
    VariantArray AX, AY, BX, BY, AOrientation, ALX, ALY, AUX, AUY;
};
ABCoordData BuildABCoordinates(const common::DecisionRecords& records);

// The value-function wizard's results (its ExportResults event).
struct ValueFunctionResults {
    const VariantArray& AttVData;
    const VariantArray& ScoreMinimum;
    const VariantArray& ScoreMiddle;
    const VariantArray& ScoreMaximum;
    std::int16_t MaxVal;
    const Variant& VFTechniqueID;
    const VariantArray& SmpSize;
    const VariantArray& SmpX;
    const VariantArray& SmpY;
    const VariantArray& VFunParA;
    const VariantArray& VFunParB;
    const VariantArray& VFunParC;
    const VariantArray& VFunParD;
    const VariantArray& VFunType;
};
void StoreValueFunctionResults(common::DecisionRecords& records, const ValueFunctionResults& results);

// How weights are stored: as delivered, or rounded to two decimals (the DEA weights).
enum class WeightRounding { AsDelivered, TwoDecimals };

// A number rounded to at most two decimals the way the DEA weights are stored: formatted "0.##", a
// final "." removed, read back.
double RoundToTwoDecimals(const Variant& value);

// VJType and the three weight arrays, attribute 0 .. AttNum - 1, taken as Double; the reference fields
// stay.
void StoreWeights(common::DecisionRecords& records, const QString& VJType, const VariantArray& Weights,
                  const VariantArray& WeightsH, const VariantArray& WeightsL, WeightRounding rounding);
// The MAVT direct method: StoreWeights plus the reference attribute as an Integer.
void StoreMavtDirectWeights(common::DecisionRecords& records, const QString& VJType, std::int16_t RefAttID,
                            const VariantArray& Weights, const VariantArray& WeightsH,
                            const VariantArray& WeightsL);
// The DEA weights: both references as Integers, the ratio and the weights rounded to two decimals.
void StoreDeaWeights(common::DecisionRecords& records, const QString& VJType, std::int16_t BRefAttID,
                     std::int16_t CRefAttID, const Variant& RefAttWR, const VariantArray& Weights,
                     const VariantArray& WeightsH, const VariantArray& WeightsL);
// The DEA trade-off points of every attribute; AOrientation taken as Integer, the rest copied.
void StoreABScores(common::DecisionRecords& records, const ABCoordData& points);
// One node's pairwise comparisons: the scale type read as a number, the matrices' elements 0 .. n of the
// record's own CritNum (at most 9). An unknown CritID changes nothing.
void StorePairCompData(common::DecisionRecords& records, int CritID, const QString& ScaleType,
                       const VariantArray& Element, const VariantArray& ElementL, const VariantArray& ElementH);

// The single benefit-and-cost rule of a DEA document: exactly one benefit-oriented and one cost-oriented
// attribute, where weight elicitation is not needed.
bool HasSingleBenefitAndCost(const common::DecisionRecords& records);
// The weights that rule stores: 1 for every attribute, references 0 and 1, "No approach used".
void StoreSingleBenefitAndCostWeights(common::DecisionRecords& records);

// The priority results, attribute 0 .. AttNum - 1 and alternative 0 .. AltNum - 1, copied with their
// types. A model that holds no alternative or no attribute delivers nothing and changes nothing; false
// then.
struct PriorityResults {
    const VariantArray& FinalWeights;
    const VariantArray& FinalWeightsU;
    const VariantArray& FinalWeightsL;
    const VariantArray& AltPriorityVal;
    const VariantArray& AltPriOrder;
};
bool StorePriorityResults(common::DecisionRecords& records, const PriorityResults& results);

// The model names of the results.
QString MavtModelName();
QString DeaModelName(std::int16_t RTSType);
// By node 1's scale type; std::nullopt keeps the recorded name.
std::optional<QString> AhpModelName(const common::DecisionRecords& records);

} // namespace hosting
