// Program-wide state of the document windows, shared by every window and by the code that creates,
// opens and closes documents.
#pragma once

#include <cstdint>

namespace state {

// What the program is in the middle of, for the document windows' handlers: 0 nothing, 1 a document
// window loads, 2 a document is created or opened (also while the decision table is entered),
// 3 a document window closes, 4 a document window's Save As, 7 the hierarchy is redrawn.
// The operation that sets a value sets 0 when it ends.
inline std::int16_t BusyState = 0;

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
