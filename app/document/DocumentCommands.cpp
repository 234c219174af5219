/*
 * Holds one pointer without owning it; a later install replaces the earlier one.
 */
#include "DocumentCommands.h"

namespace document {

namespace {
DocumentCommands* installed = nullptr;
} // namespace

void InstallDocumentCommands(DocumentCommands* commands) { installed = commands; }

DocumentCommands* InstalledDocumentCommands() { return installed; }

} // namespace document
