// The model commands of the Process menu: the confirmation, the stage each change leaves, the tab brought
// to the front, the save, and the modified flag when the save does not happen.
#include <MainWindowHarness.h>

#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QTest>

#include <gtest/gtest.h>

using harness::MainWindowHarness;
using namespace platform;

namespace {

// Asked before changing to MAVT or DEA. The test compares the whole string, so each word and each
// \r has to match what the window shows.
const QString ApplyText = QStringLiteral(
    "You want to apply a different MCDA method to the decision problem. \r"
    "Selecting a different method will lose some of the the previous data. \r"
    "Do you want to select the method?");
// The AHP command asks with this wording, which differs from the other in "appoint" and "would".
const QString AppointText = QStringLiteral(
    "You want to appoint a different MCDA method to the decision problem. \r"
    "Selecting a different method would lose some of the the previous data. \r"
    "Do you want to select the method?");

TEST(MethodChoice, ConfirmationStageTabAndSaveByOldAndNewModel)
{
    // One change of method: the state before it, the command, the scripted answer and what must be
    // found afterwards. The methods appear by number: 0 for MAVT, 1 for AHP and 5 for DEA.
    struct Row {
        int from;
        const char* command;
        int to;
        int stage;
        int answer; // 0: no question expected
        int stageAfter;
        int tab;    // the tab selected by the change, 0 none
        bool saved;
        // Null when no question is expected; the help fields then go unused.
        const QString* text;
        const char* helpFile;
        int helpContext;
        // The method's name expected in the status bar, or null when the text there must stay as
        // it was.
        const char* panel;
    };
    // Choosing the current method does nothing, and No changes nothing. After Yes the stage can
    // only fall: to 30 when DEA is left or chosen, to 50 from MAVT to AHP. So 60 becomes 50, but
    // 40 stays 40. A tab comes to the front only when the stage falls, tab 2 for 30 and tab 3 for
    // 50; the save follows in either case.
    const Row rows[] = {
        {0, "mnuSelMAVT", 0, 70, 0, 70, 0, false, nullptr, "", 0, nullptr},
        {5, "mnuSelMAVT", 5, 70, vbNo, 70, 0, false, &ApplyText, "DEMO.HLP", 1000, nullptr},
        {5, "mnuSelMAVT", 0, 70, vbYes, 30, 2, true, &ApplyText, "DEMO.HLP", 1000, "MAVT"},
        {0, "mnuSelAHP", 1, 60, vbYes, 50, 3, true, &AppointText, "OVXER.HLP", 400500501, "AHP"},
        {0, "mnuSelAHP", 1, 40, vbYes, 40, 0, true, &AppointText, "OVXER.HLP", 400500501, "AHP"},
        {5, "mnuSelAHP", 1, 70, vbYes, 30, 2, true, &AppointText, "OVXER.HLP", 400500501, "AHP"},
        {0, "mnuSelDEA", 5, 30, vbYes, 30, 0, true, &ApplyText, "DEMO.HLP", 1000, "DEA"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 from %2 at %3").arg(row.command).arg(row.from).arg(row.stage).toStdString());
        // Built anew for each row, so that saves and messages count from zero.
        MainWindowHarness app;
        document::frmTemplate& window = app.newDocument();
        // The reference may be kept because no further document is opened in this pass; the slot
        // table can grow with a new one.
        state::DocSlot& doc = state::docSlot(window.slot());
        doc.state.FileFolder = app.programFolder() + "/";
        doc.state.FileName = "Titled.ORX";
        doc.records.DecisionFileHeader.SelMCDAMethod = static_cast<common::Integer>(row.from);
        doc.records.DocStatus.WorkflowStage = static_cast<common::Integer>(row.stage);
        doc.state.IsModified = false;
        // A marker text, by which an untouched panel can be told from one that was written.
        app.main->sbStatusBar->setPanelText(2, "before");
        std::vector<int> tabsClicked;
        // Connected after the document is set up, so that only tabs selected by the command are
        // recorded.
        QObject::connect(window.tsTablePanels, &TabStrip::Click, &window,
                         [&] { tabsClicked.push_back(window.tsTablePanels->selectedItem()); });
        // The answer has to be waiting before the click, since the question is asked and answered
        // inside it.
        if (row.answer)
            app.ui.answerMessage(row.answer);

        window.menus.click(row.command);

        EXPECT_EQ(doc.records.DecisionFileHeader.SelMCDAMethod, row.to);
        EXPECT_EQ(doc.records.DocStatus.WorkflowStage, row.stageAfter);
        EXPECT_EQ(tabsClicked, row.tab ? std::vector<int>{row.tab} : std::vector<int>{});
        EXPECT_EQ(app.saves.calls.size(), row.saved ? 1u : 0u);
        if (row.saved) {
            EXPECT_EQ(app.saves.calls.at(0).slot, window.slot());
            EXPECT_FALSE(doc.state.IsModified);
        }
        EXPECT_EQ(app.main->sbStatusBar->panelText(2), row.panel ? row.panel : "before");
        // Stops the test on a wrong count, so that at(0) below is not reached with an empty list.
        ASSERT_EQ(app.ui.messages().size(), row.text ? 1u : 0u);
        if (row.text) {
            const auto& shown = app.ui.messages().at(0);
            EXPECT_EQ(shown.text, *row.text);
            EXPECT_EQ(shown.title, "Orvex Information");
            EXPECT_EQ(shown.buttons, vbYesNo);
            EXPECT_EQ(shown.icon, vbExclamation);
            // The second button is No, so pressing Enter without reading leaves the method alone.
            EXPECT_EQ(shown.defaultButton, vbDefaultButton2);
            EXPECT_TRUE(shown.helpFile.endsWith(QStringLiteral("/") + row.helpFile)) << shown.helpFile.toStdString();
            EXPECT_EQ(shown.helpContext, row.helpContext);
        }
    }
}

TEST(MethodChoice, AFailedOrCancelledSaveKeepsTheNewModelAndLeavesTheDocumentModified)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // The document has never been saved, so it has no file name to write to.
    ASSERT_TRUE(doc.state.FileName.isEmpty());
    doc.state.IsModified = false;
    // Makes the harness report the save as not done, as when the user cancels it.
    app.saves.succeed = false;
    app.ui.answerMessage(vbYes);
    window.menus.click("mnuSelDEA");
    // The choice is not taken back when the save fails. The modified flag, cleared above, must be
    // set again to show that the change is not yet on disk.
    EXPECT_EQ(doc.records.DecisionFileHeader.SelMCDAMethod, 5);
    ASSERT_EQ(app.saves.calls.size(), 1u);
    EXPECT_EQ(app.saves.calls.at(0).kind, "SaveActiveDocument");
    EXPECT_TRUE(doc.state.IsModified);
}

TEST(MethodChoice, TheOtherMethodsCanNeverBeChosen)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    for (const char* item : {"mnuSelELECTRE", "mnuSelTOPSIS", "mnuSelLINMAP"})
        EXPECT_FALSE(window.menus.isEnabled(item)) << item;
}

