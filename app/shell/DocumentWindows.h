// Closing the current document window, and putting the main window's commands in line with what remains
// after a window has gone; the list of document windows is the document floor's (DocumentWindowList.h).
#pragma once

#include <document/DocumentWindowList.h>

namespace document {
class frmTemplate;
}

namespace shell {

// The main window's code names the document windows' list as its own.
using document::ActiveDocumentWindow;
using document::DocumentWindows;

// Closes the current document window (it may ask to save and may stay on Cancel).
void CloseActiveDocument();

// Run by every document window as it unloads, whatever closed it: when documents remain, the window that
// is to be current next (never one already going) is made current and its model menus and stage are
// applied; when none remains, the document buttons are disabled. BusyState ends at 0.
void AfterDocumentWindowUnload(document::frmTemplate& closing);

} // namespace shell
