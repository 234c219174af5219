// The real Curvana component, created by its class identifier from the components folder, fed a
// document as the main program builds the arrays, and run through its settings page.
#include "WizardHarness.h"

#include <valuefunctions/CurvanaDll.h>

#include <platform/controls/Buttons.h>
#include <platform/forms/Form.h>

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using platform::Variant;
using platform::VariantArray;

namespace {

// The host's handlers: results copied, the object released in UnloadCurvana.
struct Host : CurvanaDllEvents {
    // Holds the component and routes its events to this Host. Empty again once UnloadCurvana has
    // run, which the tests check after a run.
    platform::WithEvents<CurvanaDll, CurvanaDllEvents> mCurvana;
    // Handler names in call order, so a test can compare the whole sequence. Messages are kept
    // apart and leave no entry here.
    std::vector<std::string> events;
    QStringList messages;
    std::vector<double> values;
    std::int16_t maxVal = 0;

    void ExportResults(VariantArray& AttVData, VariantArray&, VariantArray&, VariantArray&, std::int16_t MaxVal,
                       Variant&, VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&,
                       VariantArray&, VariantArray&, VariantArray&) override
    {
        events.push_back("ExportResults");
        maxVal = MaxVal;
        // One value per row of column 0, so three scores give three values. They are appended, so
        // a second export would lengthen the list and fail the comparisons.
        for (int i = 0; i < AttVData.count(1); ++i)
            values.push_back(AttVData(i, 0).numberOrZero());
    }
    void SendMasseges(const QString& Msg) override { messages << Msg; }
    void UnloadCurvana() override
    {
        events.push_back("UnloadCurvana");
        // The component's own unload has to come first, since reset() empties the pointer it is
        // called through.
        mCurvana->UnloadCurvana();
        mCurvana.reset();
    }
    void UnloadCvnVFS() override
    {
        events.push_back("UnloadCvnVFS");
        // No reset here: the wizard goes on after this event, and the reference must last until
        // UnloadCurvana.
        mCurvana->UnloadCvnVFS();
    }
};

// One benefit attribute, scores 10, 20, 30, with the linear function and five default sample points the
// value table gives it.
void transferDocument(CurvanaDll& wizard)
{
    // Bounds come in pairs, lower then upper: rows 0 to 2 and column 0 for the scores, a single
    // element for the rest.
    VariantArray scores(0, 2, 0, 0), values(0, 2, 0, 0), names(0, 0), definitions(0, 0), properties(0, 0);
    for (int i = 0; i < 3; ++i) {
        scores(i, 0) = Variant(10.0 * (i + 1));
        values(i, 0) = Variant(0.5 * i);
    }
    names(0) = Variant("Floor space");
    definitions(0) = Variant("");
    properties(0) = Variant("0");
    wizard.TransferData(Variant("/opt/orvex"), 0, 3, 1, scores, values, names, definitions, properties);

    // Sample points have room for indices 0 to 10 in each row; the size of 5 set below means that
    // only 0 to 4 are filled.
    VariantArray lo(0, 0), mid(0, 0), hi(0, 0), technique(0, 0), size(0, 0), a(0, 0), b(0, 0), c(0, 0), d(0, 0),
        type(0, 0), x(0, 0, 0, 10), y(0, 0, 0, 10);
    lo(0) = Variant(10.0);
    mid(0) = Variant(20.0);
    hi(0) = Variant(30.0);
    technique(0) = Variant(std::int16_t{0});
    size(0) = Variant(std::int16_t{5});
    type(0) = Variant(std::int16_t{0});
    // 0.05 and -0.5 fit the line through the sample points: 0.05 * 10 - 0.5 = 0, 0.05 * 20 - 0.5 =
    // 0.5 and 0.05 * 30 - 0.5 = 1.
    a(0) = Variant(0.05);
    b(0) = Variant(-0.5);
    c(0) = Variant(0.0);
    d(0) = Variant(0.0);
    for (int k = 0; k < 5; ++k) {
        // Gives the scores 10, 15, 20, 25, 30 with the values 0, 0.25, 0.5, 0.75, 1.
        x(0, k) = Variant(static_cast<float>(10 + 5 * k));
        y(0, k) = Variant(static_cast<float>(0.25 * k));
    }
    // The two end values are integers, the inner ones singles. This must follow the loop, which
    // writes singles to all five.
    y(0, 0) = Variant(std::int16_t{0});
    y(0, 4) = Variant(std::int16_t{1});
    wizard.TransferVFunData(lo, mid, hi, 1, technique, size, x, y, a, b, c, d, type);
}

// A button press in the window in front, or a window of its own (close).
struct Press {
    QString window; // the caption of the window in front
    QString button; // empty: the window's close box
    // Runs on the window before its button is pressed, while the page is still open; empty means
    // no check.
    std::function<void(QWidget&)> check = {};
};

const QString Settings0 = QStringLiteral("Value Function Wizard: Specify Potential Performance Ranges");
const QString Settings1 = QStringLiteral("Value Function Wizard: Determine Value Range for Value Measurement");
const QString Settings2 = QStringLiteral("Value Function Wizard: Select a Technique to Construct Value Functions");
const QString MidPointPage = QStringLiteral("Value Function Wizard: Middle Point Setting");

// Finds a button of the front modal window by its exact caption, ampersand included; null if there
// is no such window or button.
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

// Presses the windows' buttons in turn, each when its window is in front, as a person would.
void runWizard(Host& host, const std::vector<Press>& presses)
{
    host.mCurvana.set(platform::CreateObject<CurvanaDll>(QString::fromLatin1(CurvanaClassId)), host);
    ASSERT_TRUE(host.mCurvana);
    // Watches the object without owning it, so that its release can be checked at the end.
    std::weak_ptr<CurvanaDll> wizard = host.mCurvana.get();
    transferDocument(*host.mCurvana);
    curvana::test::WizardDriver driver;
    for (const Press& press : presses) {
        // Null until the front modal window bears exactly the expected caption, so a step cannot
        // act on another page.
        const auto inFront = [window = press.window]() -> QWidget* {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->windowTitle() == window ? w : nullptr;
        };
        driver.add((press.window + " " + press.button).toStdString(), inFront, [press] {
            QWidget* window = QApplication::activeModalWidget();
            if (press.check)
                press.check(*window);
            if (press.button.isEmpty()) {
                window->close();
                return;
            }
            platform::CommandButton* b = button(press.button);
            // A failed ASSERT leaves only this lambda, not runWizard.
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isEnabled()) << press.button.toStdString();
            b->setValue(true);
        });
    }
    {
        // The UnloadCurvana handler drops the Host's reference while ShowCurvana is still running.
        // This second one keeps the object alive until the call returns, and the inner scope ends
        // it before the expiry check below.
        const std::shared_ptr<CurvanaDll> launch = host.mCurvana.get();
        launch->ShowCurvana();
    }
    EXPECT_TRUE(driver.finished());
    // Fails if anything still owns the component after the Host and the launch reference have let
    // go.
    EXPECT_TRUE(wizard.expired());
}

} // namespace

