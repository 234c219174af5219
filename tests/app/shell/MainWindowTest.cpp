// The main window as a user meets it: start-up and the welcome dialog, the toolbars, the recent-file list
// and what closing documents leaves behind.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <state/WorkflowStage.h>
#include <state/DocumentFiles.h>
#include <document/DocumentCommands.h>
#include <shell/DecisionFileCommands.h>
#include <shell/frmStart.h>
#include <shell/frmWelcome.h>
#include <shell/ProgramDocumentCommands.h>
#include <shell/RecentFiles.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/Toolbar.h>
#include <platform/core/Profile.h>
#include <platform/ui/MsgBox.h>

#include <QFile>
#include <QScreen>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using harness::MainWindowHarness;
using platform::ScriptedUi;

namespace {

// Runs a live main window inside MainWindowHarness and checks what shows on it: status panels,
// menus, toolbar buttons and captions. A callback given to the harness acts on the welcome dialog
// while the harness is still being built; after that the test clicks menus, presses keys or calls
// handlers. Answers to message boxes and file dialogs are queued in the harness's ui before the
// step that asks for them, and file work is read back from its saves. The main window installs
// pointers shared by the whole process, so a harness lives within one scope and must be gone
// before the next is made.
QString panel(shell::frmMDI& main, int index) { return main.sbStatusBar->panelText(index); }

// Titles keep their ampersands, so expected lists must spell the access key too, as in
// "Hie&rarchy". Hidden menus are skipped, and the order is that of the bar.
QStringList shownMenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        if (action->isVisible())
            titles << action->text();
    return titles;
}

