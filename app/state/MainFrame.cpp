/*
 * Keeps a non-owning pointer to the one installed main window and forwards ArrangeToolbars while
 * it is set.
 */
#include "MainFrame.h"

namespace state {

namespace {
MainFrame* installed = nullptr;
} // namespace

void InstallMainFrame(MainFrame* frame) { installed = frame; }

MainFrame* InstalledMainFrame() { return installed; }

void ArrangeToolbars(int layout)
{
    if (installed)
        installed->ArrangeToolbars(layout);
}

} // namespace state
