// The rules of the decision and value tables that need no window: the texts and widths of their cells,
// the arrangement commands' transitions and the checks before a value table is built.
#pragma once

#include <state/ScoreCells.h>

#include <decision/DecisionRecords.h>

#include <QString>

#include <algorithm>
#include <optional>

namespace tables {

// A heading: six blanks, where the cell's picture stands, then the name without its own outer blanks.
QString HeadingText(const QString& name);

// A score as the decision table shows it: a text unchanged, a number in its general form ("12.5"),
// Empty as an empty cell.
QString ScoreText(const platform::Variant& score);

// A value as the value table shows it: digit groups and two decimals ("1,234.50").
QString ValueText(double value);

// Every column of the decision table: the grid's width / 7, to the nearest twip.
double DecisionColumnWidth(double gridWidth);

// A name column of the value table: the longest name's characters times the width of the letter "A",
// at least 1500 twips.
double NameColumnWidth(int longestName, double letterWidth);

// The characters of the longest of the first `count` names, outer blanks removed.
template <typename Names>
int LongestName(const Names& names, int count);

// The two words of an arrangement, as the document's status record keeps them.
struct Arrangement {
    common::Integer TablePivoted = 0;
    common::Integer TableArrangement = 0;

    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

// Pivot: a normal or grouped table becomes 1 (the grouping is dropped); a pivoted one becomes 0, or 2
// when it was grouped. Group: 0 becomes 2, 1 becomes 3. Normal order: 2 becomes 0, 3 becomes 1.
Arrangement PivotTable(Arrangement current);
Arrangement GroupAttributes(Arrangement current);
Arrangement ArrangeAttributesNormal(Arrangement current);

// The checks before a value table is built, in the order they are made (alternatives outer, attributes
// inner): the first score that is Empty or "", the first attribute (from 1) whose largest and smallest
// scores lie 0.001 or less apart, and the first score that is no number.
std::optional<state::ScoreIndex> FirstMissingScore(const common::DecisionRecords& records);
std::optional<int> FirstIndistinctAttribute(const common::DecisionRecords& records);
std::optional<state::ScoreIndex> FirstNonNumericScore(const common::DecisionRecords& records);

template <typename Names>
int LongestName(const Names& names, int count)
{
    int longest = 0;
    for (int k = 0; k < count; ++k)
        longest = std::max(longest, static_cast<int>(HeadingText(names[static_cast<std::size_t>(k)]).size()) - 6);
    return longest;
}

} // namespace tables
