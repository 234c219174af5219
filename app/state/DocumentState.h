// Program-wide state of the document windows, shared by every window and by the code that creates,
// opens and closes documents.
#pragma once

#include <cstdint>

namespace state {

// What the program is in the middle of, for the document windows' handlers.
enum class Busy : std::int16_t {
    Idle = 0,
    LoadingWindow = 1,      // a document window loads (its first resize ends it)
    OpeningDocument = 2,    // a document is created or opened, also while the decision table is entered
    ClosingWindow = 3,      // a document window closes
    SavingAs = 4,           // a document window's Save As
    RedrawingHierarchy = 7, // the hierarchy is redrawn
};
inline Busy BusyState = Busy::Idle;

// The operation that sets a value ends it: BusyState is `during` for the guard's lifetime and `after`
// (Idle unless given) at its end, whatever was set in between.
class BusyScope {
public:
    explicit BusyScope(Busy during, Busy after = Busy::Idle) : after_(after) { BusyState = during; }
    ~BusyScope() { BusyState = after_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Busy after_;
};

// The selected alternative box (its index in ovslAlt) and its value before the last selection; a document
// window writes its own last selection back here when it is activated.
inline std::int16_t SelectedAlt = 0;
inline std::int16_t PrevSelectedAlt = 0;

// True: the alternatives and attributes dialogs edit only the selected alternative or criterion; False:
// all of them. Set by whoever opens the dialog; a mouse-down on an alternative box sets it too.
inline bool DefineSelectedOnly = false;

// The values of the hierarchy's horizontal and vertical scroll bars at which the canvas was last placed;
// refreshed from the window's own scroll bars whenever a document window is activated.
inline std::int16_t LastHScrollValue = 0;
inline std::int16_t LastVScrollValue = 0;

// The 1-based index of the table tab the active document window shows; also the layout number of the
// main window's toolbars.
inline std::int16_t CurrentTableTab = 0;

} // namespace state