// Reduces a menu to the strings a user would see, with a visible separator as "-", so one list
// comparison checks items, order and grouping. The name must belong to an existing menu, because
// the result is used at once.
QStringList visibleItems(platform::Menus& menus, const QString& menu)
{
    QStringList items;
    for (QAction* action : menus.menu(menu)->actions())
        if (action->isVisible())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

TEST(StartUp, TheMainWindowOpensWithTheWelcomeDialogAndWritesTheProgramFolder)
{
    // Declared ahead of the harness because its constructor runs the callback that fills them. The
    // values are copied out there, while the dialog is still open.
    QString welcomeCaption, chosen;
    bool welcomeModal = false;
    MainWindowHarness app([&](shell::frmWelcome& welcome, MainWindowHarness& h) {
        welcomeCaption = welcome.caption();
        welcomeModal = welcome.isShownModally();
        // Stays empty unless the create option is the one selected, so the comparison below checks
        // the default choice and its caption together.
        chosen = welcome.optForNew->value() ? welcome.optForNew->text() : QString();
        welcome.close();
    });
    EXPECT_EQ(welcomeCaption, "Welcome to Orvex");
    EXPECT_TRUE(welcomeModal);
    EXPECT_EQ(chosen, "&Create a new template");
    EXPECT_EQ(app.main->windowTitle(), "Orvex");
    EXPECT_EQ(panel(*app.main, 1), " Ready.");
    EXPECT_EQ(panel(*app.main, 2), "SelMethod");
    EXPECT_FALSE(panel(*app.main, 3).isEmpty());
    EXPECT_EQ(state::OrvexDir, app.programFolder());
    // The default is an empty string, so an entry that was never written fails here instead of
    // passing by chance.
    EXPECT_EQ(platform::GetPrivateProfileString("Recent Dir", "Directory", "", 255, "tandril.ini"), app.programFolder());
    EXPECT_TRUE(QFile::exists(app.configFolder() + "/tandril.ini"));
    // Closing the welcome dialog chose nothing: no document, the main window's File menu of New, Open, Exit.
    EXPECT_TRUE(document::DocumentWindows().isEmpty());
    EXPECT_EQ(shownMenuTitles(app.main->shownMenuBar()), (QStringList{"&File", "&Help"}));
    EXPECT_EQ(visibleItems(app.main->menus(), "mnuFile"), (QStringList{"&New", "&Open ...", "-", "E&xit"}));
}

// The floors below the shell reach its commands and its files only through what the main window installs
// when it is made and removes when it goes.
TEST(StartUp, TheMainWindowInstallsWhatTheDocumentWindowsRunAndSaveThrough)
{
    // Both pointers must start out null. Otherwise something left from an earlier test could be
    // mistaken for what this main window installs, and the null checks after its deletion would
    // prove little.
    ASSERT_EQ(document::InstalledDocumentCommands(), nullptr);
    ASSERT_EQ(state::InstalledDocumentFiles(), nullptr);
    {
        // Made without the harness, so the program's own files and commands are what gets
        // installed; the harness would put its double in front of the files.
        const QPointer<shell::frmMDI> bare = new shell::frmMDI;
        EXPECT_EQ(state::InstalledDocumentFiles(), &shell::ProgramDocumentFiles());
        EXPECT_EQ(document::InstalledDocumentCommands(), &shell::ProgramDocumentCommands());
        // Deleted by hand so the removal happens inside this block, before the null checks that
        // follow it.
        delete bare.data();
    }
    EXPECT_EQ(state::InstalledDocumentFiles(), nullptr);
    EXPECT_EQ(document::InstalledDocumentCommands(), nullptr);

    {
        MainWindowHarness app;
        // A test's double stands in front of the program's files.
        EXPECT_EQ(state::InstalledDocumentFiles(), &app.saves);
        document::frmTemplate& first = app.newDocument();
        // File > New of a document window: a second document through the main window's command.
        first.menus.click(QStringLiteral("mnuFNew"));
        // Lets work the click may have posted to the event loop run before the windows are
        // counted.
        QApplication::processEvents();
        ASSERT_EQ(document::DocumentWindows().size(), 2);
        document::frmTemplate* second = document::ActiveDocumentWindow();
        // Shows that the new window became the active one; without this the save and close below
        // could be acting on the first document.
        ASSERT_NE(second, &first);
        // Its File > Save: the files in force are asked for its own slot and window.
        second->menus.click(QStringLiteral("mnuFSave"));
        // Asserted rather than expected, because the lines below read element 0. The exact count
        // also catches a Save that runs twice.
        ASSERT_EQ(app.saves.calls.size(), 1u);
        EXPECT_EQ(app.saves.calls[0].kind, "SaveActiveDocument");
        EXPECT_EQ(app.saves.calls[0].window, second);
        EXPECT_EQ(app.saves.calls[0].slot, second->slot());
        // Its File > Close: the unload hands the main window's commands on to the window that remains.
        second->menus.click(QStringLiteral("mnuFClose"));
        QApplication::processEvents();
        EXPECT_EQ(document::DocumentWindows(), (QList<document::frmTemplate*>{&first}));
        EXPECT_EQ(document::ActiveDocumentWindow(), &first);
        // Creating, saving and closing documents must all leave the busy state back at idle.
        EXPECT_EQ(state::BusyState, state::Busy::Idle);
    }
    EXPECT_EQ(state::InstalledDocumentFiles(), nullptr);
    EXPECT_EQ(document::InstalledDocumentCommands(), nullptr);
}

TEST(StartUp, BeforeTheFirstDocumentTheDocumentButtonsAreDisabled)
{
    MainWindowHarness app;
    // Walks the program's own table of toolbar and key pairs, so a button added to that table is
    // covered here without a change to the test.
    for (const state::DocumentButton& button : state::DocumentButtons())
        EXPECT_FALSE(app.main->toolbar(button.toolbar)->buttonEnabled(button.key)) << button.key;
    // These three work without a document, so they must not be swept up when the document buttons
    // are disabled.
    EXPECT_TRUE(app.main->tbFileAndEdit->buttonEnabled("NewFile"));
    EXPECT_TRUE(app.main->tbFileAndEdit->buttonEnabled("FileOpen"));
    EXPECT_TRUE(app.main->tbHelp->buttonEnabled("Help"));
}

TEST(Welcome, EachOptionSendsItsStatusText)
{
    QStringList texts;
    MainWindowHarness app([&](shell::frmWelcome& welcome, MainWindowHarness& h) {
        // The dialog opens with the create option selected, so the other one is set first; that
        // way both calls are real changes of choice.
        welcome.optForOld->setValue(true);
        // Read through the global main window because the app variable is still being constructed
        // while this callback runs. The text has to be taken now, before the next choice replaces
        // it.
        texts << shell::MainWindow()->sbStatusBar->panelText(1);
        welcome.optForNew->setValue(true);
        texts << shell::MainWindow()->sbStatusBar->panelText(1);
        welcome.close();
    });
    EXPECT_EQ(texts, (QStringList{" Open an existing templet for your previous decision problem.",
                                  " Create a new templet for your new decision problem."}));
}

TEST(Welcome, OkOnCreateGivesAMaximisedUntitledDocument)
{
    // Setting the button's value to true acts as a click, so OK runs with the create option the
    // dialog starts with.
    MainWindowHarness app([](shell::frmWelcome& welcome, MainWindowHarness&) { welcome.CmdOK->setValue(true); });
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), "Untitled1.ORX");
    EXPECT_EQ(window->slot(), 0);
    // 2 is the maximised state.
    EXPECT_EQ(window->formWindowState(), 2);
    // With no document open this panel reads "SelMethod"; a new document replaces that with the
    // name of its model.
    EXPECT_EQ(panel(*app.main, 2), "MAVT");
    EXPECT_EQ(panel(*app.main, 1), " Ready.") << "the goal dialog of the new decision, cancelled, speaks last";
    EXPECT_EQ(shownMenuTitles(app.main->shownMenuBar()),
              (QStringList{"&File", "&Edit", "&View", "Hie&rarchy", "&Process", "&Analysis", "&Tools", "&Window",
                           "&Help"}));
    EXPECT_EQ(state::BusyState, state::Busy::Idle);
}

