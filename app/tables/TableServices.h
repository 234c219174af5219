// The tables of a document window as the rest of the program calls them: the decision table, the value
// table, the value-judgement table and the results table, their tabs, and the printed report.
//
// Only what the window's command state needs works yet: entering the decision table stores and applies
// stage 30 and marks the document modified; the Display routines of the value, value-judgement and results
// tables mark it modified; the Show...Tab routines select their tab. The other routines do nothing.
#pragma once

namespace document {
class frmTemplate;
}

namespace tables {

void EnterDecisionTable(document::frmTemplate& window);
void DisplayDecisionTable(document::frmTemplate& window, int TableArrangement);
void DisplayValueTable(document::frmTemplate& window, int TableArrangement);
void RefreshValueTable(document::frmTemplate& window, int TableArrangement);
void FormatValueTable(document::frmTemplate& window);
void BuildValueTable(document::frmTemplate& window);
void DisplayVJInfoTable(document::frmTemplate& window);
void RefreshVJInfoTable(document::frmTemplate& window);
void FormatVJInfoTable(document::frmTemplate& window);
// Brings the window's pairwise-comparison records in line with its criteria hierarchy.
void AnalyseCritHierarchy(document::frmTemplate& window);
void DisplayPCInfoTable(document::frmTemplate& window);
void RefreshPCInfoTable(document::frmTemplate& window);
void FormatPCInfoTable(document::frmTemplate& window);

// Select tab 2, 3, 4 or 5 of the window's tab strip, which runs the window's tab handling.
void ShowDecisionTableTab(document::frmTemplate& window);
void ShowValueTableTab(document::frmTemplate& window);
void ShowVJInfoTableTab(document::frmTemplate& window);
void ShowPCInfoTableTab(document::frmTemplate& window);

// The print dialog "Print Report" for the current document.
void ShowPrintDialog();

} // namespace tables
