/*
 * Creates an untitled decision document and fills in its defaults. One slot index ties the parts
 * together: the records are reset under it, the window is given it and stored in the slot, and the
 * later calls reach both through it. BusyState covers the work from before the window is made
 * until all defaults are in place.
 */
#include "FileCommands.h"
#include "RecentFiles.h"

#include <state/DocSlots.h>
#include <state/MainFrame.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <document/AnalysisMenus.h>

#include <state/DocumentState.h>
#include <document/DocumentHierarchy.h>
#include <document/frmTemplate.h>

#include <platform/forms/MdiMainWindow.h>

#include <algorithm>
#include <cassert>

namespace shell {

void NewDecisionDocument()
{
    state::MainFrame* main = state::InstalledMainFrame();
    if (!main)
        return;
    const int s = state::GetFreeDocIndex();
    // A reused slot still holds its former document's values, weights and results.
    state::ResetDocumentRecords(s);
    state::BusyState = state::Busy::OpeningDocument;
    // The window knows its slot before it is first shown, so its activation reads the right records.
    auto* window = new document::frmTemplate;
    window->setSlot(s);
    state::DocSlot& slot = state::docSlot(s);
    slot.fDocument = window;
    main->workspace().addChild(window, &window->menus);

    state::DocSlot& doc = state::docSlot(s);
    doc.state.IsModified = false;
    // This must come before LoadRecentFileList below, which passes over windows whose slot is
    // still free; otherwise the new window's menu would miss the recent files.
    doc.state.IsFree = false;
    doc.state.FileName.clear();
    // The number is the slot's, not a running count: slot 0 gives "Untitled1.ORX", and a slot used
    // again gives the same name again.
    window->setCaption(QStringLiteral("Untitled%1.ORX").arg(s + 1));
    doc.records.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    state::SetModelPanel(common::ModelMAVT);
    document::ShowSAMenus(*window, s);
    state::SetWorkflowStage(*window, state::Stage::New);
    common::DocStatus& status = doc.records.DocStatus;
    status.WorkflowStage = state::Stage::New;
    status.SimplexSettings.IterationTimes = 100;
    status.SimplexSettings.ZeroApproxVal = 1E-09;
    status.SpareValue = 0.001;
    document::DrawDefaultHierarchy(*window);
    // Indices 0 to 49 and 0 to 29 are written, so the last names are "Alt.50" and "Crit.30".
    InitNewDocumentData(s, 50, 30);
    LoadRecentFileList();
    state::BusyState = state::Busy::Idle;
    // The window is activated last, so whatever reacts to it finds the records filled and
    // BusyState back at Idle.
    main->workspace().activateChild(window);
}

void InitNewDocumentData(int slot, int AltCount, int AttCount)
{
    assert(AltCount >= 0 && AltCount <= common::MaxAlternatives);
    assert(AttCount >= 0 && AttCount <= common::MaxAttributes);
    common::DecisionRecords& records = state::docSlot(slot).records;
    // Where asserts are compiled out, the minimum still stops the loop at MaxAlternatives, and a
    // zero or negative count writes nothing.
    for (int i = 0; i < std::min(AltCount, common::MaxAlternatives); ++i) {
        records.DocAlternatives.AltName[i] = QStringLiteral("Alt.%1").arg(i + 1);
        records.DocAlternatives.AltDescription[i] = QStringLiteral("(None)");
    }
    for (int j = 0; j < std::min(AttCount, common::MaxAttributes); ++j) {
        records.DocAttributes.AttName[j] = QStringLiteral("Crit.%1").arg(j + 1);
        records.DocAttributes.AttDefinition[j] = QStringLiteral("(None)");
        records.DocAttributes.AttProperty[j] = QStringLiteral("0");
    }
}

} // namespace shell
