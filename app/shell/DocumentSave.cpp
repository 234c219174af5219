/*
 * Writes a document as two files, the decision file first and the rich-text situation after it.
 * What the window shows is gathered into the slot's records before anything is written, and those
 * changes stay in the records even when the writing fails.
 */
#include "DocumentSave.h"

#include <state/DocSlots.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <document/HierarchyControls.h>
#include <document/HierarchyShapes.h>

#include <tables/DecisionTableCells.h>

#include <decision/DecisionFile.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/FileNotSaved.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace shell {

namespace {

// The save is over once the user reads why it failed: the status bar no longer says it is saving.
void reportNotSaved(const QString& path, const QString& failure)
{
    // Set before the message, which holds up the save until the user closes it.
    state::SetStatusText(QStringLiteral(" Ready"));
    platform::ShowFileNotSaved(path, failure);
}

} // namespace

QString SituationFilePath(const QString& decisionFilePath)
{
    // "Car.ORX" gives "Car.RTF". The lower bound of 0 matters for paths under four characters,
    // because QString::left returns the whole string for a negative length; "ab" gives ".RTF".
    return decisionFilePath.left(std::max<qsizetype>(decisionFilePath.size() - 4, 0)) + QStringLiteral(".RTF");
}

bool WriteDocumentFiles(int slot, const DocumentViews& views, const QString& path)
{
    const platform::Hourglass busy;
    common::DecisionRecords& records = state::docSlot(slot).records;
    records.DecisionFileHeader.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    // Before this stage the grid is not read, and the records keep the table values they already
    // hold.
    if (records.DocStatus.WorkflowStage >= state::Stage::TableEntered)
        tables::CollectDocumentData(slot, views.gridDTScores);
    records.DecisionFileHeader.SituationText = common::makeSituationText(views.RTBoxDS.text());
    document::SaveHierarchyShapes(views.hierarchy, records.DocHierarchyShapes, records.DocHierarchy.TotalCritNum);

    const common::DecisionFileResult written = common::writeDecisionFile(path, records);
    if (written.status == common::DecisionFileResult::Status::FileError) {
        reportNotSaved(path, written.message);
        return false;
    }
    // Here the records themselves could not be stored, so the message explains that instead of
    // naming a file that cannot be saved.
    if (!written.succeeded()) {
        state::SetStatusText(QStringLiteral(" Ready"));
        platform::MsgBox(written.message, platform::vbInformation, QStringLiteral("Orvex"));
        return false;
    }

    const QString situationPath = SituationFilePath(path);
    QString situationError;
    // At this point the new decision file is already on disk. A failure here still returns false,
    // so the caller keeps the document marked as modified and a later save writes both files
    // again.
    if (!views.RTBoxDS.saveFile(situationPath, &situationError)) {
        reportNotSaved(situationPath, situationError);
        return false;
    }
    return true;
}

} // namespace shell
