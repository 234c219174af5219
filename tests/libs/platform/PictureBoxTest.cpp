// The picture box by pixel probes at known coordinates: fills and hatches, the polygon fill rules, pens,
// draw modes, the persistent image, mouse coordinates and child placement.
#include <platform/drawing/PictureBox.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

using namespace platform;

namespace {

constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Black = 0x000000;
constexpr OleColor Red = RGB(255, 0, 0);
constexpr OleColor Blue = RGB(0, 0, 255);

// A white picture of w x h pixels in the pixel scale, drawing in black.
std::unique_ptr<PictureBox> whitePicture(int w = 200, int h = 120)
{
    auto pic = std::make_unique<PictureBox>();
    pic->resize(w, h);
    pic->setAutoRedraw(true);
    pic->setBackColor(White);
    pic->setForeColor(Black);
    pic->setScaleMode(ScaleMode::Pixels);
    return pic;
}

bool runIsSet(const PictureBox& pic, QPoint start, QPoint step, int length, OleColor color)
{
    for (int k = 0; k < length; ++k) {
        const QPoint p = start + k * step;
        if (pic.point(p.x(), p.y()) != color)
            return false;
    }
    return true;
}

// Whether some run of `length` pixels in direction `step`, starting inside the 8 x 8 cell at `origin`,
// is entirely in `color`: a hatch of that direction passes through the cell.
bool hasLine(const PictureBox& pic, QPoint origin, QPoint step, int length, OleColor color)
{
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            if (runIsSet(pic, origin + QPoint(dx, dy), step, length, color))
                return true;
    return false;
}

int countOf(const PictureBox& pic, QRect area, OleColor color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pic.point(x, y) == color ? 1 : 0;
    return n;
}

} // namespace

TEST(PictureBox, LinesAndBoxesLandWhereTheUserScaleSays)
{
    auto pic = whitePicture(200, 100);
    pic->scale(0, 100, 200, 0); // y upward, one unit a pixel
    pic->line({10, 20}, {190, 20}, Blue);
    EXPECT_EQ(pic->point(100, 20), Blue);
    EXPECT_EQ(pic->point(100, 25), White);
    EXPECT_EQ(pic->image().pixelColor(100, 80), QColor(0, 0, 255)); // 20 units up from the bottom

    pic->line({20, 40}, {60, 70}, Red, LineForm::FilledBox);
    EXPECT_EQ(pic->point(40, 55), Red);
    EXPECT_EQ(pic->point(20, 40), Red);
    EXPECT_EQ(pic->point(60, 70), Red);
    EXPECT_EQ(pic->point(61, 55), White);

    // An outlined box takes its inside from FillStyle and FillColor.
    pic->setFillStyle(FillStyle::Solid);
    pic->setFillColor(Blue);
    pic->line({100, 40}, {150, 70}, Black, LineForm::Box);
    EXPECT_EQ(pic->point(100, 55), Black);
    EXPECT_EQ(pic->point(125, 55), Blue);
    EXPECT_EQ(pic->point(-5, 50), -1);
}

