// The technique pages opened by the wizard object as the settings page's Next asks for them, with a fake
// settings page and a fake host: centred and modal, Back to the settings page at the page's place, a new
// page on the kept data, the close box, Specification and the host's events.
#include "PageFixture.h"
#include "WizardHarness.h"

#include <CurvanaDllObject.h>
#include <frmCvnCurveDrawing.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

namespace {

// The settings page reduced to what the technique pages need of it: the working data prepared on load,
// Next to a technique, Cancel.
class FakeSettings : public CvnPage {
public:
    using CvnPage::CvnPage;
    // Plays the settings page's Next: the choice goes into the shared run data first, then the
    // page is hidden, then the technique page is asked for at this page's own position.
    void next(int technique)
    {
        data().run.SelTechnique = static_cast<std::int16_t>(technique);
        raise([](CvnPageEvents& e) { e.HideForm(SettingsPage); });
        // Hiding leaves the window's position as it was, so it can still be read here. After a
        // Back it is the place the technique page was left at.
        const auto l = static_cast<float>(left());
        const auto t = static_cast<float>(top());
        raise([&](CvnPageEvents& e) { e.ShowForm(static_cast<std::int16_t>(technique), l, t); });
    }
    void cancel() { raise([](CvnPageEvents& e) { e.UnloadCurvana(); }); }

protected:
    void onLoad() override
    {
        resize(400, 300);
        LoadWorkingRanges(data());
        InitVFunWorkData(data());
        data().working.MaxVal = data().received.MaxVal;
    }
    void onUnload(bool&) override { raise([](CvnPageEvents& e) { e.UnloadCurvana(); }); }
};

// A host that owns the wizard through mCurvana and logs what it is told, in order, so that the
// tests can check how a run ends.
struct Host : CurvanaDllEvents {
    platform::WithEvents<CurvanaDll, CurvanaDllEvents> mCurvana;
    QStringList events;
    // Logs the name alone; the exported arrays are not looked at here.
    void ExportResults(VariantArray&, VariantArray&, VariantArray&, VariantArray&, std::int16_t, Variant&,
                       VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&,
                       VariantArray&, VariantArray&) override
    {
        events << "ExportResults";
    }
    void SendMasseges(const QString& Msg) override { events << Msg; }
    // The wizard is told to unload before the reference is dropped, since after the reset there is
    // nothing left to call through. This runs while ShowCurvana is still on the stack, so the
    // caller of ShowCurvana needs a reference of its own.
    void UnloadCurvana() override
    {
        events << "UnloadCurvana";
        mCurvana->UnloadCurvana();
        mCurvana.reset();
    }
    // Passed on without a log entry, so it cannot disturb the checks on the last events.
    void UnloadCvnVFS() override { mCurvana->UnloadCvnVFS(); }
};

// Hands over the decision and the received functions as a host does before ShowCurvana: Price as a
// cost and Quality as a benefit attribute, both from 10 to 40, with 100 as the maximum value.
void transfer(CurvanaDll& wizard)
{
    auto d = document({{QStringLiteral("Price"), "1", 10, 25, 40, {10, 25, 40}},
                       {QStringLiteral("Quality"), "0", 10, 25, 40, {10, 20, 40}}},
                      100, 2);
    const DecisionData& dec = d->decision;
    wizard.TransferData(Variant(dec.OrvexDir), 0, dec.AltNum, dec.AttNum, dec.AltPScore, dec.AttVData, dec.AttName,
                        dec.AttDefinition, dec.AttProperty);
    const ReceivedVFunData& r = d->received;
    wizard.TransferVFunData(r.ScoreMinimum, r.ScoreMiddle, r.ScoreMaximum, r.MaxVal, r.VFTechniqueID, r.SmpSize, r.SmpX,
                            r.SmpY, r.VFunParA, r.VFunParB, r.VFunParC, r.VFunParD, r.VFunType);
}

// The settings page of `table` replaced by the fake one, which `settings` then points at.
void useFakeSettings(PageTable& table, FakeSettings*& settings)
{
    // The factory keeps a reference to the caller's pointer, so that variable must outlive the
    // table and the wizard built from it. It stays null until the wizard makes the page.
    table.pages[SettingsPage] = [&settings](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        auto page = std::make_unique<FakeSettings>(std::move(data));
        // Taken before ownership passes to the wizard; the pointer is good only as long as the
        // wizard keeps the page.
        settings = page.get();
        return page;
    };
}

} // namespace

