// The wizard's reader of the decision file: record groups 1 to 8, as the document was last saved.
#pragma once

#include <mdTlvMain.h>

namespace tolvane {

// Reads the decision at `PathAndFileName` into `data.records`. A file that cannot be opened, one the codec
// refuses as damaged, and a decision with fewer than two attributes (which the pages cannot weigh) are
// unreadable: a beep and the message "There are problems in accessing the relevant data.", the records
// keep what they held and DecisionRead becomes false. A file that ends early is read as far as it goes.
// Returns in every case.
void OpenRelatedFileForTlv(TlvMainData& data, const QString& PathAndFileName);

} // namespace tolvane
