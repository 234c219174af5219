// The About dialog as Help > About of either window opens it: modal, centred, its texts, and OK or Enter
// closing it with the status texts of the dialog's life.
#include <MainWindowHarness.h>

#include <shell/frmAbout.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using harness::MainWindowHarness;

namespace {

// Looks for a visible dialog, since a closed one can stay among the top-level widgets until it is
// deleted. Returns null if there is none.
shell::frmAbout* openAbout()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<shell::frmAbout*>(widget); about && about->isVisible())
            return about;
    return nullptr;
}

// Holds copies of what was shown, because the dialog is closed by the time the test compares. If
// no dialog came up, open stays false.
struct Seen {
    bool open = false;
    bool modal = false;
    QString caption;
    QStringList labels;
    QString status;
    QPoint centreOffset;
};

// Opens About through `open`, records what the dialog shows, then closes it by `close`.
Seen runAbout(MainWindowHarness& app, const std::function<void()>& open,
              const std::function<void(shell::frmAbout&)>& close)
{
    Seen seen;
    // The timer is set before the dialog opens, because a modal dialog blocks the opening call. It
    // fires in the dialog's own event loop and closes it from there, which lets that call return.
    QTimer::singleShot(0, [&] {
        shell::frmAbout* about = openAbout();
        if (!about)
            return;
        seen.open = true;
        seen.modal = about->isModal() || QApplication::activeModalWidget() == about;
        seen.caption = about->windowTitle();
        for (const auto* label : about->findChildren<platform::Label*>())
            seen.labels << label->text();
        seen.status = app.main->sbStatusBar->panelText(1);
        const QRect screen = about->screen()->geometry();
        seen.centreOffset = about->frameGeometry().center() - screen.center();
        // Closing comes last, as the dialog must not be read after it.
        close(*about);
    });
    open();
    QApplication::processEvents();
    return seen;
}

TEST(About, OpensModalCentredWithItsTextsFromBothWindowsAndOkOrEnterClosesIt)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // Pairs each way of opening with a way of closing: main window with the OK button, document
    // window with Enter.
    const std::vector<std::pair<std::function<void()>, std::function<void(shell::frmAbout&)>>> ways = {
        {[&] { app.main->menus().click("mnuHAbout"); }, [](shell::frmAbout& a) { a.CmdOK->click(); }},
        {[&] { window.menus.click("mnuHAbout"); },
         [](shell::frmAbout& a) { QTest::keyClick(&a, Qt::Key_Return); }},
    };
    for (const auto& [open, close] : ways) {
        // A marker text, so that neither round can pass on the " Ready." left by an earlier one.
        app.main->sbStatusBar->setPanelText(1, "before");
        const Seen seen = runAbout(app, open, close);
        ASSERT_TRUE(seen.open);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.caption, "About Orvex");
        EXPECT_TRUE(seen.labels.contains("for Windows"));
        EXPECT_TRUE(seen.labels.contains("(Version 1.00)"));
        EXPECT_TRUE(seen.labels.contains("2000"));
        EXPECT_EQ(seen.status, " Show the information about the application.");
        // Two pixels of tolerance allow for the rounding of centres to whole pixels.
        EXPECT_LE(std::abs(seen.centreOffset.x()), 2);
        EXPECT_LE(std::abs(seen.centreOffset.y()), 2);
        EXPECT_EQ(app.main->sbStatusBar->panelText(1), " Ready.");
        EXPECT_EQ(openAbout(), nullptr);
    }
}

} // namespace
