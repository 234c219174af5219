/*
 * Gives the three launch functions empty bodies, so calls return at once.
 */
#include "Launchers.h"

namespace hosting {

void RunCurvana() {}
void RunTolvane() {}
void RunPrilvane() {}

} // namespace hosting
