#include "AnalysisMenus.h"
#include "DocSlots.h"
#include "FileCommands.h"
#include "RecentFiles.h"
#include "StatusText.h"
#include "WorkflowStage.h"
#include "frmMDI.h"

#include <document/DocumentState.h>
#include <document/frmTemplate.h>

namespace shell {

void NewDecisionDocument()
{
    frmMDI* main = MainWindow();
    if (!main)
        return;
    const int s = GetFreeDocIndex();
    document::BusyState = 2;
    // The window knows its slot before it is first shown, so its activation reads the right records.
    auto* window = new document::frmTemplate;
    window->setSlot(s);
    DocSlot& slot = docSlot(s);
    slot.fDocument = window;
    main->addChild(window, &window->menus);

    DocSlot& doc = docSlot(s);
    doc.state.IsModified = 0;
    doc.state.IsFree = 0;
    doc.state.FileName.clear();
    window->setCaption(QStringLiteral("Untitled%1.ORX").arg(s + 1));
    doc.records.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    SetModelPanel(common::ModelMAVT);
    ShowSAMenus(*window, s);
    SetWorkflowStage(*window, 0);
    common::DocStatus& status = doc.records.DocStatus;
    status.WorkflowStage = 0;
    status.SimplexSettings.IterationTimes = 100;
    status.SimplexSettings.ZeroApproxVal = 1E-09;
    status.SpareValue = 0.001;
    LoadRecentFileList();
    document::BusyState = 0;
    main->activateChild(window);
}

} // namespace shell
