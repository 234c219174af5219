// The wizard object's page navigation and event relays, with fake pages that press their buttons as a
// person would and a fake host that answers the events as the main program's handlers do.
#include "WizardHarness.h"

#include <CurvanaDllObject.h>
#include <ValueArithmetic.h>

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace curvana;
using namespace curvana::test;

namespace {

// A page with the buttons every page has, raising the events its real counterpart raises.
class FakePage : public CvnPage {
public:
    FakePage(std::shared_ptr<CvnMainData> data, int number) : CvnPage(std::move(data)), number(number)
    {
        resize(300, 200);
    }

    const int number; // page number 0 to 8, 9 for the wizard's frmVFS window
    bool closeRaisesOwnEvent = true;
    std::vector<int>* unloadLog = nullptr; // page numbers in the order the pages unload

    void next(int technique)
    {
        raise([](CvnPageEvents& e) { e.HideForm(SettingsPage); });
        const float l = static_cast<float>(left());
        const float t = static_cast<float>(top());
        raise([&](CvnPageEvents& e) { e.ShowForm(static_cast<std::int16_t>(technique), l, t); });
    }
    void back()
    {
        raise([this](CvnPageEvents& e) { e.HideForm(static_cast<std::int16_t>(number)); });
        const float l = static_cast<float>(left());
        const float t = static_cast<float>(top());
        raise([&](CvnPageEvents& e) { e.ShowForm(SettingsPage, l, t); });
        raise([](CvnPageEvents& e) { e.UnloadPage(); });
    }
    void finish() { finishWizard(); }
    void cancel() { raise([](CvnPageEvents& e) { e.UnloadCurvana(); }); }
    void specification() { raise([](CvnPageEvents& e) { e.ShowCvnVFS(); }); }
    void status(const QString& text) { raise([&](CvnPageEvents& e) { e.SendMasseges(text); }); }
    // The wizard's frmVFS window's OK: it hides itself, then says it is closed.
    void ok()
    {
        hide();
        raise([](CvnPageEvents& e) { e.UnloadCvnVFS(); });
    }

protected:
    void onLoad() override
    {
        if (number == SettingsPage) {
            LoadWorkingRanges(data());
            InitVFunWorkData(data());
            data().working.MaxVal = data().received.MaxVal;
        } else {
            center();
        }
    }
    void onUnload(bool&) override
    {
        if (unloadLog)
            unloadLog->push_back(number);
        if (!closeRaisesOwnEvent)
            return;
        if (number == SettingsPage)
            raise([](CvnPageEvents& e) { e.UnloadCurvana(); });
        else if (number < SettingsPage)
            raise([](CvnPageEvents& e) { e.UnloadPage(); });
    }
};

// Counts and keeps the pages the object makes, by page number (9: frmVFS window).
struct Pages {
    std::map<int, std::vector<QPointer<FakePage>>> made;
    std::vector<int> unloaded;

    PageTable table()
    {
        PageTable t;
        const auto factory = [this](int number) {
            return [this, number](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
                auto page = std::make_unique<FakePage>(std::move(data), number);
                page->unloadLog = &unloaded;
                made[number].push_back(page.get());
                return page;
            };
        };
        for (int k = 0; k <= SettingsPage; ++k)
            t.pages[k] = factory(k);
        t.specification = factory(CurvanaDllObject::SpecificationWindow);
        return t;
    }
    int count(int number) { return static_cast<int>(made[number].size()); }
    FakePage* last(int number) { return made[number].empty() ? nullptr : made[number].back().data(); }
};

// The host as the main program's handlers answer: the arrays are copied, UnloadCvnVFS is answered with
// the method of that name, UnloadCurvana with the method and the release of the object.
struct FakeHost : CurvanaDllEvents {
    platform::WithEvents<CurvanaDll, CurvanaDllEvents> mCurvana;
    std::vector<std::string> events;
    QStringList messages;
    std::function<void()> onUnloadCurvana; // runs in the handler, after the method, before the release

    struct Export {
        const void* AttVData;
        const void* ScoreMinimum;
        const void* SmpX;
        const void* VFTechniqueID;
        int attributes;
        int points;
        std::int16_t MaxVal;
        VariantArray values;
    };
    std::vector<Export> exports;

