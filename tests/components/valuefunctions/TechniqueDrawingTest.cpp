// The drawings of the technique pages on a recording canvas of the rating picture's design size, 393 x 129
// pixels: the direct-rating scale with its wedge, the score-point scale (through a test page derived from
// its base) and the lottery figure. Positions are the design's, worked out by hand; pixel corners of the
// wedge from the scale (-10, -6)-(110, 106) on 393 x 129 pixels.
#include "CvnFixture.h"
#include "PageFixture.h"

#include <LotteryDiagram.h>
#include <SamplePoints.h>
#include <ScoreScalePage.h>
#include <frmCvnDirectRating.h>

#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/RecordingCanvas.h>

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::CanvasCall;
using Kind = platform::CanvasCall::Kind;

namespace {

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Black = 0;
const platform::OleColor Teal = platform::RGB(0, 128, 128);
const platform::OleColor Olive = platform::RGB(128, 128, 0);
// Nine pixels of the 393-pixel canvas, whose scale spans 120 units: 9 x 120 / 393 = 2.7480916.
constexpr double RW = 2.7480916; // a scale marker's width in units

// The axes are compared separately, with room for the rounding of positions computed from the
// scale, yet tight enough to tell apart edges half a unit from each other, such as 84.5 and 85.
bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

// Index of the first call of `kind` from `from` to `to` at or after `start`; -1 when there is none.
int findCall(const std::vector<CanvasCall>& calls, Kind kind, QPointF from, QPointF to, std::size_t start = 0)
{
    // The match depends on direction: a line recorded from its other end is not found. A `start`
    // of -1, passed on from an earlier miss, converts to the largest size_t, so the loop does not
    // run and the miss carries through as another -1.
    for (std::size_t i = start; i < calls.size(); ++i)
        if (calls[i].kind == kind && near(calls[i].from, from) && near(calls[i].to, to))
            return static_cast<int>(i);
    return -1;
}

// The copies keep drawing order, so an index into the result tells which text was printed first,
// second and so on, whatever boxes and lines lie between them.
std::vector<CanvasCall> prints(const std::vector<CanvasCall>& calls)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
        if (c.kind == Kind::Print)
            out.push_back(c);
    return out;
}

// Builds a document with one attribute whose middle score is halfway between `lo` and `hi`, then
// takes it past the ranges step, as a technique page expects to find it. The property "0" makes
// higher scores better and "1" makes lower ones better. The technique is set to 1, so tests of
// another technique set `run.SelTechnique` themselves.
std::shared_ptr<CvnMainData> rangeDocument(const char* property, double lo, double hi, int maxVal, int model = 0)
{
    auto d = document({{QStringLiteral("Quality"), property, lo, (lo + hi) / 2, hi, {lo, hi}}}, maxVal, 1);
    d->decision.SelMCDAMethod = static_cast<std::int16_t>(model);
    leaveRangesStep(*d);
    return d;
}

// A page on the score-point scale whose own drawing is one red line, so its place in the order shows.
class ScoreScaleTestPage : public ScoreScalePage {
public:
    explicit ScoreScaleTestPage(std::shared_ptr<CvnMainData> data)
        : ScoreScalePage(std::move(data), Design{.technique = DifferenceStandardSequence,
                                                 .caption = QStringLiteral("Score-point scale")})
    {
    }
    // Counts drawings from construction on, including those made while the page loads; a test that
    // wants the count of one call resets it first.
    int sequences = 0;

protected:
    void DrawSequence(platform::Canvas& pic) override
    {
        ++sequences;
        // No other line of the scale runs from (0, 0) to (100, 70), so findCall can pick this one
        // out of the recorded calls.
        pic.line(platform::CanvasPoint{0, 0}, platform::CanvasPoint{100, 70}, platform::RGB(255, 0, 0));
    }
};

} // namespace

