/*
 * Connects the hierarchy drawing to a document window. A new default hierarchy or stored shapes
 * are put into the window's controls, then the toolbar, view button, menu items and scroll values
 * are set for the arrangement. Loading stored shapes ends in KeepHierarchyInReach, which measures
 * the boxes and adapts the scroll ranges and the canvas position to them. Scroll bars are changed
 * under a busy state so that their handlers do not move the canvas meanwhile.
 */
#include "DocumentHierarchy.h"

#include "DefaultHierarchy.h"
#include "DocumentLayout.h"
#include "frmTemplate.h"
#include "HierarchyShapes.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <labelcontrol/Ovalis.h>

#include <algorithm>

namespace document {

namespace {

constexpr int Vertical = 0;
constexpr int Horizontal = 1;

// The menu items an arrangement does not offer: the view it already is and the additions of siblings
// that the other arrangement places.
void hideItems(frmTemplate& window, std::initializer_list<const char*> names)
{
    // Items are only hidden here, never shown again, so the other arrangement's items must still
    // be visible from before.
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

// Shared by the default hierarchy and by stored vertical ones. It leaves the canvas and the
// remembered scroll values alone; callers that need those changed do it themselves.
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
    // The records are held by reference, so the labels below show what the drawing call has just
    // written into the slot.
    common::DecisionRecords& records = state::docSlot(window.slot()).records;
    DrawDefaultHierarchy(window.hierarchy(), records, platform::controlWidth(*window.picHierarchyBoarder),
                         platform::controlWidth(*window.picAltPanel));
    const common::DecisionFileHeader& header = records.DecisionFileHeader;
    window.lblObjective->setCaption(header.DecisionGoal);
    window.lblCriterionNo->setCaption(QString::number(header.CritCount));
    window.lblAttributeNo->setCaption(QString::number(header.AttNum));
    window.lblAlternativeNo->setCaption(QString::number(header.AltNum));
    window.lblTitle->setCaption(header.DecisionTitle);
    // The default drawing stores arrangement 0, which is the vertical one, so the tools shown here
    // agree with the records.
    showVertical(window);
    // The commands follow the box the new hierarchy selected, as after a click on it.
    window.SetHierarchyToolsV(SelectedCrit);
}

void LoadHierarchyShapes(frmTemplate& window, int slot, int count)
{
    const common::DecisionRecords& records = state::docSlot(slot).records;
    // The boxes are loaded before the switch, and the arrangement stored in the slot then decides
    // which tools go with them.
    LoadHierarchyShapes(window.hierarchy(), records.DocHierarchyShapes, count);
    switch (records.DocStatus.HierarchyArrange) {
    case Horizontal:
        platform::zOrder(*window.tbHierarchyToolsH, 0);
        window.tbViewBar->setButtonValue(QStringLiteral("HArrange"), true);
        setScrollValues(window, -7000, 7000);
        // The handlers were held back while the values were set, so the remembered positions are
        // written by hand to match the bars.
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
    // For any other arrangement code the tools, menu items and canvas stay as they are; the reach
    // is still adjusted below.
    default:
        break;
    }
    // Has to come after the switch, because it starts from the scroll values and the canvas
    // position set there.
    KeepHierarchyInReach(window);
}

void KeepHierarchyInReach(frmTemplate& window)
{
    const auto& boxes = window.hierarchy().ovslCrit;
    // The bound is tested before indexing. Without a goal box there is nothing to measure from,
    // and the scroll bars and canvas stay unchanged.
    const kontura::Ovalis* goal = boxes.upperBound() >= 1 ? boxes[1] : nullptr;
    if (!goal)
        return;
    // The extent starts as the goal alone and grows with each shown box. A goal from 5000 to 5700
    // and a box from 3800 to 5255 give 3800 to 5700.
    double left = goal->leftTwips(), right = left + goal->widthTwips();
    double top = goal->topTwips(), bottom = top + goal->heightTwips();
    // Elements may be absent and boxes hidden; neither may widen the area that can be scrolled to.
    for (int k = 2; k <= boxes.upperBound(); ++k)
        if (const kontura::Ovalis* box = boxes[k]; box && box->isShown()) {
            left = std::min(left, box->leftTwips());
            right = std::max(right, box->leftTwips() + box->widthTwips());
            top = std::min(top, box->topTwips());
            bottom = std::max(bottom, box->topTwips() + box->heightTwips());
        }
    // Each axis is computed from the standard range, the current value and canvas position, the
    // size of picMask, the extent of the boxes and that of the goal. Starting from the fixed
    // limits rather than the bar's present ones keeps repeated calls from building on an earlier
    // range.
    const layout::ScrollAxis h = layout::reachBoxes(
        {layout::HScrollMin, layout::HScrollMax, window.hscrHierarchy->value(), window.canvasLeft(),
         platform::controlWidth(*window.picMask)},
        left, right, goal->leftTwips(), goal->leftTwips() + goal->widthTwips());
    const layout::ScrollAxis v = layout::reachBoxes(
        {layout::VScrollMin, layout::VScrollMax, window.vscrHierarchy->value(), window.canvasTop(),
         platform::controlHeight(*window.picMask)},
        top, bottom, goal->topTwips(), goal->topTwips() + goal->heightTwips());
    {
        // Changing a range or a value can fire the scroll handlers, so all six changes happen
        // inside the busy scope.
        const state::BusyScope redrawing(state::Busy::RedrawingHierarchy, state::BusyState);
        window.hscrHierarchy->setMin(h.min);
        window.hscrHierarchy->setMax(h.max);
        window.hscrHierarchy->setValue(h.value);
        window.vscrHierarchy->setMin(v.min);
        window.vscrHierarchy->setMax(v.max);
        window.vscrHierarchy->setValue(v.value);
    }
    // The remembered values are 16 bits wide, hence the casts; they must equal the values just
    // given to the bars.
    state::LastHScrollValue = static_cast<std::int16_t>(h.value);
    state::LastVScrollValue = static_cast<std::int16_t>(v.value);
    // The canvas is moved explicitly, since the held-back handlers did not do it.
    window.moveCanvas(h.canvas, v.canvas);
}

} // namespace document
