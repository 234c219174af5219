// Creating and opening decision documents as the windows' commands call them. Saving and opening go
// through the DocumentFiles in force (state/DocumentFiles.h); the program's own are in
// DecisionFileCommands.h, Save As is the document window's (document/DocumentSaveAs.h).
#pragma once

#include <QString>

namespace shell {

// A new untitled document in a free slot with its window, current and at stage 0, holding the default
// hierarchy.
void NewDecisionDocument();

// The default names and descriptions of alternatives 0 to AltCount - 1 ("Alt.1", "(None)") and the default
// names, definitions and orientations of attributes 0 to AttCount - 1 ("Crit.1", "(None)", "0") of the
// slot. The counts lie within the records' 51 alternatives and 31 attributes.
void InitNewDocumentData(int slot, int AltCount, int AttCount);

// True when no open document window has this file name as its caption.
bool CheckFileNotOpen(const QString& FileName);

// The File Open command: the open dialog in My Decisions; a chosen name ending in ".ORX" in any letter
// case is opened. A cancelled dialog does nothing.
void FileOpenCommand();

} // namespace shell