TEST(PictureBox, FillStylesDrawTheirHatches)
{
    struct HatchCase {
        FillStyle style;
        bool horizontal, vertical, upward, downward;
    };
    const std::vector<HatchCase> cases = {
        {FillStyle::HorizontalLine, true, false, false, false},
        {FillStyle::VerticalLine, false, true, false, false},
        {FillStyle::UpwardDiagonal, false, false, true, false},
        {FillStyle::DownwardDiagonal, false, false, false, true},
        {FillStyle::Cross, true, true, false, false},
        {FillStyle::DiagonalCross, false, false, true, true},
    };
    const QPoint cell(40, 40); // probes run 30 pixels from a cell well inside the box (20..100)
    for (const HatchCase& tc : cases) {
        auto pic = whitePicture();
        pic->setFillStyle(tc.style);
        pic->setFillColor(Red);
        pic->line({20, 20}, {100, 100}, Black, LineForm::Box);
        const int inked = countOf(*pic, QRect(30, 30, 60, 60), Red);
        EXPECT_GT(inked, 0) << int(tc.style);
        EXPECT_LT(inked, 60 * 60 / 2) << int(tc.style) << ": a hatch leaves the background between its lines";
        EXPECT_EQ(hasLine(*pic, cell, {1, 0}, 30, Red), tc.horizontal) << int(tc.style);
        EXPECT_EQ(hasLine(*pic, cell, {0, 1}, 30, Red), tc.vertical) << int(tc.style);
        // Upward: from lower left to upper right on the screen.
        EXPECT_EQ(hasLine(*pic, cell + QPoint(0, 30), {1, -1}, 30, Red), tc.upward) << int(tc.style);
        EXPECT_EQ(hasLine(*pic, cell, {1, 1}, 30, Red), tc.downward) << int(tc.style);
    }

    auto solid = whitePicture();
    solid->setFillStyle(FillStyle::Solid);
    solid->setFillColor(Red);
    solid->line({20, 20}, {100, 100}, Black, LineForm::Box);
    EXPECT_EQ(countOf(*solid, QRect(30, 30, 60, 60), Red), 3600);

    auto transparent = whitePicture();
    transparent->line({20, 20}, {100, 100}, Black, LineForm::Box);
    EXPECT_EQ(countOf(*transparent, QRect(30, 30, 60, 60), White), 3600);
}

TEST(PictureBox, PolygonFillModesDifferOnAStar)
{
    // A pentagram drawn through its corners in star order; the centre lies in the inner pentagon, which
    // the alternate rule leaves empty and the winding rule fills.
    const std::vector<QPoint> star = {{60, 10}, {90, 110}, {10, 43}, {110, 43}, {30, 110}};
    const QPoint centre(60, 62);
    const QPoint tip(60, 25);
    for (PolyFillMode mode : {PolyFillMode::Alternate, PolyFillMode::Winding}) {
        auto pic = whitePicture(130, 130);
        pic->setFillStyle(FillStyle::Solid);
        pic->setFillColor(Red);
        pic->setForeColor(Red);
        pic->setPolyFillMode(mode);
        pic->polygon(star);
        EXPECT_EQ(pic->point(tip.x(), tip.y()), Red);
        EXPECT_EQ(pic->point(centre.x(), centre.y()), mode == PolyFillMode::Winding ? Red : White);
    }
}

TEST(PictureBox, CirclesArcsAndPies)
{
    auto pic = whitePicture(200, 120);
    pic->circle({100, 60}, 40, Blue);
    EXPECT_EQ(pic->point(140, 60), Blue);
    EXPECT_EQ(pic->point(100, 20), Blue);
    EXPECT_EQ(pic->point(100, 60), White);

    // Aspect 0.5: the radius runs across, the height is half.
    auto flat = whitePicture(200, 120);
    flat->circle({100, 60}, 40, Blue, std::nullopt, std::nullopt, 0.5);
    EXPECT_EQ(flat->point(140, 60), Blue);
    EXPECT_EQ(flat->point(100, 40), Blue);
    EXPECT_EQ(flat->point(100, 20), White);

    // A pie from 0 to a quarter turn (two negative angles) is the upper-right quarter, filled.
    auto pie = whitePicture(200, 120);
    pie->setFillStyle(FillStyle::Solid);
    pie->setFillColor(Red);
    pie->circle({100, 60}, 40, Black, -0.0001, -std::numbers::pi / 2);
    EXPECT_EQ(pie->point(115, 45), Red);
    EXPECT_EQ(pie->point(85, 45), White);
    EXPECT_EQ(pie->point(115, 75), White);

    // An arc with no radius lines leaves the centre untouched and draws only its own quarter.
    auto arc = whitePicture(200, 120);
    arc->circle({100, 60}, 40, Black, std::numbers::pi / 2, std::numbers::pi);
    EXPECT_EQ(arc->point(60, 60), Black);
    EXPECT_EQ(arc->point(140, 60), White);
    EXPECT_EQ(countOf(*arc, QRect(70, 50, 60, 20), Black), 0);
}

