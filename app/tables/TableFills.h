// The tables of a document just opened, filled from a copy of its records when each grid is first needed
// (FlexGrid::fillWhenNeeded) rather than at once: a table on a tab not shown costs nothing until its tab is
// shown or its cells are read or written. Each fill carries whatever it reads that may change before it
// runs: the groups of the records the tables show as they stood, the widths the window's layout gave its grid, the moment of the request
// for the date and time it writes, and the busy state the handlers of the grid's signals consult. It then
// writes what the routines of TableServices.h would have written at the request, whatever happened since.
#pragma once

#include <decision/DecisionRecords.h>

#include <QDateTime>

#include <functional>
#include <memory>

namespace platform {
class FlexGrid;
}

namespace tables {

class TableWindow;

// The groups of a document's records that the tables show, referred to: the document's own when a table is
// filled at once, the copy a fill put off holds otherwise.
struct TableRecords {
    const common::DecisionFileHeader& DecisionFileHeader;
    const common::DocStatus& DocStatus;
    const common::DocAlternatives& DocAlternatives;
    const common::DocAttributes& DocAttributes;
    const common::DocScores& DocScores;
    const common::DocValues& DocValues;
    const common::DocValueFunctions& DocValueFunctions;
    const common::DocWeights& DocWeights;
    const common::DocResults& DocResults;
};

// A copy of those groups alone: the comparisons, hierarchy shapes and DEA weights of the whole records, which
// no table reads, would cost more to copy than the rest.
struct TableRecordsCopy {
    common::DecisionFileHeader DecisionFileHeader;
    common::DocStatus DocStatus;
    common::DocAlternatives DocAlternatives;
    common::DocAttributes DocAttributes;
    common::DocScores DocScores;
    common::DocValues DocValues;
    common::DocValueFunctions DocValueFunctions;
    common::DocWeights DocWeights;
    common::DocResults DocResults;
};

// The groups of either, or of a document's records.
template <typename Records>
TableRecords TableRecordsOf(const Records& r)
{
    return {r.DecisionFileHeader, r.DocStatus, r.DocAlternatives, r.DocAttributes, r.DocScores,
            r.DocValues,          r.DocValueFunctions, r.DocWeights, r.DocResults};
}

using SharedRecords = std::shared_ptr<const TableRecordsCopy>;

// As DisplayDecisionTable.
void PutOffDecisionTable(TableWindow& window, int TableArrangement, const SharedRecords& records);
// As FormatValueTable, then RefreshValueTable.
void PutOffValueTable(TableWindow& window, int TableArrangement, const SharedRecords& records);
// As FormatVJInfoTable, then RefreshVJInfoTable at `moment`.
void PutOffVJInfoTable(TableWindow& window, const SharedRecords& records, const QDateTime& moment);
// As FormatPCInfoTable, then RefreshPCInfoTable at `moment`.
void PutOffPCInfoTable(TableWindow& window, const SharedRecords& records, const QDateTime& moment);

// Puts `fill` off until `grid` is first needed, to run under the busy state in force now.
void PutOff(platform::FlexGrid& grid, std::function<void(platform::FlexGrid&)> fill);

// The benefit and cost lists that the grouped arrangements of the decision and value tables are laid out
// by, made from the slot's records when a fill of either table is asked for.
void PrepareGroups(int slot, const TableRecords& records, int TableArrangement);

} // namespace tables