TEST(RatingScale, PanelsTrackTicksMarkersLabelsAndWedge)
{
    struct Case {
        const char* property;
        int model;
        int maxVal;
        int points;
        // True when the value labels stand left of the wedge, which goes with a cost attribute.
        // The last case has the cost property too, but its model turns it into a benefit, so the
        // labels stand on the right.
        bool leftLayout;
    };
    const Case cases[] = {
        {"0", 0, 100, 5, false}, {"1", 0, 100, 5, true}, {"1", 1, 1, 11, true},
        {"1", 5, 1, 5, false}, // every DEA attribute reads as a benefit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.property << " model " << c.model << " scale " << c.maxVal);
        auto d = rangeDocument(c.property, 0, 100, c.maxVal, c.model);
        // The sample size is stored as well as passed to InitLinearSmpPoints, so the document and
        // its points agree before the page reads them. With 11 points on 0 to 100 the scores are
        // 10 apart, with 5 points 25 apart.
        d->working.SmpSize(0) = integer(c.points);
        InitLinearSmpPoints(*d, 0, c.points);
        frmCvnDirectRating page(d);
        platform::RecordingCanvas pic(QSize(393, 129));
        // Colours that the drawing itself does not use, so the checks at the end of the loop can
        // tell restored settings from ones left behind.
        pic.setFillColor(platform::RGB(1, 2, 3));
        pic.setForeColor(platform::RGB(4, 5, 6));
        page.DrawRatingScale(pic, 0);
        const auto& calls = pic.calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].kind, Kind::Cls);
        EXPECT_EQ(calls[1].scale, QRectF(-10, -6, 120, 112));
        // The picture is 393 pixels of 15 twips wide, 5895 twips, and 116 is the panel's width
        // from -8 to 108. A unit of marker travel is therefore about 50.8 twips of mouse travel.
        EXPECT_NEAR(page.DragFactor(), 5895.0 / 116, 1e-9);

        const int panel = findCall(calls, Kind::FilledBox, {-8, -3}, {108, 102});
        const int wedgePanel = findCall(calls, Kind::FilledBox, {-1, 0}, {101, 78});
        const int trackPanel = findCall(calls, Kind::FilledBox, {-8, 80}, {108, 102});
        // The raised edge has the same corners as the filled panel and differs in kind alone; the
        // search begins at the panel because the edge has to be painted over it.
        const int raised = findCall(calls, Kind::Box, {-8, 80}, {108, 102}, trackPanel);
        const int track = findCall(calls, Kind::FilledBox, {-3, 84}, {103, 98});
        // Later calls paint over earlier ones, so the order matters as much as the presence: a
        // panel drawn after the track would hide it. The test stops here on a miss, since these
        // results index `calls` below.
        ASSERT_TRUE(panel >= 0 && wedgePanel > panel && trackPanel > wedgePanel && raised > trackPanel && track > raised);
        EXPECT_EQ(calls[panel].color, platform::vbButtonFace);
        EXPECT_EQ(calls[wedgePanel].color, White);
        EXPECT_GE(findCall(calls, Kind::Box, {-1, 0}, {101, 78}), 0);
        // The sunken edge of the track.
        EXPECT_EQ(calls[findCall(calls, Kind::Line, {-3, 83}, {-3, 98})].color, platform::vbApplicationWorkspace);
        EXPECT_EQ(calls[findCall(calls, Kind::Line, {-3, 83}, {103, 83})].color, platform::vbApplicationWorkspace);
        EXPECT_EQ(calls[findCall(calls, Kind::Line, {103, 83}, {103, 98})].color, White);
        EXPECT_EQ(calls[findCall(calls, Kind::Line, {-3, 98}, {103, 98})].color, White);
        for (int i = 0; i < c.points; ++i) {
            // Ticks are spaced by the number of points, not by the labels: 5 points give 0, 25,
            // 50, 75 and 100, while 11 points give 0, 10, 20 and so on.
            const double t = 100.0 * i / (c.points - 1);
            EXPECT_GE(findCall(calls, Kind::Line, {t, 88}, {t, 94}), 0) << "tick " << t;
        }
        EXPECT_GE(findCall(calls, Kind::Box, {-8, -3}, {108, 102}), 0);

        // Markers on the ticks for a linear function; marker 0 at p 0 in both orientations (value 1 for a
        // cost attribute).
        for (int i = 0; i < c.points; ++i) {
            const double p = 100.0 * i / (c.points - 1);
            EXPECT_NEAR(page.marker(i).left, p - RW / 2, 1e-5) << i; // single-precision steps
            EXPECT_EQ(page.marker(i).top, 84) << i;
            EXPECT_NEAR(page.marker(i).width, RW, 1e-6);
        }

        // Labels from the bottom row up.
        const auto texts = prints(calls);
        // The number of labels does not follow the number of points: the case with 11 points has
        // five labels as well.
        ASSERT_EQ(texts.size(), 5u);
        // Each fits in the 6 units between the wedge and the frame, a pixel (0.3 units) to spare.
        const double pixel = 120.0 / 393;
        // Label 0 belongs to the bottom row at y = 4 x 18.5 - 3 = 71 and label 4 to the top one at
        // -3. With a scale of 100, label 1 reads "25"; with a scale of 1 it reads "0.25".
        for (int i = 0; i < 5; ++i) {
            const QString expected = c.maxVal == 100 ? QString::number(25 * i) : QString::number(0.25 * i, 'f', 2);
            EXPECT_EQ(texts[i].text, expected);
            EXPECT_NEAR(texts[i].from.y(), (4 - i) * 18.5 - 3, 1e-6);
            EXPECT_EQ(texts[i].color, Black);
            const double width = pic.textWidth(expected);
            EXPECT_GT(width, 1) << "readable";
            // On the left the texts are aligned by their right ends at -2, so their start depends
            // on the measured width and must stay inside the frame at -8. On the right they start
            // at 102 and their end must stay inside 108.
            if (c.leftLayout) {
                EXPECT_NEAR(texts[i].from.x() + width, -2, 1e-6);
                EXPECT_GE(texts[i].from.x(), -8 + pixel - 1e-9);
            } else {
                EXPECT_NEAR(texts[i].from.x(), 102, 1e-6);
                EXPECT_LE(texts[i].from.x() + width, 108 - pixel + 1e-9);
            }
        }

        // The red wedge through pixel corners, under the winding rule.
        int polygon = -1;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == Kind::Polygon)
                polygon = static_cast<int>(i);
        ASSERT_GE(polygon, 0);
        // A unit is 393 / 120 = 3.275 pixels across and 129 / 112 = 1.152 down. So x = 0 lies at
        // 10 x 3.275 = 32.75, pixel 33; x = 100 at 360.25, pixel 360; and the base y = 74 at 80 x
        // 1.152 = 92.1, pixel 92. The tall side stands at the best score: left for a cost
        // attribute, right for a benefit.
        const std::vector<QPoint> corners{{33, 92}, {360, 92}, c.leftLayout ? QPoint(33, 9) : QPoint(360, 9)};
        EXPECT_EQ(calls[polygon].pixels, corners);
        EXPECT_EQ(calls[polygon].fillColor, platform::RGB(255, 0, 0));
        EXPECT_EQ(calls[polygon].fillStyle, platform::FillStyle::Solid);
        EXPECT_EQ(calls[polygon].polyFillMode, platform::PolyFillMode::Winding);
        // The white grid over it.
        for (int i = 1; i <= 3; ++i) {
            // The search begins at the wedge, so a grid line drawn before it counts as missing:
            // the wedge would have covered it.
            EXPECT_GT(findCall(calls, Kind::Line, {0, i * 18.5}, {100, i * 18.5}, polygon), polygon);
            EXPECT_GT(findCall(calls, Kind::Line, {i * 25.0, 1}, {i * 25.0, 74}, polygon), polygon);
        }
        // The colours come back as they were before the drawing, but the scale set by it stays, as
        // the mouse positions of the markers are measured in it.
        EXPECT_EQ(pic.fillColor(), platform::RGB(1, 2, 3));
        EXPECT_EQ(pic.foreColor(), platform::RGB(4, 5, 6));
        EXPECT_EQ(pic.scaleMode(), platform::ScaleMode::User);
        EXPECT_EQ(pic.scaleLeft(), -10);
    }
}

