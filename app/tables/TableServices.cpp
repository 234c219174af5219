#include "TableServices.h"

#include <document/frmTemplate.h>
#include <shell/DocSlots.h>
#include <shell/WorkflowStage.h>

#include <platform/controls/TabStrip.h>

namespace tables {

namespace {
void markModified(document::frmTemplate& window) { shell::docSlot(window.slot()).state.IsModified = -1; }
} // namespace

void EnterDecisionTable(document::frmTemplate& window)
{
    markModified(window);
    shell::docSlot(window.slot()).records.DocStatus.WorkflowStage = 30;
    shell::SetWorkflowStage(window, 30);
}

void DisplayDecisionTable(document::frmTemplate&, int) {}
void DisplayValueTable(document::frmTemplate& window, int) { markModified(window); }
void RefreshValueTable(document::frmTemplate&, int) {}
void FormatValueTable(document::frmTemplate&) {}
void BuildValueTable(document::frmTemplate&) {}
void DisplayVJInfoTable(document::frmTemplate& window) { markModified(window); }
void RefreshVJInfoTable(document::frmTemplate&) {}
void FormatVJInfoTable(document::frmTemplate&) {}
void AnalyseCritHierarchy(document::frmTemplate&) {}
void DisplayPCInfoTable(document::frmTemplate& window) { markModified(window); }
void RefreshPCInfoTable(document::frmTemplate&) {}
void FormatPCInfoTable(document::frmTemplate&) {}

void ShowDecisionTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(2); }
void ShowValueTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(3); }
void ShowVJInfoTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(4); }
void ShowPCInfoTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(5); }

void ShowPrintDialog() {}

} // namespace tables
