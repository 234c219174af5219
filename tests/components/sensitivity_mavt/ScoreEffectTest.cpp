// The score-effect form of the real component on the MAVT3 decisions: score drags by mouse events on the
// bars and the score area, the selection of alternatives and attributes, Restore, scrolling.
#include "SendoraHost.h"

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/testing/ScriptedUi.h>

#include <QTest>

#include <gtest/gtest.h>

namespace sendora::test {
namespace {

using platform::RGB;

// Every test here goes through runScores: a decision is saved to a temporary file, a SendoraHost
// loads it into the component, and scripted steps act on the modal form. The steps read captions,
// colours and widths back from the controls, so the expectations cover what is on screen. Mouse
// positions are in twips: 3015 across the score area stands for an attribute's maximum score, 4095
// across the performance area for an overall value of 100%. Red marks the selected row. Showing
// the form blocks until Close, which is why the actions are passed in as callbacks.
const platform::OleColor Red = RGB(255, 0, 0);

// Entries are visible rows counted from the top, so entry 0 is A1 only while the panel is not
// scrolled.
QStringList percentages(QWidget& f, int n = 3) { return texts(f, "labAltPerf", n); }
QString title(QWidget& f) { return text(f, "labSEASChartTitle2"); }

// Press and release at one point, with no move between them, so a bar is selected without being
// dragged.
void click(QWidget& w)
{
    mouse(w, QEvent::MouseButtonPress, 10, 10);
    mouse(w, QEvent::MouseButtonRelease, 10, 10);
}

// Runs the score-effect form on the decision with the steps (the first on the form), then Close.
void runScores(const DecisionRecords& records, const std::function<void(QWidget&)>& act,
               std::vector<orvex::test::WizardDriver::Step> more = {}, SendoraHost* given = nullptr)
{
    // Declared before the local host, so the temporary folder is removed only after that host is
    // gone.
    SavedDecision saved(records);
    SendoraHost local;
    SendoraHost& host = given ? *given : local;
    // A weak pointer, because a shared one held here would keep the wizard alive and the expiry
    // check at the end could not pass.
    const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
    // A failed ASSERT leaves only this helper; the calling test goes on with none of its steps
    // run.
    ASSERT_FALSE(wizard.expired());
    orvex::test::WizardDriver driver;
    // The form does not exist yet when the step is added, so modal() is asked again when it runs.
    // Capturing act by reference holds because show blocks until the form is done.
    driver.add("score effect", modalTitled(ScoresCaption), [&] { act(*modal()); });
    for (auto& step : more)
        driver.add(step.name, step.window, step.act);
    // Added last: a step that opens a dialog must also have it closed, since this one waits until
    // the score form is the topmost modal window again.
    driver.add("close", modalTitled(ScoresCaption), [] { button(*modal(), QStringLiteral("&Close"))->setValue(true); });
    host.show(2);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    // show holds a shared pointer of its own while it runs, so expiry can be tested only after it
    // returns. It proves that Close reached UnloadSendora(2), where the host resets mSendora.
    EXPECT_TRUE(wizard.expired());
}

TEST(ScoreEffect, DragSelectAndRestoreOnBothScales)
{
    for (const auto& [name, records] : {std::pair{"MAVT3", Mavt3()}, std::pair{"MAVT3-100", Mavt3Hundred()}}) {
        SCOPED_TRACE(name);
        // A fresh host for each scale, since the exact comparison of messages would fail with the
        // first run's message still in the list.
        SendoraHost host;
        runScores(records, [&](QWidget& f) {
            EXPECT_EQ(host.messages,
                      QStringList{QStringLiteral(" Change the scores to analyze overall values of the selected alternatives.")});
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            // The score panel opens on A1 although no performance bar is marked as selected yet.
            for (int r = 0; r < 3; ++r)
                EXPECT_NE(platform::controlBackColor(*control(f, "labPerformanceBar", r)), Red) << r;
            EXPECT_EQ(platform::controlBackColor(*control(f, "labScoreBar", 0)), Red);
            EXPECT_EQ(platform::controlForeColor(*control(f, "labCURScore", 0)), RGB(255, 255, 0));
            EXPECT_EQ(title(f), "Scores of A1");
            // 35 / 100 x 3015 = 1055.25. The tolerance of 15 twips is one pixel at 96 dpi, as
            // widths land on whole pixels.
            EXPECT_NEAR(platform::controlWidth(*control(f, "labScoreBar", 0)), 1055.25, 15);
            EXPECT_EQ(text(f, "labMINScore", 0) + " " + text(f, "labCURScore", 0) + " " + text(f, "labMAXScore", 0),
                      "0 35 100");

            // Speed to 50: the caption follows the drag, A1's value the release.
            QWidget& speed = *control(f, "labScoreBar", 0);
            mouse(speed, QEvent::MouseButtonPress, 500, 100);
            EXPECT_EQ(platform::controlForeColor(*control(f, "labCURScore", 0)), RGB(0, 255, 0));
            mouse(speed, QEvent::MouseMove, 1507.5, 100);
            EXPECT_EQ(text(f, "labCURScore", 0), "50.0");
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            mouse(speed, QEvent::MouseButtonRelease, 1507.5, 100);
            // Speed at 50 is worth 0.6 instead of 0.55, so A1 becomes 0.5 x 0.6 + 0.3 x 1 + 0.2 x
            // 0.5 = 0.7.
            EXPECT_EQ(percentages(f), (QStringList{"70.00%", "61.00%", "35.00%"}));
            EXPECT_NEAR(platform::controlWidth(*control(f, "labPerformanceBar", 0)), 0.7 * 4095, 15);

            // A2 selected: its document scores, its value recomputed; A1 keeps its change until selected again.
            click(*control(f, "labPerformanceBar", 1));
            EXPECT_EQ(title(f), "Scores of A2");
            // A2's stored Speed score is also 50; the missing decimal tells it from the 50.0
            // dragged for A1.
            EXPECT_EQ(text(f, "labCURScore", 0), "50");
            EXPECT_EQ(percentages(f), (QStringList{"70.00%", "61.00%", "35.00%"}));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labPerformanceBar", 1)), Red);
            EXPECT_EQ(platform::controlForeColor(*control(f, "labAltPerf", 1)), Red);
            click(*control(f, "labPerformanceBar", 0));
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labPerformanceBar", 1)), RGB(0, 255, 0));

            // Restore after a drag on Cost in the score area.
            QWidget& area = *control(f, "picSAera");
            // y = 700 lies in the third row. Cost is worth more the lower it is, so dragging it to
            // 0 raises its value from 0.5 to 1: 0.275 + 0.3 + 0.2 = 0.775.
            drag(area, 3015, 700, {0});
            EXPECT_EQ(text(f, "labCURScore", 2), "0.0");
            EXPECT_EQ(percentages(f), (QStringList{"77.50%", "61.00%", "35.00%"}));
            button(f, QStringLiteral("&Restore"))->setValue(true);
            // A restored score is written as stored, without the decimal that a dragged one
            // carries.
            EXPECT_EQ(text(f, "labCURScore", 2), "25");
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
        }, {}, &host);
    }
}

TEST(ScoreEffect, RowsOfTheScoreAreaAndTheLimitsOfADrag)
{
    struct Case {
        double y;
        int row; // -1: nothing happens
    };
    // Rows are 245 twips high and a boundary belongs to the row above it: 245 is still row 0, 246
    // is row 1, 735 = 3 x 245 ends row 2, and 736 hits no row.
    for (const Case& c : {Case{245, 0}, Case{246, 1}, Case{735, 2}, Case{736, -1}}) {
        SCOPED_TRACE(c.y);
        runScores(Mavt3(), [&](QWidget& f) {
            QWidget& area = *control(f, "picSAera");
            // x = 3015 is the full width, so a press alone takes the row that is hit to its
            // attribute's maximum.
            mouse(area, QEvent::MouseButtonPress, 3015, c.y);
            mouse(area, QEvent::MouseButtonRelease, 3015, c.y);
            const QStringList unchanged{"35", "10", "25"};
            const QStringList full{"100.0", "10.0", "50.0"};
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(text(f, "labCURScore", r), r == c.row ? full[r] : unchanged[r]) << r;
        });
    }

    // A bar dragged past the area's width freezes with the normal pointer; in the area it holds at the end.
    DecisionRecords wide = Mavt3();
    // On a maximum of 200 the stored 35 gives a bar of 35 / 200 x 3015 = 527.6 twips, so the press
    // at 300 starts inside it.
    wide.DocValueFunctions.ScoreMaximum[0] = 200;
    runScores(wide, [](QWidget& f) {
        QWidget& speed = *control(f, "labScoreBar", 0);
        QWidget& area = *control(f, "picSAera");
        mouse(speed, QEvent::MouseButtonPress, 300, 100);
        mouse(speed, QEvent::MouseMove, 2000, 100);
        mouse(speed, QEvent::MouseMove, 3100, 100);
        EXPECT_EQ(text(f, "labCURScore", 0), "132.67"); // 2000 / 3015 x 200, to two decimals
        EXPECT_EQ(platform::mousePointer(area), 0);
        // To the left the drag does not freeze: a negative position counts as the minimum score.
        mouse(speed, QEvent::MouseMove, -20, 100);
        EXPECT_EQ(text(f, "labCURScore", 0), "0.0");
        mouse(speed, QEvent::MouseButtonRelease, -20, 100);

        mouse(area, QEvent::MouseButtonPress, 1507.5, 100);
        EXPECT_EQ(text(f, "labCURScore", 0), "100.0");
        EXPECT_EQ(platform::mousePointer(area), 9);
        // The same x that froze the bar's own drag is cut to the width here, which gives the
        // maximum of 200.
        mouse(area, QEvent::MouseMove, 3100, 100);
        EXPECT_EQ(text(f, "labCURScore", 0), "200.0");
        EXPECT_NEAR(platform::controlWidth(speed), 3015, 15);
        mouse(area, QEvent::MouseButtonRelease, 3100, 100);
        EXPECT_EQ(platform::mousePointer(area), 0);
    });
}

TEST(ScoreEffect, AScrolledOutSelectionIsStillTheAlternativeThatChanges)
{
    runScores(Mavt12(), [](QWidget& f) {
        auto* scroll = control<platform::ScrollBar>(f, "vscrSEAP");
        // Twelve alternatives less the ten visible rows.
        EXPECT_EQ(scroll->max(), 2);
        click(*control(f, "labPerformanceBar", 1));
        // Two clicks on the bottom arrow, as the user scrolls.
        for (int k = 0; k < 2; ++k)
            QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, scroll->height() - 5));
        EXPECT_EQ(scroll->value(), 2);
        EXPECT_EQ(text(f, "labAltName", 0), "A3");
        // A2 was selected on row 1 and has left the view. Marking by row number instead of by
        // alternative would paint a wrong row red.
        for (int r = 0; r < 10; ++r)
            EXPECT_NE(platform::controlBackColor(*control(f, "labPerformanceBar", r)), Red) << r;
        const QStringList before = percentages(f, 10);
        // 2110.5 = 0.7 x 3015, a Speed score of 70 for the hidden A2.
        drag(*control(f, "labScoreBar", 0), 500, 100, {2110.5});
        EXPECT_EQ(text(f, "labCURScore", 0), "70.0");
        // The release recomputes A2, which has no visible row, so none of the ten captions may
        // change.
        EXPECT_EQ(percentages(f, 10), before);
        EXPECT_EQ(text(f, "labAltPerf", 0), "35.00%");
        scroll->setValue(0);
        // The new value appears once A2 is in view: 0.5 x 0.9 + 0.3 x 0.5 + 0.2 x 0.8 = 0.76.
        EXPECT_EQ(text(f, "labAltPerf", 1), "76.00%");
        EXPECT_EQ(platform::controlBackColor(*control(f, "labPerformanceBar", 1)), Red);
        scroll->setValue(2);
        // Row 0 at scroll position 2 is the third alternative, so the click must add the scroll
        // offset.
        click(*control(f, "labPerformanceBar", 0));
        EXPECT_EQ(title(f), "Scores of A3");
        EXPECT_EQ(platform::controlBackColor(*control(f, "labPerformanceBar", 0)), Red);
    });
}

