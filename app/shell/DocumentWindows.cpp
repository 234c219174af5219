#include "DocumentWindows.h"

#include <state/DocSlots.h>
#include <state/MainFrame.h>
#include <state/WorkflowStage.h>
#include <document/AnalysisMenus.h>

#include <state/DocumentState.h>
#include <document/frmTemplate.h>

#include <platform/forms/MdiMainWindow.h>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

void CloseActiveDocument()
{
    state::BusyState = state::Busy::ClosingWindow;
    document::frmTemplate* window = ActiveDocumentWindow();
    // The window's unload puts the commands in line with what remains; a cancelled close leaves all as
    // it was.
    if (!window || !window->unload(platform::UnloadMode::FormCode))
        state::BusyState = state::Busy::Idle;
}

namespace {

// The window to be current once `closing` has gone: the most recently active one that stays.
document::frmTemplate* nextCurrent(const document::frmTemplate& closing)
{
    state::MainFrame* main = state::InstalledMainFrame();
    if (!main)
        return nullptr;
    const QList<QMdiSubWindow*> history = main->workspace().area()->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        auto* window = qobject_cast<document::frmTemplate*>((*it)->widget());
        if (!window || window == &closing || !window->isLoaded() || window->isClosingWithMainWindow())
            continue;
        if (!state::docSlot(window->slot()).state.IsFree)
            return window;
    }
    return nullptr;
}

} // namespace

void AfterDocumentWindowUnload(document::frmTemplate& closing)
{
    if (state::CountDocumentsInUse() != 0) {
        if (document::frmTemplate* next = nextCurrent(closing)) {
            if (state::MainFrame* main = state::InstalledMainFrame())
                main->workspace().activateChild(next);
            const int slot = next->slot();
            document::ShowSAMenus(*next, slot);
            state::SetWorkflowStage(*next, state::docSlot(slot).records.DocStatus.WorkflowStage);
        }
    } else {
        state::SetDocumentButtonsEnabled(false);
    }
    state::BusyState = state::Busy::Idle;
}

} // namespace shell
