// The Process menu's value-function item with no fake in place: the real component from bin/components,
// driven through its own buttons.
#include <MainWindowHarness.h>
#include <ModalDriver.h>

#include <hosting/WizardHost.h>
#include <shell/WorkflowStage.h>

#include <platform/controls/Buttons.h>

#include <QApplication>

#include <gtest/gtest.h>

using platform::Variant;

namespace {

// One benefit attribute, scores 10, 20, 30, with the linear function and five sample points the value
// table gives it.
document::frmTemplate& valueTableDocument(harness::MainWindowHarness& app)
{
    document::frmTemplate& window = app.newDocument();
    auto& r = shell::docSlot(window.slot()).records;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    r.DecisionFileHeader.AltNum = 3;
    r.DecisionFileHeader.AttNum = 1;
    r.DocAttributes.AttName[0] = QStringLiteral("Floor space");
    r.DocAttributes.AttProperty[0] = QStringLiteral("0");
    for (int i = 0; i < 3; ++i) {
        r.DocScores.AltPScore(i, 0) = Variant(10.0 * (i + 1));
        r.DocValues.AttVData(i, 0) = 0.5 * i;
    }
    auto& vf = r.DocValueFunctions;
    vf.ScoreMinimum[0] = 10;
    vf.ScoreMiddle[0] = 20;
    vf.ScoreMaximum[0] = 30;
    vf.SmpSize[0] = 5;
    vf.MaxVal = 1;
    vf.VFunParA[0] = 0.05;
    vf.VFunParB[0] = -0.5;
    for (int k = 0; k < 5; ++k) {
        vf.SmpX(0, k) = Variant(static_cast<float>(10 + 5 * k));
        vf.SmpY(0, k) = Variant(static_cast<float>(0.25 * k));
    }
    shell::SetWorkflowStage(window, 40);
    return window;
}

platform::CommandButton* button(const QString& caption)
{
    QWidget* page = QApplication::activeModalWidget();
    if (!page)
        return nullptr;
    for (auto* b : page->findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Chooses the menu item and presses the wizard's buttons in turn.
bool runFromMenu(document::frmTemplate& window, const QStringList& presses)
{
    orvex::test::WizardDriver driver;
    for (const QString& pressed : presses)
        driver.add(pressed.toStdString(), [] { return QApplication::activeModalWidget(); }, [pressed] {
            platform::CommandButton* b = button(pressed);
            ASSERT_NE(b, nullptr) << pressed.toStdString();
            b->setValue(true);
        });
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));
    return driver.finished();
}

} // namespace

TEST(RealCurvana, CancelKeepsTheRecordsSavesAndLetsTheItemWorkAgain)
{
    harness::MainWindowHarness app;
    document::frmTemplate& window = valueTableDocument(app);
    const common::DecisionRecords before = shell::docSlot(window.slot()).records;
    ASSERT_TRUE(runFromMenu(window, {QStringLiteral("&Cancel")}));
    EXPECT_EQ(shell::docSlot(window.slot()).records, before);
    EXPECT_EQ(app.saves.calls.size(), 2u);
    EXPECT_FALSE(hosting::HostOf(window).mCurvana);

    ASSERT_TRUE(runFromMenu(window, {QStringLiteral("&Next >"), QStringLiteral("&Finish")}));
    const auto& r = shell::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocStatus.WorkflowStage, 50);
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(1, 0), 0.5);
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(2, 0), 1.0);
    EXPECT_EQ(r.DocValueFunctions.MaxVal, 1);
    EXPECT_EQ(app.saves.calls.size(), 4u);
    EXPECT_FALSE(hosting::HostOf(window).mCurvana);
}
