// The results table (tab 5): the texts and the geometry that need no window. The operations themselves
// are declared in TableServices.h.
#pragma once

#include <platform/core/Variant.h>

#include <QString>

#include <optional>

namespace tables {

// Rows of the results table laid out for n alternatives and m attributes.
inline constexpr int ResultsTableRows(int n, int m) { return n + m + 14; }
inline constexpr int ResultsTableCols = 5;

// An alternative's overall priority as a percentage. Under MAVT and AHP the value is divided down to 0..1
// by the value scale MaxVal (1, 10 or 100; any other scale gives no text); a DEA efficiency is a share
// already. An Empty priority (never computed) gives no text rather than a score of "0.00%".
std::optional<QString> PriorityText(const platform::Variant& priority, bool dea, int MaxVal);

} // namespace tables
