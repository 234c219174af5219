// Document slots: every open decision lives in one slot of the program-wide slot table, addressed by
// its number (the document window keeps it in its tag). Slots are handed out lowest free first; the
// table grows by one and never shrinks, so a slot number stays valid until the program ends. The top
// element is always spare.
#pragma once

#include <decision/DecisionRecords.h>
#include <decision/StripTrailingPoint.h>

#include <QPointer>
#include <QString>

#include <vector>

namespace document {
class frmTemplate;
}

namespace state {

using common::Integer;

// Slot bookkeeping; never written to the decision file.
struct DocSlotState {
    bool IsFree = false;     // free for reuse; a slot handed out is in use
    bool IsModified = false; // changes not yet saved
    QString FileFolder;     // folder of the decision file, ending in a separator
    QString FileName;       // the decision file's own name; empty while the document is untitled
};

struct DocSlot {
    DocSlotState state;
    common::DecisionRecords records;
    // The slot's document window, created explicitly by the code that creates or opens the document;
    // empty once the window is gone.
    QPointer<document::frmTemplate> fDocument;
};

// The slot table: slots 0 to size() - 2 have been handed out, the last element is spare.
// Empty until the main window sizes it at start-up.
inline std::vector<DocSlot> DocSlots;

// The benefit and cost attribute groups of the last document passed to BuildOrientationLists.
namespace AttGroups {
inline Integer BenefitAttNum = 0;
inline Integer CostAttNum = 0;
inline std::vector<Integer> BenefitAttIDs; // attribute indices in attribute order, then one spare element
inline std::vector<Integer> CostAttIDs;
} // namespace AttGroups

// Sizes the table to its single spare element, as at start-up: no slot handed out.
void InitDocSlots();

// The slot's entry; the slot must lie within 0 to the spare element.
DocSlot& docSlot(int slot);

// Hands out the lowest free slot, else grows the table by one and hands out the former spare element.
// The first slot ever handed out is 0, leaving the table at slots 0 and 1.
int GetFreeDocIndex();

// Puts every record of the slot back to its fresh state (zeros, empty texts, Empty, no DEA weights);
// for the operation that fills a reused slot, which otherwise holds the previous document's records.
void ResetDocumentRecords(int slot);

// The full path of the slot's decision file, FileFolder followed by FileName: the one source of a
// document's path for saving and for every wizard launch. Empty while the document has no file.
QString DocumentPath(int slot);

// True when a handed-out slot is not free.
bool IsAnyDocumentOpen();

// The number of handed-out slots in use (not IsFree): what remains after a document window has closed.
int CountDocumentsInUse();

// Attributes 0 to AttNum - 1 whose orientation text, read as a number, equals code. A text that is no
// number matches no code.
int CountAttByOrientation(int slot, int code);

// Attributes 0 to AttNum - 1 whose orientation text has the leading numeric value 0 (a text that
// starts with no number counts as 0, so as a benefit attribute).
int CountBenefitAtts(int slot);

// Rebuilds the AttGroups lists for the slot's attributes.
void BuildOrientationLists(int slot);

// Shared with the wizard libraries, which format numbers the same way.
using common::StripTrailingPoint;

// Empties what a closing document leaves behind: the header's counts and texts, the status words, and
// the scores of its alternatives by attributes (as ""). Everything else stays until the slot is reused.
void ClearDocumentData(int slot);

} // namespace state
