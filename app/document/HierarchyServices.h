// Services of the document window that the drawing of the hierarchy and the document's dialogs provide:
// the font lists of the decision situation, the redraw of the hierarchy in the document's arrangement,
// and the openers of the decision-goal, attributes and alternatives dialogs.
#pragma once

namespace document {

class frmTemplate;

// Empties and fills the font-name and font-size lists of the decision situation: "Times New Roman",
// "Arial", "MS Sans Serif" (the first selected) and the sizes 8 to 24 in steps of 2 ("12" selected).
void FillFontLists(frmTemplate& window);

// Draws the hierarchy in both arrangements, ending in the document's own: nothing for a window without a
// tag; arrangement 0 draws horizontally then vertically, 1 the reverse, any other value nothing.
void RedrawHierarchy(frmTemplate& window);

// The horizontal and the vertical drawing of the window's hierarchy (HierarchyDrawing.h): the scroll
// values and the canvas for the arrangement, with BusyState 7 meanwhile so the scroll handlers keep still,
// then every box and line laid out anew and the goal's place in the drawing record. A window whose
// hierarchy is not loaded yet gets only the scroll values and the canvas.
void DisplayHierarchyH(frmTemplate& window);
void DisplayHierarchyV(frmTemplate& window);

// The decision-goal dialog for the main window's current document window (frmDDG.h).
void ShowDecisionGoalDialog();

// The attributes dialog frmATT (frmATT.h), modal, for the main window's current document window: all
// attributes, or the selected criterion alone when DefineSelectedOnly is set.
void ShowAttributesDialog();
// The alternatives dialog in list mode for the main window's current document window (frmALT.cpp).
void ShowAlternativesDialog();

} // namespace document
