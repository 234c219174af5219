/*
 * Reads a saved decision file into the wizard's records under an hourglass, and turns a failed
 * read into a beep, a message and a false result.
 */
#include "OpenRelatedFile.h"

#include <decision/DecisionFile.h>

#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace tolvane_ahp {

bool OpenRelatedFile(mdTlvMain& d, const QString& path)
{
    common::DecisionFileResult result;
    {
        // The inner block ends the hourglass before a message box can appear.
        const platform::Hourglass busy;
        result = common::readDecisionFile(path, d.records, common::DecisionFileGroups::ThroughResults);
    }
    if (result.succeeded())
        return true;
    platform::Beep();
    platform::MsgBox(QStringLiteral("There are problems in accessing the relevant data."), platform::vbInformation,
                     QStringLiteral("Orvex"));
    return false;
}

} // namespace tolvane_ahp
