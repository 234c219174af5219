// The wizard object's form protocol and event relays, with fake forms and dialogs that press their
// buttons as a person would and a host that answers the events as the main program's handlers do; the
// refusals of decisions the analysis cannot take; and the real component's stand-in forms.
#include "SensFixtures.h"
#include "SensHost.h"

#include <ModalDriver.h>

#include <clsSnd_DEAObject.h>

#include <platform/ui/MsgBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <map>
#include <string>

namespace snddea::test {
namespace {

using orvex::test::WizardDriver;

// The screen is the one the window is on, and the tolerance covers integer centres and frame
// rounding.
bool centred(const QWidget& w)
{
    const QRect area = w.screen()->availableGeometry();
    const QPoint offset = w.frameGeometry().center() - area.center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

// A form raising what its real counterpart raises, with arrays of its own.
class FakeForm : public SndForm {
public:
    // The form keeps a reference to the host, which therefore has to outlive it.
    FakeForm(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t id, Host& host)
        : SndForm(std::move(data), std::move(charts), id), W(0, 4), U(0, 4), L(0, 4), P(0, 5), R(0, 5), host_(host)
    {
        resize(320, 200);
    }
    // Starts as true, so reading false later also proves that onLoad has run.
    bool shownWhenLoaded = true;
    std::vector<std::string> hostEventsAtLoad;
    // Public because the test compares their addresses with those the host was given.
    VariantArray W, U, L, P, R;

    // The export has to come first: cancelling leads to the unload event, in which the host may
    // already release the wizard.
    void close() // Close: export, then ask to be closed
    {
        raise([this](SndFormEvents& e) { e.ExportData(W, U, L, P, R); });
        cancel();
    }
    void pressCancel() { cancel(); }
    // This and the next two only raise the request; whether a dialog opens is decided by the
    // wizard, from the number of the form that asks.
    void settings() { raise([](SndFormEvents& e) { e.ShowSimploSettings(); }); }
    void legend() { raise([](SndFormEvents& e) { e.ShowLegend(); }); }
    void envelopment() { raise([](SndFormEvents& e) { e.ShowEnvelopChart(); }); }

protected:
    // The text is raised before the host's events are copied, so the copy holds it only if the
    // wizard passed it on at once and did not queue it.
    void onLoad() override
    {
        raise([](SndFormEvents& e) { e.SendMasseges(QStringLiteral("Loading the Sensitivity Analysis Wizard ...")); });
        shownWhenLoaded = isVisible();
        hostEventsAtLoad = host_.events;
    }

private:
    Host& host_;
};

// Done is the unload event that the dialog raises when it is finished. Passing it as a parameter
// lets one class stand for all three dialogs, which differ only in their base, their event
// interface and that event.
template <class Dialog, class Events, void (Events::*Done)()>
class FakeDialog : public Dialog {
public:
    FakeDialog() { this->resize(200, 120); }
    // Raising the event is all it does; hiding the dialog and letting go of it is left to the
    // wizard that receives it.
    void ok() { this->raise([](Events& e) { (e.*Done)(); }); }
};
using FakeSettings = FakeDialog<common::SimploSettingsDialog, common::dlgSimploSettingsEvents,
                                &common::dlgSimploSettingsEvents::UnloadSimploSettings>;
using FakeLegend = FakeDialog<common::LegendDialog, common::dlgLegendEvents, &common::dlgLegendEvents::UnloadLegend>;
using FakeEnvelop = FakeDialog<EnvelopChartDialog, dlgEnvelopChartEvents, &dlgEnvelopChartEvents::UnloadEnvelopChart>;

// Each test queues its steps on the driver, reads a decision and calls show, which comes back when
// the modal form has ended. The factories note every form and dialog they make, so a test can
// reach the newest one and count them all. The host holds the wizard strongly and the fixture only
// weakly, so an expired pointer shows that the host has let it go.
class SensProtocol : public ::testing::Test {
protected:
    void SetUp() override { useObject(table()); }

    // The factories of every table append to the same lists, so the counts run on when a test
    // changes to a new wizard.
    SndFormTable table()
    {
        SndFormTable t;
        // n is captured by value because the factory is called long after the loop has ended.
        for (std::int16_t n = 0; n < 4; ++n)
            t.forms[n] = [this, n](auto data, auto charts) -> std::unique_ptr<SndForm> {
                auto made = std::make_unique<FakeForm>(std::move(data), std::move(charts), n, host);
                forms[n].push_back(made.get());
                return made;
            };
        t.dlgSimploSettings = [this](auto, auto) -> std::unique_ptr<common::SimploSettingsDialog> {
            auto made = std::make_unique<FakeSettings>();
            settings.push_back(made.get());
            return made;
        };
        t.dlgLegend = [this](auto, auto) -> std::unique_ptr<common::LegendDialog> {
            auto made = std::make_unique<FakeLegend>();
            legends.push_back(made.get());
            return made;
        };
        t.dlgEnvelopChart = [this](auto, auto) -> std::unique_ptr<EnvelopChartDialog> {
            auto made = std::make_unique<FakeEnvelop>();
            envelops.push_back(made.get());
            return made;
        };
        return t;
    }
    // The local strong reference ends here, which leaves the host as owner; a wizard it held
    // before is replaced.
    void useObject(SndFormTable t)
    {
        auto made = std::make_shared<clsSnd_DEAObject>(std::move(t));
        wizard = made;
        host.mSendora_DEA.set(made, host);
    }
    // Must come before show: the wizard takes its model from this file, and one it cannot use ends
    // the launch without a form.
    void read(const DecisionRecords& r = Sens6())
    {
        Variant dir("/opt/orvex");
        object()->GetCurFileData(dir, 1, WriteDecision(tmp, "Sens.ORX", r));
    }
    // As the host's launch: with its own reference for the duration of the call.
    void show(std::int16_t n, bool hold = true)
    {
        // With hold false nobody but the host owns the wizard during the call, so it has to keep
        // itself alive if the host releases it.
        std::shared_ptr<clsSnd_DEA> launch = hold ? host.mSendora_DEA.get() : nullptr;
        object()->ShowSendora_DEA(n);
    }
    // Null once the wizard is gone. The lock is dropped at once, so the pointer is good only while
    // somebody else owns the wizard.
    clsSnd_DEAObject* object() const { return static_cast<clsSnd_DEAObject*>(wizard.lock().get()); }
    // Needs a form made under this number that has not been deleted yet.
    FakeForm& f(int n) { return *forms[n].back(); }
    std::function<QWidget*()> form(int n)
    {
        // Answers null until the factory has run, so a step can be queued before its form exists.
        return [this, n]() -> QWidget* { return forms[n].empty() ? nullptr : forms[n].back().data(); };
    }
    template <class D>
    static std::function<QWidget*()> last(std::vector<QPointer<D>>& made)
    {
        // Holds the list by reference and looks at its end on each call, so it finds dialogs made
        // after the step was queued.
        return [&made]() -> QWidget* { return made.empty() ? nullptr : made.back().data(); };
    }
    void finishRun() { EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending(); }

    QTemporaryDir tmp;
    Host host;
    std::weak_ptr<clsSnd_DEA> wizard;
    std::map<int, std::vector<QPointer<FakeForm>>> forms;
    std::vector<QPointer<FakeSettings>> settings;
    std::vector<QPointer<FakeLegend>> legends;
    std::vector<QPointer<FakeEnvelop>> envelops;
    platform::ScriptedUi ui;
    // Declared after ui, which it refers to, and so destroyed before it.
    platform::ScopedUiServices scope{ui};
    WizardDriver driver;
};

// One round for each form number. The unload at the end of a round makes the host release the
// wizard, so the next round starts with a new one.
TEST_F(SensProtocol, EachFormIsLoadedCentredAndShownModallyUntilItsUnload)
{
    for (std::int16_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        if (!wizard.lock())
            useObject(table());
        host.events.clear();
        read();
        driver.add("form: Cancel", form(n), [&, n] {
            // The form numbers double as the wizard's window references, hence the cast.
            EXPECT_EQ(object()->window(static_cast<clsSnd_DEAObject::Reference>(n)), &f(n));
            EXPECT_TRUE(f(n).isShownModally());
            EXPECT_TRUE(centred(f(n)));
            f(n).pressCancel();
        });
        show(n);
        finishRun();
        // The load's status text reached the host during the centring, before the form was shown.
        EXPECT_FALSE(f(n).shownWhenLoaded);
        // Read after the wizard has gone, so these lines rely on the form outliving it for a
        // while.
        EXPECT_EQ(f(n).hostEventsAtLoad, std::vector<std::string>{"SendMasseges"});
        EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "UnloadSndDEA(" + std::to_string(n) + ")"}));
        EXPECT_TRUE(wizard.expired());
    }
}

