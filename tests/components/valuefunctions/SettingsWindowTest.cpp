// The settings window driven as a user would: its steps and buttons, the technique preselection, the
// value scale, and the ranges step's chart, drags and typed ends. Chart positions are worked by hand:
// score x 100 / (1.3 x upper end), over a picture 112 units wide.
#include "PageFixture.h"

#include <CvnRangesStep.h>
#include <FormControls.h>
#include <frmCvnSettings.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QTest>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::ScriptedUi;

namespace {

constexpr std::array<bool, SettingsPage> AllPages{true, true, true, true, true, true, true, true};
constexpr std::array<bool, SettingsPage> MidPointOnly{true, false, false, false, false, false, false, false};

const QString Step0 = QStringLiteral("Value Function Wizard: Specify Potential Performance Ranges");
const QString Step1 = QStringLiteral("Value Function Wizard: Determine Value Range for Value Measurement");
const QString Step2 = QStringLiteral("Value Function Wizard: Select a Technique to Construct Value Functions");

std::vector<AttributeSpec> quality(double lo = 10, double hi = 40)
{
    return {{QStringLiteral("Quality"), "0", lo, (lo + hi) / 2, hi, {lo, (lo + hi) / 2, hi}},
            {QStringLiteral("Price"), "1", 10, 25, 40, {10, 25, 40}}};
}

struct Settings {
    explicit Settings(std::shared_ptr<CvnMainData> data, std::array<bool, SettingsPage> pages = AllPages)
        : data(data), page(data, pages), connection(page.Advise(sink))
    {
        page.load();
    }
    CvnRangesStep& ranges() { return page.rangesStep(); }
    // Shown and active, for what needs the real focus; false when the window never became active.
    bool showActive()
    {
        page.show();
        page.activateWindow();
        return QTest::qWaitForWindowActive(&page);
    }
    void next() { page.cmdNext().setValue(true); }
    // The colour drawn at chart position (x, y).
    qint64 colourAt(double x, double y = 40) { return ranges().picScopeChart().point(x, y); }

