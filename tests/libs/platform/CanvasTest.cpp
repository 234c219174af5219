// The coordinate and current-position rules of the canvas, checked on the recording canvas so that no
// font or pixel enters: a 480 x 360 pixel area (7200 x 5400 twips), text measured as half the font size
// per character and 1.2 times the font size per line.
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace platform;

namespace {

struct PositionCase {
    const char* name;
    std::function<void(Canvas&)> act;
    double x;
    double y;
};

// Font 9 points: a character is 90 twips = 6 pixels wide, a line 216 twips = 14.4 pixels high.
void useNinePointFont(Canvas& c) { c.setFontSize(9); }

} // namespace

TEST(CanvasScale, ModesAndUserScaleSetTheFourValues)
{
    RecordingCanvas c;
    EXPECT_EQ(c.scaleMode(), ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 7200);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), 5400);

    c.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 480);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), 360);

    c.scale(-10, 120, 110, -90);
    EXPECT_EQ(c.scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(c.scaleLeft(), -10);
    EXPECT_DOUBLE_EQ(c.scaleTop(), 120);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 120);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), -210);
    // (50, 15): 60 of 120 units right of the left edge, 105 of 210 units below the top.
    EXPECT_EQ(c.toPixels(50, 15), QPointF(240, 180));
    EXPECT_EQ(c.fromPixels(QPointF(480, 360)), QPointF(110, -90));

    // A zero extent is refused; the scale in force stays.
    c.scale(0, 0, 0, 10);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 120);

    // Setting one value switches to a user scale keeping the others.
    c.setScaleMode(ScaleMode::Pixels);
    c.setScaleHeight(-360);
    EXPECT_EQ(c.scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 480);
    EXPECT_DOUBLE_EQ(c.scaleTop(), 0);

    c.resetScale();
    EXPECT_EQ(c.scaleMode(), ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(c.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), 5400);
}

TEST(CanvasScale, CurrentPositionIsAPhysicalPointAcrossScaleChanges)
{
    RecordingCanvas c;
    c.scale(-10, 120, 110, -90);
    c.setCurrentX(50);
    c.setCurrentY(15);

    // Save the scale, switch to pixels to read the position, put the scale back.
    const double l = c.scaleLeft(), t = c.scaleTop(), w = c.scaleWidth(), h = c.scaleHeight();
    c.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(c.currentX(), 240);
    EXPECT_DOUBLE_EQ(c.currentY(), 180);
    c.setScaleMode(ScaleMode::User);
    c.setScaleTop(t);
    c.setScaleLeft(l);
    c.setScaleHeight(h);
    c.setScaleWidth(w);
    EXPECT_DOUBLE_EQ(c.currentX(), 50);
    EXPECT_DOUBLE_EQ(c.currentY(), 15);

    c.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(c.currentX(), 3600);
    EXPECT_DOUBLE_EQ(c.currentY(), 2700);
}

TEST(CanvasScale, VerbsMoveTheCurrentPosition)
{
    // Each case starts in the user scale (0, 100)-(480, -260) (one unit a pixel, y upward) at (10, 20).
    const std::vector<PositionCase> cases = {
        {"line to an absolute point", [](Canvas& c) { c.line({30, 40}, {70, 80}); }, 70, 80},
        {"line from the current position", [](Canvas& c) { c.line({70, 80}); }, 70, 80},
        {"step from the current position, step from the first point",
         [](Canvas& c) { c.line(Step(5, 5), Step(10, -3)); }, 25, 22},
        {"box ends at its far corner", [](Canvas& c) { c.line({0, 0}, Step(40, 7), std::nullopt, LineForm::Box); },
         40, 7},
        {"filled box from the current position",
         [](Canvas& c) { c.line(Step(0, 0), Step(100, 5), std::nullopt, LineForm::FilledBox); }, 110, 25},
        {"circle moves to its centre", [](Canvas& c) { c.circle(Step(3, 4), 9); }, 13, 24},
        {"pset moves to its point", [](Canvas& c) { c.pset({-4, 8}); }, -4, 8},
        {"print kept on the line moves right by the text width",
         [](Canvas& c) { useNinePointFont(c); c.print("abcd", PrintEnd::Keep); }, 34, 20},
        // The next line starts at the left edge, one line lower on the device: y falls by 14.4 units.
        {"print ending the line", [](Canvas& c) { useNinePointFont(c); c.print("abcd"); }, 0, 5.6},
        {"print of two lines", [](Canvas& c) { useNinePointFont(c); c.print("ab\r\ncd", PrintEnd::Keep); }, 12,
         5.6},
        {"print without items", [](Canvas& c) { useNinePointFont(c); c.newLine(); }, 0, 5.6},
        // Column 5 starts at 4 characters = 24 pixels from the left edge (x = 0 here).
        {"tab ahead on the same line", [](Canvas& c) { useNinePointFont(c); c.tab(5); }, 24, 20},
        {"tab behind goes to the next line",
         [](Canvas& c) { useNinePointFont(c); c.print("abcdefgh", PrintEnd::Keep); c.tab(2); }, 6, 5.6},
        {"cls goes to the origin", [](Canvas& c) { c.cls(); }, 0, 0},
        {"polygon keeps the position", [](Canvas& c) { c.polygon({{0, 0}, {5, 5}, {0, 5}}); }, 10, 20},
    };
    for (const PositionCase& tc : cases) {
        RecordingCanvas c;
        c.scale(0, 100, 480, -260);
        c.setCurrentX(10);
        c.setCurrentY(20);
        tc.act(c);
        EXPECT_NEAR(c.currentX(), tc.x, 1e-9) << tc.name;
        EXPECT_NEAR(c.currentY(), tc.y, 1e-9) << tc.name;
    }
}

