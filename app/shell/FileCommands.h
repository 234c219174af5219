// Creating, opening and saving decision documents as the windows' commands call them.
//
// Saving and opening go through the DocumentFiles in force, so that tests put a double in its place; the
// program's own are in DecisionFileCommands.h.
#pragma once

#include <QString>

namespace document {
class frmTemplate;
}

namespace shell {

class DocumentFiles {
public:
    virtual ~DocumentFiles();
    // Saves the document of the slot shown in `window` (through Save As when it is untitled); true when
    // it was saved.
    virtual bool SaveActiveDocument(int slot, document::frmTemplate& window) = 0;
    // Writes the slot's document to `path`; true when it was written.
    virtual bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path) = 0;
    // Reads the decision file into a free slot with its window.
    virtual void OpenDecisionFile(const QString& path) = 0;
};

// Installs `files` for its own lifetime; guards nest and end in reverse order.
class ScopedDocumentFiles {
public:
    explicit ScopedDocumentFiles(DocumentFiles& files);
    ~ScopedDocumentFiles();
    ScopedDocumentFiles(const ScopedDocumentFiles&) = delete;
    ScopedDocumentFiles& operator=(const ScopedDocumentFiles&) = delete;

private:
    DocumentFiles* previous_;
};

bool SaveActiveDocument(int slot, document::frmTemplate& window);
bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path);

// The one Save As: the save dialog in My Decisions proposing `proposedName`; a name without an extension
// gets ".ORX"; after a successful save the window is renamed and the slot's folder and file name set.
// False when the dialog was cancelled or the save failed (nothing renamed then).
bool SaveDocumentAs(int slot, document::frmTemplate& window, const QString& proposedName);

// A new untitled document in a free slot with its window, current and at stage 0, holding the default
// hierarchy.
void NewDecisionDocument();

// The default names and descriptions of alternatives 0 to AltCount - 1 ("Alt.1", "(None)") and the default
// names, definitions and orientations of attributes 0 to AttCount - 1 ("Crit.1", "(None)", "0") of the
// slot. The counts lie within the records' 51 alternatives and 31 attributes.
void InitNewDocumentData(int slot, int AltCount, int AttCount);

// Opens a decision file into a free slot with its window.
void OpenDecisionFile(const QString& FileName);

// True when no open document window has this file name as its caption.
bool CheckFileNotOpen(const QString& FileName);

// The File Open command: the open dialog in My Decisions; a chosen name ending in ".ORX" in any letter
// case is opened. A cancelled dialog does nothing.
void FileOpenCommand();

} // namespace shell
