// The score-effect form (form 3) through the class: on SENS6 and SENS6V the efficiencies at load,
// another alternative shown by a click on its bar, scores dragged with the mouse and only that
// alternative re-evaluated, a program without optimum; the rows of the score area, the limits of a drag,
// the colours of each handler and the right button; SENS12 scrolled; the keys and the close box; the
// printout on the recording printer and into a PDF file.
#include "SensFixtures.h"
#include "SensHost.h"

#include <FormControls.h>
#include <ModalDriver.h>
#include <PrintoutProbes.h>

#include <clsSnd_DEAObject.h>
#include <frmDEASEA.h>

#include <widgets/ScoreEffectPanels.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/testing/RecordingPrinter.h>
#include <platform/ui/MsgBox.h>
#include <platform/ui/UiServices.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <ostream>

namespace snddea::test {
namespace {

using orvex::test::mouse;
using orvex::test::WizardDriver;
using platform::RGB;

// Expected colours, compared with the live controls and with the recorded printout. Red marks the
// shown alternative's bar and the active score row, Green the bars of the other alternatives;
// Black and Cyan appear in the printout checks alone, Black for the shown or active row and Cyan
// for the rest.
const platform::OleColor Red = RGB(255, 0, 0);
const platform::OleColor Green = RGB(0, 255, 0);
const platform::OleColor Blue = RGB(0, 0, 255);
const platform::OleColor Magenta = RGB(255, 0, 255);
const platform::OleColor Pink = RGB(255, 128, 255);
const platform::OleColor Yellow = RGB(255, 255, 0);
const platform::OleColor White = RGB(255, 255, 255);
const platform::OleColor Cyan = RGB(0, 255, 255);
const platform::OleColor Black = RGB(0, 0, 0);

using Steps = std::function<void(frmDEASEA&, common::ScoreEffectPanels&)>;

// Form 3 of a new wizard object through the class on the decision, written to a folder of its own; the
// steps run on the shown form and end it.
void RunScores(const DecisionRecords& records, Host& host, const Steps& steps)
{
    // The folder is declared first and so outlives the whole run, the form included.
    QTemporaryDir tmp;
    clsSnd_DEAObject* object = Launch(host, tmp, records);
    WizardDriver driver;
    // The window is looked up when the driver asks for it, not here, because the form is opened
    // further down.
    const auto form = [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mScores); };
    // The step has to be added before ShowSendora_DEA: the check at the end expects it to have run
    // by the time that call has returned.
    driver.add("score effect", form, [&] {
        auto& f = *static_cast<frmDEASEA*>(object->window(clsSnd_DEAObject::mScores));
        steps(f, f.panels());
    });
    {
        // This local pointer shares ownership for the length of the call. The host lets go of its
        // own pointer when the form ends, so without this one the object could go away while its
        // own method is still running.
        std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
        std::int16_t n = 3;
        launching->ShowSendora_DEA(n);
    }
    // A form that never appeared, or steps that were not run, fail here with the name of what is
    // still pending.
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

// Reads by row, not by alternative: row r shows alternative r only while the list is scrolled to
// 0. Scrolled to 2, row 0 shows A2.
QStringList Percentages(common::ScoreEffectPanels& p, int count)
{
    QStringList texts;
    for (int r = 0; r < count; ++r)
        texts << p.labAltPerf[r]->caption();
    return texts;
}

// The texts are taken as displayed, so the number format is compared too: "80" as loaded and
// "80.0" after a drag are different results.
QStringList Captions(const platform::ControlArray<platform::Label>& labels, int count)
{
    QStringList texts;
    for (int r = 0; r < count; ++r)
        texts << labels[r]->caption();
    return texts;
}

// A click on a bar: press and release at its start.
void ClickBar(QWidget& bar)
{
    // The point lies close to the bar's start so that it also hits the bar of a low efficiency.
    // Both events are needed for a whole click, and no move comes between them.
    mouse(bar, QEvent::MouseButtonPress, 30, 30);
    mouse(bar, QEvent::MouseButtonRelease, 30, 30);
}

// One returns-to-scale setting with the efficiencies it must give. The two drag results replace
// the entry of A3 in atLoad, while the other five entries have to stay as they are.
struct Case {
    const char* name;
    bool variableReturns;
    QStringList atLoad;
    QString afterDrag;      // A3's Service at 90
    QString afterPriceDrag; // A3's Price at 35
};

// Both drags start from A3's document scores, so the two expected results are independent of each
// other. Between them another alternative is visited, which throws the changed scores away.
TEST(SensScoreEffect, ADraggedScoreReEvaluatesTheShownAlternativeOnly)
{
    const Case cases[] = {
        {"constant returns", false, {"100.00%", "100.00%", "85.90%", "52.34%", "55.70%", "41.81%"}, "77.83%", "79.01%"},
        {"variable returns", true, {"100.00%", "100.00%", "100.00%", "63.64%", "72.00%", "90.91%"}, "100.00%",
         "97.30%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The responder, the scope that installs it and the host are new in each pass, so messages
        // and events of the first case cannot satisfy checks of the second.
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        RunScores(Sens6(c.variableReturns), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Uncertainty Analtsis: Score Effect Analysis"));
            // QList::value gives an empty string for an index out of range, so a missing message
            // fails the comparison instead of stopping the program.
            EXPECT_EQ(host.messages.value(host.messages.size() - 1),
                      QStringLiteral(" Change the scores to analyze overall values of the selected alternatives."));
            EXPECT_EQ(Percentages(p, 6), c.atLoad);
            // The shown alternative's row is marked, the others not.
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[0]), Red);
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[1]), Green);
            EXPECT_EQ(p.labSEASChartTitle2->caption(), QStringLiteral("Scores of A0"));
            // Loaded scores show without decimals; after a drag the same label has at least one,
            // as in "90.0".
            EXPECT_EQ(Captions(p.labCURScore, 5), (QStringList{"80", "60", "40", "50", "30"}));
            ClickBar(*p.labPerformanceBar[3]);
            EXPECT_EQ(p.SelAltIndex, 3);
            EXPECT_EQ(p.labSEASChartTitle2->caption(), QStringLiteral("Scores of A3"));
            EXPECT_EQ(Captions(p.labCURScore, 5), (QStringList{"90", "30", "70", "20", "40"}));
            // Emptied so that index 0 below is the first message the drag causes, not one from
            // loading.
            host.messages.clear();
            QWidget& service = *p.labScoreBar[1];
            // The score area is 3015 twips wide for scores 0 to 100. A3's Service of 30 gives a
            // bar of 904.5 twips, so a press at 800 still hits it; the move to 2713.5 is 2713.5 /
            // 3015 = 90%.
            mouse(service, QEvent::MouseButtonPress, 800, 60);
            mouse(service, QEvent::MouseMove, 2713.5, 60);
            mouse(service, QEvent::MouseButtonRelease, 2713.5, 60);
            EXPECT_EQ(p.labCURScore[1]->caption(), QStringLiteral("90.0"));
            EXPECT_EQ(host.messages.value(0),
                      QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A3 ..."));
            // Starting from the values at load and replacing index 3 alone makes the comparison
            // fail if another alternative was evaluated again with a different result.
            QStringList expected = c.atLoad;
            expected[3] = c.afterDrag;
            EXPECT_EQ(Percentages(p, 6), expected);
            // From A3's document scores again, Price to 35; then a release without a drag.
            ClickBar(*p.labPerformanceBar[4]);
            ClickBar(*p.labPerformanceBar[3]);
            // Going to A4 and back dropped the Service score of 90: the list is the one at load
            // again.
            EXPECT_EQ(Percentages(p, 6), c.atLoad);
            QWidget& price = *p.labScoreBar[2];
            mouse(price, QEvent::MouseButtonPress, 900, 60);
            // 1055.25 / 3015 = 35%, half of A3's document Price of 70.
            mouse(price, QEvent::MouseMove, 1055.25, 60);
            mouse(price, QEvent::MouseButtonRelease, 1055.25, 60);
            EXPECT_EQ(p.labCURScore[2]->caption(), QStringLiteral("35.0"));
            EXPECT_EQ(p.labAltPerf[3]->caption(), c.afterPriceDrag);
            ClickBar(*p.labPerformanceBar[4]);
            ClickBar(*p.labPerformanceBar[3]);
            // 2110.5 / 3015 = 70%, exactly A3's document Price. The press therefore sets the score
            // it already had, and the release has to leave the efficiency at its loaded value.
            mouse(price, QEvent::MouseButtonPress, 2110.5, 60);
            mouse(price, QEvent::MouseButtonRelease, 2110.5, 60);
            EXPECT_EQ(p.labAltPerf[3]->caption(), c.atLoad[3]);
            f.cmdSEAClose->click();
        });
        // Unloading form 3 is the last thing the host hears of.
        EXPECT_EQ(host.events.back(), "UnloadSndDEA(3)");
        // Scores tried out on this form are not handed to the host, even when it ends with Close.
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
    }
}

