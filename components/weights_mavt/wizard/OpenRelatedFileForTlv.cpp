#include "OpenRelatedFileForTlv.h"

#include <decision/DecisionFile.h>

#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace tolvane {

void OpenRelatedFileForTlv(TlvMainData& data, const QString& PathAndFileName)
{
    bool readable = false;
    {
        const platform::Hourglass busy;
        common::DecisionRecords fresh;
        const common::DecisionFileResult result =
            common::readDecisionFile(PathAndFileName, fresh, common::DecisionFileGroups::ThroughWeights);
        readable = result.succeeded() && fresh.DecisionFileHeader.AttNum >= 2;
        if (readable)
            data.records = std::move(fresh);
    }
    data.DecisionRead = readable;
    if (readable)
        return;
    // The default pointer is back (the guard above has ended) before the message is shown.
    platform::Beep();
    platform::MsgBox(QStringLiteral("There are problems in accessing the relevant data."),
                     platform::vbOKOnly + platform::vbInformation, QStringLiteral("Orvex"));
}

} // namespace tolvane