TEST(CanvasScale, TextSizesFollowTheSignOfTheScale)
{
    RecordingCanvas c;
    c.setFontSize(9); // a character 90 twips wide, a line 216 twips high
    EXPECT_DOUBLE_EQ(c.textWidth("abc"), 270);
    EXPECT_DOUBLE_EQ(c.textHeight("abc"), 216);
    EXPECT_DOUBLE_EQ(c.textHeight("a\nb"), 432);
    EXPECT_DOUBLE_EQ(c.textWidth("abc\nabcde"), 450);

    // 240 units across 480 pixels, 180 units up the 360 pixels.
    c.scale(-30, 110, 210, -70);
    EXPECT_DOUBLE_EQ(c.textWidth("abc"), 9);
    EXPECT_DOUBLE_EQ(c.textHeight("abc"), -7.2);

    // CurrentY = c - TextHeight puts the text's lower edge on c: its top-left corner is 7.2 units above.
    c.setCurrentY(50 - c.textHeight("abc"));
    c.print("abc");
    ASSERT_EQ(c.calls().size(), 1u);
    EXPECT_DOUBLE_EQ(c.calls()[0].from.y(), 57.2);
}

TEST(RecordingCanvas, RecordsCallsInOrderInUserUnitsWithTheirState)
{
    RecordingCanvas c;
    c.scale(-10, 110, 110, -10);
    c.setForeColor(RGB(0, 0, 255));
    c.setFillStyle(FillStyle::Solid);
    c.setFillColor(QBColor(12));
    c.setDrawStyle(DrawStyle::Dot);
    c.setCurrentX(5);
    c.setCurrentY(6);

    c.line({0, 0}, {100, 0});
    c.line({0, 0}, Step(20, 30), RGB(0, 128, 0), LineForm::Box);
    c.circle({50, 50}, 10, std::nullopt, -0.5, -1.5, 0.5);
    c.setFontName("Arial");
    c.setFontBold(true);
    c.print("Title");
    c.setPolyFillMode(PolyFillMode::Winding);
    c.polygon({{1, 2}, {3, 4}, {5, 0}});

    const auto& calls = c.calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, CanvasCall::Kind::Line);
    EXPECT_EQ(calls[0].from, QPointF(0, 0));
    EXPECT_EQ(calls[0].to, QPointF(100, 0));
    EXPECT_EQ(calls[0].color, RGB(0, 0, 255));
    EXPECT_EQ(calls[0].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(calls[0].scale, QRectF(-10, 110, 120, -120));

    EXPECT_EQ(calls[1].kind, CanvasCall::Kind::Box);
    EXPECT_EQ(calls[1].to, QPointF(20, 30));
    EXPECT_EQ(calls[1].color, RGB(0, 128, 0));
    EXPECT_EQ(calls[1].fillColor, RGB(255, 0, 0)); // palette colour 12, light red
    EXPECT_EQ(calls[1].fillStyle, FillStyle::Solid);

    EXPECT_EQ(calls[2].kind, CanvasCall::Kind::Circle);
    EXPECT_EQ(calls[2].from, QPointF(50, 50));
    EXPECT_DOUBLE_EQ(calls[2].radius, 10);
    EXPECT_EQ(calls[2].start, -0.5);
    EXPECT_EQ(calls[2].end, -1.5);
    EXPECT_DOUBLE_EQ(calls[2].aspect, 0.5);

    EXPECT_EQ(calls[3].kind, CanvasCall::Kind::Print);
    EXPECT_EQ(calls[3].text, "Title");
    EXPECT_EQ(calls[3].from, QPointF(50, 50)); // where the circle left the position
    EXPECT_EQ(calls[3].font.name, "Arial");
    EXPECT_TRUE(calls[3].font.bold);

    EXPECT_EQ(calls[4].kind, CanvasCall::Kind::Polygon);
    EXPECT_EQ(calls[4].pixels, (std::vector<QPoint>{{1, 2}, {3, 4}, {5, 0}}));
    EXPECT_EQ(calls[4].polyFillMode, PolyFillMode::Winding);
}
