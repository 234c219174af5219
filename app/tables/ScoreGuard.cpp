/*
 * Decides whether an edit may touch the decision table, from the protection flag and the workflow
 * stage in the window's document slot. A score edit passes the protection check first and then the
 * stage check, which other edits can call directly with their own sentence. A Yes to the question
 * also sets the stage back, so a true result may have changed the document.
 */
#include "ScoreGuard.h"

#include "TableWindow.h"


#include <state/DocSlots.h>
#include <state/WorkflowStage.h>

#include <platform/ui/MsgBox.h>

namespace tables {

namespace {


} // namespace

void ShowScoresProtectedMessage()
{
    platform::Beep();
    platform::MsgBox(QStringLiteral("The performance scores of the alternatives are under protection!") + QChar(13)
                         + QStringLiteral("If you want to change some scores, please unlock the decision table by "
                                          "clicking UNPROTECT PERFORMANCE SCORES item in the TOOLS menu."),
                     platform::vbExclamation, QStringLiteral("Orvex"));
}

bool AskRebuildDecisionTable(const QString& sentence)
{
    platform::Beep();
    return platform::MsgBox(sentence + QChar(13) + QStringLiteral(" Do you want to continue?"),
                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                            QStringLiteral("Orvex"))
           == platform::vbYes;
}

bool MayChangeScores(TableWindow& window)
{
    const common::DocStatus& status = state::docSlot(window.slot()).records.DocStatus;
    // Protection comes first, so a refused edit neither asks about a rebuild nor lowers the stage.
    if (status.ScoresProtected != 0) {
        ShowScoresProtectedMessage();
        return false;
    }
    return MayRebuildDecisionTable(window, QStringLiteral("You have to rebuild the decision table if you add a new alternative."));
}

bool MayRebuildDecisionTable(TableWindow& window, const QString& sentence)
{
    if (state::docSlot(window.slot()).records.DocStatus.WorkflowStage <= state::Stage::TableEntered)
        return true;
    if (!AskRebuildDecisionTable(sentence))
        return false;
    // Lowered before the caller edits; later edits then pass without the question until the stage
    // rises again.
    state::SetWorkflowStage(window, state::Stage::TableEntered);
    return true;
}

} // namespace tables
