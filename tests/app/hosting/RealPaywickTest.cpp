// The willingness-to-pay wizard in the program, with no fake in place: the real component from
// bin/components, launched by the document window's Analysis menu for a decision opened with File > Open;
// it stores nothing and works again.
#include <CaptionFit.h>
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <SendoraHost.h>
#include <WtpFixtures.h>

#include <state/Program.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/controls/ListControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/grid/FlexGrid.h>

#include <QFile>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace sendora::test;

// Row 0 is the heading and is skipped. If the grid is not found the loop does not start and the
// list is empty, so the caller's comparison fails instead of crashing.
QStringList column(QWidget& form, int col)
{
    auto* g = control<platform::FlexGrid>(form, "gridWTPs");
    QStringList all;
    for (int r = 1; g && r < g->rows(); ++r)
        all << g->textMatrix(r, col);
    return all;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RealPaywick, NumbersAndIntervalsFromTheAnalysisMenuStoringNothing)
{
    // Lenient: the message that no decision situation lies beside the file is answered with OK.
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files; // the program's own opening and saving
    const QString path = state::MyDecisionsFolder() + QStringLiteral("MAVT3.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, Mavt3()).succeeded());
    // Taken before the program opens the file, so that anything written by opening, launching or
    // closing would show as a difference.
    const QByteArray before = bytesOf(path);
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);

    // The second pass repeats everything on the same window, which proves that the first run left
    // the item usable and the document unchanged.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QStringList numbers, intervals;
        // Stays false if the wizard step never runs, so the check after the launch fails then too.
        bool centred = false;
        orvex::test::WizardDriver driver;
        driver.add("the wizard", modalTitled(QStringLiteral("Willingness To Pay")), [&] {
            QWidget& f = *modal();
            // Compares the centre of the window including its frame with the centre of the usable
            // screen area. Three pixels either way are allowed for rounding.
            const QPoint offset = f.frameGeometry().center() - f.screen()->availableGeometry().center();
            centred = std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
            // An empty string means that no caption is cut off. The check is repeated on each
            // page, because only the page showing can be judged.
            EXPECT_EQ(captionfit::Clipped(f), "") << "first page";
            button(f, QStringLiteral("&Next >"))->setValue(true);
            EXPECT_EQ(captionfit::Clipped(f), "") << "criteria";
            auto* list = control<platform::ListBox>(f, "lstWTPCriteria");
            // visualItemRect gives viewport coordinates, so the click has to go to the viewport
            // and not to the list itself. Item 2 is the third criterion.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
            button(f, QStringLiteral("&Next >"))->setValue(true);
            // Must be read before going back, since the intervals are later read from the same
            // grid.
            numbers = column(f, 1);
            EXPECT_EQ(captionfit::Clipped(f), "") << "numbers";
            // Going back one page keeps the chosen criterion, so only the kind of result changes
            // between the two readings.
            button(f, QStringLiteral("< &Back"))->setValue(true);
            control<platform::OptionButton>(f, "optWTPIntvls")->setValue(true);
            button(f, QStringLiteral("&Next >"))->setValue(true);
            intervals = column(f, 1);
            EXPECT_EQ(captionfit::Clipped(f), "") << "intervals";
            button(f, QStringLiteral("&Close"))->setValue(true);
        });
        window->menus.click(QStringLiteral("mnuAS_WTP"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
        EXPECT_TRUE(centred);
        // The third row is the chosen criterion measured against itself, hence 1 in both lists.
        // The other numbers lie inside their intervals: 1.25 in [1, 2] and 7.5 in [6.6667, 10].
        EXPECT_EQ(numbers, (QStringList{"1.25", "7.5", "1"}));
        EXPECT_EQ(intervals, (QStringList{"[1,    2]", "[6.6667,    10]", "1"}));
        EXPECT_FALSE(hosting::HostOf(*window).mPaywick);
        EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);
        EXPECT_EQ(bytesOf(path), before);
        // Unlike the value-function item, this one does not save the document around the launch.
        EXPECT_EQ(files.saves, 0);
    }
}

TEST(RealPaywick, ADeaDocumentGetsItsWeightsFromTheHost)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("DEA4.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, deaFour(70)).succeeded());
    const QByteArray before = bytesOf(path);
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    QStringList wtps;
    orvex::test::WizardDriver driver;
    driver.add("the DEA wizard", modalTitled(QStringLiteral("Willingness To Pay")), [&] {
        QWidget& f = *modal();
        // Three presses of Next lead from page 0 to page 3, where the results are. Each page is
        // checked for cut-off captions before it is left.
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(captionfit::Clipped(f), "") << "page " << page;
            button(f, QStringLiteral("&Next >"))->setValue(true);
        }
        EXPECT_EQ(captionfit::Clipped(f), "") << "page 3";
        // Read while the wizard is still open, as the next line closes it.
        wtps = column(f, 1);
        button(f, QStringLiteral("Cance&l"))->setValue(true);
    });
    window->menus.click(QStringLiteral("mnuAS_WTP"));
    EXPECT_TRUE(driver.finished()) << driver.pending();
    // C2 the money, the first alternative's weights (0.6, 0.4 | 0.7, 0.3) as the host handed them over.
    EXPECT_EQ(wtps, (QStringList{"2.5", "0.1667", "1", "0.0214"}));
    // The status bar must be back at its idle text after a cancelled wizard.
    EXPECT_EQ(app.main->sbStatusBar->panelText(1), " Ready.");
    EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);
    EXPECT_EQ(bytesOf(path), before);
}

} // namespace
