// The hierarchy area of a document window as a new document and an opened one start it: the default
// hierarchy with the window's summary labels, and the drawing read from a file, each in its arrangement.
#pragma once

namespace document {

class frmTemplate;

// The default hierarchy of a new decision in the window (which holds only the arrays' elements 0), the
// records of the window's slot, the summary labels and the vertical arrangement.
void DrawDefaultHierarchy(frmTemplate& window);

// Boxes and lines 1 to `count` from the slot's drawing record, then the slot's stored arrangement
// (toolbar, view button, scroll bars, canvas and menu items) without laying the hierarchy out again.
void LoadHierarchyShapes(frmTemplate& window, int slot, int count);

// Widens the scroll bars' ranges beyond the design's until every box can be scrolled into view, and
// scrolls the goal into view when none of it shows; the boxes themselves stay where they are. A file
// written elsewhere may place its boxes where the designed ranges around the arranged canvas never reach.
void KeepHierarchyInReach(frmTemplate& window);

} // namespace document
