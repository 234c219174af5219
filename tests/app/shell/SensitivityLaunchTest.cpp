// The main window's sensitivity buttons: the document is saved first, the wizard is created by its class
// identifier (a fake registered in process under the real identifier), given the saved file and shown;
// its events end it.
#include <MainWindowHarness.h>

#include <fakes/FakeSendoraDll.h>
#include <fakes/FakeSndDEA.h>

#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>

#include <platform/controls/StatusBar.h>
#include <platform/ui/MsgBox.h>

#include <gtest/gtest.h>

using harness::MainWindowHarness;

namespace {

struct Launch {
    MainWindowHarness app;
    std::shared_ptr<fakes::WizardLog> log = std::make_shared<fakes::WizardLog>();
    QStringList statusWhileShown;

    document::frmTemplate& documentWithModel(int model)
    {
        document::frmTemplate& window = app.newDocument();
        state::docSlot(window.slot()).records.DecisionFileHeader.SelMCDAMethod = static_cast<common::Integer>(model);
        state::SetWorkflowStage(window, 70);
        return window;
    }
    QString status() const { return app.main->sbStatusBar->panelText(1); }
};

// The launch table covers what each button asks of its wizard for a saved document; an untitled one is
// saved first and the wizard reads the file the save made.
TEST(SensitivityLaunch, AnUntitledDocumentIsSavedFirstAndTheWizardReadsTheSavedFile)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(SendoraDllClassId, [&] {
        return std::make_shared<fakes::FakeSendoraDll>(t.log, [&](fakes::FakeSendoraDll&, std::int16_t) {
            t.statusWhileShown << t.status();
        });
    });
    document::frmTemplate& window = t.documentWithModel(1);
    state::SetStatusText(QStringLiteral(" Before the click."));
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    const QString path = t.app.programFolder() + "/My Decisions/Saved1.ORX";
    EXPECT_EQ(t.log->calls, (QStringList{"GetCurFileData(" + t.app.programFolder() + ", 0, " + path + ")",
                                         "ShowSendora_MAVT(1)", "ShowSendora_MAVT returns"}));
    ASSERT_EQ(t.app.saves.calls.size(), 1u);
    EXPECT_EQ(t.app.saves.calls[0].window, &window);
    // The form was shown once, under the status text of before the click; the loading text follows it.
    EXPECT_EQ(t.statusWhileShown, QStringList{" Before the click."});
    EXPECT_EQ(t.status(), "Loading sensitivity analysis wizard, please wait ...");
}

TEST(SensitivityLaunch, ALiveWizardStartsNothingAndOnlyTheAnalysisFormsEndIt)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(SendoraDllClassId,
                                             [&] { return std::make_shared<fakes::FakeSendoraDll>(t.log); });
    t.documentWithModel(0);
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    EXPECT_EQ(t.log->created, 1);

    // The wizard's status texts pass through; a click on a name asks the same object to show a dialog.
    auto* wizard = static_cast<fakes::FakeSendoraDll*>(hosting::HostOf(*t.app.main).mSendora_MAVT.get().get());
    wizard->events.raise([](SendoraDllEvents& sink) { sink.SendMasseges("Computing the weights effect"); });
    EXPECT_EQ(t.status(), "Computing the weights effect");
    wizard->events.raise([](SendoraDllEvents& sink) { sink.ShowSendora(3); });
    EXPECT_EQ(t.log->calls.last(), "ShowSendora_MAVT returns");
    EXPECT_TRUE(t.log->calls.contains("ShowSendora_MAVT(3)"));

    // A dialog's unload keeps the wizard; the analysis form's ends it, and the next click creates anew.
    wizard->events.raise([](SendoraDllEvents& sink) { sink.UnloadSendora(3); });
    EXPECT_EQ(t.status(), " Ready.");
    EXPECT_EQ(t.log->calls.last(), "UnloadSendora(3)");
    EXPECT_TRUE(hosting::HostOf(*t.app.main).mSendora_MAVT);
    wizard->events.raise([](SendoraDllEvents& sink) { sink.UnloadSendora(1); });
    EXPECT_EQ(t.log->calls.last(), "UnloadSendora(1)");
    EXPECT_FALSE(hosting::HostOf(*t.app.main).mSendora_MAVT);
    t.app.main->tbSensitivityAnalyses_ButtonClick("SEA");
    EXPECT_EQ(t.log->created, 2);
}

TEST(SensitivityLaunch, TheDeaWizardsUnloadEndsIt)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(clsSnd_DEAClassId,
                                             [&] { return std::make_shared<fakes::FakeSndDEA>(t.log); });
    t.documentWithModel(5);
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    auto* wizard = static_cast<fakes::FakeSndDEA*>(hosting::HostOf(*t.app.main).mSendora_DEA.get().get());
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(t.log->calls.contains("ShowSendora_DEA(0)"));
    wizard->events.raise([](clsSnd_DEAEvents& sink) { sink.UnloadSndDEA(0); });
    EXPECT_EQ(t.log->calls.last(), "UnloadSndDEA(0)");
    EXPECT_EQ(t.status(), " Ready.");
    EXPECT_FALSE(hosting::HostOf(*t.app.main).mSendora_DEA);
}

TEST(SensitivityLaunch, AFailedSaveLaunchesNothing)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(SendoraDllClassId,
                                             [&] { return std::make_shared<fakes::FakeSendoraDll>(t.log); });
    t.documentWithModel(0);
    t.app.saves.succeed = false;
    const QString before = t.status();
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    EXPECT_EQ(t.log->created, 0);
    EXPECT_EQ(t.status(), before);
}

TEST(SensitivityLaunch, WithoutTheComponentTheRegistryTellsTheUserAndTheReferenceStaysEmpty)
{
    Launch t;
    t.documentWithModel(0);
    // A component that makes no object, as one that failed to load.
    platform::ScopedFactoryRegistration broken(SendoraDllClassId, [] { return std::shared_ptr<SendoraDll>(); });
    t.app.ui.answerMessage(platform::vbOK);
    t.app.main->tbSensitivityAnalyses_ButtonClick("WEA");
    ASSERT_EQ(t.app.ui.messages().size(), 1u);
    EXPECT_TRUE(t.app.ui.messages()[0].text.contains(SendoraDllClassId));
    EXPECT_FALSE(hosting::HostOf(*t.app.main).mSendora_MAVT);
}

} // namespace
