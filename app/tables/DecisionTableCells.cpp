/*
 * Moves score texts from the decision grid into a slot's records and finds which score a cell
 * stands for. The three public functions first ask laidOutOrder whether the grid has the size that
 * the document's counts and arrangement call for; if not, they store nothing or return nullopt.
 * The order it returns lists attribute indexes by table position, which links a cell to an
 * alternative and an attribute.
 */
#include "DecisionTableCells.h"

#include <state/DocSlots.h>

#include <platform/grid/FlexGrid.h>

namespace tables {

namespace {

// The table's attribute order when the grid is laid out for the document's counts in its arrangement;
// nullopt for a grid not (yet) filled for it.
std::optional<std::vector<int>> laidOutOrder(int slot, const platform::FlexGrid& gridDTScores)
{
    const common::DecisionRecords& records = state::docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    const int attNum = records.DecisionFileHeader.AttNum;
    const std::optional<state::TableCell> size = state::TableSize(arrangement, records.DecisionFileHeader.AltNum, attNum);
    // The size is the test for a filled grid: with other dimensions, cells would be read as the
    // wrong scores or looked up outside the grid.
    if (!size || gridDTScores.rows() != size->row || gridDTScores.cols() != size->col)
        return std::nullopt;
    if (state::GroupsAttributes(arrangement))
        state::BuildOrientationLists(slot);
    return state::TableAttributeOrder(arrangement, records.DocAttributes, attNum);
}

} // namespace

void CollectDocumentData(int slot, platform::FlexGrid& gridDTScores)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return;
    common::DecisionRecords& records = state::docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    // position is the attribute's place in the table, and order turns it into the document's
    // index: if order holds 2, 0, 1, the texts at position 0 are stored under attribute 2.
    for (int position = 0; position < static_cast<int>(order->size()); ++position)
        for (int a = 0; a < records.DecisionFileHeader.AltNum; ++a) {
            const state::TableCell cell = *state::ScoreCell(arrangement, a, position);
            records.DocScores.AltPScore(a, (*order)[static_cast<std::size_t>(position)]) =
                platform::Variant(gridDTScores.textMatrix(cell.row, cell.col));
        }
    gridDTScores.setCol(1);
    gridDTScores.setRow(1);
}

void StoreScoreCells(int slot, const platform::FlexGrid& gridDTScores, const std::vector<state::TableCell>& cells)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return;
    common::DecisionRecords& records = state::docSlot(slot).records;
    const int arrangement = records.DocStatus.TableArrangement;
    // Cells without a score, such as headings, give nullopt and are passed over, so the list may
    // include them.
    for (const state::TableCell& cell : cells)
        if (const std::optional<state::ScoreIndex> score = state::ScoreAtCell(arrangement, cell, *order))
            records.DocScores.AltPScore(score->alternative, score->attribute) =
                platform::Variant(gridDTScores.textMatrix(cell.row, cell.col));
}

std::optional<state::ScoreIndex> ScoreAtTableCell(int slot, const platform::FlexGrid& gridDTScores, state::TableCell cell)
{
    const std::optional<std::vector<int>> order = laidOutOrder(slot, gridDTScores);
    if (!order)
        return std::nullopt;
    return state::ScoreAtCell(state::docSlot(slot).records.DocStatus.TableArrangement, cell, *order);
}

} // namespace tables
