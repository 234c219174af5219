// The mid-point page driven as a user would: the slider pressed, dragged and released, moved with the
// keys, the attribute list, and the page's buttons. Expected functions are the closed forms of
// e^(r c) - 0.5 e^c - 0.5 = 0 for r = 1/3 and 2/3, with values (1 - e^(c t)) / (1 - e^c).
#include "PageFixture.h"

#include <CvnTechniquePage.h>
#include <PageTable.h>
#include <TechniqueRules.h>
#include <frmCvnMidPoint.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::ScriptedUi;

namespace {

const QColor Lit(192, 255, 255);
const QColor Unlit(64, 64, 64);

std::vector<AttributeSpec> twoAttributes()
{
    return {{QStringLiteral("Quality"), "0", 10, 25, 40, {10, 25, 40}},
            {QStringLiteral("Price"), "1", 10, 25, 40, {10, 25, 40}}};
}

struct Page {
    explicit Page(std::shared_ptr<CvnMainData> data) : data(std::move(data)), page(this->data)
    {
        leaveRangesStep(*this->data);
        connection = page.Advise(sink);
        page.load();
    }
    const WorkingVFunData& w() const { return data->working; }
    platform::Slider& slider() { return page.sldMidVal(); }

    // The left button pressed on the thumb, the thumb dragged to `to`, the button released there.
    void drag(int to)
    {
        emit slider().events().MouseDown(platform::LeftButton, 0, 0, 0);
        slider().setSliderDown(true);
        slider().setSliderPosition(to);
        emit slider().events().MouseUp(platform::LeftButton, 0, 0, 0);
        slider().setSliderDown(false);
    }
    // The risk label marked (-1 when none or several are).
    int marked()
    {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            const QColor c = page.lblRiskAttitude(i).palette().color(QPalette::WindowText);
            if (c == Lit)
                shown = shown == -1 ? i : -2;
            else
                EXPECT_EQ(c, Unlit) << i;
        }
        return shown;
    }
    int technique(int att) const { return platform::CInt(w().techniques()(att)); }

    std::shared_ptr<CvnMainData> data;
    RecordingSink sink;
    frmCvnMidPoint page;
    platform::EventConnection connection;
};

} // namespace

TEST(MidPointPage, LoadPlacesTheSliderOnTheMiddle)
{
    Page m(document(twoAttributes(), 1, 3));
    EXPECT_EQ(m.page.caption(), "Value Function Wizard: Middle Point Setting");
    // 490 and 5170 twips, on whole pixels of 15 twips.
    EXPECT_NEAR(platform::controlLeft(m.slider()), 490, 7.5);
    EXPECT_NEAR(platform::controlWidth(m.slider()), 5170, 7.5);
    EXPECT_EQ(m.slider().min(), 0);
    EXPECT_EQ(m.slider().max(), 30);
    EXPECT_EQ(m.slider().value(), 15);
    EXPECT_EQ(m.slider().selStart(), 15);
    EXPECT_FALSE(m.page.cmdNext().isEnabled());
    EXPECT_TRUE(m.page.cmdBack().isEnabled());
    EXPECT_TRUE(m.page.cmdFinish().isEnabled());
    EXPECT_EQ(m.page.lblRiskAttitude(1).text(), "Risk Neutral");
    EXPECT_EQ(m.marked(), 1);
    EXPECT_EQ(m.sink.events, QStringList{"SendMasseges Specify single-attribute value functions."});
    // The load rebuilt the shown attribute's function from position 15, without a technique code.
    EXPECT_EQ(m.w().VFunParA(0), Variant("0.033333"));
    EXPECT_EQ(m.w().VFunParB(0), Variant("-0.333333"));
    EXPECT_EQ(m.w().VFunType(0), Variant(std::int16_t{0}));
    const double xs[] = {10, 17.5, 25, 32.5, 40};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(CDbl(m.w().SmpX(0, k)), xs[k]);
        EXPECT_DOUBLE_EQ(CDbl(m.w().SmpY(0, k)), 0.25 * k);
    }
    EXPECT_EQ(CDbl(m.w().ScoreMiddle(0)), 25);
    EXPECT_EQ(m.technique(0), 3);
    EXPECT_FALSE(m.data->run.AttDone[0]);
    EXPECT_EQ(m.page.cmbAttributes().list(0), "Quality");
}

