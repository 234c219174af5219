#include "OpenRelatedFile.h"

#include <decision/DecisionFile.h>

#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QtGlobal>

namespace common {

std::optional<DecisionRecords> OpenRelatedFile(const QString& PathAndFileName, DecisionFileGroups groups)
{
    DecisionRecords fresh;
    DecisionFileResult result;
    {
        const platform::Hourglass busy;
        result = readDecisionFile(PathAndFileName, fresh, groups);
    }
    if (result.succeeded())
        return fresh;
    qWarning("Decision file %s not read: %s", qUtf8Printable(PathAndFileName), qUtf8Printable(result.message));
    ReportUnreadableDecision();
    return std::nullopt;
}

void ReportUnreadableDecision()
{
    platform::Beep();
    platform::MsgBox(QStringLiteral("There are problems in accessing the relevant data."), platform::vbInformation,
                     QStringLiteral("Orvex"));
}

} // namespace common