    void ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum, VariantArray&, VariantArray&,
                       std::int16_t MaxVal, Variant& VFTechniqueID, VariantArray&, VariantArray& SmpX, VariantArray&,
                       VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&) override
    {
        events.push_back("ExportResults");
        exports.push_back({&AttVData, &ScoreMinimum, &SmpX, &VFTechniqueID, ScoreMinimum.count(), SmpX.count(2),
                           MaxVal, AttVData});
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
    void UnloadCurvana() override
    {
        events.push_back("UnloadCurvana");
        mCurvana->UnloadCurvana();
        if (onUnloadCurvana)
            onUnloadCurvana();
        mCurvana.reset();
    }
    void UnloadCvnVFS() override
    {
        events.push_back("UnloadCvnVFS");
        mCurvana->UnloadCvnVFS();
    }
};

// A document of four attributes and two alternatives as the host hands it over.
void transfer(CurvanaDll& wizard, std::int16_t maxVal = 100)
{
    constexpr int alts = 2;
    constexpr int atts = 4;
    VariantArray scores(0, alts - 1, 0, atts - 1), values(0, alts - 1, 0, atts - 1);
    VariantArray names(0, atts - 1), definitions(0, atts - 1), properties(0, atts - 1);
    for (int j = 0; j < atts; ++j) {
        for (int i = 0; i < alts; ++i)
            scores(i, j) = Variant(10.0 + 10 * i);
        names(j) = Variant(QStringLiteral("Attribute %1").arg(j + 1));
        definitions(j) = Variant("");
        properties(j) = Variant(j % 2 ? "1" : "0");
    }
    wizard.TransferData(Variant("/opt/orvex"), 0, alts, atts, scores, values, names, definitions, properties);

    VariantArray lo(0, atts - 1), mid(0, atts - 1), hi(0, atts - 1), technique(0, atts - 1), size(0, atts - 1),
        a(0, atts - 1), b(0, atts - 1), c(0, atts - 1), d(0, atts - 1), type(0, atts - 1);
    VariantArray x(0, atts - 1, 0, MaxSmpIndex), y(0, atts - 1, 0, MaxSmpIndex);
    for (int j = 0; j < atts; ++j) {
        lo(j) = Variant(10.0);
        hi(j) = Variant(20.0);
        mid(j) = Variant(15.0);
        technique(j) = Variant(std::int16_t{0});
        size(j) = Variant(std::int16_t{2});
        type(j) = Variant(std::int16_t{0});
        x(j, 0) = Variant(10.0);
        x(j, 1) = Variant(20.0);
        y(j, 0) = Variant(static_cast<std::int16_t>(j % 2 ? 1 : 0));
        y(j, 1) = Variant(static_cast<std::int16_t>(j % 2 ? 0 : 1));
    }
    wizard.TransferVFunData(lo, mid, hi, maxVal, technique, size, x, y, a, b, c, d, type);
}

class CurvanaProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto object = std::make_shared<CurvanaDllObject>(pages.table());
        wizard = object;
        host.mCurvana.set(object, host);
        transfer(*object);
    }

    // Runs the wizard to its end as the host's launcher does: with its own copy of the reference.
    void run()
    {
        const std::shared_ptr<CurvanaDll> launch = host.mCurvana.get();
        object()->ShowCurvana();
        EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending();
    }

    CurvanaDllObject* object() const { return static_cast<CurvanaDllObject*>(wizard.lock().get()); }
    std::function<QWidget*()> page(int number)
    {
        return [this, number]() -> QWidget* { return pages.last(number); };
    }
    FakePage& p(int number) { return *pages.last(number); }

    Pages pages;
    FakeHost host;
    std::weak_ptr<CurvanaDll> wizard;
    WizardDriver driver;
};

} // namespace