    std::shared_ptr<CvnMainData> data;
    RecordingSink sink;
    frmCvnSettings page;
    platform::EventConnection connection;
};

void typeInto(platform::TextBox& box, const QString& text)
{
    box.setText(QString());
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

struct Buttons {
    bool back, next, finish;
};
void expectButtons(Settings& s, Buttons b)
{
    EXPECT_EQ(s.page.cmdBack().isEnabled(), b.back);
    EXPECT_EQ(s.page.cmdNext().isEnabled(), b.next);
    EXPECT_EQ(s.page.cmdFinish().isEnabled(), b.finish);
}

const qint64 Pink = platform::RGB(255, 128, 255);
// The band's colour as drawn: the system's button face.
qint64 face()
{
    const QColor c = platform::oleToQColor(platform::vbButtonFace);
    return platform::RGB(c.red(), c.green(), c.blue());
}
const qint64 Cyan = platform::RGB(0, 255, 255);

} // namespace

TEST(SettingsWindow, StepsCaptionsButtonsAndStatusTexts)
{
    Settings s(document(quality()));
    EXPECT_EQ(s.page.caption(), Step0);
    expectButtons(s, {false, true, false});
    EXPECT_EQ(s.sink.events, QStringList{"SendMasseges Specify single-attribute value functions."});

    s.next();
    EXPECT_EQ(s.page.Step(), 1);
    EXPECT_EQ(s.page.caption(), Step1);
    expectButtons(s, {true, true, true});
    s.next();
    EXPECT_EQ(s.page.Step(), 2);
    EXPECT_EQ(s.page.caption(), Step2);
    expectButtons(s, {true, true, true});
    EXPECT_EQ(s.sink.events.mid(1),
              (QStringList{"SendMasseges Specify value ranges of single-attribute value functions.",
                           "SendMasseges Select one of techniques to construct single-attibute value functions."}));

    s.page.cmdBack().setValue(true);
    EXPECT_EQ(s.page.caption(), Step1);
    expectButtons(s, {true, true, true});
    s.page.cmdBack().setValue(true);
    EXPECT_EQ(s.page.caption(), Step0);
    expectButtons(s, {false, true, false});
    EXPECT_EQ(s.page.Step(), 0);

    // Next in the technique step hands over to the chosen page at the window's own place.
    s.next();
    s.next();
    s.sink.events.clear();
    s.next();
    EXPECT_EQ(s.sink.events, (QStringList{"HideForm 8", QStringLiteral("ShowForm 0 %1 %2")
                                                             .arg(double(float(s.page.left())))
                                                             .arg(double(float(s.page.top())))}));
    EXPECT_EQ(s.page.Step(), 2);
}

TEST(SettingsWindow, StoredTechniquePreselectsItsOption)
{
    Settings s(document(quality(), 1, 5));
    EXPECT_EQ(s.page.tsTechniques().selectedItem(), 2);
    EXPECT_EQ(s.page.tsTechniques().tabCaption(2), "Indifference estimations");
    EXPECT_TRUE(s.page.optTechnique(5).value());
    EXPECT_EQ(s.page.optTechnique(5).text(), "Bisection");
    for (int k = 0; k < 8; ++k) {
        if (k != 5) {
            EXPECT_FALSE(s.page.optTechnique(k).value()) << k;
        }
    }
    EXPECT_EQ(s.page.techniquePicture(), 6);
    EXPECT_EQ(s.page.lblSelTechnique().caption(), "Selected technique: Bisection");
    EXPECT_EQ(s.data->run.SelTechnique, 5);

    // Choosing an option in the other frame turns this one off.
    s.page.optTechnique(2).click();
    EXPECT_FALSE(s.page.optTechnique(5).value());
    EXPECT_EQ(s.page.lblSelTechnique().caption(), "Selected technique: Curve Drawing");
    EXPECT_EQ(s.data->run.SelTechnique, 2);
}

TEST(SettingsWindow, TechniquesWithoutAPageCannotBeChosen)
{
    Settings s(document(quality(), 1, 5), MidPointOnly);
    EXPECT_TRUE(s.page.optTechnique(0).value());
    EXPECT_EQ(s.page.tsTechniques().selectedItem(), 1);
    EXPECT_EQ(s.page.lblSelTechnique().caption(), "Selected technique: Midpoint Setting");
    for (int k = 1; k < 8; ++k)
        EXPECT_FALSE(s.page.optTechnique(k).isEnabled()) << k;
}

TEST(SettingsWindow, ValueScaleChosenTypedOrStored)
{
    {
        Settings s(document(quality(), 100));
        s.next();
        EXPECT_EQ(s.page.cmbMaxVal().listIndex(), 1);
        const char* labels[] = {"100", "75", "50", "25", "0"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(s.page.ChartLbl(i).caption(), labels[i]);
    }
    struct Case {
        const char* typed;
        int scale;
    };
    for (const Case& c : {Case{"10", 10}, Case{"2.5", 2}, Case{"3.5", 4}}) {
        Settings s(document(quality(), 1));
        s.next();
        EXPECT_EQ(s.page.cmbMaxVal().listIndex(), 0);
        s.page.cmbMaxVal().setText(QString::fromLatin1(c.typed));
        s.next();
        EXPECT_EQ(s.data->working.MaxVal, c.scale) << c.typed;
        EXPECT_EQ(s.page.ChartLbl(0).caption(), "1.00") << "a typed scale does not relabel the picture";
    }
    {
        // A scale not in the list selects nothing; Finish in the value-scale step exports it, not 0.
        Settings s(document(quality(), 10));
        s.next();
        EXPECT_EQ(s.page.cmbMaxVal().listIndex(), -1);
        EXPECT_EQ(s.page.ChartLbl(0).caption(), "1.00");
        s.page.cmdFinish().setValue(true);
        EXPECT_EQ(s.sink.exportedMaxVal, std::vector<std::int16_t>{10});
    }
    {
        // Finish uses the last list choice; a typed scale counts only on Next.
        Settings s(document(quality(), 1));
        s.next();
        s.page.cmbMaxVal().setListIndex(1);
        s.page.cmbMaxVal().setText(QStringLiteral("7"));
        s.page.cmdFinish().setValue(true);
        EXPECT_EQ(s.sink.exportedMaxVal, std::vector<std::int16_t>{100});
        EXPECT_EQ(s.sink.events.mid(s.sink.events.size() - 2), (QStringList{"ExportResults", "UnloadCurvana"}));
    }
}

TEST(SettingsWindow, ValueScaleThatIsNoWholeNumberIsRefused)
{
    for (const char* typed : {"0", "abc", "0.4", "40000", "-5"}) {
        Settings s(document(quality(), 1));
        ScriptedUi ui;
        platform::ScopedUiServices scope(ui);
        ui.answerMessage(platform::vbOK);
        s.next();
        s.page.cmbMaxVal().setText(QString::fromLatin1(typed));
        s.next();
        EXPECT_EQ(s.page.Step(), 1) << typed;
        EXPECT_EQ(s.page.caption(), Step1);
        ASSERT_EQ(ui.messages().size(), 1u) << typed;
        EXPECT_EQ(ui.messages()[0].text, "The maximum value should be a whole number from 1 to 32767!");
        EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_EQ(ui.messages()[0].title, "Orvex");
        EXPECT_EQ(s.data->working.MaxVal, 1);
    }
}

TEST(RangesStep, ChartOfTheStoredRangeAndDragsToItsLimits)
{
    Settings s(document(quality()));
    CvnRangesStep& r = s.ranges();
    EXPECT_EQ(r.chartScale().topScore(), 52);
    EXPECT_EQ(r.txtMinScore().text(), "10");
    EXPECT_EQ(r.txtMaxScore().text(), "40");
    // The pink bar from 19.2308 to 76.9231, the band's face colour beside it.
    EXPECT_EQ(s.colourAt(19.6), Pink);
    EXPECT_EQ(s.colourAt(76.5), Pink);
    EXPECT_EQ(s.colourAt(18.6), face());
    EXPECT_EQ(s.colourAt(77.6), face());
    EXPECT_NEAR(r.markerCentre(0), 19.2308, 1e-4);
    EXPECT_NEAR(r.markerCentre(1), 76.9231, 1e-4);
    EXPECT_DOUBLE_EQ(r.DragFactor(), platform::controlWidth(r.picScopeChart()) / 112);

    // Marker 1 to x = 100 (a hair inside, against rounding), in the marker's own twips.
    r.picEndPoint_MouseDown(1, 1, 0, 90, 150);
    r.picEndPoint_MouseMove(1, 1, 0, 90 + (100 - 1e-9 - r.markerCentre(1)) * r.DragFactor(), 150);
    EXPECT_EQ(r.txtMaxScore().text(), "52.00");
    EXPECT_NEAR(r.markerCentre(1), 100, 1e-6);
    EXPECT_EQ(s.colourAt(90), Cyan);
    // Beyond the right end the marker stays and the box names the chart's end.
    r.picEndPoint_MouseMove(1, 1, 0, 90 + 5 * r.DragFactor(), 150);
    EXPECT_EQ(r.txtMaxScore().text(), "52");
    EXPECT_NEAR(r.markerCentre(1), 100, 1e-6);
    // Into the stored range: the stored end itself.
    r.picEndPoint_MouseMove(1, 1, 0, 90 - 40 * r.DragFactor(), 150);
    EXPECT_EQ(r.txtMaxScore().text(), "40");

    r.picEndPoint_MouseDown(0, 1, 0, 90, 150);
    r.picEndPoint_MouseMove(0, 1, 0, 90 - (r.markerCentre(0) - 1e-9) * r.DragFactor(), 150);
    EXPECT_EQ(r.txtMinScore().text(), "0.00");
    // The release takes the boxes as the working range (the maximum's box names the stored end now).
    r.picEndPoint_MouseUp(0, 1, 0, 90, 150);
    const WorkingVFunData& w = s.data->working;
    EXPECT_EQ(CDbl(w.ScoreMinimum(0)), 0);
    EXPECT_EQ(CDbl(w.ScoreMaximum(0)), 40);
    EXPECT_EQ(CDbl(w.ScoreMiddle(0)), 20);
    EXPECT_TRUE(s.data->run.RangeChanged[0]);

    // A move with another button held does nothing.
    const QString before = r.txtMinScore().text();
    r.picEndPoint_MouseMove(0, 2, 0, 400, 150);
    EXPECT_EQ(r.txtMinScore().text(), before);
}

TEST(RangesStep, TypedEndsWidenTheRangeOrAreRefused)
{
    Settings s(document(quality()));
    CvnRangesStep& r = s.ranges();
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);

    typeInto(r.txtMaxScore(), QStringLiteral("45"));
    EXPECT_EQ(r.chartScale().topScore(), 58.5f);
    EXPECT_TRUE(s.data->run.RangeChanged[0]);
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), 45);
    // Cyan from 17.0940 to 76.9231 under pink from 17.0940 to 68.3761.
    EXPECT_EQ(s.colourAt(17.5), Pink);
    EXPECT_EQ(s.colourAt(67.9), Pink);
    EXPECT_EQ(s.colourAt(68.9), Cyan);
    EXPECT_EQ(s.colourAt(76.4), Cyan);
    EXPECT_EQ(s.colourAt(77.5), face());
    EXPECT_EQ(s.colourAt(16.5), face());

    ui.answerMessage(platform::vbOK);
    typeInto(r.txtMaxScore(), QStringLiteral("39"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The score should be larger than or equal to 40!");
    EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
    EXPECT_EQ(ui.messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    EXPECT_EQ(r.txtMaxScore().text(), "45") << "the working end, as the chart shows it";
    EXPECT_EQ(r.txtMaxScore().selectedText(), "45");
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), 45) << "a refusal keeps the working range";

    // A second point typed is taken back at once.
    r.txtMinScore().setText(QStringLiteral("9.5"));
    r.txtMinScore().setCursorPosition(3);
    QTest::keyClicks(&r.txtMinScore(), QStringLiteral("."));
    EXPECT_EQ(r.txtMinScore().text(), "9.5");
}

