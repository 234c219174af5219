/*
 * Gives the first alternatives and attributes of a slot numbered names and placeholder texts,
 * writing straight into the slot's records. Entries beyond the counts keep what they held.
 */
#include "NewDocument.h"

#include "DocSlots.h"

#include <algorithm>
#include <cassert>

namespace shell {

void InitNewDocumentData(int slot, int AltCount, int AttCount)
{
    assert(AltCount >= 0 && AltCount <= common::MaxAlternatives);
    assert(AttCount >= 0 && AttCount <= common::MaxAttributes);
    common::DecisionRecords& records = docSlot(slot).records;
    // The minimum keeps the limit even where asserts are compiled out; a count of 2 writes "Alt.1"
    // and "Alt.2" at indices 0 and 1.
    for (int i = 0; i < std::min(AltCount, common::MaxAlternatives); ++i) {
        records.DocAlternatives.AltName[i] = QStringLiteral("Alt.%1").arg(i + 1);
        records.DocAlternatives.AltDescription[i] = QStringLiteral("(None)");
    }
    for (int j = 0; j < std::min(AttCount, common::MaxAttributes); ++j) {
        records.DocAttributes.AttName[j] = QStringLiteral("Crit.%1").arg(j + 1);
        records.DocAttributes.AttDefinition[j] = QStringLiteral("(None)");
        records.DocAttributes.AttProperty[j] = QStringLiteral("0");
    }
}

} // namespace shell
