/*
 * Supplies the cell texts, column widths, arrangement changes and score checks of the tables as
 * functions that touch no window. The two score searches share firstScore, while the check for
 * indistinct attributes relies on the largest and smallest scores from SingleAttValues.h.
 */
#include "TableRules.h"

#include "SingleAttValues.h"

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>

#include <cmath>

namespace tables {

namespace {

constexpr double MinimumNameWidth = 1500;
constexpr double IndistinctRange = 0.001;

// Stops at the first match and returns indexes from 0; a document without alternatives or
// attributes gives nullopt.
template <typename Test>
std::optional<state::ScoreIndex> firstScore(const common::DecisionRecords& records, Test test)
{
    for (int a = 0; a < records.DecisionFileHeader.AltNum; ++a)
        for (int j = 0; j < records.DecisionFileHeader.AttNum; ++j)
            if (test(records.DocScores.AltPScore(a, j)))
                return state::ScoreIndex{a, j};
    return std::nullopt;
}

} // namespace

QString HeadingText(const QString& name) { return QStringLiteral("      ") + platform::Trim(name); }

QString ScoreText(const platform::Variant& score) { return platform::CStr(score); }

QString ValueText(double value) { return platform::Format(platform::Variant(value), QStringLiteral("##,##0.00")); }

double DecisionColumnWidth(double gridWidth) { return std::round(gridWidth / 7); }

double NameColumnWidth(int longestName, double letterWidth)
{
    // At 120 twips a letter, 20 characters give 2400, while 10 give 1200 and are raised to 1500.
    return std::max(MinimumNameWidth, longestName * letterWidth);
}

Arrangement PivotTable(Arrangement current)
{
    if (current.TablePivoted == 0)
        return {1, 1};
    // The old arrangement decides whether the grouping returns: 3 leads to 2, 1 leads to 0.
    return {0, static_cast<common::Integer>(current.TableArrangement >= 2 ? 2 : 0)};
}

Arrangement GroupAttributes(Arrangement current)
{
    // A table already grouped passes unchanged, so repeating the command does not add 2 again.
    // TablePivoted stays as it was.
    if (current.TableArrangement == state::Arrangements::AttributeRows
        || current.TableArrangement == state::Arrangements::AlternativeRows)
        current.TableArrangement = static_cast<common::Integer>(current.TableArrangement + 2);
    return current;
}

Arrangement ArrangeAttributesNormal(Arrangement current)
{
    if (state::GroupsAttributes(current.TableArrangement))
        current.TableArrangement = static_cast<common::Integer>(current.TableArrangement - 2);
    return current;
}

std::optional<state::ScoreIndex> FirstMissingScore(const common::DecisionRecords& records)
{
    return firstScore(records, [](const platform::Variant& score) {
        // Only a text of length zero counts as missing; one made of blanks is left to the numeric
        // check.
        return score.isEmpty() || (score.isString() && score.stringValue().isEmpty());
    });
}

std::optional<int> FirstIndistinctAttribute(const common::DecisionRecords& records)
{
    for (int att = 1; att <= records.DecisionFileHeader.AttNum; ++att)
        if (std::abs(GetMaxScore(records, att) - GetMinScore(records, att)) <= IndistinctRange)
            return att;
    return std::nullopt;
}

std::optional<state::ScoreIndex> FirstNonNumericScore(const common::DecisionRecords& records)
{
    return firstScore(records, [](const platform::Variant& score) { return !platform::IsNumeric(score); });
}

} // namespace tables