TEST(ScoreScale, DrawnInOrderWithMarkersAtTheScores)
{
    auto d = rangeDocument("0", 0, 100, 1);
    // The fixture's document carries technique 1; it is changed before the page is built so that
    // document and page name the same technique.
    d->run.SelTechnique = DifferenceStandardSequence;
    ScoreScaleTestPage page(d);
    page.load();
    platform::RecordingCanvas pic(QSize(393, 129));
    pic.setFillColor(platform::RGB(1, 2, 3));
    pic.setFillStyle(platform::FillStyle::Cross);
    pic.setForeColor(platform::RGB(4, 5, 6));
    // Loading the page may already have drawn the sequence; from here the count covers the one
    // call below.
    page.sequences = 0;
    page.DrawScoreScale(pic, 0);
    const auto& calls = pic.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::Cls);
    EXPECT_EQ(calls[1].scale, QRectF(-10, -6, 120, 112));
    const int panel = findCall(calls, Kind::FilledBox, {-8, 85}, {108, 102});
    const int raised = findCall(calls, Kind::Box, {-8, 85}, {108, 102});
    // The outline starts half a unit above the panel, at 84.5 instead of 85, which is how it is
    // told apart from the raised edge of the same kind.
    const int outline = findCall(calls, Kind::Box, {-8, 84.5}, {108, 102});
    const int track = findCall(calls, Kind::FilledBox, {-3, 88}, {103, 99});
    const int edge = findCall(calls, Kind::Line, {-3, 99}, {103, 99});
    const int firstTick = findCall(calls, Kind::Line, {0, 90}, {0, 97});
    const int lastTick = findCall(calls, Kind::Line, {100, 90}, {100, 97});
    const int frame = findCall(calls, Kind::Box, {-8, -3}, {108, 102});
    const int sequence = findCall(calls, Kind::Line, {0, 0}, {100, 70});
    // The derived page's drawing has to follow the frame directly, so nothing of the shared scale
    // is painted over it. The panel's index is above 0 because call 0 clears the picture.
    EXPECT_TRUE(panel > 0 && raised > panel && outline > raised && track > outline && edge > track
                && firstTick > edge && lastTick > firstTick && frame > lastTick && sequence == frame + 1)
        << panel << " " << raised << " " << outline << " " << track << " " << edge << " " << firstTick << " "
        << lastTick << " " << frame << " " << sequence;
    EXPECT_EQ(calls[panel].color, platform::vbButtonFace);
    EXPECT_EQ(calls[findCall(calls, Kind::Line, {-3, 88}, {103, 88})].color, platform::vbApplicationWorkspace);
    EXPECT_EQ(calls[edge].color, White);
    EXPECT_EQ(page.sequences, 1);
    // On a range of 0 to 100 a score equals its position, so the five markers are centred at 0,
    // 25, 50, 75 and 100, and their tool tips show the same numbers with two decimals.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(page.marker(i).left + page.marker(i).width / 2, 25 * i, 1e-9);
        EXPECT_EQ(page.marker(i).top, 71);
        EXPECT_EQ(page.picScorePoint(i).toolTip(), QString::number(25 * i) + ".00");
    }
    EXPECT_EQ(pic.fillColor(), platform::RGB(1, 2, 3));
    EXPECT_EQ(pic.fillStyle(), platform::FillStyle::Cross);
    EXPECT_EQ(pic.foreColor(), platform::RGB(4, 5, 6));
    EXPECT_EQ(pic.scaleTop(), -6);
}

