// The value-function chart on a recording canvas: what is drawn, where, in which colour, and the state
// the picture keeps for the page's own drawing afterwards.
#include "CvnFixture.h"

#include <mdVFGraphs.h>

#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace curvana;
using namespace curvana::test;
using platform::CanvasCall;
using platform::RecordingCanvas;

namespace {

const std::vector<double> P1x{0, 20, 50, 70, 100};
const std::vector<double> P1y{0, 0.5, 0.6, 0.9, 1};

std::vector<const CanvasCall*> calls(const RecordingCanvas& pic, CanvasCall::Kind kind)
{
    std::vector<const CanvasCall*> out;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == kind)
            out.push_back(&c);
    return out;
}

QStringList printed(const RecordingCanvas& pic)
{
    QStringList texts;
    for (const CanvasCall* c : calls(pic, CanvasCall::Kind::Print))
        texts << c->text;
    return texts;
}

std::vector<const CanvasCall*> curveSegments(const RecordingCanvas& pic)
{
    std::vector<const CanvasCall*> out;
    for (const CanvasCall* c : calls(pic, CanvasCall::Kind::Line))
        if (c->color == platform::QBColor(9))
            out.push_back(c);
    return out;
}

// Text extents of the recording canvas's fixed metric in chart units: a character is half the font
// size wide, a line 1.2 times the size high, on 480 x 360 pixels showing 124 x 134 chart units.
double textWidth(const QString& text, double size = 8.25) { return text.size() * size * 10 / 15 * 124 / 480; }
double textHeight(double size = 8.25) { return size * 24 / 15 * 134 / 360; }

} // namespace

TEST(Chart, TextsForEachValueScaleAndScoreRange)
{
    struct Case {
        int valueScale;
        double lo, hi;
        QStringList texts;
    };
    const QString title = QStringLiteral("Value Function Curve on Cost of living");
    const Case cases[] = {
        {1, 0, 100, {title, "0", "50", "100", "S.", "0.00", "0.25", "0.50", "0.75", "1.00", "V(s)"}},
        {100, 0, 100, {title, "0", "50", "100", "S.", "0", "25", "50", "75", "100", "V(s)"}},
        {10, 0, 100, {title, "0", "50", "100", "S.", "0", "2.5", "5", "7.5", "10", "V(s)"}},
        {1, 0, 1000, {title, "0", "500", "1,000", "S.", "0.00", "0.25", "0.50", "0.75", "1.00", "V(s)"}},
        {1, 1.25, 2, {title, "1.25", "1.625", "2", "S.", "0.00", "0.25", "0.50", "0.75", "1.00", "V(s)"}},
    };
    for (const Case& c : cases) {
        CvnMainData d = oneAttribute({c.lo, c.hi}, {0, 1}, c.lo, c.hi);
        d.decision.AttName(0) = Variant("  Cost of living   ");
        RecordingCanvas pic;
        Display_VFGraphMain(pic, d, 0, integer(c.valueScale));
        EXPECT_EQ(printed(pic).join('|').toStdString(), c.texts.join('|').toStdString()) << c.valueScale << " " << c.lo << ".." << c.hi;
    }
}

TEST(Chart, TextPlacement)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    RecordingCanvas pic;
    Display_VFGraphMain(pic, d, 0, integer(1));
    const auto texts = calls(pic, CanvasCall::Kind::Print);
    ASSERT_EQ(texts.size(), 11u);
    const double h = textHeight();
    constexpr double eps = 1e-9;
    // Title centred on x = 50 with its lower edge on y = 110.
    EXPECT_NEAR(texts[0]->from.x() + textWidth(texts[0]->text) / 2, 50, eps);
    EXPECT_NEAR(texts[0]->from.y() - h, 110, eps);
    // Score labels centred on x = 0, 50, 100 with their lower edge on y = -10.
    const double scoreX[] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[1 + i]->from.x() + textWidth(texts[1 + i]->text) / 2, scoreX[i], eps);
        EXPECT_NEAR(texts[1 + i]->from.y() - h, -10, eps);
    }
    // Score caption at x = 105 with its lower edge on y = -2.
    EXPECT_NEAR(texts[4]->from.x(), 105, eps);
    EXPECT_NEAR(texts[4]->from.y() - h, -2, eps);
    // Value labels: right edge on x = -2, vertical centre half a unit below their grid line.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(texts[5 + i]->from.x() + textWidth(texts[5 + i]->text), -2, eps);
        EXPECT_NEAR(texts[5 + i]->from.y() - h / 2, 25.0 * i - 0.5, eps);
    }
    // "V(s)": two units left of the value axis, 13 units above the line below the last value label.
    EXPECT_NEAR(texts[10]->from.x(), -2, eps);
    EXPECT_NEAR(texts[10]->from.y(), texts[9]->from.y() - h + 13, eps);
}