// Costs all 0: the program has no optimum; the efficiency shows 0 and the status bar says why.
TEST(SensScoreEffect, AProgramWithoutOptimumShowsZeroAndNamesTheAlternative)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    RunScores(Sens6(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
        ClickBar(*p.labPerformanceBar[3]);
        // Rows 2 and 4 are Price and Upkeep, the costs. They go to 0 one after the other because
        // the program loses its optimum only with the second.
        for (int row : {2, 4}) {
            QWidget& bar = *p.labScoreBar[row];
            mouse(bar, QEvent::MouseButtonPress, 200, 60);
            mouse(bar, QEvent::MouseMove, 0, 60);
            mouse(bar, QEvent::MouseButtonRelease, 0, 60);
            if (row == 2) {
                // With Price at 0 and Upkeep still at 40 there is an optimum, and A3 reaches
                // 100.00%.
                EXPECT_EQ(p.labAltPerf[3]->caption(), QStringLiteral("100.00%"));
            }
        }
        EXPECT_EQ(p.labAltPerf[3]->caption(), QStringLiteral("0.00%"));
        // The last two messages belong to the second drag: first the announcement of the
        // evaluation, then its outcome.
        EXPECT_EQ(host.messages.value(host.messages.size() - 2),
                  QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A3 ..."));
        EXPECT_EQ(host.messages.back(),
                  QStringLiteral("The DEA model has no optimal solution for: A3. Their scores are shown as 0."));
        // The outcome goes to the status bar alone; no message box interrupts the user.
        EXPECT_TRUE(ui.messages().empty());
        f.cmdSEACancel->click();
    });
}

