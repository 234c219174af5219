#include "TableServices.h"

#include "CritHierarchyAnalysis.h"
#include "TableFills.h"
#include "TableWindow.h"

#include <state/DocSlots.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>
#include <state/ScoreCells.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Clock.h>
#include <platform/grid/FlexGrid.h>

#include <utility>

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

void FillTablesOfOpenedDocument(TableWindow& window)
{
    // One copy of the records serves the four fills.
    const common::DecisionRecords& document = state::docSlot(window.slot()).records;
    const auto records = std::make_shared<const TableRecordsCopy>(
        TableRecordsCopy{document.DecisionFileHeader, document.DocStatus, document.DocAlternatives,
                         document.DocAttributes, document.DocScores, document.DocValues, document.DocValueFunctions,
                         document.DocWeights, document.DocResults});
    const int arrangement = records->DocStatus.TableArrangement;
    const QDateTime moment = platform::Now();
    PutOffDecisionTable(window, arrangement, records);
    PutOffValueTable(window, arrangement, records);
    PutOffVJInfoTable(window, records, moment);
    PutOffPCInfoTable(window, records, moment);
}

void PutOff(platform::FlexGrid& grid, std::function<void(platform::FlexGrid&)> fill)
{
    grid.fillWhenNeeded([fill = std::move(fill), busy = state::BusyState](platform::FlexGrid& filled) {
        // The decision table's selection handler leaves the edit line alone while a document is opened.
        const state::BusyScope during(busy, state::BusyState);
        fill(filled);
    });
}

void PrepareGroups(int slot, const TableRecords& records, int TableArrangement)
{
    if (state::TableSize(TableArrangement, records.DecisionFileHeader.AltNum, records.DecisionFileHeader.AttNum)
        && state::GroupsAttributes(TableArrangement))
        state::BuildOrientationLists(slot);
}

void AnalyseCritHierarchy(TableWindow& window)
{
    common::DecisionRecords& records = state::docSlot(window.slot()).records;
    AnalyseCritHierarchy(records.DocHierarchy, records.DocPCData);
}

} // namespace tables
