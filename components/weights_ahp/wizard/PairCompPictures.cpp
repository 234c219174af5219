#include "PairCompPictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace tolvane_ahp {

namespace {

const QColor White(255, 255, 255);
const QColor Grey(128, 128, 128);
const QColor Face(192, 192, 192);
const QColor Cyan(0, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

QImage blank(int w, int h, const QColor& fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void fillSquare(QImage& image, int left, int size, const QColor& color)
{
    for (int y = left; y < left + size; ++y)
        for (int x = left; x < left + size; ++x)
            image.setPixelColor(x, y, color);
}

// The raised square: light top and left edges, dark bottom and right edges, the face between.
QImage raisedSquare()
{
    constexpr int Size = 16;
    QImage image = blank(Size, Size, Face);
    for (int i = 0; i < Size; ++i) {
        image.setPixelColor(i, 0, White);
        image.setPixelColor(0, i, White);
        image.setPixelColor(i, Size - 1, Grey);
        image.setPixelColor(Size - 1, i, Grey);
    }
    return image;
}

QImage withCentre(QImage image, const QColor& centre)
{
    fillSquare(image, 4, 8, centre);
    return image;
}

QImage withDot(QImage image)
{
    fillSquare(image, 6, 4, Red);
    return image;
}

// A red arrow outlined in black on white, without smoothing so that every pixel is one of the three.
QImage arrow(int w, int h, const QPolygon& shape)
{
    QImage image = blank(w, h, White);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Black);
    painter.setBrush(Red);
    painter.drawPolygon(shape);
    return image;
}

} // namespace

platform::ImageList elemButtonPictures()
{
    const QImage plain = raisedSquare();
    const QImage upper = withCentre(plain, Cyan);
    const QImage lower = withCentre(plain, Blue);
    platform::ImageList list;
    list.add(QStringLiteral("A"), QPixmap::fromImage(plain));
    list.add(QStringLiteral("B"), QPixmap::fromImage(upper));
    list.add(QStringLiteral("C"), QPixmap::fromImage(lower));
    list.add(QStringLiteral("D"), QPixmap::fromImage(withDot(upper)));
    list.add(QStringLiteral("E"), QPixmap::fromImage(withDot(lower)));
    return list;
}

platform::ImageList arrowPictures()
{
    // Head at the left (or top) edge, a shaft three pixels wide back to the other side.
    const QPolygon left({{0, 5}, {5, 0}, {5, 3}, {14, 3}, {14, 7}, {5, 7}, {5, 10}});
    const QPolygon up({{6, 0}, {12, 6}, {8, 6}, {8, 12}, {4, 12}, {4, 6}, {0, 6}});
    platform::ImageList list;
    list.add(QString(), QPixmap::fromImage(arrow(15, 11, left)));
    list.add(QString(), QPixmap::fromImage(arrow(13, 13, up)));
    list.add(QString(), QPixmap::fromImage(blank(11, 13, White)));
    return list;
}

} // namespace tolvane_ahp
