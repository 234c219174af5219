// The raised frame and the recording of print positions in pixels, on a recording canvas.
#include <widgets/Draw3DFrame.h>
#include <widgets/PrintTextAt.h>

#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

using platform::CanvasCall;
using platform::RecordingCanvas;

TEST(Draw3DFrame, EdgesInsideTheBox)
{
    const platform::OleColor white = platform::RGB(255, 255, 255);
    const platform::OleColor shadow = platform::vbApplicationWorkspace;
    struct Edge {
        QPointF from, to;
        platform::OleColor color;
    };
    struct Case {
        int style;
        float x1, y1, x2, y2;
        std::vector<Edge> edges;
    };
    const Case cases[] = {
        // y growing downward: the light edges at the left and top, the shadow at the bottom and right.
        {1, 10, 20, 50, 80,
         {{{10.4, 20.4}, {10.4, 79.6}, white},
          {{10.4, 20.4}, {49.6, 20.4}, white},
          {{10.4, 79.6}, {49.6, 79.6}, shadow},
          {{49.6, 20.4}, {49.6, 79.6}, shadow}}},
        // y growing upward: (x1, y1) is still the top-left corner.
        {2, 10, 80, 50, 20,
         {{{10.4, 79.6}, {10.4, 20.4}, white},
          {{10.4, 79.6}, {49.6, 79.6}, white},
          {{10.4, 20.4}, {49.6, 20.4}, shadow},
          {{49.6, 79.6}, {49.6, 20.4}, shadow}}},
        {0, 10, 20, 50, 80, {}},
        {3, 10, 20, 50, 80, {}},
    };
    for (const Case& c : cases) {
        RecordingCanvas pic;
        pic.scale(0, 0, 100, 100);
        pic.setDrawStyle(platform::DrawStyle::Dot);
        pic.setDrawWidth(3);
        common::Draw_3DFrame(pic, c.style, c.x1, c.y1, c.x2, c.y2);

        const auto& calls = pic.calls();
        ASSERT_EQ(calls.size(), 1 + c.edges.size()) << "style " << c.style;
        EXPECT_EQ(calls[0].kind, CanvasCall::Kind::Box);
        EXPECT_EQ(calls[0].from, QPointF(c.x1, c.y1));
        EXPECT_EQ(calls[0].to, QPointF(c.x2, c.y2));
        EXPECT_EQ(calls[0].color, platform::RGB(0, 0, 0));
        for (std::size_t i = 0; i < c.edges.size(); ++i) {
            const CanvasCall& line = calls[1 + i];
            EXPECT_EQ(line.kind, CanvasCall::Kind::Line);
            EXPECT_NEAR(line.from.x(), c.edges[i].from.x(), 1e-5) << "style " << c.style << " edge " << i;
            EXPECT_NEAR(line.from.y(), c.edges[i].from.y(), 1e-5) << "style " << c.style << " edge " << i;
            EXPECT_NEAR(line.to.x(), c.edges[i].to.x(), 1e-5) << "style " << c.style << " edge " << i;
            EXPECT_NEAR(line.to.y(), c.edges[i].to.y(), 1e-5) << "style " << c.style << " edge " << i;
            EXPECT_EQ(line.color, c.edges[i].color) << "style " << c.style << " edge " << i;
        }
        for (const CanvasCall& call : calls) {
            EXPECT_EQ(call.drawStyle, platform::DrawStyle::Solid);
            EXPECT_EQ(call.drawWidth, 1);
        }
        EXPECT_EQ(pic.drawStyle(), platform::DrawStyle::Dot);
        EXPECT_EQ(pic.drawWidth(), 3);
    }
}

TEST(Draw3DFrame, BoxTakesThePicturesFill)
{
    RecordingCanvas pic;
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setFillColor(platform::RGB(255, 255, 0));
    common::Draw_3DFrame(pic, 1, 100, 100, 900, 600);
    EXPECT_EQ(pic.calls()[0].kind, CanvasCall::Kind::Box);
    EXPECT_EQ(pic.calls()[0].fillStyle, platform::FillStyle::Solid);
    EXPECT_EQ(pic.calls()[0].fillColor, platform::RGB(255, 255, 0));
}

TEST(PrintTextAt, RecordsThePositionInPixels)
{
    RecordingCanvas pic(QSize(480, 360));
    // One unit is one pixel across and two pixels down, y growing upward from the bottom edge.
    pic.scale(0, 180, 480, 0);
    std::vector<QPoint> points;
    // Halves round to even: 240.5 gives 240, 241.5 gives 242; y = 44.75 lies 2 x (180 - 44.75) = 270.5
    // pixels down.
    common::PrintTextAt(pic, points, 3, 240.5, 44.75);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], QPoint(0, 0));
    EXPECT_EQ(points[1], QPoint(0, 0));
    EXPECT_EQ(points[2], QPoint(0, 0));
    EXPECT_EQ(points[3], QPoint(240, 270));
    common::PrintTextAt(pic, points, 0, 241.5, 180);
    EXPECT_EQ(points[0], QPoint(242, 0));
    common::PrintTextAt(pic, points, 1, 10, 170);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], QPoint(242, 0));
    EXPECT_EQ(points[1], QPoint(10, 20));

    // The caller's scale is back, the print position stays at the point; fill and width as set.
    EXPECT_EQ(pic.scaleMode(), platform::ScaleMode::User);
    EXPECT_EQ(pic.scaleLeft(), 0);
    EXPECT_EQ(pic.scaleTop(), 180);
    EXPECT_EQ(pic.scaleWidth(), 480);
    EXPECT_EQ(pic.scaleHeight(), -180);
    EXPECT_NEAR(pic.currentX(), 10, 1e-9);
    EXPECT_NEAR(pic.currentY(), 170, 1e-9);
    EXPECT_EQ(pic.fillStyle(), platform::FillStyle::Solid);
    EXPECT_EQ(pic.drawWidth(), 1);
    EXPECT_TRUE(pic.calls().empty()); // nothing is printed
}
