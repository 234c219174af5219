// The command state by workflow stage, by the focused control's kind and by the document's model,
// checked against a transcription of the command table written out per stage.
#include <MainWindowHarness.h>

#include <state/WorkflowStage.h>
#include <document/AnalysisMenus.h>

#include <platform/controls/Toolbar.h>

#include <QSet>
#include <gtest/gtest.h>

using harness::MainWindowHarness;

namespace {

// Every stage is checked against this whole list. A button missing from a row's buttonsOn is
// therefore expected to be off, and a button missing from this list is not checked at all.
const QStringList AllButtons = {"FileSave", "FilePrint", "EditCut", "EditCopy", "EditPaste", "DefCrit",
                                "DescriAlt", "ValueFunctions", "ValueJudgments", "RankAlt", "WEA", "SEA"};
// The same rule holds for the menu items: what a row leaves out must be disabled. Stage 80 uses
// both full lists as its own row, so a key added here is expected to be on at that stage too.
const QStringList AllItems = {"mnuECopy", "mnuECopyS", "mnuECut", "mnuEPaste", "mnuEDelete",
                              "mnuFSave", "mnuFSaveAs", "mnuFPrintR", "mnuPSelMethod", "mnuPDefineAtt",
                              "mnuPDescribeAlt", "mnuPSetLayout", "mnuPVT", "mnuPIniPerfVal",
                              "mnuPCreateAttFun", "mnuPElicitAttWeights", "mnuPEvaluateAltOverallP",
                              "mnuASA", "mnuAUA"};

// One row of expectations, naming only what is on. A misspelt key in a row leaves the real one
// expected to be off, so it shows up as a failure at that stage.
struct StageCase {
    int stage;
    QStringList buttonsOn;
    QStringList itemsOn;
    QList<int> panelsShown; // of Container(1) .. Container(4)
};

// The rows as the command table lists them, one stage at a time.
const std::vector<StageCase>& stageCases()
{
    // These six are on in each row, stage 0 included, where no toolbar button is on.
    static const QStringList always = {"mnuEDelete", "mnuFSave", "mnuFSaveAs", "mnuPSelMethod", "mnuPDefineAtt",
                                       "mnuPDescribeAlt"};
    static const QStringList edit = {"mnuECopy", "mnuECopyS", "mnuECut", "mnuEPaste"};
    static const QStringList valueTable = {"mnuPVT", "mnuPIniPerfVal", "mnuPCreateAttFun"};
    // There is no row for 20; a later test uses that gap. The rows for 40 and 50 expect the same
    // state, and 60 adds only RankAlt, its menu item and panel 3.
    static const std::vector<StageCase> cases = {
        {0, {}, always, {1}},
        {10, {"FileSave", "DefCrit", "DescriAlt"}, always + QStringList{"mnuPSetLayout"}, {1}},
        {30, {"FileSave", "DefCrit", "DescriAlt"}, always + QStringList{"mnuPSetLayout"} + valueTable, {1}},
        {40,
         {"FileSave", "EditCut", "EditCopy", "EditPaste", "DefCrit", "DescriAlt", "ValueFunctions", "ValueJudgments"},
         always + edit + QStringList{"mnuPSetLayout", "mnuPElicitAttWeights"} + valueTable,
         {1, 2}},
        {50,
         {"FileSave", "EditCut", "EditCopy", "EditPaste", "DefCrit", "DescriAlt", "ValueFunctions", "ValueJudgments"},
         always + edit + QStringList{"mnuPSetLayout", "mnuPElicitAttWeights"} + valueTable,
         {1, 2}},
        {60,
         {"FileSave", "EditCut", "EditCopy", "EditPaste", "DefCrit", "DescriAlt", "ValueFunctions", "ValueJudgments",
          "RankAlt"},
         always + edit + QStringList{"mnuPSetLayout", "mnuPElicitAttWeights", "mnuPEvaluateAltOverallP"} + valueTable,
         {1, 2, 3}},
        {70,
         {"FileSave", "FilePrint", "EditCut", "EditCopy", "EditPaste", "DefCrit", "DescriAlt", "ValueFunctions", "ValueJudgments",
          "RankAlt", "WEA", "SEA"},
         always + edit
             + QStringList{"mnuFPrintR", "mnuPSetLayout", "mnuPElicitAttWeights", "mnuPEvaluateAltOverallP", "mnuASA",
                           "mnuAUA"}
             + valueTable,
         {1, 2, 3}},
        {80, AllButtons, AllItems, {1, 2, 3, 4}},
    };
    return cases;
}

// Looks through the four toolbars and asks the first one that has the key. A key found on none of
// them must fail the test here, because the returned false alone would pass wherever the button is
// expected to be off.
bool buttonOn(shell::frmMDI& main, const QString& key)
{
    for (const char* bar : {"tbFileAndEdit", "tbDecisionSettings", "tbValueFunctions", "tbSensitivityAnalyses"})
        if (platform::Toolbar* toolbar = main.toolbar(QString::fromLatin1(bar)); toolbar->hasButton(key))
            return toolbar->buttonEnabled(key);
    ADD_FAILURE() << "no button " << key.toStdString();
    return false;
}

// A fresh window for each stage, so that panels shown by an earlier stage do not count.
TEST(WorkflowStage, EveryRowSetsTheTwelveButtonsTheNineteenItemsAndItsPanels)
{
    MainWindowHarness app;
    for (const StageCase& row : stageCases()) {
        document::frmTemplate& window = app.newDocument();
        // The opposite end of the table first, so that every command must be set by the row itself.
        state::SetWorkflowStage(window, row.stage == 80 ? 0 : 80);
        // The opposite stage may just have shown panels, all four of them in the case of 80. They
        // are hidden by hand so that the panels found below were shown by the row under test.
        for (int k = 1; k <= 4; ++k)
            window.Container[k]->hide();
        state::SetWorkflowStage(window, static_cast<std::int16_t>(row.stage));
        for (const QString& key : AllButtons)
            EXPECT_EQ(buttonOn(*app.main, key), row.buttonsOn.contains(key))
                << "stage " << row.stage << " button " << key.toStdString();
        for (const QString& item : AllItems)
            EXPECT_EQ(window.menus.isEnabled(item), row.itemsOn.contains(item))
                << "stage " << row.stage << " item " << item.toStdString();
        // isHidden tells whether the panel itself was hidden, so the result does not depend on
        // whether its parents are on the screen.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(!window.Container[k]->isHidden(), row.panelsShown.contains(k))
                << "stage " << row.stage << " panel " << k;
        EXPECT_EQ(state::docSlot(window.slot()).records.DocStatus.WorkflowStage, row.stage);
    }
}

TEST(WorkflowStage, AStageWithoutARowIsStoredAndChangesNothing)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::SetWorkflowStage(window, 60);
    // One value between two rows, one below 10, one negative and one past the last row. Stage 60
    // is a telling start: falling back to 40 would turn RankAlt off, and moving on to 70 would
    // turn WEA on. The menu items checked with them form the same pair.
    for (const int stage : {20, 5, -1, 81}) {
        state::SetWorkflowStage(window, static_cast<std::int16_t>(stage));
        EXPECT_EQ(state::docSlot(window.slot()).records.DocStatus.WorkflowStage, stage);
        EXPECT_TRUE(buttonOn(*app.main, "RankAlt")) << stage;
        EXPECT_FALSE(buttonOn(*app.main, "WEA")) << stage;
        EXPECT_TRUE(window.menus.isEnabled("mnuPEvaluateAltOverallP")) << stage;
        EXPECT_FALSE(window.menus.isEnabled("mnuASA")) << stage;
    }
}

