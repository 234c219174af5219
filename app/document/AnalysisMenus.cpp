/*
 * Reads the chosen method from the slot's file header and switches the chart items of the window's
 * menu by name. Both handled branches set the same six items, so the outcome does not depend on
 * what an earlier model left visible. A new chart item has to be added to both.
 */
#include "AnalysisMenus.h"

#include <state/DocSlots.h>

#include "frmTemplate.h"

namespace document {

void ShowSAMenus(document::frmTemplate& window, int slot)
{
    const auto model = state::docSlot(slot).records.DecisionFileHeader.SelMCDAMethod;
    platform::Menus& m = window.menus;
    const auto set = [&m](std::initializer_list<const char*> names, bool visible) {
        for (const char* name : names)
            m.setVisible(QString::fromLatin1(name), visible);
    };
    if (model == common::ModelMAVT || model == common::ModelAHP) {
        set({"mnuASA_MAVT_Proportion"}, true);
        set({"mnuASA_MAVT_Gradient", "mnuASA_MAVT_Scroll", "mnuASA_DEA_Cones", "mnuASA_DEA_Bars",
             "mnuASA_DEA_Sliders"},
            false);
    } else if (model == common::ModelDEA) {
        set({"mnuASA_DEA_Cones", "mnuASA_DEA_Bars", "mnuASA_DEA_Sliders"}, true);
        set({"mnuASA_MAVT_Proportion", "mnuASA_MAVT_Gradient", "mnuASA_MAVT_Scroll"}, false);
    }
}

} // namespace document
