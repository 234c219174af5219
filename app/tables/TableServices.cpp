#include "TableServices.h"

#include <document/frmTemplate.h>
#include <state/DocSlots.h>

#include <platform/controls/TabStrip.h>

namespace tables {

namespace {
void markModified(document::frmTemplate& window) { shell::docSlot(window.slot()).state.IsModified = -1; }
} // namespace

void DisplayVJInfoTable(document::frmTemplate& window) { markModified(window); }
void RefreshVJInfoTable(document::frmTemplate&) {}
void FormatVJInfoTable(document::frmTemplate&) {}
void AnalyseCritHierarchy(document::frmTemplate&) {}
void DisplayPCInfoTable(document::frmTemplate& window) { markModified(window); }
void RefreshPCInfoTable(document::frmTemplate&) {}
void FormatPCInfoTable(document::frmTemplate&) {}

void ShowVJInfoTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(4); }
void ShowPCInfoTableTab(document::frmTemplate& window) { window.tsTablePanels->setSelectedItem(5); }

void ShowPrintDialog() {}

} // namespace tables
