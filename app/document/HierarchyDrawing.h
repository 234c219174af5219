// Laying the criteria hierarchy out in one of its two arrangements, and dragging a subtree across the
// levels, on the model (twips of the hierarchy canvas).
//
// A drawing keeps each box's position across the levels (where it was added or dragged to): it exchanges
// every box's two coordinates, which turns one arrangement into the other, places each box on the level
// axis by its level, centres the goal on its shown children and joins every box to its parent. Hidden
// boxes are moved and joined too, but never widen the goal's span.
#pragma once

#include "HierarchyModel.h"

namespace document {

// Where a drawing put the goal right after exchanging its coordinates (the drawing record keeps it).
struct GoalPlace {
    double left = 0;
    double top = 0;
};

// Levels from left to right. A model without a goal box draws nothing.
GoalPlace LayOutHierarchyH(HierarchyModel& model);
// Levels from top to bottom.
GoalPlace LayOutHierarchyV(HierarchyModel& model);

// Moves box `index` and its subtree by -delta along the axis across the levels: sideways in the vertical
// arrangement (MoveSubtreeH), up or down in the horizontal one (MoveSubtreeV). The line into `index` moves
// only its end at the box; the lines inside the subtree move whole.
void MoveSubtreeH(HierarchyModel& model, int index, double delta);
void MoveSubtreeV(HierarchyModel& model, int index, double delta);

} // namespace document
