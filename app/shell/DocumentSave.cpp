#include "DocumentSave.h"

#include "DocSlots.h"
#include "ErrorMessages.h"
#include "ScoreCells.h"

#include <document/HierarchyControls.h>
#include <document/HierarchyShapes.h>

#include <decision/DecisionFile.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace shell {

namespace {

constexpr int TableStage = 30;

void showFileError(QFileDevice::FileError error, const QString& path)
{
    LastErrorNumber = static_cast<std::int16_t>(fileErrorNumber(error, path, FileAccess::Write));
    ShowErrorMessage();
}

} // namespace

void CollectDocumentData(int slot, platform::FlexGrid& gridDTScores)
{
    common::DecisionRecords& records = docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    const int altNum = records.DecisionFileHeader.AltNum;
    const int attNum = records.DecisionFileHeader.AttNum;
    const std::optional<TableCell> size = TableSize(arrangement, altNum, attNum);
    if (!size || gridDTScores.rows() != size->row || gridDTScores.cols() != size->col)
        return;
    if (arrangement == 2 || arrangement == 3)
        BuildOrientationLists(slot);
    const std::vector<int> order = TableAttributeOrder(arrangement, attNum);
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        for (int a = 0; a < altNum; ++a) {
            const TableCell cell = *ScoreCell(arrangement, a, position);
            records.DocScores.AltPScore(a, order[static_cast<std::size_t>(position)]) =
                platform::Variant(gridDTScores.textMatrix(cell.row, cell.col));
        }
    gridDTScores.setCol(1);
    gridDTScores.setRow(1);
}

QString SituationFilePath(const QString& decisionFilePath)
{
    return decisionFilePath.left(std::max<qsizetype>(decisionFilePath.size() - 4, 0)) + QStringLiteral(".RTF");
}

bool WriteDocumentFiles(int slot, const DocumentViews& views, const QString& path)
{
    const platform::Hourglass busy;
    common::DecisionRecords& records = docSlot(slot).records;
    records.DecisionFileHeader.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    if (records.DocStatus.WorkflowStage >= TableStage)
        CollectDocumentData(slot, views.gridDTScores);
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
