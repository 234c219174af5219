// What a document window's menus run that belongs to the floors above it: the main window's File, Edit,
// Find and About commands and the end of a window's unload (the shell), and the wizards of the Process
// and Analysis menus (the hosting). The shell installs the program's commands when the main window is made
// and removes them when it goes; while none are installed (a window tested alone), those items do nothing.
#pragma once

#include <QString>

namespace document {

class frmTemplate;

// Copy modes of the Edit commands.
inline constexpr int CopySpecialMode = 1;
inline constexpr int PlainCopyMode = 2;

class DocumentCommands {
public:
    // File.
    virtual void NewDecisionDocument() = 0;
    virtual void FileOpenCommand() = 0;
    // False, after telling the user, when an open document window has this file name as its caption.
    virtual bool CheckFileNotOpen(const QString& FileName) = 0;
    virtual void LoadRecentFileList() = 0;
    virtual void CloseActiveDocument() = 0;
    // Run by every document window as it unloads, whatever closed it.
    virtual void AfterDocumentWindowUnload(frmTemplate& closing) = 0;

    // Edit, on the focused control of the active document window.
    virtual void EditCutProc() = 0;
    virtual void EditCopyProc(int mode) = 0;
    virtual void EditPasteProc() = 0;
    virtual void EditDeleteProc(int slot) = 0;

    // Find Next: the last search repeated, when there was one.
    virtual void FindNext() = 0;

    // Help.
    virtual void ShowAboutDialog() = 0;

    // The Process and Analysis items that launch a wizard for `window`'s document; false for any other
    // item.
    virtual bool DocumentMenuClick(frmTemplate& window, const QString& name) = 0;

protected:
    ~DocumentCommands() = default;
};

// Installs the program's commands (null removes them).
void InstallDocumentCommands(DocumentCommands* commands);
DocumentCommands* InstalledDocumentCommands();

} // namespace document
