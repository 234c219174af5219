// The window's criterion boxes and lines and the hierarchy model: the model read from boxes and lines
// 0 to `count`, and the boxes and lines made to follow the model (loading the elements it added).
#pragma once

#include "HierarchyControls.h"
#include "HierarchyModel.h"

namespace document {

HierarchyModel ReadHierarchyModel(const HierarchyControls& controls, int count);

// Sets every property of boxes and lines 1 .. model.count() that differs from the model, then brings the
// boxes to the front in the order the model did, and forgets that order.
void ApplyHierarchyModel(HierarchyControls& controls, HierarchyModel& model);

} // namespace document
