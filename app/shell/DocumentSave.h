// Writing a document: the decision file and, beside it, the decision situation as rich text.
#pragma once

#include <state/ScoreCells.h>

#include <QString>

#include <vector>

namespace platform {
class FlexGrid;
class RichTextBox;
} // namespace platform

namespace document {
class HierarchyControls;
}

namespace shell {

// What a save reads of the document's window: the decision table, the decision situation and the
// hierarchy's boxes and lines.
struct DocumentViews {
    platform::FlexGrid& gridDTScores;
    platform::RichTextBox& RTBoxDS;
    const document::HierarchyControls& hierarchy;
};

// The decision table's cells read back into the slot's scores, as texts, in the table's arrangement; the
// table's current cell then goes to row 1, column 1. A table not laid out for the document's counts (not
// yet filled) is not read.
void CollectDocumentData(int slot, platform::FlexGrid& gridDTScores);

// The texts of the given cells of the decision table stored as their scores, as texts, as a save would
// store them; headings and a table not laid out for the document's counts store nothing.
void StoreScoreCells(int slot, const platform::FlexGrid& gridDTScores, const std::vector<TableCell>& cells);

// The score a cell of the decision table stands for, when the table is laid out for the document's
// counts in its arrangement; nullopt for a heading or a table not (yet) filled.
std::optional<ScoreIndex> ScoreAtTableCell(int slot, const platform::FlexGrid& gridDTScores, TableCell cell);

// The decision-situation file of a decision file: its path with the last four characters replaced by
// ".RTF".
QString SituationFilePath(const QString& decisionFilePath);

// Writes the slot's document to `path` and its decision situation beside it: the format tag "2000", the
// table read back from stage 30 on, the plain-text copy of the situation and the hierarchy as drawn go
// into the records first. Stops at the first failure with one message (a file error by its number, or
// why the records cannot be stored) and returns false; the modified flag is the caller's.
bool WriteDocumentFiles(int slot, const DocumentViews& views, const QString& path);

} // namespace shell