// The numbers tried, -1 and 4, lie just outside the valid range 0 to 3. The second part hides a
// form without unloading it and shows that the wizard keeps it and brings it back.
TEST_F(SensProtocol, AHeldFormIsMadeVisibleWithoutWaitingAndOtherNumbersDoNothing)
{
    read();
    for (std::int16_t n : {std::int16_t{-1}, std::int16_t{4}}) {
        show(n);
        object()->UnloadSndDEA(n);
    }
    EXPECT_TRUE(forms.empty());
    EXPECT_TRUE(host.events.empty());

    QPoint moved;
    driver.add("form: moved, hidden without unload", form(1), [&] {
        f(1).move(40, 30);
        moved = f(1).pos();
        // Hiding ends the modal wait but raises no unload event, so the wizard still holds the
        // form afterwards.
        f(1).hide();
    });
    show(1);
    // The lines below dereference the form and would fail without one.
    ASSERT_EQ(forms[1].size(), 1u);
    EXPECT_FALSE(f(1).isVisible());
    show(1); // returns at once
    EXPECT_TRUE(f(1).isVisible());
    EXPECT_FALSE(f(1).isShownModally());
    // A form that is shown again keeps its place; centring belongs to loading.
    EXPECT_EQ(f(1).pos(), moved);
    EXPECT_EQ(forms[1].size(), 1u);
    // Called directly, this hides and lets go of the form but tells the host nothing. The form
    // object can still be asked on the next line because it is not deleted at once.
    object()->UnloadSndDEA(1);
    EXPECT_FALSE(f(1).isVisible());
    EXPECT_EQ(object()->window(clsSnd_DEAObject::mCones), nullptr);
    EXPECT_EQ(host.events, std::vector<std::string>{"SendMasseges"}); // of the one load
}

