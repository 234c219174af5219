// The wizard object's page protocol and event relays, with fake pages and dialogs that press their buttons
// as a person would and a logging host that answers the events as the main program's handlers do.
#include "PlvFixture.h"
#include "PlvHost.h"

#include <AccessKeys.h>
#include <ModalDriver.h>

#include <PrilvaneDllObject.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>
#include <platform/ui/UiServices.h>
#include <widgets/dlgSimploSettings.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace prilvane;
using namespace prilvane::test;
using orvex::test::pressAccessKey;
using orvex::test::WizardDriver;

namespace {

// Drives a PrilvaneDllObject through whole wizard runs without the real pages. The fixture gives
// the object a table of factories that make fake windows and remember them, and connects it to a
// logging host. A test reads a decision file, queues steps with the driver and then shows the
// page; the steps run while the modal windows are open and make the pages raise their events. The
// object answers these by hiding, opening or releasing windows, or passes them on to the host.
// Reading must come before showing, because the model in the file decides which page appears.
const char* modelName(common::Integer model)
{
    switch (model) {
    case common::ModelMAVT: return "MAVT";
    case common::ModelAHP: return "AHP";
    case common::ModelDEA: return "DEA";
    }
    return "?";
}

// True when the window is centred on the screen's available area (within the few pixels of a window
// frame that the platform adds once the window is shown).
bool centred(const QWidget& w)
{
    const QRect area = w.screen()->availableGeometry();
    const QPoint offset = w.frameGeometry().center() - area.center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

// A page that raises the events its real counterpart raises, with arrays of its own.
class FakePage : public PlvPage {
public:
    // The page keeps a reference to the log, so the log must outlive it. The arrays have the
    // shapes for 3 attributes and 4 alternatives, matching the fixture's decision.
    FakePage(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts, common::Integer model,
             std::vector<std::string>& log)
        : PlvPage(std::move(data), std::move(charts)), model(model),
          FinalWeights(0, 2), FinalWeightsU(0, 2), FinalWeightsL(0, 2), AltPriorityVal(0, 3), AltPriOrder(0, 3),
          AttW(0, 3, 0, 2), log_(log)
    {
        resize(320, 200);
        setCaption(QStringLiteral("Fake %1 page").arg(QString::fromLatin1(modelName(model))));
        // A value that differs from the empty default, so that the host can show it read this
        // element during the export event.
        AltPriorityVal(2) = Variant(0.75);
    }

    const common::Integer model;
    int loads = 0;
    VariantArray FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder, AttW;

    // Notes the hide before passing it on. A page that is already hidden is logged too when it is
    // told to hide again, which lets a test see the order of the calls and not just the changes on
    // screen.
    void setVisible(bool visible) override
    {
        if (!visible)
            log_.push_back(std::string("hide ") + modelName(model));
        PlvPage::setVisible(visible);
    }

    void status(const QString& text) { raise([&](PlvPageEvents& e) { e.SendMasseges(text); }); }
    void hidePage() { raise([](PlvPageEvents& e) { e.UnloadPage(); }); }
    // Hides the page first and ends the wizard second. The host may drop the object during the
    // second event, so nothing follows it here.
    void cancel()
    {
        hidePage();
        raise([](PlvPageEvents& e) { e.UnloadPrilvane(); });
    }
    // Raises the export that belongs to the page's model, passing its own arrays by reference so
    // that the host can compare their addresses. The DEA page follows it with the solver settings,
    // as a second event.
    void exportResults()
    {
        switch (model) {
        case common::ModelMAVT:
            raise([&](PlvPageEvents& e) {
                e.ExportMAVTData(FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder);
            });
            break;
        case common::ModelAHP:
            raise([&](PlvPageEvents& e) {
                e.ExportAHPData(FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder);
            });
            break;
        case common::ModelDEA:
            raise([&](PlvPageEvents& e) {
                e.ExportDEAData(1, FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder, AttW);
            });
            raise([](PlvPageEvents& e) { e.ExportSimploSettings(200, 1E-09); });
            break;
        }
    }
    // Finish: the results, the page's hide event, then the end of the wizard.
    void finish()
    {
        exportResults();
        cancel();
    }
    void legend() { raise([](PlvPageEvents& e) { e.ShowLegend(); }); }
    void solverSettings() { raise([](PlvPageEvents& e) { e.ShowSimploSettings(); }); }

protected:
    // Counts how often the page is loaded, so that a test can tell showing a page again from
    // loading it anew.
    void onLoad() override { ++loads; }

private:
    std::vector<std::string>& log_;
};

// Stands in for either dialog: Dialog is the form to derive from, Events its event interface, and
// Done the event that ok() raises. One template thus serves dialogs whose closing events have
// different names.
template <class Dialog, class Events, void (Events::*Done)()>
class FakeDialog : public Dialog {
public:
    FakeDialog()
    {
        this->resize(200, 120);
        // Starts the dialog near the corner, so that it can be found centred only if something
        // moved it there.
        this->move(7, 9);
    }
    // OK: the dialog says it is done and waits to be hidden.
    void ok() { this->raise([](Events& e) { (e.*Done)(); }); }
};
using FakeLegend = FakeDialog<common::LegendDialog, common::dlgLegendEvents, &common::dlgLegendEvents::UnloadLegend>;
using FakeSettings = FakeDialog<common::SimploSettingsDialog, common::dlgSimploSettingsEvents,
                                &common::dlgSimploSettingsEvents::UnloadSimploSettings>;

// The windows the object makes, kept in the order made.
struct Windows {
    // The QPointers do not own the windows and turn null when a window is destroyed, which is how
    // the tests detect deletion. The lists keep such entries, so their sizes count windows made,
    // not windows alive.
    std::map<common::Integer, std::vector<QPointer<FakePage>>> pages;
    std::vector<QPointer<FakeLegend>> legends;
    std::vector<QPointer<FakeSettings>> settings;
    std::vector<std::string> log;

    // Builds factories that record a window before handing over its ownership. They capture this,
    // so the Windows must stay in place and outlive any object using the table.
    PlvPageTable table()
    {
        // The model is captured by value because the returned factory runs long after this call
        // has ended.
        const auto page = [this](common::Integer model) {
            return [this, model](std::shared_ptr<PCMainData> data,
                                 std::shared_ptr<common::mdPlvGraphs> charts) -> std::unique_ptr<PlvPage> {
                auto made = std::make_unique<FakePage>(std::move(data), std::move(charts), model, log);
                pages[model].push_back(made.get());
                return made;
            };
        };
        PlvPageTable t;
        t.frmPlvMAVT = page(common::ModelMAVT);
        t.frmPlvAHP = page(common::ModelAHP);
        t.frmPlvDEA = page(common::ModelDEA);
        t.dlgLegend = [this](auto, auto) -> std::unique_ptr<common::LegendDialog> {
            auto made = std::make_unique<FakeLegend>();
            legends.push_back(made.get());
            return made;
        };
        t.dlgSimploSettings = [this](auto, auto) -> std::unique_ptr<common::SimploSettingsDialog> {
            auto made = std::make_unique<FakeSettings>();
            settings.push_back(made.get());
            return made;
        };
        return t;
    }
    // Returns null both when no page of the model was made and when the latest one has been
    // destroyed.
    FakePage* last(common::Integer model) { return pages[model].empty() ? nullptr : pages[model].back().data(); }
    int count(common::Integer model) { return static_cast<int>(pages[model].size()); }
};

// Holds what a run needs: a folder for the decision files, the fake windows, the host and the step
// driver. The host owns the wizard object; the fixture keeps just a weak reference, so that a test
// can see when the object is really gone.
class PrilvaneProtocol : public ::testing::Test {
protected:
    void SetUp() override { useObject(windows.table()); }

    // Replaces the wizard object by one with the given table. Once made goes out of scope, the
    // host's reference is the one that keeps the object alive.
    void useObject(PlvPageTable table)
    {
        auto made = std::make_shared<PrilvaneDllObject>(std::move(table));
        wizard = made;
        host.mPrilvane.set(made, host);
    }

    // Saves a decision of the given model and has the object read it, as the host's launch does.
    void read(common::Integer model)
    {
        // The same decision serves for the three models; just the method code in the header
        // differs, and that code selects the page.
        common::DecisionRecords r = mavtDecision();
        r.DecisionFileHeader.SelMCDAMethod = model;
        const QString path = writeDecision(dir, QStringLiteral("Model%1.ORX").arg(model), r);
        object()->GetCurFileData(Variant("/opt/orvex"), 1, path);
        ASSERT_TRUE(object()->data().ReadSucceeded);
    }

    // Shows the page as the host's launcher does; with `hold`, with its own copy of the reference.
    void show(bool hold = true)
    {
        // A held copy keeps the object alive until this function returns, even if the host lets go
        // during an event. Without it, ShowPrilvane runs on a plain pointer and the object itself
        // must last until that call ends.
        std::shared_ptr<PrilvaneDll> launch = hold ? host.mPrilvane.get() : nullptr;
        object()->ShowPrilvane();
    }
    // Fails and names the waiting steps if a window did not appear and its step was left over.
    void finishRun() { EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending(); }

    // Gives a plain pointer that does not prolong the object's life, since the locked reference
    // ends with this call. It is null after the release, so callers must not follow it then.
    PrilvaneDllObject* object() const { return static_cast<PrilvaneDllObject*>(wizard.lock().get()); }
    // Returns a lookup instead of a window, because steps are queued before the page exists. While
    // the lookup gives null, the step's window is not there yet.
    std::function<QWidget*()> page(common::Integer model)
    {
        return [this, model]() -> QWidget* { return windows.last(model); };
    }
    // Needs a live page of the model; there is no check for null.
    FakePage& p(common::Integer model) { return *windows.last(model); }
    std::function<QWidget*()> legend()
    {
        return [this]() -> QWidget* { return windows.legends.empty() ? nullptr : windows.legends.back().data(); };
    }
    std::function<QWidget*()> settings()
    {
        return [this]() -> QWidget* { return windows.settings.empty() ? nullptr : windows.settings.back().data(); };
    }

    QTemporaryDir dir;
    // Declared before host, and so destroyed after it: a page still held by the wizard object can
    // then write to the log while it is being destroyed.
    Windows windows;
    LoggingHost host;
    std::weak_ptr<PrilvaneDll> wizard;
    WizardDriver driver;
};

} // namespace

TEST_F(PrilvaneProtocol, EachModelShowsItsPageCentredAndModal)
{
    // Pairs a model code with the object's reference that must point to its page.
    struct Case {
        common::Integer model;
        PrilvaneDllObject::Reference reference;
    };
    const Case cases[] = {{common::ModelMAVT, PrilvaneDllObject::mPlvMAVT},
                          {common::ModelAHP, PrilvaneDllObject::mPlvAHP},
                          {common::ModelDEA, PrilvaneDllObject::mPlvDEA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(modelName(c.model));
        // Cancel in the previous round made the host release the object, so the next model needs a
        // new one. The windows stay, and their counts run on.
        if (!wizard.lock())
            useObject(windows.table());
        read(c.model);
        // The step is queued first, because show() does not come back until the page has been
        // hidden.
        driver.add("page: Cancel", page(c.model), [&] {
            EXPECT_EQ(object()->window(c.reference), &p(c.model));
            EXPECT_TRUE(p(c.model).isShownModally());
            EXPECT_TRUE(centred(p(c.model)));
            EXPECT_EQ(p(c.model).loads, 1);
            p(c.model).cancel();
        });
        show();
        finishRun();
        EXPECT_EQ(windows.count(c.model), 1);
        // Cancel clears the host's reference inside the event, and with the launch copy gone after
        // show() the object itself has ended.
        EXPECT_FALSE(host.mPrilvane);
        EXPECT_TRUE(wizard.expired());
    }
    // The host's log runs across the three rounds. The fake pages raise no status text when
    // loaded, so one event per round remains.
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadPrilvane", "UnloadPrilvane", "UnloadPrilvane"}));
}

TEST_F(PrilvaneProtocol, APageShownAgainKeepsItsPlaceAndState)
{
    read(common::ModelMAVT);
    QPoint moved;
    driver.add("page: moved, then hidden by its own event", page(common::ModelMAVT), [&] {
        // Moves the page away from the centre, so that centring it a second time would be noticed.
        p(common::ModelMAVT).move(40, 30);
        moved = p(common::ModelMAVT).pos();
        // Raises the hide event alone, without the end of the wizard, so the object and its
        // reference to the page remain.
        p(common::ModelMAVT).hidePage();
    });
    show();
    EXPECT_FALSE(p(common::ModelMAVT).isVisible());
    EXPECT_EQ(object()->window(PrilvaneDllObject::mPlvMAVT), &p(common::ModelMAVT));

    // The host reads the file again and shows the page again.
    read(common::ModelMAVT);
    driver.add("page again: Cancel", page(common::ModelMAVT), [&] {
        EXPECT_TRUE(p(common::ModelMAVT).isShownModally());
        EXPECT_EQ(p(common::ModelMAVT).pos(), moved);
        // The page was loaded when it was first shown; reading the file again and showing it again
        // must not load it a second time.
        EXPECT_EQ(p(common::ModelMAVT).loads, 1);
        p(common::ModelMAVT).cancel();
    });
    show();
    finishRun();
    // Still one page made in total, so the second show used the first page again.
    EXPECT_EQ(windows.count(common::ModelMAVT), 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadPrilvane"}));
}

TEST_F(PrilvaneProtocol, UnloadPrilvaneHidesThePagesInOrderAndLeavesTheDialogs)
{
    // Without any page it does nothing.
    object()->UnloadPrilvane();
    EXPECT_TRUE(windows.log.empty());

    // One page of each model, each hidden by its own event, the DEA page last.
    for (common::Integer model : {common::ModelDEA, common::ModelAHP, common::ModelMAVT}) {
        // Reading a file with another model makes the next show open another page, while the
        // hidden ones stay held. After the loop the object holds three pages.
        read(model);
        driver.add("page: hidden", page(model), [this, model] { p(model).hidePage(); });
        show();
    }
    // The MAVT page shown again opens the legend, and the wizard is unloaded while the legend is open.
    read(common::ModelMAVT);
    driver.add("MAVT page: Legend", page(common::ModelMAVT), [&] { p(common::ModelMAVT).legend(); });
    driver.add("legend: the wizard unloaded under it", legend(), [&] {
        // Drops the hides logged while the pages were being set up, so that what follows comes
        // from this one call.
        windows.log.clear();
        object()->UnloadPrilvane();
        // The first three entries alone are compared, as more hides may be logged when the pages
        // are released.
        ASSERT_GE(windows.log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(windows.log.begin(), windows.log.begin() + 3),
                  (std::vector<std::string>{"hide MAVT", "hide AHP", "hide DEA"}));
        for (auto r : {PrilvaneDllObject::mPlvMAVT, PrilvaneDllObject::mPlvAHP, PrilvaneDllObject::mPlvDEA})
            EXPECT_EQ(object()->window(r), nullptr) << r;
        // The legend keeps its reference and stays on screen, although the page that opened it has
        // been let go.
        EXPECT_EQ(object()->window(PrilvaneDllObject::mLegend), windows.legends.back().data());
        EXPECT_TRUE(windows.legends.back()->isVisible());
        // The open legend must still be able to close after the unloading; otherwise show() would
        // not return.
        windows.legends.back()->ok();
    });
    show();
    finishRun();
    EXPECT_EQ(object()->window(PrilvaneDllObject::mLegend), nullptr);
    // Released windows are deleted by Qt's deferred delete events. Sending these now lets the
    // QPointers below show whether the pages are really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (common::Integer model : {common::ModelMAVT, common::ModelAHP, common::ModelDEA})
        EXPECT_FALSE(windows.last(model)) << modelName(model);
    // The test called the UnloadPrilvane method directly, and a method call raises no event.
    // Hiding pages and opening or closing the legend are not reported to the host either.
    EXPECT_TRUE(host.events.empty());

    // A later ShowPrilvane makes a new page.
    read(common::ModelMAVT);
    driver.add("new page: Cancel", page(common::ModelMAVT), [&] { p(common::ModelMAVT).cancel(); });
    show();
    finishRun();
    // Two pages made, counting the destroyed first one: after the unloading there was nothing left
    // to show again.
    EXPECT_EQ(windows.count(common::ModelMAVT), 2);
}

TEST_F(PrilvaneProtocol, EveryPageEventReachesTheHostWithThePagesOwnArrays)
{
    struct Case {
        common::Integer model;
        const char* exportEvent;
    };
    const Case cases[] = {{common::ModelMAVT, "ExportMAVTData"},
                          {common::ModelAHP, "ExportAHPData"},
                          {common::ModelDEA, "ExportDEAData"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(modelName(c.model));
        if (!wizard.lock())
            useObject(windows.table());
        // Starts each model with an empty log, so that its expected list can be compared whole.
        host.events.clear();
        read(c.model);
        driver.add("page: status, then Finish", page(c.model), [&] {
            p(c.model).status(QStringLiteral("Overall priorities computed."));
            p(c.model).finish();
        });
        show();
        finishRun();
        // The wizard object is gone by now, but its page waits for a deferred delete. Running
        // those events before this point would leave no arrays to compare.
        ASSERT_NE(windows.last(c.model), nullptr);
        FakePage& made = p(c.model);
        std::vector<std::string> expected{"SendMasseges", c.exportEvent};
        // Compares addresses, not contents: the host must have been handed the page's own arrays
        // and not copies of them.
        std::vector<const VariantArray*> arrays{&made.FinalWeights, &made.FinalWeightsU, &made.FinalWeightsL,
                                                &made.AltPriorityVal, &made.AltPriOrder};
        // The host records the upper bound of an array's last dimension. For AttW, which runs 0 to
        // 3 by 0 to 2, this is 2, the last attribute.
        std::vector<int> bounds{2, 2, 2, 3, 3};
        if (c.model == common::ModelDEA) {
            // The solver settings come after the results and before the end of the wizard, so this
            // entry must be added before the last one.
            expected.push_back("ExportSimploSettings");
            arrays.push_back(&made.AttW);
            bounds.push_back(2);
            EXPECT_EQ(host.RTSType, 1);
            EXPECT_EQ(host.IterationTimes, 200);
            EXPECT_EQ(host.ZeroApproxVal, 1E-09);
        }
        expected.push_back("UnloadPrilvane");
        EXPECT_EQ(host.events, expected);
        EXPECT_EQ(host.arrays, arrays);
        EXPECT_EQ(host.upperBounds, bounds);
        // Element 2 was set to 0.75 by the page, and the host read it during the export event.
        EXPECT_EQ(host.priority2, Variant(0.75));
        EXPECT_EQ(host.messages.back(), QStringLiteral("Overall priorities computed."));
    }
}

TEST_F(PrilvaneProtocol, EachLegendIsANewCentredModalDialogReleasedAtItsOK)
{
    read(common::ModelAHP);
    std::vector<bool> heldAfterOK;
    for (int round = 0; round < 2; ++round) {
        // The page's step opens the legend and stays inside that call while the next step closes
        // it. The page is then in front again, ready for the second round.
        driver.add("AHP page: Legend", page(common::ModelAHP), [&] { p(common::ModelAHP).legend(); });
        driver.add("legend: OK", legend(), [&] {
            FakeLegend& shown = *windows.legends.back();
            EXPECT_TRUE(shown.isShownModally());
            EXPECT_TRUE(centred(shown));
            EXPECT_EQ(object()->window(PrilvaneDllObject::mLegend), &shown);
            shown.ok();
            // Recorded right after OK, while the dialog's own event has just returned, to show
            // that the reference is dropped at once and not when the page closes.
            heldAfterOK.push_back(object()->window(PrilvaneDllObject::mLegend) != nullptr);
            // The dialog can still be asked here although it has been released, because its
            // deletion is deferred.
            EXPECT_FALSE(shown.isVisible());
        });
    }
    driver.add("AHP page: Cancel", page(common::ModelAHP), [&] { p(common::ModelAHP).cancel(); });
    show();
    finishRun();
    // OK released the first dialog, so the second request had to make a new one.
    EXPECT_EQ(windows.legends.size(), 2u);
    EXPECT_EQ(heldAfterOK, (std::vector<bool>{false, false}));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.legends[0]);
    EXPECT_FALSE(windows.legends[1]);
}

TEST_F(PrilvaneProtocol, TheSolverSettingsDialogIsCentredAndReturnsToTheDEAPage)
{
    read(common::ModelDEA);
    driver.add("DEA page: solver settings", page(common::ModelDEA), [&] { p(common::ModelDEA).solverSettings(); });
    driver.add("solver settings: OK", settings(), [&] {
        FakeSettings& shown = *windows.settings.back();
        EXPECT_TRUE(shown.isShownModally());
        EXPECT_TRUE(centred(shown)); // over the wizard, not at the corner of the screen
        EXPECT_EQ(object()->window(PrilvaneDllObject::mSimploSettings), &shown);
        shown.ok();
        EXPECT_FALSE(shown.isVisible());
        // The reference goes while the DEA page stays visible: closing the settings ends the
        // dialog and not the wizard.
        EXPECT_EQ(object()->window(PrilvaneDllObject::mSimploSettings), nullptr);
        EXPECT_TRUE(p(common::ModelDEA).isVisible());
    });
    driver.add("DEA page in front again: Cancel", page(common::ModelDEA), [&] { p(common::ModelDEA).cancel(); });
    show();
    finishRun();
    EXPECT_EQ(windows.settings.size(), 1u);
    // Opening and closing the settings dialog is settled inside the object; the host hears of the
    // Cancel alone.
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadPrilvane"}));
}

// The real settings dialog over a fake DEA page, driven as a person would: typing, the list, clicks and
// access keys. The document's settings start at 150 and 1E-10.
TEST_F(PrilvaneProtocol, TheSolverSettingsDialogEditsTheDocumentsSettings)
{
    using common::dlgSimploSettings;
    const QString iterationsRefused = QStringLiteral("Iterations must be a whole number from 1 to 32767.");
    const QString zeroRefused = QStringLiteral("Zero approximation must be a number above 0 and below 1.");
    // Selects the old text with Ctrl+A before typing, so the new text replaces it. Without this,
    // 250 would be added to the 150 already there.
    const auto type = [](QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    // A case acts on the open dialog and then states the message expected, if any, and the
    // settings the document must hold once the dialog has closed.
    struct Case {
        const char* name;
        std::function<void(dlgSimploSettings&)> act;
        QString refusal; // empty: the dialog closed
        common::Integer iterations;
        double zero;
    };
    // An access key clicks its button the way a mouse does, after the button's short pressed look.
    const auto ok = [&](dlgSimploSettings& d) { pressAccessKey(&d, Qt::Key_O); };
    // Iterations are rounded to a whole number, with halves going to the even side: 12.5 becomes
    // 12. The refused entries are a text without a number, values outside 1 to 32767, and the two
    // ends 0 and 1 of the zero approximation, neither of which is allowed.
    const Case cases[] = {
        {"blanks around a number", [&](dlgSimploSettings& d) { type(d.txtIterations, " 250 "); ok(d); }, {}, 250, 1E-10},
        {"a half to the even neighbour", [&](dlgSimploSettings& d) { type(d.txtIterations, "12.5"); QTest::mouseClick(d.cmdOK, Qt::LeftButton); }, {}, 12, 1E-10},
        {"a preset chosen from the list", [&](dlgSimploSettings& d) {
             d.cmbZeroApprox->setListIndex(d.cmbZeroApprox->findText(QStringLiteral("0.000000000000001")));
             ok(d);
         }, {}, 150, 1E-15},
        {"a zero approximation typed", [&](dlgSimploSettings& d) { type(d.cmbZeroApprox->lineEdit(), "2.5e-11"); ok(d); }, {}, 150, 2.5E-11},
        {"Reset All stores at once, Cancel keeps it", [&](dlgSimploSettings& d) {
             // The typed 7 must give way to the default 100. Reset All writes to the document at
             // once, so the Cancel after it has nothing to take back.
             type(d.txtIterations, "7");
             pressAccessKey(&d, Qt::Key_R);
             EXPECT_EQ(d.txtIterations->text(), "100");
             EXPECT_EQ(d.cmbZeroApprox->text(), "1E-12");
             pressAccessKey(&d, Qt::Key_C);
         }, {}, 100, 1E-12},
        {"Cancel stores nothing", [&](dlgSimploSettings& d) { type(d.txtIterations, "300"); QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }, {}, 150, 1E-10},
        {"letters only", [&](dlgSimploSettings& d) { type(d.txtIterations, "many"); ok(d); }, iterationsRefused, 150, 1E-10},
        {"no iterations", [&](dlgSimploSettings& d) { type(d.txtIterations, "0"); ok(d); }, iterationsRefused, 150, 1E-10},
        {"beyond a 16-bit count", [&](dlgSimploSettings& d) { type(d.txtIterations, "40000"); ok(d); }, iterationsRefused, 150, 1E-10},
        {"a zero approximation of 0", [&](dlgSimploSettings& d) { type(d.cmbZeroApprox->lineEdit(), "0"); ok(d); }, zeroRefused, 150, 1E-10},
        {"a zero approximation of 1", [&](dlgSimploSettings& d) { type(d.cmbZeroApprox->lineEdit(), "1"); ok(d); }, zeroRefused, 150, 1E-10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the pages of earlier cases, so that the lookup cannot return an old page that is
        // still waiting for its deletion.
        windows.pages.clear();
        PlvPageTable table = windows.table();
        // Takes just the settings dialog from the real table; the page that opens it remains a
        // fake.
        table.dlgSimploSettings = defaultPageTable().dlgSimploSettings;
        useObject(table);
        read(common::ModelDEA);
        platform::ScriptedUi ui;
        // Message boxes go to the script while this scope lasts. An answer is queued only where a
        // refusal is expected.
        platform::ScopedUiServices scope(ui);
        if (!c.refusal.isEmpty())
            ui.answerMessage(platform::vbOK);
        QPointer<dlgSimploSettings> dialog;
        // Finds the dialog through the object's own reference and remembers it for the step. It
        // gives null until the dialog has been made, so the step waits.
        const auto shown = [&]() -> QWidget* {
            dialog = dynamic_cast<dlgSimploSettings*>(object()->window(PrilvaneDllObject::mSimploSettings));
            return dialog.data();
        };
        driver.add("DEA page: Model Settings", page(common::ModelDEA), [&] { p(common::ModelDEA).solverSettings(); });
        driver.add("settings", shown, [&] {
            // Access keys reach the window in front.
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog.data());
            EXPECT_TRUE(dialog->isShownModally());
            EXPECT_EQ(dialog->caption(), "Linear program settings");
            EXPECT_EQ(dialog->txtIterations->text(), "150");
            EXPECT_EQ(dialog->cmbZeroApprox->text(), "1E-10");
            c.act(*dialog);
            // An accepted entry or a Cancel has already closed the dialog, so the checks below
            // concern refusals alone.
            if (c.refusal.isEmpty())
                return;
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0].text, c.refusal);
            EXPECT_EQ(ui.messages()[0].title, "Linear program settings");
            EXPECT_TRUE(dialog->isVisible());
            // A refusal leaves the dialog open and the document unchanged, not even partly
            // updated.
            EXPECT_EQ(object()->data().DocStatus.SimplexSettings, (common::SolverSettings{150, 1E-10}));
            // The dialog is still modal after a refusal and must be cancelled before the page's
            // next step can run.
            pressAccessKey(dialog.data(), Qt::Key_C);
        });
        driver.add("DEA page again: Cancel", page(common::ModelDEA), [&] {
            EXPECT_EQ(object()->window(PrilvaneDllObject::mSimploSettings), nullptr);
            // Checked from the page's step, before Cancel there releases the object and its
            // document with it.
            EXPECT_EQ(object()->data().DocStatus.SimplexSettings.IterationTimes, c.iterations);
            EXPECT_DOUBLE_EQ(object()->data().DocStatus.SimplexSettings.ZeroApproxVal, c.zero);
            p(common::ModelDEA).cancel();
        });
        show();
        finishRun();
        // The queued answer must have been used, which shows that the refusal really went through
        // a message box.
        EXPECT_EQ(ui.pending(), 0u);
    }
}

TEST_F(PrilvaneProtocol, TheSolverSettingsDialogShowsTheDefaultsAfterResetAll)
{
    PlvPageTable table = windows.table();
    table.dlgSimploSettings = defaultPageTable().dlgSimploSettings;
    useObject(table);
    read(common::ModelDEA);
    // Looks the dialog up afresh at each call, so the same lookup serves the first dialog and the
    // second one.
    const auto shown = [&]() -> QWidget* { return object()->window(PrilvaneDllObject::mSimploSettings); };
    const auto dialog = [&] { return dynamic_cast<common::dlgSimploSettings*>(shown()); };
    driver.add("DEA page: Model Settings", page(common::ModelDEA), [&] { p(common::ModelDEA).solverSettings(); });
    driver.add("settings: Help, Reset All, OK", shown, [&] {
        dialog()->activateWindow();
        QApplication::setActiveWindow(dialog());
        EXPECT_TRUE(centred(*dialog()));
        pressAccessKey(dialog(), Qt::Key_H); // nothing to open
        // Reset All followed by OK must store the defaults 100 and 1E-12, where the document began
        // with 150 and 1E-10.
        QTest::mouseClick(dialog()->cmdResetAll, Qt::LeftButton);
        QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    });
    driver.add("DEA page: Model Settings again", page(common::ModelDEA), [&] { p(common::ModelDEA).solverSettings(); });
    driver.add("settings again: the defaults and the presets, Cancel", shown, [&] {
        // This second dialog is new, so the values it shows come from the document and not from
        // fields left over.
        EXPECT_EQ(dialog()->txtIterations->text(), "100");
        EXPECT_EQ(dialog()->cmbZeroApprox->text(), "1E-12");
        QStringList presets;
        for (int i = 0; i < dialog()->cmbZeroApprox->listCount(); ++i)
            presets << dialog()->cmbZeroApprox->list(i);
        EXPECT_EQ(presets, common::ZeroApproxPresets);
        // The presets run from the coarsest, 1E-09, to the finest, 1E-17, and are listed as
        // decimals, although the current value is shown as 1E-12.
        EXPECT_EQ(presets.front(), "0.000000001");
        EXPECT_EQ(presets.back(), "0.00000000000000001");
        EXPECT_EQ(dialog()->lblSimploSettings[0]->caption(), "Iterations:");
        EXPECT_EQ(dialog()->lblSimploSettings[1]->caption(), "Zero approximation:");
        dialog()->close(); // the close box is Cancel
    });
    driver.add("DEA page: Cancel", page(common::ModelDEA), [&] {
        EXPECT_EQ(object()->data().DocStatus.SimplexSettings, (common::SolverSettings{100, 1E-12}));
        p(common::ModelDEA).cancel();
    });
    show();
    finishRun();
}

TEST_F(PrilvaneProtocol, AMissingDialogOpensNothing)
{
    PlvPageTable table = windows.table();
    // An empty factory stands for a dialog that cannot be made; the request must then pass without
    // opening a window or ending the page.
    table.dlgLegend = nullptr;
    table.dlgSimploSettings = nullptr;
    useObject(table);
    read(common::ModelDEA);
    driver.add("DEA page: solver settings, legend, Cancel", page(common::ModelDEA), [&] {
        p(common::ModelDEA).solverSettings();
        p(common::ModelDEA).legend(); // not the DEA page's event: nothing
        EXPECT_EQ(object()->window(PrilvaneDllObject::mSimploSettings), nullptr);
        // The page is still in its modal state after both requests, so the user can go on working
        // in it.
        EXPECT_TRUE(p(common::ModelDEA).isShownModally());
        p(common::ModelDEA).cancel();
    });
    show();
    finishRun();
    EXPECT_TRUE(windows.settings.empty());
    EXPECT_TRUE(windows.legends.empty());
}

TEST_F(PrilvaneProtocol, FinishReleasesTheObjectInsideItsOwnEvents)
{
    read(common::ModelMAVT);
    std::vector<platform::Form*> afterUnload;
    // The host runs this after the UnloadPrilvane method but before it drops its reference, so
    // object() is still valid and its cleared references can be read.
    host.onUnloadPrilvane = [&] {
        for (int r = 0; r < PrilvaneDllObject::ReferenceCount; ++r)
            afterUnload.push_back(object()->window(static_cast<PrilvaneDllObject::Reference>(r)));
    };
    // Follows the page without owning it, so the test can tell when it is deleted.
    QPointer<FakePage> raising;
    bool objectAliveAfterRelease = false;
    driver.add("MAVT page: Finish", page(common::ModelMAVT), [&] {
        raising = &p(common::ModelMAVT);
        // The export, the hiding and the host's release of the object all happen inside this one
        // call, with the page's own code still on the stack.
        raising->finish();
        // The host dropped its only reference inside UnloadPrilvane; the object and this page live on
        // until their calls return.
        objectAliveAfterRelease = !wizard.expired();
        EXPECT_FALSE(host.mPrilvane);
        EXPECT_TRUE(raising);
        EXPECT_FALSE(raising->isVisible());
        EXPECT_EQ(raising->model, common::ModelMAVT);
    });
    // Shows the page without a launch copy, so that no reference from the test hides a release
    // that comes too early.
    show(false);
    finishRun();
    EXPECT_EQ(host.events, (std::vector<std::string>{"ExportMAVTData", "UnloadPrilvane"}));
    // The object has five references, for three pages and two dialogs, and each must be empty
    // after the unloading.
    ASSERT_EQ(afterUnload.size(), 5u);
    for (platform::Form* held : afterUnload)
        EXPECT_EQ(held, nullptr);
    EXPECT_TRUE(objectAliveAfterRelease);
    EXPECT_TRUE(wizard.expired()); // released when ShowPrilvane returned
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(raising); // gone once nothing of it is on the stack
}

TEST_F(PrilvaneProtocol, EachObjectHasItsOwnChartSettings)
{
    // Both values differ from the defaults, so settings shared between objects would show up in
    // the second one.
    object()->charts().GridLineColor = 9;
    object()->charts().GridFullFrame = true;
    // This object has no host and shows no page; it exists to have its chart settings read.
    PrilvaneDllObject second(windows.table());
    EXPECT_EQ(second.charts().GridLineColor, 0);
    EXPECT_FALSE(second.charts().GridFullFrame);
    // Making the second object must not reset the first one's settings either.
    EXPECT_EQ(object()->charts().GridLineColor, 9);
}
