#include "StatusText.h"

#include <shell/frmMDI.h>

#include <platform/controls/StatusBar.h>

namespace shell {

void SetStatusText(const QString& Msg)
{
    if (frmMDI* main = MainWindow())
        main->sbStatusBar->setPanelText(1, Msg);
}

void SetModelPanel(int model)
{
    frmMDI* main = MainWindow();
    if (!main)
        return;
    switch (model) {
    case 5: main->sbStatusBar->setPanelText(2, QStringLiteral("DEA")); break;
    case 1: main->sbStatusBar->setPanelText(2, QStringLiteral("AHP")); break;
    case 0: main->sbStatusBar->setPanelText(2, QStringLiteral("MAVT")); break;
    default: break;
    }
}

} // namespace shell
