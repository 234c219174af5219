/*
 * Reads a decision file whole and decides whether it may be opened, and finds the situation file
 * that belongs to it. The records are handed over only after the checks for an unreadable, a
 * damaged and a too short file have passed; otherwise the user gets one message and the caller
 * gets nothing.
 */
#include "DocumentOpen.h"

#include "DocumentSave.h"

#include <decision/DecisionFile.h>
#include <platform/ui/MsgBox.h>

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

using Status = common::DecisionFileResult::Status;

// The last group of the criteria hierarchy: the nodes' pairwise comparisons follow the nodes.
constexpr int LastHierarchyGroup = 11;

void refuse(const QString& message)
{
    platform::Beep();
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("Orvex"));
}

} // namespace

std::optional<common::DecisionRecords> ReadDecisionFileForOpen(const QString& path)
{
    // The records are built inside the optional and filled there by the reader, which spares a
    // copy of a large object.
    std::optional<common::DecisionRecords> read(std::in_place);
    const common::DecisionFileResult result = common::readDecisionFile(path, *read);
    if (result.status == Status::FileError) {
        refuse(QStringLiteral("Exit the file open.\rYour can open other Orvex file or establish a new templet."));
        return std::nullopt;
    }
    if (!result.succeeded()) {
        refuse(result.message);
        return std::nullopt;
    }
    // A short file can pass the test above, so it is checked separately. One that ends in group 11
    // is refused, one that ends in group 12 opens.
    if (result.wasShort() && result.endedInGroup <= LastHierarchyGroup) {
        refuse(QStringLiteral("The decision file is damaged: it ends before its criteria hierarchy is complete."));
        return std::nullopt;
    }
    return read;
}

bool ReadDecisionFileForOpen(const QString& path, common::DecisionRecords& records)
{
    // Reads into a separate object first, so the caller's records stay unchanged when the file is
    // refused.
    std::optional<common::DecisionRecords> read = ReadDecisionFileForOpen(path);
    if (!read)
        return false;
    records = std::move(*read);
    return true;
}

QString FindSituationFile(const QString& decisionFilePath)
{
    const QString exact = SituationFilePath(decisionFilePath);
    const QFileInfo info(exact);
    if (info.exists())
        return exact;
    const QDir folder = info.absoluteDir();
    // Hidden files are listed as well, so a hidden situation file is also found.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    // With no match the exact path is returned although no such file exists; the open notices this
    // when loading fails.
    return exact;
}

} // namespace shell
