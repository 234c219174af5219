#include "TableServices.h"

#include "CritHierarchyAnalysis.h"
#include "TableWindow.h"

#include <state/DocSlots.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>

namespace tables {

namespace {

// Selecting the tab runs the window's own tab handling, which below the tab's stage brings the decision
// situation forward; the table's panel is brought in front after it all the same.
void showInformationTab(TableWindow& window, int tab)
{
    window.tsTablePanels->setSelectedItem(tab);
    platform::zOrder(*window.tablePanel(tab - 1), 0);
    state::CurrentTableTab = static_cast<std::int16_t>(tab);
    state::ArrangeToolbars(state::CurrentTableTab);
}

} // namespace

void ShowVJInfoTableTab(TableWindow& window) { showInformationTab(window, 4); }

void ShowPCInfoTableTab(TableWindow& window) { showInformationTab(window, 5); }

void AnalyseCritHierarchy(TableWindow& window)
{
    common::DecisionRecords& records = state::docSlot(window.slot()).records;
    AnalyseCritHierarchy(records.DocHierarchy, records.DocPCData);
}

} // namespace tables
