/*
 * Reads into a local optional and moves it into the shared data only on success, then clears the
 * trade-off points against the new records.
 */
#include "OpenRelatedFileForTlv.h"

#include <ABPoints.h>

#include <widgets/OpenRelatedFile.h>

namespace tlvdea {

void OpenRelatedFileForTlv(TlvMainData& data, const QString& PathAndFileName)
{
    std::optional<common::DecisionRecords> read =
        common::OpenRelatedFile(PathAndFileName, common::DecisionFileGroups::ThroughWeights);
    data.DecisionRead = read.has_value();
    if (!read)
        return;
    data.records = std::move(*read);
    ClearABPoints(data);
}

} // namespace tlvdea