TEST(TechniqueNavigation, NextBackCloseBoxAndANewPageOnTheKeptData)
{
    PageTable table = defaultPageTable();
    int pagesMade = 0;
    // The init capture copies the real factory before the slot is overwritten. Looking the slot up
    // inside the lambda instead would find this wrapper and call it without end.
    table.pages[CurveDrawing] = [&pagesMade, real = table.pages[CurveDrawing]](std::shared_ptr<CvnMainData> data) {
        ++pagesMade;
        return real(std::move(data));
    };
    FakeSettings* settings = nullptr;
    useFakeSettings(table, settings);
    // The table is moved into the wizard, so both replacements have to be in place by now.
    auto object = std::make_shared<CurvanaDllObject>(std::move(table));
    Host host;
    host.mCurvana.set(object, host);
    transfer(*object);
    CurvanaDllObject* wizard = object.get(); // alive while the host holds it
    // Looked up afresh on each call, because Back destroys the page and the next one is another
    // object; the result is null while there is none.
    const auto page = [&]() -> frmCvnCurveDrawing* {
        return static_cast<frmCvnCurveDrawing*>(wizard->window(CurveDrawing));
    };
    const auto settingsWindow = [&]() -> QWidget* { return settings; };

    // The steps are queued before the launch because ShowCurvana returns only when the wizard has
    // ended; they run during that call.
    WizardDriver driver;
    QPoint pagePlace;
    driver.add("settings: Next to curve drawing", settingsWindow, [&] { settings->next(CurveDrawing); });
    driver.add("curve drawing: Linear on Price, moved, Back", [&]() -> QWidget* { return page(); }, [&] {
        frmCvnCurveDrawing& p = *page();
        EXPECT_EQ(pagesMade, 1);
        EXPECT_EQ(p.caption(), "Value Function Wizard: Curve Drawing");
        EXPECT_TRUE(p.isShownModally());
        EXPECT_FALSE(settings->isVisible());
        const QRect screen = QApplication::primaryScreen()->geometry();
        EXPECT_NEAR(p.frameGeometry().center().x(), screen.center().x(), 2) << "centred";
        EXPECT_TRUE(host.events.contains("Specify single-attribute value functions."));
        // Linear counts as a judgement on Price, the attribute on show. It puts the mark before
        // the name in the list, which the second page is checked for.
        p.cmdLinear().setValue(true);
        // Moved away from the centre, so that the settings page can match this place only by
        // taking it from the page.
        p.moveForm(1500, 1200);
        pagePlace = p.pos();
        // Comes last because Back releases the page, after which p must not be used; pagePlace was
        // saved for the same reason.
        p.cmdBack().setValue(true);
    });
    driver.add("settings: at the page's place, Next again", settingsWindow, [&] {
        EXPECT_EQ(settings->pos(), pagePlace);
        EXPECT_EQ(page(), nullptr) << "Back released the page";
        settings->next(CurveDrawing);
    });
    driver.add("a new curve drawing page: the close box", [&]() -> QWidget* { return page(); }, [&] {
        frmCvnCurveDrawing& p = *page();
        // A count of 2 shows that the second Next built a new page instead of showing the first
        // again.
        EXPECT_EQ(pagesMade, 2);
        EXPECT_EQ(p.cmbAttributes().list(0), QStringLiteral(" \u00A4 Price")) << "the judgement is kept";
        p.close();
    });
    // Watches the wizard without owning it, to show at the end that no reference is left.
    std::weak_ptr<CurvanaDll> released;
    {
        // Keeps the wizard alive through ShowCurvana, as the host drops its reference during the
        // call. With the test's own reference reset below, this is the last one, and it goes at
        // the end of the block.
        const std::shared_ptr<CurvanaDll> launch = host.mCurvana.get();
        released = launch;
        object.reset();
        launch->ShowCurvana();
    }
    // The close box ends the wizard as Cancel does: no results, the host has let the wizard go.
    EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending();
    EXPECT_EQ(host.events.back(), "UnloadCurvana");
    // The fake settings page raises the same event when it unloads, so the count also shows that
    // the teardown does not reach the host a second time.
    EXPECT_EQ(host.events.count("UnloadCurvana"), 1);
    EXPECT_FALSE(host.events.contains("ExportResults"));
    EXPECT_FALSE(host.mCurvana);
    EXPECT_TRUE(released.expired());
}

