// Save As of a document window: the one save dialog that names a document's file.
#pragma once

#include <QString>

namespace document {

class frmTemplate;

// The save dialog in My Decisions proposing `proposedName`; a name without an extension gets ".ORX"; after
// a successful save the window is renamed and the slot's folder and file name set. False when the dialog
// was cancelled or the save failed (nothing renamed then).
bool SaveDocumentAs(int slot, frmTemplate& window, const QString& proposedName);

} // namespace document
