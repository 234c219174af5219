// The Process menu's value-function item with no fake in place: the real component from bin/components,
// driven through its own buttons; and a decision file opened with File > Open, given values by a wizard,
// saved and read back.
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <fakes/FakeCurvanaDll.h>

#include <state/WorkflowStage.h>
#include <state/DocumentFiles.h>
#include <hosting/WizardHost.h>
#include <shell/DecisionFileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/Buttons.h>
#include <platform/grid/FlexGrid.h>

#include <QApplication>

#include <gtest/gtest.h>

using platform::Variant;
using platform::VariantArray;
using namespace hosting::test;

namespace {

// One benefit attribute, scores 10, 20, 30, with the linear function and five sample points the value
// table gives it.
document::frmTemplate& valueTableDocument(harness::MainWindowHarness& app)
{
    document::frmTemplate& window = app.newDocument();
    auto& r = state::docSlot(window.slot()).records;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    r.DecisionFileHeader.AltNum = 3;
    r.DecisionFileHeader.AttNum = 1;
    r.DocAttributes.AttName[0] = QStringLiteral("Floor space");
    r.DocAttributes.AttProperty[0] = QStringLiteral("0");
    for (int i = 0; i < 3; ++i) {
        // Scores become 10, 20, 30 and values 0, 0.5, 1. They must agree with the function
        // parameters below, because the second test finishes the wizard unchanged and expects the
        // same values back.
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
    // The sample points lie on that same line: k = 1 gives x = 15 and y = 0.25, which is 0.05 * 15
    // - 0.5.
    for (int k = 0; k < 5; ++k) {
        vf.SmpX(0, k) = Variant(static_cast<float>(10 + 5 * k));
        vf.SmpY(0, k) = Variant(static_cast<float>(0.25 * k));
    }
    state::SetWorkflowStage(window, 40);
    return window;
}

// Chooses the menu item and presses the wizard's buttons in turn.
bool runFromMenu(document::frmTemplate& window, const QStringList& presses)
{
    // The steps have to be queued before the menu click, because the wizard is modal and runs
    // inside that click.
    orvex::test::WizardDriver driver;
    for (const QString& pressed : presses)
        driver.add(pressed.toStdString(), [] { return QApplication::activeModalWidget(); }, [pressed] {
            // The button is looked up when the step runs, not when it is queued, since the caption
            // must be found on the page showing at that moment. A failed ASSERT_NE leaves just
            // this lambda, so callers also check the returned bool.
            platform::CommandButton* b = button(pressed);
            ASSERT_NE(b, nullptr) << pressed.toStdString();
            // Setting a command button's value to true presses it, without any mouse event.
            b->setValue(true);
        });
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));
    return driver.finished();
}

// An MAVT decision with two benefit attributes and two alternatives, its value table built with linear
// functions on the scale 1 (stage 40), written with the decision-file codec over a saved new document.
QString writeFixture(harness::MainWindowHarness& app, const QString& name)
{
    document::frmTemplate& window = app.newDocument();
    const QString path = state::MyDecisionsFolder() + name;
    // Saving an untouched new document first gives a file whose other fields are as the program
    // writes them. The records are then read back, altered and rewritten.
    EXPECT_TRUE(state::SaveDecisionFile(window.slot(), window, path));
    // Cleared so that the document counts as unchanged when it is closed. The tests want no
    // document open before File > Open.
    state::docSlot(window.slot()).state.IsModified = false;
    window.menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();

    common::DecisionRecords r;
    EXPECT_TRUE(common::readDecisionFile(path, r).succeeded());
    r.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    // The loops below fill exactly two alternatives by two attributes, so a different default size
    // for new documents has to show up here.
    EXPECT_EQ(r.DecisionFileHeader.AltNum, 2);
    EXPECT_EQ(r.DecisionFileHeader.AttNum, 2);
    r.DocAlternatives.AltName[0] = QStringLiteral("Harbour");
    r.DocAlternatives.AltName[1] = QStringLiteral("Old town");
    const char* scores[2][2] = {{"10", "200"}, {"30", "100"}}; // (alternative, attribute), as typed
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            r.DocScores.AltPScore(i, j) = Variant(QString::fromLatin1(scores[i][j]));
    // Linear on each attribute's own range: 10 and 30 become 0 and 1 on the first, 200 and 100
    // become 1 and 0 on the second.
    r.DocValues.AttVData(0, 0) = 0;
    r.DocValues.AttVData(1, 0) = 1;
    r.DocValues.AttVData(0, 1) = 1;
    r.DocValues.AttVData(1, 1) = 0;
    auto& vf = r.DocValueFunctions;
    vf.MaxVal = 1;
    for (int j = 0; j < 2; ++j) {
        vf.ScoreMinimum[j] = j == 0 ? 10 : 100;
        vf.ScoreMaximum[j] = j == 0 ? 30 : 200;
        // The middles are 20 and 150. The wizard's export later uses 160 for the second attribute,
        // so the two states can be told apart.
        vf.ScoreMiddle[j] = (vf.ScoreMinimum[j] + vf.ScoreMaximum[j]) / 2;
        // Two sample points, the ends of the range, are enough for a straight line. The export
        // replaces them with three.
        vf.SmpSize[j] = 2;
        vf.SmpX(j, 0) = Variant(static_cast<float>(vf.ScoreMinimum[j]));
        vf.SmpX(j, 1) = Variant(static_cast<float>(vf.ScoreMaximum[j]));
        vf.SmpY(j, 0) = Variant(0.0f);
        vf.SmpY(j, 1) = Variant(1.0f);
    }
    // Written straight into the record, because no window is open for this decision at this point.
    r.DocStatus.WorkflowStage = 40;
    EXPECT_TRUE(common::writeDecisionFile(path, r).succeeded());
    return path;
}

