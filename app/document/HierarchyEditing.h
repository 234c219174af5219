// Editing the criteria hierarchy on its model: highlighting a node's subtree, giving a leaf its first
// sub-criterion, adding a sibling on either side, and deleting a node with its subtree, each with its
// refusals (protection, the rebuild question, the depth, children, node and attribute limits, the last
// two attributes) and the bookkeeping of counts and attribute records.
//
// Every operation acts only on a shown box: an index of 0, beyond TotalCritNum or of a hidden box (a stale
// selection, or one made in another window) changes nothing and asks nothing.
#pragma once

#include "HierarchyModel.h"

#include <decision/DecisionRecords.h>

#include <cstdint>
#include <functional>

namespace document {

// What an edit needs besides the model and the document's records.
struct HierarchyEdit {
    HierarchyModel& model;
    common::DecisionRecords& records;
    // Applies a stage already stored in the records to the window's commands.
    std::function<void(std::int16_t)> setWorkflowStage = [](std::int16_t) {};
    // Rebuilds the decision table (run after an edit at stage 30 or more).
    std::function<void()> enterDecisionTable = [] {};
};

enum class SiblingSide { Bottom, Top, Right, Left };

// Frames node `index` and its subtree red, or gives them the normal frame; hidden boxes too.
void HighlightCritGroup(HierarchyModel& model, int index);
void UnhighlightCritGroup(HierarchyModel& model, int index);

// The first sub-criterion of the leaf `index`: to its right (horizontal) or below it (vertical).
// True when the hierarchy changed.
bool CreateSubCrit(HierarchyEdit& edit, int index, bool horizontal);
// A sibling of node `index` on `side`: Bottom and Top in the horizontal arrangement, Right and Left in
// the vertical one. The goal has no siblings: an index of 1 or less does nothing.
bool AddCritSibling(HierarchyEdit& edit, int index, SiblingSide side);

// Removes node `node` with its subtree (the goal never): refused while the hierarchy is protected, asked
// above stage 30. True when a node was removed.
bool DeleteCrit(HierarchyEdit& edit, int node);
// Removes `node`'s shown descendants, then `node` itself, each refused while two attributes are left.
// Returns the number of nodes removed.
int DeleteCritSubtree(HierarchyEdit& edit, int node);

// The beep and the message of a protected hierarchy, which every change of its structure shows.
void ShowHierarchyProtectedMessage();

} // namespace document
