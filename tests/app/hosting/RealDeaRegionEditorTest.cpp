// The DEA page's region editor in the running program: fixture A opened from disk, evaluated under
// constant returns to scale, b2's upper arrow mark dragged to the reference line with the mouse, both
// scales looked at, Finish; the narrowed interval, scores and ranks reach the document and its saved file,
// and the reopened file offers the interval again as its final value preference regions.
#include <DeaDecisions.h>
#include <MainWindowHarness.h>
#include <ModalDriver.h>

#include "RealCurvanaSupport.h"

#include <state/DocumentState.h>
#include <state/Program.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives null while no modal window, or one with another title, is active, which keeps the driver's
// steps off message boxes. The helpers below use the result unchecked, so they may run only while
// the wizard is showing.
QWidget* dea()
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->windowTitle() == QStringLiteral("Priority Computation Wizard: DEA") ? w : nullptr;
}

// Sends a real mouse click, so the button has to react as it would to a user.
void press(const QString& caption)
{
    platform::CommandButton* b = hosting::test::button(caption);
    ASSERT_NE(b, nullptr) << caption.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

void choose(const QString& caption)
{
    for (auto* option : dea()->findChildren<platform::OptionButton*>())
        if (option->text() == caption) {
            // Clicks 8 pixels from the left edge at half height, where the round button is. The
            // middle of a wide option could fall beside its caption.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            return;
        }
    FAIL() << "no option " << caption.toStdString();
}

// The editor's tab k (from 1) clicked.
void clickScaleTab(int k)
{
    // The form may hold several tab strips, so the right one is recognised by being visible and by
    // its first caption.
    for (auto* strip : dea()->findChildren<platform::TabStrip*>())
        if (strip->isVisible() && strip->tabCaption(1) == QStringLiteral("VPR on benefits")) {
            QTabBar* bar = strip->findChild<QTabBar*>();
            ASSERT_NE(bar, nullptr);
            // Tab captions count from 1 but QTabBar counts from 0, so k = 1 clicks the rectangle
            // of tab 0.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(k - 1).center());
            return;
        }
    FAIL() << "no scale tabs";
}

TEST(RealDeaRegionEditor, ANarrowedIntervalReachesTheDocumentItsFileAndTheNextLaunch)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("DEA4.ORX");
    common::DecisionRecords fixture = prilvane::testing::RecordsOf(prilvane::testing::FixtureA());
    fixture.DocHierarchy.TotalCritNum = 1;
    ASSERT_TRUE(common::writeDecisionFile(path, fixture).succeeded());
    document::frmTemplate* window = hosting::test::openFile(app, path, true);
    ASSERT_NE(window, nullptr);
    // Kept as a number for reading the document's records after the wizard. It belongs to this
    // window and is not used once the file has been reopened.
    const int slot = window->slot();

    // Filled by a driver step through a reference capture and checked after the wizard has closed,
    // so it must outlive the driver's steps.
    std::vector<QString> shownTargets;
    orvex::test::WizardDriver driver;
    driver.add("intervals: Next", dea, [] { press(QStringLiteral("&Next >")); });
    driver.add("returns to scale: CRTS, Next", dea, [] {
        choose(QStringLiteral("For constant returns to scale (CRTS)"));
        press(QStringLiteral("&Next >"));
    });
    driver.add("results: Next", dea, [] { press(QStringLiteral("&Next >")); });
    driver.add("approach: narrowing, Next", dea, [] {
        choose(QStringLiteral("Narrowing down the value preference regions"));
        press(QStringLiteral("&Next >"));
    });
    driver.add("editor: b2's upper mark to OneX, both tabs, Finish", dea, [&] {
        // The index in the control's name counts from 0, so 1 means b2.
        auto* mark = dea()->findChild<platform::PictureBox*>(QStringLiteral("picMarkBU(1)"));
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(mark->isVisible());
        // Pressed in its middle, moved 67 pixels (a quarter chart unit each) left in steps, released.
        const QPoint start = mark->mapToGlobal(QPoint(mark->width() / 2, mark->height() / 2));
        // The start point is kept in screen coordinates and mapped back for each event. The mark
        // moves along with the drag, so a fixed local point would add the mark's own movement to
        // the mouse's.
        QTest::mousePress(mark, Qt::LeftButton, {}, mark->mapFromGlobal(start));
        // Intermediate moves make this a drag rather than a single jump. The last one ends where
        // the button is released, 67 pixels to the left.
        for (int dx : {-10, -30, -50, -67})
            QTest::mouseMove(mark, mark->mapFromGlobal(start + QPoint(dx, 0)));
        QTest::mouseRelease(mark, Qt::LeftButton, {}, mark->mapFromGlobal(start + QPoint(-67, 0)));
        // Each tab visit adds the titles that match at that moment. Two entries in tab order are
        // expected afterwards, so a title that did not follow the tab would fail the comparison.
        for (int tab : {1, 2}) {
            clickScaleTab(tab);
            for (auto* frame : dea()->findChildren<platform::Frame*>())
                if (frame->title().startsWith(QStringLiteral("Relative importance")))
                    shownTargets.push_back(frame->title());
        }
        press(QStringLiteral("&Finish"));
    });
    // Returns when the wizard has closed; the steps queued above run during this call.
    window->menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    ASSERT_TRUE(driver.finished()) << driver.pending();
    // b2 narrowed below 1 shows as the reference's ratio to it; c2 as it is.
    EXPECT_EQ(shownTargets, (std::vector<QString>{"Relative importance (weight ratio Wb1/Wb2)",
                                                  "Relative importance (weight ratio Wc2/Wc1)"}));

    // Shared by the records in memory and those read from the file, so both are held to the same
    // numbers. The trace label tells which of them failed.
    auto expectResults = [](const common::DecisionRecords& r, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_NEAR(r.DocResults.FinalWeightsL[1].numberOrZero(), 0.5, 1e-4);
        // The final weight is the middle of the narrowed interval: (0.5 + 1.0) / 2 = 0.75.
        EXPECT_NEAR(r.DocResults.FinalWeights[1].numberOrZero(), 0.75, 1e-4);
        EXPECT_NEAR(r.DocResults.FinalWeightsU[1].numberOrZero(), 1.0, 1e-4);
        // Index 0 is the reference b1, whose weight stays at exactly 1, so no tolerance is needed.
        EXPECT_EQ(r.DocResults.FinalWeights[0].numberOrZero(), 1.0);
        const double scores[] = {1, 1, 0.846296, 0.392865};
        // The first two alternatives tie with a score of 1 and share rank 1, so the next rank is 3
        // and not 2.
        const common::Integer ranks[] = {1, 1, 3, 4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(r.DocResults.AltPriorityVal[i].numberOrZero(), scores[i], 1e-6) << i;
            EXPECT_EQ(r.DocResults.AltPriOrder[i], platform::Variant(ranks[i])) << i;
        }
    };
    expectResults(state::docSlot(slot).records, "document");
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    expectResults(saved, "saved file");

    // Reopened, the page offers the narrowed interval as the final value preference regions.
    state::docSlot(slot).state.IsModified = false;
    window->menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();
    // The old pointer belongs to the closed window and must be replaced before the menu is used
    // again.
    window = hosting::test::openFile(app, path, false); // saved with its decision situation
    ASSERT_NE(window, nullptr);
    // Starts empty and stays so if no grid shows a b2 row, which the last comparison then reports.
    QString shown;
    orvex::test::WizardDriver again;
    again.add("intervals: the final regions, Cancel", dea, [&] {
        platform::ComboBox* source = nullptr;
        // The combo box is recognised by its content: exactly two entries, the second being the
        // final regions. List positions count from 0.
        for (auto* combo : dea()->findChildren<platform::ComboBox*>())
            if (combo->listCount() == 2 && combo->list(1) == QStringLiteral("The final value preference regions"))
                source = combo;
        ASSERT_NE(source, nullptr);
        source->setListIndex(1);
        // Read after the source has been switched, since the grid shows the intervals of the
        // chosen source. Column 1 holds the name and column 3 the interval; hidden grids are
        // passed over.
        for (auto* grid : dea()->findChildren<platform::FlexGrid*>())
            for (int r = 0; r < grid->rows(); ++r)
                if (grid->isVisible() && grid->textMatrix(r, 1) == QStringLiteral("b2"))
                    shown = grid->textMatrix(r, 3);
        press(QStringLiteral("&Cancel"));
    });
    window->menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    ASSERT_TRUE(again.finished()) << again.pending();
    EXPECT_EQ(shown, "[0.50,    1.00]");
}

} // namespace