// The bar, current-score text and minimum text colours of score row r (the maximum's are the minimum's).
struct RowColours {
    platform::OleColor bar, current, limits;
    // The defaulted comparison covers all three colours, so one EXPECT_EQ checks a whole row.
    bool operator==(const RowColours&) const = default;
};
// With this operator a failed comparison prints the three colours by name; without it the test
// library would fall back to the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RowColours& c)
{
    // Hexadecimal shows the colour parts apart. The stream is set back to decimal because the
    // caller goes on writing to it.
    return os << std::hex << "{bar " << c.bar << ", current " << c.current << ", limits " << c.limits << "}" << std::dec;
}
RowColours ColoursOf(common::ScoreEffectPanels& p, int r)
{
    // Each call also checks that the maximum's text has the minimum's colour, which is why the
    // struct needs one field for both limits.
    EXPECT_EQ(platform::controlForeColor(*p.labMAXScore[r]), platform::controlForeColor(*p.labMINScore[r])) << r;
    return {platform::controlBackColor(*p.labScoreBar[r]), platform::controlForeColor(*p.labCURScore[r]),
            platform::controlForeColor(*p.labMINScore[r])};
}

// The steps build on each other: each colour check depends on which row was active before and on
// whether the area or a bar took the press, so the order must be kept.
TEST(SensScoreEffect, RowsOfTheScoreAreaTheLimitsOfADragAndTheColoursOfEachHandler)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    RunScores(Sens6(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
        QWidget& area = *p.picSAera;
        // At load row 0 is the active one, with a red bar and red limits; the other rows are
        // magenta with blue limits.
        EXPECT_EQ(ColoursOf(p, 0), (RowColours{Red, Yellow, Red}));
        EXPECT_EQ(ColoursOf(p, 1), (RowColours{Magenta, Yellow, Blue}));

        // Rows of the name buttons' 245 twips from the area's top; at and below the fifth row's end nothing
        // is pressed.
        struct Press {
            double y;
            int row; // -1: ignored
        };
        // The expected texts are carried from press to press: a press changes its own row, and the
        // ignored one has to leave all five as they were.
        QStringList current = Captions(p.labCURScore, 5);
        // 244 is the last twip of row 0 and 245 the first of row 1; 5 x 245 = 1225 is the first
        // position below the fifth row.
        for (const Press r : {Press{244, 0}, Press{245, 1}, Press{1225, -1}}) {
            SCOPED_TRACE(r.y);
            // x is the full width of the area, 3015 twips, which gives a score of 100.0.
            mouse(area, QEvent::MouseButtonPress, 3015, r.y);
            mouse(area, QEvent::MouseButtonRelease, 3015, r.y);
            if (r.row >= 0)
                current[r.row] = QStringLiteral("100.0");
            EXPECT_EQ(Captions(p.labCURScore, 5), current);
        }
        // A press in the area leaves the old row magenta with a green score.
        EXPECT_EQ(ColoursOf(p, 0), (RowColours{Magenta, Green, Blue}));
        // The score of a row just pressed is white, unlike the yellow it has at load.
        EXPECT_EQ(ColoursOf(p, 1), (RowColours{Red, White, Red}));

        // A press on a bar leaves the old row pink with a green score. Dragged past the area's width the
        // bar freezes and the pointer turns normal; left of the area it is the minimum.
        QWidget& price = *p.labScoreBar[2];
        // A0's Price of 40 gives a bar of 1206 twips, so 300 lies inside it.
        mouse(price, QEvent::MouseButtonPress, 300, 100);
        EXPECT_EQ(ColoursOf(p, 1), (RowColours{Pink, Green, Blue}));
        EXPECT_EQ(ColoursOf(p, 2), (RowColours{Red, White, Red}));
        // Pointer 9 is the west-east sizing pointer, shown on the area although the bar took the
        // press; 0 is the default pointer.
        EXPECT_EQ(platform::mousePointer(area), 9);
        mouse(price, QEvent::MouseMove, 2000, 100);
        // 2000 / 3015 x 100 = 66.33499... is 66.3350 in four decimals, "66.34" in "0.0#".
        EXPECT_EQ(p.labCURScore[2]->caption(), QStringLiteral("66.34"));
        mouse(price, QEvent::MouseMove, 3100, 100);
        // 3100 is beyond 3015, so the move is not taken over: score and width stay those of the
        // last move inside the area.
        EXPECT_EQ(p.labCURScore[2]->caption(), QStringLiteral("66.34"));
        // The control's width is in whole pixels, and 15 twips are one pixel at 96 dpi, hence the
        // tolerance.
        EXPECT_NEAR(platform::controlWidth(price), 2000, 15);
        EXPECT_EQ(platform::mousePointer(area), 0);
        // The drag is still alive after the frozen move: a position left of the start is taken as
        // score 0.
        mouse(price, QEvent::MouseMove, -20, 100);
        EXPECT_EQ(p.labCURScore[2]->caption(), QStringLiteral("0.0"));
        mouse(price, QEvent::MouseButtonRelease, -20, 100);

        // Pressed in the area and moved into the next row: one beep, the old row pink with a yellow score,
        // and the drag goes on there, held at the area's end and at its start.
        mouse(area, QEvent::MouseButtonPress, 1507.5, 2 * 240 + 100);
        // 1507.5 is half of 3015, so the press sets 50.0. Its y of 580 lies in row 2, since 580 /
        // 245 = 2.4.
        EXPECT_EQ(p.labCURScore[2]->caption(), QStringLiteral("50.0"));
        EXPECT_EQ(platform::mousePointer(area), 9);
        EXPECT_EQ(ui.beeps(), 0);
        mouse(area, QEvent::MouseMove, 1507.5, 3 * 240 + 100);
        // The y of 820 gives 820 / 245 = 3.3, which is row 3. Changing the row is what beeps.
        EXPECT_EQ(ui.beeps(), 1);
        EXPECT_EQ(ColoursOf(p, 2), (RowColours{Pink, Yellow, Blue}));
        EXPECT_EQ(ColoursOf(p, 3), (RowColours{Red, Yellow, Red}));
        // The new row takes the score at the pointer at once: x is unchanged, so it is 50.0 here
        // too.
        EXPECT_EQ(p.labCURScore[3]->caption(), QStringLiteral("50.0"));
        mouse(area, QEvent::MouseMove, 3100, 3 * 240 + 110);
        // A drag in the area is held at the maximum when it passes the end, whereas a drag on a
        // bar keeps its last score there.
        EXPECT_EQ(p.labCURScore[3]->caption(), QStringLiteral("100.0"));
        EXPECT_NEAR(platform::controlWidth(*p.labScoreBar[3]), 3015, 15);
        mouse(area, QEvent::MouseMove, -40, 3 * 240 + 110);
        EXPECT_EQ(p.labCURScore[3]->caption(), QStringLiteral("0.0"));
        // The y of 830 is still in row 3, so the two further moves add no beep.
        EXPECT_EQ(ui.beeps(), 1);
        mouse(area, QEvent::MouseButtonRelease, -40, 3 * 240 + 110);
        EXPECT_EQ(platform::mousePointer(area), 0);

        // The right button neither drags nor evaluates.
        host.messages.clear();
        // Copies taken before the right button is used; the comparison is with the state the
        // earlier drags left, not with the document's scores.
        const QStringList before = Captions(p.labCURScore, 5);
        const QStringList efficiencies = Percentages(p, 6);
        QWidget& upkeep = *p.labScoreBar[4];
        mouse(upkeep, QEvent::MouseButtonPress, 300, 100, Qt::RightButton);
        mouse(upkeep, QEvent::MouseMove, 2500, 100, Qt::RightButton);
        mouse(upkeep, QEvent::MouseButtonRelease, 2500, 100, Qt::RightButton);
        // The same is tried on the area itself, whose handlers are not those of the bars. The y of
        // 1060 lies in row 4.
        mouse(area, QEvent::MouseButtonPress, 2500, 4 * 240 + 100, Qt::RightButton);
        mouse(area, QEvent::MouseButtonRelease, 2500, 4 * 240 + 100, Qt::RightButton);
        EXPECT_EQ(Captions(p.labCURScore, 5), before);
        EXPECT_EQ(Percentages(p, 6), efficiencies);
        // Row 4 was not pressed with the left button before, so it must still have its colours
        // from load.
        EXPECT_EQ(ColoursOf(p, 4), (RowColours{Magenta, Yellow, Blue}));
        EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(" | ").toStdString();
        f.cmdSEACancel->click();
    });
}

