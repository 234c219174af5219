// Reading the decision file as the document window last saved it.
#pragma once

#include <mdTlvMain.h>

#include <QString>

namespace tolvane_ahp {

// Reads records 1 to 9 of the decision file at `path` into the object's records. A file that cannot be
// opened or read, or that the codec refuses as damaged, is told to the user ("There are problems in
// accessing the relevant data.", after a beep) and leaves the records as they were: the result is false.
// A file that ends early is read as far as it goes.
bool OpenRelatedFile(mdTlvMain& d, const QString& path);

} // namespace tolvane_ahp