TEST(MethodChoice, TypingAfterTheValueTableComesToTheFrontActsOnWhatShows)
{
    // The decision table holds the focus when Based on AHP brings the value table to the front.
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    doc.state.FileFolder = app.programFolder() + "/";
    doc.state.FileName = "Titled.ORX";
    doc.records.DocStatus.WorkflowStage = 60;
    doc.state.IsModified = 0;
    // Puts the focus on the decision table, the starting point the test needs; the next line makes
    // sure of it.
    window.tsTablePanels->setSelectedItem(2);
    ASSERT_EQ(window.focusWidget(), static_cast<QWidget*>(window.gridDTScores));

    app.ui.answerMessage(vbYes);
    window.menus.click("mnuSelAHP");
    ASSERT_EQ(window.tsTablePanels->selectedItem(), 3);
    // Bringing a tab to the front has to move the focus too, or keys would still go to the table
    // now hidden.
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget*>(window.gridVTValues)) << "the table in front has the focus";

    // Typing acts on what shows: the hidden decision table asks nothing about a new alternative.
    QTest::keyClick(window.focusWidget(), Qt::Key_X);
    // The one message is the confirmation answered above; a second would mean that the hidden
    // table had taken the key.
    EXPECT_EQ(app.ui.messages().size(), 1u);
}

} // namespace
