// The criteria hierarchy analysis that prepares an AHP weighting afresh: every criterion node with nodes
// one level below it gets a pairwise-comparison record naming those children, with equal local
// priorities and every judgement 1. Derived from the node codes alone; no widgets.
#pragma once

#include <decision/DecisionRecords.h>

#include <array>

namespace tables {

// Nodes 1 to TotalCritNum: a node whose children's level exists in the hierarchy gets CritNum (its
// children, in node-number order, at most the 9 the matrices hold), their numbers in row 0 of Element,
// 1/CritNum in column 0, judgements 1 in the three matrices, Created -1. Nodes at the deepest level and
// nodes with an empty code keep their records; entries beyond CritNum, (0, 0) and SelScaleType stay.
void AnalyseCritHierarchy(const common::DocHierarchy& hierarchy,
                          std::array<common::DocPCData, common::NodeArraySize>& DocPCData);

} // namespace tables