TEST(MidPointPage, MiddlesBetweenPositionsGoToTheEvenOne)
{
    for (double middle : {25.5, 26.5}) {
        auto d = document(twoAttributes());
        d->received.ScoreMiddle(0) = Variant(middle);
        Page m(d);
        EXPECT_EQ(m.slider().value(), 16) << middle;
        EXPECT_EQ(m.page.MidScore(), 26) << middle;
    }
}

TEST(MidPointPage, ReleaseAtANewPositionBuildsTheExponentialFunction)
{
    struct Case {
        int att;
        const char* a;
        const char* b;
        double values[5];
    };
    const Case cases[] = {
        {0, "1.309017", "-1.443635", {0, 0.396576442, 0.673007117, 0.865691074, 1}},
        {1, "-0.309017", "1.443635", {1, 0.603423558, 0.326992883, 0.134308926, 0}},
    };
    for (const Case& c : cases) {
        Page m(document(twoAttributes(), 1, 3));
        m.page.cmbAttributes().setListIndex(c.att);
        m.drag(10);
        EXPECT_EQ(m.w().VFunParA(c.att), Variant(c.a));
        EXPECT_EQ(m.w().VFunParB(c.att), Variant(c.b));
        EXPECT_EQ(m.w().VFunType(c.att), Variant(std::int16_t{1}));
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(CDbl(m.w().SmpY(c.att, k)), c.values[k], 1e-9) << c.att << " point " << k;
        EXPECT_NEAR(CDbl(m.w().ScoreMiddle(c.att)), 19.75, 1e-4);
        // Value 0.5 below the centre: nearer the worst end of Quality, nearer the best end of Price.
        EXPECT_EQ(m.marked(), c.att == 0 ? 2 : 0) << "Risk Averse for the benefit attribute, Risk Prone for the cost one";
        EXPECT_TRUE(m.data->run.AttDone[c.att]);
        EXPECT_EQ(m.technique(c.att), 0);
        EXPECT_EQ(m.technique(1 - c.att), 3);
        EXPECT_EQ(m.page.cmbAttributes().list(c.att), QStringLiteral(" \u00A4 ") + (c.att ? "Price" : "Quality"));
        EXPECT_EQ(m.page.cmbAttributes().listIndex(), c.att);
        EXPECT_EQ(m.slider().selStart(), 15) << "the mark moves only with a refusal or a new attribute";

        // Finish: every value from the new points, then the end of the wizard.
        m.page.cmdFinish().setValue(true);
        EXPECT_EQ(m.sink.events.mid(m.sink.events.size() - 2), (QStringList{"ExportResults", "UnloadCurvana"}));
        EXPECT_NEAR(CDbl(m.data->decision.AttVData(1, c.att)), c.values[2], 1e-9);
        EXPECT_NEAR(CDbl(m.data->decision.AttVData(1, 1 - c.att)), 0.5, 1e-9);
        EXPECT_FALSE(m.page.isVisible());
    }
}

