// The solver library's settings: one pair per thread, shared by every clsSimplo object of that thread,
// {0, 0} until the thread first stores settings (so every solve then stops at the iteration limit).
#pragma once

#include "SimplexCore.h"

namespace mdlSimplo {

// Stores both values as given; nothing is checked.
void StoreSettings(int iterationLimit, double zeroValue);

// The settings last stored in the calling thread.
simplo::Settings CurrentSettings();

} // namespace mdlSimplo