TEST(CurvanaEndToEnd, FinishDeliversTheValuesOfTheDefaultPoints)
{
    Host host;
    // Finish on the second settings step ends the wizard without visiting the technique step.
    runWizard(host, {{Settings0, QStringLiteral("&Next >")}, {Settings1, QStringLiteral("&Finish")}});
    EXPECT_EQ(host.events, (std::vector<std::string>{"ExportResults", "UnloadCurvana"}));
    EXPECT_EQ(host.values, (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(host.maxVal, 1);
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("Specify single-attribute value functions."),
                                          QStringLiteral("Specify value ranges of single-attribute value functions.")}));
    EXPECT_FALSE(host.mCurvana);
}

TEST(CurvanaEndToEnd, CancelDeliversNoResults)
{
    Host host;
    // The unload event comes on Cancel too, so the Host releases the component on this path as
    // well.
    runWizard(host, {{Settings0, QStringLiteral("&Cancel")}});
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"}));
    EXPECT_TRUE(host.values.empty());
}

TEST(CurvanaEndToEnd, TheMidPointPageBackAndAgainThenFinish)
{
    Host host;
    // A QPointer turns null when its widget is deleted, so the later comparison holds even if the
    // new page is given the old one's address.
    QPointer<QWidget> first;
    const QString next = QStringLiteral("&Next >");
    runWizard(host, {{Settings0, next},
                     {Settings1, next},
                     {Settings2, next},
                     {MidPointPage, QStringLiteral("&Specification")},
                     {QStringLiteral("Specification"), QStringLiteral("OK")},
                     {MidPointPage, QStringLiteral("< &Back"), [&](QWidget& page) { first = &page; }},
                     // Back shows the settings window again in its technique step, where the page stood.
                     {Settings2, next},
                     {MidPointPage, QStringLiteral("&Finish"), [&](QWidget& page) {
                          EXPECT_NE(first.data(), &page) << "Next after Back builds a new page";
                      }}});
    // UnloadCvnVFS stems from the Back press and so precedes the export; the second visit ends
    // with Finish and adds no further one.
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCvnVFS", "ExportResults", "UnloadCurvana"}));
    EXPECT_EQ(host.values, (std::vector<double>{0, 0.5, 1}));
    EXPECT_FALSE(host.mCurvana);
}

TEST(CurvanaEndToEnd, ClosingTheMidPointPageEndsTheWizardAndItStartsAgain)
{
    const QString next = QStringLiteral("&Next >");
    {
        Host host;
        // The empty button name makes the last step close the window instead of pressing a button.
        runWizard(host, {{Settings0, next}, {Settings1, next}, {Settings2, next}, {MidPointPage, QString()}});
        EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadCurvana"})) << "ended as Cancel ends it";
        EXPECT_TRUE(host.values.empty());
        EXPECT_FALSE(host.mCurvana);
    }
    // A fresh Host and component after the first are gone: the full run must work again in the
    // same process.
    Host again;
    runWizard(again, {{Settings0, next}, {Settings1, next}, {Settings2, next}, {MidPointPage, QStringLiteral("&Finish")}});
    EXPECT_EQ(again.events, (std::vector<std::string>{"ExportResults", "UnloadCurvana"}));
    EXPECT_EQ(again.values, (std::vector<double>{0, 0.5, 1}));
}