TEST(MidPointPage, OneCurveHasOneRiskAttitudeOnEveryPage)
{
    // Price, cost-oriented on 10 to 40, given the value 0.5 at 20, nearer its best score 10: the curve
    // falls steeply from the best end, which every page calls risk prone.
    Page m(document(twoAttributes(), 1, 3));
    m.page.cmbAttributes().setListIndex(1);
    m.drag(10);
    EXPECT_EQ(m.marked(), RiskProne);
    for (const int technique : {DirectRating, Bisection}) {
        m.data->run.SelTechnique = static_cast<std::int16_t>(technique);
        RecordingSink sink;
        std::unique_ptr<CvnPage> other = defaultPageTable().pages[technique](m.data);
        const platform::EventConnection connection = other->Advise(sink);
        other->load();
        auto& page = static_cast<CvnTechniquePage&>(*other);
        ASSERT_EQ(page.cmbAttributes().listIndex(), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page.lblRiskAttitude(i).palette().color(QPalette::WindowText), i == RiskProne ? Lit : Unlit)
                << technique << " label " << i;
    }
}

TEST(MidPointPage, ReleaseAtAnEndIsRefused)
{
    for (int end : {0, 30}) {
        Page m(document(twoAttributes(), 1, 3));
        ScriptedUi ui;
        platform::ScopedUiServices scope(ui);
        ui.answerMessage(platform::vbOK);
        m.drag(end);
        EXPECT_EQ(ui.beeps(), 1);
        ASSERT_EQ(ui.messages().size(), 1u) << end;
        EXPECT_EQ(ui.messages()[0].text, "You have set an unreasonable value for the middle preferential score!");
        EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_EQ(ui.messages()[0].title, "Orvex");
        EXPECT_EQ(m.slider().selStart(), 15);
        EXPECT_EQ(m.page.MidScore(), 25);
        EXPECT_EQ(m.w().VFunType(0), Variant(std::int16_t{0}));
        EXPECT_EQ(m.w().VFunParA(0), Variant("0.033333"));
        EXPECT_EQ(CDbl(m.w().ScoreMiddle(0)), 25);
        EXPECT_TRUE(m.data->run.AttDone[0]);
        EXPECT_EQ(m.technique(0), 0) << "still judged with the mid-point technique";
    }
}

TEST(MidPointPage, KeysAndReleasesWhereItWasPressedBuildNothing)
{
    Page m(document(twoAttributes(), 1, 3));
    m.slider().setFocus();
    QTest::keyClick(&m.slider(), Qt::Key_Left);
    EXPECT_EQ(m.slider().value(), 14);
    EXPECT_TRUE(m.data->run.AttDone[0]);
    EXPECT_EQ(m.w().VFunType(0), Variant(std::int16_t{0}));
    EXPECT_EQ(CDbl(m.w().ScoreMiddle(0)), 25);
    EXPECT_EQ(m.technique(0), 3);

    // Pressed and released at 14: nothing is rebuilt.
    m.drag(14);
    EXPECT_EQ(m.w().VFunType(0), Variant(std::int16_t{0}));
    EXPECT_EQ(m.technique(0), 3);
}

TEST(MidPointPage, TooltipWhileDragging)
{
    Page m(document({{QStringLiteral("Share"), "0", 0, 0.5, 1, {0, 1}}}));
    emit m.slider().events().MouseDown(platform::LeftButton, 0, 0, 0);
    EXPECT_EQ(m.slider().dragToolTip(), "0.5");
    m.slider().setSliderDown(true);
    m.slider().setSliderPosition(7);
    EXPECT_EQ(m.slider().dragToolTip(), "0.2333");
}

TEST(MidPointPage, AttributesOfOneNameAreEachReachable)
{
    Page m(document({{QStringLiteral("Untitled Criterion"), "0", 10, 25, 40, {10, 40}},
                         {QStringLiteral("Untitled Criterion"), "0", 0, 50, 100, {0, 100}}}));
    m.page.cmbAttributes().setListIndex(1);
    EXPECT_EQ(m.data->run.CurAttID, 1);
    EXPECT_EQ(m.page.MidScore(), 50);
    m.drag(10);
    EXPECT_EQ(m.w().VFunType(1), Variant(std::int16_t{1}));
    EXPECT_EQ(m.w().VFunParB(1), Variant("-1.443635"));
    EXPECT_EQ(m.w().VFunType(0), Variant(std::int16_t{0}));
    EXPECT_FALSE(m.data->run.AttDone[0]);
}