// "V(s)" rises 13 units from the line below the last value label; with a font tall for the picture's
// scale it rises further, so that it never runs into the label "1.00" below it.
TEST(Chart, ValueCaptionStandsClearOfTheLastValueLabel)
{
    const struct {
        double size;
        double rise;
    } cases[] = {{8.25, 13}, {16, 2 * textHeight(16)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
        RecordingCanvas pic;
        pic.setFontSize(c.size);
        Display_VFGraphMain(pic, d, 0, integer(1));
        const auto texts = calls(pic, CanvasCall::Kind::Print);
        ASSERT_EQ(texts.size(), 11u);
        ASSERT_EQ(texts[9]->text, "1.00");
        const double h = textHeight(c.size);
        EXPECT_NEAR(texts[10]->from.y(), texts[9]->from.y() - h + c.rise, 1e-9);
        EXPECT_GE(texts[10]->from.y() - h, texts[9]->from.y() - 1e-9) << "the caption's lower edge above the label's top";
    }
}

TEST(Chart, CurveOfP1)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    RecordingCanvas pic;
    Display_VFGraphMain(pic, d, 0, integer(100));
    const auto segments = curveSegments(pic);
    ASSERT_EQ(segments.size(), 32u);
    std::vector<QPointF> points{segments.front()->from};
    for (const CanvasCall* s : segments) {
        EXPECT_EQ(s->drawWidth, 2);
        points.push_back(s->to);
    }
    for (int k = 0; k <= 32; ++k)
        EXPECT_NEAR(points[k].x(), 100.0 * k / 32, 1e-9) << k;
    // float32 of the curve's values times 100 (the value scale does not change the curve's height).
    EXPECT_NEAR(points[0].y(), 0, 1e-9);
    EXPECT_NEAR(points[6].y(), 48.5015869, 1e-6);
    EXPECT_NEAR(points[16].y(), 60.0000024, 1e-6);
    EXPECT_EQ(points[28].y(), 100); // 1153/1152 clipped
    EXPECT_EQ(points[32].y(), 100);
}

TEST(Chart, ValuesBelowZeroDrawnAtZero)
{
    // The curve dips to -1/32 at score 1.5, the twelfth of 32 steps over 0..4.
    CvnMainData d = oneAttribute({0, 1, 2, 3, 4}, {0, 0, 0, 0.5, 1}, 0, 4);
    RecordingCanvas pic;
    Display_VFGraphMain(pic, d, 0, integer(1));
    const auto segments = curveSegments(pic);
    ASSERT_EQ(segments.size(), 32u);
    EXPECT_EQ(segments[11]->to.y(), 0);
}

