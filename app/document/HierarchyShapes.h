// The hierarchy as drawn, to and from the decision file's drawing record: box k of `ovslCrit` and line k
// of `HierarchyLine` for every node k.
#pragma once

#include "HierarchyControls.h"

#include <decision/DecisionRecords.h>

namespace document {

// Copies the properties of boxes and lines 1 to `count` into `shapes`, just before the file is written.
void SaveHierarchyShapes(const HierarchyControls& controls, common::DocHierarchyShapes& shapes, int count);

// Loads boxes and lines 1 to `count` and sets their properties from `shapes` in the order a box takes
// them (caption, geometry, tag, colours, border, font, shape, visibility); then criterion box 1, the
// overall objective, is the selected one with the red frame.
void LoadHierarchyShapes(HierarchyControls& controls, const common::DocHierarchyShapes& shapes, int count);

} // namespace document
