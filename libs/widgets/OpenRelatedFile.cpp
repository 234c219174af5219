#include "OpenRelatedFile.h"

#include <decision/DecisionFile.h>

#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QtGlobal>

namespace common {

std::optional<DecisionRecords> OpenRelatedFile(const QString& PathAndFileName)
{
    DecisionRecords fresh;
    DecisionFileResult result;
    {
        const platform::Hourglass busy;
        result = readDecisionFile(PathAndFileName, fresh, DecisionFileGroups::ThroughResults);
    }
    if (result.succeeded())
        return fresh;
    qWarning("Decision file %s not read: %s", qUtf8Printable(PathAndFileName), qUtf8Printable(result.message));
    platform::Beep();
    platform::MsgBox(QStringLiteral("There are problems in accessing the relevant data."), platform::vbInformation,
                     QStringLiteral("Orvex"));
    return std::nullopt;
}

} // namespace common