TEST(Chart, GridFrameAndColours)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    RecordingCanvas pic;
    pic.setForeColor(platform::RGB(0, 128, 0));
    Display_VFGraphMain(pic, d, 0, integer(1));

    ASSERT_EQ(pic.calls().front().kind, CanvasCall::Kind::Cls);
    const auto lines = calls(pic, CanvasCall::Kind::Line);
    int grid = 0;
    for (const CanvasCall* l : lines)
        if (l->color == platform::vbButtonFace) {
            ++grid;
            EXPECT_EQ(l->drawStyle, platform::DrawStyle::Solid);
            EXPECT_EQ(l->drawWidth, 1);
        }
    EXPECT_EQ(grid, 33 + 4);
    // Five ticks in the foreground colour, then the axes last: two in the foreground colour, the right
    // and top edges in black.
    const std::size_t n = lines.size();
    ASSERT_GE(n, 4u + 32u);
    const CanvasCall* axes[] = {lines[n - 36], lines[n - 35], lines[n - 34], lines[n - 33]};
    EXPECT_EQ(axes[0]->from, QPointF(0, 0));
    EXPECT_EQ(axes[0]->to, QPointF(0, 100));
    EXPECT_EQ(axes[1]->to, QPointF(100, 0));
    EXPECT_EQ(axes[0]->color, platform::RGB(0, 128, 0));
    EXPECT_EQ(axes[1]->color, platform::RGB(0, 128, 0));
    EXPECT_EQ(axes[2]->from, QPointF(100, 100));
    EXPECT_EQ(axes[2]->to, QPointF(100, 0));
    EXPECT_EQ(axes[3]->to, QPointF(0, 100));
    EXPECT_EQ(axes[2]->color, platform::RGB(0, 0, 0));
    EXPECT_EQ(axes[3]->color, platform::RGB(0, 0, 0));
    int ticks = 0;
    for (const CanvasCall* l : lines)
        if (l->from.x() == -1 && l->to.x() == 2 && l->color == platform::RGB(0, 128, 0))
            ++ticks;
    EXPECT_EQ(ticks, 5);
    for (const CanvasCall* t : calls(pic, CanvasCall::Kind::Print))
        EXPECT_EQ(t->color, platform::RGB(0, 128, 0)) << t->text.toStdString();
}

TEST(Chart, PictureKeepsTheChartState)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    platform::PictureBox pic;
    pic.resize(480, 360);
    pic.setFontBold(true);
    pic.setDrawStyle(platform::DrawStyle::Dot);
    ASSERT_FALSE(pic.autoRedraw());
    Display_VFGraphMain(pic, d, 0, integer(1));
    EXPECT_TRUE(pic.autoRedraw());
    EXPECT_EQ(pic.scaleMode(), platform::ScaleMode::User);
    EXPECT_EQ(pic.scaleLeft(), -14);
    EXPECT_EQ(pic.scaleTop(), 120);
    EXPECT_EQ(pic.scaleLeft() + pic.scaleWidth(), 110);
    EXPECT_EQ(pic.scaleTop() + pic.scaleHeight(), -14);
    EXPECT_FALSE(static_cast<const platform::Canvas&>(pic).font().bold);
    EXPECT_EQ(pic.drawStyle(), platform::DrawStyle::Solid);
    EXPECT_EQ(pic.fillStyle(), platform::FillStyle::Solid);
    EXPECT_EQ(pic.drawWidth(), 2);
}

TEST(Chart, EqualEndsDrawAFlatCurve)
{
    CvnMainData d = oneAttribute({40}, {0.3}, 40, 40);
    RecordingCanvas pic;
    Display_VFGraphMain(pic, d, 0, integer(1));
    for (const CanvasCall* s : curveSegments(pic))
        EXPECT_NEAR(s->to.y(), 30, 1e-5);
    EXPECT_EQ(printed(pic).mid(1, 3).join('|').toStdString(), "40|40|40");
}

TEST(Chart, DrawnOnAPictureBox)
{
    CvnMainData d = oneAttribute(P1x, P1y, 0, 100);
    d.decision.AttName(0) = Variant("Salary");
    platform::PictureBox pic;
    pic.resize(496, 400);
    pic.setFontName(QStringLiteral("Arial"));
    pic.setBackColor(platform::RGB(255, 255, 255));
    Display_VFGraphMain(pic, d, 0, integer(100));
    // Set ORVEX_CHART_PNG to a file name to look at the chart.
    if (const QString file = qEnvironmentVariable("ORVEX_CHART_PNG"); !file.isEmpty())
        pic.image().save(file);
    // The curve passes (50, 60) in blue, over the grid; the axes are drawn over the grid lines.
    EXPECT_EQ(pic.point(50, 60.0000024), platform::QBColor(9));
    EXPECT_EQ(platform::oleToQColor(static_cast<platform::OleColor>(pic.point(0, 50))), platform::oleToQColor(pic.foreColor()));
    EXPECT_EQ(pic.point(100, 30), platform::RGB(0, 0, 0));
    EXPECT_EQ(platform::oleToQColor(static_cast<platform::OleColor>(pic.point(25, 75))),
              platform::oleToQColor(platform::vbButtonFace));
    EXPECT_EQ(pic.point(30, 20), platform::RGB(255, 255, 255));
}
