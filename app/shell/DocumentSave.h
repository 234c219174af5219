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

// The decision-situation file of a decision file: its path with the last four characters replaced by
// ".RTF".
QString SituationFilePath(const QString& decisionFilePath);

// Writes the slot's document to `path` and its decision situation beside it: the format tag "2000", the
// table read back from stage 30 on, the plain-text copy of the situation and the hierarchy as drawn go
// into the records first. Stops at the first failure with one message (which file cannot be saved and the
// system's reason, or why the records cannot be stored), the status bar back at " Ready" before it, and
// returns false; the modified flag is the caller's.
bool WriteDocumentFiles(int slot, const DocumentViews& views, const QString& path);

} // namespace shell
