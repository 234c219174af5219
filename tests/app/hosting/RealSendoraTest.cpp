// The MAVT sensitivity wizard in the program, with no fake in place: the real component from
// bin/components, launched by the main window's WEA button, the document window's Analysis menu and a
// decision opened with File > Open; it stores nothing.
#include <CaptionFit.h>
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <SendoraHost.h>

#include <state/Program.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/controls/StatusBar.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/Printer.h>
#include <platform/ui/MsgBox.h>

#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace sendora::test;
using hosting::test::CountedFiles;

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The path is handed to the scripted dialog before the menu click, because File > Open asks for it
// during that click. Pending events then run before the active window is read; the result may be
// null, so callers assert on it.
document::frmTemplate* openWithFileOpen(harness::MainWindowHarness& app, const QString& path)
{
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    return document::ActiveDocumentWindow();
}

// Compares the centre of the frame, title bar included, with that of the screen area free of task
// bars. Up to 3 pixels either way are allowed in each direction.
bool centredOnScreen(QWidget& w)
{
    const QPoint offset = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

TEST(RealSendora, LaunchedFromTheButtonsAndTheMenusItStoresNothing)
{
    // Lenient: the message that no decision situation lies beside the file is answered with OK.
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("MAVT3.ORX");
    // This direct write is not counted as a save: the count is still 1 after the first WEA.
    ASSERT_TRUE(common::writeDecisionFile(path, Mavt3()).succeeded());
    document::frmTemplate* window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);

    const auto status = [&] { return app.main->sbStatusBar->panelText(1); };
    // A failed ASSERT here leaves only the lambda, so the caller goes on and its driver reports
    // the steps still pending.
    const auto clickWea = [&] {
        platform::Toolbar* bar = app.main->toolbar(QStringLiteral("tbSensitivityAnalyses"));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->buttonEnabled(QStringLiteral("WEA")));
        QTest::mouseClick(bar->buttonWidget(QStringLiteral("WEA")), Qt::LeftButton);
    };

    // WEA: saved first, then the weights effect, centred; a drag, A2's dialog, Close.
    QString afterClose, dialogName, dialogDescription;
    bool centred = false;
    // Filled once the form is up, after WEA's own save, so the later comparison covers only what
    // the wizard does.
    QByteArray beforeLaunch;
    {
        orvex::test::WizardDriver driver;
        // Steps are queued before the click, since the modal form keeps clickWea from returning
        // until it is closed.
        driver.add("weights effect", modalTitled(WeightsCaption), [&] {
            beforeLaunch = bytesOf(path);
            QWidget& f = *modal();
            EXPECT_EQ(captionfit::Clipped(f), "");
            centred = centredOnScreen(f);
            drag(*control(f, "labWeightBar", 0), 1000, 100, {3276});
            // Undragged, the values are 67.50%, 61.00% and 35.00%; the drag costs the first 6
            // points and the second 1.5, and gives the third 9.
            EXPECT_EQ(texts(f, "labAltPerf", 3), (QStringList{"61.50%", "59.50%", "44.00%"}));
            // Index 1 counts from zero, so this is A2; setting the value presses the button and
            // brings up the dialog that the next step waits for.
            control<platform::CommandButton>(f, "labAltName", 1)->setValue(true);
        });
        driver.add("A2's dialog", modalTitled(AlternativeCaption), [&] {
            EXPECT_EQ(captionfit::Clipped(*modal()), "");
            dialogName = text(*modal(), "labASAAltName");
            dialogDescription = text(*modal(), "labASAAltDescrip");
            button(*modal(), QStringLiteral("OK"))->setValue(true);
        });
        driver.add("close", modalTitled(WeightsCaption), [&] {
            button(*modal(), QStringLiteral("&Close"))->setValue(true);
            // Must be read here, while the launch is still running: once the click has returned,
            // the panel shows the loading text again.
            afterClose = status();
        });
        clickWea();
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(files.saves, 1);
    EXPECT_TRUE(centred);
    EXPECT_EQ(dialogName, "A2");
    EXPECT_EQ(dialogDescription, "Second offer");
    EXPECT_EQ(afterClose, " Ready.");
    EXPECT_EQ(status(), "Loading sensitivity analysis wizard, please wait ...");
    EXPECT_FALSE(hosting::HostOf(*app.main).mSendora_MAVT);
    EXPECT_EQ(bytesOf(path), beforeLaunch);

    // A second WEA opens a new form.
    {
        orvex::test::WizardDriver driver;
        driver.add("weights effect again", modalTitled(WeightsCaption), [&] {
            // The starting weights, not the dragged ones: nothing carries over from the first
            // form.
            EXPECT_EQ(texts(*modal(), "labCritWeight", 3), (QStringList{"0.5", "0.3", "0.2"}));
            button(*modal(), QStringLiteral("Cancel"))->setValue(true);
        });
        clickWea();
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }

    // The document window's uncertainty item: the score effect without a save, a drag, Print into a PDF.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scores.pdf"));
    // Taken after the second WEA, so whatever that launch saved does not count against the menu
    // item.
    const int saves = files.saves;
    const QByteArray beforeScores = bytesOf(path);
    {
        orvex::test::WizardDriver driver;
        driver.add("score effect", modalTitled(ScoresCaption), [&] {
            QWidget& f = *modal();
            EXPECT_EQ(captionfit::Clipped(f), "");
            drag(*control(f, "labScoreBar", 0), 500, 100, {1507.5});
            // The weights effect gives this alternative 67.50% from the same document, so the drag
            // accounts for the 2.5 points.
            EXPECT_EQ(text(f, "labAltPerf", 0), "70.00%");
            // Set before Print is pressed so that the output goes to the file, and cleared
            // afterwards so that the setting does not outlast this step.
            platform::Printer().setOutputFile(pdf);
            button(f, QStringLiteral("Print"))->setValue(true);
            platform::Printer().setOutputFile(QString());
            button(f, QStringLiteral("&Close"))->setValue(true);
        });
        window->menus.click(QStringLiteral("mnuAUA_MAVT_Proportion"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(files.saves, saves);
    EXPECT_EQ(bytesOf(path), beforeScores);
    EXPECT_TRUE(QFile::exists(pdf));
    // The text check runs only where pdftotext is installed; elsewhere the file's existence is the
    // whole check. The "-" argument sends the text to standard output.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished();
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Scores of A1")));
    }

    // The sensitivity item opens the weights effect.
    {
        orvex::test::WizardDriver driver;
        driver.add("weights effect from the menu", modalTitled(WeightsCaption),
                   [&] { button(*modal(), QStringLiteral("&Close"))->setValue(true); });
        window->menus.click(QStringLiteral("mnuASA_MAVT_Proportion"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }

    // Closed and opened again: the document's own overall values.
    window->menus.click(QStringLiteral("mnuFClose"));
    // Lets the closing finish before the file is opened again; the old window pointer is then
    // replaced, not reused.
    QApplication::processEvents();
    window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);
    {
        orvex::test::WizardDriver driver;
        driver.add("a new launch", modalTitled(WeightsCaption), [&] {
            // Had the first drag reached the file, this would read 61.50%, 59.50% and 44.00%.
            EXPECT_EQ(texts(*modal(), "labAltPerf", 3), (QStringList{"67.50%", "61.00%", "35.00%"}));
            button(*modal(), QStringLiteral("&Close"))->setValue(true);
        });
        window->menus.click(QStringLiteral("mnuASA_MAVT_Proportion"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
}

} // namespace