TEST(ScoreScale, MovesWithinTheLimitsAndShowsTheSteps)
{
    auto d = rangeDocument("0", 0, 100, 1);
    d->run.SelTechnique = DifferenceStandardSequence;
    ScoreScaleTestPage page(d);
    page.load();
    // Taken before the move, to show afterwards that the point's value was left alone.
    const float y2 = platform::CSng(d->working.SmpY(0, 2));

    page.MoveScorePoint(2, 60);
    // The position passes through single precision: the float nearest to 0.6 is 0.600000024, and
    // times 100 that gives 60.0000024 instead of 60.
    EXPECT_NEAR(CDbl(d->working.SmpX(0, 2)), 60.0000024, 1e-7);
    EXPECT_NEAR(page.marker(2).left + page.marker(2).width / 2, 60, 1e-9);
    EXPECT_EQ(page.picScorePoint(2).toolTip(), "60.00");
    EXPECT_EQ(platform::CSng(d->working.SmpY(0, 2)), y2) << "a move changes scores only";
    EXPECT_EQ(d->working.VFunType(0), integer(1));
    EXPECT_EQ(page.sequences, 2) << "the drawing follows the accepted move";

    // Marker 3 still stands at 75. A move too close to it is not cut down to the nearest allowed
    // place: score, marker and drawing all stay as the move to 60 left them.
    page.MoveScorePoint(2, 72); // past marker 3's limit: dropped
    EXPECT_NEAR(CDbl(d->working.SmpX(0, 2)), 60.0000024, 1e-7);
    EXPECT_NEAR(page.marker(2).left + page.marker(2).width / 2, 60, 1e-9);
    EXPECT_EQ(page.sequences, 2);

    // Pressed markers show their steps; the right button only that.
    auto fresh = rangeDocument("0", 0, 100, 1);
    ScoreScaleTestPage other(fresh);
    other.load();
    const struct {
        int index;
        const char* score;
        const char* steps;
    } presses[] = {{2, "50.00", "[25.00] : [25.00]"}, {0, "0.00", "[##] : [25.00]"}, {4, "100.00", "[25.00] : [##]"}};
    for (const auto& p : presses) {
        other.picScorePoint_MouseDown(p.index, platform::RightButton, 0, 60, 100);
        EXPECT_EQ(other.lblCurScore().text(), p.score);
        EXPECT_EQ(other.lblScoreDiff().text(), p.steps);
        EXPECT_EQ(other.markerImage(p.index), 2);
    }
    // The pointer is 540 twips right of where the marker was pressed, yet with the right button
    // held the score stays at 50.
    other.picScorePoint_MouseMove(2, platform::RightButton, 0, 600, 100);
    EXPECT_EQ(CDbl(fresh->working.SmpX(0, 2)), 50);

    // On 10 to 40 a drag to 44.09669 gives the score 23.2290071 and its steps.
    auto ranged = rangeDocument("0", 10, 40, 1);
    ScoreScaleTestPage third(ranged);
    third.load();
    third.MoveScorePoint(2, 44.09669);
    // 10 + 30 x 0.4409669 = 23.2290071. The neighbours stay at 17.5 and 32.5, which makes the
    // steps 5.729 and 9.271, shown as 5.73 and 9.27.
    EXPECT_NEAR(CDbl(ranged->working.SmpX(0, 2)), 23.2290071, 1e-6);
    third.ShowScoreDifferences(2);
    EXPECT_EQ(third.lblScoreDiff().text(), "[5.73] : [9.27]");
}

