#include "OpenRelatedFileForTlv.h"

#include <widgets/OpenRelatedFile.h>

namespace tolvane {

void OpenRelatedFileForTlv(TlvMainData& data, const QString& PathAndFileName)
{
    std::optional<common::DecisionRecords> read =
        common::OpenRelatedFile(PathAndFileName, common::DecisionFileGroups::ThroughWeights);
    // The program never writes a decision of fewer than two attributes, and the pages need two to weigh.
    if (read && read->DecisionFileHeader.AttNum < 2) {
        common::ReportUnreadableDecision();
        read.reset();
    }
    data.DecisionRead = read.has_value();
    if (read)
        data.records = std::move(*read);
}

} // namespace tolvane
