// How the wizard object makes its windows: one factory per page (models 0 MAVT, 1 AHP, 5 DEA) and per
// dialog, each handed the object's data and chart module. A window that is not available has no factory.
#pragma once

#include "PlvPage.h"

#include <widgets/WizardDialogs.h>

#include <functional>
#include <memory>

namespace prilvane {

template <class Window>
using WindowFactory =
    std::function<std::unique_ptr<Window>(std::shared_ptr<PCMainData>, std::shared_ptr<common::mdPlvGraphs>)>;

struct PlvPageTable {
    WindowFactory<PlvPage> frmPlvMAVT;
    WindowFactory<PlvPage> frmPlvAHP;
    WindowFactory<PlvPage> frmPlvDEA;
    WindowFactory<common::LegendDialog> dlgLegend;
    WindowFactory<common::SimploSettingsDialog> dlgSimploSettings;
};

// The windows this library has.
PlvPageTable defaultPageTable();

} // namespace prilvane
