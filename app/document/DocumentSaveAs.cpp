/*
 * Asks for a file name, saves the slot's decision under it and only then renames the window and
 * the slot. Each way out before that point returns false with caption, folder and name as they
 * were.
 */
#include "DocumentSaveAs.h"

#include "frmTemplate.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>

#include <platform/ui/Dialogs.h>

#include <QFileInfo>

namespace document {

bool SaveDocumentAs(int slot, frmTemplate& window, const QString& proposedName)
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = QString::fromLatin1(state::OrvexFilter);
    request.initialDir = state::MyDecisionsFolder();
    request.fileName = proposedName;
    request.flags = platform::cdlOFNOverwritePrompt;
    const platform::FileDialogResult chosen = platform::ShowSave(request);
    if (chosen.cancelled || chosen.fileName.isEmpty())
        return false;
    QString path = chosen.fileName;
    // A name without an extension would lose its last characters to the rich-text file's name and could
    // not be opened again.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ORX");
    if (!state::SaveDecisionFile(slot, window, path))
        return false;
    // Read from the path after any added extension, so caption and slot carry the name really
    // saved. The caption is in capitals, while FileName keeps its case.
    const QFileInfo file(path);
    window.setCaption(file.fileName().toUpper());
    state::DocSlotState& state = state::docSlot(slot).state;
    state.FileFolder = file.absolutePath() + QLatin1Char('/');
    state.FileName = file.fileName();
    return true;
}

} // namespace document