TEST(Welcome, ExistingFileDialogRequestAndCancel)
{
    // The answer is queued by the choice itself, before the welcome dialog asks.
    auto app = std::make_unique<MainWindowHarness>([](shell::frmWelcome& welcome, MainWindowHarness& h) {
        welcome.optForOld->setValue(true);
        h.ui.cancelDialog(ScriptedUi::DialogKind::Open);
        welcome.CmdOK->setValue(true);
    });
    // Exactly one request also shows that cancelling does not ask again. It is asserted because
    // the next line takes element 0.
    ASSERT_EQ(app->ui.fileDialogs().size(), 1u);
    const platform::FileDialogRequest& request = app->ui.fileDialogs()[0];
    EXPECT_EQ(request.title, "Open a template");
    EXPECT_EQ(request.filter, "Orvex Files (*.ORX)|*.ORX");
    EXPECT_EQ(request.initialDir, app->programFolder() + "/My Decisions/");
    EXPECT_EQ(panel(*app->main, 1), " Select an existing Orvex file.");
    EXPECT_TRUE(document::DocumentWindows().isEmpty());
    // Cancelling must end in the same state as closing the welcome dialog without a choice: no
    // document, and the short File menu.
    EXPECT_EQ(visibleItems(app->main->menus(), "mnuFile"), (QStringList{"&New", "&Open ...", "-", "E&xit"}));
    EXPECT_EQ(harness::findWelcome(), nullptr);
}

TEST(Welcome, OnlyDotORXOrDotOrxReachOpeningWhileFileOpenFoldsCase)
{
    // Each name is tried by both routes. "a.Orx" tells them apart: the welcome dialog opens
    // nothing, while File > Open accepts it. "a.txt" is turned down by both.
    for (const QString name : {"a.orx", "a.ORX", "a.Orx", "a.txt"}) {
        auto app = std::make_unique<MainWindowHarness>([&](shell::frmWelcome& welcome, MainWindowHarness& h) {
            h.ui.answerOpen("/data/" + name);
            welcome.optForOld->setValue(true);
            welcome.CmdOK->setValue(true);
        });
        const bool welcomeOpens = name == "a.orx" || name == "a.ORX";
        EXPECT_EQ(app->saves.opened, welcomeOpens ? QStringList{"/data/" + name} : QStringList{}) << name.toStdString();
        // Drops what the welcome dialog opened, so the second check sees File > Open alone.
        app->saves.opened.clear();
        app->ui.answerOpen("/data/" + name);
        app->main->mnuFOpen_Click();
        const bool fileOpenOpens = name != "a.txt";
        EXPECT_EQ(app->saves.opened, fileOpenOpens ? QStringList{"/data/" + name} : QStringList{}) << name.toStdString();
    }
}

