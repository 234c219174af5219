/*
 * Applies a row of constants to a document's commands and panels for its workflow stage.
 * SetWorkflowStage looks the row up with rowOf, shows panels, sets the main window's buttons and
 * the window's own menu items, and stores the stage last. UpdateEditMenus writes some of the same
 * buttons and items from the global EditTargetKind, so for those the later of the two calls
 * decides. The main window's buttons are shared by the documents, which is why both functions ask
 * isCurrent before touching them.
 */
#include "WorkflowStage.h"

#include "DocSlots.h"
#include "MainFrame.h"

#include <platform/controls/Toolbar.h>
#include <platform/forms/Menus.h>

#include <QWidget>

#include <array>
#include <optional>

namespace state {

namespace {

// One row of the stage table: the panels Container(1) to Container(4) it shows (the others it leaves
// as they are), the twelve buttons and the nineteen menu items, on (1) or off (0), in the order of
// DocumentButtons() and StageMenuItems().
struct StageRow {
    // Element k stands for panel k + 1. A 0 does not hide the panel, so a return from stage 60 to
    // 10 leaves panels 2 and 3 as they were.
    std::array<bool, 4> panels;
    std::array<bool, 12> buttons;
    std::array<bool, 19> items;
};

//                               Save Prnt Cut Copy Pste DefC DesA VaFn VaJu Rank WEA SEA
constexpr std::array<bool, 12> Buttons0 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Each column belongs to the entry of DocumentButtons() with the same index; inserting a button
// means inserting a column in every row here. This row turns on Save, DefC and DesA.
constexpr std::array<bool, 12> Buttons10 = {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
constexpr std::array<bool, 12> Buttons40 = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr std::array<bool, 12> Buttons60 = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
constexpr std::array<bool, 12> Buttons70 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<bool, 12> Buttons80 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Items: ECopy ECopyS ECut EPaste EDelete FSave FSaveAs FPrintR PSelMethod PDefineAtt PDescribeAlt
//        PSetLayout PVT PIniPerfVal PCreateAttFun PElicitAttWeights PEvaluateAltOverallP ASA AUA
constexpr std::array<bool, 19> Items0 = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<bool, 19> Items10 = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<bool, 19> Items30 = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
// From here on the four clipboard items are on; against Items30 the row also adds
// PElicitAttWeights.
constexpr std::array<bool, 19> Items40 = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr std::array<bool, 19> Items60 = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
constexpr std::array<bool, 19> Items70 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<bool, 19> Items80 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// An empty result means the stage has no row, and the caller then leaves panels, buttons and items
// alone.
std::optional<StageRow> rowOf(int stage)
{
    switch (stage) {
    case Stage::New: return StageRow{{1, 0, 0, 0}, Buttons0, Items0};
    case Stage::Defined: return StageRow{{1, 0, 0, 0}, Buttons10, Items10};
    case Stage::TableEntered: return StageRow{{1, 0, 0, 0}, Buttons10, Items30};
    // Stages 40 and 50 share one row, so moving between them changes the stored number but no
    // command.
    case Stage::ValueTable:
    case Stage::ValueFunctions: return StageRow{{1, 1, 0, 0}, Buttons40, Items40};
    case Stage::Weights: return StageRow{{1, 1, 1, 0}, Buttons60, Items60};
    case Stage::Priorities: return StageRow{{1, 1, 1, 0}, Buttons70, Items70};
    case Stage::Final: return StageRow{{1, 1, 1, 1}, Buttons80, Items80};
    default: return std::nullopt;
    }
}

// Without an installed main frame no window counts as current, and the callers skip the buttons.
bool isCurrent(const StageWindow& window)
{
    const MainFrame* main = InstalledMainFrame();
    return main && main->isCurrentDocument(window);
}

// Does nothing when there is no main frame or the toolbar is not found, so callers need no check
// of their own.
void setButton(const DocumentButton& button, bool enabled)
{
    if (const MainFrame* main = InstalledMainFrame())
        if (platform::Toolbar* bar = main->toolbar(QString::fromLatin1(button.toolbar)))
            bar->setButtonEnabled(QString::fromLatin1(button.key), enabled);
}

} // namespace

const std::vector<DocumentButton>& DocumentButtons()
{
    // Built on the first call and kept for the run. The index ties an entry to its column in the
    // Buttons rows: entry 5, DefCrit, takes element 5, the DefC column.
    static const std::vector<DocumentButton> buttons = {
        {"tbFileAndEdit", "FileSave"},          {"tbFileAndEdit", "FilePrint"},
        {"tbFileAndEdit", "EditCut"},           {"tbFileAndEdit", "EditCopy"},
        {"tbFileAndEdit", "EditPaste"},         {"tbDecisionSettings", "DefCrit"},
        {"tbDecisionSettings", "DescriAlt"},    {"tbValueFunctions", "ValueFunctions"},
        {"tbValueFunctions", "ValueJudgments"}, {"tbValueFunctions", "RankAlt"},
        {"tbSensitivityAnalyses", "WEA"},       {"tbSensitivityAnalyses", "SEA"},
    };
    return buttons;
}

const std::vector<QString>& StageMenuItems()
{
    // The same pairing by index holds with the Items rows: entry 7, mnuFPrintR, takes element 7,
    // which turns 1 at stage 70.
    static const std::vector<QString> items = {
        "mnuECopy",      "mnuECopyS",       "mnuECut",         "mnuEPaste",      "mnuEDelete",
        "mnuFSave",      "mnuFSaveAs",      "mnuFPrintR",      "mnuPSelMethod",  "mnuPDefineAtt",
        "mnuPDescribeAlt", "mnuPSetLayout", "mnuPVT",          "mnuPIniPerfVal", "mnuPCreateAttFun",
        "mnuPElicitAttWeights", "mnuPEvaluateAltOverallP", "mnuASA", "mnuAUA",
    };
    return items;
}

void SetWorkflowStage(StageWindow& window, std::int16_t stage)
{
    const int slot = window.slot();
    if (const std::optional<StageRow> row = rowOf(stage)) {
        for (int k = 0; k < 4; ++k)
            if (row->panels[k])
                window.tablePanel(k + 1)->setVisible(true);
        // A document in the background still gets its own menu items below, but must not switch
        // buttons that currently speak for another document.
        if (isCurrent(window))
            for (std::size_t k = 0; k < DocumentButtons().size(); ++k)
                setButton(DocumentButtons()[k], row->buttons[k]);
        for (std::size_t k = 0; k < StageMenuItems().size(); ++k)
            window.windowMenus().setEnabled(StageMenuItems()[k], row->items[k]);
    }
    // Stored outside the row test, so a value without a row, such as 20, is recorded too.
    docSlot(slot).records.DocStatus.WorkflowStage = stage;
}

void UpdateEditMenus(StageWindow& window)
{
    bool enabled = false;
    switch (EditTargetKind) {
    case EditTarget::EditBox:
    case EditTarget::Grid:
    case EditTarget::Situation: enabled = true; break;
    case EditTarget::CriterionBox:
    case EditTarget::AlternativeBox: enabled = false; break;
    // Leaves before anything is written, so an unlisted kind does not switch the commands off
    // through the initial false.
    default: return;
    }
    if (isCurrent(window))
        for (const char* key : {"EditCut", "EditCopy", "EditPaste"})
            setButton({"tbFileAndEdit", key}, enabled);
    for (const char* item : {"mnuECopy", "mnuECopyS", "mnuECut", "mnuEPaste"})
        window.windowMenus().setEnabled(QString::fromLatin1(item), enabled);
}

void SetDocumentButtonsEnabled(bool enabled)
{
    // No test for the current window here: the call is about the buttons as a whole, not about one
    // document.
    for (const DocumentButton& button : DocumentButtons())
        setButton(button, enabled);
}

} // namespace state
