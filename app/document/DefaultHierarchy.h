// The starting picture of a new decision: the goal box "Decision Goal" over two criteria "Untitled
// Criterion" joined by two lines, and two alternatives A1 and A2, with the records that go with them.
#pragma once

#include "HierarchyControls.h"

#include <decision/DecisionRecords.h>

namespace document {

// Loads and places the boxes and lines of the default hierarchy in `controls` (which hold only their
// elements 0) and writes the slot's hierarchy, header counts and texts, the two attributes and the two
// alternatives into `records`; selects criterion box 3. `canvasWidth` and `altPanelWidth` are the widths
// of the hierarchy canvas and the alternatives panel, in twips.
void DrawDefaultHierarchy(HierarchyControls& controls, common::DecisionRecords& records, double canvasWidth,
                          double altPanelWidth);

// Left of the first of the two alternative boxes of a new document in a panel `altPanelWidth` wide: the
// two boxes are centred as if 440 wide each with 60 between them, whatever their real width.
double NewAlternativesLeft(double altPanelWidth);

} // namespace document