TEST(TechniqueNavigation, EveryTechniquePageOpensGoesBackFinishesAndItsCloseBoxEndsTheWizard)
{
    const std::pair<int, const char*> pages[] = {
        {MidPoint, "Value Function Wizard: Middle Point Setting"},
        {DirectRating, "Value Function Wizard: Direct Rating"},
        {CurveDrawing, "Value Function Wizard: Curve Drawing"},
        {CategoryIdentification, "Value Function Wizard: Category Identification"},
        {DifferenceStandardSequence, "Value Function Wizard: Difference Standard Sequences"},
        {Bisection, "Value Function Wizard: Bisection"},
        {VariableProbability, "Value Function Wizard: Variable Probability"},
        {VariableCertainty, "Value Function Wizard: Variable Certainty Equivalent"},
    };
    // Finds a button by its full text, including the ampersand of the access key, and clicks the
    // first match.
    const auto press = [](QWidget& window, const QString& text) {
        for (auto* b : window.findChildren<platform::CommandButton*>())
            if (b->text() == text) {
                b->setValue(true);
                // Leaves at once: the click may have destroyed the window and the buttons still to
                // be visited.
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
    for (const auto& [technique, caption] : pages) {
        SCOPED_TRACE(caption);
        // Two launches on one host: the first ends at the page's close box, the second finishes.
        Host host;
        for (const bool closeBox : {true, false}) {
            SCOPED_TRACE(closeBox ? "close box" : "Finish");
            PageTable table = defaultPageTable();
            FakeSettings* settings = nullptr;
            useFakeSettings(table, settings);
            auto object = std::make_shared<CurvanaDllObject>(std::move(table));
            // The host is shared by both launches, so the log is emptied to keep the first ending
            // out of the second check.
            host.events.clear();
            host.mCurvana.set(object, host);
            transfer(*object);
            CurvanaDllObject* wizard = object.get();
            const int t = technique;
            const auto page = [wizard, t]() -> QWidget* { return wizard->window(t); };
            const auto settingsWindow = [&]() -> QWidget* { return settings; };

            WizardDriver driver;
            driver.add("settings: Next", settingsWindow, [&] { settings->next(t); });
            driver.add("page: Back", page, [&] {
                EXPECT_EQ(page()->windowTitle(), caption);
                press(*page(), "< &Back");
            });
            driver.add("settings: Next again", settingsWindow, [&] { settings->next(t); });
            if (closeBox)
                driver.add("page: the close box", page, [&] { page()->close(); });
            else
                driver.add("page: Finish", page, [&] { press(*page(), "&Finish"); });
            std::weak_ptr<CurvanaDll> released;
            {
                const std::shared_ptr<CurvanaDll> launch = host.mCurvana.get();
                released = launch;
                object.reset();
                launch->ShowCurvana();
            }
            EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending();
            const QStringList ending = closeBox ? QStringList{"UnloadCurvana"} : QStringList{"ExportResults", "UnloadCurvana"};
            // Compares only the tail, since messages come before it: with five events and a
            // Finish, mid(3) gives the last two.
            EXPECT_EQ(host.events.mid(host.events.size() - ending.size()), ending);
            // Needed beside the tail check: after the close box the tail is a single event, and an
            // earlier ExportResults would go unnoticed.
            EXPECT_EQ(host.events.contains("ExportResults"), !closeBox);
            EXPECT_FALSE(host.mCurvana);
            EXPECT_TRUE(released.expired());
        }
    }
}
