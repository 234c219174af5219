/*
 * Translates between scores and table cells by pure calculation, with no state of its own.
 * TableAttributeOrder gives the list of attributes as shown, and a position in that list, not the
 * attribute's number, is what ScoreCell takes. ScoreAtCell goes the other way and needs the same
 * list to turn the position back into an attribute.
 */
#include "ScoreCells.h"

#include <decision/CountBenefitAtts.h>

#include <numeric>

namespace state {

namespace {

bool known(int arrangement)
{
    return arrangement >= Arrangements::AttributeRows && arrangement <= Arrangements::GroupedAlternativeRows;
}

} // namespace

bool AttributesAsRows(int arrangement)
{
    return arrangement == Arrangements::AttributeRows || arrangement == Arrangements::GroupedAttributeRows;
}

bool GroupsAttributes(int arrangement)
{
    return arrangement == Arrangements::GroupedAttributeRows || arrangement == Arrangements::GroupedAlternativeRows;
}

std::vector<int> TableAttributeOrder(int arrangement, const common::DocAttributes& attributes, int attNum)
{
    std::vector<int> order;
    if (arrangement == Arrangements::AttributeRows || arrangement == Arrangements::AlternativeRows) {
        // A negative count becomes 0 here, because the cast would turn it into a huge size.
        order.resize(static_cast<std::size_t>(std::max(attNum, 0)));
        std::iota(order.begin(), order.end(), 0);
    } else if (GroupsAttributes(arrangement)) {
        // One pass for each group keeps attribute order inside it: benefit, cost, benefit gives 0,
        // 2, 1.
        for (const bool benefit : {true, false})
            for (int j = 0; j < attNum; ++j)
                if (common::IsBenefitAtt(attributes.AttProperty[j]) == benefit)
                    order.push_back(j);
    }
    return order;
}

std::optional<TableCell> TableSize(int arrangement, int altNum, int attNum)
{
    if (!known(arrangement))
        return std::nullopt;
    if (AttributesAsRows(arrangement))
        return TableCell{attNum + 1, altNum + 1};
    return TableCell{altNum + 1, attNum + 1};
}

std::optional<TableCell> ScoreCell(int arrangement, int alternative, int position)
{
    if (!known(arrangement))
        return std::nullopt;
    if (AttributesAsRows(arrangement))
        return TableCell{position + 1, alternative + 1};
    return TableCell{alternative + 1, position + 1};
}

std::optional<ScoreIndex> ScoreAtCell(int arrangement, TableCell cell, const std::vector<int>& order)
{
    if (!known(arrangement) || cell.row < 1 || cell.col < 1)
        return std::nullopt;
    const int position = AttributesAsRows(arrangement) ? cell.row - 1 : cell.col - 1;
    const int alternative = AttributesAsRows(arrangement) ? cell.col - 1 : cell.row - 1;
    // The order bounds only the attribute, so the caller must check the alternative against its
    // own count. In arrangement 2 with order 0, 2, 1, row 2 and column 1 give alternative 0 and
    // attribute 2.
    if (position >= static_cast<int>(order.size()))
        return std::nullopt;
    return ScoreIndex{alternative, order[static_cast<std::size_t>(position)]};
}

} // namespace state
