// Saving and opening decision documents as every floor calls them: the hosting saves before and after a
// wizard, a document window saves when its model changes or when it closes, the shell's commands save
// and open. The shell installs the program's own DocumentFiles at start-up, as it installs the MainFrame;
// a test puts a double in its place with ScopedDocumentFiles. While neither is in place, nothing is saved
// or opened.
#pragma once

#include <QString>

namespace document {
class frmTemplate;
}

namespace state {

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

// The program's own files, installed by the main window when it is made (null removes them).
void InstallDocumentFiles(DocumentFiles* files);
// What saves and opens now: the innermost ScopedDocumentFiles, else the installed files; null when
// neither is in place.
DocumentFiles* InstalledDocumentFiles();

// Puts `files` in place for its own lifetime, whatever is installed; guards nest and end in reverse order.
class ScopedDocumentFiles {
public:
    explicit ScopedDocumentFiles(DocumentFiles& files);
    ~ScopedDocumentFiles();
    ScopedDocumentFiles(const ScopedDocumentFiles&) = delete;
    ScopedDocumentFiles& operator=(const ScopedDocumentFiles&) = delete;

private:
    DocumentFiles* previous_;
};

// Through the files in place; false, or nothing opened, while none is.
bool SaveActiveDocument(int slot, document::frmTemplate& window);
bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path);
void OpenDecisionFile(const QString& FileName);

} // namespace state
