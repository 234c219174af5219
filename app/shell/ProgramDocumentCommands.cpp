/*
 * Lets document windows run the shell's free functions through the DocumentCommands interface. The
 * one command object holds no data of its own; its overrides forward their arguments, and what
 * they act on lives in the shell's and the state's globals.
 */
#include "ProgramDocumentCommands.h"

#include "DocumentWindows.h"
#include "EditCommands.h"
#include "FileCommands.h"
#include "FindText.h"
#include "frmFind.h"
#include "RecentFiles.h"
#include "frmAbout.h"

#include <hosting/WizardHost.h>

namespace shell {

namespace {

class ProgramCommands final : public document::DocumentCommands {
public:
    // The shell:: prefix is needed here and in the overrides below: without it the name would find
    // the member itself, which would then call itself without end.
    void NewDecisionDocument() override { shell::NewDecisionDocument(); }
    void FileOpenCommand() override { shell::FileOpenCommand(); }
    bool CheckFileNotOpen(const QString& FileName) override { return shell::CheckFileNotOpen(FileName); }
    void LoadRecentFileList() override { shell::LoadRecentFileList(); }
    void CloseActiveDocument() override { shell::CloseActiveDocument(); }
    void AfterDocumentWindowUnload(document::frmTemplate& closing) override
    {
        shell::AfterDocumentWindowUnload(closing);
    }

    void EditCutProc() override { shell::EditCutProc(); }
    void EditCopyProc(int mode) override { shell::EditCopyProc(mode); }
    void EditPasteProc() override { shell::EditPasteProc(); }
    void EditDeleteProc(int slot) override { shell::EditDeleteProc(slot); }

    void FindNext() override
    {
        // With no search text stored there is nothing to repeat, so the command ends silently.
        if (!SearchText.isEmpty())
            SearchFromFindDialog();
    }

    void ShowAboutDialog() override { shell::ShowAboutDialog(); }

    bool DocumentMenuClick(document::frmTemplate& window, const QString& name) override
    {
        return hosting::DocumentMenuClick(window, name);
    }
};

} // namespace

document::DocumentCommands& ProgramDocumentCommands()
{
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static ProgramCommands commands;
    return commands;
}

} // namespace shell