// What a value-function wizard finishing on the scale 100 exports for that decision: three sample points
// per attribute (Single), the second attribute's middle score at value 0.625.
struct Finished {
    // Bounds are given as inclusive pairs, lower then upper. The sample arrays have room for
    // points 0 to 10 per attribute, of which the size array declares the first three used.
    VariantArray values{0, 1, 0, 1}, minimum{0, 1}, middle{0, 1}, maximum{0, 1}, size{0, 1}, x{0, 1, 0, 10},
        y{0, 1, 0, 10}, a{0, 1}, b{0, 1}, c{0, 1}, d{0, 1}, type{0, 1};
    Variant techniques;

    Finished()
    {
        // Indexed by alternative, then attribute. Apart from the first cell, each value differs
        // from the one in the fixture, so an export that was not taken over cannot pass unnoticed.
        values(0, 0) = Variant(0.0);
        values(1, 0) = Variant(100.0);
        values(0, 1) = Variant(100.0);
        values(1, 1) = Variant(37.5);
        VariantArray ids(0, 1);
        for (int j = 0; j < 2; ++j) {
            const double low = j == 0 ? 10 : 100;
            const double high = j == 0 ? 30 : 200;
            minimum(j) = Variant(low);
            maximum(j) = Variant(high);
            middle(j) = Variant(j == 0 ? 20.0 : 160.0);
            // The explicit 16-bit type decides what the Variant holds; a plain 3 would be an int.
            size(j) = Variant(std::int16_t{3});
            ids(j) = Variant(std::int16_t{0});
            x(j, 0) = Variant(static_cast<float>(low));
            x(j, 1) = Variant(static_cast<float>(middle(j).doubleValue()));
            x(j, 2) = Variant(static_cast<float>(high));
            y(j, 0) = Variant(0.0f);
            y(j, 1) = Variant(0.5f);
            y(j, 2) = Variant(1.0f);
            for (VariantArray* p : {&a, &b, &c, &d})
                (*p)(j) = Variant(0.0);
            type(j) = Variant(std::int16_t{1});
        }
        // The technique ids travel as one Variant that contains the whole array, unlike the other
        // arrays, which are passed as they are.
        techniques = Variant(ids);
    }
    void raise(CurvanaDllEvents& wizard)
    {
        // The literal 100 is the new top of the value scale and ends up in the document as MaxVal.
        wizard.ExportResults(values, minimum, middle, maximum, 100, techniques, size, x, y, a, b, c, d, type);
    }
};

} // namespace

