// Opening and saving decision documents in their windows: the program's own DocumentFiles, and the steps
// of an open that fill a new document window from its slot.
#pragma once

#include <state/DocumentFiles.h>

namespace document {
class frmTemplate;
}

namespace shell {

// What the program saves and opens with when no test has put a double in place.
state::DocumentFiles& ProgramDocumentFiles();

// The window's title, goal and count labels from the slot's header (trailing blanks removed), and the
// model in the status bar's second panel.
void ShowDocModel(document::frmTemplate& window, int slot);

// The protection items and picture of the hierarchy and the scores from the slot's status flags.
void LoadStatusToForm(document::frmTemplate& window, int slot);

// Alternative boxes 1 to AltNum, and the paging buttons enabled when the row does not fit the panel.
void LoadAlternativesToForm(document::frmTemplate& window, int slot, int AltNum);

// After an open: the decision situation's formatting, then every table laid out and filled without
// marking the document modified, each when its grid is first needed.
void RefreshTablesAfterLoad(document::frmTemplate& window);

} // namespace shell
