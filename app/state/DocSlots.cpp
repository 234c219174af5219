/*
 * Manages the program-wide slot table and the records each open document keeps in it.
 * GetFreeDocIndex hands out a slot number, and the other functions take that number and reach the
 * entry through docSlot. The bookkeeping relies on the last element being spare: handedOut leaves
 * it out, so the loops over slots never see it. A reused slot keeps its former records until
 * ResetDocumentRecords or the new content replaces them.
 */
#include "DocSlots.h"

#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>

#include <algorithm>
#include <cassert>

namespace state {

namespace {

// Handed-out slots: all but the spare element.
int handedOut()
{
    // An empty table and one holding just the spare element both give 0; a table of four elements
    // gives 3, for slots 0 to 2.
    return DocSlots.empty() ? 0 : static_cast<int>(DocSlots.size()) - 1;
}

const common::DocAttributes& attributesOf(int slot, int& count)
{
    const DocSlot& entry = docSlot(slot);
    count = entry.records.DecisionFileHeader.AttNum;
    return entry.records.DocAttributes;
}

} // namespace

void InitDocSlots()
{
    DocSlots.clear();
    DocSlots.resize(1);
}

DocSlot& docSlot(int slot)
{
    assert(slot >= 0 && slot < static_cast<int>(DocSlots.size()));
    return DocSlots[static_cast<std::size_t>(slot)];
}

// With slots 0 to 2 all in use, the table grows from four elements to five and 3 is returned.
// Growing can move the elements, so a DocSlot reference obtained earlier must be fetched again
// after this call. Only IsFree changes on a reused slot; its file name and records are still the
// old ones.
int GetFreeDocIndex()
{
    const int used = handedOut();
    if (used == 0) {
        // The first slot: the table starts afresh with slot 0 and its spare element.
        DocSlots.clear();
        DocSlots.resize(2);
        return 0;
    }
    for (int slot = 0; slot < used; ++slot) {
        if (DocSlots[slot].state.IsFree) {
            DocSlots[slot].state.IsFree = false;
            return slot;
        }
    }
    // The spare element becomes the new slot (never used, so in use already) and a new spare follows.
    DocSlots.emplace_back();
    return used;
}

void ResetDocumentRecords(int slot)
{
    docSlot(slot).records = common::DecisionRecords{};
}

bool IsAnyDocumentOpen()
{
    const int used = handedOut();
    // The spare element has IsFree false by default, so a loop that reached it would report an
    // open document where there is none.
    for (int slot = 0; slot < used; ++slot)
        if (!DocSlots[slot].state.IsFree)
            return true;
    return false;
}

int CountDocumentsInUse()
{
    const int used = handedOut();
    int count = 0;
    for (int slot = 0; slot < used; ++slot)
        if (!DocSlots[slot].state.IsFree)
            ++count;
    return count;
}

int CountAttByOrientation(int slot, int code)
{
    int attNum = 0;
    const common::DocAttributes& attributes = attributesOf(slot, attNum);
    int count = 0;
    for (int j = 0; j < attNum; ++j) {
        // An unreadable text yields no value and is skipped, unlike in CountBenefitAtts, where it
        // counts as 0.
        const std::optional<double> value = platform::tryCDbl(platform::Variant(attributes.AttProperty[j]));
        if (value && *value == code)
            ++count;
    }
    return count;
}

int CountBenefitAtts(int slot)
{
    int attNum = 0;
    const common::DocAttributes& attributes = attributesOf(slot, attNum);
    return common::CountBenefitAtts(attributes, attNum);
}

// Splits the attribute indices in one pass. With four attributes of which 0 and 2 are benefits,
// the lists become {0, 2, 0} and {1, 3, 0}, the final 0 being the spare. The sizes come from
// CountBenefitAtts, so its test must agree with IsBenefitAtt, or the writes below would run past a
// list.
void BuildOrientationLists(int slot)
{
    using namespace AttGroups;
    int attNum = 0;
    const common::DocAttributes& attributes = attributesOf(slot, attNum);
    BenefitAttNum = static_cast<Integer>(CountBenefitAtts(slot));
    CostAttNum = static_cast<Integer>(attNum - BenefitAttNum);
    // Each list has one element more than its group; the last one is spare.
    BenefitAttIDs.assign(static_cast<std::size_t>(BenefitAttNum) + 1, 0);
    CostAttIDs.assign(static_cast<std::size_t>(CostAttNum) + 1, 0);
    std::size_t benefit = 0;
    std::size_t cost = 0;
    for (int j = 0; j < attNum; ++j) {
        if (common::IsBenefitAtt(attributes.AttProperty[j]))
            BenefitAttIDs[benefit++] = static_cast<Integer>(j);
        else
            CostAttIDs[cost++] = static_cast<Integer>(j);
    }
}

void ClearDocumentData(int slot)
{
    common::DecisionRecords& records = docSlot(slot).records;
    common::DecisionFileHeader& header = records.DecisionFileHeader;
    // The remembered block, kept within the table's bounds whatever the header holds.
    const int altNum = std::min<int>(header.AltNum, common::MaxAlternatives);
    const int attNum = std::min<int>(header.AttNum, common::MaxAttributes);

    header.AltNum = 0;
    header.AttNum = 0;
    header.CritCount = 0;
    header.Reserved2.clear();
    header.SituationText.clear();
    header.DecisionGoal.clear();
    header.DecisionTitle.clear();

    common::DocStatus& status = records.DocStatus;
    status.TablePivoted = 0;
    status.HierarchyArrange = 0;
    status.HierarchyProtected = 0;
    status.TableArrangement = 0;
    status.ScoresProtected = 0;
    status.WorkflowStage = 0;

    for (int a = 0; a < altNum; ++a)
        for (int j = 0; j < attNum; ++j)
            records.DocScores.AltPScore(a, j) = QString("");
}

} // namespace state

namespace state {

QString DocumentPath(int slot)
{
    const DocSlotState& state = docSlot(slot).state;
    return state.FileName.isEmpty() ? QString() : state.FileFolder + state.FileName;
}

} // namespace state
