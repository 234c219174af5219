// The document windows as the main window sees them: which one is current, closing it, and putting the
// main window's commands in line with what remains after a window has gone.
#pragma once

#include <QList>

namespace document {
class frmTemplate;
}

namespace shell {

// The current document window of the main window (also while a dialog has the activation); null when
// none is open.
document::frmTemplate* ActiveDocumentWindow();

// Every open document window.
QList<document::frmTemplate*> DocumentWindows();

// Closes the current document window (it may ask to save and may stay on Cancel).
void CloseActiveDocument();

// Run by every document window as it unloads, whatever closed it: when documents remain, the window that
// is to be current next (never one already going) is made current and its model menus and stage are
// applied; when none remains, the document buttons are disabled. BusyState ends at 0.
void AfterDocumentWindowUnload(document::frmTemplate& closing);

} // namespace shell
