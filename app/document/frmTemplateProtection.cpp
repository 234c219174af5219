// The protection commands of the Tools menu: each sets or clears one flag of the document's status, offers
// the opposite command in its place, and marks the document modified so that closing the window asks
// before the change is lost.
#include "frmTemplate.h"

#include <state/DocSlots.h>

#include <platform/controls/StaticControls.h>

namespace document {

void frmTemplate::ShowProtection(bool hierarchyProtected, bool scoresProtected)
{
    menus.setVisible(QStringLiteral("mnuTPProtCrtHirchy"), !hierarchyProtected);
    menus.setVisible(QStringLiteral("mnuTPUnprotCrtHirchy"), hierarchyProtected);
    menus.setVisible(QStringLiteral("mnuTPProtPerfScor"), !scoresProtected);
    menus.setVisible(QStringLiteral("mnuTPUnprotPerfScor"), scoresProtected);
    imgCHProtection->setPicture((hierarchyProtected ? imgHierarchyLock : imgHierarchyUnlock)->pixmap());
}

void frmTemplate::setProtection(bool hierarchy, bool scores)
{
    state::DocSlot& doc = state::docSlot(slot());
    doc.records.DocStatus.HierarchyProtected = hierarchy ? -1 : 0;
    doc.records.DocStatus.ScoresProtected = scores ? -1 : 0;
    doc.state.IsModified = true;
    ShowProtection(hierarchy, scores);
}

void frmTemplate::mnuTPProtCrtHirchy_Click()
{
    setProtection(true, state::docSlot(slot()).records.DocStatus.ScoresProtected != 0);
}

void frmTemplate::mnuTPUnprotCrtHirchy_Click()
{
    setProtection(false, state::docSlot(slot()).records.DocStatus.ScoresProtected != 0);
}

void frmTemplate::mnuTPProtPerfScor_Click()
{
    setProtection(state::docSlot(slot()).records.DocStatus.HierarchyProtected != 0, true);
}

void frmTemplate::mnuTPUnprotPerfScor_Click()
{
    setProtection(state::docSlot(slot()).records.DocStatus.HierarchyProtected != 0, false);
}

} // namespace document
