/*
 * Checks the Line control in two ways: by the values it keeps and by the pixels it leaves. The
 * first test loads a control array element and reads back its properties and end points. The
 * second renders a container through grab() and samples single pixels.
 */
#include <platform/controls/ControlArray.h>
#include <platform/controls/Line.h>
#include <platform/controls/StaticControls.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Renders the container with its children into an image. The white fill matters because a new
// QImage holds undefined pixels.
QImage grab(QWidget& container)
{
    QImage image(container.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    container.render(&image);
    return image;
}

} // namespace

TEST(Line, EndPointsKeepHalfTwipsAndAControlArrayElementCopiesElementZero)
{
    QWidget canvas;
    canvas.resize(400, 300);
    auto* line0 = new Line(&canvas);
    line0->setBorderColor(0x000000FF);
    line0->setBorderStyle(3);
    line0->setTag("design");
    line0->hide();
    ControlArray<Line> lines(line0);

    // Element 2 is made from element 0 although no element 1 exists; it takes over colour, style
    // and tag but gets its own index.
    Line* line2 = lines.load(2);
    ASSERT_NE(line2, nullptr);
    EXPECT_FALSE(line2->isShown());
    EXPECT_EQ(line2->borderColor(), 0x000000FF);
    EXPECT_EQ(line2->borderStyle(), 3);
    EXPECT_EQ(line2->borderWidth(), 1);
    EXPECT_EQ(line2->tag(), "design");
    EXPECT_EQ(line2->index(), 2);

    line2->setEnds(15363.75, 1064, 14136.25, 1349);
    EXPECT_DOUBLE_EQ(line2->x1(), 15363.75);
    EXPECT_DOUBLE_EQ(line2->y1(), 1064);
    EXPECT_DOUBLE_EQ(line2->x2(), 14136.25);
    EXPECT_DOUBLE_EQ(line2->y2(), 1349);
    line2->setProperty("X2", 16591.25);
    EXPECT_DOUBLE_EQ(line2->property("X2").toDouble(), 16591.25);

    // The default colour is the system window text, a negative Long.
    Line plain;
    // Read as a signed 32-bit value, 0x80000008 is -2147483640.
    EXPECT_EQ(plain.borderColor(), static_cast<qint32>(0x80000008u));
    EXPECT_LT(plain.borderColor(), 0);
}

TEST(Line, DrawsOnItsContainerBeneathTheOtherControlsAndPassesTheMouseOn)
{
    QWidget canvas;
    canvas.resize(200, 100);
    canvas.setAutoFillBackground(true);
    auto* label = new Label("box", &canvas);
    label->setGeometry(90, 40, 40, 20);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(palette);

    auto* line = new Line(&canvas);
    line->setBorderColor(0x000000FF); // red
    line->setBorderWidth(3);
    line->setEnds(150, 750, 2850, 750); // a horizontal line at y = 50 pixels from x = 10 to 190
    line->show();
    canvas.show();

    const QImage image = grab(canvas);
    EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(Qt::red)) << "drawn on the container";
    // The label covers x 90 to 129 and y 40 to 59, and the line crosses it at y = 50, so yellow
    // here means that the label is painted last.
    EXPECT_EQ(QColor(image.pixel(126, 50)), QColor(Qt::yellow)) << "beneath the label created before it";
    EXPECT_NE(QColor(image.pixel(50, 30)), QColor(Qt::red));

    EXPECT_EQ(canvas.childAt(50, 50), nullptr) << "the mouse goes to the container, not to the line";

    line->setBorderStyle(0);
    const QImage transparent = grab(canvas);
    EXPECT_NE(QColor(transparent.pixel(50, 50)), QColor(Qt::red)) << "style 0 draws nothing";
}