TEST(PictureBox, PenWidthStyleAndMode)
{
    auto pic = whitePicture(200, 120);
    pic->setDrawWidth(5);
    pic->line({20, 30}, {180, 30});
    EXPECT_EQ(pic->point(100, 28), Black);
    EXPECT_EQ(pic->point(100, 32), Black);
    EXPECT_EQ(pic->point(100, 34), White);

    pic->setDrawWidth(1);
    pic->setDrawStyle(DrawStyle::Dot);
    pic->line({20, 60}, {180, 60});
    const int dotted = countOf(*pic, QRect(20, 60, 160, 1), Black);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 120);

    pic->setDrawStyle(DrawStyle::Transparent);
    pic->line({20, 80}, {180, 80});
    EXPECT_EQ(countOf(*pic, QRect(20, 80, 160, 1), Black), 0);

    // Xor drawn twice gives back the background; invert turns white black.
    pic->setDrawStyle(DrawStyle::Solid);
    pic->setDrawMode(DrawMode::XorPen);
    pic->line({20, 100}, {180, 100}, Red);
    EXPECT_EQ(pic->point(100, 100), RGB(0, 255, 255)); // white xor red
    pic->line({20, 100}, {180, 100}, Red);
    EXPECT_EQ(pic->point(100, 100), White);
    pic->setDrawMode(DrawMode::Invert);
    pic->line({20, 110}, {180, 110});
    EXPECT_EQ(pic->point(100, 110), Black);
}

TEST(PictureBox, PrintedTextHangsBelowItsPositionAndReadsUpright)
{
    auto pic = whitePicture(200, 120);
    pic->scale(0, 120, 200, 0); // y upward
    pic->setFontName("Arial");
    pic->setFontSize(12);
    pic->setCurrentX(20);
    pic->setCurrentY(100);
    const double h = -pic->textHeight("HHH");
    const double w = pic->textWidth("HHH");
    ASSERT_GT(h, 5);
    pic->print("HHH");
    // All ink lies in the box from the position down by the text height and right by its width.
    const QRect below(20, 20, int(w), int(h)); // pixel rows: 120 - 100 = 20 downward
    pic->setScaleMode(ScaleMode::Pixels);
    EXPECT_GT(countOf(*pic, below, Black), 10);
    EXPECT_EQ(countOf(*pic, QRect(0, 0, 200, 20), Black), 0);
    // "H" has its crossbar near mid-height: a half-height row holds ink, the row above the cap top not.
    EXPECT_GT(countOf(*pic, QRect(20, 20 + int(h / 2), int(w), 2), Black), 0);
}

TEST(PictureBox, AutoRedrawKeepsTheDrawingThroughResize)
{
    auto pic = whitePicture(100, 100);
    pic->show();
    pic->line({10, 10}, {90, 90}, Red, LineForm::FilledBox);
    pic->resize(40, 40);
    pic->resize(150, 150);
    pic->refresh();
    EXPECT_EQ(pic->point(80, 80), Red);
    EXPECT_EQ(pic->grab().toImage().pixelColor(80, 80), QColor(255, 0, 0));
}

TEST(PictureBox, PictureStaysUnderDrawingThroughClsAndBackColor)
{
    auto pic = whitePicture(20, 20);
    QPixmap image(4, 4);
    image.fill(QColor(0, 0, 255));
    pic->setPicture(image);
    EXPECT_EQ(pic->point(1, 1), Blue);
    EXPECT_EQ(pic->point(10, 10), White);
    pic->line({0, 0}, {2, 2}, Red, LineForm::FilledBox);
    EXPECT_EQ(pic->point(1, 1), Red);
    EXPECT_EQ(pic->point(3, 3), Blue);
    pic->cls();
    EXPECT_EQ(pic->point(1, 1), Blue);
    pic->setBackColor(Black);
    EXPECT_EQ(pic->point(3, 3), Blue);
    EXPECT_EQ(pic->point(10, 10), Black);
    pic->setPicture(QPixmap());
    EXPECT_EQ(pic->point(1, 1), Black);
}

