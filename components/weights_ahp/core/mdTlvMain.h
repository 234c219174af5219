// The data of one AHP wizard object (the library's module data, one copy per object): what the host
// handed over, the decision file as last saved, and a working and a backup pairwise-comparison record per
// criterion node; with the procedures that fill it and read the hierarchy out of it.
#pragma once

#include <analysis/ahp/Hierarchy.h>
#include <decision/DecisionRecords.h>

#include <platform/core/Variant.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane_ahp {

using platform::Integer;
using platform::Variant;
using platform::VariantArray;

inline constexpr int MaxNodes = 50;      // criterion nodes 1 .. 50
inline constexpr int MaxElements = 9;    // compared elements of one matrix
inline constexpr int MatrixUpper = 9;    // matrices 0 .. 9 by 0 .. 9

// One node's comparison record, laid out as the document's: in Element row 0 the element ids (node
// indices), column 0 the local priorities, (0, 0) the consistency ratio, (i, j) the judgements.
struct PairCompRecord {
    Integer Created = 0;
    Integer CritNum = 0;
    Integer SelScaleType = 0;
    VariantArray ElementLow{0, MatrixUpper, 0, MatrixUpper};
    VariantArray Element{0, MatrixUpper, 0, MatrixUpper};
    VariantArray ElementHigh{0, MatrixUpper, 0, MatrixUpper};

    // n when it lies in 0 .. 9, else 0: the matrices hold no more.
    int elementCount() const { return CritNum >= 0 && CritNum <= MaxElements ? CritNum : 0; }
};

struct mdTlvMain {
    QString OrvexDir;
    Integer FileIndex = 0;
    QString PathAndFileName;
    // Records 1 to 9 of the decision file; of them the wizard uses AttNum and AttCritID.
    common::DecisionRecords records;

    Integer TotalCritNum = 0;
    std::array<QString, MaxNodes + 1> CritName;
    std::array<QString, MaxNodes + 1> CritProperty;
    std::array<QString, MaxNodes + 1> CritDefinition;
    std::array<QString, MaxNodes + 1> CritTag;
    std::array<Integer, MaxNodes + 1> SubCritNum{};

    // Node k at index k, 0 .. TotalCritNum.
    std::vector<PairCompRecord> PairCompData;
    std::vector<PairCompRecord> PairCompBackup;

    bool hasNode(int k) const { return k >= 1 && k <= TotalCritNum && k < static_cast<int>(PairCompData.size()); }
};

// Keeps the hierarchy and sizes the record arrays anew (every record empty). A count outside 0 .. 50, or
// arrays that do not reach element TotalCritNum, are ignored with a warning.
bool TransferCritInfo(mdTlvMain& d, Integer TotalCritNum, const VariantArray& CritName,
                      const VariantArray& CritProperty, const VariantArray& CritDefinition,
                      const VariantArray& CritTag, const VariantArray& SubCritNum);

// Stores one node's record in the working and the backup copy, cells (0 .. CritNum)^2 as they are. A node
// outside 1 .. TotalCritNum, a CritNum outside 0 .. 9 or arrays smaller than (0 .. CritNum)^2 are ignored
// with a warning.
bool TranferPairCompData(mdTlvMain& d, Integer TargetCritID, bool Created, Integer CritNum, Integer SelScaleType,
                         const VariantArray& Element, const VariantArray& ElementLow,
                         const VariantArray& ElementHigh);

// The name of element i (row 0 of the record holds its node index); an index outside 0 .. 50 names
// nothing.
QString elementName(const mdTlvMain& d, const PairCompRecord& record, int i);

// The compared criteria: every node whose working record is Created, in node order. The returned list
// holds one spare element after them, as the window's list does.
using ahp::TargetCriteria;
TargetCriteria InitPairCompArrays(const mdTlvMain& d);

// The global weight of the element with node index id and code tag: the product of its local priority in
// its parent's working matrix and the parent's own global weight, up to the top (weight 1). A parent code
// or element that cannot be found gives 0.
double GetGlobalWeight(const mdTlvMain& d, int id, const QString& tag);

// The weight of every attribute 0 .. AttNum - 1 at Finish (Doubles); an attribute whose node index lies
// outside 1 .. TotalCritNum gets 0.
VariantArray AttributeWeights(const mdTlvMain& d);

// Copies node k's backup judgements, local priorities and consistency ratio into its working record;
// row 0 and the low and high matrices stay.
void RestoreMatrixData(mdTlvMain& d, int k);

// A node's working matrices (0 .. n, 0 .. n) as Finish sends them.
struct ExportedMatrices {
    VariantArray Element;
    VariantArray ElementL;
    VariantArray ElementH;
};
ExportedMatrices ExportMatrices(const PairCompRecord& record);

} // namespace tolvane_ahp
