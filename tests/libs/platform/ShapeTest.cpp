/*
 * Paints shapes, labels and buttons off screen and reads single pixels back, so that drawing order
 * and fill are checked by what appears. Positions go in as twips and come out as pixels, 15 twips
 * to the pixel in these cases. Both tests also load a second element through a ControlArray and
 * expect it to take over the colours that the first one had at that moment.
 */
#include <platform/controls/ControlArray.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>

#include <QImage>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage grab(QWidget& container)
{
    QImage image(container.size(), QImage::Format_RGB32);
    // White first, so that a pixel the container leaves unpainted has a known colour instead of
    // leftover memory.
    image.fill(Qt::white);
    container.render(&image);
    return image;
}

} // namespace

TEST(Shape, KeepsItsTwipsAndDrawsItsFillAndBorderBeneathTheOtherControls)
{
    QWidget canvas;
    canvas.resize(200, 100);
    canvas.setAutoFillBackground(true);
    // Made before the label, whereas `late` is made after it; together they show that creation
    // order does not decide what lies on top.
    auto* shape0 = new Shape(&canvas);
    shape0->setShape(3);
    shape0->setFillStyle(0);
    shape0->setFillColor(RGB(0, 255, 0));
    shape0->setBorderColor(RGB(0, 0, 0));
    shape0->move(152.5, 150, 600, 600); // a circle of 40 pixels from (10.17, 10)
    EXPECT_DOUBLE_EQ(shape0->left(), 152.5);
    EXPECT_DOUBLE_EQ(shape0->property("Width").toDouble(), 600);
    ControlArray<Shape> shapes(shape0);
    Shape* shape1 = shapes.load(1);
    EXPECT_EQ(shape1->shape(), 3);
    EXPECT_EQ(shape1->fillColor(), RGB(0, 255, 0));
    // A loaded element copies shape and fill but starts hidden, so without the show() below its
    // pixel could not be found in the image.
    EXPECT_FALSE(shape1->isVisible());
    shape1->setFillColor(RGB(255, 128, 0));
    shape1->move(1500, 150, 600, 600);
    shape1->show();

    auto* label = new Label("over", &canvas);
    label->setGeometry(25, 25, 10, 10);
    setControlBackColor(*label, RGB(255, 255, 0));
    auto* late = new Shape(&canvas); // created after the label, drawn beneath it all the same
    late->setFillStyle(0);
    late->setFillColor(RGB(0, 0, 255));
    late->move(300, 300, 300, 300);
    canvas.show();

    const QImage image = grab(canvas);
    // The circle's centre is near (30, 30) with radius 20, so a point 15 pixels above it is well
    // inside.
    EXPECT_EQ(QColor(image.pixel(30, 15)), QColor(0, 255, 0)) << "filled inside the circle";
    EXPECT_EQ(QColor(image.pixel(120, 30)), QColor(255, 128, 0)) << "the loaded element's own fill";
    EXPECT_NE(QColor(image.pixel(11, 11)), QColor(0, 255, 0)) << "the square's corner lies outside the circle";
    // Three controls overlap here: the circle, the label from 25 to 35, and the late shape from 20
    // to 40 (300 / 15 = 20). Only the label's yellow may show.
    EXPECT_EQ(QColor(image.pixel(28, 28)), QColor(255, 255, 0)) << "beneath the label";
    EXPECT_EQ(canvas.childAt(15, 30), nullptr) << "the mouse goes to the container";

    shape0->setFillStyle(1);
    EXPECT_NE(QColor(grab(canvas).pixel(30, 15)), QColor(0, 255, 0)) << "a transparent fill shows the container";
    shape0->move(0, 0, -5, 10);
    EXPECT_DOUBLE_EQ(shape0->widthTwips(), 600) << "a negative size is refused";
}

TEST(ControlColors, ButtonFacesAndLabelGroundsGoToElementsLoadedLater)
{
    QWidget form;
    auto* button = new CommandButton("A", &form);
    setControlBackColor(*button, RGB(255, 192, 192));
    setControlForeColor(*button, RGB(0, 0, 128));
    ControlArray<CommandButton> buttons(button);
    EXPECT_EQ(controlBackColor(*buttons.load(1)), RGB(255, 192, 192));
    EXPECT_EQ(controlForeColor(*buttons[1]), RGB(0, 0, 128));
    auto* label = new Label("L", &form);
    setControlBackColor(*label, RGB(192, 255, 192));
    EXPECT_TRUE(label->autoFillBackground()) << "a label with a ground is opaque";
    EXPECT_EQ(controlBackColor(*label), RGB(192, 255, 192));
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(255, 192, 192));
}
