// The category identification page: its categorization chart and value scale on recording canvases, and
// the page driven as a user would (orientation options with the mouse and the keyboard, the arrow markers
// dragged, Linear, Restore, the tabs). Level positions are the closed forms of the order-of-magnitude
// levels; values and middles of judged functions are scipy's Akima values with the grid search.
#include "TechniquePageFixture.h"

#include <CategoryScale.h>
#include <CategoryScaleDrawing.h>
#include <frmCvnCatIdn.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/TabStrip.h>
#include <platform/testing/RecordingCanvas.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::CanvasCall;
using Kind = platform::CanvasCall::Kind;

namespace {

// Checks the category technique at three levels: the scale drawing functions alone, the page's
// chart and value scale drawn on a canvas passed in, and the whole page driven through its
// controls. Drawing is checked by searching the recorded canvas calls with findLine and findText.
// Page tests act on a document that holds a received and a working copy of each function: user
// actions change the working copy, and Restore rebuilds it from the received one. The anchor is
// kept beside the point values, in SmpY at OrientationIndex: -1 counts categories from the
// maximum, 0 from the minimum.
const platform::OleColor Red = platform::RGB(255, 0, 0);
const platform::OleColor Blue = platform::RGB(0, 0, 255);
const platform::OleColor Olive = platform::RGB(128, 128, 0);
const platform::OleColor Teal = platform::RGB(0, 128, 128);
const platform::OleColor Black = 0;

// The tolerance is absolute and applies to each coordinate. A float near 100 can be off by about
// 4E-6, so 1E-5 absorbs single-precision rounding and still tells neighbouring positions apart.
bool near(QPointF a, QPointF b, double tolerance = 1e-5)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// Returns the first match in drawing order, for boxes as well as lines. Direction counts: a line
// drawn from its other end is not found. The pointer refers into calls, so it is good only while
// that list is unchanged, and two such pointers can be compared to see which call came first.
const CanvasCall* findLine(const std::vector<CanvasCall>& calls, Kind kind, QPointF from, QPointF to)
{
    for (const CanvasCall& c : calls)
        if (c.kind == kind && near(c.from, from) && near(c.to, to))
            return &c;
    return nullptr;
}

// The skip counter goes down only on calls whose text matches, because the conditions before it
// short-circuit. So skip = 1 returns the second print of the text, and null comes back if there
// are too few.
const CanvasCall* findText(const std::vector<CanvasCall>& calls, const QString& text, int skip = 0)
{
    for (const CanvasCall& c : calls)
        if (c.kind == Kind::Print && c.text == text && skip-- == 0)
            return &c;
    return nullptr;
}

using CategoryPage = Open<frmCvnCatIdn>;

// Sends press and release inside the option, near its left edge at half height. Both tests that
// use it show the page before their first call.
void releaseOver(platform::OptionButton& option, Qt::MouseButton button)
{
    QTest::mouseClick(&option, button, {}, QPoint(8, option.height() / 2));
    QApplication::processEvents(); // the options follow the anchor once the click is handled
}

} // namespace

