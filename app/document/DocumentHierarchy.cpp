#include "DocumentHierarchy.h"

#include "DefaultHierarchy.h"
#include "frmTemplate.h"
#include "HierarchyShapes.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>

namespace document {

namespace {

constexpr int Vertical = 0;
constexpr int Horizontal = 1;

// The menu items an arrangement does not offer: the view it already is and the additions of siblings
// that the other arrangement places.
void hideItems(frmTemplate& window, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        window.menus.setVisible(QString::fromLatin1(name), false);
}

// Scroll values set from code fire the scroll handlers; with BusyState 7 they move nothing.
void setScrollValues(frmTemplate& window, int h, int v)
{
    const state::BusyScope redrawing(state::Busy::RedrawingHierarchy, state::BusyState);
    window.hscrHierarchy->setValue(h);
    window.vscrHierarchy->setValue(v);
}

void showVertical(frmTemplate& window)
{
    platform::zOrder(*window.tbHierarchyToolsV, 0);
    window.tbViewBar->setButtonValue(QStringLiteral("VArrange"), true);
    setScrollValues(window, 0, 0);
    hideItems(window, {"mnuCBM_DislpayV", "mnuCBM_AddTop", "mnuCBM_AddBottom", "mnuCBMPopUp_AddTop",
                       "mnuCBMPopUp_AddBottom"});
}

} // namespace

void DrawDefaultHierarchy(frmTemplate& window)
{
    common::DecisionRecords& records = state::docSlot(window.slot()).records;
    DrawDefaultHierarchy(window.hierarchy(), records, platform::controlWidth(*window.picHierarchyBoarder),
                         platform::controlWidth(*window.picAltPanel));
    const common::DecisionFileHeader& header = records.DecisionFileHeader;
    window.lblObjective->setCaption(header.DecisionGoal);
    window.lblCriterionNo->setCaption(QString::number(header.CritCount));
    window.lblAttributeNo->setCaption(QString::number(header.AttNum));
    window.lblAlternativeNo->setCaption(QString::number(header.AltNum));
    window.lblTitle->setCaption(header.DecisionTitle);
    showVertical(window);
    // The commands follow the box the new hierarchy selected, as after a click on it.
    window.SetHierarchyToolsV(SelectedCrit);
}

void LoadHierarchyShapes(frmTemplate& window, int slot, int count)
{
    const common::DecisionRecords& records = state::docSlot(slot).records;
    LoadHierarchyShapes(window.hierarchy(), records.DocHierarchyShapes, count);
    switch (records.DocStatus.HierarchyArrange) {
    case Horizontal:
        platform::zOrder(*window.tbHierarchyToolsH, 0);
        window.tbViewBar->setButtonValue(QStringLiteral("HArrange"), true);
        setScrollValues(window, -7000, 7000);
        state::LastHScrollValue = -7000;
        state::LastVScrollValue = 7000;
        window.moveCanvas(0, -10000);
        hideItems(window, {"mnuCBM_DislpayH", "mnuCBM_AddRight", "mnuCBM_AddLeft", "mnuCBMPopUp_AddRight",
                           "mnuCBMPopUp_AddLeft"});
        window.SetHierarchyToolsH(SelectedCrit);
        break;
    case Vertical:
        showVertical(window);
        window.moveCanvas(-10000, 0);
        window.SetHierarchyToolsV(SelectedCrit);
        break;
    default:
        break;
    }
}

} // namespace document
