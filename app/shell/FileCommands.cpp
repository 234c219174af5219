#include "FileCommands.h"

#include "DecisionFileCommands.h"
#include "DocumentWindows.h"

#include <state/DocSlots.h>
#include <state/Program.h>

#include <document/frmTemplate.h>

#include <platform/ui/Dialogs.h>

#include <QFileInfo>

namespace shell {

namespace {

DocumentFiles*& currentFiles()
{
    static DocumentFiles* current = &ProgramDocumentFiles();
    return current;
}

const QString OrvexFilter = QStringLiteral("Orvex Files (*.ORX)|*.ORX");

} // namespace

DocumentFiles::~DocumentFiles() = default;

ScopedDocumentFiles::ScopedDocumentFiles(DocumentFiles& files) : previous_(currentFiles())
{
    currentFiles() = &files;
}

ScopedDocumentFiles::~ScopedDocumentFiles() { currentFiles() = previous_; }

bool SaveActiveDocument(int slot, document::frmTemplate& window)
{
    return currentFiles()->SaveActiveDocument(slot, window);
}

bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path)
{
    return currentFiles()->SaveDecisionFile(slot, window, path);
}

bool SaveDocumentAs(int slot, document::frmTemplate& window, const QString& proposedName)
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = OrvexFilter;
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
    if (!SaveDecisionFile(slot, window, path))
        return false;
    const QFileInfo file(path);
    window.setCaption(file.fileName().toUpper());
    state::DocSlotState& state = state::docSlot(slot).state;
    state.FileFolder = file.absolutePath() + QLatin1Char('/');
    state.FileName = file.fileName();
    return true;
}

void OpenDecisionFile(const QString& FileName) { currentFiles()->OpenDecisionFile(FileName); }

void FileOpenCommand()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open a template");
    request.filter = OrvexFilter;
    request.initialDir = state::MyDecisionsFolder();
    request.flags = platform::cdlOFNHideReadOnly;
    const platform::FileDialogResult chosen = platform::ShowOpen(request);
    if (chosen.cancelled || chosen.fileName.isEmpty())
        return;
    if (chosen.fileName.right(4).toUpper() == QLatin1String(".ORX"))
        OpenDecisionFile(chosen.fileName);
}

} // namespace shell