TEST(WorkflowStage, AtStageZeroTheMenuSaveIsOnAndTheSaveButtonOff)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    EXPECT_TRUE(window.menus.isEnabled("mnuFSave"));
    EXPECT_FALSE(buttonOn(*app.main, "FileSave"));
}

TEST(WorkflowStage, TheButtonsFollowOnlyTheCurrentWindow)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    document::frmTemplate& second = app.newDocument();
    ASSERT_EQ(document::ActiveDocumentWindow(), &second);
    // The first window is not the current one. Its menu items and its record go to stage 80, while
    // the shared toolbar keeps the state of the second window, which is still at stage 0.
    state::SetWorkflowStage(first, 80);
    EXPECT_FALSE(buttonOn(*app.main, "FilePrint"));
    EXPECT_TRUE(first.menus.isEnabled("mnuFPrintR"));
    EXPECT_EQ(state::docSlot(first.slot()).records.DocStatus.WorkflowStage, 80);
}

TEST(UpdateEditMenus, KindsZeroOneAndFiveEnableThreeAndFourDisableOthersChangeNothing)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const QStringList buttons = {"EditCut", "EditCopy", "EditPaste"};
    const QStringList items = {"mnuECopy", "mnuECopyS", "mnuECut", "mnuEPaste"};
    // True only when all three buttons and all four items are in the asked state, so a
    // half-switched set fails whether on or off is expected.
    const auto all = [&](bool on) {
        for (const QString& key : buttons)
            if (buttonOn(*app.main, key) != on)
                return false;
        for (const QString& item : items)
            if (window.menus.isEnabled(item) != on)
                return false;
        return true;
    };
    struct Case {
        int kind;
        int stage; // the row applied first
        bool expected;
    };
    // The stage chooses the starting state: the edit commands are off after 0 and 30, on after 40
    // and 70. Kinds 0, 1 and 5 start from off and 3 and 4 from on, so the call must switch them.
    // Kind 2 is tried from both sides and must keep what it finds.
    const Case cases[] = {{0, 0, true},  {1, 0, true},  {5, 30, true}, {3, 70, false},
                          {4, 40, false}, {2, 0, false}, {2, 70, true}, {9, 70, true}};
    for (const Case& c : cases) {
        // The stage comes first because its row sets the edit commands itself and would overwrite
        // the result of UpdateEditMenus.
        state::SetWorkflowStage(window, static_cast<std::int16_t>(c.stage));
        state::EditTargetKind = static_cast<state::EditTarget>(c.kind);
        state::UpdateEditMenus(window);
        EXPECT_TRUE(all(c.expected)) << "kind " << c.kind << " after stage " << c.stage;
    }
    // The kind is a global that outlives this window, so it is put back for the tests that run
    // after this one in the same process.
    state::EditTargetKind = state::EditTarget::EditBox;
}

