/*
 * Reads a decision file and settles what a wizard gets when that fails. ReadRelatedRecords builds
 * on OpenRelatedFile, which has already told the user about a failure, so its caller need not
 * report it again.
 */
#include "OpenRelatedFile.h"

#include <decision/DecisionFile.h>

#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QtGlobal>

#include <utility>

namespace common {

std::optional<DecisionRecords> OpenRelatedFile(const QString& PathAndFileName, DecisionFileGroups groups)
{
    DecisionRecords fresh;
    DecisionFileResult result;
    {
        // The inner block ends the hourglass before the message box below can open.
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

bool ReadRelatedRecords(RelatedRecords& copies, const QString& PathAndFileName)
{
    std::optional<DecisionRecords> records = OpenRelatedFile(PathAndFileName);
    const bool read = records.has_value();
    // The copies are replaced on failure too, by empty records, and the flag is set afterwards so
    // that it holds this call's outcome.
    TakeRelatedRecords(copies, read ? std::move(*records) : DecisionRecords{});
    copies.ReadSucceeded = read;
    return read;
}

} // namespace common
