#include "DocumentSave.h"

#include <state/DocSlots.h>
#include <state/ErrorMessages.h>
#include <state/WorkflowStage.h>

#include <document/HierarchyControls.h>
#include <document/HierarchyShapes.h>

#include <tables/DecisionTableCells.h>

#include <decision/DecisionFile.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace shell {

namespace {


void showFileError(QFileDevice::FileError error, const QString& path)
{
    state::LastErrorNumber = static_cast<std::int16_t>(state::fileErrorNumber(error, path, state::FileAccess::Write));
    state::ShowErrorMessage();
}

} // namespace

QString SituationFilePath(const QString& decisionFilePath)
{
    return decisionFilePath.left(std::max<qsizetype>(decisionFilePath.size() - 4, 0)) + QStringLiteral(".RTF");
}

bool WriteDocumentFiles(int slot, const DocumentViews& views, const QString& path)
{
    const platform::Hourglass busy;
    common::DecisionRecords& records = state::docSlot(slot).records;
    records.DecisionFileHeader.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    if (records.DocStatus.WorkflowStage >= state::Stage::TableEntered)
        tables::CollectDocumentData(slot, views.gridDTScores);
    records.DecisionFileHeader.SituationText = common::makeSituationText(views.RTBoxDS.text());
    document::SaveHierarchyShapes(views.hierarchy, records.DocHierarchyShapes, records.DocHierarchy.TotalCritNum);

    const common::DecisionFileResult written = common::writeDecisionFile(path, records);
    if (written.status == common::DecisionFileResult::Status::FileError) {
        showFileError(written.fileError, path);
        return false;
    }
    if (!written.succeeded()) {
        platform::MsgBox(written.message, platform::vbInformation, QStringLiteral("Orvex"));
        return false;
    }

    const QString situationPath = SituationFilePath(path);
    QFileDevice::FileError situationError = QFileDevice::NoError;
    if (!views.RTBoxDS.saveFile(situationPath, nullptr, &situationError)) {
        showFileError(situationError, situationPath);
        return false;
    }
    return true;
}

} // namespace shell
