// The dialogs that the priority wizard and the DEA sensitivity wizard open over their pages, as their
// component objects see them: each raises one event when it is done, and the object that made it hides
// and releases it.
#pragma once

#include "EventForm.h"

namespace common {

// The legend of a stacked bar chart; its OK raises UnloadLegend.
struct dlgLegendEvents {
    virtual ~dlgLegendEvents() = default;
    virtual void UnloadLegend() = 0;
};
using LegendDialog = EventForm<dlgLegendEvents>;

// The solver settings of the DEA evaluation; closing it raises UnloadSimploSettings.
struct dlgSimploSettingsEvents {
    virtual ~dlgSimploSettingsEvents() = default;
    virtual void UnloadSimploSettings() = 0;
};
using SimploSettingsDialog = EventForm<dlgSimploSettingsEvents>;

} // namespace common