namespace {

// Five points on 10 to 40 with the halving plan of five points.
std::shared_ptr<CvnMainData> lotteryDocument(const char* property)
{
    auto d = rangeDocument(property, 10, 40, 1);
    // The first two numbers of an entry are the points whose scores form the uncertain outcomes
    // for that point: point 1 is judged between points 0 and 2, point 2 between 0 and 4, point 3
    // between 2 and 4. The end points name themselves twice. InitLinearSmpPoints then puts the
    // scores at 10, 17.5, 25, 32.5 and 40.
    d->run.SeqPoints = {{0, 0, 1}, {0, 2, 2}, {0, 4, 1}, {2, 4, 2}, {4, 4, 1}};
    InitLinearSmpPoints(*d, 0, 5);
    return d;
}

// Prepares the caller's own canvas and returns it, so it can be set up inside the call that draws
// on it. The recorded calls are cleared last; index 0 is then the figure's first call and not one
// made here.
platform::RecordingCanvas& ratingPicture(platform::RecordingCanvas& pic)
{
    pic.scale(-10, -6, 110, 106);
    pic.setFillColor(platform::RGB(1, 2, 3));
    pic.setForeColor(platform::RGB(4, 5, 6));
    pic.setFillStyle(platform::FillStyle::Cross);
    pic.clearCalls();
    return pic;
}

// Pairs with ratingPicture and checks the values set there. The font is included because the
// figures print some texts in bold and have to switch it off again.
void expectSettingsKept(const platform::RecordingCanvas& pic)
{
    EXPECT_EQ(pic.fillColor(), platform::RGB(1, 2, 3));
    EXPECT_EQ(pic.foreColor(), platform::RGB(4, 5, 6));
    EXPECT_EQ(pic.fillStyle(), platform::FillStyle::Cross);
    EXPECT_EQ(pic.scaleLeft(), -10);
    EXPECT_EQ(pic.scaleHeight(), 112);
    EXPECT_FALSE(pic.font().bold);
}

void expectText(const CanvasCall& call, const QString& text, QPointF at, platform::OleColor color, bool bold)
{
    EXPECT_EQ(call.text, text);
    EXPECT_TRUE(near(call.from, at)) << text.toStdString() << " at " << call.from.x() << ", " << call.from.y();
    EXPECT_EQ(call.color, color) << text.toStdString();
    EXPECT_EQ(call.font.bold, bold) << text.toStdString();
}

} // namespace

