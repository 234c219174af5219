#include "HierarchyServices.h"

#include "DocumentState.h"
#include "frmTemplate.h"

#include <shell/DocSlots.h>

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
    switch (shell::docSlot(window.slot()).records.DocStatus.HierarchyArrange) {
    case 0:
        DrawHierarchyH(window);
        DrawHierarchyV(window);
        break;
    case 1:
        DrawHierarchyV(window);
        DrawHierarchyH(window);
        break;
    default:
        break;
    }
}

namespace {

void placeCanvas(frmTemplate& window, int hValue, int vValue, double left, double top)
{
    BusyState = 7;
    window.hscrHierarchy->setValue(hValue);
    window.vscrHierarchy->setValue(vValue);
    LastHScrollValue = static_cast<std::int16_t>(hValue);
    LastVScrollValue = static_cast<std::int16_t>(vValue);
    window.moveCanvas(left, top);
    BusyState = 0;
}

} // namespace

void DrawHierarchyH(frmTemplate& window) { placeCanvas(window, -7000, 7000, 0, -10000); }

void DrawHierarchyV(frmTemplate& window) { placeCanvas(window, 0, 0, -10000, 0); }

void ShowAttributesDialog() {}

} // namespace document
