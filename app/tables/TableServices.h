// The tables of a document window as the rest of the program calls them: the decision table, the value
// table, the value-judgement table and the results table, and their tabs.
//
// Every routine acts on the window it is given and on that window's slot, whether or not the window is
// the active one.
#pragma once

namespace platform {
class TextBox;
}

namespace tables {

class TableWindow;

// The decision table (DT.cpp).
//
// Lays out and fills gridDTScores for the arrangement (0 to 3) from the document's scores: headings with
// their pictures, score texts right-aligned, cell (1, 1) current and shown (TableWindow::showCurrentCell).
// Any other arrangement only moves the current cell. Changes neither the stage nor the modified flag.
void DisplayDecisionTable(TableWindow& window, int TableArrangement);
// Selects the decision table's tab with cell (1, 1) current and shown, and arranges the main window's
// toolbars for it.
void ShowDecisionTableTab(TableWindow& window);
// Set Table Layout: refuses fewer than two alternatives or two attributes; otherwise lays the table out,
// marks the document modified, takes it through stages 0 and 10 to 30 and shows the table's tab.
void EnterDecisionTable(TableWindow& window);
// Enter typed in the edit line (KeyAscii 13, then set to 0): the edit line's text is stored as the
// current cell's score and the current cell moves down. Other keys pass untouched.
void CommitDecisionTableEdit(TableWindow& window, int& KeyAscii);
// The in-cell editor's text stored as the current cell's score; the current cell then moves by the
// arrow key KeyCode (37 to 40).
void CommitDecisionTableCell(TableWindow& window, platform::TextBox& Editor, int KeyCode);

// The value table (VT.cpp).
//
// Initialize Performance Values: checks the scores, computes the linear value functions and values, lays
// out, fills and shows the value table at stage 40; above stage 30 only after the user agreed.
void BuildValueTable(TableWindow& window);
// Sizes and formats gridVTValues for the document's arrangement.
void FormatValueTable(TableWindow& window);
// Fills gridVTValues from the document's values for the arrangement; Display also marks the document
// modified, Refresh (after a file was opened) does not.
void DisplayValueTable(TableWindow& window, int TableArrangement);
void RefreshValueTable(TableWindow& window, int TableArrangement);
// Selects the value table's tab and arranges the main window's toolbars for it.
void ShowValueTableTab(TableWindow& window);

// The value-judgement table (ValueJudgementTable.cpp), tab 4.
//
// Lays gridVJInfo out for the document's weighting method (VJType) and attribute count: focus and merge
// settings always, the geometry only for a method with a layout.
void FormatVJInfoTable(TableWindow& window);
// Empties every cell's text, then writes the method's title, the moment of the fill and its weights
// (MAVT, AHP) or weight-ratio groups (DEA); a grid laid out for other counts is laid out first. Display
// also marks the document modified, for every method; Refresh (after a file was opened) does not.
void DisplayVJInfoTable(TableWindow& window);
void RefreshVJInfoTable(TableWindow& window);
// Selects tab 4 (the window's tab handling runs), brings the sheet's panel in front and arranges the main
// window's toolbars for it.
void ShowVJInfoTableTab(TableWindow& window);
// Prepares the window's pairwise-comparison records from its criteria hierarchy
// (CritHierarchyAnalysis.h).
void AnalyseCritHierarchy(TableWindow& window);

// A document just opened: its four tables laid out and filled as DisplayDecisionTable, then Format and
// Refresh of the three others, would fill them now (TableFills.h), each when its grid is first needed.
// Changes neither the stage nor the modified flag.
void FillTablesOfOpenedDocument(TableWindow& window);

// The results table (PT.cpp), tab 5.
//
// Lays gridPCInfo out for the document's numbers of alternatives and attributes, dropping every cell but
// the first two rows and columns.
void FormatPCInfoTable(TableWindow& window);
// Writes the model, the moment of the fill, the alternatives' priorities and ranks and the final weights
// or DEA ratio groups over what the grid holds; a grid laid out for other counts is laid out first.
// Display first marks the document modified; Refresh (after a file was opened) does not.
void DisplayPCInfoTable(TableWindow& window);
void RefreshPCInfoTable(TableWindow& window);
// Selects tab 5 (the window's tab handling runs), brings the table's panel in front and arranges the main
// window's toolbars for it.
void ShowPCInfoTableTab(TableWindow& window);

} // namespace tables
