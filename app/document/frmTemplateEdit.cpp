// The Edit commands of the window's menu: they act on this window's focused control (it is the active
// window while its menu is used). Copy Special is offered for grids only.
#include "frmTemplate.h"

#include "DocumentCommands.h"

#include <state/WorkflowStage.h>

namespace document {

void frmTemplate::mnuECut_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->EditCutProc();
}

void frmTemplate::mnuECopy_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->EditCopyProc(PlainCopyMode);
}

void frmTemplate::mnuECopyS_Click()
{
    if (state::EditTargetKind != state::EditTarget::Grid)
        return;
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->EditCopyProc(CopySpecialMode);
}

void frmTemplate::mnuEPaste_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->EditPasteProc();
}

void frmTemplate::mnuEDelete_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->EditDeleteProc(slot());
}

} // namespace document