TEST(RealCurvana, AnOpenedDecisionFileGetsItsValuesFromTheWizardAndKeepsThemWhenCancelledLater)
{
    harness::MainWindowHarness app;
    CountedFiles files;
    const QString path = writeFixture(app, QStringLiteral("Office Move.ORX"));

    // File > Open from the main window's own menu, no document being open.
    ASSERT_EQ(app.main->shownMenuBar(), app.main->menus().bar());
    // The answer to the file dialog must be waiting before the click that opens it.
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    // The caption shows the file name in capitals although the path was given in mixed case.
    EXPECT_EQ(window->caption(), "OFFICE MOVE.ORX");
    EXPECT_EQ(valueCells(*window), "0.00 | 1.00 | 1.00 | 0.00");

    {
        // The fake is registered for this block alone. Once the registration goes out of scope,
        // the launches further down get the real component.
        auto log = std::make_shared<fakes::WizardLog>();
        platform::ScopedFactoryRegistration fake(CurvanaClassId, [&] {
            return std::make_shared<fakes::FakeCurvanaDll>(log, [](fakes::FakeCurvanaDll& w) {
                Finished results;
                // Results are raised before the unload event, in the order of a wizard that
                // finishes and then closes.
                w.events.raise([&](CurvanaDllEvents& s) { results.raise(s); });
                w.events.raise([](CurvanaDllEvents& s) { s.UnloadCurvana(); });
            });
        });
        window->menus.click(QStringLiteral("mnuPCreateAttFun"));
        EXPECT_EQ(log->created, 1);
    }
    EXPECT_EQ(valueCells(*window), "0.00 | 100.00 | 100.00 | 37.50");
    // This is a reference to the live records, so it follows later changes. The comparison with
    // the state before the cancelled runs therefore needs a real copy.
    const auto& r = state::docSlot(window->slot()).records;
    EXPECT_EQ(r.DocStatus.WorkflowStage, 50);
    EXPECT_EQ(files.saves, 2); // before the wizard and after it
    EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);

    // The file as saved under the file's own name.
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    EXPECT_DOUBLE_EQ(saved.DocValues.AttVData(1, 0), 100);
    EXPECT_DOUBLE_EQ(saved.DocValues.AttVData(1, 1), 37.5);
    EXPECT_EQ(saved.DocValueFunctions.MaxVal, 100);
    EXPECT_EQ(saved.DocValueFunctions.SmpSize[1], 3);
    // Exact comparison is possible because 160 has an exact float representation.
    EXPECT_EQ(saved.DocValueFunctions.SmpX(1, 1), Variant(160.0f));
    EXPECT_EQ(saved.DocValueFunctions.SmpY(1, 2), Variant(1.0f));
    EXPECT_EQ(saved.DocValueFunctions.VFunType[0], 1);
    EXPECT_EQ(saved.DocStatus.WorkflowStage, 50);
    // Comparing the whole records also covers the fields not checked one by one above.
    EXPECT_EQ(saved, r);

    // The real wizard, cancelled at once: nothing changes, the document is saved again, and the item
    // works again.
    const common::DecisionRecords before = r;
    ASSERT_TRUE(runFromMenu(*window, {QStringLiteral("&Cancel")}));
    EXPECT_EQ(state::docSlot(window->slot()).records, before);
    // A launch saves twice even when the wizard is cancelled, so the count goes from 2 to 4.
    EXPECT_EQ(files.saves, 4);
    // The host must have let go of the component by now; the next launch starts from an empty
    // holder.
    EXPECT_FALSE(hosting::HostOf(*window).mCurvana);
    ASSERT_TRUE(runFromMenu(*window, {QStringLiteral("&Cancel")}));
    EXPECT_EQ(state::docSlot(window->slot()).records, before);
    EXPECT_EQ(valueCells(*window), "0.00 | 100.00 | 100.00 | 37.50");
    common::DecisionRecords again;
    ASSERT_TRUE(common::readDecisionFile(path, again).succeeded());
    EXPECT_EQ(again, before);
}

TEST(RealCurvana, CancelKeepsTheRecordsSavesAndLetsTheItemWorkAgain)
{
    harness::MainWindowHarness app;
    document::frmTemplate& window = valueTableDocument(app);
    // A copy, not a reference, since it has to keep the state from before the wizard.
    const common::DecisionRecords before = state::docSlot(window.slot()).records;
    ASSERT_TRUE(runFromMenu(window, {QStringLiteral("&Cancel")}));
    EXPECT_EQ(state::docSlot(window.slot()).records, before);
    EXPECT_EQ(app.saves.calls.size(), 2u);
    EXPECT_FALSE(hosting::HostOf(window).mCurvana);

    // Finishing without an edit moves the stage from 40 to 50 and leaves the values where the
    // linear function puts them: a score of 20 stays at 0.5 and 30 at 1.
    ASSERT_TRUE(runFromMenu(window, {QStringLiteral("&Next >"), QStringLiteral("&Finish")}));
    const auto& r = state::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocStatus.WorkflowStage, 50);
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(1, 0), 0.5);
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(2, 0), 1.0);
    EXPECT_EQ(r.DocValueFunctions.MaxVal, 1);
    // Two saves for the cancelled launch and two for the finished one.
    EXPECT_EQ(app.saves.calls.size(), 4u);
    EXPECT_FALSE(hosting::HostOf(window).mCurvana);
}