// SENS6 with A6 .. A11 holding the values, scores and efficiencies of A0 .. A5.
DecisionRecords Sens12()
{
    // Only the count and the data kept per alternative grow; attributes and weights stay those of
    // SENS6. The added rows are exact copies, so the expected efficiencies repeat with a period of
    // six.
    DecisionRecords r = Sens6();
    r.DecisionFileHeader.AltNum = 12;
    for (int i = 6; i < 12; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i);
        for (int j = 0; j < 5; ++j) {
            r.DocValues.AttVData(i, j) = r.DocValues.AttVData(i - 6, j);
            r.DocScores.AltPScore(i, j) = r.DocScores.AltPScore(i - 6, j);
        }
        r.DocResults.AltPriorityVal[i] = r.DocResults.AltPriorityVal[i - 6];
        r.DocResults.AltPriOrder[i] = r.DocResults.AltPriOrder[i - 6];
    }
    return r;
}

// The selection belongs to the alternative and not to the row it was clicked in. Scrolling,
// dragging while it is out of sight and restoring must all keep to that.
TEST(SensScoreEffect, AScrolledOutAlternativeIsStillTheOneThatChanges)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    RunScores(Sens12(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
        platform::ScrollBar& scroll = *p.vscrSEAP;
        // Twelve alternatives in ten rows leave two steps to scroll.
        EXPECT_EQ(scroll.max(), 2);
        ClickBar(*p.labPerformanceBar[1]);
        EXPECT_EQ(p.labSEASChartTitle2->caption(), QStringLiteral("Scores of A1"));
        // Two steps down, as the bottom arrow gives them.
        for (int k = 0; k < 2; ++k)
            scroll.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(scroll.value(), 2);
        QStringList names;
        for (int r = 0; r < 10; ++r)
            names << p.labAltName[r]->text();
        EXPECT_EQ(names, (QStringList{"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11"}));
        // Row 0 is now A2 and row 4 is A6, the copy of A0, so the list starts with 85.90% and
        // reaches 100.00% at its fifth entry.
        const QStringList shown = Percentages(p, 10);
        EXPECT_EQ(shown, (QStringList{"85.90%", "52.34%", "55.70%", "41.81%", "100.00%", "100.00%", "85.90%",
                                      "52.34%", "55.70%", "41.81%"}));

        host.messages.clear();
        // Row 1 of the score area is A1's Service. The last move counts: 1809 / 3015 = 60%.
        orvex::test::drag(*p.labScoreBar[1], 2713.5, 60, {2000, 1809});
        EXPECT_EQ(p.labCURScore[1]->caption(), QStringLiteral("60.0"));
        EXPECT_EQ(host.messages.value(0),
                  QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A1 ..."));
        // A1 is above the visible rows, so its new efficiency must not be written into row 1,
        // which shows A3.
        EXPECT_EQ(Percentages(p, 10), shown);
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[r]), Green) << r;

        // Back at the top, row 1 is A1 again and shows the efficiency evaluated while it was out
        // of sight.
        scroll.setValue(0);
        EXPECT_EQ(p.labAltPerf[1]->caption(), QStringLiteral("85.19%"));
        EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[1]), Red);

        // Another alternative's bar discards every change.
        ClickBar(*p.labPerformanceBar[3]);
        EXPECT_EQ(p.labAltPerf[1]->caption(), QStringLiteral("100.00%"));
        EXPECT_EQ(p.labSEASChartTitle2->caption(), QStringLiteral("Scores of A3"));
        EXPECT_EQ(scroll.value(), 0);

        // Restore after a drag, scrolled: A0 with the document's scores and efficiencies, the scroll
        // positions where they were.
        orvex::test::drag(*p.labScoreBar[0], 2713.5, 60, {300});
        // A3's Quality went from 90 to about 10 (300 / 3015), so restoring has a visible change to
        // undo.
        EXPECT_NE(p.labAltPerf[3]->caption(), QStringLiteral("52.34%"));
        // Position 1 differs from the 0 of a fresh form, so a restore that reset the scroll bar
        // would be noticed.
        scroll.setValue(1);
        f.cmdSEAResume->click();
        EXPECT_EQ(scroll.value(), 1);
        EXPECT_EQ(p.vscrSEAS->value(), 0);
        EXPECT_EQ(p.labSEASChartTitle2->caption(), QStringLiteral("Scores of A0"));
        EXPECT_EQ(Captions(p.labCURScore, 5), (QStringList{"80", "60", "40", "50", "30"}));
        // Scrolled by one, the rows show A1 to A10, which is why 100.00% stands first and then at
        // A6 and A7.
        EXPECT_EQ(Percentages(p, 10), (QStringList{"100.00%", "85.90%", "52.34%", "55.70%", "41.81%", "100.00%",
                                                   "100.00%", "85.90%", "52.34%", "55.70%"}));
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[r]), Green) << r; // A0 scrolled out
        f.cmdSEAClose->click();
    });
}

