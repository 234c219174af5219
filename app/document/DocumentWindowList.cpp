/*
 * Finds document windows among the forms in the main window's workspace by casting to frmTemplate,
 * which leaves out forms of other kinds. Without an installed main frame the results are null and
 * an empty list.
 */
#include "DocumentWindowList.h"

#include "frmTemplate.h"

#include <state/MainFrame.h>

#include <platform/forms/MdiMainWindow.h>

namespace document {

frmTemplate* ActiveDocumentWindow()
{
    state::MainFrame* main = state::InstalledMainFrame();
    return main ? qobject_cast<frmTemplate*>(main->workspace().activeChild()) : nullptr;
}

QList<frmTemplate*> DocumentWindows()
{
    QList<frmTemplate*> windows;
    if (state::MainFrame* main = state::InstalledMainFrame())
        for (platform::Form* form : main->workspace().children())
            if (auto* window = qobject_cast<frmTemplate*>(form))
                windows << window;
    return windows;
}

} // namespace document
