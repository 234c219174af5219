#include "DocumentSave.h"

#include <state/DocSlots.h>
#include <state/ErrorMessages.h>
#include <state/ScoreCells.h>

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

namespace {

// The table's attribute order when the grid is laid out for the document's counts in its arrangement;
// nullopt for a grid not (yet) filled for it.
std::optional<std::vector<int>> laidOutOrder(int slot, const platform::FlexGrid& gridDTScores)
{
    const common::DecisionRecords& records = docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    const int attNum = records.DecisionFileHeader.AttNum;
    const std::optional<TableCell> size = TableSize(arrangement, records.DecisionFileHeader.AltNum, attNum);
    if (!size || gridDTScores.rows() != size->row || gridDTScores.cols() != size->col)
        return std::nullopt;
    if (arrangement == 2 || arrangement == 3)
        BuildOrientationLists(slot);
    return TableAttributeOrder(arrangement, attNum);
}

} // namespace

void CollectDocumentData(int slot, platform::FlexGrid& gridDTScores)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return;
    common::DecisionRecords& records = docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    for (int position = 0; position < static_cast<int>(order->size()); ++position)
        for (int a = 0; a < records.DecisionFileHeader.AltNum; ++a) {
            const TableCell cell = *ScoreCell(arrangement, a, position);
            records.DocScores.AltPScore(a, (*order)[static_cast<std::size_t>(position)]) =
                platform::Variant(gridDTScores.textMatrix(cell.row, cell.col));
        }
    gridDTScores.setCol(1);
    gridDTScores.setRow(1);
}

void StoreScoreCells(int slot, const platform::FlexGrid& gridDTScores, const std::vector<TableCell>& cells)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return;
    common::DecisionRecords& records = docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    for (const TableCell& cell : cells)
        if (const std::optional<ScoreIndex> score = ScoreAtCell(arrangement, cell, *order))
            records.DocScores.AltPScore(score->alternative, score->attribute) =
                platform::Variant(gridDTScores.textMatrix(cell.row, cell.col));
}

std::optional<ScoreIndex> ScoreAtTableCell(int slot, const platform::FlexGrid& gridDTScores, TableCell cell)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return std::nullopt;
    return ScoreAtCell(docSlot(slot).records.DocStatus.TableArrangement, cell, *order);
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
