// The returns to scale a value-focused DEA model is evaluated under (RTSType): constant (the CCR
// programs) or variable (the BCC programs, with u0).
#pragma once

namespace dea {

enum class ReturnsToScale { Constant = 0, Variable = 1 };

} // namespace dea
