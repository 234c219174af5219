// The decision table's cells read back into the document's scores, for a save and for the commits of typed
// and pasted scores.
#pragma once

#include <state/ScoreCells.h>

#include <optional>
#include <vector>

namespace platform {
class FlexGrid;
}

namespace tables {

// The decision table's cells read back into the slot's scores, as texts, in the table's arrangement; the
// table's current cell then goes to row 1, column 1. A table not laid out for the document's counts (not
// yet filled) is not read.
void CollectDocumentData(int slot, platform::FlexGrid& gridDTScores);

// The texts of the given cells of the decision table stored as their scores, as texts, as a save would
// store them; headings and a table not laid out for the document's counts store nothing.
void StoreScoreCells(int slot, const platform::FlexGrid& gridDTScores, const std::vector<state::TableCell>& cells);

// The score a cell of the decision table stands for, when the table is laid out for the document's
// counts in its arrangement; nullopt for a heading or a table not (yet) filled.
std::optional<state::ScoreIndex> ScoreAtTableCell(int slot, const platform::FlexGrid& gridDTScores, state::TableCell cell);

} // namespace tables