TEST(CategoryScaleDrawing, BenefitFromTheMaximumAndCostFromTheMinimum)
{
    const QStringList labels{"0", "1", "2", "3", "4", "5", "6", "7"};
    // Level k lies 2^k score units from the anchor on the range 0 to 64. From the maximum that is
    // 64 - 2^k, so 63, 62, 60 and on down to 0; the cost case mirrors it to 1, 2, 4 and on up to
    // 64.
    const double P[7] = {63, 62, 60, 56, 48, 32, 0};
    for (bool benefit : {true, false}) {
        SCOPED_TRACE(benefit ? "benefit, from the maximum" : "cost, from the minimum");
        platform::RecordingCanvas pic(QSize(385, 200));
        // Fill colour and draw style are set to recognisable values first, so the checks after the
        // drawing can tell that both were put back.
        pic.setFillColor(platform::RGB(1, 2, 3));
        pic.setDrawStyle(platform::DrawStyle::Dot);
        if (benefit)
            DrawBenefitCatScale(pic, -1, QString(), 7, labels, 64, 0, 1);
        else
            DrawCostCatScale(pic, 0, QString(), 7, labels, 64, 0, 1);
        const auto& calls = pic.calls();
        EXPECT_EQ(pic.scaleLeft(), -10);
        EXPECT_EQ(pic.scaleTop(), 120);
        // A negative height makes y grow upwards: the canvas runs from 120 at the top to -90 at
        // the bottom, leaving the space below the axis for the legend panel.
        EXPECT_EQ(pic.scaleHeight(), -210);
        EXPECT_EQ(pic.fillColor(), platform::RGB(1, 2, 3));
        EXPECT_EQ(pic.drawStyle(), platform::DrawStyle::Dot);

        const CanvasCall* shadow = findLine(calls, Kind::FilledBox, {-7, -21}, {109, -89});
        const CanvasCall* white = findLine(calls, Kind::FilledBox, {-8, -20}, {108, -88});
        ASSERT_TRUE(shadow && white);
        // Both pointers lie in the same list, so the comparison is one of drawing order. The
        // shadow has to come first, or it would cover the white panel.
        EXPECT_LT(shadow, white);
        EXPECT_EQ(shadow->color, platform::vbButtonFace);
        const double axis = benefit ? 100 : 0;
        EXPECT_TRUE(benefit ? findLine(calls, Kind::Line, {100, 0}, {100, 105}) && findLine(calls, Kind::Line, {-5, 0}, {100, 0})
                            : findLine(calls, Kind::Line, {0, 0}, {0, 105}) && findLine(calls, Kind::Line, {0, 0}, {105, 0}));
        for (int k = 0; k < 7; ++k) {
            const double score = benefit ? P[k] : 64 - P[k];
            // Level 3 as an example: the benefit score 56 lands at 87.5 and the cost score 8 at
            // 12.5, both at height 300 / 6.5 = 46.15. Dividing by 6.5 puts the last level at 92.3,
            // below the end of the axis at 105.
            const double x = static_cast<float>(score * 100 / 64);
            const double y = static_cast<float>(100.0 * k / 6.5);
            const CanvasCall* across = benefit ? findLine(calls, Kind::Line, {x, y}, {100, y})
                                               : findLine(calls, Kind::Line, {0, y}, {x, y});
            const CanvasCall* down = findLine(calls, Kind::Line, {x, y}, {x, 0});
            ASSERT_TRUE(across && down) << k;
            EXPECT_EQ(across->drawStyle, platform::DrawStyle::Dash);
            EXPECT_EQ(down->color, platform::vbButtonFace);
            const CanvasCall* tick = benefit ? findLine(calls, Kind::Line, {99, y}, {102, y})
                                             : findLine(calls, Kind::Line, {-1, y}, {2, y});
            ASSERT_TRUE(tick) << k;
            EXPECT_EQ(tick->drawStyle, platform::DrawStyle::Solid);
            // Ticks take whatever colour is current. The first is drawn while that is still black;
            // each later one follows the olive description of the level before it, so a change in
            // the order of drawing shows up here.
            EXPECT_EQ(tick->color, k == 0 ? Black : Olive) << "the colour the last text left";
            const CanvasCall* label = findText(calls, labels[k], k == 0 ? 0 : 0);
            ASSERT_TRUE(label) << k;
            const double w = pic.textWidth(labels[k]);
            EXPECT_NEAR(label->from.x(), benefit ? 102 + w : -2 - w, 1e-5);
            EXPECT_NEAR(label->from.y(), y - pic.textHeight(labels[k]) / 2, 1e-5);
            EXPECT_EQ(label->color, Red);
            const double row = -22 - 9.5 * k;
            // Both %1 are replaced by k and %2 by the anchor text, so level 3 reads "P3 = Pmax -
            // e3" for benefit and "P3 = Pmin + e3" for cost.
            const CanvasCall* legend =
                findText(calls, QStringLiteral("P%1 = %2 e%1").arg(k).arg(benefit ? "Pmax -" : "Pmin +"));
            ASSERT_TRUE(legend) << k;
            EXPECT_TRUE(near(legend->from, {14, row}));
            EXPECT_EQ(legend->color, Blue);
            const CanvasCall* value = findText(calls, QStringLiteral(" = %1").arg(score));
            ASSERT_TRUE(value) << k;
            EXPECT_TRUE(near(value->from, {37, row}));
            // Marks under the axis are expected from level 2 on. Level 1 is only 3.125 units from
            // the anchor, level 2 already 6.25.
            if (k >= 2) {
                const CanvasCall* mark = findText(calls, QStringLiteral("P%1").arg(k));
                ASSERT_TRUE(mark) << k;
                EXPECT_EQ(mark->color, Black);
                EXPECT_NEAR(mark->from.y(), -1, 1e-5);
            }
        }
        EXPECT_EQ(findText(calls, "P1"), nullptr);
        const QString first = benefit ? QStringLiteral("Label 0: Most Benefitial") : QStringLiteral("Label 0: Less Costly");
        ASSERT_TRUE(findText(calls, first));
        EXPECT_TRUE(near(findText(calls, first)->from, {59, -22}));
        EXPECT_EQ(findText(calls, first)->color, Olive);
        ASSERT_TRUE(findText(calls, benefit ? "Label 3: Somewhat Less / Less" : "Label 3: Somewhat More / More"));
        EXPECT_TRUE(near(findText(calls, "Order of ")->from, {benefit ? 94.0 : -5.0, 118.5}));
        EXPECT_TRUE(near(findText(calls, "Magnitude")->from, {benefit ? 92.0 : -7.0, 112}));
        EXPECT_EQ(findText(calls, "Magnitude")->color, Red);
        ASSERT_TRUE(findLine(calls, Kind::Line, {axis, -1}, {axis, -10}));
        EXPECT_EQ(findLine(calls, Kind::Line, {axis, -1}, {axis, -10})->color, Blue);
        // Scores run from left to right in both cases, so the end marks keep their places
        // whichever end is the anchor; each is centred on its end by half its text width.
        EXPECT_TRUE(near(findText(calls, "(64)")->from, {100 - pic.textWidth("(64)") / 2, -10}));
        EXPECT_TRUE(near(findText(calls, "(0)")->from, {-pic.textWidth("(0)") / 2, -10}));
        EXPECT_TRUE(findLine(calls, Kind::Box, {-8, -20}, {108, -88}));
        EXPECT_TRUE(findLine(calls, Kind::Box, {-8, -20}, {12, -88}));
        const QString words[5] = {benefit ? "BENEFIT" : "COST", "LEVELS", "&", "CATEGORY", "LABELS"};
        for (int i = 0; i < 5; ++i) {
            const CanvasCall* word = findText(calls, words[i]);
            ASSERT_TRUE(word) << i;
            // The words are centred on x = 2, the middle of the title box from -8 to 12, and step
            // down by 12 from -24 to -72.
            EXPECT_TRUE(near(word->from, {2 - pic.textWidth(words[i]) / 2, -24.0 - 12 * i}));
            EXPECT_EQ(word->color, Teal);
        }
    }
}