TEST(Welcome, DoubleClickOnExistingSendsItsOwnStatusText)
{
    auto app = std::make_unique<MainWindowHarness>([](shell::frmWelcome& welcome, MainWindowHarness& h) {
        h.ui.cancelDialog(ScriptedUi::DialogKind::Open);
        // The handler is called directly. Its status text differs from the one OK leaves, " Select
        // an existing Orvex file.", and the single request below shows that the file dialog is not
        // raised twice.
        welcome.optForOld_DblClick();
    });
    EXPECT_EQ(panel(*app->main, 1), " Select an Orvex file.");
    EXPECT_EQ(app->ui.fileDialogs().size(), 1u);
}

TEST(Welcome, ExitOrvexEndsTheProgram)
{
    MainWindowHarness app([](shell::frmWelcome& welcome, MainWindowHarness&) { welcome.cmdExit->setValue(true); });
    EXPECT_TRUE(state::ProgramEnded());
    // Ending the program may have destroyed the main window or merely hidden it. Both pass, so the
    // pointer is tested before it is used.
    EXPECT_FALSE(app.main && app.main->isVisible());
}

TEST(Toolbars, ButtonsKeysAndToolTipsAsDesigned)
{
    MainWindowHarness app;
    const std::vector<std::tuple<QString, QString, QString>> expected = {
        {"tbFileAndEdit", "NewFile", "Create a New File"},
        {"tbFileAndEdit", "FileOpen", "Open an Existing File"},
        {"tbFileAndEdit", "FileSave", "Save Current File"},
        {"tbFileAndEdit", "FilePrint", "Print Report"},
        {"tbFileAndEdit", "EditCut", "Cut"},
        {"tbFileAndEdit", "EditCopy", "Copy"},
        {"tbFileAndEdit", "EditPaste", "Paste"},
        {"tbDecisionSettings", "DefCrit", "Define Criteria"},
        {"tbDecisionSettings", "DescriAlt", "Describ Alternatives"},
        {"tbValueFunctions", "ValueFunctions", "Create Single-attribute Value Functions"},
        {"tbValueFunctions", "ValueJudgments", "Make Value Judgments"},
        {"tbValueFunctions", "RankAlt", "Rank Alternatives"},
        {"tbSensitivityAnalyses", "WEA", "Weight Sensitivity Analysis"},
        {"tbSensitivityAnalyses", "SEA", "Score Sensitivity Analysis"},
        {"tbHelp", "Help", "Show Help Contents"},
    };
    // The order matters: a toolbar's position in this list is the index of its image list in
    // lmglMDIToolBar.
    const QStringList bars = {"tbFileAndEdit", "tbDecisionSettings", "tbValueFunctions", "tbSensitivityAnalyses",
                              "tbHelp"};
    int total = 0;
    for (const auto& [bar, key, tip] : expected) {
        platform::Toolbar* toolbar = app.main->toolbar(bar);
        ASSERT_NE(toolbar, nullptr) << bar.toStdString();
        EXPECT_EQ(toolbar->buttonToolTip(key), tip) << key.toStdString();
        // Every button has its picture, in its own toolbar's image list.
        EXPECT_FALSE(app.main->lmglMDIToolBar[bars.indexOf(bar)].image(key).isNull()) << key.toStdString();
    }
    for (const char* bar : {"tbFileAndEdit", "tbDecisionSettings", "tbValueFunctions", "tbSensitivityAnalyses", "tbHelp"})
        total += app.main->toolbar(bar)->buttonCount();
    // The loop over the table finds missing buttons; this total finds extra ones. The table has 7
    // + 2 + 3 + 2 + 1 = 15 rows.
    EXPECT_EQ(total, 15);
}