// Expects the export ahead of the unload, and the load's status text ahead of both.
TEST_F(SensProtocol, CloseExportsTheFormsOwnArraysThenAsksToBeClosed)
{
    read();
    driver.add("bars: Close", form(0), [&] { f(0).close(); });
    show(0);
    finishRun();
    ASSERT_FALSE(forms[0].empty());
    EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "ExportData", "UnloadSndDEA(0)"}));
    // Addresses are compared, not contents, so this passes only if the host received the form's
    // arrays themselves, in the order W, U, L, P, R.
    const std::vector<const VariantArray*> own{&f(0).W, &f(0).U, &f(0).L, &f(0).P, &f(0).R};
    EXPECT_EQ(host.arrays, own);
}

// Follows the requests form by form. The cones get settings and the envelopment chart, the sliders
// get a legend, and the score-effect form gets nothing.
TEST_F(SensProtocol, EveryDialogRequestIsAFreshCentredModalDialog)
{
    read();
    // Asking twice shows that a closed dialog is not used again; the two rounds must leave two
    // entries in the list.
    for (int round = 0; round < 2; ++round) {
        driver.add("cones: settings", form(1), [&] { f(1).settings(); });
        driver.add("settings: OK", last(settings), [&] {
            // Taken before OK, because the wizard no longer knows the dialog afterwards while the
            // test still asks whether it is visible.
            FakeSettings& shown = *settings.back();
            EXPECT_TRUE(shown.isShownModally());
            EXPECT_TRUE(centred(shown));
            EXPECT_EQ(object()->window(clsSnd_DEAObject::mSimploSettings), &shown);
            shown.ok();
            EXPECT_FALSE(shown.isVisible());
            EXPECT_EQ(object()->window(clsSnd_DEAObject::mSimploSettings), nullptr);
        });
    }
    driver.add("cones: envelopment chart", form(1), [&] { f(1).envelopment(); });
    driver.add("envelopment: Close", last(envelops), [&] {
        EXPECT_TRUE(centred(*envelops.back()));
        envelops.back()->ok();
        EXPECT_EQ(object()->window(clsSnd_DEAObject::mEnvelopChart), nullptr);
    });
    driver.add("cones: legend (not its event), Cancel", form(1), [&] {
        // The legend is not answered for the cones, so no factory is called and control returns at
        // once.
        f(1).legend();
        EXPECT_TRUE(legends.empty());
        f(1).pressCancel();
    });
    show(1);
    finishRun();
    EXPECT_EQ(settings.size(), 2u);
    EXPECT_EQ(envelops.size(), 1u);

    // The sliders' legend; the score-effect form opens no dialog at all.
    useObject(table());
    read();
    driver.add("sliders: legend", form(2), [&] { f(2).legend(); });
    driver.add("legend: OK", last(legends), [&] { legends.back()->ok(); });
    driver.add("sliders: Cancel", form(2), [&] { f(2).pressCancel(); });
    show(2);
    useObject(table());
    read();
    driver.add("score effect: settings, envelopment, legend, Cancel", form(3), [&] {
        f(3).settings();
        f(3).envelopment();
        f(3).legend();
        f(3).pressCancel();
    });
    show(3);
    finishRun();
    // The counts cover all three wizards: the one legend came from the sliders, and settings and
    // envelopment stand where the cones left them.
    EXPECT_EQ(legends.size(), 1u);
    EXPECT_EQ(settings.size(), 2u);
    EXPECT_EQ(envelops.size(), 1u);
}

