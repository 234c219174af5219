// The decision a priority wizard object works on: its copies of the first nine record groups of the
// decision file, the help folder, and for an AHP document the criteria hierarchy and the pairwise-
// comparison records that the host hands over. Every page, chart and dialog of one wizard object reads
// this one object; two wizard objects never share it.
#pragma once

#include <decision/DecisionRecords.h>
#include <decision/RelatedRecords.h>

#include <platform/core/Variant.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace prilvane {

using common::Integer;
using platform::Variant;
using platform::VariantArray;

// Records 1 to 9 as the last good read left them (RelatedRecords). The pages write the priorities and
// ranks they compute into DocResults.AltPriorityVal and DocResults.AltPriOrder.
struct PCMainData : common::RelatedRecords {
    QString OrvexDir; // the program folder: the folder of the help file
    Integer FileIndex = 0; // the host's document slot; kept, never read
    QString PathAndFileName;

    // The criteria hierarchy of an AHP document: node k at index k (1 .. TotalCritNum).
    Integer TotalCritNum = 0;
    std::array<QString, common::NodeArraySize> CritName;
    std::array<QString, common::NodeArraySize> CritProperty;
    std::array<QString, common::NodeArraySize> CritDefinition;
    std::array<QString, common::NodeArraySize> CritTag;
    std::array<Integer, common::NodeArraySize> SubCritNum{};
    // Pairwise-comparison record of node k at index k, 0 .. TotalCritNum.
    std::vector<common::DocPCData> PCData = std::vector<common::DocPCData>(1);

    // The attribute list and weights the AHP page aggregates with.
    std::vector<Integer> AHPAttCritID;
    std::vector<double> AHPAttWeight;

    // The series names of the stacked chart a page drew last, series 1 first: what the legend dialog
    // lists, so its colours name the attributes the bars show.
    QStringList LegendNames;
};

// Replaces the nine record copies with those of a good read, the priorities the pages wrote included.
void TakeRecords(PCMainData& data, common::DecisionRecords&& records);

// The storing half of the host's TransferCritInfo: keeps TotalCritNum and, for k = 1 .. TotalCritNum,
// the texts and sub-criteria counts of node k, and empties every pairwise-comparison record (0 ..
// TotalCritNum). A count outside 0 .. 50 or an array without element TotalCritNum empties the whole
// store instead (no nodes) and returns false.
bool TransferCritInfo(PCMainData& data, Integer TotalCritNum, const VariantArray& CritName,
                      const VariantArray& CritProperty, const VariantArray& CritDefinition,
                      const VariantArray& CritTag, const VariantArray& SubCritNum);

// The storing half of the host's TranferPairCompData: Created (as 0 or -1), CritNum and SelScaleType of
// node TargetCritID, then, unless CritNum is negative, the matrices' entries (0 .. CritNum, 0 .. CritNum).
// A node outside 0 .. TotalCritNum, a CritNum above 9 or a matrix without those entries changes nothing
// and returns false.
bool TranferPairCompData(PCMainData& data, Integer TargetCritID, bool Created, Integer CritNum,
                         Integer SelScaleType, const VariantArray& Element, const VariantArray& ElementLow,
                         const VariantArray& ElementHigh);

// The benefit attributes of the document read last.
Integer CountBenefitAtts(const PCMainData& data);

} // namespace prilvane