TEST(RangesStep, NextChecksTheCurrentAttribute)
{
    Settings s(document(quality()));
    CvnRangesStep& r = s.ranges();
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    r.txtMinScore().setText(QStringLiteral("12"));
    s.next();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The score should be less than or equal to 10!");
    EXPECT_EQ(r.txtMinScore().text(), "10");
    EXPECT_EQ(s.page.Step(), 0);
    EXPECT_EQ(s.page.caption(), Step0);

    // A wider range in the boxes is taken on Next.
    r.txtMinScore().setText(QStringLiteral("5"));
    s.next();
    EXPECT_EQ(s.page.Step(), 1);
    EXPECT_EQ(CDbl(s.data->working.ScoreMinimum(0)), 5);
    EXPECT_EQ(CDbl(s.data->working.ScoreBest(0)), 40);
    EXPECT_EQ(CDbl(s.data->working.ScoreMiddle(0)), 22.5);
}

TEST(RangesStep, StoredEndsShownInFull)
{
    struct Case {
        double lo, hi;
        const char* minText;
        const char* maxText;
    };
    for (const Case& c : {Case{12.5, 40, "12.5", "40"}, Case{12, 40, "12", "40"}}) {
        Settings s(document(quality(c.lo, c.hi)));
        EXPECT_EQ(s.ranges().txtMinScore().text(), c.minText);
        EXPECT_EQ(s.ranges().txtMaxScore().text(), c.maxText);
    }
    // A stored end with more than two decimals: the message rounds it, the box gets it back in full, and
    // Enter on it is then accepted.
    Settings s(document(quality(1, 10.004)));
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    typeInto(s.ranges().txtMaxScore(), QStringLiteral("9"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The score should be larger than or equal to 10!");
    EXPECT_EQ(s.ranges().txtMaxScore().text(), "10.004");
    QTest::keyClick(&s.ranges().txtMaxScore(), Qt::Key_Return);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), 10.004);
}