// An empty factory makes the request do nothing, and the form that asked stays up in its modal
// state.
TEST_F(SensProtocol, AMissingDialogOpensNothing)
{
    SndFormTable t = table();
    t.dlgSimploSettings = nullptr;
    useObject(t);
    read();
    driver.add("bars: settings, Cancel", form(0), [&] {
        f(0).settings();
        EXPECT_TRUE(f(0).isShownModally());
        f(0).pressCancel();
    });
    show(0);
    finishRun();
    EXPECT_TRUE(settings.empty());
}

// The launch runs without a reference of its own, so the host's release in the unload handler
// drops the last one outside the wizard. Wizard and form must both last until the calls still
// running on them have returned.
TEST_F(SensProtocol, TheHostReleasingTheObjectInsideItsUnloadIsSafe)
{
    read();
    QPointer<FakeForm> raising;
    std::vector<platform::Form*> heldAfterUnload;
    // Records what the wizard answers during the unload event; null shows that it lets go of the
    // form before it tells the host.
    host.onUnload = [&] { heldAfterUnload.push_back(object()->window(clsSnd_DEAObject::mBars)); };
    driver.add("bars: Close", form(0), [&] {
        raising = &f(0);
        raising->close();
        EXPECT_FALSE(host.mSendora_DEA);
        EXPECT_FALSE(wizard.expired()); // alive until its own call returns
        // The form's own close() has only just returned here, so deleting it any earlier would
        // have pulled it from under a running method.
        EXPECT_TRUE(raising);
    });
    show(0, false);
    finishRun();
    EXPECT_EQ(heldAfterUnload, std::vector<platform::Form*>{nullptr});
    EXPECT_TRUE(wizard.expired());
    // No event loop runs at this point, so the pending deletions are carried out by hand; only
    // then does the pointer clear.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(raising);
}

