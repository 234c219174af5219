/*
 * Takes the criterion tree and the comparison matrices into the wizard's own records and hands
 * weights and matrices back out. TransferCritInfo comes first, since it sets the node count and
 * creates empty records; TranferPairCompData then fills them node by node. Each node has a working
 * record and a backup, which start equal so that RestoreMatrixData can undo edits. Global weights
 * are left to the shared hierarchy functions, which read the working records through a small
 * adapter.
 */
#include "mdTlvMain.h"

#include <platform/core/Conversions.h>

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace tolvane_ahp {

namespace {

// Index 0 is required as well as k, so an array whose lower bound is 1 is refused.
bool reaches(const VariantArray& a, int k) { return a.dims() == 1 && a.contains(0) && a.contains(k); }

// Checking two opposite corners is enough, because the bounds of an array form a rectangle.
bool coversMatrix(const VariantArray& a, int n) { return a.dims() == 2 && a.contains(0, 0) && a.contains(n, n); }

// Element ids may come as numbers or as their text; no number gives none.
std::optional<double> numberOf(const Variant& v) { return platform::tryCDbl(v); }

// The wizard's working records as the shared hierarchy climbs read them.
class HierarchyOf final : public ahp::PairCompHierarchy {
public:
    // Only a reference is kept, so the adapter must not outlive d; the functions below create it
    // for the length of one call.
    explicit HierarchyOf(const mdTlvMain& d) : d_(d) {}
    int TotalCritNum() const override { return d_.TotalCritNum; }
    QString CritTag(int k) const override { return d_.CritTag[k]; }
    bool Created(int k) const override { return d_.hasNode(k) && d_.PairCompData[k].Created != 0; }
    // A node without a record counts as having no elements, so a loop over its elements ends at
    // once. ElementID and LocalPriority do not check k and rely on a caller having asked here or
    // in Created first.
    int CritNum(int k) const override { return d_.hasNode(k) ? d_.PairCompData[k].elementCount() : 0; }
    std::optional<double> ElementID(int k, int e) const override { return numberOf(d_.PairCompData[k].Element(0, e)); }
    double LocalPriority(int k, int e) const override { return platform::CDbl(d_.PairCompData[k].Element(e, 0)); }

private:
    const mdTlvMain& d_;
};

} // namespace

bool TransferCritInfo(mdTlvMain& d, Integer TotalCritNum, const VariantArray& CritName,
                      const VariantArray& CritProperty, const VariantArray& CritDefinition,
                      const VariantArray& CritTag, const VariantArray& SubCritNum)
{
    if (TotalCritNum < 0 || TotalCritNum > MaxNodes) {
        qWarning("TransferCritInfo: %d criterion nodes lie outside 0 to %d; ignored", TotalCritNum, MaxNodes);
        return false;
    }
    // The arrays are checked before anything is written, so a refused transfer leaves d as it was.
    // With no nodes the arrays are not looked at.
    for (const VariantArray* a : {&CritName, &CritProperty, &CritDefinition, &CritTag, &SubCritNum}) {
        if (TotalCritNum > 0 && !reaches(*a, TotalCritNum)) {
            qWarning("TransferCritInfo: an array does not reach node %d; ignored", TotalCritNum);
            return false;
        }
    }
    d.TotalCritNum = TotalCritNum;
    for (int k = 1; k <= TotalCritNum; ++k) {
        d.CritName[k] = platform::CStr(CritName(k));
        d.CritProperty[k] = platform::CStr(CritProperty(k));
        d.CritDefinition[k] = platform::CStr(CritDefinition(k));
        d.CritTag[k] = platform::CStr(CritTag(k));
        d.SubCritNum[k] = platform::CInt(SubCritNum(k));
    }
    // Index 0 stays unused so that node numbers index directly. Both lists are replaced, so
    // matrices transferred earlier are gone and have to be sent again.
    d.PairCompData.assign(static_cast<std::size_t>(TotalCritNum) + 1, PairCompRecord{});
    d.PairCompBackup.assign(static_cast<std::size_t>(TotalCritNum) + 1, PairCompRecord{});
    return true;
}

bool TranferPairCompData(mdTlvMain& d, Integer TargetCritID, bool Created, Integer CritNum, Integer SelScaleType,
                         const VariantArray& Element, const VariantArray& ElementLow,
                         const VariantArray& ElementHigh)
{
    if (!d.hasNode(TargetCritID)) {
        qWarning("TranferPairCompData: node %d lies outside 1 to %d; ignored", TargetCritID, d.TotalCritNum);
        return false;
    }
    if (CritNum < 0 || CritNum > MaxElements) {
        qWarning("TranferPairCompData: node %d has %d elements, outside 0 to %d; ignored", TargetCritID, CritNum,
                 MaxElements);
        return false;
    }
    // Bounds must run from 0, because row 0 holds the element ids and column 0 the priorities,
    // with the ratio at (0, 0).
    if (!coversMatrix(Element, CritNum) || !coversMatrix(ElementLow, CritNum) || !coversMatrix(ElementHigh, CritNum)) {
        qWarning("TranferPairCompData: the matrices of node %d do not cover 0 to %d; ignored", TargetCritID, CritNum);
        return false;
    }
    // Both records get the same content, which makes the state on arrival the one a restore
    // returns to.
    for (std::vector<PairCompRecord>* records : {&d.PairCompBackup, &d.PairCompData}) {
        PairCompRecord& r = (*records)[TargetCritID];
        r.Created = Created ? Integer(-1) : Integer(0);
        r.CritNum = CritNum;
        r.SelScaleType = SelScaleType;
        for (int a = 0; a <= CritNum; ++a) {
            for (int b = 0; b <= CritNum; ++b) {
                r.Element(a, b) = Element(a, b);
                r.ElementLow(a, b) = ElementLow(a, b);
                r.ElementHigh(a, b) = ElementHigh(a, b);
            }
        }
    }
    return true;
}

QString elementName(const mdTlvMain& d, const PairCompRecord& record, int i)
{
    // The id comes from the heading row of the matrix; one outside 0 to MaxNodes gives an empty
    // name instead of reading past the names.
    const int id = platform::CInt(record.Element(0, i));
    return id >= 0 && id <= MaxNodes ? d.CritName[id] : QString();
}

TargetCriteria InitPairCompArrays(const mdTlvMain& d) { return ahp::CreatedCriteria(HierarchyOf(d)); }

double GetGlobalWeight(const mdTlvMain& d, int id, const QString& tag)
{
    return ahp::GlobalWeight(HierarchyOf(d), id, tag);
}

VariantArray AttributeWeights(const mdTlvMain& d)
{
    const int attNum = std::max<int>(0, d.records.DecisionFileHeader.AttNum);
    // The result is indexed from 0 like the attributes, so three attributes give bounds 0 to 2.
    VariantArray weights(0, attNum - 1);
    for (int i = 0; i < attNum; ++i) {
        // An attribute beyond the end of the id list gets id 0, which is no node, and therefore
        // weight 0. The result so keeps one entry per attribute.
        const int id = i < static_cast<int>(d.records.DocAttributes.AttCritID.size())
                           ? d.records.DocAttributes.AttCritID[i]
                           : 0;
        const double w = id >= 1 && id <= d.TotalCritNum ? GetGlobalWeight(d, id, d.CritTag[id]) : 0.0;
        weights(i) = Variant(w);
    }
    return weights;
}

void RestoreMatrixData(mdTlvMain& d, int k)
{
    if (!d.hasNode(k))
        return;
    PairCompRecord& work = d.PairCompData[k];
    const PairCompRecord& backup = d.PairCompBackup[k];
    // Judgements, priorities and ratio go back together, so the numbers in column 0 belong to the
    // restored matrix. The element ids in row 0 and the low and high matrices are not touched.
    const int n = work.elementCount();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            work.Element(i, j) = backup.Element(i, j);
        work.Element(i, 0) = backup.Element(i, 0);
    }
    work.Element(0, 0) = backup.Element(0, 0);
}

ExportedMatrices ExportMatrices(const PairCompRecord& record)
{
    // The arrays are sized to the record's own element count and include row and column 0, so ids,
    // priorities and ratio travel with the judgements.
    const int n = record.elementCount();
    ExportedMatrices m{VariantArray(0, n, 0, n), VariantArray(0, n, 0, n), VariantArray(0, n, 0, n)};
    for (int a = 0; a <= n; ++a) {
        for (int b = 0; b <= n; ++b) {
            m.Element(a, b) = record.Element(a, b);
            m.ElementL(a, b) = record.ElementLow(a, b);
            m.ElementH(a, b) = record.ElementHigh(a, b);
        }
    }
    return m;
}

} // namespace tolvane_ahp
