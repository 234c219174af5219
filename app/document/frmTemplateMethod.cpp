// The choice of the evaluation model from the Process menu. A change is confirmed, shown in the status
// bar and the analysis items, lowers the workflow stage to the last one still valid under the new model
// and saves the document. The document is marked modified first, so a cancelled or failed save still
// leaves the change to the save question on close.
#include "frmTemplate.h"

#include "AnalysisMenus.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <platform/controls/TabStrip.h>
#include <platform/ui/MsgBox.h>

namespace document {

namespace {

// The confirmation, in its two wordings: AHP is "appointed", MAVT and DEA are "applied".
int askMethodChange(common::Integer model)
{
    const QChar cr(13);
    if (model == common::ModelAHP)
        return platform::MsgBox(
            QStringLiteral("You want to appoint a different MCDA method to the decision problem. ") + cr
                + QStringLiteral("Selecting a different method would lose some of the the previous data. ") + cr
                + QStringLiteral("Do you want to select the method?"),
            platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
            QStringLiteral("Orvex Information"), state::OrvexDir + QStringLiteral("/OVXER.HLP"), 400500501);
    return platform::MsgBox(
        QStringLiteral("You want to apply a different MCDA method to the decision problem. ") + cr
            + QStringLiteral("Selecting a different method will lose some of the the previous data. ") + cr
            + QStringLiteral("Do you want to select the method?"),
        platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2, QStringLiteral("Orvex Information"),
        state::OrvexDir + QStringLiteral("/DEMO.HLP"), 1000);
}

} // namespace

void frmTemplate::mnuSelMAVT_Click() { chooseMethod(common::ModelMAVT); }
void frmTemplate::mnuSelAHP_Click() { chooseMethod(common::ModelAHP); }
void frmTemplate::mnuSelDEA_Click() { chooseMethod(common::ModelDEA); }

void frmTemplate::chooseMethod(common::Integer model)
{
    const int slot = this->slot();
    state::DocSlot& doc = state::docSlot(slot);
    const common::Integer previous = doc.records.DecisionFileHeader.SelMCDAMethod;
    if (previous == model)
        return;
    if (askMethodChange(model) != platform::vbYes)
        return;
    doc.records.DecisionFileHeader.SelMCDAMethod = model;
    doc.state.IsModified = true;
    state::SetModelPanel(model);
    document::ShowSAMenus(*this, slot);

    // The last stage whose results the new model can still vouch for, and the tab that shows it.
    common::Integer lowest = -1;
    int tab = 0;
    if (model != common::ModelAHP) {
        lowest = 30;
        tab = 2;
    } else if (previous == common::ModelMAVT) {
        lowest = 50;
        tab = 3;
    } else if (previous == common::ModelDEA) {
        lowest = 30;
        tab = 2;
    }
    if (lowest >= 0 && doc.records.DocStatus.WorkflowStage > lowest) {
        state::SetWorkflowStage(*this, static_cast<std::int16_t>(lowest));
        tsTablePanels->setSelectedItem(tab);
    }

    if (state::SaveActiveDocument(slot, *this))
        state::docSlot(slot).state.IsModified = false;
}

} // namespace document