TEST(CategoryScaleDrawing, CurveOfTheCategories)
{
    auto d = document({{QStringLiteral("Share"), "0", 0, 32, 64, {0, 64}}});
    leaveRangesStep(*d);
    d->run.SelTechnique = CategoryIdentification;
    frmCvnCatIdn page(d);
    // At a distance of s score units from the anchor the height is 100 * log2(s) / 6.5, and 0 for
    // s up to 1. At 2 percent from the minimum s is 1.28, which gives 5.479; at 25 percent s is
    // 16, which gives 400 / 6.5 = 61.538. The second case is the mirror image, so 75 percent has
    // that same height.
    const struct {
        int flag;
        std::vector<std::pair<int, double>> heights;
    } cases[] = {{0, {{0, 0}, {1, 0}, {2, 5.4791355}, {25, 61.5384598}, {50, 76.9230804}, {99, 92.0846252}, {100, 92.3076935}}},
                 {-1, {{0, 92.3076935}, {1, 92.0846252}, {75, 61.5384598}, {99, 0}, {100, 0}}}};
    for (const auto& c : cases) {
        // Changed after the page was built, so DrawCatChart has to read the anchor from the
        // document at each drawing.
        d->working.SmpY(0, OrientationIndex) = integer(c.flag);
        platform::RecordingCanvas pic(QSize(385, 200));
        page.DrawCatChart(pic, 0);
        std::vector<CanvasCall> curve;
        // The curve's own colour separates its segments from the axes and level lines in the same
        // list.
        for (const CanvasCall& call : pic.calls())
            if (call.kind == Kind::Line && call.color == platform::RGB(192, 0, 0))
                curve.push_back(call);
        ASSERT_EQ(curve.size(), 100u) << c.flag;
        EXPECT_EQ(curve[0].drawWidth, 2);
        for (const auto& [k, height] : c.heights) {
            // A hundred segments join 101 points: point 0 is the start of the first segment, point
            // k the end of segment k - 1.
            const QPointF point = k == 0 ? curve[0].from : curve[k - 1].to;
            EXPECT_NEAR(point.x(), k, 1e-9) << c.flag << " " << k;
            EXPECT_NEAR(point.y(), height, 1e-5) << c.flag << " " << k;
        }
        EXPECT_EQ(pic.drawWidth(), 1);
    }
}

