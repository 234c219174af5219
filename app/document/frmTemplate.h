// The document window: every open decision has one, a child window of the main window. It keeps no
// document data of its own: its tag holds the document's slot, and everything it shows comes from the
// slot's records.
//
// The hierarchy area (toolbars, the viewing window onto the hierarchy canvas with its scroll bars, the
// view bar, the alternatives panel) lies above a draggable splitter, the table area (five tabs over five
// stacked panels) below it. The window brings its own menu bar, which replaces the main window's while
// the window is current.
#pragma once

#include "HierarchyControls.h"

#include <tables/TableWindow.h>

#include <platform/controls/Toolbar.h>
#include <platform/forms/Form.h>
#include <platform/forms/Menus.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class ImageBox;
class Label;
class RichTextBox;
class ScrollBar;
class TabStrip;
class TextBox;
} // namespace platform

namespace document {

struct HierarchyEdit;

class frmTemplate : public platform::Form, public tables::TableWindow {
    Q_OBJECT
public:
    frmTemplate();
    ~frmTemplate() override;

    // The slot in the tag: the numeric value of its text; a tag that is no number gives slot 0.
    int slot() const override;
    bool hasTag() const;
    void setSlot(int slot);

    // The window's menus (the menu bar shown while the window is current).
    platform::Menus menus;

    // The hierarchy area.
    QWidget* picHierarchyContainer = nullptr;
    platform::Toolbar* tbHierarchyToolsV = nullptr;
    platform::Toolbar* tbHierarchyToolsH = nullptr;
    QWidget* picMask = nullptr;
    QWidget* picHierarchyBoarder = nullptr;
    platform::ScrollBar* vscrHierarchy = nullptr;
    platform::ScrollBar* hscrHierarchy = nullptr;
    QWidget* picHierarchyViewBar = nullptr;
    platform::Toolbar* tbViewBar = nullptr;
    platform::ImageBox* imgCHProtection = nullptr;
    platform::ImageBox* imgHierarchyLock = nullptr;
    platform::ImageBox* imgHierarchyUnlock = nullptr;
    QWidget* picAltPanel = nullptr;
    platform::Toolbar* tbAddAlt = nullptr;
    platform::CommandButton* cmdBackFast = nullptr;
    platform::CommandButton* cmdBack = nullptr;
    platform::CommandButton* cmdGo = nullptr;
    platform::CommandButton* cmdGoFast = nullptr;

    // The splitter bar and its drag indicator.
    platform::ImageBox* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    bool SplitterMoving = false;

    // The table area (its grids, tab strip, edit line and in-cell editor are the tables' TableWindow).
    QWidget* picTablesContainer = nullptr;
    std::array<QWidget*, 5> Container{};
    platform::Toolbar* tbDS1 = nullptr;
    platform::Toolbar* tbDS2 = nullptr;
    platform::ComboBox* cmbFontName = nullptr;
    platform::ComboBox* cmbFontSize = nullptr;
    QWidget* picDecisionInfo = nullptr;
    platform::Label* lblTitle = nullptr;
    platform::Label* lblObjective = nullptr;
    platform::Label* lblCriterionNo = nullptr;
    platform::Label* lblAttributeNo = nullptr;
    platform::Label* lblAlternativeNo = nullptr;
    platform::RichTextBox* RTBoxDS = nullptr;
    platform::Toolbar* tbDT1 = nullptr;
    platform::Toolbar* tbDT2 = nullptr;

    // What the stage table and the tables see of the window.
    QWidget* tablePanel(int k) const override { return Container[static_cast<std::size_t>(k)]; }
    platform::Menus& windowMenus() override { return menus; }
    QFont tableFont() const override;

    // The criterion boxes and lines on the canvas and the alternative boxes in the alternatives panel.
    HierarchyControls& hierarchy() { return *hierarchy_; }
    const HierarchyControls& hierarchy() const { return *hierarchy_; }

    // The decision situation: font lists, toolbars, keys and focus of the text.
    void cmbFontName_Click();
    void cmbFontSize_Click();
    void tbDS1_ButtonClick(const QString& key);
    void tbDS2_ButtonClick(const QString& key);
    void RTBoxDS_KeyDown(int& KeyCode, int Shift);
    void RTBoxDS_KeyPress(int& KeyAscii);
    void RTBoxDS_GotFocus();

    // Places the splitter at `position` and sizes both areas; `position` becomes the split applied.
    void ArrangePanels(double& position);
    void ArrangeTablePanels();
    void ArrangeHierarchyPanel();

    // The splitter's top and the canvas's position, in exact twips (the widgets snap to pixels).
    double splitterTop() const { return splitterTop_; }
    double canvasLeft() const { return canvasLeft_; }
    double canvasTop() const { return canvasTop_; }
    void moveCanvas(double left, double top);

