// The attribute list of a technique page: every attribute by name, those already judged marked.
#pragma once

#include <CvnMain.h>

class QComboBox;

namespace curvana {

// Fills the list with the attribute names, " ¤ " before each attribute already judged (AttDone), and
// selects the entry that was selected before. The list's change signals fire while it is refilled
// (clearing it, selecting again); callers that react to them guard against that.
void FillAttList(QComboBox& list, const CvnMainData& data);

} // namespace curvana
