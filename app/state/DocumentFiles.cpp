/*
 * Passes save and open requests to whichever DocumentFiles is in place, a scoped one taking
 * precedence over the installed one. Both are plain pointers that nothing here deletes, so the
 * objects must outlive their time in place.
 */
#include "DocumentFiles.h"

namespace state {

namespace {
DocumentFiles* installed = nullptr;
DocumentFiles* scoped = nullptr;
} // namespace

DocumentFiles::~DocumentFiles() = default;

void InstallDocumentFiles(DocumentFiles* files) { installed = files; }

DocumentFiles* InstalledDocumentFiles() { return scoped ? scoped : installed; }

// Remembers the guard it covers: with B nested in A, B's end puts A back, and A's end restores
// null.
ScopedDocumentFiles::ScopedDocumentFiles(DocumentFiles& files) : previous_(scoped) { scoped = &files; }

ScopedDocumentFiles::~ScopedDocumentFiles() { scoped = previous_; }

bool SaveActiveDocument(int slot, document::frmTemplate& window)
{
    DocumentFiles* files = InstalledDocumentFiles();
    return files && files->SaveActiveDocument(slot, window);
}

bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path)
{
    DocumentFiles* files = InstalledDocumentFiles();
    return files && files->SaveDecisionFile(slot, window, path);
}

void OpenDecisionFile(const QString& FileName)
{
    if (DocumentFiles* files = InstalledDocumentFiles())
        files->OpenDecisionFile(FileName);
}

} // namespace state