TEST(MidPointPage, ButtonsRaiseTheirEvents)
{
    Page m(document(twoAttributes()));
    m.sink.events.clear();
    m.page.cmdS().setValue(true);
    EXPECT_EQ(m.sink.events, QStringList{"ShowCvnVFS"});

    m.sink.events.clear();
    m.page.cmdCancel().setValue(true);
    EXPECT_EQ(m.sink.events, QStringList{"UnloadCurvana"});

    m.sink.events.clear();
    m.page.cmdBack().setValue(true);
    EXPECT_EQ(m.sink.events, (QStringList{"HideForm 0", QStringLiteral("ShowForm 8 %1 %2")
                                                             .arg(double(float(m.page.left())))
                                                             .arg(double(float(m.page.top()))),
                                          "UnloadPage"}));

    // Closing the window from its title bar ends the wizard as Cancel does; the page stays until the
    // wizard lets it go.
    m.sink.events.clear();
    EXPECT_FALSE(m.page.unload(platform::UnloadMode::FormControlMenu));
    EXPECT_EQ(m.sink.events, QStringList{"UnloadCurvana"});
}

TEST(MidPointPage, HelpNamesTheHelpFileAndContext)
{
    Page m(document(twoAttributes()));
    ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    m.page.cmdHelp().setValue(true);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.contains("/opt/orvex/Orvex.HLP")) << ui.messages()[0].text.toStdString();
    EXPECT_TRUE(ui.messages()[0].text.contains("4005020")) << ui.messages()[0].text.toStdString();
}

TEST(MidPointPage, PrintWritesThePageOnOnePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    Page m(document(twoAttributes()));
    m.page.show();
    platform::Printer().setOutputFile(pdf);
    m.page.cmdCUFPrint().setValue(true);
    platform::Printer().setOutputFile(QString());

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    // At 96 dots per inch the paper shows the window at its own size: the window is the box of what is
    // not white, and a point of the window lies at the same place within it.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage paper(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(paper.isNull());
    QRect window;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            if (qGray(paper.pixel(x, y)) < 245)
                window |= QRect(x, y, 1, 1);
    const QWidget& shown = m.page;
    EXPECT_NEAR(window.width(), shown.width(), 4);
    EXPECT_NEAR(window.height(), shown.height(), 4);
    // The value function of Quality (10, 25, 40 scored 0, 0.5, 1) is the chart's diagonal: the light blue
    // curve crosses the chart at scores 17.5, 25 and 32.5 (values 0.25, 0.5, 0.75), and above it the
    // chart is its grey ground. On paper the image is smoothed and may be compressed: blue stays clearly
    // blue, the ground a light grey.
    const auto blue = [](QColor c) { return c.blue() - std::max(c.red(), c.green()) > 80; };
    const auto ground = [](QColor c) {
        return std::abs(c.red() - 192) < 24 && std::abs(c.green() - 192) < 24 && std::abs(c.blue() - 192) < 24;
    };
    platform::PictureBox& chart = m.page.picVFChart();
    const QPoint chartOrigin = chart.mapTo(&m.page, QPoint(0, 0));
    struct Probe {
        double x, y;
        bool onCurve;
    };
    for (const Probe& p : {Probe{25, 25, true}, Probe{50, 50, true}, Probe{75, 75, true}, Probe{25, 75, false}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const QColor screen = platform::oleToQColor(static_cast<platform::OleColor>(chart.point(p.x, p.y)));
        EXPECT_EQ(screen, p.onCurve ? QColor(0, 0, 255) : QColor(192, 192, 192));
        const QColor printed = paper.pixelColor(window.topLeft() + chartOrigin + chart.toPixels(p.x, p.y).toPoint());
        EXPECT_TRUE(p.onCurve ? blue(printed) : ground(printed)) << printed.name().toStdString();
    }
}