TEST(SensScoreEffect, KeysAndTheCloseBox)
{
    // Keys go to the focused scroll bar, which takes none of them.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        // Key and modifiers are captured by value: the returned step runs long after this call has
        // ended.
        return [k, modifiers](frmDEASEA&, common::ScoreEffectPanels& p) {
            p.vscrSEAP->setFocus();
            QTest::keyClick(p.vscrSEAP, k, modifiers);
        };
    };
    struct Case {
        const char* name;
        Steps act;
        QStringList pressed; // the close box ends the form as Cancel does, pressing no button
    };
    const Case cases[] = {
        {"Enter", key(Qt::Key_Return), {"Close"}},
        {"Alt+C", key(Qt::Key_C, Qt::AltModifier), {"Close"}},
        {"Esc", key(Qt::Key_Escape), {"Cancel"}},
        {"close box", [](frmDEASEA& f, common::ScoreEffectPanels&) { f.close(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        QStringList pressed;
        // The form is created inside RunScores, so the buttons can be watched only from within the
        // step, before the action that ends the form.
        RunScores(Sens6(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
            QObject::connect(f.cmdSEAClose, &platform::CommandButton::Click, [&] { pressed << "Close"; });
            QObject::connect(f.cmdSEACancel, &platform::CommandButton::Click, [&] { pressed << "Cancel"; });
            c.act(f, p);
        });
        EXPECT_EQ(pressed, c.pressed);
        // Exactly one unload: a key that pressed a button and closed the form a second time would
        // be counted twice.
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "UnloadSndDEA(3)"), 1);
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
        // The host no longer holds the wizard object, whichever way the form was left.
        EXPECT_FALSE(host.mSendora_DEA);
    }

    // Alt+R restores, Alt+H shows the help; Print has no access key.
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    RunScores(Sens6(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
        EXPECT_EQ(f.cmdSEAPrint->text(), QStringLiteral("Print"));
        // 2412 / 3015 = 80% is the end of A0's Quality bar; the drag to 600 takes the score down
        // to about 20.
        orvex::test::drag(*p.labScoreBar[0], 2412, 60, {600});
        EXPECT_NE(p.labAltPerf[0]->caption(), QStringLiteral("100.00%"));
        // An access key presses its button as a click does, a moment later.
        p.vscrSEAP->setFocus();
        QTest::keyClick(p.vscrSEAP, Qt::Key_R, Qt::AltModifier);
        // The wait runs the event loop, which the delayed press needs, and gives up after two
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.labAltPerf[0]->caption() == QStringLiteral("100.00%"); }, 2000));
        // "80" and not "80.0": the label shows the document's score as it did at load.
        EXPECT_EQ(p.labCURScore[0]->caption(), QStringLiteral("80"));
        // The answer has to be queued before the key is pressed, because the help message asks for
        // it while it is being shown.
        ui.answerMessage(platform::vbOK);
        QTest::keyClick(p.vscrSEAP, Qt::Key_H, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.messages().empty(); }, 2000));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("Orvex.HLP"))) << ui.messages()[0].text.toStdString();
        EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("5005010")));
        f.cmdSEACancel->click();
    });
}