TEST(CategoryValueScale, PanelTicksMarkersAndNumbers)
{
    for (int maxVal : {100, 1}) {
        for (int flag : {0, -1}) {
            auto d = document({{QStringLiteral("Share"), "0", 0, 32, 64, {0, 64}}}, maxVal);
            leaveRangesStep(*d);
            d->run.SelTechnique = CategoryIdentification;
            d->working.SmpSize(0) = integer(0);
            InitCatIdn(*d, 0); // 0, 1/6, .., 1
            // Written after InitCatIdn, so that the anchor under test is the one drawn, whatever
            // the fresh points came with.
            d->working.SmpY(0, OrientationIndex) = integer(flag);
            frmCvnCatIdn page(d);
            page.load();
            platform::RecordingCanvas pic(QSize(109, 125));
            page.PlaceCatPoints(pic, 0);
            const auto& calls = pic.calls();
            EXPECT_EQ(pic.scaleLeft(), -2);
            EXPECT_EQ(pic.scaleTop(), 110);
            // The canvas is 125 px high, 1875 twips at 15 per pixel, and 1875 / 15.625 = 120 scale
            // units. The factor is thus the number of twips to one unit of the value scale.
            EXPECT_NEAR(page.DragFactor(), 15.625, 1e-9);
            EXPECT_EQ(findLine(calls, Kind::FilledBox, {10, 108}, {50, -8})->color, platform::vbButtonFace);
            EXPECT_TRUE(findLine(calls, Kind::Box, {12, 106}, {48, -6})) << "the raised frame";
            EXPECT_TRUE(findLine(calls, Kind::Box, {10, 108}, {50, -8}));
            EXPECT_TRUE(findLine(calls, Kind::Box, {10, 108}, {70, -8}));
            for (int k = 0; k <= 20; ++k) {
                const double y = 5.0 * k;
                const bool longTick = k % 5 == 0;
                EXPECT_TRUE(findLine(calls, Kind::Line, {longTick ? 56.0 : 63.0, y}, {69, y})) << k;
                if (longTick) {
                    // Long ticks stand at every 25 units. Their labels follow the document's
                    // maximum: "25" on a scale to 100, "0.25" with two decimals on a scale to 1.
                    const QString text = maxVal == 100 ? QString::number(5 * k) : QString::number(0.05 * k, 'f', 2);
                    const CanvasCall* label = findText(calls, text);
                    ASSERT_TRUE(label) << text.toStdString();
                    EXPECT_TRUE(near(label->from, {22, y + 6}));
                }
            }
            for (int i = 0; i < 7; ++i) {
                // Point values are fractions of 1 for either maximum, so they are multiplied by
                // 100 for the scale; a marker's top lies 3.36 units above its value.
                const double top = 100 * CDbl(d->working.SmpY(0, i)) + 3.36;
                EXPECT_EQ(page.marker(i).left, 71);
                EXPECT_NEAR(page.marker(i).top, top, 1e-6);
                EXPECT_NEAR(page.marker(i).width, 14.3119266, 1e-6);
                // Points are stored by rising score but categories are counted from the anchor, so
                // from the maximum point 0 carries number 6 and point 6 number 0.
                const QString number = QString::number(flag == 0 ? i : 6 - i);
                // On the scale to 100 the tick label at the bottom is also "0" and is printed
                // earlier, so category 0 is the second match. On the scale to 1 that label is
                // "0.00" and does not collide.
                const CanvasCall* printed = findText(calls, number, number == QStringLiteral("0") && maxVal == 100 ? 1 : 0);
                ASSERT_TRUE(printed) << i;
                EXPECT_TRUE(near(printed->from, {90, top + 3})) << i;
            }
        }
    }
}

TEST(CategoryPage, FreshAttributesOpenAnchoredAtTheirBestEnd)
{
    for (int att : {0, 1}) {
        auto d = threeAttributes();
        // Both copies are emptied, so there is no function to read off and the page has to make
        // its own seven points.
        d->received.SmpSize(att) = integer(0);
        d->working.SmpSize(att) = integer(0);
        CategoryPage c(d, CategoryIdentification, att);
        EXPECT_EQ(c.page->caption(), "Value Function Wizard: Category Identification");
        EXPECT_EQ(c.w().SmpSize(att), integer(7));
        EXPECT_EQ(c.w().VFunType(att), integer(1));
        EXPECT_EQ(c.technique(att), CategoryIdentification);
        // Fresh points belong to this technique at once but do not count as judged: the attribute
        // stays not done and its list entry carries no mark.
        EXPECT_FALSE(c.data->run.AttDone[att]);
        EXPECT_EQ(c.page->cmbAttributes().list(att), att ? "Quality" : "Price");
        EXPECT_EQ(c.page->optMaxToMin().isChecked(), att == 1) << "benefit from the maximum, cost from the minimum";
        EXPECT_EQ(c.page->optMinToMax().isChecked(), att == 0);
        EXPECT_TRUE(c.page->cmbSmpSize().isHidden());
        for (int i = 0; i < 7; ++i)
            EXPECT_FALSE(c.page->picScorePoint(i).isHidden()) << i;
    }
}