TEST(RangesStep, RangesAtOrBelowZeroAreNotMirrored)
{
    Settings s(document(quality(-40, -10)));
    CvnRangesStep& r = s.ranges();
    EXPECT_NEAR(r.markerCentre(0), 100.0 * 9 / 48, 1e-9);
    EXPECT_NEAR(r.markerCentre(1), 100.0 * 39 / 48, 1e-9);
    EXPECT_EQ(s.colourAt(50), Pink);
    EXPECT_EQ(s.colourAt(10), face());
    // The maximum's marker reaches the chart's right end at -1 (30 % of the range above -10).
    r.picEndPoint_MouseDown(1, 1, 0, 90, 150);
    r.picEndPoint_MouseMove(1, 1, 0, 90 + (100 - 1e-9 - r.markerCentre(1)) * r.DragFactor(), 150);
    EXPECT_EQ(r.txtMaxScore().text(), "-1.00");
}

TEST(RangesStep, ChoosingAnAttributeDrawsItsRange)
{
    Settings s(document(quality()));
    s.ranges().cmbSelAtt().setListIndex(1);
    EXPECT_EQ(s.data->run.CurAttID, 1);
    EXPECT_EQ(s.ranges().txtMinScore().text(), "10");
    typeInto(s.ranges().txtMinScore(), QStringLiteral("0"));
    s.ranges().cmbSelAtt().setListIndex(0);
    s.ranges().cmbSelAtt().setListIndex(1);
    EXPECT_EQ(s.ranges().txtMinScore().text(), "0") << "a widened range is drawn as widened";
    EXPECT_EQ(s.colourAt(10), Cyan);
}

