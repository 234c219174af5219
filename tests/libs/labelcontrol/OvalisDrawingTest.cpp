// What the box draws, checked on a grabbed image at 15 twips per pixel.
#include <labelcontrol/Ovalis.h>

#include "ShapeBack.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using kontura::Ovalis;
using platform::Variant;

namespace {

QImage drawn(Ovalis& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QColor Red(255, 0, 0);
const QColor Cyan(0, 255, 255);
const QColor Green(0, 255, 0);
const QColor Black(0, 0, 0);

} // namespace

TEST(OvalisDrawing, FrameShowsTheFillAndTheCaptionAreaItsBackColor)
{
    Ovalis box;
    box.setProperty("Caption", QString("Cost"));
    box.moveTwips(0, 0, 1455, 315); // 97 x 21 pixels; caption area 93 x 17 from (2, 2)
    box.setProperty("FillFrameColor", QVariant::fromValue(Variant(std::int32_t(255))));
    box.setProperty("BackColor", QVariant::fromValue(Variant(std::int32_t(0x00FFFF00))));
    const QImage image = drawn(box);
    ASSERT_EQ(image.size(), QSize(97, 21));

    // Border (window text) on the outer ring, red fill on the ring inside it, all around.
    for (const QPoint& p : {QPoint(0, 10), QPoint(96, 10), QPoint(48, 0), QPoint(48, 20)})
        EXPECT_EQ(image.pixelColor(p), Black) << p.x() << "," << p.y();
    for (const QPoint& p : {QPoint(1, 10), QPoint(95, 10), QPoint(48, 1), QPoint(48, 19), QPoint(1, 1)})
        EXPECT_EQ(image.pixelColor(p), Red) << p.x() << "," << p.y();
    // Inside the caption area, away from the text and the area's own single-line border.
    for (const QPoint& p : {QPoint(4, 16), QPoint(92, 16), QPoint(4, 4), QPoint(92, 4)})
        EXPECT_EQ(image.pixelColor(p), Cyan) << p.x() << "," << p.y();
}

TEST(OvalisDrawing, OvalLeavesTheCornersToTheControlsGreenBackground)
{
    Ovalis box;
    box.moveTwips(0, 0, 1455, 315);
    box.setProperty("Shape", QVariant::fromValue(qint16(2)));
    box.setProperty("FillFrameColor", QVariant::fromValue(Variant(std::int32_t(255))));
    const QImage image = drawn(box);
    for (const QPoint& p : {QPoint(0, 0), QPoint(96, 0), QPoint(0, 20), QPoint(96, 20)})
        EXPECT_EQ(image.pixelColor(p), Green) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(48, 1), Red); // the ellipse's fill just inside its top border

    box.setProperty("Shape", QVariant::fromValue(qint16(0)));
    EXPECT_EQ(drawn(box).pixelColor(0, 0), Black);
}

TEST(OvalisDrawing, TransparentBorderLeavesTheFillToTheEdge)
{
    Ovalis box;
    box.moveTwips(0, 0, 1455, 315);
    box.setProperty("BorderStyle", QVariant::fromValue(qint16(0)));
    box.setProperty("FillFrameColor", QVariant::fromValue(Variant(std::int32_t(255))));
    const QImage image = drawn(box);
    EXPECT_EQ(image.pixelColor(0, 10), Red);
    EXPECT_EQ(image.pixelColor(96, 20), Red);
}

namespace {

// The shape as a window of its own, as the box once placed it: a child widget over the box's green
// background and under the caption area.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QSize size) : shape(*this)
    {
        resize(size);
        shape.setGeometry(rect());
    }
    kontura::ShapeBack shape;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        shape.paint(painter);
    }
};

// The box drawn as three windows: green background, the shape widget, the caption area on top.
QImage drawnAsThreeWidgets(Ovalis& box)
{
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Green);
    ShapeWidget shape(box.size());
    shape.shape.setShape(box.shape());
    shape.shape.setBorderStyle(box.borderStyle());
    shape.shape.setBorderWidth(box.borderWidth());
    shape.shape.setBorderColor(static_cast<platform::OleColor>(box.borderColor().longValue()));
    shape.shape.setFillColor(static_cast<platform::OleColor>(box.fillFrameColor().longValue()));
    shape.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    auto* label = box.findChild<QLabel*>("lblCaption");
    label->render(&image, label->pos());
    return image;
}

} // namespace

// The shape is painted by the box itself, not by a child window: every kind, border and size draws the
// pixels the separate shape window drew, with the caption area over it.
TEST(OvalisDrawing, ShapeDrawnByTheBoxLooksAsTheShapeWindowDrewIt)
{
    const QSize sizes[] = {{97, 25}, {29, 21}, {4, 4}, {60, 60}, {13, 66}, {2, 1}};
    for (qint16 kind = 0; kind <= 5; ++kind)
        for (qint16 style = 0; style <= 6; ++style)
            for (qint16 width : {1, 2, 3, 7})
                for (const QSize size : sizes) {
                    Ovalis box;
                    box.moveTwips(0, 0, 15.0 * size.width(), 15.0 * size.height());
                    box.setProperty("Caption", QString("Cost of the new plant"));
                    box.setProperty("Shape", QVariant::fromValue(kind));
                    box.setProperty("BorderStyle", QVariant::fromValue(style));
                    box.setProperty("BorderWidth", QVariant::fromValue(width));
                    box.setProperty("BorderColor", QVariant::fromValue(Variant(std::int32_t(0x00FF0000))));
                    box.setProperty("FillFrameColor", QVariant::fromValue(Variant(std::int32_t(255))));
                    ASSERT_EQ(box.size(), size);
                    EXPECT_EQ(drawn(box), drawnAsThreeWidgets(box))
                        << "shape " << kind << ", border style " << style << ", width " << width << ", "
                        << size.width() << " x " << size.height();
                }
}

// A shown box repaints what a change of its shape, colours or size touches: the screen then shows what a
// fresh drawing of the window shows.
TEST(OvalisDrawing, AShownBoxRepaintsWhatAChangeOfItsShapeTouches)
{
    QWidget host;
    host.resize(200, 80);
    auto* box = new Ovalis(&host);
    box->moveTwips(150, 150, 1455, 380);
    box->setProperty("Caption", QString("Cost"));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto onScreen = [&] {
        QApplication::processEvents();
        return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] { return host.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage before = onScreen();
    ASSERT_EQ(before, fresh());

    const std::function<void()> changes[] = {
        [&] { box->setProperty("FillFrameColor", QVariant::fromValue(Variant(std::int32_t(255)))); },
        [&] { box->setProperty("BorderColor", QVariant::fromValue(Variant(std::int32_t(0x00FF0000)))); },
        [&] { box->setProperty("Shape", QVariant::fromValue(qint16(2))); },
        [&] { box->setProperty("BorderStyle", QVariant::fromValue(qint16(2))); },
        [&] { box->setProperty("BorderWidth", QVariant::fromValue(qint16(3))); },
        [&] { box->moveTwips(300, 90, 2000, 600); },
        [&] { box->moveTwips(300, 90, 900, 300); },
    };
    QImage last = before;
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        changes[k]();
        const QImage shown = onScreen();
        EXPECT_NE(shown, last) << "change " << k;
        EXPECT_EQ(shown, fresh()) << "change " << k;
        last = shown;
    }
}
