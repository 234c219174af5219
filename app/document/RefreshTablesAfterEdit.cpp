/*
 * Chooses the tables to refill from the document's workflow stage and fills them one after another
 * in the slot's window. The choice is a function of the stage number alone, so it can be asked
 * without any document open.
 */
#include "RefreshTablesAfterEdit.h"

#include "frmTemplate.h"

#include <state/DocSlots.h>
#include <tables/TableServices.h>

namespace document {

std::vector<DocTable> TablesRefreshedAfterEdit(int stage)
{
    switch (stage) {
    case 30:
        return {DocTable::Decision};
    case 40:
    case 50:
    case 70:
    case 80:
        return {DocTable::Decision, DocTable::Value, DocTable::ValueJudgement, DocTable::Results};
    case 60:
        return {DocTable::Decision, DocTable::Value, DocTable::ValueJudgement};
    default:
        return {};
    }
}

void RefreshTablesAfterEdit(int slot)
{
    state::DocSlot& doc = state::docSlot(slot);
    frmTemplate* window = doc.fDocument;
    // A slot without a window has no tables on show, so there is nothing to refill.
    if (!window)
        return;
    const int arrangement = doc.records.DocStatus.TableArrangement;
    for (const DocTable table : TablesRefreshedAfterEdit(doc.records.DocStatus.WorkflowStage)) {
        switch (table) {
        case DocTable::Decision:
            tables::DisplayDecisionTable(*window, arrangement);
            break;
        case DocTable::Value:
            tables::DisplayValueTable(*window, arrangement);
            break;
        case DocTable::ValueJudgement:
            // Only the decision and value fills above are handed the arrangement; this one and the
            // next take the window alone.
            tables::DisplayVJInfoTable(*window);
            break;
        case DocTable::Results:
            tables::DisplayPCInfoTable(*window);
            break;
        }
    }
}

} // namespace document
