// Searching the focused text control of the active document window. The search state is program-wide:
// the Find dialog sets it, and Find Next repeats the last search with it in any document window.
#pragma once

#include <QString>

#include <cstdint>

namespace shell {

inline QString SearchText;
inline std::int16_t SearchMatchCase = 0; // 1: the case must match
inline std::int16_t SearchDirection = 1; // 0 up, 1 down
// Where the searched control's caret stood after the last search; wide, because the decision situation
// may be longer than a 16-bit position reaches.
inline qint64 SearchCaretPos = 0;

enum class SearchOutcome { NothingSearched, Found, NotFound };

// Searches the focused control of the active document window for SearchText, from its caret onwards (down)
// or backwards (up); a caret standing where the last search left it starts one further, so a repeated
// search moves on. A hit is selected; a miss is reported. With no document window, or a focused control
// that holds no text, nothing happens. What the Find dialog does on either outcome is its own business
// (SearchFromFindDialog), so searching needs no dialog.
SearchOutcome FindText();

} // namespace shell
