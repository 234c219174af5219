// The real Tolvane_MAVT component, created by its class identifier from the components folder, reading a
// decision file from disk, its selection page modeless and its method pages modal, driven by access keys
// as a user would.
#include <CaptionFit.h>

#include "TlvFixture.h"
#include "TlvHost.h"

#include <ModalDriver.h>

#include <platform/controls/TextBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using platform::Variant;
using tlvtest::Host;

namespace {

// Compares the whole caption and returns null while no such window is visible, which makes it
// usable as a step's wait condition.
QWidget* visibleWindow(const QString& caption)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption)
            return w;
    return nullptr;
}

// The captions Step0 to Step2 begin with these same words, so only the exact comparison keeps the
// selection page apart from a method page.
QWidget* selectionPage() { return visibleWindow(QStringLiteral("Value Judgment Wizard")); }

// A button's text() includes the ampersand that marks its access key, so callers pass captions
// such as "&Finish".
QPushButton* button(QWidget* page, const QString& caption)
{
    for (auto* b : page->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Presses an access key on the page, which must be the active window, as the user's keyboard does.
void accessKey(QWidget* page, Qt::Key key)
{
    page->activateWindow();
    // Qt acts on access keys in the active window only, hence the wait. A failed assertion leaves
    // just this helper: the key is not sent, but the calling step runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    QTest::keyClick(page, key, Qt::AltModifier);
}

// Every page the run shows is looked at: its designed captions show whole, and what it shows is saved
// when ORVEX_SCREENSHOT_DIR names a folder.
void screenshot(QWidget* page, const char* name)
{
    // The caption check runs on every call, whether or not a folder for the pictures is named.
    EXPECT_EQ(captionfit::Clipped(*page), "") << name;
    const QString folder = qEnvironmentVariable("ORVEX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        page->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
}

// These have to match the page's titles letter for letter, spelling included, because the steps
// wait for a window with exactly this caption.
const QString Step0 = QStringLiteral("Value Judgment Wizard: Give an importantce order of the attirbutes");
const QString Step1 = QStringLiteral("Value Judgment Wizard: Select reference attributes for pairwise comparisons");
const QString Step2 = QStringLiteral("Value Judgment Wizard: Estimate intervals of the weight ratios");

class TolvaneEndToEnd : public ::testing::Test {
protected:
    // Shows the wizard at once, so run only has to work through the steps. The file index 2 given
    // here is the one expected back in the UnloadTolvane events.
    void launch(const QString& path)
    {
        host.mTolvaneMAVT.set(platform::CreateObject<Tlv_MAVT>(QString::fromLatin1(Tolvane_MAVTClassId)), host);
        ASSERT_TRUE(host.mTolvaneMAVT);
        // A weak reference, so that the test can see the object's end without keeping it alive.
        wizard = host.mTolvaneMAVT.get();
        host.mTolvaneMAVT->GetCurFileData(Variant(dir.path()), 2, path);
        host.mTolvaneMAVT->ShowTolvane();
    }
    void run(orvex::test::WizardDriver& driver) { orvex::test::runSteps(driver); }

    QTemporaryDir dir;
    Host host;
    std::weak_ptr<Tlv_MAVT> wizard;
};

} // namespace

TEST_F(TolvaneEndToEnd, AStoredDirectJudgementIsRestoredAndFinishedAgain)
{
    launch(tlvtest::writeDecision(dir, "stored.orx", tlvtest::decision(3, tlvtest::storedDirect())));
    QWidget* selection = selectionPage();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the selection page is modeless";
    auto* methods = selection->findChild<QListWidget*>();
    ASSERT_NE(methods, nullptr);
    // The stored judgement has already made its method the current item, so Alt+N can follow
    // without a choice.
    EXPECT_EQ(methods->currentItem()->text(), "Direct");

    orvex::test::WizardDriver driver;
    driver.addModeless("selection: Alt+N", selectionPage, [&] {
        // Taken before the key is sent, because the page is hidden once the direct page shows.
        screenshot(selection, "weights_mavt_selection");
        accessKey(selection, Qt::Key_N);
    });
    // An access key clicks its button a moment later (the button shows itself pressed first), so each step
    // waits for the caption of its own step.
    const auto step = [](const QString& caption) { return [caption] { return visibleWindow(caption); }; };
    driver.add("direct, order: Alt+N", step(Step0), [&] {
        QWidget* page = QApplication::activeModalWidget();
        EXPECT_EQ(page->windowTitle(), Step0);
        EXPECT_FALSE(selection->isVisible());
        screenshot(page, "weights_mavt_direct_order");
        accessKey(page, Qt::Key_N);
    });
    driver.add("direct, reference: Alt+N", step(Step1), [&] {
        QWidget* page = QApplication::activeModalWidget();
        EXPECT_EQ(page->windowTitle(), Step1);
        screenshot(page, "weights_mavt_direct_reference");
        accessKey(page, Qt::Key_N);
    });
    driver.add("direct, ratios: Finish", step(Step2), [&] {
        QWidget* page = QApplication::activeModalWidget();
        EXPECT_EQ(page->windowTitle(), Step2);
        screenshot(page, "weights_mavt_direct_ratios");
        QPushButton* finish = button(page, QStringLiteral("&Finish"));
        ASSERT_NE(finish, nullptr);
        QTest::mouseClick(finish, Qt::LeftButton);
    });
    run(driver);

    EXPECT_EQ(host.count("UnloadTolvane(2, True)"), 1);
    ASSERT_EQ(host.exports.size(), 1u);
    const Host::Export& e = host.exports[0];
    EXPECT_EQ(e.VJType, "MAVT_DIRECT");
    EXPECT_EQ(e.RefAttID, 0);
    // Each expected weight is the midpoint of its bounds. For the first attribute, (0.2 + 2/7) / 2
    // = 17/70, and for the third, (0.4 + 6/7) / 2 = 22/35.
    const std::vector<double> w{17.0 / 70, 27.0 / 140, 22.0 / 35}, wh{2.0 / 7, 2.0 / 7, 6.0 / 7}, wl{0.2, 0.1, 0.4};
    ASSERT_EQ(e.Weights.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(e.Weights[i], w[i], 1e-12);
        EXPECT_NEAR(e.WeightsH[i], wh[i], 1e-12);
        EXPECT_NEAR(e.WeightsL[i], wl[i], 1e-12);
    }
    EXPECT_EQ(host.messages.first(), "Select a method to make value judgments between the attributes.");
    EXPECT_TRUE(host.messages.contains("Order the attributes according to their relative importance."));
    // The host lets go of the object while handling UnloadTolvane, so its own reference is empty
    // and no other owner may be left.
    EXPECT_FALSE(host.mTolvaneMAVT);
    EXPECT_TRUE(wizard.expired());
}

TEST_F(TolvaneEndToEnd, BackAndCancelByAccessKeysEndWithoutWeights)
{
    launch(tlvtest::writeDecision(dir, "fresh.orx", tlvtest::decision(3)));
    orvex::test::WizardDriver driver;
    // Nothing is stored in this decision, and Alt+N without a choice still leads to the direct
    // page.
    driver.addModeless("selection: Alt+N", selectionPage, [] { accessKey(selectionPage(), Qt::Key_N); });
    driver.add("direct: Alt+B", [] { return visibleWindow(Step0); }, [] { accessKey(visibleWindow(Step0), Qt::Key_B); });
    // Cancel comes from inside the selection page's modal display, with the direct page's Back
    // still on the stack below it. Both have to unwind before the wizard can expire.
    driver.add("selection, modal: Alt+C", selectionPage, [] { accessKey(selectionPage(), Qt::Key_C); });
    run(driver);
    EXPECT_EQ(host.count("UnloadTolvane(2, False)"), 1);
    EXPECT_TRUE(host.exports.empty());
    EXPECT_TRUE(wizard.expired());
}

TEST_F(TolvaneEndToEnd, ATradeOffSeriesIsRegressedAndFinished)
{
    platform::ScriptedUi ui;
    // Installed before the launch and kept to the end of the test, so that a message box takes the
    // scripted answer and does not wait for a person.
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK); // the notice after the last trade-off
    launch(tlvtest::writeDecision(dir, "fresh.orx", tlvtest::decision(3)));
    QWidget* selection = selectionPage();
    ASSERT_NE(selection, nullptr);
    auto* methods = selection->findChild<QListWidget*>();
    ASSERT_NE(methods, nullptr);

    orvex::test::WizardDriver driver;
    driver.addModeless("selection: TradeOffs, Alt+N", selectionPage, [&] {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. Item 1 is the trade-offs method.
        QTest::mouseClick(methods->viewport(), Qt::LeftButton, {}, methods->visualItemRect(methods->item(1)).center());
        accessKey(selection, Qt::Key_N);
    });
    // The page is recognised by its text boxes and not by a caption. Null keeps the step waiting
    // while no such modal page is up.
    const auto tradeOffPage = [] {
        QWidget* page = QApplication::activeModalWidget();
        return page && page->findChild<platform::TextBox*>() ? page : nullptr;
    };
    driver.add("trade-offs: six equal pairs, Next, Finish", tradeOffPage, [&] {
        QWidget* page = QApplication::activeModalWidget();
        const QList<platform::TextBox*> boxes = page->findChildren<platform::TextBox*>();
        // The rows below fill the boxes by position, so a different number or order of boxes would
        // put scores in the wrong place. A failure here ends the step, not the whole test.
        ASSERT_EQ(boxes.size(), 4);
        // Scores of A and B on the pair's two criteria making them equally attractive, pair by pair.
        const std::vector<std::array<const char*, 4>> ex1{{"40", "10", "10", "60"}, {"30", "10", "10", "40"},
                                                          {"60", "10", "10", "30"}, {"10", "100", "70", "0"},
                                                          {"10", "70", "50", "10"}, {"10", "35", "35", "25"}};
        QPushButton* enter = button(page, QStringLiteral("&Enter"));
        ASSERT_NE(enter, nullptr);
        for (const auto& row : ex1) {
            for (int b = 0; b < 4; ++b) {
                boxes[b]->setFocus();
                // Selecting everything makes the typed digits replace what the box already holds,
                // such as the previous pair's score.
                boxes[b]->selectAll();
                QTest::keyClicks(boxes[b], QString::fromLatin1(row[b]));
            }
            QTest::mouseClick(enter, Qt::LeftButton);
        }
        // The loop has already entered six pairs, so this is a seventh press. One message box is
        // expected over the whole run, matching the single scripted answer.
        QTest::mouseClick(enter, Qt::LeftButton);
        screenshot(page, "weights_mavt_tradeoffs_entry");
        QTest::mouseClick(button(page, QStringLiteral("&Next >")), Qt::LeftButton);
        screenshot(page, "weights_mavt_tradeoffs_results");
        QTest::mouseClick(button(page, QStringLiteral("&Finish")), Qt::LeftButton);
    });
    run(driver);

    EXPECT_EQ(host.count("UnloadTolvane(2, True)"), 1);
    ASSERT_EQ(host.exports.size(), 1u);
    const Host::Export& e = host.exports[0];
    EXPECT_EQ(e.VJType, "MAVT_TRADEOFFS");
    // The first pair's scores differ by 30 on one criterion and by -50 on the other, and 0.5 * 30
    // - 0.3 * 50 = 0. All six pairs balance like this under these weights, so the fit is exact and
    // both bounds fall on the weight itself.
    const std::vector<double> w{0.5, 0.3, 0.2};
    ASSERT_EQ(e.Weights.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(e.Weights[i], w[i], 1e-9);
        EXPECT_NEAR(e.WeightsH[i], w[i], 1e-9);
        EXPECT_NEAR(e.WeightsL[i], w[i], 1e-9);
    }
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(wizard.expired());
}
