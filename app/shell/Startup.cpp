#include "Startup.h"

#include "frmMDI.h"
#include "frmStart.h"

#include <state/Program.h>

#include <platform/ui/Hourglass.h>

namespace shell {

bool Main()
{
    {
        platform::Hourglass busy;
        auto* splash = new frmStart;
        splash->showModeless();
        splash->refresh();
        splash->setTopmost(true);
        // Closing the main window ends the program through its own unload; the window goes with it.
        auto* main = new frmMDI;
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->setSplash(splash);
        main->load();
    }
    return !state::ProgramEnded();
}

} // namespace shell