TEST(RangesStep, LeavingABoxChecksIt)
{
    Settings s(document(quality()));
    CvnRangesStep& r = s.ranges();
    ASSERT_TRUE(s.showActive());
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);

    // A wider end is taken when the box is left; the attribute's chart shows it.
    r.txtMaxScore().setFocus();
    r.txtMaxScore().setText(QStringLiteral("45"));
    r.txtMinScore().setFocus();
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), 45);
    EXPECT_TRUE(s.data->run.RangeChanged[0]);
    EXPECT_EQ(r.chartScale().topScore(), 58.5f);

    // A narrower one is refused, and the chart and both boxes show the working range again.
    ui.answerMessage(platform::vbOK);
    r.txtMinScore().setText(QStringLiteral("12"));
    r.txtMaxScore().setFocus();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The score should be less than or equal to 10!");
    EXPECT_EQ(r.txtMinScore().text(), "10");
    EXPECT_EQ(r.txtMaxScore().text(), "45");
    EXPECT_EQ(CDbl(s.data->working.ScoreMinimum(0)), 10);
}

namespace {

// The boxes, the chart's markers and the working range of attribute 0 show one range.
void expectBoxChartAndRangeAgree(Settings& s, double minimum, double maximum)
{
    CvnRangesStep& r = s.ranges();
    EXPECT_EQ(platform::Val(r.txtMinScore().text()), minimum);
    EXPECT_EQ(platform::Val(r.txtMaxScore().text()), maximum);
    EXPECT_EQ(CDbl(s.data->working.ScoreMinimum(0)), minimum);
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), maximum);
    EXPECT_NEAR(r.markerCentre(0), r.chartScale().position(minimum), 1e-9);
    EXPECT_NEAR(r.markerCentre(1), r.chartScale().position(maximum), 1e-9);
}

// The old text is deleted first, so that an empty text can be typed too.
void typeAndTab(platform::TextBox& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Tab);
}

} // namespace