TEST(Toolbars, ArrangeToolbarsPlacesThemSideBySide)
{
    // The first toolbar starts at 10 and each later one where the previous ends: 10 + 1000 = 1010,
    // 1010 + 500 = 1510, 1510 + 800 = 2310, 2310 + 600 = 2910. The last width, 300, affects no
    // position.
    EXPECT_EQ(shell::ToolbarLefts({1000, 500, 800, 600, 300}), (std::vector<double>{10, 1010, 1510, 2310, 2910}));

    MainWindowHarness app;
    platform::Toolbar* bars[] = {app.main->tbFileAndEdit, app.main->tbDecisionSettings, app.main->tbValueFunctions,
                                 app.main->tbSensitivityAnalyses, app.main->tbHelp};
    // Measures afresh at each call, so the same lambda serves before and after the bars are moved.
    const auto lefts = [&] {
        std::vector<double> result;
        for (platform::Toolbar* bar : bars)
            result.push_back(platform::controlLeft(*bar));
        return result;
    };
    app.main->ArrangeToolbars(0);
    const std::vector<double> layout0 = lefts();
    EXPECT_LT(layout0[0], layout0[1]);
    // Puts all the bars on one spot, so a call that arranges nothing cannot pass for one that
    // restores the layout.
    for (platform::Toolbar* bar : bars)
        platform::moveControl(*bar, 4005, 600);
    app.main->ArrangeToolbars(3);
    EXPECT_EQ(lefts(), layout0);
    for (platform::Toolbar* bar : bars)
        platform::moveControl(*bar, 4005, 600);
    // Unlike 0 and 3, the argument 6 leaves the bars alone: all five stay at 4005, where they were
    // just put.
    app.main->ArrangeToolbars(6);
    EXPECT_EQ(lefts(), std::vector<double>(5, 4005));
}

TEST(RecentFiles, OnlyUsedEntriesShowAfterFileNewAndNeverHideAgain)
{
    MainWindowHarness app;
    // "/data/" is 6 characters, and 294 more make 300, long enough to be cut when it is read back.
    const QString longPath = "/data/" + QString(294, QLatin1Char('x'));
    platform::WritePrivateProfileString("Recent Files", "RecentFile1", "Not Used", "tandril.ini");
    platform::WritePrivateProfileString("Recent Files", "RecentFile2", "/data/plan.ORX", "tandril.ini");
    // A longer value that starts with "Not Used" must stay hidden just like the exact text in
    // entry 1. Entry 4 is not written at all yet and stays hidden too.
    platform::WritePrivateProfileString("Recent Files", "RecentFile3", "Not Used by anybody", "tandril.ini");
    // Nothing read at start-up.
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(app.main->menus().isVisible(document::recentFileItem(k)));
    document::frmTemplate& first = app.newDocument();
    document::frmTemplate& second = app.newDocument();
    // The main window and the document windows have menus of their own, and the list must reach
    // all three, including the first document, which was already open when the second was made.
    for (platform::Menus* menus : {&app.main->menus(), &first.menus, &second.menus}) {
        EXPECT_TRUE(menus->isVisible(document::recentFileItem(0)));
        EXPECT_TRUE(menus->isVisible(document::recentFileItem(2)));
        EXPECT_EQ(menus->caption(document::recentFileItem(2)), "/data/plan.ORX");
        for (const int k : {1, 3, 4})
            EXPECT_FALSE(menus->isVisible(document::recentFileItem(k))) << k;
    }
    // A 300-character value shows its first 254 characters; an entry that becomes unused stays shown.
    platform::WritePrivateProfileString("Recent Files", "RecentFile4", longPath, "tandril.ini");
    platform::WritePrivateProfileString("Recent Files", "RecentFile2", "", "tandril.ini");
    // Writing to the profile does not touch the menus, so the list is loaded again by hand.
    shell::LoadRecentFileList();
    EXPECT_EQ(second.menus.caption(document::recentFileItem(4)), longPath.left(254));
    EXPECT_TRUE(second.menus.isVisible(document::recentFileItem(2)));
    // The emptied entry keeps its old caption as well as its place, since unused entries are
    // passed over instead of cleared.
    EXPECT_EQ(second.menus.caption(document::recentFileItem(2)), "/data/plan.ORX");
}

