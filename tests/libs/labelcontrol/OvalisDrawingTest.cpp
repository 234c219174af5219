// What the box draws, checked on a grabbed image at 15 twips per pixel.
#include <labelcontrol/Ovalis.h>

#include <QImage>
#include <gtest/gtest.h>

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