TEST(RangesStep, BoxChartAndRangeAgreeAfterTabNextAndBack)
{
    Settings s(document(quality()));
    CvnRangesStep& r = s.ranges();
    ASSERT_TRUE(s.showActive());
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);

    // Text that starts with no number is refused as a narrower end is: its message, the box back at the
    // working end, selected, with the focus.
    ui.answerMessage(platform::vbOK);
    typeAndTab(r.txtMinScore(), QStringLiteral("abc"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The score should be a number!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.txtMinScore().hasFocus(); }));
    EXPECT_EQ(r.txtMinScore().selectedText(), "10");
    EXPECT_FALSE(s.data->run.RangeChanged[0]);
    expectBoxChartAndRangeAgree(s, 10, 40);

    // Widened, then narrowed back to the stored minimum with Tab: the working range follows the box.
    typeAndTab(r.txtMinScore(), QStringLiteral("0"));
    expectBoxChartAndRangeAgree(s, 0, 40);
    typeAndTab(r.txtMinScore(), QStringLiteral("10"));
    expectBoxChartAndRangeAgree(s, 10, 40);

    // The same on Next, with the box not left first; Back shows the step as Next left it.
    typeAndTab(r.txtMaxScore(), QStringLiteral("60"));
    expectBoxChartAndRangeAgree(s, 10, 60);
    r.txtMaxScore().setText(QStringLiteral("40"));
    s.next();
    ASSERT_EQ(s.page.Step(), 1);
    EXPECT_EQ(CDbl(s.data->working.ScoreMaximum(0)), 40);
    s.page.cmdBack().setValue(true);
    ASSERT_EQ(s.page.Step(), 0);
    expectBoxChartAndRangeAgree(s, 10, 40);

    // Refused on Enter and on Next alike, the working end back in the box.
    ui.answerMessage(platform::vbOK);
    typeInto(r.txtMaxScore(), QStringLiteral("x45"));
    ui.answerMessage(platform::vbOK);
    r.txtMinScore().setText(QStringLiteral("-"));
    s.next();
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[1].text, "The score should be a number!");
    EXPECT_EQ(ui.messages()[2].text, "The score should be a number!");
    EXPECT_EQ(s.page.Step(), 0);
    EXPECT_EQ(r.txtMinScore().selectedText(), "10");
    expectBoxChartAndRangeAgree(s, 10, 40);
}

TEST(RangesStep, TextThatStartsWithNoNumberIsToldSo)
{
    // A box's number is read from the start of its text: blanks anywhere skipped, then a sign, digits with
    // at most one point and an exponent, or "&H"/"&O" with their digits. Each text below starts with no
    // number; the last two do, and a number past the stored end is told the limit as before.
    const QString noNumber = QStringLiteral("The score should be a number!");
    struct Case {
        int box; // 0 the minimum, 1 the maximum
        const char* typed;
        QString message;
    };
    const Case cases[] = {
        {0, "abc", noNumber},
        {0, "", noNumber},
        {0, "-", noNumber},
        {0, "x5", noNumber},
        {0, ".", noNumber},
        {1, "abc", noNumber},
        {1, "", noNumber},
        {1, "+e5", noNumber},
        {1, "&H", noNumber},
        {0, "12abc", QStringLiteral("The score should be less than or equal to 10!")},
        {1, "- 3 9", QStringLiteral("The score should be larger than or equal to 40!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << ", typed \"" << c.typed << '"');
        Settings s(document(quality()));
        CvnRangesStep& r = s.ranges();
        platform::TextBox& box = c.box == 0 ? r.txtMinScore() : r.txtMaxScore();
        ASSERT_TRUE(s.showActive());
        ScriptedUi ui;
        platform::ScopedUiServices scope(ui);
        ui.answerMessage(platform::vbOK);

        typeAndTab(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, c.message);
        EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_EQ(ui.messages()[0].title, "Orvex");
        // The box takes the focus back, the stored end (the working one) selected for typing over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
        EXPECT_EQ(box.selectedText(), c.box == 0 ? "10" : "40");
        EXPECT_FALSE(s.data->run.RangeChanged[0]);
        EXPECT_EQ(CDbl(s.data->working.ScoreMiddle(0)), 25);
        expectBoxChartAndRangeAgree(s, 10, 40);
    }
}
