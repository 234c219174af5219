/*
 * Keeps one thread_local copy of the settings, replaced whole by each store and returned by value.
 */
#include "mdlSimplo.h"

namespace mdlSimplo {

namespace {
thread_local simplo::Settings settings;
}

void StoreSettings(int iterationLimit, double zeroValue)
{
    settings = simplo::Settings{iterationLimit, zeroValue};
}

simplo::Settings CurrentSettings()
{
    return settings;
}

} // namespace mdlSimplo
