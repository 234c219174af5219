// The Edit commands of the window's menu: they act on this window's focused control (it is the active
// window while its menu is used). Copy Special is offered for grids only.
#include "frmTemplate.h"

#include <state/WorkflowStage.h>
#include <shell/EditCommands.h>

namespace document {

void frmTemplate::mnuECut_Click() { shell::EditCutProc(); }

void frmTemplate::mnuECopy_Click() { shell::EditCopyProc(shell::PlainCopyMode); }

void frmTemplate::mnuECopyS_Click()
{
    if (state::EditTargetKind == state::EditTarget::Grid)
        shell::EditCopyProc(shell::CopySpecialMode);
}

void frmTemplate::mnuEPaste_Click() { shell::EditPasteProc(); }

void frmTemplate::mnuEDelete_Click() { shell::EditDeleteProc(slot()); }

} // namespace document
