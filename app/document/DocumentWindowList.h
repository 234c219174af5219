// The document windows of the main window: which one is current and which are open, read from the
// workspace of the main window that the ground's MainFrame names.
#pragma once

#include <QList>

namespace document {

class frmTemplate;

// The current document window of the main window (also while a dialog has the activation); null when
// none is open.
frmTemplate* ActiveDocumentWindow();

// Every open document window.
QList<frmTemplate*> DocumentWindows();

} // namespace document
