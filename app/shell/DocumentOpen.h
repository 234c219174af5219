// Reading a decision file for opening, before any slot or window is taken.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

#include <optional>

namespace shell {

// Reads the decision file at `path` into `records`. A file that cannot be opened, a damaged file, and a
// file that ends before its criteria hierarchy is complete (it has no criterion to show and could never
// be saved again) are refused: the user is told why and the result is false. A file that merely ends
// early opens with its missing fields empty.
bool ReadDecisionFileForOpen(const QString& path, common::DecisionRecords& records);
// The same, giving the records read; empty when the file was refused. The open reads through this one:
// the records of the largest files are costly to make, and the open takes them over without a copy.
std::optional<common::DecisionRecords> ReadDecisionFileForOpen(const QString& path);

// The decision-situation file beside a decision file: the path with its last four characters replaced
// by ".RTF"; when no file of exactly that name exists, one whose name differs only in letter case.
QString FindSituationFile(const QString& decisionFilePath);

} // namespace shell
