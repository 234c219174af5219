// The two whole-number conversions the control's puts need: a Variant to a 32-bit Long or a 16-bit
// Integer, rounding halves to even as the classic conversions do. An empty result means the value does
// not convert (text that is no number, Null, an array, or a number out of range).
#pragma once

#include "Variant.h"

#include <cstdint>
#include <optional>

namespace kontura {

std::optional<std::int32_t> toLong(const platform::Variant& value);
std::optional<std::int16_t> toInteger(const platform::Variant& value);

} // namespace kontura
