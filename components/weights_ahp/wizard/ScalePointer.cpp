#include "ScalePointer.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolvane_ahp {

QImage ScalePointer::wedge()
{
    constexpr int W = 19;
    constexpr int H = 7;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb shade = qRgb(128, 128, 128);
    const QRgb face = qRgb(192, 192, 192);
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(face); // the face, and the corner left of the slant
    for (int y = 0; y < H; ++y) {
        img.setPixel(y, y, black);     // the slanting left edge, one pixel to the right per row
        img.setPixel(W - 1, y, black); // the right edge
    }
    for (int x = 0; x < W; ++x)
        img.setPixel(x, 0, black); // the top edge
    for (int x = W - 13; x < W; ++x)
        img.setPixel(x, H - 1, black); // the bottom edge, its last 13 pixels
    for (int x = 2; x < W - 2; ++x)
        img.setPixel(x, 1, white); // the light line under the top edge
    for (int y = 1; y < H - 1; ++y) {
        img.setPixel(W - 2, y, shade); // inside the right edge
        if (y >= 2)
            img.setPixel(y + 1, y, shade); // inside the slant
    }
    for (int x = H; x < W - 1; ++x)
        img.setPixel(x, H - 2, shade); // above the bottom edge
    return img;
}

ScalePointer::ScalePointer(QWidget* parent) : QWidget(parent), image_(wedge())
{
    setFixedSize(image_.size());
}

void ScalePointer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void ScalePointer::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ScalePointer::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void ScalePointer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace tolvane_ahp
