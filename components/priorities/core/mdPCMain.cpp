/*
 * Takes over what a host supplies for one decision: the record groups, the criteria hierarchy and
 * the pairwise-comparison matrices. The hierarchy has to arrive before the comparisons, because it
 * sets TotalCritNum and sizes PCData, the two limits that a comparison's node is tested against.
 * The arguments of both are checked before anything is written: a refused hierarchy leaves an
 * empty one, a refused comparison leaves the store as it was. Each refusal logs a warning and
 * returns false.
 */
#include "mdPCMain.h"

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>

#include <QtGlobal>

#include <initializer_list>
#include <utility>

namespace prilvane {

namespace {

// Element k for every node 1 .. n (and element n itself when n is 0).
bool holdsNodes(const VariantArray& a, int n) { return a.contains(n) && (n == 0 || a.contains(1)); }

// Every entry (0 .. n, 0 .. n).
bool holdsCorner(const VariantArray& m, int n) { return m.contains(0, 0) && m.contains(n, n); }

// One blank record stays in PCData, so node 0 still passes the range test of TranferPairCompData
// after the hierarchy has been emptied.
void emptyHierarchy(PCMainData& d)
{
    d.TotalCritNum = 0;
    d.CritName = {};
    d.CritProperty = {};
    d.CritDefinition = {};
    d.CritTag = {};
    d.SubCritNum = {};
    d.PCData.assign(1, common::DocPCData{});
}

} // namespace

void TakeRecords(PCMainData& data, common::DecisionRecords&& records)
{
    common::TakeRelatedRecords(data, std::move(records));
}

bool TransferCritInfo(PCMainData& data, Integer TotalCritNum, const VariantArray& CritName,
                      const VariantArray& CritProperty, const VariantArray& CritDefinition,
                      const VariantArray& CritTag, const VariantArray& SubCritNum)
{
    const int n = TotalCritNum;
    if (n < 0 || n > common::MaxCritNodes) {
        qWarning("TransferCritInfo: TotalCritNum %d lies outside 0 to %d; the hierarchy is emptied", n,
                 common::MaxCritNodes);
        emptyHierarchy(data);
        return false;
    }
    for (const VariantArray* a : {&CritName, &CritProperty, &CritDefinition, &CritTag, &SubCritNum}) {
        if (!holdsNodes(*a, n)) {
            qWarning("TransferCritInfo: an array has no element for every node 1 to %d; the hierarchy is emptied",
                     n);
            emptyHierarchy(data);
            return false;
        }
    }
    data.TotalCritNum = TotalCritNum;
    // Elements above n keep the texts of an earlier, larger hierarchy, so a reader of these arrays
    // has to stop at TotalCritNum.
    for (int k = 1; k <= n; ++k) {
        data.CritName[k] = platform::CStr(CritName(k));
        data.CritProperty[k] = platform::CStr(CritProperty(k));
        data.CritDefinition[k] = platform::CStr(CritDefinition(k));
        data.CritTag[k] = platform::CStr(CritTag(k));
        data.SubCritNum[k] = platform::CInt(SubCritNum(k));
    }
    // Record k belongs to node k and record 0 exists as well: 3 nodes give 4 records.
    data.PCData.assign(static_cast<std::size_t>(n) + 1, common::DocPCData{});
    return true;
}

bool TranferPairCompData(PCMainData& data, Integer TargetCritID, bool Created, Integer CritNum,
                         Integer SelScaleType, const VariantArray& Element, const VariantArray& ElementLow,
                         const VariantArray& ElementHigh)
{
    if (TargetCritID < 0 || TargetCritID > data.TotalCritNum
        || static_cast<std::size_t>(TargetCritID) >= data.PCData.size()) {
        qWarning("TranferPairCompData: node %d lies outside 0 to TotalCritNum %d; nothing is stored", TargetCritID,
                 data.TotalCritNum);
        return false;
    }
    if (CritNum > common::MaxPCElements) {
        qWarning("TranferPairCompData: CritNum %d is above %d; nothing is stored", CritNum, common::MaxPCElements);
        return false;
    }
    // A negative CritNum skips this test and both copy loops below, so just the three header
    // values change; a CritNum of 0 still requires entry (0, 0).
    if (CritNum >= 0
        && !(holdsCorner(Element, CritNum) && holdsCorner(ElementLow, CritNum) && holdsCorner(ElementHigh, CritNum))) {
        qWarning("TranferPairCompData: a matrix has no entries 0 to %d each way; nothing is stored", CritNum);
        return false;
    }
    common::DocPCData& record = data.PCData[static_cast<std::size_t>(TargetCritID)];
    record.Created = Created ? Integer{-1} : Integer{0};
    record.CritNum = CritNum;
    record.SelScaleType = SelScaleType;
    // CritNum 3 copies 16 entries of each matrix, (0, 0) to (3, 3); entries beyond them keep the
    // record's earlier values.
    for (int a = 0; a <= CritNum; ++a) {
        for (int b = 0; b <= CritNum; ++b) {
            record.Element(a, b) = Element(a, b);
            record.ElementLow(a, b) = ElementLow(a, b);
            record.ElementHigh(a, b) = ElementHigh(a, b);
        }
    }
    return true;
}

Integer CountBenefitAtts(const PCMainData& data)
{
    return static_cast<Integer>(common::CountBenefitAtts(data.DocAttributes, data.DecisionFileHeader.AttNum));
}

} // namespace prilvane
