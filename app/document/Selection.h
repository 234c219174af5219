// The selected criterion box: one pair for every document window, 16-bit box indices.
#pragma once

#include <cstdint>

namespace document {

inline std::int16_t SelectedCrit = 0;     // index of the selected criterion box
inline std::int16_t PrevSelectedCrit = 0; // its value before the last selection

// Selects criterion box `index`; the former selection becomes PrevSelectedCrit. Every selection of a
// criterion goes through here.
inline void SetSelectedCrit(std::int16_t index)
{
    PrevSelectedCrit = SelectedCrit;
    SelectedCrit = index;
}

} // namespace document