// The second wizard reads another decision under another file index, and the first must keep its
// six alternatives and index 1.
TEST_F(SensProtocol, TwoObjectsNeverShareTheirData)
{
    read(Sens6());
    clsSnd_DEAObject other(table());
    Variant dir("/opt/orvex");
    other.GetCurFileData(dir, 2, WriteDecision(tmp, "Zero.ORX", Zero7()));
    EXPECT_EQ(object()->data().AltNum(), 6);
    EXPECT_EQ(other.data().AltNum(), 7);
    EXPECT_EQ(object()->data().FileIndex, 1);
    EXPECT_EQ(other.data().FileIndex, 2);
    EXPECT_NE(&object()->charts(), &other.charts());
}

// Two kinds of failure are told apart. A file that cannot be read gives an information box with
// one beep, and a model that is refused gives an exclamation box without a beep. In both the host
// still gets its unload event, or it would hold a wizard that shows nothing.
TEST_F(SensProtocol, DecisionsTheAnalysisCannotTakeEndTheLaunchWithoutAForm)
{
    const QString unreadable = QStringLiteral("There are problems in accessing the relevant data.");
    DecisionRecords tooLarge = Sens6();
    tooLarge.DecisionFileHeader.AttNum = 16;
    for (int j = 0; j < 16; ++j) {
        // Fourteen benefit and two cost attributes, one benefit attribute over the limit of 13.
        tooLarge.DocAttributes.AttProperty[j] = j < 14 ? QStringLiteral("0") : QStringLiteral("1");
        tooLarge.DocWeights.Weights[j] = tooLarge.DocWeights.WeightsL[j] = tooLarge.DocWeights.WeightsH[j] = 1;
    }
    DecisionRecords noCost = Sens6();
    // Attributes 2 and 4 are the whole cost group of this decision, so turning both to benefit
    // leaves it empty.
    noCost.DocAttributes.AttProperty[2] = noCost.DocAttributes.AttProperty[4] = QStringLiteral("0");
    DecisionRecords noAlternative = Sens6();
    noAlternative.DecisionFileHeader.AltNum = 0;
    QByteArray damaged = common::encodeDecisionFile(Sens6()).bytes;
    damaged[0] = '\xff'; // the format tag's length: far beyond the file
    damaged[1] = '\x7f';

    struct Case {
        const char* name;
        QString path;
        QString text;
        int icon;
        int beeps;
    };
    // The file is closed when the local QFile goes out of scope, so the bytes are on disk before a
    // wizard reads them.
    const auto writeBytes = [&](const char* name, const QByteArray& bytes) {
        QFile file(tmp.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const Case cases[] = {
        {"missing file", tmp.filePath("Missing.ORX"), unreadable, platform::vbInformation, 1},
        {"damaged file", writeBytes("Damaged.ORX", damaged), unreadable, platform::vbInformation, 1},
        {"a group of fourteen", WriteDecision(tmp, "Large.ORX", tooLarge),
         QStringLiteral("DEA can evaluate at most 13 attributes in each group."), platform::vbExclamation, 0},
        {"no cost attribute", WriteDecision(tmp, "NoCost.ORX", noCost),
         QStringLiteral("DEA needs at least one benefit-oriented and one cost-oriented attribute."),
         platform::vbExclamation, 0},
        {"no alternative", WriteDecision(tmp, "NoAlt.ORX", noAlternative),
         QStringLiteral("The DEA sensitivity analysis needs at least one alternative."), platform::vbExclamation, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A responder for each case, laid over the fixture's, so that messages and beeps are
        // counted from zero.
        platform::ScriptedUi responder;
        platform::ScopedUiServices local{responder};
        // The answer is queued beforehand because the message box appears inside the calls below
        // and waits for it.
        responder.answerMessage(platform::vbOK);
        useObject(table());
        host.events.clear();
        Variant dir("/opt/orvex");
        object()->GetCurFileData(dir, 1, c.path);
        show(1);
        EXPECT_TRUE(forms.empty());
        // The unload carries the number that was asked for, although no form of that number was
        // made.
        EXPECT_EQ(host.events, std::vector<std::string>{"UnloadSndDEA(1)"});
        EXPECT_TRUE(wizard.expired());
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.messages()[0].text, c.text);
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("Orvex"));
        EXPECT_EQ(responder.messages()[0].icon, c.icon);
        EXPECT_EQ(responder.beeps(), c.beeps);
    }
}

// The real component: each number shows its form, centred, until Cancel.
TEST(SensComponent, EachFormShowsCentredAndEndsWithCancel)
{
    // No fakes here: the wizard is created by its class id with its own forms, and the test sees
    // it only through its interface and the windows on screen.
    QTemporaryDir tmp;
    const QString path = WriteDecision(tmp, "Sens6.ORX", Sens6());
    for (std::int16_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        Host host;
        auto made = platform::CreateObject<clsSnd_DEA>(QString::fromLatin1(clsSnd_DEAClassId));
        ASSERT_TRUE(made) << "no DEA_Sendora in " << platform::componentsDirectory().toStdString();
        // Watches the wizard without owning it. After made is reset only the host owns it, so it
        // can expire at the unload.
        std::weak_ptr<clsSnd_DEA> alive = made;
        host.mSendora_DEA.set(made, host);
        made.reset();
        Variant dir("/opt/orvex");
        host.mSendora_DEA->GetCurFileData(dir, 1, path);
        WizardDriver driver;
        QString caption;
        bool wasCentred = false;
        // The forms cannot be reached from here by type, so the step takes whichever widget is
        // modal at the time.
        driver.add("form: Cancel", [] { return QApplication::activeModalWidget(); }, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            // Copied out during the step, since the form has been unloaded by the time the values
            // are checked.
            caption = shown->windowTitle();
            wasCentred = centred(*shown);
            // The button is found by its text, with or without the mark for its access key.
            for (auto* button : shown->findChildren<QAbstractButton*>())
                if (button->text() == QStringLiteral("&Cancel") || button->text() == QStringLiteral("Cancel"))
                    button->click();
        });
        {
            std::shared_ptr<clsSnd_DEA> launch = host.mSendora_DEA.get();
            launch->ShowSendora_DEA(n);
        }
        EXPECT_TRUE(driver.finished());
        // The score-effect form has a title of its own; the other three share one.
        EXPECT_EQ(caption, n == 3 ? QStringLiteral("Uncertainty Analtsis: Score Effect Analysis")
                                  : QStringLiteral("Sensitivity Analysis Wizard: DEA"));
        EXPECT_TRUE(wasCentred);
        // The number of status messages differs from form to form: 2, 3, 8 and 1 for the numbers 0
        // to 3. The sliders reach 8 with 2 from loading and 6 from their first run, so a change to
        // how often a form reports its progress shows up here.
        std::vector<std::string> expected;
        if (n == 0) // the bar form's load
            expected.assign(2, "SendMasseges");
        if (n == 1) // the cone form's load
            expected.assign(3, "SendMasseges");
        if (n == 2) // the slider form's load and its first run
            expected.assign(2 + 6, "SendMasseges");
        if (n == 3) // the score-effect form's load
            expected.assign(1, "SendMasseges");
        // The unload must be the last event, with no status text after it.
        expected.push_back("UnloadSndDEA(" + std::to_string(n) + ")");
        EXPECT_EQ(host.events, expected);
        EXPECT_TRUE(alive.expired());
    }
}

} // namespace
} // namespace snddea::test