TEST(LotteryDiagram, CertaintyEquivalentFigure)
{
    auto d = lotteryDocument("0");
    platform::RecordingCanvas pic(QSize(393, 129));
    certainty::DrawLottery(ratingPicture(pic), *d, 1);
    const auto& calls = pic.calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::FilledBox);
    EXPECT_TRUE(near(calls[0].from, {0, 0}) && near(calls[0].to, {100, 70}));
    EXPECT_EQ(calls[0].color, White);
    // The stem comes from the sure outcome at x = 30 and splits at x = 40 into an upper branch at
    // y = 32 and a lower one at y = 48, both ending at x = 70.
    const QPointF fork[4][2] = {{{30, 40}, {40, 40}}, {{40, 32}, {40, 48}}, {{40, 32}, {70, 32}}, {{40, 48}, {70, 48}}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(calls[1 + k].kind, Kind::Line);
        EXPECT_TRUE(near(calls[1 + k].from, fork[k][0]) && near(calls[1 + k].to, fork[k][1])) << k;
        EXPECT_EQ(calls[1 + k].color, Teal);
        EXPECT_EQ(calls[1 + k].drawWidth, 3);
    }
    const auto texts = prints(calls);
    ASSERT_EQ(texts.size(), 9u);
    expectText(texts[0], "0.50", {46, 16}, Olive, true);
    expectText(texts[1], "0.50", {46, 53}, Olive, true);
    // Point 1's score of 17.5 is the sure outcome, against the scores of points 0 and 2, 10 and
    // 25. It is aligned by its right end at 28, two units before the stem; the uncertain scores
    // start at 72, two units after the branches. The lower branch's score is printed first.
    expectText(texts[2], "17.50", {28 - pic.textWidth("17.50"), 34}, platform::RGB(0, 0, 255), true);
    expectText(texts[3], "10.00", {72, 42}, platform::RGB(255, 0, 0), true);
    expectText(texts[4], "25.00", {72, 26}, platform::RGB(255, 0, 0), true);
    expectText(texts[5], "An Outcome", {0, 1}, Olive, false);
    expectText(texts[6], "for Sure", {-10, 10}, Olive, false);
    expectText(texts[7], "Two Uncertain", {100 - pic.textWidth("Two Uncertain"), 1}, Olive, false);
    expectText(texts[8], "Outcomes", {100 - pic.textWidth("Outcomes"), 10}, Olive, false);
    EXPECT_EQ(pic.drawWidth(), 1);
    expectSettingsKept(pic);

    // The end points are never judged: the figure on show stays.
    for (int end : {0, 4}) {
        // The calls are cleared before each end point, so even a lone white patch would show up as
        // a recorded call.
        pic.clearCalls();
        certainty::DrawLottery(pic, *d, end);
        certainty::ShowLotteryScores(pic, *d, end);
        EXPECT_TRUE(pic.calls().empty()) << end;
    }

    // The scores alone, over their white patches.
    certainty::ShowLotteryScores(ratingPicture(pic), *d, 3);
    const auto& partial = pic.calls();
    // Two patches and three texts, with no fork. The patches stop at x = 30 and start again at x =
    // 70, where the fork begins and ends, so its lines survive the update.
    ASSERT_EQ(partial.size(), 5u);
    EXPECT_TRUE(near(partial[0].from, {1, 20}) && near(partial[0].to, {30, 50}));
    EXPECT_TRUE(near(partial[1].from, {70, 20}) && near(partial[1].to, {99, 60}));
    EXPECT_EQ(partial[1].color, White);
    expectText(partial[2], "32.50", {28 - pic.textWidth("32.50"), 34}, platform::RGB(0, 0, 255), true);
    expectText(partial[3], "25.00", {72, 42}, platform::RGB(255, 0, 0), true);
    expectText(partial[4], "40.00", {72, 26}, platform::RGB(255, 0, 0), true);
    expectSettingsKept(pic);
}

