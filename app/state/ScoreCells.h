// Where the decision table shows each performance score. The table has four arrangements: 0 attributes
// as rows and alternatives as columns, 1 the transpose, 2 and 3 as 0 and 1 with the benefit attributes
// first and the cost attributes after them. Row 0 and column 0 hold the headings, so alternative a and
// the attribute at position p of the table's order stand at row p + 1, column a + 1 (arrangements 0 and 2)
// or row a + 1, column p + 1 (1 and 3). One mapping for the code that fills the table, commits a cell and
// reads the table back.
#pragma once

#include <decision/DecisionRecords.h>

#include <optional>
#include <vector>

namespace state {

// The four arrangements as a document's status stores them (DocStatus.TableArrangement).
namespace Arrangements {
inline constexpr int AttributeRows = 0;
inline constexpr int AlternativeRows = 1;
inline constexpr int GroupedAttributeRows = 2;
inline constexpr int GroupedAlternativeRows = 3;
} // namespace Arrangements

// True for the arrangements with the attributes as rows, and for those that group the attributes.
bool AttributesAsRows(int arrangement);
bool GroupsAttributes(int arrangement);

struct TableCell {
    int row = 0;
    int col = 0;

    friend bool operator==(const TableCell&, const TableCell&) = default;
};

struct ScoreIndex {
    int alternative = 0;
    int attribute = 0;

    friend bool operator==(const ScoreIndex&, const ScoreIndex&) = default;
};

// The attributes 0 to attNum - 1 in the order the table shows them: attribute order for arrangements 0
// and 1; for 2 and 3 the benefit attributes, then the cost attributes, each in attribute order, as these
// attributes group (never the lists of whichever document was grouped last). Empty for any other
// arrangement.
std::vector<int> TableAttributeOrder(int arrangement, const common::DocAttributes& attributes, int attNum);

// The rows and columns (headings included) of the table for altNum alternatives and attNum attributes;
// nullopt for an arrangement other than 0 to 3.
std::optional<TableCell> TableSize(int arrangement, int altNum, int attNum);

// The cell of alternative `alternative` and the attribute at `position` of the table's order.
std::optional<TableCell> ScoreCell(int arrangement, int alternative, int position);

// The alternative and attribute a cell stands for, given the table's attribute order; nullopt for a
// heading, a cell beyond the order, or an unknown arrangement.
std::optional<ScoreIndex> ScoreAtCell(int arrangement, TableCell cell, const std::vector<int>& order);

} // namespace state
