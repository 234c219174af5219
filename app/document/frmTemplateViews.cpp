// The view commands of the document window: normal, hierarchy only and tables only, the arrangement
// buttons of the view bar, hiding and showing toolbars, and the switching of the table panels by tab.
#include "DocumentWindowList.h"
#include "frmTemplate.h"

#include "HierarchyServices.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>
#include <state/MainFrame.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace document {

using namespace platform;

// Puts the bar at barTop and lays the panels out around it. SplitterMoving is set before the move
// and cleared after ArrangePanels, and picSplitter is visible only for that time. The three view
// commands differ mainly in the position they pass.
void frmTemplate::runView(double barTop)
{
    picSplitter->show();
    SplitterMoving = true;
    moveSplitterTo(barTop);
    setControlTop(*picSplitter, barTop);
    double position = barTop;
    ArrangePanels(position);
    picSplitter->hide();
    SplitterMoving = false;
}

void frmTemplate::mnuViewAll_Click()
{
    if (formWindowState() != 2)
        setFormWindowState(2);
    // Without a screen of its own the window takes the primary one, and without that a size of
    // 1024 by 768, so the position below can still be worked out.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    moveControl(*imgSplitter, 0, controlTop(*imgSplitter), pixelsToTwips(size.width()));
    // The bar goes to half the height of the screen, not of the window. With 15 twips to a pixel,
    // a height of 768 pixels is 11520 twips and the bar lands at 5760.
    runView(pixelsToTwips(size.height()) / 2);
}

// The splitter's own height is taken off so that the bar still fits inside the window: a client
// height of 9000 and a splitter of 60 give 8940.
void frmTemplate::mnuViewHierarchy_Click() { runView(scaleHeight() - controlHeight(*imgSplitter)); }

void frmTemplate::mnuViewTables_Click() { runView(0); }

// The two lists are switched in opposite directions, so one set is offered at a time. The display
// item that stays visible is the one leading to the other arrangement.
void frmTemplate::swapArrangementItems(bool horizontal)
{
    // The horizontal arrangement offers sub-criteria to the right and siblings above and below; the
    // vertical one sub-criteria below and siblings right and left.
    for (const char* name : {"mnuCBM_DislpayV", "mnuCBM_AddTop", "mnuCBM_AddBottom", "mnuCBMPopUp_AddTop",
                             "mnuCBMPopUp_AddBottom"})
        menus.setVisible(QString::fromLatin1(name), horizontal);
    for (const char* name : {"mnuCBM_DislpayH", "mnuCBM_AddRight", "mnuCBM_AddLeft", "mnuCBMPopUp_AddRight",
                             "mnuCBMPopUp_AddLeft"})
        menus.setVisible(QString::fromLatin1(name), !horizontal);
}

void frmTemplate::tbViewBar_ButtonClick(const QString& key)
{
    auto& status = state::docSlot(slot()).records.DocStatus;
    if (key == QLatin1String("VArrange")) {
        // HierarchyArrange is 1 while the vertical arrangement can be chosen and 0 while the
        // horizontal one can. A click on the arrangement already in force does nothing.
        if (status.HierarchyArrange == 1)
            mnuCBM_DislpayV_Click();
    } else if (key == QLatin1String("HArrange")) {
        if (status.HierarchyArrange == 0)
            mnuCBM_DislpayH_Click();
    } else if (key == QLatin1String("HierarchyOnly")) {
        mnuViewHierarchy_Click();
    } else if (key == QLatin1String("HierarchyAndTables")) {
        mnuViewAll_Click();
    }
}

namespace {

void showMainToolbar(bool shown)
{
    // The main frame and its strip may each be absent; the menus below are switched even then.
    if (state::MainFrame* main = state::InstalledMainFrame())
        if (QWidget* strip = main->toolbarStrip())
            strip->setVisible(shown);
    // The main toolbar is shared by the document windows, so the hide and show items change in
    // each open window, not just in the one clicked.
    for (frmTemplate* window : document::DocumentWindows()) {
        window->menus.setVisible(QStringLiteral("mnuVHideMainTB"), shown);
        window->menus.setVisible(QStringLiteral("mnuVShowMainTB"), !shown);
    }
}

} // namespace

void frmTemplate::mnuVHideMainTB_Click() { showMainToolbar(false); }

void frmTemplate::mnuVShowMainTB_Click() { showMainToolbar(true); }

// Both toolbars change together with the menu pair, and only then is the panel arranged and
// redrawn, so that the layout sees the new visibility.
void frmTemplate::showHierarchyToolbars(bool shown)
{
    menus.setVisible(QStringLiteral("mnuVHideHierarchyTB"), shown);
    menus.setVisible(QStringLiteral("mnuVShowHierarchyTB"), !shown);
    tbHierarchyToolsV->setVisible(shown);
    tbHierarchyToolsH->setVisible(shown);
    ArrangeHierarchyPanel();
    RedrawHierarchy(*this);
    state::BusyState = state::Busy::Idle;
}

void frmTemplate::mnuVHideHierarchyTB_Click() { showHierarchyToolbars(false); }

void frmTemplate::mnuVShowHierarchyTB_Click() { showHierarchyToolbars(true); }

void frmTemplate::tsTablePanels_Click()
{
    const int tab = tsTablePanels->selectedItem();
    const int stage = state::docSlot(slot()).records.DocStatus.WorkflowStage;
    // Lowest workflow stage per tab, indexed by the 1-based tab number. At stage 40, tab 3 opens
    // its own panel (40 is not below 40), while tab 4 needs 60 and falls back to the first panel.
    static const int thresholds[] = {0, 0, 30, 40, 60, 70};
    // This range check must stay ahead of the thresholds lookup, which has entries only up to
    // index 5.
    if (tab < 1 || tab > 5)
        return;
    if (tab == 1 || stage < thresholds[tab]) {
        // Below its stage a tab shows the decision situation, while the clicked tab stays selected.
        zOrder(*Container[0], 0);
        Container[0]->show();
        state::CurrentTableTab = 1;
        if (tab == 1)
            RTBoxDS->setFocus();
        return;
    }
    // From here tab is 2 to 5, and its panel is Container[tab - 1].
    state::CurrentTableTab = static_cast<std::int16_t>(tab);
    switch (tab) {
    case 2:
        gridDTScores->setRow(1);
        gridDTScores->setCol(1);
        showCurrentCell();
        zOrder(*Container[1], 0);
        gridDTScores->setFocus();
        break;
    case 3:
        gridVTValues->setRow(1);
        gridVTValues->setCol(1);
        zOrder(*Container[2], 0);
        break;
    case 4:
        Container[3]->show();
        zOrder(*Container[3], 0);
        break;
    case 5:
        zOrder(*Container[4], 0);
        break;
    default:
        break;
    }
}

} // namespace document
