// The document window's layout: the split between the two areas and the places of the controls inside
// them, computed in exact twips by DocumentLayout and applied to the controls here.
#include "frmTemplate.h"

#include "DocumentHierarchy.h"
#include "DocumentLayout.h"

#include <state/DocSlots.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>

namespace document {

using namespace platform;

namespace {

// Applies a rectangle from DocumentLayout to a control; both sides count in twips, so nothing is
// converted here.
void place(QWidget& control, const layout::Rect& r) { moveControl(control, r.left, r.top, r.width, r.height); }

} // namespace

// Takes the wanted splitter position and hands back, through the same argument, the one actually
// used. splitPanels decides between both areas and the hierarchy alone. Resizing passes the kept
// splitter top, and the end of a splitter drag passes the top of picSplitter.
void frmTemplate::ArrangePanels(double& position)
{
    const layout::PanelSplit split =
        layout::splitPanels(position, scaleWidth(), scaleHeight(), controlHeight(*imgSplitter));
    // A preparatory step, not an alternative: the tables are laid out with the splitter at 0, and
    // the code then goes on to the final split.
    if (split.tablesFirst) {
        moveSplitterTo(0);
        picTablesContainer->show();
        place(*picTablesContainer, split.tables);
        ArrangeTablePanels();
    }
    moveSplitterTo(split.splitterTop);
    position = split.position;
    // Returns early because the tables get no rectangle in this case; they are hidden and keep
    // their former size until the next split that shows them.
    if (split.hierarchyOnly) {
        picHierarchyContainer->show();
        picTablesContainer->hide();
        place(*picHierarchyContainer, split.hierarchy);
        ArrangeHierarchyPanel();
        return;
    }
    // Both containers get their size before their contents are arranged, since the two Arrange
    // methods read the container's width and height back from the control.
    place(*picHierarchyContainer, split.hierarchy);
    place(*picTablesContainer, split.tables);
    ArrangeHierarchyPanel();
    ArrangeTablePanels();
    picHierarchyContainer->show();
    picTablesContainer->show();
}

// Keeps splitterTop_ and the control in step. The drag handlers and onResize start from the field,
// so moving imgSplitter by other means would make the next drag begin at the wrong place.
void frmTemplate::moveSplitterTo(double top)
{
    splitterTop_ = top;
    setControlTop(*imgSplitter, top);
    zOrder(*imgSplitter, 0);
}

// Sizes the tab strip, measures its client area, then has arrangeTables work out the rest from the
// measured controls. The strip has to come first because the pages lie inside it.
void frmTemplate::ArrangeTablePanels()
{
    const double w = controlWidth(*picTablesContainer), h = controlHeight(*picTablesContainer);
    // In a very small container the margins exceed the space and the computed size turns negative;
    // 0 is used instead.
    moveControl(*tsTablePanels, controlLeft(*tsTablePanels), controlTop(*tsTablePanels),
                layout::tableStripWidth(w) < 0 ? 0 : layout::tableStripWidth(w),
                layout::tableStripHeight(h) < 0 ? 0 : layout::tableStripHeight(h));
    layout::TableSizes sizes;
    sizes.areaWidth = w;
    sizes.areaHeight = h;
    // Read after the strip was moved; taken earlier, these would describe the strip's former size.
    sizes.stripClient = {tsTablePanels->clientLeft(), tsTablePanels->clientTop(), tsTablePanels->clientWidth(),
                         tsTablePanels->clientHeight()};
    sizes.tbDS1Width = controlWidth(*tbDS1);
    sizes.tbDS1Height = controlHeight(*tbDS1);
    sizes.lblTitleLeft = controlLeft(*lblTitle);
    sizes.rtBoxTop = controlTop(*RTBoxDS);
    sizes.tbDT1Width = controlWidth(*tbDT1);
    sizes.tbDT1Height = controlHeight(*tbDT1);
    sizes.txtEditBoxLeft = controlLeft(*txtEditBox);
    sizes.gridDTTop = controlTop(*gridDTScores);
    const layout::TableLayout t = layout::arrangeTables(sizes);

    tsTablePanels->setTabFixedWidth(t.tabWidth);
    // All pages share one rectangle, lying on top of each other, so changing tabs needs no new
    // layout.
    for (QWidget* panel : Container)
        place(*panel, t.panel);
    // When the layout gives no places for the contents, the controls inside the pages stay where
    // they were.
    if (!t.contents)
        return;
    place(*tbDS1, t.tbDS1);
    place(*tbDS2, t.tbDS2);
    place(*picDecisionInfo, t.picDecisionInfo);
    setControlWidth(*lblTitle, t.lblTitleWidth);
    setControlWidth(*lblObjective, t.lblTitleWidth);
    // The text box is hidden when the layout has no room for it, and has to be shown again once
    // there is.
    if (t.rtBoxShown) {
        place(*RTBoxDS, t.rtBox);
        RTBoxDS->show();
    } else {
        RTBoxDS->hide();
    }
    place(*tbDT1, t.tbDT1);
    place(*tbDT2, t.tbDT2);
    setControlWidth(*txtEditBox, t.txtEditBoxWidth);
    place(*gridDTScores, t.gridDT);
    // These three grids take the same rectangle; gridDTScores has its own, worked out from its
    // present top.
    place(*gridVTValues, t.otherGrid);
    place(*gridVJInfo, t.otherGrid);
    place(*gridPCInfo, t.otherGrid);
}

// Gathers the present sizes of the bars, buttons and scroll bars, lets arrangeHierarchy compute
// every place from them, and then applies the result.
void frmTemplate::ArrangeHierarchyPanel()
{
    layout::HierarchySizes sizes;
    sizes.width = controlWidth(*picHierarchyContainer);
    sizes.height = controlHeight(*picHierarchyContainer);
    // The Hide item is visible exactly while there is something to hide, so its visibility doubles
    // as the record of whether the toolbars are on.
    sizes.toolbarsShown = menus.isVisible(QStringLiteral("mnuVHideHierarchyTB"));
    sizes.toolsVWidth = controlWidth(*tbHierarchyToolsV);
    sizes.vscrWidth = controlWidth(*vscrHierarchy);
    sizes.hscrHeight = controlHeight(*hscrHierarchy);
    sizes.hscrTop = controlTop(*hscrHierarchy);
    sizes.viewBarHeight = controlHeight(*picHierarchyViewBar);
    sizes.altPanelHeight = controlHeight(*picAltPanel);
    sizes.tbViewBarWidth = controlWidth(*tbViewBar);
    // The arrangement is looked up through the window's slot, so a window without a tag yet is
    // laid out with 0, the value for vertical.
    sizes.arrangement = hasTag() ? state::docSlot(slot()).records.DocStatus.HierarchyArrange : 0;
    sizes.tbAddAltWidth = controlWidth(*tbAddAlt);
    sizes.cmdBackFastWidth = controlWidth(*cmdBackFast);
    sizes.cmdBackWidth = controlWidth(*cmdBack);
    sizes.cmdGoWidth = controlWidth(*cmdGo);
    sizes.cmdGoFastWidth = controlWidth(*cmdGoFast);
    const layout::HierarchyLayout h = layout::arrangeHierarchy(sizes);
    // Nothing has been moved up to here, so a refused layout leaves the panel as it was.
    if (!h.arranged)
        return;

    // Both bars go to the same corner; the one last brought to the front by a display command is
    // the one seen.
    if (sizes.toolbarsShown) {
        tbHierarchyToolsV->show();
        tbHierarchyToolsH->show();
        moveControl(*tbHierarchyToolsV, 0, 0);
        moveControl(*tbHierarchyToolsH, 0, 0);
    }
    place(*picMask, h.picMask);
    if (h.canvasPlaced) {
        // Setting the values runs the scroll handlers, which move the canvas by the change; the move that
        // follows puts it at its place for the arrangement regardless.
        hscrHierarchy->setValue(h.hscrValue);
        vscrHierarchy->setValue(h.vscrValue);
        moveCanvas(h.canvas.left, h.canvas.top);
        // Runs after the final canvas move, because that move decides which boxes lie within
        // reach.
        KeepHierarchyInReach(*this);
    }
    place(*vscrHierarchy, h.vscr);
    place(*picHierarchyViewBar, h.viewBar);
    moveControl(*tbViewBar, 0, 0);
    place(*hscrHierarchy, h.hscr);
    moveControl(*imgCHProtection, h.protectionLeft, h.protectionTop);
    // Raised so that the canvas and the scroll bars placed before it do not cover the alternatives
    // panel.
    zOrder(*picAltPanel, 0);
    place(*picAltPanel, h.altPanel);
    moveControl(*tbAddAlt, h.tbAddAltLeft, 0);
    moveControl(*cmdBackFast, h.cmdBackFastLeft, 0);
    moveControl(*cmdBack, h.cmdBackLeft, 0);
    moveControl(*cmdGoFast, h.cmdGoFastLeft, 0);
    moveControl(*cmdGo, h.cmdGoLeft, 0);
}

} // namespace document