    // Splitter drag, scrolling, tabs and the view commands.
    void imgSplitter_MouseDown(int button, int shift, double x, double y);
    void imgSplitter_MouseMove(int button, int shift, double x, double y);
    void imgSplitter_MouseUp(int button, int shift, double x, double y);
    void hscrHierarchy_Change();
    void vscrHierarchy_Change();
    void tsTablePanels_Click();
    void tbViewBar_ButtonClick(const QString& key);
    void mnuViewAll_Click();
    void mnuViewHierarchy_Click();
    void mnuViewTables_Click();
    void mnuVHideMainTB_Click();
    void mnuVShowMainTB_Click();
    void mnuVHideHierarchyTB_Click();
    void mnuVShowHierarchyTB_Click();

    // The File commands of the window's own menu.
    void mnuFNew_Click();
    void mnuFOpen_Click();
    void mnuFClose_Click();
    void mnuFSave_Click();
    void mnuFSaveAs_Click();
    void mnuFPrintR_Click();
    void mnuRecentFile_Click(int index);
    void mnuFExit_Click();
    void mnuSFindNext_Click();
    void mnuHContents_Click();

    // The protection commands of the Tools menu. ShowProtection offers the one command of each pair that
    // applies and shows the hierarchy's lock picture; opening a file calls it with the stored flags.
    void mnuTPProtCrtHirchy_Click();
    void mnuTPUnprotCrtHirchy_Click();
    void mnuTPProtPerfScor_Click();
    void mnuTPUnprotPerfScor_Click();
    void ShowProtection(bool hierarchyProtected, bool scoresProtected);

    // The Edit commands of the window's menu, on its focused control.
    void mnuECut_Click();
    void mnuECopy_Click();
    void mnuECopyS_Click();
    void mnuEPaste_Click();
    void mnuEDelete_Click();

    // The model commands of the Process menu.
    void mnuSelMAVT_Click();
    void mnuSelAHP_Click();
    void mnuSelDEA_Click();

    // The alternatives panel and its commands (frmTemplateAlternatives.cpp). Box k of ovslAlt stands for
    // alternative k - 1 of the window's document.
    void ovslAlt_Click(int Index);
    void ovslAlt_DblClick(int Index);
    void ovslAlt_GotFocus(int Index);
    void ovslAlt_LostFocus(int Index);
    void ovslAlt_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void tbAddAlt_ButtonClick(const QString& key);
    void cmdBackFast_Click();
    void cmdBack_Click();
    void cmdGo_Click();
    void cmdGoFast_Click();
    void mnuABMPopUp_AddAhead_Click();
    void mnuABMPopUp_AddBehind_Click();
    void mnuABMPopUp_Delete_Click();
    void mnuABMPopUp_Describe_Click();
    void mnuCBM_AddAlt_Click();
    void mnuCBM_DeleteAlt_Click();
    void mnuPDescribeAlt_Click();
    // Places the row of boxes and enables the paging buttons when it does not fit.
    void ArrangeAltBoxes();
    // A new alternative at Position (1 to AltNum + 1), and the removal of the one at Position (1 to AltNum).
    void AddAlt(int Position);
    void DeleteAlt(int Position);
    // Selects alternative box `index`: the program-wide SelectedAlt and PrevSelectedAlt, and this window's
    // own last selection, which activating the window writes back.
    void selectAlt(std::int16_t index);
    std::int16_t ownSelectedAlt() const { return selectedAlt_; }
    // The criteria hierarchy (frmTemplateHierarchy.cpp): the Hierarchy menu, the box pop-up menu, the two
    // hierarchy toolbars and the box events, and the operations they run on the window's own document.
    void mnuCBM_OverallObj_Click();
    void mnuCBM_DislpayH_Click();
    void mnuCBM_DislpayV_Click();
    void mnuCBM_CrtSubcrit_Click();
    void mnuCBM_AddRight_Click();
    void mnuCBM_AddLeft_Click();
    void mnuCBM_AddTop_Click();
    void mnuCBM_AddBottom_Click();
    void mnuCBM_Delete_Click();
    void mnuCBMPopUp_Define_Click();
    void mnuPDefineAtt_Click();
    void tbHierarchyToolsH_ButtonClick(const QString& key);
    void tbHierarchyToolsV_ButtonClick(const QString& key);
    void ovslCrit_Click(int Index);
    void ovslCrit_DblClick(int Index);
    void ovslCrit_GotFocus(int Index);
    void ovslCrit_LostFocus(int Index);
    void ovslCrit_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ovslCrit_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void HighlightCritGroup(int Index);
    void UnhighlightCritGroup(int Index);
    void CreateSubCritH(int Index);
    void CreateSubCritV(int Index);
    void AddCritToBottom(int Index);
    void AddCritToTop(int Index);
    void AddCritToRight(int Index);
    void AddCritToLeft(int Index);
    void DeleteCrit(int Node);
    // Enables the add and delete commands of the arrangement's toolbar and of both menus for box Index.
    void SetHierarchyToolsH(int Index);
    void SetHierarchyToolsV(int Index);
    void MoveSubtreeH(int Index, float Delta);
    void MoveSubtreeV(int Index, float Delta);
    // Where the left button went down in a criterion box, and the pointer's offset from it in a drag.
    float CritDownX = 0;
    float CritDownY = 0;
    float CritDragDX = 0;
    float CritDragDY = 0;

