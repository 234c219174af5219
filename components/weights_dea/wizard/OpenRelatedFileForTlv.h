// The wizard's reader of the decision file: record groups 1 to 8, as the document was last saved.
#pragma once

#include <mdTlvMain.h>

namespace tlvdea {

// Reads the decision at `PathAndFileName` into `data.records`. A file that cannot be opened or that the
// codec refuses as damaged: a beep and the message "There are problems in accessing the relevant data.",
// the records keep what they held and DecisionRead becomes false. A file that ends early is read as far
// as it goes. After a good read both copies of the trade-off points are AttNum zero records, not handed
// over. Returns in every case.
void OpenRelatedFileForTlv(TlvMainData& data, const QString& PathAndFileName);

} // namespace tlvdea
