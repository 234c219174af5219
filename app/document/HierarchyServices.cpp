/*
 * Fills the font lists of the decision situation and redraws the hierarchy in a document window. A
 * drawing sets the scroll bars and the canvas, reads the boxes into a model, lays it out, stores
 * the goal's place and writes the model back to the window.
 */
#include "HierarchyServices.h"

#include "DocumentHierarchy.h"
#include "frmTemplate.h"
#include "HierarchyDrawing.h"
#include "HierarchyModelSync.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>

#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>

namespace document {

void FillFontLists(frmTemplate& window)
{
    window.cmbFontName->clearItems();
    for (const char* name : {"Times New Roman", "Arial", "MS Sans Serif"})
        window.cmbFontName->addItem(QString::fromLatin1(name));
    window.cmbFontName->setListIndex(0);
    window.cmbFontSize->clearItems();
    for (int size = 8; size <= 24; size += 2)
        window.cmbFontSize->addItem(QString::number(size));
    window.cmbFontSize->setListIndex(2);
}

void RedrawHierarchy(frmTemplate& window)
{
    if (!window.hasTag())
        return;
    // Each drawing exchanges every box's coordinates, so running both exchanges them twice and the
    // boxes end in the arrangement they began in. The last call decides what stays on screen:
    // vertical for 0, horizontal for 1.
    switch (state::docSlot(window.slot()).records.DocStatus.HierarchyArrange) {
    case 0:
        DisplayHierarchyH(window);
        DisplayHierarchyV(window);
        break;
    case 1:
        DisplayHierarchyV(window);
        DisplayHierarchyH(window);
        break;
    default:
        break;
    }
}

namespace {

void display(frmTemplate& window, int hValue, int vValue, double left, double top,
             GoalPlace (*layOut)(HierarchyModel&))
{
    // Has to come before the scroll values are set, as their handlers look at this state, and it
    // lasts until the function returns.
    const state::BusyScope redrawing(state::Busy::RedrawingHierarchy);
    window.hscrHierarchy->setValue(hValue);
    window.vscrHierarchy->setValue(vValue);
    state::LastHScrollValue = static_cast<std::int16_t>(hValue);
    state::LastVScrollValue = static_cast<std::int16_t>(vValue);
    window.moveCanvas(left, top);
    common::DocHierarchy& hierarchy = state::docSlot(window.slot()).records.DocHierarchy;
    HierarchyModel model = ReadHierarchyModel(window.hierarchy(), hierarchy.TotalCritNum);
    // Without a goal box there is nothing to lay out, and the stored goal place keeps its former
    // value.
    if (model.isLoaded(1)) {
        const GoalPlace goal = layOut(model);
        hierarchy.HierarchyLeft = static_cast<float>(goal.left);
        hierarchy.HierarchyTop = static_cast<float>(goal.top);
        ApplyHierarchyModel(window.hierarchy(), model);
    }
    // The fixed scroll values and canvas place suit the designed hierarchy only: every drawing ends, as the
    // open does, with each shown box in the bars' reach and the goal in view.
    KeepHierarchyInReach(window);
}

} // namespace

void DisplayHierarchyH(frmTemplate& window) { display(window, -7000, 7000, 0, -10000, LayOutHierarchyH); }

void DisplayHierarchyV(frmTemplate& window) { display(window, 0, 0, -10000, 0, LayOutHierarchyV); }


} // namespace document