// A widget's vertical centre in the form's pixels.
double centreOf(QWidget& w, QWidget& form) { return w.mapTo(&form, QPointF(0, w.height() / 2.0)).y(); }

// Bar r stands beside name r, its centre within a pixel of the name's and the whole bar inside its area,
// in both panels, with the twelve alternatives at the top and scrolled to the end.
void expectBarsBesideNames(QWidget& f, const char* names, const char* bars, const char* area, int rows)
{
    QWidget& box = *control(f, area);
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r);
        QWidget& name = *control(f, names, r);
        QWidget& bar = *control(f, bars, r);
        // Both centres are mapped to the form, because y() counts from each widget's own parent
        // and would not be comparable.
        EXPECT_NEAR(centreOf(bar, f), centreOf(name, f), 1);
        EXPECT_GE(bar.y(), 0);
        EXPECT_LE(bar.y() + bar.height(), box.height());
    }
}

TEST(ScoreEffect, BarsStandBesideTheirNames)
{
    runScores(Mavt12(), [](QWidget& f) {
        auto* scroll = control<platform::ScrollBar>(f, "vscrSEAP");
        // The two ends of the scroll range, whose maximum is 12 - 10 = 2.
        for (const int top : {0, 2}) {
            SCOPED_TRACE(top);
            scroll->setValue(top);
            EXPECT_EQ(text(f, "labAltName", 0), QStringLiteral("A%1").arg(top + 1));
            expectBarsBesideNames(f, "labAltName", "labPerformanceBar", "picPAera", 10);
            expectBarsBesideNames(f, "labAttName", "labScoreBar", "picSAera", 3);
        }
    });
}

