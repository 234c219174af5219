// The component's show and unload handshake with a host that answers as the main program does: form
// numbers, the information dialogs nested in an analysis form, every way of closing, an unread decision.
#include "SendoraHost.h"

#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QScreen>

#include <gtest/gtest.h>

namespace sendora::test {
namespace {

using Events = std::vector<std::string>;

// The frame, title bar included, is measured against the screen area left free by panels. Three
// pixels of slack on each axis absorb rounding and uneven window borders.
bool centred(QWidget& w)
{
    const QPoint offset = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

// The host holds the wizard in mSendora while the test keeps only a weak pointer, so the pointer
// expiring after the reset shows that no ignored call left a reference behind.
TEST(Handshake, FormNumbersOutsideTheFourDoNothing)
{
    SavedDecision saved(Mavt3());
    SendoraHost host;
    const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
    for (std::int16_t form : {0, 5, -1}) {
        host.show(form);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    std::int16_t seven = 7;
    host.mSendora->UnloadSendora(seven);
    // A dialog that was never shown: nothing to hide.
    std::int16_t three = 3;
    host.mSendora->UnloadSendora(three);
    // An empty list rules out the opening SendMasseges as well as any unload event, so a refused
    // number must not start the handshake at all.
    EXPECT_EQ(host.events, (Events{}));
    host.mSendora.reset();
    EXPECT_TRUE(wizard.expired());
}

TEST(Handshake, DialogsNestInTheWeightsEffectAndEachOneIsFresh)
{
    SavedDecision saved(Mavt3());
    SendoraHost host;
    const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
    struct Seen {
        QString name, description;
        bool centred = false;
        QWidget* window = nullptr;
    };
    std::vector<Seen> seen;
    QString attribute[3];
    // Runs while the dialog is modal. The texts are copied out because the dialog is dismissed by
    // the OK press, long before the expectations on them are checked.
    const auto readAlternative = [&] {
        QWidget& d = *modal();
        seen.push_back({text(d, "labASAAltName"), text(d, "labASAAltDescrip"), centred(d), &d});
        EXPECT_FALSE(wizard.expired());
        button(d, QStringLiteral("OK"))->setValue(true);
    };
    // Name and row are captured by value because the returned step runs after this call has ended.
    // Rows count from 0, so row 1 is A2, and modal() is looked up only when the step runs.
    const auto clickName = [](const char* name, int row) {
        return [name, row] { control<platform::CommandButton>(*modal(), name, row)->setValue(true); };
    };
    bool blockedWhileShown = true;
    // All steps are queued before the show call, which returns only once the form has closed.
    // Captions alternate between form and dialog, so each dialog has to end before the form is
    // used again.
    orvex::test::WizardDriver driver;
    driver.add("A2's name", modalTitled(WeightsCaption), clickName("labAltName", 1));
    driver.add("A2's dialog", modalTitled(AlternativeCaption), readAlternative);
    driver.add("A1's name", modalTitled(WeightsCaption), clickName("labAltName", 0));
    driver.add("A1's dialog", modalTitled(AlternativeCaption), readAlternative);
    driver.add("A3's name", modalTitled(WeightsCaption), clickName("labAltName", 2));
    driver.add("A3's dialog", modalTitled(AlternativeCaption), readAlternative);
    driver.add("Comfort's name", modalTitled(WeightsCaption), clickName("labAttName", 1));
    driver.add("Comfort's dialog", modalTitled(AttributeCaption), [&] {
        QWidget& d = *modal();
        attribute[0] = text(d, "labASCCritName");
        attribute[1] = text(d, "labASCCritDefinition");
        attribute[2] = text(d, "labASCCritProperty");
        // The title bar's close is the dialog's OK.
        d.close();
    });
    driver.add("the form's close box", modalTitled(WeightsCaption), [&] {
        // Read before the close, when the latest event should be UnloadSendora(4) from the
        // attribute dialog. The flag starts out true, so it means something only together with
        // driver.finished(), which shows that this step ran.
        blockedWhileShown = host.events.back() != "UnloadSendora(1)";
        modal()->close();
    });
    host.show(1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_TRUE(blockedWhileShown);
    EXPECT_TRUE(wizard.expired());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "A2");
    EXPECT_EQ(seen[0].description, "Second offer");
    EXPECT_TRUE(seen[0].centred);
    EXPECT_EQ(seen[1].name, "A1");
    EXPECT_EQ(seen[2].name, "A3");
    EXPECT_EQ(attribute[0], "Comfort");
    EXPECT_EQ(attribute[1], "Seat comfort");
    EXPECT_EQ(attribute[2], "Benefit-oriented");
    // Three alternative dialogs and one attribute dialog give four show and unload pairs; with the
    // opening message and form 1's own unload that makes ten entries. The host's own request for
    // form 1 leaves none.
    EXPECT_EQ(host.events, (Events{"SendMasseges", "ShowSendora(3)", "UnloadSendora(3)", "ShowSendora(3)",
                                   "UnloadSendora(3)", "ShowSendora(3)", "UnloadSendora(3)", "ShowSendora(4)",
                                   "UnloadSendora(4)", "UnloadSendora(1)"}));
}

TEST(Handshake, TheCriterionsPropertyFollowsItsLeadingNumber)
{
    // Only a leading number of exactly 1 means cost. Empty text counts as benefit, as 0 and 2 do,
    // and "1 (cost)" still reads as 1 despite the words after it.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Cost-oriented"}, {"0", "Benefit-oriented"}, {"", "Benefit-oriented"}, {"2", "Benefit-oriented"},
        {"1 (cost)", "Cost-oriented"}};
    for (const auto& [property, shown] : cases) {
        SCOPED_TRACE(property);
        DecisionRecords records = Mavt3();
        // Index 2 is Cost, the same row that the first step clicks. The change has to precede
        // SavedDecision, since the wizard reads the saved file.
        records.DocAttributes.AttProperty[2] = QString::fromLatin1(property);
        SavedDecision saved(records);
        SendoraHost host;
        host.create(saved.path());
        QString seen;
        orvex::test::WizardDriver driver;
        driver.add("Cost's name", modalTitled(ScoresCaption),
                   [] { control<platform::CommandButton>(*modal(), "labAttName", 2)->setValue(true); });
        driver.add("Cost's dialog", modalTitled(AttributeCaption), [&] {
            seen = text(*modal(), "labASCCritProperty");
            button(*modal(), QStringLiteral("OK"))->setValue(true);
        });
        driver.add("Cancel", modalTitled(ScoresCaption), [] { button(*modal(), QStringLiteral("Cancel"))->setValue(true); });
        host.show(2);
        EXPECT_TRUE(driver.finished()) << driver.pending();
        EXPECT_EQ(seen, QString::fromLatin1(shown));
    }
}

TEST(Handshake, ReleasedInsideItsOwnEventAndLaunchedAgain)
{
    SavedDecision saved(Mavt3());
    // The first pass shows form 1 and the second form 2, each with a new host and wizard, so
    // anything left in the process by the first release would disturb the second launch.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        SendoraHost host;
        // The host lets go of its last reference inside the handler, while the form is still raising.
        host.onUnload = [&](std::int16_t) { host.mSendora.reset(); };
        const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
        orvex::test::WizardDriver driver;
        driver.add("Close", modalTitled(launch == 0 ? WeightsCaption : ScoresCaption),
                   [] { button(*modal(), QStringLiteral("&Close"))->setValue(true); });
        host.show(static_cast<std::int16_t>(launch + 1));
        EXPECT_TRUE(driver.finished()) << driver.pending();
        // The handler has already dropped the host's reference, so whatever kept the object alive
        // during the event must have let go by the time show returns.
        EXPECT_TRUE(wizard.expired());
        EXPECT_EQ(host.events.back(), launch == 0 ? "UnloadSendora(1)" : "UnloadSendora(2)");
    }
}

TEST(Handshake, AnUnreadDecisionShowsNoFormAndEndsTheWizardOnce)
{
    // Declared outside the loop, so messages and beeps add up over both passes: one of each per
    // form gives the two expected below.
    platform::ScriptedUi ui;
    const platform::ScopedUiServices scope(ui);
    for (std::int16_t form : {1, 2}) {
        SCOPED_TRACE(form);
        // The answer is queued first because the message box comes up inside the show call.
        ui.answerMessage(platform::vbOK);
        SendoraHost host;
        const std::weak_ptr<SendoraDll> wizard = host.create(QStringLiteral("/nonexistent/folder/MAVT3.ORX"));
        host.show(form);
        // Comparing the whole list proves that the unload is raised once, with the requested
        // form's number, and that no SendMasseges precedes it.
        EXPECT_EQ(host.events, (Events{"UnloadSendora(" + std::to_string(form) + ")"}));
        EXPECT_TRUE(wizard.expired());
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "There are problems in accessing the relevant data.");
    EXPECT_EQ(ui.beeps(), 2);
}

} // namespace
} // namespace sendora::test