TEST(LotteryDiagram, ProbabilityEquivalentPutsTheBestScoreOnTheUpperBranch)
{
    for (const char* property : {"0", "1"}) {
        // For a cost attribute the lowest score is the best, so 10.00 moves to the upper branch
        // and 40.00 to the lower one.
        const bool benefit = property[0] == '0';
        auto d = lotteryDocument(property);
        platform::RecordingCanvas pic(QSize(393, 129));
        probability::DrawLottery(ratingPicture(pic), *d, 2);
        const auto texts = prints(pic.calls());
        // Two fewer than the nine texts of the certainty figure, whose first two are its 0.50
        // pair; the probabilities of this figure are printed by ShowProbabilities.
        ASSERT_EQ(texts.size(), 7u) << "no probability texts";
        expectText(texts[0], "25.00", {28 - pic.textWidth("25.00"), 34}, platform::RGB(0, 0, 255), true);
        expectText(texts[1], benefit ? "10.00" : "40.00", {72, 42}, platform::RGB(255, 0, 0), true);
        expectText(texts[2], benefit ? "40.00" : "10.00", {72, 26}, platform::RGB(255, 0, 0), true);
        expectText(texts[3], "An Outcome", {0, 1}, Olive, false);
        EXPECT_EQ(pic.calls()[1].drawWidth, 3);
        EXPECT_EQ(pic.drawWidth(), 1);
        expectSettingsKept(pic);
    }

    platform::RecordingCanvas pic(QSize(393, 129));
    // The upper branch gets the given probability and the lower one the rest: 1 / 3 reads 0.333
    // and 1 - 1 / 3 reads 0.667.
    probability::ShowProbabilities(ratingPicture(pic), static_cast<float>(1.0 / 3));
    const auto& calls = pic.calls();
    ASSERT_EQ(calls.size(), 4u);
    // The patches cover y from 15 to 28 and from 51 to 65, clear of the branches at 32 and 48, so
    // new probabilities replace the old texts without the fork being drawn again.
    EXPECT_TRUE(near(calls[0].from, {40, 15}) && near(calls[0].to, {70, 28}));
    EXPECT_TRUE(near(calls[1].from, {40, 51}) && near(calls[1].to, {70, 65}));
    EXPECT_EQ(calls[0].kind, Kind::FilledBox);
    EXPECT_EQ(calls[1].color, White);
    expectText(calls[2], "0.333", {46, 16}, Olive, true);
    expectText(calls[3], "0.667", {46, 53}, Olive, true);
    expectSettingsKept(pic);
}
