// The attributes of a decision are the shown leaves of its criteria hierarchy, in ascending box order.
// These routines keep the attribute-indexed records (names, scores, values and the value-function fields
// that move with their attribute) in line with the leaves when one becomes or stops being a leaf.
#pragma once

#include "HierarchyModel.h"

#include <decision/DecisionRecords.h>

namespace document {

enum class AttShift { Add, Delete };

// "Delete": closes the position of node `node`'s attribute (those after it move one place down) and then
// rebuilds the attribute list; "Add": rebuilds the list and opens the position of `node`'s new attribute
// (scores "", values 0, moving value-function fields 0; at the last position those fields stay).
// AttNum is the count as the caller left it. A node that is no attribute changes nothing.
void ShiftAttArrays(const HierarchyModel& model, common::DecisionRecords& records, int node, AttShift action);
// The designed form: "Add" or "Delete"; any other text does nothing.
void ShiftAttArrays(const HierarchyModel& model, common::DecisionRecords& records, int node,
                    const QString& action);

// AttCritID, AttName, AttDefinition and AttProperty from the shown leaves; positions after the last leaf
// keep their content.
void RebuildAttributeList(const HierarchyModel& model, common::DecisionRecords& records);

// Shown boxes 2 .. TotalCritNum; of them, those without sub-criteria.
int CountVisibleCrits(const HierarchyModel& model, const common::DocHierarchy& hierarchy);
int CountVisibleAtts(const HierarchyModel& model, const common::DocHierarchy& hierarchy);

// The box for a new node: the lowest hidden box among 1 .. TotalCritNum, else TotalCritNum + 1 (which may
// lie beyond the last node the records hold; the add commands refuse that).
int GetFreeCritIndex(const HierarchyModel& model, const common::DocHierarchy& hierarchy);

} // namespace document