TEST(ScoreEffect, NameButtonsOpenTheDialogsOfTheirItems)
{
    // Filled while the windows are open and compared after the run; the steps hold references to
    // them, so they must outlive runScores.
    QString altName, altDescription, attName, attDefinition, attProperty;
    std::string titleAfter;
    // These steps run between the first action and Close. Each dialog is answered with OK, or the
    // step that waits for the score form would not find it on top.
    std::vector<orvex::test::WizardDriver::Step> steps = {
        {"alternative dialog", modalTitled(AlternativeCaption), [&] {
             QWidget& d = *modal();
             altName = text(d, "labASAAltName");
             altDescription = text(d, "labASAAltDescrip");
             button(d, QStringLiteral("OK"))->setValue(true);
         }},
        {"attribute by Space", modalTitled(ScoresCaption), [&] {
             // The alternative dialog is closed by now, so this is the title that the name button
             // left behind.
             QWidget& f = *modal();
             titleAfter = str(title(f));
             auto* comfort = control<QWidget>(f, "labAttName", 1);
             comfort->setFocus();
             QTest::keyClick(comfort, Qt::Key_Space);
         }},
        {"attribute dialog", modalTitled(AttributeCaption), [&] {
             QWidget& d = *modal();
             attName = text(d, "labASCCritName");
             attDefinition = text(d, "labASCCritDefinition");
             attProperty = text(d, "labASCCritProperty");
             button(d, QStringLiteral("OK"))->setValue(true);
         }},
    };
    runScores(Mavt3(), [](QWidget& f) {
        click(*control(f, "labPerformanceBar", 2));
        QTest::mouseClick(control<QWidget>(f, "labAltName", 2), Qt::LeftButton);
    }, steps);
    // The name button gives the alternative's number, where a click on the bar alone gives the
    // name, as in "Scores of A3".
    EXPECT_EQ(titleAfter, "Scores of Alt.3");
    EXPECT_EQ(altName, "A3");
    // Only the second alternative of each group of three has a description in the fixture.
    EXPECT_EQ(altDescription, "");
    EXPECT_EQ(attName, "Comfort");
    EXPECT_EQ(attDefinition, "Seat comfort");
    EXPECT_EQ(attProperty, "Benefit-oriented");
}

} // namespace
} // namespace sendora::test