    // True from a query of the main window's close until this window has gone: the window is going.
    bool isClosingWithMainWindow() const { return closingWithMain_; }
    // The main window's close was cancelled after all: the window stays.
    void keepAfterCancelledClose() { closingWithMain_ = false; }

protected:
    void onLoad() override;                                          // Form_Load
    void onActivate() override;                                      // Form_Activate
    void onResize() override;                                        // Form_Resize
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override; // Form_QueryUnload
    void onUnload(bool& cancel) override;                            // Form_Unload

private:
    void buildHierarchyArea();
    void buildTableArea();
    void buildMenus();
    void menuClick(const QString& name);
    void moveSplitterTo(double top);
    void runView(double barTop);
    void swapArrangementItems(bool horizontal);
    void connectDecisionSituation();
    void markSituationChanged();
    void showHierarchyToolbars(bool shown);
    void setProtection(bool hierarchy, bool scores);
    void chooseMethod(std::int16_t model);
    void connectAlternativesPanel();
    bool alternativesMenuClick(const QString& name);
    bool altSelectionValid() const;
    // The criteria hierarchy's connections, menu commands, edits and selection (frmTemplateHierarchy.cpp).
    void connectHierarchy();
    bool hierarchyMenuClick(const QString& name);
    bool editHierarchy(const std::function<bool(HierarchyEdit&)>& operation);
    void selectCritBox(int index);
    void setHierarchyTools(int index, bool horizontal);
    void defineCrit(int index);

    platform::ImageList pictures_;
    std::unique_ptr<HierarchyControls> hierarchy_;
    double splitterTop_ = 0;
    double canvasLeft_ = 0;
    double canvasTop_ = 0;
    bool closingWithMain_ = false;
    std::int16_t selectedAlt_ = 0;

    // The decision and value tables (frmTemplateTables.cpp): typing scores into the decision table, its
    // edit line and in-cell editor, the arrangement commands and the Process commands that build the
    // tables.
public:
    // The current cell's text when it was last selected, clicked or accepted; "No" on tbDT2 restores it.
    QString CellTextBeforeEdit;

    void showCurrentCell() override;

    void mnuPSetLayout_Click();
    void mnuPIniPerfVal_Click();
    void tbDT1_ButtonClick(const QString& key);
    void tbDT2_ButtonClick(const QString& key);
    void mnuVPivoteDT_Click();
    void mnuVGroupAtt_Click();
    void mnuVArrangeAttNormal_Click();

    void gridDTScores_GotFocus();
    void gridDTScores_MouseDown(int button, int shift, double x, double y);
    void gridDTScores_MouseUp(int button, int shift, double x, double y);
    void gridDTScores_Click();
    void gridDTScores_DblClick();
    void gridDTScores_SelectionChange();
    void gridDTScores_KeyDown(int& KeyCode, int Shift);
    void gridDTScores_KeyPress(int& KeyAscii);
    void gridDTScores_KeyUp(int& KeyCode, int Shift);
    void txtEditBox_Change();
    void txtEditBox_GotFocus();
    void txtEditBox_KeyDown(int& KeyCode, int Shift);
    void txtEditBox_KeyPress(int& KeyAscii);
    void txtEditBox_KeyUp(int& KeyCode, int Shift);
    void txtEditBox_LostFocus();
    void txtGridData_Change();
    void txtGridData_GotFocus();
    void txtGridData_KeyDown(int& KeyCode, int Shift);
    void txtGridData_KeyPress(int& KeyAscii);
    void txtGridData_KeyUp(int& KeyCode, int Shift);
    void txtGridData_LostFocus();

private:
    void connectTables();
    bool scoresProtected() const;
    // The decision table's current cell's text in the edit line and kept as the cell's text before editing.
    void takeCurrentCellText();
    // Applies an arrangement command to the window's document and lays the tables out again.
    void arrangeTables(int command);
    // The key-down refused the key: its key press types nothing either.
    bool swallowKeyPress_ = false;
    // A double click hands the focus to the edit line; the rest of that click must not take it back.
    bool editLineAfterDoubleClick_ = false;
};

// The menu item names of the recent-file control array, index 0 the separator.
QString recentFileItem(int index);

} // namespace document