// ---- the printout ----

using orvex::test::boxes;
using orvex::test::expectAt;
using orvex::test::expectBox;
using orvex::test::printed;
using orvex::test::textAt;

// Prints the form as loaded: A0 is the shown alternative and its scores are the document's. Then
// it closes, as the steps given to RunScores must end the form.
void PrintAndClose(frmDEASEA& f, common::ScoreEffectPanels&)
{
    f.cmdSEAPrint->click();
    f.cmdSEAClose->click();
}

// Positions are in twips on the page. The first chart starts with its headings at 1806 and its
// rows 480 below, the second follows 350 after the last row.
TEST(SensScoreEffect, PrintoutOnPaper)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    platform::RecordingPrinter paper;
    // Declared after the recording printer, so the override ends before the printer it points to
    // is destroyed.
    const platform::PrinterOverride target(paper);
    RunScores(Sens6(), host, PrintAndClose);
    EXPECT_EQ(paper.jobsEnded(), 1);
    EXPECT_EQ(paper.pageStarts().size(), 1u);
    expectAt(paper, "Orvex Sensitivity Analysis -- Score Effect ", 800, 800);
    expectAt(paper, "Alternatives", 900, 1806);
    for (int i = 0; i <= 10; ++i) {
        const platform::CanvasCall* mark = printed(paper, QStringLiteral("%1%").arg(10 * i));
        ASSERT_NE(mark, nullptr) << i;
        // Ten steps of 439.5 make 4395 twips, the length of a bar of 100%.
        EXPECT_NEAR(mark->from.x(), 3100 + 439.5 * i, 1E-3) << i;
        EXPECT_NEAR(mark->from.y(), 1806, 1E-6) << i;
    }
    expectAt(paper, "Overall Values", 8900, 1806);

    const auto all = boxes(paper);
    // Six bars for the alternatives and then five for the scores, recorded in that order, so index
    // 6 is the first score bar.
    ASSERT_EQ(all.size(), 11u);
    const char* percentages[] = {"100.00%", "100.00%", "85.90%", "52.34%", "55.70%", "41.81%"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const double y = 2286 + 240 * k;
        EXPECT_EQ(textAt(paper, 900, y), QStringLiteral("A%1").arg(k));
        // The bar's length is the efficiency's share of 4395: A2 with 85.90% gets about 3775
        // twips. A0 is black as the shown alternative.
        expectBox(*all[k], 3100, y, 4395 * Sens6Crs[k], k == 0 ? Black : Cyan);
        EXPECT_EQ(textAt(paper, 8900, y), QString::fromLatin1(percentages[k]));
    }

    const double headings = 2286 + 240 * 6 + 350;
    // 2286 + 1440 + 350 = 4076; the literal keeps the expected page position visible should the
    // sum above be edited.
    ASSERT_EQ(headings, 4076);
    expectAt(paper, "Attributes", 900, headings);
    expectAt(paper, "Scores of A0", 3100, headings);
    expectAt(paper, "MIN-Score", 6100, headings);
    expectAt(paper, "Current-Score", 7300, headings);
    expectAt(paper, "MAX-Score", 8900, headings);
    const char* names[] = {"Quality", "Service", "Price", "Design", "Upkeep"};
    const double scores[] = {80, 60, 40, 50, 30};
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(names[j]);
        const double y = headings + 480 + 240 * j;
        EXPECT_EQ(textAt(paper, 900, y), QString::fromLatin1(names[j]));
        // Score bars have a full length of 2415 twips: Quality with 80 gets 1932. Even a score of
        // 100 ends at 5515, left of the minimum column at 6100.
        expectBox(*all[6 + j], 3100, y, 2415 * scores[j] / 100, j == 0 ? Black : Cyan);
        EXPECT_EQ(textAt(paper, 6100, y), QStringLiteral("0.0"));
        // arg writes the number 80 as "80", so the ".0" of the printed format is added here.
        EXPECT_EQ(textAt(paper, 7300, y), QStringLiteral("%1.0").arg(scores[j]));
        EXPECT_EQ(textAt(paper, 8900, y), QStringLiteral("100.0"));
    }
}