TEST(PictureBox, WithoutAutoRedrawPaintRedrawsOnRefresh)
{
    PictureBox pic;
    pic.resize(100, 100);
    pic.setBackColor(White);
    pic.setScaleMode(ScaleMode::Pixels);
    int paints = 0;
    QObject::connect(&pic, &PictureBox::Paint, [&] {
        ++paints;
        pic.line({10, 10}, {30, 30}, Blue, LineForm::FilledBox);
    });
    pic.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pic));
    const int afterShow = paints;
    EXPECT_GE(afterShow, 1);

    pic.line({50, 50}, {70, 70}, Red, LineForm::FilledBox); // drawn on the screen only
    EXPECT_EQ(pic.point(60, 60), Red);
    pic.refresh();
    EXPECT_EQ(paints, afterShow + 1);
    EXPECT_EQ(pic.point(20, 20), Blue);
    EXPECT_EQ(pic.point(60, 60), White); // not redrawn by Paint, so gone as on the classic screen
}

// Drawn with AutoRedraw on, grown, then AutoRedraw off: the screen starts as the persistent drawing over
// the whole picture, the grown part too, and every repaint starts from it again however often it comes.
TEST(PictureBox, WithoutAutoRedrawEveryRepaintStartsFromThePersistentDrawing)
{
    auto pic = whitePicture(40, 40);
    pic->line({5, 5}, {15, 15}, Red, LineForm::FilledBox);
    pic->resize(120, 90);
    pic->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pic.get()));
    pic->line({100, 70}, {110, 80}, Blue, LineForm::FilledBox);
    pic->setAutoRedraw(false);
    EXPECT_EQ(pic->point(10, 10), Red);
    EXPECT_EQ(pic->point(105, 75), Blue);
    for (int k = 0; k < 3; ++k) {
        pic->line({50, 50}, {60, 60}, Black, LineForm::FilledBox); // on the screen only
        EXPECT_EQ(pic->point(55, 55), Black);
        pic->refresh();
        EXPECT_EQ(pic->point(55, 55), White) << "repaint " << k;
        EXPECT_EQ(pic->point(10, 10), Red) << "repaint " << k;
        const QImage shown = pic->grab().toImage();
        EXPECT_EQ(shown.pixelColor(105, 75), QColor(0, 0, 255)) << "repaint " << k;
        EXPECT_EQ(shown.pixelColor(55, 55), QColor(255, 255, 255)) << "repaint " << k;
    }
    pic->setAutoRedraw(true);
    EXPECT_EQ(pic->point(105, 75), Blue) << "AutoRedraw on again shows the persistent drawing";
}

TEST(PictureBox, APictureReplacesTheDrawingWithoutAutoRedrawTooAndShowsWhileDisabled)
{
    QPixmap square(8, 8);
    square.fill(QColor(0, 255, 255));
    auto pic = whitePicture(20, 20);
    pic->setAutoRedraw(false);
    pic->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pic.get()));
    pic->line({0, 0}, {19, 19}, Red, LineForm::FilledBox);
    pic->setPicture(square);
    pic->refresh();
    EXPECT_EQ(pic->point(3, 3), RGB(0, 255, 255));
    EXPECT_EQ(pic->point(12, 12), White) << "setting the picture replaced the drawing";
    pic->line({2, 2}, {3, 3}, Red, LineForm::FilledBox);
    EXPECT_EQ(pic->point(2, 2), Red);
    pic->cls();
    EXPECT_EQ(pic->point(2, 2), RGB(0, 255, 255)) << "Cls goes back to the picture";
    // A disabled box shows its picture as it is, not greyed as a disabled label or button would.
    pic->setEnabled(false);
    pic->refresh();
    EXPECT_EQ(pic->grab().toImage().pixelColor(2, 2), QColor(0, 255, 255));
}

