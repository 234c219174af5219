#include "TableServices.h"

#include "TableWindow.h"

#include <state/DocSlots.h>

#include <platform/controls/TabStrip.h>

namespace tables {

namespace {
void markModified(TableWindow& window) { state::docSlot(window.slot()).state.IsModified = true; }
} // namespace

void DisplayVJInfoTable(TableWindow& window) { markModified(window); }
void RefreshVJInfoTable(TableWindow&) {}
void FormatVJInfoTable(TableWindow&) {}
void AnalyseCritHierarchy(TableWindow&) {}
void DisplayPCInfoTable(TableWindow& window) { markModified(window); }
void RefreshPCInfoTable(TableWindow&) {}
void FormatPCInfoTable(TableWindow&) {}

void ShowVJInfoTableTab(TableWindow& window) { window.tsTablePanels->setSelectedItem(4); }
void ShowPCInfoTableTab(TableWindow& window) { window.tsTablePanels->setSelectedItem(5); }


} // namespace tables
