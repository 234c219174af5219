// Start-up of the main program.
#pragma once

namespace shell {

// Shows the splash window, then the main window, whose load runs the welcome dialog and what the user
// chose there. Returns false when the program has already ended (the user left it in the welcome
// dialog); the event loop then must not run.
bool Main();

} // namespace shell
