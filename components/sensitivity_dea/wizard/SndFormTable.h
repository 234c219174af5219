// How a clsSnd_DEA object makes its windows: one factory per analysis form (0 bars, 1 cones, 2 sliders,
// 3 score effect) and per dialog, each handed the object's data and chart module. A window that is not
// available has no factory, and a request for it opens nothing.
#pragma once

#include "SndForm.h"

#include <array>
#include <functional>
#include <memory>

namespace snddea {

template <class Window>
using WindowFactory = std::function<std::unique_ptr<Window>(std::shared_ptr<mdMain>, std::shared_ptr<mdGraphs>)>;

struct SndFormTable {
    std::array<WindowFactory<SndForm>, 4> forms; // by form number
    WindowFactory<common::SimploSettingsDialog> dlgSimploSettings;
    WindowFactory<common::LegendDialog> dlgLegend;
    WindowFactory<EnvelopChartDialog> dlgEnvelopChart;
};

// The windows this library has.
SndFormTable defaultFormTable();

} // namespace snddea