TEST(CategoryPage, DragOrientationLinearRestoreAndTabs)
{
    CategoryPage c(threeAttributes(), CategoryIdentification, 1);
    frmCvnCatIdn& p = *c.page;
    // Quality's linear points read off as categories from the minimum.
    EXPECT_TRUE(p.optMinToMax().isChecked());
    // Quality runs from 10 to 40, and from the minimum level 4 is at 10 + 30 / 4 = 17.5. The
    // straight line there gives 7.5 / 30 = 0.25.
    EXPECT_NEAR(c.y(1, 4), 0.25, 1e-9);
    // Reading a function off as categories does not claim it; the technique is stored only with
    // the first change below.
    EXPECT_EQ(c.technique(1), 0);
    EXPECT_EQ(c.marked(), RiskNeutral);

    // On a function still from another technique the read-off chooses the anchor again.
    p.show();
    releaseOver(p.optMaxToMin(), Qt::LeftButton);
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(0));
    EXPECT_TRUE(p.optMinToMax().isChecked());
    EXPECT_FALSE(p.optMaxToMin().isChecked());

    // Marker 4 up by 10 px: Pos 34.6.
    dragMarker(p.picScorePoint(4), 0, -10);
    // The point started at 25 on the scale, so 10 px are worth 9.6 units, which is 150 twips
    // divided by 15.625.
    EXPECT_NEAR(c.y(1, 4), 0.346, 1e-6);
    EXPECT_EQ(c.w().VFunType(1), integer(1));
    EXPECT_TRUE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.technique(1), CategoryIdentification);
    EXPECT_EQ(c.data->run.CurSmpPointID, 4);
    EXPECT_EQ(p.cmbAttributes().list(1), Mark + "Quality");
    // The point now lies above the straight line, and the middle of 24.67 is below the line's own
    // middle of 25.
    EXPECT_EQ(c.marked(), RiskAverse);
    EXPECT_NEAR(CDbl(c.w().ScoreMiddle(1)), 24.67, 0.006);

    // Right button and keyboard: no new anchor.
    releaseOver(p.optMaxToMin(), Qt::RightButton);
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(0));
    p.optMaxToMin().setFocus();
    QTest::keyClick(&p.optMaxToMin(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(0));
    // The key press may have moved the check although the anchor stayed, so the check is put back
    // to match the document before the next click.
    p.optMinToMax().setChecked(true);

    // Judged here, the other option re-levels the function from the maximum.
    releaseOver(p.optMaxToMin(), Qt::LeftButton);
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(-1));
    EXPECT_TRUE(p.optMaxToMin().isChecked());
    // From the maximum the levels are 40 - 30 / 2^k, stored by rising score: 25 is 40 - 15 and
    // 39.0625 is 40 - 30 / 32. The ends of the range stay points of the function.
    const double scores[7] = {10, 25, 32.5, 36.25, 38.125, 39.0625, 40};
    // The dragged function evaluated at the new scores. Score 25 is a level from either end, so
    // its value of 0.5 carries over unchanged.
    const double values[7] = {0, 0.5, 0.73199999, 0.85925001, 0.92765623, 0.96330076, 1};
    for (int k = 0; k < 7; ++k) {
        EXPECT_DOUBLE_EQ(CDbl(c.w().SmpX(1, k)), scores[k]) << k;
        EXPECT_NEAR(c.y(1, k), values[k], 2e-7) << k;
    }
    EXPECT_NEAR(CDbl(c.w().ScoreMiddle(1)), 24.7, 0.006);

    // Linear: the straight line's values on the levels, judged, neutral.
    p.cmdLinear().setValue(true);
    EXPECT_EQ(c.w().VFunType(1), integer(0));
    EXPECT_EQ(c.technique(1), CategoryIdentification);
    // Point 1 is at score 25, where the line from 10 to 40 gives 15 / 30. The levels stay those of
    // the current anchor; only the values change.
    EXPECT_NEAR(c.y(1, 1), 0.5, 1e-6);
    EXPECT_EQ(c.marked(), RiskNeutral);
    EXPECT_EQ(CDbl(c.w().ScoreMiddle(1)), 25);

    // Restore: the received function read off again, unjudged.
    p.cmdRestore().setValue(true);
    EXPECT_FALSE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.technique(1), 0);
    // The anchor chosen by hand is dropped as well: the read-off settles on the minimum again, and
    // point 4 is back at the 0.25 it had when the page opened.
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(0));
    EXPECT_NEAR(c.y(1, 4), 0.25, 1e-9);
    EXPECT_EQ(p.cmbAttributes().list(1), "Quality");

    // Tabs: the chart of the chosen tab in front.
    QWidget* panel = p.picVFChart().parentWidget();
    // Later children of a parent are painted over earlier ones, so the position in the child list
    // tells which chart is on top. For the category chart the first comparison is with itself and
    // fails, so the second one decides.
    const auto inFront = [&](QWidget& chart) {
        return panel->children().indexOf(&chart) > panel->children().indexOf(&p.picCatChart())
            || (&chart == &p.picCatChart() && panel->children().indexOf(&chart) > panel->children().indexOf(&p.picVFChart()));
    };
    // Tabs count from 1. The value function tab is chosen first, then the category tab, so both
    // directions of the switch are covered.
    p.tsCurves().setSelectedItem(2);
    EXPECT_TRUE(inFront(p.picVFChart()));
    p.tsCurves().setSelectedItem(1);
    EXPECT_TRUE(inFront(p.picCatChart()));
}