TEST(PictureBox, MouseEventsAndChildrenUseTheCurrentScale)
{
    PictureBox pic;
    pic.resize(200, 100);
    pic.scale(0, 100, 400, 0); // x: 2 units a pixel; y upward
    QSignalSpy down(&pic, &PictureBox::MouseDown);
    QSignalSpy clicks(&pic, &PictureBox::Click);
    pic.show();
    QTest::mouseClick(&pic, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 25));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), LeftButton);
    EXPECT_EQ(down[0][1].toInt(), ShiftMask);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 100);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 75);
    EXPECT_EQ(clicks.count(), 1);

    QLabel label("x", &pic);
    pic.placeChild(label, 100, 75, 40, 20);
    EXPECT_EQ(label.pos(), QPoint(50, 25));
    EXPECT_EQ(label.size(), QSize(20, 20));
    EXPECT_EQ(pic.childPosition(label), QPointF(100, 75));
    EXPECT_EQ(pic.childSize(label), QSizeF(40, 20));
}

TEST(PictureBox, ResizingFollowsTheScaleMode)
{
    // Twips and pixels follow the new size; a user scale keeps its values and stretches over it.
    PictureBox twips;
    twips.resize(100, 50);
    twips.resize(200, 80);
    EXPECT_DOUBLE_EQ(twips.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(twips.scaleHeight(), 1200);

    PictureBox user;
    user.resize(100, 50);
    user.setAutoRedraw(true);
    user.setBackColor(White);
    user.scale(0, 10, 10, 0);
    user.resize(200, 100);
    EXPECT_DOUBLE_EQ(user.scaleWidth(), 10);
    EXPECT_DOUBLE_EQ(user.scaleHeight(), -10);
    EXPECT_EQ(user.toPixels(5, 5), QPointF(100, 50));
    user.line({5, 5}, {6, 6}, Red, LineForm::FilledBox);
    EXPECT_EQ(user.image().pixelColor(110, 45), QColor(255, 0, 0));
}

TEST(PictureBox, ARedrawLooksLikeTheFirstDrawing)
{
    // Text printed again over itself, as a page does that relabels without clearing, stays as it was.
    auto pic = whitePicture(120, 40);
    pic->setCurrentX(-10);
    pic->setCurrentY(5);
    pic->print("for Sure 1.00");
    const QImage once = pic->image();
    for (int k = 0; k < 3; ++k) {
        pic->setCurrentX(-10);
        pic->setCurrentY(5);
        pic->print("for Sure 1.00");
    }
    EXPECT_EQ(pic->image(), once);

    // Cls clears what was drawn while the picture was larger: growing again brings none of it back.
    pic->line({80, 5}, {110, 30}, Red, LineForm::FilledBox);
    pic->resize(60, 40);
    pic->cls();
    pic->resize(120, 40);
    EXPECT_EQ(pic->point(100, 20), White);
}

// A drawing of many shapes in one pass, and boxes drawn together, look as the same verbs drawn one by one:
// shapes in one colour that repeat earlier ones are skipped only where they would change nothing, so
// every interleaving below (a repeat after another colour, after a fill, after Cls, in another font or
// style, XOR lines that undo each other) ends in the same pixels.
TEST(PictureBox, APassAndBoxesDrawWhatTheVerbsDrawOneByOne)
{
    // What the picture shows before Cls and at the end.
    const auto drawing = [](PictureBox& pic, bool together, std::vector<QImage>& shown) {
        pic.scale(0, 60, 200, 0);
        const std::vector<CanvasBox> boxes = {
            {10.0, 0, 0.2, 30, Blue}, {10.1, 0, 0.2, 30, Blue}, {10.1, 0, 0.2, 30, Blue},
            {20.0, 0, 15, 40, RGB(0, 0, 128)}, {std::nullopt, 0, 15, 20, Red}, // on from the last box's end
            {25.0, 10, 20, 20, Blue},                                             // over both
            {25.0, 10, 20, 20, Blue}};
        pic.setFillStyle(FillStyle::Solid);
        if (together) {
            pic.boxes(boxes);
        } else {
            for (const CanvasBox& b : boxes) {
                if (b.x)
                    pic.setCurrentX(*b.x);
                pic.setCurrentY(b.y);
                pic.setFillColor(b.fill);
                pic.line(Step(b.width, b.height), std::nullopt, LineForm::Box);
            }
        }
        for (int round = 0; round < 2; ++round) {
            for (int k = 0; k < 6; ++k) {
                pic.setDrawStyle(k % 2 == 0 ? DrawStyle::Solid : DrawStyle::Dot);
                pic.line({100.0 + k / 2, 5}, {100.0 + k / 2, 50}, Black);
                pic.setFontBold(k == 3);
                pic.setCurrentX(120 + k / 3);
                pic.setCurrentY(40);
                pic.print(".:|");
            }
            if (round == 0)
                pic.line({95, 20}, {150, 20}, Red); // across the black ones, which the next round draws again
        }
        for (int round = 0; round < 2; ++round) {
            pic.setDrawMode(DrawMode::XorPen);
            pic.line({90, 30}, {160, 30}, Blue); // twice: undone
            pic.setDrawMode(DrawMode::CopyPen);
        }
        pic.line({140, 0}, {140, 60}, Red, LineForm::FilledBox);
        pic.setCurrentX(120);
        pic.setCurrentY(40);
        pic.print(".:|");
        shown.push_back(pic.image());
        pic.cls();
        pic.line({100, 5}, {100, 50}, Black); // the same line again after Cls
        pic.setCurrentX(120);
        pic.setCurrentY(40);
        pic.print(".:|");
        shown.push_back(pic.image());
    };
    struct Case {
        const char* name;
        bool pass;
        bool together;
    };
    for (const Case c : {Case{"one pass", true, false}, Case{"boxes together", false, true},
                         Case{"boxes together in one pass", true, true}}) {
        SCOPED_TRACE(c.name);
        auto verbs = whitePicture(200, 60);
        std::vector<QImage> verbsShown;
        drawing(*verbs, false, verbsShown);
        auto batch = whitePicture(200, 60);
        std::vector<QImage> batchShown;
        if (c.pass) {
            const PaintPass pass(*batch);
            drawing(*batch, c.together, batchShown);
        } else {
            drawing(*batch, c.together, batchShown);
        }
        ASSERT_EQ(batchShown.size(), 2u);
        EXPECT_EQ(batchShown[0], verbsShown[0]) << "before Cls";
        EXPECT_EQ(batchShown[1], verbsShown[1]) << "after Cls";
        EXPECT_EQ(batch->image(), verbs->image());
        EXPECT_EQ(batch->currentX(), verbs->currentX());
        EXPECT_EQ(batch->fillColor(), verbs->fillColor());
    }
}

// Boxes drawn together merge a run of boxes no wider than a pixel into one box where that draws the same
// pixels: each list below, under each pen, ends as the boxes drawn one by one. The lists hold what could
// go wrong: rows that meet or leave a one-row gap, bars up and down from a base, boxes on one column or
// astride two, points, alternating fills, boxes two pixels wide whose fill shows, and pens under which a
// run is not the union of its boxes (dotted, XOR, wide).
TEST(PictureBox, RunsOfThinBoxesDrawWhatTheBoxesDrawOneByOne)
{
    constexpr OleColor Green = RGB(0, 160, 0);
    // Heights that rise and fall as a chart's do, the same for every run.
    const auto height = [](int k) { return static_cast<double>((k * 37) % 23) - 3; };
    const auto bars = [&](double x0, double step, double width, double base, int count, OleColor fill) {
        std::vector<CanvasBox> list;
        for (int k = 0; k < count; ++k)
            list.push_back({x0 + k * step, base, width, height(k), fill});
        return list;
    };
    const auto joined = [](std::vector<CanvasBox> a, const std::vector<CanvasBox>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<CanvasBox> boxes;
    };
    std::vector<Case> cases = {
        {"forty bars a pixel on one base, up and down", bars(4, 0.025, 0.02, 10, 400, Blue)},
        {"bars astride the columns' edges", bars(4.4, 0.1, 0.3, 6, 120, Blue)},
        {"bars two pixels wide", bars(4, 0.3, 2, 6, 60, Blue)},
        {"bars up and down on the same columns, two pixels and one wide",
         joined(bars(5, 0.1, 2, 10, 4, Blue), bars(20, 0.1, 1, 10, 4, Blue))},
        {"rows that meet and rows a row apart",
         {{5.0, 2, 0, 3, Blue}, {5.0, 6, 0, 2, Blue}, {5.0, 10, 0, 2, Blue}, {5.0, 9, 0, -5, Blue},
          {5.0, 20, 0, 3, Blue}, {5.0, 16, 0, 2, Blue}, {5.0, 25, 0, 3, Blue}, {6.0, 25, 0, 3, Blue},
          {6.0, 2, 1, 3, Blue}}},
        {"points beside and inside runs",
         {{5.0, 10, 0, 0, Blue}, {5.0, 11, 0, 5, Blue}, {5.0, 17, 0, 0, Blue}, {5.0, 13, 0, 0, Blue},
          {5.0, 18, 0, 0, Blue}, {7.0, 4, 1, 0, Blue}, {7.0, 5, 1, 2, Blue}, {7.0, 9, 0.4, 0, Blue}}},
        {"fills taking turns", {}},
    };
    for (int k = 0; k < 80; ++k)
        cases.back().boxes.push_back({5 + k * 0.05, 8, 0.04, height(k), k % 3 == 0 ? Red : k % 3 == 1 ? Green : Blue});

    struct Pen {
        const char* name;
        DrawStyle style;
        DrawMode mode;
        int width;
    };
    for (const Pen pen : {Pen{"solid", DrawStyle::Solid, DrawMode::CopyPen, 1},
                          Pen{"dotted", DrawStyle::Dot, DrawMode::CopyPen, 1},
                          Pen{"XOR", DrawStyle::Solid, DrawMode::XorPen, 1},
                          Pen{"two pixels", DrawStyle::Solid, DrawMode::CopyPen, 2}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + pen.name + " pen");
            const auto draw = [&](PictureBox& pic, bool together) {
                pic.scale(0, 32, 32, 0);
                pic.setFillStyle(FillStyle::Solid);
                pic.setDrawStyle(pen.style);
                pic.setDrawMode(pen.mode);
                pic.setDrawWidth(pen.width);
                if (together) {
                    pic.boxes(c.boxes);
                    return;
                }
                for (const CanvasBox& b : c.boxes) {
                    if (b.x)
                        pic.setCurrentX(*b.x);
                    pic.setCurrentY(b.y);
                    pic.setFillColor(b.fill);
                    pic.line(Step(b.width, b.height), std::nullopt, LineForm::Box);
                }
            };
            auto one = whitePicture(32, 32);
            draw(*one, false);
            auto together = whitePicture(32, 32);
            draw(*together, true);
            EXPECT_EQ(together->image(), one->image());
            if (pen.mode == DrawMode::CopyPen) {
                EXPECT_NE(one->image(), whitePicture(32, 32)->image()) << "the boxes drew nothing";
            }
        }
    }
}