TEST(ShowSAMenus, EachModelShowsItsOwnSensitivityItems)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    const int slot = window.slot();
    // A reference into the slot's records: each assignment below is what ShowSAMenus finds when it
    // looks up the slot.
    auto& model = state::docSlot(slot).records.DecisionFileHeader.SelMCDAMethod;
    const QStringList mavt = {"mnuASA_MAVT_Proportion"};
    const QStringList dea = {"mnuASA_DEA_Bars", "mnuASA_DEA_Cones", "mnuASA_DEA_Sliders"};
    const QStringList hiddenAlways = {"mnuASA_MAVT_Gradient", "mnuASA_MAVT_Scroll"};
    const auto visible = [&](const QStringList& names, bool shown) {
        for (const QString& name : names)
            if (window.menus.isVisible(name) != shown)
                return false;
        return true;
    };
    for (const int code : {0, 1}) {
        model = static_cast<common::Integer>(code);
        document::ShowSAMenus(window, slot);
        EXPECT_TRUE(visible(mavt, true) && visible(dea, false) && visible(hiddenAlways, false)) << code;
    }
    model = 5;
    document::ShowSAMenus(window, slot);
    EXPECT_TRUE(visible(dea, true) && visible(mavt, false) && visible(hiddenAlways, false));
    // Code 2 is tried straight after 5 with no reset between them, so the expected items are the
    // ones that 5 has left showing.
    model = 2;
    document::ShowSAMenus(window, slot);
    EXPECT_TRUE(visible(dea, true) && visible(mavt, false));
    EXPECT_TRUE(window.menus.isVisible("mnuAUA_MAVT_Proportion"));
}

} // namespace