TEST(CategoryPage, RestoreBringsTheReceivedAnchorBack)
{
    // Quality received as a category function from the maximum; judged again from the minimum here.
    auto d = threeAttributes();
    const double scores[7] = {10, 25, 32.5, 36.25, 38.125, 39.0625, 40};
    ReceivedVFunData& r = d->received;
    // With the technique and the anchor stored in the received function, the page takes its points
    // as they are instead of reading them off anew.
    r.VFTechniqueID(1) = integer(CategoryIdentification);
    r.VFunType(1) = integer(1);
    r.SmpSize(1) = integer(7);
    for (int k = 0; k < 7; ++k) {
        r.SmpX(1, k) = Variant(scores[k]);
        r.SmpY(1, k) = Variant(static_cast<float>(k / 6.0));
    }
    r.SmpY(1, OrientationIndex) = integer(-1);
    // Called once the received function is complete, since the page shows and changes the working
    // copy.
    TakeReceivedFunctions(*d);
    CategoryPage c(d, CategoryIdentification, 1);
    EXPECT_TRUE(c.page->optMaxToMin().isChecked());
    c.page->show();
    releaseOver(c.page->optMinToMax(), Qt::LeftButton);
    // Fatal on purpose: without a changed anchor, the Restore that follows would have nothing to
    // bring back.
    ASSERT_EQ(c.w().SmpY(1, OrientationIndex), integer(0));

    c.page->cmdRestore().setValue(true);
    EXPECT_EQ(c.w().SmpY(1, OrientationIndex), integer(-1));
    EXPECT_TRUE(c.page->optMaxToMin().isChecked());
    for (int k = 0; k < 7; ++k) {
        EXPECT_DOUBLE_EQ(CDbl(c.w().SmpX(1, k)), scores[k]) << k;
        EXPECT_NEAR(c.y(1, k), k / 6.0, 1e-6) << k;
    }
    EXPECT_FALSE(c.data->run.AttDone[1]);

    // Received without points: fresh default category points.
    auto e = threeAttributes();
    // Only the received copy is emptied; the working one keeps its points, so Linear still has a
    // function to act on and Restore finds none to return to.
    e->received.SmpSize(2) = integer(0);
    CategoryPage s(e, CategoryIdentification, 2);
    s.page->cmdLinear().setValue(true);
    s.page->cmdRestore().setValue(true);
    EXPECT_EQ(s.w().SmpSize(2), integer(7));
    EXPECT_EQ(s.w().VFunType(2), integer(1));
    EXPECT_EQ(s.w().SmpY(2, OrientationIndex), integer(-1));
    // The default values rise evenly from 0 to 1 over seven points, so the middle one is 3 / 6.
    EXPECT_NEAR(s.y(2, 3), 0.5, 1e-7);
}
