/*
 * Moves scores, values and value-function fields between attribute positions when a box becomes or
 * stops being a shown leaf. AttCritID ties a position to its box; that list is rebuilt from the
 * boxes, while the other records are shifted in place by one position. The rebuild reads box
 * visibility and SubCritNum, so the caller must have changed those first. AttNum is read here but
 * not written.
 */
#include "HierarchyAttributes.h"

#include <algorithm>

namespace document {

namespace {

using common::DecisionRecords;
using platform::Variant;

// Bounded by the model's boxes and the records' node limit as well, so that loops up to it stay
// inside both.
int totalCrit(const HierarchyModel& model, const common::DocHierarchy& hierarchy)
{
    return std::min<int>(hierarchy.TotalCritNum, std::min(model.count(), common::MaxCritNodes));
}

int altCount(const DecisionRecords& records)
{
    return std::clamp<int>(records.DecisionFileHeader.AltNum, 0, common::MaxAlternatives);
}

int attCount(const DecisionRecords& records)
{
    return std::clamp<int>(records.DecisionFileHeader.AttNum, 0, common::MaxAttributes);
}

// Looks only at positions below AttNum, so an entry left over beyond the count is not found.
int attributeOf(const DecisionRecords& records, int node)
{
    for (int j = 0; j < attCount(records); ++j)
        if (records.DocAttributes.AttCritID[j] == node)
            return j;
    return -1;
}

// The eight value-function fields that belong to an attribute's position.
void copyMovingFields(common::DocValueFunctions& vf, int to, int from)
{
    vf.ScoreMinimum[to] = vf.ScoreMinimum[from];
    vf.ScoreMaximum[to] = vf.ScoreMaximum[from];
    vf.ScoreMiddle[to] = vf.ScoreMiddle[from];
    vf.ScoreSpare1[to] = vf.ScoreSpare1[from];
    vf.ScoreSpare2[to] = vf.ScoreSpare2[from];
    vf.VFunParA[to] = vf.VFunParA[from];
    vf.VFunParB[to] = vf.VFunParB[from];
    vf.VFunType[to] = vf.VFunType[from];
}

void clearMovingFields(common::DocValueFunctions& vf, int at)
{
    vf.ScoreMinimum[at] = 0;
    vf.ScoreMaximum[at] = 0;
    vf.ScoreMiddle[at] = 0;
    vf.ScoreSpare1[at] = 0;
    vf.ScoreSpare2[at] = 0;
    vf.VFunParA[at] = 0;
    vf.VFunParB[at] = 0;
    vf.VFunType[at] = 0;
}

// A cleared score is the empty text, which the file keeps apart from an Empty value.
void clearScores(DecisionRecords& records, int att)
{
    for (int k = 0; k < altCount(records); ++k) {
        records.DocScores.AltPScore(k, att) = Variant(QString());
        records.DocValues.AttVData(k, att) = 0;
    }
}

// Position `to` takes everything that moves with an attribute from position `from`.
void copyPosition(DecisionRecords& records, int to, int from)
{
    for (int k = 0; k < altCount(records); ++k) {
        records.DocScores.AltPScore(k, to) = records.DocScores.AltPScore(k, from);
        records.DocValues.AttVData(k, to) = records.DocValues.AttVData(k, from);
    }
    copyMovingFields(records.DocValueFunctions, to, from);
}

// With AttNum 4 and att 1, position 2 goes to 1, 3 to 2 and 4 to 3, in rising order so that each
// source is read before it is overwritten. An attribute at the last position has only its scores
// and values cleared; its value-function fields stay.
void closePosition(DecisionRecords& records, int att)
{
    const int last = attCount(records) - 1;
    if (att == last) {
        clearScores(records, att);
        return;
    }
    // Each position takes the one after it; the position after the last attribute exists only below 31
    // attributes, and with 31 the vacated last position is cleared instead.
    for (int j = att; j <= last; ++j) {
        if (j + 1 < common::MaxAttributes) {
            copyPosition(records, j, j + 1);
        } else {
            clearScores(records, j);
            clearMovingFields(records.DocValueFunctions, j);
        }
    }
}

// AttNum must already count the new attribute, because the content of the last position is
// overwritten. With AttNum 5 and att 2, position 3 goes to 4, then 2 to 3, and 2 is cleared; in
// rising order, position 2 would be copied over all those after it.
void openPosition(DecisionRecords& records, int att)
{
    const int last = attCount(records) - 1;
    if (att == last) {
        clearScores(records, att);
        return;
    }
    for (int j = last; j > att; --j)
        copyPosition(records, j, j - 1);
    clearScores(records, att);
    clearMovingFields(records.DocValueFunctions, att);
}

} // namespace

// Shown leaves 2, 4 and 5 fill positions 0, 1 and 2. A hidden box or one with sub-criteria uses up
// no position, and the list stops at MaxAttributes.
void RebuildAttributeList(const HierarchyModel& model, DecisionRecords& records)
{
    const common::DocHierarchy& h = records.DocHierarchy;
    common::DocAttributes& a = records.DocAttributes;
    int n = 0;
    for (int i = 1; i <= totalCrit(model, h) && n < common::MaxAttributes; ++i) {
        if (!model.boxes[i].visible || h.SubCritNum[i] != 0)
            continue;
        a.AttCritID[n] = static_cast<common::Integer>(i);
        a.AttName[n] = h.CritName[i];
        a.AttDefinition[n] = h.CritDefinition[i];
        a.AttProperty[n] = h.CritProperty[i];
        ++n;
    }
}

// For Delete the node must already be hidden or have sub-criteria, or the rebuild lists it again;
// for Add it must already be a shown leaf, or the lookup misses it and no position is opened.
void ShiftAttArrays(const HierarchyModel& model, DecisionRecords& records, int node, AttShift action)
{
    if (action == AttShift::Delete) {
        // The position is found before the list forgets the node.
        const int att = attributeOf(records, node);
        if (att < 0)
            return;
        closePosition(records, att);
        RebuildAttributeList(model, records);
    } else {
        // The new node has a position only once the list is rebuilt, so here the lookup comes
        // second.
        RebuildAttributeList(model, records);
        const int att = attributeOf(records, node);
        if (att >= 0)
            openPosition(records, att);
    }
}

void ShiftAttArrays(const HierarchyModel& model, DecisionRecords& records, int node, const QString& action)
{
    if (action == QLatin1String("Add"))
        ShiftAttArrays(model, records, node, AttShift::Add);
    else if (action == QLatin1String("Delete"))
        ShiftAttArrays(model, records, node, AttShift::Delete);
}

int CountVisibleCrits(const HierarchyModel& model, const common::DocHierarchy& hierarchy)
{
    int n = 0;
    // Box 1 is the goal and is not counted as a criterion.
    for (int i = 2; i <= totalCrit(model, hierarchy); ++i)
        n += model.boxes[i].visible ? 1 : 0;
    return n;
}

int CountVisibleAtts(const HierarchyModel& model, const common::DocHierarchy& hierarchy)
{
    int n = 0;
    for (int i = 2; i <= totalCrit(model, hierarchy); ++i)
        n += model.boxes[i].visible && hierarchy.SubCritNum[i] == 0 ? 1 : 0;
    return n;
}

// With TotalCritNum 6 and boxes 3 and 5 hidden the result is 3; with all six shown it is 7. A
// negative total is taken as 0 and gives 1.
int GetFreeCritIndex(const HierarchyModel& model, const common::DocHierarchy& hierarchy)
{
    const int total = std::max<int>(hierarchy.TotalCritNum, 0);
    for (int i = 1; i <= total; ++i)
        if (!model.isShown(i))
            return i;
    return total + 1;
}

} // namespace document