TEST_F(CurvanaProtocol, NextShowsTheTechniquePageModallyAndBackReturnsToTheSettingsPage)
{
    double techniqueLeft = 0, techniqueTop = 0;
    driver.add("settings: Next to direct rating", page(SettingsPage), [&] { p(SettingsPage).next(DirectRating); });
    driver.add("direct rating: Back", page(DirectRating), [&] {
        EXPECT_FALSE(p(SettingsPage).isVisible());
        EXPECT_TRUE(p(DirectRating).isShownModally());
        EXPECT_EQ(object()->window(DirectRating), &p(DirectRating));
        p(DirectRating).moveForm(1500, 1200); // the user moved the page
        techniqueLeft = p(DirectRating).left();
        techniqueTop = p(DirectRating).top();
        p(DirectRating).back();
    });
    driver.add("settings: Next to direct rating again", page(SettingsPage), [&] {
        EXPECT_EQ(object()->window(DirectRating), nullptr);
        EXPECT_EQ(p(SettingsPage).left(), techniqueLeft);
        EXPECT_EQ(p(SettingsPage).top(), techniqueTop);
        p(SettingsPage).next(DirectRating);
    });
    driver.add("direct rating (new): Cancel", page(DirectRating), [&] {
        EXPECT_EQ(pages.count(DirectRating), 2);
        p(DirectRating).cancel();
    });
    run();
    EXPECT_EQ(pages.count(SettingsPage), 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
}

TEST_F(CurvanaProtocol, EachSpecificationIsANewWindowReleasedAtItsOK)
{
    std::vector<bool> heldAfterOK;
    driver.add("settings: Next to bisection", page(SettingsPage), [&] { p(SettingsPage).next(Bisection); });
    for (int round = 0; round < 2; ++round) {
        driver.add("bisection: Specification", page(Bisection), [&] { p(Bisection).specification(); });
        driver.add("specification: OK", page(CurvanaDllObject::SpecificationWindow), [&] {
            EXPECT_TRUE(p(CurvanaDllObject::SpecificationWindow).isShownModally());
            p(CurvanaDllObject::SpecificationWindow).ok();
            heldAfterOK.push_back(object()->window(CurvanaDllObject::SpecificationWindow) != nullptr);
        });
    }
    driver.add("bisection: Cancel", page(Bisection), [&] { p(Bisection).cancel(); });
    run();
    EXPECT_EQ(pages.count(CurvanaDllObject::SpecificationWindow), 2);
    EXPECT_EQ(heldAfterOK, (std::vector<bool>{false, false}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCvnVFS", "UnloadCvnVFS", "UnloadCurvana"}));
}

TEST_F(CurvanaProtocol, FinishLendsTheWorkingArraysThenEndsTheWizard)
{
    const VariantArray* workingMinimum = nullptr;
    const VariantArray* workingValues = nullptr;
    const VariantArray* workingScores = nullptr;
    const Variant* workingTechniques = nullptr;
    QPointer<CvnPage> heldSpecification;
    std::vector<CvnPage*> afterUnload;
    host.onUnloadCurvana = [&] {
        for (int r = 0; r <= CurvanaDllObject::SpecificationWindow; ++r)
            afterUnload.push_back(object()->window(r));
    };
    QPointer<FakePage> raising;
    bool objectAliveAfterRelease = false;

    driver.add("settings: Next to curve drawing", page(SettingsPage), [&] { p(SettingsPage).next(CurveDrawing); });
    driver.add("curve drawing: Specification", page(CurveDrawing), [&] { p(CurveDrawing).specification(); });
    // A frmVFS window that is hidden without saying so stays held.
    driver.add("specification: hidden", page(CurvanaDllObject::SpecificationWindow), [&] {
        heldSpecification = object()->window(CurvanaDllObject::SpecificationWindow);
        p(CurvanaDllObject::SpecificationWindow).hide();
    });
    driver.add("curve drawing: Finish", page(CurveDrawing), [&] {
        workingMinimum = &object()->data().working.ScoreMinimum;
        workingValues = &object()->data().decision.AttVData;
        workingScores = &object()->data().working.SmpX;
        workingTechniques = &object()->data().working.VFTechniqueID;
        raising = &p(CurveDrawing);
        p(CurveDrawing).finish();
        // The host released the object inside UnloadCurvana; the object and this page live on.
        objectAliveAfterRelease = !wizard.expired();
        EXPECT_FALSE(host.mCurvana);
        EXPECT_TRUE(raising);
        EXPECT_EQ(raising->number, CurveDrawing);
    });
    run();

    ASSERT_EQ(host.exports.size(), 1u);
    const FakeHost::Export& e = host.exports[0];
    EXPECT_EQ(e.ScoreMinimum, workingMinimum);
    EXPECT_EQ(e.AttVData, workingValues);
    EXPECT_EQ(e.SmpX, workingScores);
    EXPECT_EQ(e.VFTechniqueID, workingTechniques);
    EXPECT_EQ(e.attributes, 4);
    EXPECT_EQ(e.points, 11);
    EXPECT_EQ(e.MaxVal, 100);
    // Linear functions over 10..20: the two alternatives at 10 and 20 get 0 and 100 on benefit
    // attributes, 100 and 0 on cost attributes.
    EXPECT_EQ(e.values(0, 0), Variant(0.0));
    EXPECT_EQ(e.values(1, 0), Variant(100.0));
    EXPECT_EQ(e.values(0, 1), Variant(100.0));
    EXPECT_EQ(e.values(1, 1), Variant(0.0));
    EXPECT_EQ(host.events, (std::vector<std::string>{"ExportResults", "UnloadCurvana"}));

    ASSERT_EQ(afterUnload.size(), 10u);
    for (int r = 0; r <= SettingsPage; ++r)
        EXPECT_EQ(afterUnload[r], nullptr) << r;
    EXPECT_EQ(afterUnload[CurvanaDllObject::SpecificationWindow], heldSpecification.data());

    EXPECT_TRUE(objectAliveAfterRelease);
    EXPECT_TRUE(wizard.expired()); // released when ShowCurvana returned
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(raising); // the released pages are gone once nothing of them is on the stack
    EXPECT_FALSE(pages.last(SettingsPage));
}

TEST_F(CurvanaProtocol, UnloadCurvanaReleasesThePagesInItsOrder)
{
    // Every page open at once: each technique page opens the next one from its own handler, so all nine
    // references hold a page when the last one cancels.
    const int opened[] = {MidPoint, DirectRating, CurveDrawing, CategoryIdentification, DifferenceStandardSequence,
                          Bisection, VariableProbability, VariableCertainty};
    driver.add("settings: Next to mid-point", page(SettingsPage), [&] { p(SettingsPage).next(MidPoint); });
    for (int i = 0; i + 1 < std::ssize(opened); ++i)
        driver.add("open the next page", page(opened[i]), [&, i] { p(opened[i]).next(opened[i + 1]); });
    driver.add("variable certainty: Cancel", page(VariableCertainty), [&] {
        for (int r = 0; r <= SettingsPage; ++r)
            EXPECT_NE(object()->window(r), nullptr) << r;
        pages.unloaded.clear();
        p(VariableCertainty).cancel();
    });
    run();
    EXPECT_EQ(pages.unloaded, (std::vector<int>{SettingsPage, DirectRating, MidPoint, CurveDrawing,
                                                CategoryIdentification, DifferenceStandardSequence, Bisection,
                                                VariableProbability, VariableCertainty}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
}

TEST_F(CurvanaProtocol, RequestsForNoPageChangeNothing)
{
    driver.add("settings: out-of-range requests", page(SettingsPage), [&] {
        CurvanaDllObject& o = *object();
        o.HideForm(12);
        o.HideForm(-1);
        o.HideForm(DirectRating); // not created: nothing
        o.ShowForm(9, 0, 0);
        o.ShowForm(-1, 0, 0);
        EXPECT_TRUE(p(SettingsPage).isVisible());
        for (int k = 0; k < SettingsPage; ++k)
            EXPECT_EQ(pages.count(k), 0) << k;
        EXPECT_EQ(pages.count(CurvanaDllObject::SpecificationWindow), 0);
    });
    driver.add("settings: ShowCurvana again", page(SettingsPage), [&] {
        // On a live settings page ShowCurvana makes it visible and returns at once.
        p(SettingsPage).hide();
        object()->ShowCurvana();
        EXPECT_TRUE(p(SettingsPage).isVisible());
        EXPECT_EQ(pages.count(SettingsPage), 1);
    });
    driver.add("settings: status text", page(SettingsPage),
               [&] { p(SettingsPage).status(QStringLiteral("Specify value ranges of single-attribute value functions.")); });
    driver.add("settings: Cancel", page(SettingsPage), [&] { p(SettingsPage).cancel(); });
    run();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Specify value ranges of single-attribute value functions.")});
    EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "UnloadCurvana"}));
}

TEST_F(CurvanaProtocol, ClosingTheSettingsWindowEndsTheWizardOnce)
{
    // The close raises UnloadCurvana; releasing the page then unloads it again, which must reach nobody.
    driver.add("settings: window closed", page(SettingsPage), [&] { p(SettingsPage).close(); });
    run();
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
    EXPECT_TRUE(wizard.expired());
}

TEST_F(CurvanaProtocol, ClosingATechniquePageReturnsToTheSettingsPage)
{
    driver.add("settings: Next to variable probability", page(SettingsPage),
               [&] { p(SettingsPage).next(VariableProbability); });
    driver.add("variable probability: window closed", page(VariableProbability), [&] {
        p(VariableProbability).close();
        EXPECT_EQ(object()->window(VariableProbability), nullptr);
    });
    // Nothing asked to end the wizard: it goes on at the settings page rather than leaving a hidden
    // wizard that the host still holds and could never show again.
    driver.add("settings: Cancel", page(SettingsPage), [&] { p(SettingsPage).cancel(); });
    run();
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
    EXPECT_FALSE(host.mCurvana);
}

TEST_F(CurvanaProtocol, ATechniqueWithoutItsPageKeepsTheSettingsPage)
{
    // A table without the category-identification page: Next hides the settings page and opens nothing.
    PageTable table = pages.table();
    table.pages[CategoryIdentification] = nullptr;
    auto object = std::make_shared<CurvanaDllObject>(table);
    wizard = object;
    host.mCurvana.set(object, host);
    transfer(*object);
    driver.add("settings: Next to category identification", page(SettingsPage),
               [&] { p(SettingsPage).next(CategoryIdentification); });
    driver.add("settings: Cancel", page(SettingsPage), [&] { p(SettingsPage).cancel(); });
    run();
    EXPECT_EQ(pages.count(CategoryIdentification), 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
}