TEST(ClosingDocuments, TheLastCloseDisablesTheDocumentButtonsWhateverClosedIt)
{
    MainWindowHarness app;
    // The routes are the File menu, the window's own close and Ctrl+F4 sent to the main window.
    // They share one harness, so the later passes also show that a new document works after the
    // last one was closed.
    for (const int route : {0, 1, 2}) {
        document::frmTemplate& window = app.newDocument();
        // Stage 80 enables the document buttons. The assertion that follows makes sure there is
        // something for the close to disable.
        state::SetWorkflowStage(window, 80);
        ASSERT_TRUE(app.main->tbFileAndEdit->buttonEnabled("FilePrint"));
        if (route == 0)
            window.menus.click("mnuFClose");
        else if (route == 1)
            window.close(); // the window's own close box
        else
            QTest::keySequence(app.main, QKeySequence("Ctrl+F4"));
        QApplication::processEvents();
        EXPECT_TRUE(document::DocumentWindows().isEmpty()) << route;
        for (const state::DocumentButton& button : state::DocumentButtons())
            EXPECT_FALSE(app.main->toolbar(button.toolbar)->buttonEnabled(button.key)) << route << button.key;
        EXPECT_TRUE(app.main->tbFileAndEdit->buttonEnabled("NewFile"));
        EXPECT_TRUE(app.main->tbHelp->buttonEnabled("Help"));
        EXPECT_EQ(shownMenuTitles(app.main->shownMenuBar()), (QStringList{"&File", "&Help"})) << route;
        EXPECT_EQ(state::BusyState, state::Busy::Idle);
    }
}

TEST(ClosingDocuments, ClosingOneOfTwoReappliesTheStageAndModelOfTheNextCurrent)
{
    MainWindowHarness app;
    document::frmTemplate& first = app.newDocument();
    // Model 5 is the one shown as "DEA" below. It is set before the stage so that it is in place
    // when the stage is applied.
    state::docSlot(first.slot()).records.DecisionFileHeader.SelMCDAMethod = 5;
    state::SetWorkflowStage(first, 70);
    document::frmTemplate& second = app.newDocument();
    // The new document is at an early stage and has taken over the shared toolbars, so the button
    // is off. Without this check, finding it enabled after the close would not show that the first
    // document's stage was applied again.
    ASSERT_FALSE(app.main->tbSensitivityAnalyses->buttonEnabled("WEA"));
    second.menus.click("mnuFClose");
    QApplication::processEvents();
    ASSERT_EQ(document::ActiveDocumentWindow(), &first);
    EXPECT_TRUE(app.main->tbSensitivityAnalyses->buttonEnabled("WEA"));
    EXPECT_TRUE(first.menus.isVisible("mnuASA_DEA_Bars"));
    EXPECT_FALSE(first.menus.isVisible("mnuASA_MAVT_Proportion"));
    EXPECT_EQ(panel(*app.main, 2), "DEA");
    // The second document held slot 1; its close must release that slot while the first document
    // keeps its own.
    EXPECT_TRUE(state::docSlot(1).state.IsFree);
}

TEST(MainMenu, CtrlNRunsNewOnceAndHelpNamesTheHelpFile)
{
    MainWindowHarness app;
    app.main->activateWindow();
    // Keyboard shortcuts depend on the active window, so the keys are not sent until activation is
    // confirmed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.main));
    QTest::keySequence(app.main, QKeySequence("Ctrl+N"));
    QApplication::processEvents();
    // Exactly one document: a shortcut handled twice would give two.
    EXPECT_EQ(document::DocumentWindows().size(), 1);
    // With the document's menus current, Ctrl+N is the document window's New: again one document.
    QTest::keySequence(app.main, QKeySequence("Ctrl+N"));
    QApplication::processEvents();
    EXPECT_EQ(document::DocumentWindows().size(), 2);

    // Queued first, because the Help button raises a message box that needs an answer.
    app.ui.answerMessage(platform::vbOK);
    app.main->tbHelp_ButtonClick("Help");
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_TRUE(app.ui.messages()[0].text.contains(app.programFolder() + "/Orvex.HLP"));
}

} // namespace

namespace {

TEST(StartUp, TheSplashIsCentredTopmostAndOfItsPictureSize)
{
    shell::frmStart splash;
    splash.showModeless();
    splash.setTopmost(true);
    EXPECT_EQ(splash.caption(), "StartSymbol");
    EXPECT_EQ(splash.size(), QSize(422, 266));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect screen = splash.screen()->geometry();
    // QRect works out its centre in whole pixels, so an exactly centred splash can still be one
    // pixel off.
    EXPECT_NEAR(splash.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(splash.frameGeometry().center().y(), screen.center().y(), 1);
    splash.setTopmost(false);
    EXPECT_FALSE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Checked again because changing window flags can make Qt rebuild the native window, and the
    // splash must keep its picture's size through that.
    EXPECT_EQ(splash.size(), QSize(422, 266));
}

} // namespace
