// The classic 16-bit Integer of the decision records, the components' interfaces and the chart modules:
// counts, indices and codes that the decision file and the interfaces hold in two bytes.
#pragma once

#include <cstdint>

namespace platform {

using Integer = std::int16_t;

} // namespace platform
