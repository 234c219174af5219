/*
 * Asks for a template file and hands an accepted choice to state::OpenDecisionFile; nothing is
 * opened here.
 */
#include "FileCommands.h"

#include <state/DocumentFiles.h>
#include <state/Program.h>

#include <platform/ui/Dialogs.h>

namespace shell {

void FileOpenCommand()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open a template");
    request.filter = QString::fromLatin1(state::OrvexFilter);
    request.initialDir = state::MyDecisionsFolder();
    request.flags = platform::cdlOFNHideReadOnly;
    const platform::FileDialogResult chosen = platform::ShowOpen(request);
    if (chosen.cancelled || chosen.fileName.isEmpty())
        return;
    // The test sees just the last four characters: "plan.orx" passes, while "plan.orx.bak" is
    // dropped without a message.
    if (chosen.fileName.right(4).toUpper() == QLatin1String(".ORX"))
        state::OpenDecisionFile(chosen.fileName);
}

} // namespace shell