// SENS6 grown to `alternatives` (the rows of A0 .. A5 repeated) and `attributes` (benefit attributes
// X5, X6, ... with open intervals), A0's Service score 7.26 and Design score 7.
DecisionRecords Grown(int alternatives, int attributes)
{
    DecisionRecords r = Sens6();
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(alternatives);
    r.DecisionFileHeader.AttNum = static_cast<common::Integer>(attributes);
    r.DecisionFileHeader.CritCount = static_cast<common::Integer>(attributes);
    // The first five attributes keep the data of SENS6; with five attributes in all this loop does
    // nothing.
    for (int j = 5; j < attributes; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("X%1").arg(j);
        r.DocAttributes.AttProperty[j] = QStringLiteral("0");
        r.DocAttributes.AttCritID[j] = static_cast<common::Integer>(j + 2);
        SetLinearScores(r, j);
        r.DocWeights.Weights[j] = 1;
        r.DocWeights.WeightsL[j] = 0.8;
        r.DocWeights.WeightsH[j] = 1.25;
    }
    for (int i = 0; i < alternatives; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i);
        for (int j = 0; j < attributes; ++j) {
            // Alternatives repeat the six rows of SENS6, so A6 gets the values of A0; the added
            // attributes have 0.5 throughout, a score of 50.
            const double value = j < 5 ? Sens6Values[i % 6][j] : 0.5;
            r.DocValues.AttVData(i, j) = value;
            r.DocScores.AltPScore(i, j) = Variant(100 * value);
        }
        r.DocResults.AltPriorityVal[i] = Variant(Sens6Crs[static_cast<std::size_t>(i % 6)]);
        r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(1));
    }
    // These two come after the loop, which would overwrite them. 7.26 needs rounding to one
    // decimal, and 7 needs a decimal added.
    r.DocScores.AltPScore(0, 1) = Variant(7.26);
    r.DocScores.AltPScore(0, 3) = Variant(7.0);
    return r;
}

TEST(SensScoreEffect, PrintedScoresInOneDecimalAndTheScoreChartOnASecondPageForMoreThanFortyRows)
{
    struct Case {
        int alternatives, attributes;
        bool newPage;
    };
    // Alternatives and attributes are counted together: 30 + 11 = 41 rows need the second page, 30
    // + 10 = 40 still fit on one.
    for (const Case& c : {Case{30, 11, true}, Case{30, 10, false}}) {
        SCOPED_TRACE(c.attributes);
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        platform::RecordingPrinter paper;
        const platform::PrinterOverride target(paper);
        RunScores(Grown(c.alternatives, c.attributes), host, PrintAndClose);
        ASSERT_EQ(paper.jobsEnded(), 1);
        ASSERT_EQ(paper.pageStarts().size(), c.newPage ? 2u : 1u);
        // On a page of its own the score chart starts at 1806, like the first chart. Otherwise it
        // follows the 30 rows: 2286 + 7200 + 350 = 9836.
        const double headings = c.newPage ? 1806 : 2286 + 240 * c.alternatives + 350;
        expectAt(paper, "Attributes", 900, headings);
        // The title is repeated on the second page, and must not appear twice when there is one
        // page.
        EXPECT_EQ(printed(paper, QStringLiteral("Orvex Sensitivity Analysis -- Score Effect "), 1) != nullptr,
                  c.newPage);
        // Row 1 is Service, 7.26 rounded to 7.3; row 3 below it is Design, 7 printed as 7.0.
        EXPECT_EQ(textAt(paper, 7300, headings + 480 + 240), QStringLiteral("7.3"));
        EXPECT_EQ(textAt(paper, 7300, headings + 480 + 3 * 240), QStringLiteral("7.0"));
        // One bar per row whether or not the charts are split, so no row is lost or printed twice
        // at the page break.
        EXPECT_EQ(boxes(paper).size(), static_cast<std::size_t>(c.alternatives + c.attributes));
    }
}

