// Launching the wizards for the current document from the main window's toolbar: value functions,
// weights and priorities. Not built yet: they start nothing.
#pragma once

namespace hosting {

void RunCurvana();
void RunTolvane();
void RunPrilvane();

} // namespace hosting
