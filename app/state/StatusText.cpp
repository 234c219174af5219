/*
 * Writes to the status bar of the installed main window, looked up afresh at each call, and drops
 * the text when there is no window or no bar.
 */
#include "StatusText.h"

#include "MainFrame.h"

#include <platform/controls/StatusBar.h>

namespace state {

void SetStatusText(const QString& Msg)
{
    if (const MainFrame* main = InstalledMainFrame())
        if (platform::StatusBar* bar = main->statusPanels())
            bar->setPanelText(1, Msg);
}

void SetModelPanel(int model)
{
    const MainFrame* main = InstalledMainFrame();
    platform::StatusBar* bar = main ? main->statusPanels() : nullptr;
    if (!bar)
        return;
    switch (model) {
    case 5: bar->setPanelText(2, QStringLiteral("DEA")); break;
    case 1: bar->setPanelText(2, QStringLiteral("AHP")); break;
    case 0: bar->setPanelText(2, QStringLiteral("MAVT")); break;
    // Another model number leaves the panel's earlier text standing.
    default: break;
    }
}

} // namespace state