// The scripted responder, noting whether the hourglass shows when a file is asked for.
class PointerNotingUi final : public platform::UiServices {
public:
    // Keeps a reference and not a copy: the scripted responder must outlive this object, and its
    // queued answers and recorded dialogs stay readable there.
    explicit PointerNotingUi(platform::ScriptedUi& ui) : ui_(ui) {}
    int messageBox(const platform::MessageBoxRequest& request) override { return ui_.messageBox(request); }
    void beep() override { ui_.beep(); }
    platform::FileDialogResult openFile(const platform::FileDialogRequest& request) override
    {
        return ui_.openFile(request);
    }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& request) override
    {
        // The cursor is looked at before the request is passed on, so the note describes the
        // moment of asking. There is one entry per save dialog.
        busyWhenAsked.push_back(QGuiApplication::overrideCursor() != nullptr);
        return ui_.saveFile(request);
    }
    std::optional<QColor> chooseColor(const platform::ColorDialogRequest& request) override
    {
        return ui_.chooseColor(request);
    }
    std::optional<QFont> chooseFont(const platform::FontDialogRequest& request) override
    {
        return ui_.chooseFont(request);
    }
    // Public so that the test can compare it after the run: both the number of dialogs and the
    // state at each are checked.
    std::vector<bool> busyWhenAsked;

private:
    platform::ScriptedUi& ui_;
};

// The printers hidden for as long as it lives.
struct NoPrinters {
    // The setting is shared by the whole program, so the destructor has to show the printers again
    // for later tests, also when an assertion leaves the test early.
    NoPrinters() { platform::PrinterCanvas::setPrintersHidden(true); }
    ~NoPrinters() { platform::PrinterCanvas::setPrintersHidden(false); }
};

TEST(SensScoreEffect, PrintIntoAPdfCancelledAndFailing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Holds the PDF files of all three parts and is removed with them at the end of the test.
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("scores.pdf"));
    {
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        platform::Printer().setOutputFile(named);
        RunScores(Sens6(), host, PrintAndClose);
        // The output file is shared state of the printer. Left set, it would keep the parts below
        // from asking for a file.
        platform::Printer().setOutputFile(QString());
    }
    // The file is read only after the form has ended and the output name has been reset.
    const QString text = orvex::test::pdfText(named);
    for (const char* expected :
         {"Orvex Sensitivity Analysis -- Score Effect", "Alternatives", "Overall Values", "Attributes", "Scores of A0",
          "MIN-Score", "Current-Score", "MAX-Score", "A0", "A1", "A2", "A3", "A4", "A5", "Quality", "Service", "Price",
          "Design", "Upkeep", "85.90%", "80.0"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();

    // Declared after the first part, which names its file; from here to the end of the test no
    // printer can be found.
    const NoPrinters none;
    // No printer and no file named: the file is asked for before the hourglass; a cancel prints and
    // shows nothing.
    {
        platform::ScriptedUi ui;
        PointerNotingUi noting(ui);
        // The scope installs the noting responder, which passes the requests on to the scripted
        // one.
        platform::ScopedUiServices scope{noting};
        Host host;
        ui.cancelDialog(platform::ScriptedUi::DialogKind::Save);
        RunScores(Sens6(), host, PrintAndClose);
        ASSERT_EQ(ui.fileDialogs().size(), 1u);
        EXPECT_EQ(ui.fileDialogs()[0].title, "Print to PDF File");
        // One entry, false: the dialog came up once, without the hourglass.
        EXPECT_EQ(noting.busyWhenAsked, std::vector<bool>{false});
        EXPECT_TRUE(ui.messages().empty());
    }
    // A file in a missing folder is named with the system's reason; a drag and a second print still work.
    {
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        // The folder "missing" is not created, so opening the file for writing has to fail.
        const QString missing = dir.filePath(QStringLiteral("missing/scores.pdf"));
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        // Answers are queued in the order the form will ask: the file that fails, the message
        // about it, then the file for the second print.
        ui.answerSave(missing);
        ui.answerMessage(platform::vbOK);
        ui.answerSave(again);
        RunScores(Sens6(), host, [&](frmDEASEA& f, common::ScoreEffectPanels& p) {
            f.cmdSEAPrint->click();
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0].text,
                      "The file " + QDir::toNativeSeparators(missing) + " cannot be saved: no such file or directory.");
            EXPECT_EQ(ui.messages()[0].title, "Orvex");
            EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
            // 1809 / 3015 = 60% is the end of A0's Service bar; the last move, to 2713.5, makes it
            // 90.0, a score the second PDF must contain.
            orvex::test::drag(*p.labScoreBar[1], 1809, 60, {2000, 2713.5});
            EXPECT_EQ(p.labCURScore[1]->caption(), QStringLiteral("90.0"));
            f.cmdSEAPrint->click();
            f.cmdSEAClose->click();
        });
        // Still the one message from the failure: the second print succeeded silently.
        EXPECT_EQ(ui.messages().size(), 1u);
        const QString printedAgain = orvex::test::pdfText(again);
        EXPECT_TRUE(printedAgain.contains(QStringLiteral("Scores of A0")));
        EXPECT_TRUE(printedAgain.contains(QStringLiteral("90.0")));
        // A file chosen in the dialog serves that one print and does not stay behind as the
        // printer's named output file.
        EXPECT_TRUE(platform::Printer().namedOutputFile().isEmpty());
    }
}

} // namespace
} // namespace snddea::test
