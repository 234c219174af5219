// The commands the document windows' menus run through the document floor's seam: the main window's
// File, Edit, Find and About commands, and the wizard launches of the window's own host. The main window
// installs them when it is made.
#pragma once

#include <document/DocumentCommands.h>

namespace shell {

document::DocumentCommands& ProgramDocumentCommands();

} // namespace shell
